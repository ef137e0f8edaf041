// The annual results statements, their export to "Bal.bal" and their printout, on small
// journals worked out by hand.
#include <gtest/gtest.h>

#include "core/declaration/resultats_annee.h"
#include "core/declaration/etats.h"
#include "core/workspace/imprimante_texte.h"
#include "tests/core/compute/journal_essai.h"
#include "tests/core/declaration/lignes_etat.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

using test::Depense;
using test::Mt;
using test::Recette;

std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Expenses of the year:
//  Loyer (5): 100 at 60 % and 100 whose professional part is the amount 25 (paid in cash);
//  Fournitures (7, a label of 30 characters): 1234.50; Cotisations (10): 1235.50;
//  Assurances (9): no line, 40 imported and 2.40 of regularisation;
//  the practitioner's account (53): 300.40; fees passed on (52): 2000.60.
// January's first line is a receipt whose wording is blank: the year goes on after it.
std::unique_ptr<test::Journal> JournalResultats() {
  auto c = test::JournalCalcule();
  c->NomCompta = "/carnolets/Cabinet";
  c->LibellesColonnes[5] = "Loyer";
  c->LibellesColonnes[7] = "Fournitures de bureau et livre";
  c->LibellesColonnes[9] = "Assurances";
  c->LibellesColonnes[10] = "Cotisations";
  c->LibellesColonnes[53] = "Cpt praticien";
  c->LibellesColonnes[52] = "Retrocéder";
  test::Ajoute(*c, Recette(3, 1, "1000", 94));
  test::Ajoute(*c, Depense(10, 1, "100", 5, 60, "60"));
  test::Ajoute(*c, Depense(8, 3, "100", 5, 61, "-25"));
  test::Ajoute(*c, Depense(4, 2, "1234.5", 7));
  test::Ajoute(*c, Depense(5, 2, "1235.5", 10));
  test::Ajoute(*c, Depense(6, 4, "300.4", 53));
  test::Ajoute(*c, Depense(7, 4, "2000.6", 52));
  c->FraisImportes[9].Montant = Mt("40");
  c->Regularisations[9].Montant = Mt("2.4");
  test::CalculeComptaForce(*c);
  return c;
}

TEST(ResultatsAnnee, EtatDuCarnolet) {
  auto c = JournalResultats();
  const EtatResultats e = ResultatsCompta(*c, false);
  const auto l = test::LignesEtat(e.texte);
  ASSERT_GE(l.size(), 19u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], " /carnolets/Cabinet");
  EXPECT_EQ(l[3], "A- Frais déductibles.");
  // 60 % of 100, and the 25 typed as the professional part; only labelled or non-zero columns.
  EXPECT_EQ(l[4], " Loyer" + Blancs(15) + ":" + Blancs(13) + "85 E");
  // Cut to 20 characters; 1234.50 goes to the even euro, 1235.50 too.
  EXPECT_EQ(l[5], " Fournitures de burea:" + Blancs(11) + "1234 E");
  EXPECT_EQ(l[6], " Assurances" + Blancs(10) + ":" + Blancs(13) + "42 E");
  EXPECT_EQ(l[7], " Cotisations" + Blancs(9) + ":" + Blancs(11) + "1236 E");
  EXPECT_EQ(l[8], "");
  EXPECT_EQ(l[9], "B- Frais déductibles ou non.");
  EXPECT_EQ(l[10], " Loyer" + Blancs(15) + ":" + Blancs(12) + "200 E");
  EXPECT_EQ(l[12], " Assurances" + Blancs(10) + ":" + Blancs(13) + "42 E");
  EXPECT_EQ(l[14], "");
  EXPECT_EQ(l[15], " Compte du Praticien::" + Blancs(12) + "300 E");
  EXPECT_EQ(l[17], " A rétrocéder:       :" + Blancs(11) + "2001 E");
  EXPECT_EQ(c->LibellesColonnes[7], "Fournitures de bureau et livre");

  // The export table holds the "B" totals.
  EXPECT_EQ(e.exportes.genre, "FRAIS ");
  EXPECT_EQ(e.exportes.totaux[5], Mt("200"));
  EXPECT_EQ(e.exportes.totaux[7], Mt("1234"));
  EXPECT_EQ(e.exportes.totaux[9], Mt("42"));
  EXPECT_EQ(e.exportes.libelles[7], "Fournitures de bureau et livre");

  const EtatResultats g = ResultatsCompta(*c, true);
  const auto lg = test::LignesEtat(g.texte);
  EXPECT_EQ(lg[1], " /carnolets/Cabinet en TTC.");
  EXPECT_EQ(lg[9], "B- Frais totaux (déductibles ou non).");
  EXPECT_EQ(g.exportes.genre, "FRAIS ");
  c->GereTVA = true;
  EXPECT_EQ(test::LignesEtat(ResultatsCompta(*c, true).texte)[1], " /carnolets/Cabinet en HT.");
}

