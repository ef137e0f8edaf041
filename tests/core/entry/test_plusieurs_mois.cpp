// One line into several months: the series of months and its refusals, the checks of the line
// before those of the months, a VAT receipt's copies, a full month skipped, and the line-copy
// window's boxes and line.
#include <gtest/gtest.h>

#include <memory>

#include "core/entry/plusieurs_mois.h"
#include "core/entry/saisie_nombres.h"
#include "core/workspace/modeles.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

namespace M = MessagesSaisie;
namespace S = MessagesSerie;
using C = ChampSaisie;

// Converts through depuisDouble and dereferences the optional result; the tests only pass values
// it accepts.
Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

// A journal with computed results and the professional template, with VAT managed only when asked.
std::unique_ptr<test::Journal> Journal(bool tva = false) {
  auto j = test::JournalCalcule();
  ChargeModele(*j, Modele::Professionnel);
  j->GereTVA = tva;
  return j;
}

// The months 1..NombreMois that hold at least one line, used to see where a series landed.
std::vector<int> Mois(const Compta& c) {
  std::vector<int> m;
  for (int k = 1; k <= NombreMois; ++k)
    if (NombreLignes(c, k) > 0) m.push_back(k);
  return m;
}

TEST(PlusieursMois, SerieDesMoisEtSesRefus) {
  struct Cas {
    const char* premier;
    const char* dernier;
    const char* pas;
    std::vector<int> mois;
    std::optional<RefusSaisie> refus;
  };
  const auto R = [](C champ, std::string_view m) { return RefusSaisie{champ, std::string(m)}; };
  // First month 1..11, last month after it and at most 12, step 1..12. For example, 2 to 12 by 5
  // gives 2, 7 and 12.
  const Cas cas[] = {
      {"1", "12", "3", {1, 4, 7, 10}, {}},
      {"2", "12", "5", {2, 7, 12}, {}},
      {"1", "12", "12", {1}, {}},
      {"11", "12", "1", {11, 12}, {}},
      // Numbers are rounded to the nearest whole number, the rest of the text ignored.
      {" 1,6", "6 mois", "2.4", {2, 4, 6}, {}},
      {"", "12", "1", {}, R(C::PremierMois, S::PremierMois)},
      {"0", "12", "1", {}, R(C::PremierMois, S::PremierMois)},
      {"12", "12", "1", {}, R(C::PremierMois, S::PremierMois)},
      {"janvier", "12", "1", {}, R(C::PremierMois, S::PremierMois)},
      {"1", "0", "1", {}, R(C::DernierMois, S::DernierMois)},
      {"1", "13", "1", {}, R(C::DernierMois, S::DernierMois)},
      {"1", "-4", "1", {}, R(C::DernierMois, S::DernierMois)},
      {"3", "3", "1", {}, R(C::DernierMois, S::Ordre)},
      {"5", "2", "1", {}, R(C::DernierMois, S::Ordre)},
      {"1", "12", "13", {}, R(C::Pas, S::Pas)},
      {"1", "12", "0", {}, R(C::Pas, S::Pas)},
      {"1", "12", "", {}, R(C::Pas, S::Pas)},
      // A negative step would never reach the last month.
      {"1", "12", "-1", {}, R(C::Pas, S::Pas)},
      // The first box at fault speaks first.
      {"12", "0", "0", {}, R(C::PremierMois, S::PremierMois)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::string(k.premier) + " / " + k.dernier + " / " + k.pas);
    // The three boxes are passed in the order first month, last month, step.
    const SerieMois s = LitSerieMois({k.premier, k.dernier, k.pas});
    EXPECT_EQ(s.mois, k.mois);
    EXPECT_EQ(s.refus, k.refus);
  }
}

TEST(PlusieursMois, LesControlesDeLaLignePassentAvantCeuxDesMois) {
  auto j = Journal();
  // Every box of this series is wrong, so any refusal about the line itself must come before
  // PremierMois.
  const ChampsMois faux{"12", "1", "0"};
  ChampsRecette r;
  r.Jour = "5";
  r.Mois = "99";  // the Mois box is not used by a series
  r.Montant = "30";
  EXPECT_EQ(SerieRecette(*j, r, faux).refus, (RefusSaisie{C::Libelle, std::string(M::LibelleRecetteVide)}));
  r.Libelle = "Vacation";
  EXPECT_EQ(SerieRecette(*j, r, faux).refus->message, M::OrigineVide);
  r.Origine = 1;
  EXPECT_EQ(SerieRecette(*j, r, faux).refus->message, S::PremierMois);
  const LignesSerie ok = SerieRecette(*j, r, {"2", "12", "5"});
  ASSERT_FALSE(ok.refus);
  EXPECT_EQ(ok.mois, (std::vector<int>{2, 7, 12}));
  // Origin row 1 of the professional template is receipt column 94.
  EXPECT_EQ(ok.ligne.TypeRecette, 94);

  ChampsDepense d;
  d.Jour = "32";
  // A day out of range is refused before the series boxes are looked at.
  EXPECT_EQ(SerieDepense(*j, d, faux).refus->message, M::JourHorsLimites);
  d.Jour = "1";
  d.Libelle = "Loyer";
  d.Montant = "950";
  d.Pourcentage = "100";
  d.Origine = 0;
  // A missing destination is refused before the series.
  EXPECT_EQ(SerieDepense(*j, d, faux).refus->message, M::DestinationVide);
  d.Destination = 10;
  // With a valid line, only the step box is at fault, and the refusal points at it.
  EXPECT_EQ(SerieDepense(*j, d, {"1", "12", "13"}).refus, (RefusSaisie{C::Pas, std::string(S::Pas)}));
}

