// Exchange files: the spreadsheet export's bytes, "Bals.bal" from one journal to another, and
// the reading of "Bal.bal" into the imported expense totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/declaration/bal_frais.h"
#include "core/exchange/export_tableur.h"
#include "core/exchange/frais_bal.h"
#include "core/exchange/soldes_bal.h"
#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;

// Unwraps the result of Monnaie::depuisDouble directly, so every literal passed here must be one
// that it accepts.
Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

// Builds an entry for the given day and month with both Montant and MontantHT set to the amount
// and a 100% professional share; every other field keeps its default.
Ecriture Ligne(int jour, int mois, const char* libelle, double montant) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = Mo(montant);
  e.PourcentPro = Mo(100);
  return e;
}

// Resizes to exactly n characters, padding with spaces on the right, to match the export's
// fixed-width wording column.
std::string Pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

TEST(ExportTableur, OctetsDuFichier) {
  auto c = test::JournalVide();
  // An empty journal exports only the header line, ended by CRLF, with the é of "Libellé" written
  // as the single byte 0xE9.
  EXPECT_EQ(ContenuExportTableur(*c, ','),
            "Jour;Mois;Libell\xE9;Montant;Destination frais;Origine frais;Type Encaissement recettes;% pro frais\r\n");

  // Labels 5, 60 and 93 are then used as this line's destination, origin and receipt type; the ";"
  // in label 5 comes out as a space, giving "Loyer charges".
  c->LibellesColonnes[5] = "Loyer;charges";
  c->LibellesColonnes[60] = "Compte pro";
  c->LibellesColonnes[93] = "Honoraires";
  Ecriture loyer = Ligne(5, 1, "Loyer; cabinet, mars", 800);
  loyer.Destination = 5;
  loyer.Origine = 60;
  Ecriture consult = Ligne(7, 1, "Consult", 25.5);
  consult.TypeRecette = 93;
  // With its professional share cleared, this line's "% pro" column is written 0.
  consult.PourcentPro = {};
  Ecriture cafe = Ligne(2, 3, "Café", 0.4);
  cafe.PourcentPro = Mo(33.33);
  Ecriture rendu = Ligne(31, 12, "Rendu", 0.004);  // less than half a cent
  // No label is set for column 61, so the origin cell of this line stays empty.
  rendu.Origine = 61;
  // Every line must be accepted, or the expected rows below would not all appear.
  for (const Ecriture& e : {loyer, consult, cafe, rendu}) ASSERT_EQ(InsereLigne(*c, e), Insertion::Faite);

  const std::string entete =
      "Jour;Mois;Libell\xE9;Montant;Destination frais;Origine frais;Type Encaissement recettes;% pro frais\r\n";
  // The wording keeps its 40 characters; ";" and "," become spaces, in the labels too for ";".
  EXPECT_EQ(ContenuExportTableur(*c, ','),
            entete + "05;01;" + Pad("Loyer  cabinet  mars", 40) + ";-800,00;Loyer charges;Compte pro;;100\r\n" +
                "07;01;" + Pad("Consult", 40) + ";25,50;;;Honoraires;0\r\n" + "02;03;" + Pad("Caf\xE9", 40) +
                ";,40;;;;33,33\r\n" + "31;12;" + Pad("Rendu", 40) + ";,00;;;;100\r\n");
  // The separator argument only changes the decimal mark, so the same amounts appear with a point.
  const std::string point = ContenuExportTableur(*c, '.');
  EXPECT_NE(point.find(";-800.00;"), std::string::npos);
  EXPECT_NE(point.find(";33.33\r\n"), std::string::npos);
}

TEST(ExportTableur, EcritOuDitPourquoiNon) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  ASSERT_EQ(InsereLigne(*c, Ligne(1, 2, "Achat", 10)), Insertion::Faite);
  // A file already there with other content must be replaced, not appended to.
  test::EcritTout(d / "sortie.csv", "ancien");
  // Success is a nullopt result, and the file then holds exactly the ContenuExportTableur bytes.
  EXPECT_EQ(ExporteTableur(*c, d / "sortie.csv", ','), std::nullopt);
  EXPECT_EQ(test::LitTout(d / "sortie.csv"), ContenuExportTableur(*c, ','));
  EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);  // no backup left
  // A missing parent folder makes the export fail with a message that names the target file.
  const auto erreur = ExporteTableur(*c, d / "absent" / "sortie.csv", ',');
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->find("sortie.csv"), std::string::npos);
}