TEST(ResultatsAnnee, EtatDUnAssocie) {
  auto c = test::JournalCalcule();
  c->NomCompta = "/carnolets/Groupe";
  test::FaitGroupe(*c, {"Dupont", "Durand"});
  c->LibellesColonnes[5] = "Loyer";
  c->LibellesColonnes[7] = "Fournitures";
  test::Ajoute(*c, Depense(10, 1, "100", 5));
  test::Ajoute(*c, Depense(11, 1, "15", 7));  // 7.50 each: to the even euro, 8
  Ecriture retrocession = Depense(12, 1, "2000", 52);
  retrocession.ModeRepartition = 5;  // shared by hand: all of it to Dupont
  retrocession.PartsManuelles[0] = Mt("2000");
  test::Ajoute(*c, retrocession);
  test::CalculeComptaForce(*c);

  const EtatResultats dupont = ResultatsMedecin(*c, c->Resultats, 1);
  const auto l = test::LignesEtat(dupont.texte);
  EXPECT_EQ(l[1], " /carnolets/Groupe");
  EXPECT_EQ(l[3], "  FRAIS déductible (TTC) de Dupont");
  EXPECT_EQ(l[5], "  Loyer" + Blancs(15) + ":" + Blancs(13) + "50 E");
  EXPECT_EQ(l[6], "  Fournitures" + Blancs(9) + ":" + Blancs(14) + "8 E");
  EXPECT_TRUE(test::ALaLigne(l, "Somme rétrocédée pour ce médecin:  2000"));
  EXPECT_TRUE(test::ALaLigne(l, "(passant dans 'A retrocéder')"));
  EXPECT_EQ(l[l.size() - 2], "Total des frais de l'année:  58");
  EXPECT_EQ(l.back(), "(Sans amortissement ni retrocession)");
  EXPECT_EQ(dupont.exportes.genre, "FRAIS de Dupont");
  EXPECT_EQ(dupont.exportes.totaux[5], Mt("50"));
  EXPECT_EQ(dupont.messageExport,
            "Exportation des totaux des frais de Dupont effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer.");

  // No share of the fees passed on: no such lines.
  const auto durand = test::LignesEtat(ResultatsMedecin(*c, c->Resultats, 2).texte);
  EXPECT_EQ(durand[3], "  FRAIS déductible (TTC) de Durand");
  EXPECT_FALSE(test::ALaLigne(durand, "(passant dans 'A retrocéder')"));
  EXPECT_EQ(durand[durand.size() - 2], "Total des frais de l'année:  58");
}

TEST(ResultatsAnnee, ExportBal) {
  auto c = JournalResultats();
  c->LibellesColonnes[11] = "Frais, divers";
  test::DossierTemporaire dossier;
  const EtatResultats e = ResultatsCompta(*c, false);

  // Nothing shown yet (the per-associate window before a click): refused, the file stays.
  test::EcritTout(dossier / "Bal.bal", "ancien");
  ResultatExport r = ExporteResultats(dossier.chemin(), *c, nullptr);
  EXPECT_FALSE(r.ecrit);
  EXPECT_EQ(r.message, MessageExportSansEtat);
  EXPECT_EQ(test::LitTout(dossier / "Bal.bal"), "ancien");

  r = ExporteResultats(dossier.chemin(), *c, &e);
  EXPECT_TRUE(r.ecrit);
  EXPECT_EQ(r.message, "Exportation des totaux des frais effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer.");
  const auto l = test::LignesEtat(test::LitTout(dossier / "Bal.bal"));
  ASSERT_EQ(l.size(), 2u + 3 * 49);
  EXPECT_EQ(l[0], "/carnolets/Cabinet");
  EXPECT_EQ(l[1], "FRAIS ");
  EXPECT_EQ(l[2], " 1 ");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], " 0");
  EXPECT_EQ(l[14], " 5 ");
  EXPECT_EQ(l[15], "Loyer");
  EXPECT_EQ(l[16], " 200");
  EXPECT_EQ(l[33], "Frais\xA3 divers");  // Windows-1252, the comma written as "£"
  EXPECT_EQ(l[146], " 49 ");
  // Written in place of the previous file, with no backup beside it.
  int fichiers = 0;
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dossier.chemin())) ++fichiers;
  EXPECT_EQ(fichiers, 1);

  // A folder that cannot take it: the error, no success message.
  r = ExporteResultats(dossier / "absent", *c, &e);
  EXPECT_FALSE(r.ecrit);
  EXPECT_EQ(r.message.find("Exportation"), std::string::npos);
}

TEST(ResultatsAnnee, ImpressionDUnEtat) {
  ImprimanteTexte p;
  const std::string texte = "\r\n Cabinet\r\n\tA\r\n";
  EXPECT_EQ(ImprimeEtat(p, texte), "");
  ASSERT_EQ(p.documents().size(), 1u);
  const PageImprimee& page = p.documents()[0].pages.at(0);
  EXPECT_EQ(page.textes(), (std::vector<std::string>{"", " Cabinet", "        A"}));
  EXPECT_EQ(page.lignes[1].police, "Courier New");
  EXPECT_EQ(page.lignes[1].taille, 12);
  EXPECT_TRUE(page.lignes[1].gras);
  EXPECT_EQ(page.orientation, OrientationPage::Portrait);
  EXPECT_EQ(ImprimeEtat(p, texte, OrientationPage::Paysage), "");
  EXPECT_EQ(p.documents()[1].pages.at(0).orientation, OrientationPage::Paysage);

  p.Refuse("Imprimante absente.");
  EXPECT_EQ(ImprimeEtat(p, texte), "Imprimante absente.");
}

}  // namespace
}  // namespace qjk
