// Miscellaneous gains: the answers each question of the entry accepts, the list's end and its
// 200 records, removal, a receipt sent to the gains, and the listing by month and mode.
#include <gtest/gtest.h>

#include "core/entry/gains_divers.h"
#include "core/workspace/imprimante_texte.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// M builds an amount from ten-thousandths, E from whole euros.
Monnaie M(std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); }
Monnaie E(std::int64_t euros) { return Monnaie::depuisEntier(euros); }

// Builds a record in the field order the struct uses: day, label, mode, amount, month.
GainDivers Gain(int jour, int mois, std::string libelle, Monnaie montant, std::string mode) {
  return {static_cast<std::int16_t>(jour), std::move(libelle), std::move(mode), montant,
          static_cast<std::int16_t>(mois)};
}

TEST(GainsDivers, ReponsesAcceptees) {
  EXPECT_EQ(LitJourGain("1"), 1);
  EXPECT_EQ(LitJourGain(" 31 "), 31);
  // Refused: a day outside 1..31, an empty box, no digits, a decimal, a negative.
  for (const char* r : {"0", "32", "", "abc", "0,6", "-3"}) EXPECT_EQ(LitJourGain(r), std::nullopt) << r;
  EXPECT_EQ(LitMoisGain("12"), 12);
  EXPECT_EQ(LitMoisGain("13"), std::nullopt);

  // 0.005 is refused, 0.00555 taken (as 0.0056 to four decimals), 1000000 the largest.
  EXPECT_EQ(LitMontantGain("0.005"), std::nullopt);
  // A comma works as the decimal separator too, with the same smallest accepted amount.
  EXPECT_EQ(LitMontantGain("0,0055"), std::nullopt);
  EXPECT_EQ(LitMontantGain("0.00555"), M(56));
  // "150,50" is 1505000 ten-thousandths.
  EXPECT_EQ(LitMontantGain("150,50"), M(1505000));
  EXPECT_EQ(LitMontantGain("1000000"), E(1000000));
  // One cent above 1000000 is already refused; negatives are refused too.
  EXPECT_EQ(LitMontantGain("1000000.01"), std::nullopt);
  EXPECT_EQ(LitMontantGain("-20"), std::nullopt);

  // Exactly one of C, E, V, whatever the case and the spaces around it.
  EXPECT_EQ(LitModeGain("c"), "C");
  EXPECT_EQ(LitModeGain(" V "), "V");
  EXPECT_EQ(LitModeGain("E"), "E");
  for (const char* r : {"", " ", "C E", "CE", "X", "Chèque"}) EXPECT_EQ(LitModeGain(r), std::nullopt) << r;

  EXPECT_TRUE(LibelleGainValide("Indemnité"));
  // " 0 " is refused as a label: once trimmed it would be the "0" that ends the list.
  EXPECT_FALSE(LibelleGainValide(" 0 "));
}

TEST(GainsDivers, ListePleineEtEffacement) {
  auto c = test::JournalVide();
  for (const char* l : {"Vente fauteuil", "Indemnité", "Remboursement"})
    ASSERT_TRUE(AjouteGainDivers(*c, Gain(3, 2, l, E(100), "C")));
  EXPECT_TRUE(c->Modifs.AidesModifiees);
  ASSERT_EQ(LongueurListeGains(c->GainsDivers), 3);

  // Deleting the first of three leaves two, in order.
  c->Modifs = {};
  EXPECT_TRUE(EffaceGainDivers(*c, 0));
  EXPECT_TRUE(c->Modifs.AidesModifiees);
  ASSERT_EQ(LongueurListeGains(c->GainsDivers), 2);
  EXPECT_EQ(c->GainsDivers[0].Libelle, "Indemnité");
  EXPECT_EQ(c->GainsDivers[1].Libelle, "Remboursement");
  // Index 2 is past the two remaining records, so nothing is removed.
  EXPECT_FALSE(EffaceGainDivers(*c, 2));

  // A record labelled "0" ends the list: a new gain takes its place, never one behind it.
  c->GainsDivers[2].Libelle = "0";
  // A record stored behind the "0" marker, which LongueurListeGains does not count while the
  // marker stands.
  c->GainsDivers[3] = Gain(1, 1, "Caché", E(5), "C");
  ASSERT_TRUE(AjouteGainDivers(*c, Gain(4, 5, "  Nouveau  ", E(7), "E")));
  EXPECT_EQ(c->GainsDivers[2].Libelle, "Nouveau");
  // Once the marker is replaced, the record behind it counts again: Indemnité, Remboursement,
  // Nouveau, Caché make 4. The label was stored trimmed.
  EXPECT_EQ(LongueurListeGains(c->GainsDivers), 4);

  auto plein = test::JournalVide();
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(AjouteGainDivers(*plein, Gain(1, 1, "G" + std::to_string(i), E(1), "C")));
  // The 201st add is refused and slot 200 stays default-built.
  EXPECT_FALSE(AjouteGainDivers(*plein, Gain(1, 1, "Le 201e", E(1), "C")));
  EXPECT_EQ(plein->GainsDivers[199].Libelle, "G199");
  EXPECT_EQ(plein->GainsDivers[200], GainDivers{});
  EXPECT_TRUE(EffaceGainDivers(*plein, 199));
  // Removing the last record leaves its slot default-built, the same as an unused slot.
  EXPECT_EQ(plein->GainsDivers[199], GainDivers{});
}