// A group of ten associates whose December ends with an expense from the account shared equally.
std::unique_ptr<test::Journal> DixAssocies() {
  auto j = test::JournalCalcule();
  // The comma in the name is written as byte 0xA3 in Bals.bal and comes back as a comma when read.
  j->NomCompta = "/carnolets/Cabinet, 2026";
  j->Groupe = true;
  for (int a = 1; a <= 10; ++a) {
    j->NomsMedecins[a] = "Dr " + std::to_string(a);
    // Associate a starts with a*100 + 0.25, from 100.25 up to 1000.25.
    j->SoldeInitialMedecin[a] = Mo(a * 100 + 0.25);
  }
  // 1534.56 - 300 gives the account's 1234.56 at 31 December.
  j->SoldeInitial = Mo(1534.56);
  Ecriture e = Ligne(20, 12, "Matériel", 300);
  e.Destination = 5;
  e.Origine = 60;
  // 300 split equally among ten associates takes 30 from each, so 100.25 ends at 70.25 and 1000.25
  // at 970.25.
  e.ModeRepartition = 1;  // equal shares
  EXPECT_EQ(InsereLigne(*j, e), Insertion::Faite);
  // The results must be computed before SoldesAu31Decembre reads them from Resultats.
  test::CalculeComptaForce(*j);
  return j;
}

TEST(SoldesBal, DUneCompteALAutre) {
  test::DossierTemporaire d;
  auto a = DixAssocies();
  // s.medecins is zero-based: index 0 holds associate 1 and index 9 associate 10.
  const SoldesFinAnnee s = SoldesAu31Decembre(*a, a->Resultats);
  EXPECT_EQ(s.compte, Mo(1234.56));
  EXPECT_EQ(s.medecins[0], Mo(70.25));   // 100.25 - 30
  EXPECT_EQ(s.medecins[9], Mo(970.25));  // 1000.25 - 30

  ASSERT_EQ(ExporteSoldes(d.chemin(), s), std::nullopt);
  const std::string octets = test::LitTout(d / "Bals.bal");
  // The layout is the name line, then each associate's balance with a leading space, then the
  // account balance last, every line ended by CRLF.
  EXPECT_TRUE(octets.starts_with("/carnolets/Cabinet\xA3 2026\r\n 70.25\r\n 170.25\r\n 270.25\r\n")) << octets;
  EXPECT_TRUE(octets.ends_with(" 870.25\r\n 970.25\r\n 1234.56\r\n")) << octets;

  auto b = test::JournalVide();
  // LitFichierBals takes the folder and reads the file written there, turning 0xA3 back into a
  // comma.
  const auto lus = LitFichierBals(d.chemin());
  ASSERT_TRUE(lus);
  EXPECT_EQ(lus->nom, "/carnolets/Cabinet, 2026");
  ImporteSoldes(*b, *lus);
  EXPECT_EQ(b->SoldeInitial, Mo(1234.56));
  // m*100 - 29.75 is associate m's 0.25 opening above m*100, less the 30 share.
  for (int m = 1; m <= 10; ++m) EXPECT_EQ(b->SoldeInitialMedecin[m], Mo(m * 100 - 29.75)) << m;
  EXPECT_TRUE(b->Modifs.LignesModifiees && b->Modifs.StructureModifiee);

  // A December without lines gives the balances carried into it; a nil balance is written 0.
  auto vide = test::JournalCalcule();
  // The opening -12.5 plus the 12.5 April receipt leaves exactly zero, which must come out as " 0"
  // with no decimals.
  vide->SoldeInitial = Mo(-12.5);
  ASSERT_EQ(InsereLigne(*vide, [] { Ecriture e = Ligne(3, 4, "Retrait", 12.5); e.TypeRecette = 93; return e; }()),
            Insertion::Faite);
  test::CalculeComptaForce(*vide);
  const std::string zero = ContenuBals(SoldesAu31Decembre(*vide, vide->Resultats));
  EXPECT_TRUE(zero.ends_with("\r\n 0\r\n")) << zero;
}

