// The asset window's rules: showing an asset and saving it back, the register's places (a full
// register, removal), the practice company's allowance, and the printed asset sheet.
#include <gtest/gtest.h>

#include <memory>

#include "core/depreciation/fiche_bien.h"
#include "core/depreciation/registre_biens.h"
#include "core/workspace/fichier_biens.h"
#include "core/workspace/imprimante_texte.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

Monnaie M(std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); }
std::string Esp(std::size_t n) { return std::string(n, ' '); }

// Each call builds a fresh register from the two-asset fixture file, so a test can change its copy
// freely; the tests below use Biens[0] as a declining-balance asset and Biens[1] as a sold
// straight-line asset.
std::unique_ptr<RegistreBiens> Fixture() {
  auto r = std::make_unique<RegistreBiens>();
  LitContenuBiens(*r, test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  return r;
}

TEST(FicheBien, AfficheUnBienVenduAuSeparateurDuBureau) {
  auto r = Fixture();
  // With ',' as the separator, every shown amount uses a comma: "33,33", "1500,5".
  CadreBien c = AfficheBien(r->Biens[1], ',');
  EXPECT_EQ(c.Titre, "Modification de :Échographe portable");
  EXPECT_EQ(c.Text, (ChampsSaisieBien{"01/01/2007", "Échographe portable", "3000", "0", "3000", "3000", "100", "3",
                                      "33,33", "10/07/2009", "1500,5", "-250"}));
  EXPECT_EQ(c.Option, MethodeAmortissement::Lineaire);
  EXPECT_TRUE(c.CheckProrataVisible);
  EXPECT_FALSE(c.CheckSpecVisible);
  EXPECT_TRUE(c.CheckProrata);
  EXPECT_TRUE(c.CkSortir);
  EXPECT_EQ(c.Pourcentdotation, "");
  // The third row is year 2009, and the year is shown with a leading space. Its residual is the
  // base minus the prior and current allowance: 3000 - 1999,80 - 499,95 = 500,25. Grid rows past
  // the last year stay empty.
  EXPECT_EQ(c.Grille[2], (RangeeTableau{"3", " 2009", "1999,80", "499,95", "500,25"}));
  EXPECT_EQ(c.Grille[3], RangeeTableau{});

  CadreBien d = AfficheBien(r->Biens[0], ',');
  EXPECT_EQ(d.Option, MethodeAmortissement::Degressif);
  EXPECT_TRUE(d.CheckSpecVisible);
  EXPECT_FALSE(d.CheckProrataVisible);
  // In declining balance the special-period box replaces the prorata box. The allowance percentage
  // is shown with a leading space.
  EXPECT_EQ(d.Pourcentdotation, " 50");

  // A default asset whose mode letter matches no known method falls back to straight-line.
  Bien inconnu;
  inconnu.Mode = "X";
  CadreBien e = AfficheBien(inconnu, ',');
  EXPECT_EQ(e.Option, MethodeAmortissement::Lineaire);
  EXPECT_FALSE(e.CheckProrataVisible);  // an unknown mode shows straight-line without the box
}

TEST(FicheBien, EnregistrerRendLeBienAffiche) {
  // Shown with a comma as decimal separator and saved back: every field and row as it was.
  auto r = Fixture();
  // The round trip goes through the text fields and grid strings, so formatting and parsing must
  // agree for every field, including comma amounts.
  EXPECT_EQ(EnregBien(AfficheBien(r->Biens[0], ',')), r->Biens[0]);
}

TEST(FicheBien, ConversionsDeLEnregistrement) {
  // A new frame starts with straight-line selected, which is why the prorata box is visible.
  CadreBien c = CadreNouveauBien(',');
  EXPECT_EQ(c.Titre, "Création");
  EXPECT_TRUE(c.CheckProrataVisible);  // "Linéaire" is selected
  EXPECT_FALSE(c.CheckSpecVisible);
  c.Text[1] = "  Bureau  ";
  // "1 500" stops at the space and reads as 1, so both the base and the maximum amortisable value
  // come out as M(10000), one unit.
  c.Text[4] = "1 500";  // the leading number only
  c.Text[7] = "6.66";
  // The rate keeps four decimals: 14,28571 is stored as 14.2857, which is M(142857).
  c.Text[8] = "14,28571";
  c.Pourcentdotation = "49,5";
  c.CheckSpec = true;
  c.CkSortir = true;
  // The boxes are set before switching to declining balance. When saved, each checked box gives
  // -1, and the prorata flag is 0 because that box is not used in this mode.
  ChoisitOption(c, MethodeAmortissement::Degressif);
  Bien b = EnregBien(c);
  EXPECT_EQ(b.Nature, "Bureau");
  EXPECT_EQ(b.BaseAmortissable, M(10000));
  EXPECT_EQ(b.ValeurAmortissableMax, M(10000));
  EXPECT_EQ(b.Duree, 7);
  EXPECT_EQ(b.Taux, M(142857));
  EXPECT_EQ(b.PourcentageDotation, 50);  // a half to the even neighbour
  EXPECT_EQ(b.Mode, "D");
  EXPECT_EQ(b.AcquisPeriodeSpeciale, -1);
  EXPECT_EQ(b.ProrataJour, 0);
  EXPECT_EQ(b.SortiPatrimoine, -1);
  c.Text[7] = "6,66";
  EXPECT_EQ(EnregBien(c).Duree, 7);
}

TEST(FicheBien, OptionSurDouzeMois) {
  CadreBien c = CadreNouveauBien('.');
  // Over-twelve-months forces a duration of one year at 100 % and hides both boxes.
  ChoisitOption(c, MethodeAmortissement::SurDouzeMois);
  EXPECT_EQ(c.Text[7], "1");
  EXPECT_EQ(c.Text[8], "100");
  EXPECT_FALSE(c.CheckProrataVisible);
  EXPECT_FALSE(c.CheckSpecVisible);
}

TEST(FicheBien, CalculerPuisEnregistrerGardeLesMontantsAffiches) {
  auto j = test::JournalVide();
  CadreBien c = CadreNouveauBien('.');
  c.Text[0] = "20/04/2007";
  c.Text[1] = "Echographe";
  c.Text[2] = "10000";
  c.Text[7] = "5";
  // A false result means the computation raised no error and filled the grid.
  ASSERT_FALSE(CalculerCadre(c, '.'));
  // Place -1 creates a new asset, so in an empty journal it lands in Biens[0].
  ResultatEnregistrement res = Enregistrer(*j, -1, c);
  ASSERT_TRUE(res.enregistre);
  EXPECT_EQ(res.message,
            "Enregistrement dans la liste=OK\nPour enregistrer définitivement dans la compta, sur disque: enregistrer "
            "la COMPTA.");
  EXPECT_TRUE(j->Modifs.BiensModifies);
  const Bien& b = j->Registre.Biens[0];
  // The rate follows from the duration: 100 / 5 years = 20, stored as M(200000).
  EXPECT_EQ(b.Taux, M(200000));
  // The grid shows 1416.67 for the computed 1416.6666: the table keeps what was shown.
  EXPECT_EQ(b.Tableau[0].Dotation, M(14166700));
  EXPECT_EQ(b.Tableau[5].No, 6);
  EXPECT_EQ(b.Tableau[5].Annee, 2012);
  // Purchase on 20/04/2007 makes the first year partial. The sixth year, 2012, takes the rest:
  // 10000 - 1416,67 - 4 x 2000 = 583,33. The row after it has No 0, which ends the table.
  EXPECT_EQ(b.Tableau[5].Dotation, M(5833300));
  EXPECT_EQ(b.Tableau[6].No, 0);
}

TEST(FicheBien, PlacesDuRegistre) {
  auto j = test::JournalVide();
  const RegistreBiens& r = j->Registre;
  CadreBien c = CadreNouveauBien('.');
  c.Text[1] = " ";
  // A name that is only spaces is refused before anything is written, so the modified flag stays
  // false.
  EXPECT_EQ(Enregistrer(*j, -1, c).message, "Il faut au moins donner un nom (nature du bien).");
  EXPECT_FALSE(j->Modifs.BiensModifies);

  for (int i = 0; i < NombreBiensMax; ++i) {
    c.Text[1] = "Bien " + std::to_string(i);
    // Each new asset takes the next free place, filling places 0 up to NombreBiensMax - 1 in
    // order.
    ASSERT_EQ(Enregistrer(*j, -1, c).place, i);
  }
  c.Text[1] = "Le 101e";
  ResultatEnregistrement plein = Enregistrer(*j, -1, c);
  EXPECT_FALSE(plein.enregistre);
  EXPECT_EQ(plein.message, "Il y a 150 biens amortissables");
  EXPECT_EQ(r.Biens[99].Nature, "Bien 99");
  // Modifying an asset of a full register is still possible.
  EXPECT_EQ(Enregistrer(*j, 99, c).place, 99);
  EXPECT_EQ(r.Biens[99].Nature, "Le 101e");
}

TEST(FicheBien, FicheImprimee) {
  CadreBien c;
  // The sheet is printed from the frame's text and grid alone, with no register or journal
  // involved.
  c.Text = {"01/01/2007", "Ordinateur", "3000", "0", " 3000", "", "", "3", "33.33", "10/07/2009", "1500", "500"};
  c.Grille[0] = {"1", " 2007", "0.00", "999.90", "2000.10"};
  c.Grille[1] = {"2", " 2008", "999.90", "999.90", "1000.20"};
  ImprimanteTexte p;
  // An empty string means the printer started and the document was produced.
  EXPECT_EQ(ImprimeFicheImmobilisation(p, c), "");
  ASSERT_EQ(p.documents().size(), 1u);
  ASSERT_EQ(p.documents()[0].pages.size(), 1u);
  const std::vector<LigneImprimee>& lignes = p.documents()[0].pages[0].lignes;
  const std::vector<std::string> attendu{
      "", "", "", "",
      "                        FICHE D'IMMOBILISATION ET D'AMORTISSEMENT",
      "", "",
      "       Nature" + Esp(7) + ": Ordinateur",
      "       Acheté le" + Esp(4) + ": 01/01/2007",
      "",
      "       Prix d'achat" + Esp(11) + ": 3000 €",
      "       Tva Récupérable" + Esp(8) + ": 0 €",
      "       Base amortissable" + Esp(6) + ": 3000 €",
      "       Amorti sur" + Esp(13) + ": 3 ans en linéaire, taux:  33.33 %",
      "",
      Esp(12) + "Année" + Esp(10) + "Amort ant" + Esp(7) + "Dotat an" + Esp(8) + "Valeur résid",
      "",
      "1" + Esp(11) + "2007" + Esp(12) + "0.00" + Esp(14) + "999.90" + Esp(12) + "2000.10",
      "2" + Esp(11) + "2008" + Esp(12) + "999.90" + Esp(12) + "999.90" + Esp(12) + "1000.20",
      "",
      "       Date de cession" + Esp(8) + ": 10/07/2009",
      "       Prix de cession" + Esp(8) + ": 1500 €",
      "       Plus ou moins value" + Esp(4) + ": 500 €"};
  ASSERT_EQ(lignes.size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(lignes[i].texte, attendu[i]) << "line " << i;
    EXPECT_EQ(lignes[i].gras, i < 9 || i == 15) << "line " << i;
    EXPECT_EQ(lignes[i].police, "System");
    EXPECT_EQ(lignes[i].taille, 12);
  }

  // Declining balance, not sold: the method in words and no sale lines.
  c.Option = MethodeAmortissement::Degressif;
  // A sale date of only spaces means the asset was not sold. The blank line and the three sale
  // lines are then left out, giving four fewer lines.
  c.Text[9] = " ";
  EXPECT_EQ(ImprimeFicheImmobilisation(p, c), "");
  const std::vector<LigneImprimee>& d = p.documents()[1].pages[0].lignes;
  EXPECT_EQ(d[13].texte, "       Amorti sur" + Esp(13) + ": 3 ans en dégressif");
  EXPECT_EQ(d.size(), attendu.size() - 4);

  // A printer that does not start is reported.
  p.Refuse("Aucune imprimante n'est prête.");
  EXPECT_EQ(ImprimeFicheImmobilisation(p, c), "Aucune imprimante n'est prête.");
  // The refusal is returned as text and no third document is added.
  EXPECT_EQ(p.documents().size(), 2u);
}

}  // namespace
}  // namespace qjk