TEST(GainsDivers, GrilleDeLaFenetre) {
  auto c = test::JournalVide();
  AjouteGainDivers(*c, Gain(14, 7, "Vente, matériel", M(1234500), "V"));
  // The day and month are plain numbers, and the amount uses the separator passed in, without
  // trailing zeros: 1234500 ten-thousandths gives "123,45".
  EXPECT_EQ(GrilleGainsDivers(c->GainsDivers, ','),
            (std::vector<RangeeGainDivers>{{"14", "7", "Vente, matériel", "123,45", "V"}}));
  EXPECT_EQ(TitreGainsDivers("Compta2026"), "Gains Divers de Compta2026");
}

TEST(GainsDivers, RecetteEnvoyee) {
  auto c = test::JournalVide();
  c->GereTVA = true;
  Ecriture r;
  r.Jour = 12;
  r.Mois = 3;
  r.Libelle = "Expertise";
  r.Montant = E(120);
  r.MontantHT = E(100);
  r.TypeRecette = 94;
  // The amount the journal counts: excluding tax when it manages VAT, in every view.
  EnvoiGain e = GainDeRecette(*c, r, 3);
  ASSERT_FALSE(e.refus);
  // The sent gain has an empty mode and takes its day, month and label from the line.
  EXPECT_EQ(e.gain, Gain(12, 3, "Expertise", E(100), ""));
  c->GereTVA = false;
  // Without VAT, the amount including tax is sent.
  EXPECT_EQ(GainDeRecette(*c, r, 3).gain.Montant, E(120));

  Ecriture d = r;
  // A line with no receipt type but a destination, like the empty line, is refused with the same
  // message.
  d.TypeRecette = 0;
  d.Destination = 5;
  EXPECT_EQ(GainDeRecette(*c, d, 3).refus, "On ne peut envoyer que des recettes!!");
  EXPECT_EQ(GainDeRecette(*c, LigneVide, 3).refus, "On ne peut envoyer que des recettes!!");
}

TEST(GainsDivers, ListeParMoisEtMode) {
  auto c = test::JournalVide();
  // The three columns are C, V, E, in that order, under the titles ListeRecettes[2], [3] and [4].
  c->ListeRecettes[2] = "Chèques";
  c->ListeRecettes[3] = "Virement";
  c->ListeRecettes[4] = "Espèces";
  AjouteGainDivers(*c, Gain(3, 2, "Vente du vieux fauteuil de la salle d'attente", M(1505000), "C"));
  AjouteGainDivers(*c, Gain(9, 2, "Indemnité", E(80), "E"));
  // -55 ten-thousandths is shown as "-00000,01" in the V column. The year total, 150.50 + 80.00 -
  // 0.01, is 230.49.
  AjouteGainDivers(*c, Gain(1, 12, "Remboursement", M(-55), "V"));
  AjouteGainDivers(*c, Gain(1, 12, "Mode inconnu", E(999), "X"));  // neither listed nor counted

  // Each month ends with this ruler line, preceded by 11 spaces.
  const std::string regle = "\t\t\t!\t\t!\t\t!\r\n";
  const std::string apres = std::string(11, ' ') + regle;
  std::string attendu = "\r\n          GAINS DIVERS\r\n\r\n" + std::string(34, ' ') +
                        "Chèques.       Virement.      Espèces. .\r\n\r\n";
  const char* mois[] = {"JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOUT", "SEPTEMBRE",
                        "OCTOBRE", "NOVEMBRE", "DECEMBRE"};
  for (int m = 0; m < 12; ++m) {
    std::string nom = mois[m];
    // The month name follows one space and is padded to 12 characters.
    attendu += " " + nom + std::string(12 - nom.size(), ' ') + regle;
    if (m == 1) {
      // Labels cut to 25 characters, or filled with dots up to them; amounts "00000.00".
      attendu += "     Vente du vieux fauteuil d\t!00150,50\t!\t\t!\r\n";
      attendu += "     Indemnité................\t!\t\t!\t\t!00080,00\r\n";
    }
    if (m == 11) attendu += "     Remboursement............\t!\t\t!-00000,01\t!\r\n";
    attendu += apres;
  }
  // Totals are written with six digits before the separator, month lines with five.
  attendu += "   T1:Total   :\t\t\t!000150,50\t!-000000,01\t!000080,00\r\n\r\n";
  attendu += "  Total gains divers année:\t000230,49\r\n";
  EXPECT_EQ(ListeGainsDivers(*c, ','), attendu);
  EXPECT_EQ(TitreListeGainsDivers("Compta2026"), "Gains divers de Compta2026");

  ImprimanteTexte p;
  EXPECT_EQ(ImprimeListeGainsDivers(p, attendu), "");
  const PageImprimee& page = p.documents().at(0).pages.at(0);
  EXPECT_EQ(page.orientation, OrientationPage::Paysage);
  EXPECT_EQ(page.lignes.at(1).texte, "          GAINS DIVERS");
  EXPECT_EQ(page.lignes.at(1).police, "Courier New");
  EXPECT_TRUE(page.lignes.at(1).gras);
}

}  // namespace
}  // namespace qjk