TEST(PlusieursMois, RecetteDUnCarnoletAvecTVAGardeSonTauxDansChaqueMois) {
  auto j = Journal(true);
  ChampsRecette r;
  r.Jour = "15";
  r.Libelle = "Expertise";
  r.Montant = "119,60";
  r.TVA = "19.6%";
  r.HT = "100";
  r.Justificatif = "7";
  r.Origine = 1;
  // Every third month from January: 1, 4, 7 and 10.
  const LignesSerie s = SerieRecette(*j, r, {"1", "12", "3"});
  ASSERT_FALSE(s.refus);
  const AjoutSerie a = AjouteSerie(*j, j->Resultats, s.ligne, s.mois);
  // Four copies are inserted and none is refused.
  EXPECT_EQ(a.inserees, 4);
  EXPECT_TRUE(a.refus.empty());
  EXPECT_EQ(Mois(*j), (std::vector<int>{1, 4, 7, 10}));
  for (int m : {1, 4, 7, 10}) {
    SCOPED_TRACE(m);
    // Each month was empty, so its copy sits at index 0.
    const Ecriture& e = j->Lignes[m][0];
    EXPECT_EQ(e.Mois, m);
    EXPECT_EQ(e.Jour, 15);
    // "19.6%" is stored in hundredths of a percent: 1960.
    EXPECT_EQ(e.TauxTVA, 1960);
    EXPECT_EQ(e.Montant, Mo(119.6));
    EXPECT_EQ(e.MontantHT, Mo(100));
    EXPECT_EQ(e.NoJustificatif, 7);
    // Computed after the series: the receipt column takes the amount excluding tax.
    EXPECT_EQ(j->Resultats.TotauxMois[m][94], Mo(100));
  }
  EXPECT_TRUE(j->Modifs.LignesModifiees);
}

TEST(PlusieursMois, UnMoisPleinEstSignaleEtLaSerieContinue) {
  auto j = Journal();
  Ecriture l;
  l.Jour = 2;
  l.Libelle = "Abonnement";
  l.Montant = l.MontantHT = Mo(40);
  l.Destination = 6;
  l.Origine = 60;
  l.PourcentPro = Mo(100);
  // April is filled to LignesParMois before the series is added.
  for (int p = 0; p < LignesParMois; ++p) {
    Ecriture autre = l;
    autre.Mois = 4;
    InsereLigne(*j, autre);
  }
  const AjoutSerie a = AjouteSerie(*j, j->Resultats, l, {1, 4, 7, 10});
  EXPECT_EQ(a.inserees, 3);
  // Only the full month is refused, with a message that names it in capitals and gives the
  // 250-line limit.
  EXPECT_EQ(a.refus, (std::vector<std::string>{"Le mois de AVRIL contient déjà 250 lignes : ligne non ajoutée."}));
  for (int m : {1, 7, 10}) EXPECT_EQ(NombreLignes(*j, m), 1) << m;
  // The results are recomputed for the months that did get a line: October's column 6 holds 40.
  EXPECT_EQ(j->Resultats.TotauxMois[10][6], Mo(40));
}

TEST(PlusieursMois, FenetreDeCopieProposeSesMois) {
  Ecriture source;
  source.Jour = 5;
  source.Libelle = "Loyer du cabinet";
  source.Montant = Mo(1234.5);
  struct Cas {
    int mois, pas;
    const char* premier;
  };
  // Every second month starts in February for a line of an even month.
  for (const Cas& k : {Cas{3, 2, "1"}, Cas{4, 2, "2"}, Cas{12, 2, "2"}, Cas{4, 1, "1"}, Cas{6, 3, "1"}}) {
    SCOPED_TRACE(std::to_string(k.mois) + " tous les " + std::to_string(k.pas));
    source.Mois = static_cast<std::int16_t>(k.mois);
    const ChampsRecupLigne s = ChampsRecupInitiaux(source, k.pas, ',');
    EXPECT_EQ(s.mois.PremierMois, k.premier);
    EXPECT_EQ(s.mois.DernierMois, "12");
    EXPECT_EQ(s.mois.Pas, std::to_string(k.pas));
    EXPECT_EQ(s.Jour, "5");
    EXPECT_EQ(s.Libelle, "Loyer du cabinet");
    // The amount is written with the separator passed in, without a trailing zero: 1234.5 gives
    // "1234,5".
    EXPECT_EQ(s.Montant, "1234,5");
  }
}