TEST(SoldesBal, FichierAbimeNeDonneRien) {
  SoldesFinAnnee s;
  s.nom = "A";
  s.compte = Mo(5);
  const std::string bon = ContenuBals(s);
  ASSERT_TRUE(LitBals(bon));
  // Three broken inputs: an empty text, the good file cut 4 bytes short, and a value line that is
  // not a number.
  const std::string casses[] = {"", bon.substr(0, bon.size() - 4), "A\r\n 1\r\n deux\r\n" + bon.substr(10)};
  for (const std::string& o : casses) EXPECT_EQ(LitBals(o), std::nullopt) << o;
  test::DossierTemporaire d;
  // A folder without Bals.bal gives nothing either.
  EXPECT_EQ(LitFichierBals(d.chemin()), std::nullopt);
}

// "Bal.bal" as the annual results window writes it.
std::string Bal(int colonnes) {
  // The source journal's name line and the kind of totals come first, then three lines per column:
  // the code with a space on each side, the label, and the amount i*10.
  std::string s = "/carnolets/Durand\r\nFRAIS de Durand\r\n";
  for (int i = 1; i <= colonnes; ++i) {
    s += " " + std::to_string(i) + " \r\n";
    s += i == 2 ? "Loyer\xA3 charges\r\n" : "Frais " + std::to_string(i) + "\r\n";
    s += " " + std::to_string(i * 10) + "\r\n";
  }
  return s;
}

TEST(FraisBal, LectureEtImport) {
  // 49 columns are needed; Bal(48) is refused below.
  const auto f = LitBal(Bal(49));
  ASSERT_TRUE(f);
  EXPECT_EQ(QuestionImportFrais(*f), "Voulez vous importer les FRAIS de Durand venant de /carnolets/Durand");
  auto c = test::JournalVide();
  // Entry 50 is set beforehand and must survive, so ImporteFrais only overwrites entries 1 to 49.
  c->FraisImportes[50] = {50, "hors frais", Mo(7)};
  ImporteFrais(*c, *f);
  // Column 2's 0xA3 label is stored with a comma, and its amount is 2*10.
  EXPECT_EQ(c->FraisImportes[2], (TotalColonne{2, "Loyer, charges", Mo(20)}));
  EXPECT_EQ(c->FraisImportes[49], (TotalColonne{49, "Frais 49", Mo(490)}));
  EXPECT_EQ(c->FraisImportes[50], (TotalColonne{50, "hors frais", Mo(7)}));
  EXPECT_TRUE(c->Modifs.DonneesModifiees);

  // A value ends at a comma.
  std::string virgule = Bal(49);
  // The first " 10\r\n" is column 1's amount; column 10's code line " 10 \r\n" has a space before
  // CR and does not match.
  virgule.replace(virgule.find(" 10\r\n"), 5, " 11,5\r\n");
  // Only the digits before the comma are kept, so 11,5 reads as 11.
  EXPECT_EQ(LitBal(virgule)->frais[1].Montant, Mo(11));
  // Cut short or a code that is no number: nothing to import.
  EXPECT_EQ(LitBal(Bal(48)), std::nullopt);
  std::string code = Bal(49);
  // " 3 \r\n" is the code line of column 3; a word in its place refuses the whole file.
  code.replace(code.find(" 3 \r\n"), 5, "trois\r\n");
  EXPECT_EQ(LitBal(code), std::nullopt);
}

TEST(FraisBal, RelitCeQueLesResultatsEcrivent) {
  test::DossierTemporaire d;
  TotauxFraisExportes t;
  t.genre = "FRAIS de Martin";
  for (int i = 1; i <= 49; ++i) {
    t.libelles[i] = "Frais " + std::to_string(i);
    t.totaux[i] = Monnaie::depuisEntier(i * 7);
  }
  t.libelles[3] = "Loyer, charges";
  t.totaux[49] = Monnaie::depuisEntier(-12);
  // ExporteBalFrais writes the journal name and the totals into the folder, and LitFichierBal
  // reads them back from that folder.
  ASSERT_EQ(ExporteBalFrais(d.chemin(), "/c/Cab, 2026", t), std::nullopt);
  const auto f = LitFichierBal(d.chemin());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->nom, "/c/Cab, 2026");
  EXPECT_EQ(f->genre, "FRAIS de Martin");
  for (int i = 1; i <= 49; ++i) {
    EXPECT_EQ(f->frais[i].Numero, i);
    EXPECT_EQ(f->frais[i].Texte, t.libelles[i]) << i;
    EXPECT_EQ(f->frais[i].Montant, t.totaux[i]) << i;
  }
}

}  // namespace
}  // namespace qjk