TEST(PlusieursMois, LigneCopieeDAutreCompta) {
  Ecriture source;
  source.Jour = 5;
  source.Mois = 3;
  source.Libelle = "Loyer";
  source.Montant = Mo(1196);
  source.MontantHT = Mo(1000);
  source.TauxTVA = 1960;
  source.Destination = 6;
  source.Origine = 61;
  source.PourcentPro = Mo(80);
  source.NoJustificatif = 44;
  source.ModePaiement = "PRE";
  source.Coche = true;
  source.ModeRepartition = 3;

  auto sans = Journal(false);
  // The boxes are day, label, amount and months. "1 200,50" uses a space as the thousands
  // separator. From 1 to 12 by 6 gives 1 and 7.
  ChampsRecupLigne s{"10", "Loyer 2025", "1 200,50", {"1", "12", "6"}};
  LignesSerie l = SerieRecup(*sans, source, s);
  ASSERT_FALSE(l.refus);
  EXPECT_EQ(l.mois, (std::vector<int>{1, 7}));
  EXPECT_EQ(l.ligne.Jour, 10);
  EXPECT_EQ(l.ligne.Libelle.sansEspacesFin(), "Loyer 2025");
  EXPECT_EQ(l.ligne.Montant, Mo(1200.5));
  // Without VAT, the amount excluding tax equals the amount.
  EXPECT_EQ(l.ligne.MontantHT, Mo(1200.5));
  // What the line is stays; what belongs to one payment does not.
  EXPECT_EQ(l.ligne.Destination, 6);
  EXPECT_EQ(l.ligne.Origine, 61);
  EXPECT_EQ(l.ligne.PourcentPro, Mo(80));
  EXPECT_EQ(l.ligne.ModeRepartition, 3);
  // The voucher number, payment mode and tick are cleared.
  EXPECT_EQ(l.ligne.NoJustificatif, 0);
  EXPECT_EQ(l.ligne.ModePaiement.sansEspacesFin(), "");
  EXPECT_FALSE(l.ligne.Coche);

  // A VAT journal: the amount shown is the amount including tax. Unchanged, the line keeps its
  // own amount excluding tax; changed, that amount follows the line's rate.
  auto tva = Journal(true);
  s.Montant = "1196";
  l = SerieRecup(*tva, source, s);
  EXPECT_EQ(l.ligne.Montant, Mo(1196));
  // 1196 is the source's own amount, so its 1000 excluding tax is kept.
  EXPECT_EQ(l.ligne.MontantHT, Mo(1000));
  EXPECT_EQ(l.ligne.TauxTVA, 1960);
  s.Montant = "598";
  l = SerieRecup(*tva, source, s);
  EXPECT_EQ(l.ligne.Montant, Mo(598));
  // A new amount is divided by 1.196: 598 gives 500.
  EXPECT_EQ(l.ligne.MontantHT, Mo(500));

  struct Refus {
    ChampsRecupLigne champs;
    RefusSaisie refus;
  };
  // The refusals use the expense dialog's messages. A label of spaces counts as empty, and a step
  // of 20 is refused.
  const Refus refus[] = {
      {{"", "Loyer", "10", {"1", "12", "1"}}, {C::Jour, std::string(M::JourVide)}},
      {{"40", "Loyer", "10", {"1", "12", "1"}}, {C::Jour, std::string(M::JourHorsLimites)}},
      {{"5", " ", "10", {"1", "12", "1"}}, {C::Libelle, std::string(M::LibelleDepenseVide)}},
      {{"5", "Loyer", "", {"1", "12", "1"}}, {C::Montant, std::string(M::MontantDepenseVide)}},
      {{"5", "Loyer", "abc", {"1", "12", "1"}}, {C::Montant, std::string(M::MontantNonValide)}},
      {{"5", "Loyer", "10", {"1", "12", "20"}}, {C::Pas, std::string(S::Pas)}},
  };
  for (const Refus& k : refus) {
    SCOPED_TRACE(k.refus.message);
    EXPECT_EQ(SerieRecup(*sans, source, k.champs).refus, k.refus);
  }
}

}  // namespace
}  // namespace qjk
