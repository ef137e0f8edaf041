// The entry dialogs' rules without windows: each refusal with its message and the field that
// gets the focus, the lines built from typed boxes (French amounts, VAT, signs), the VAT boxes in
// step, the voucher button, the percentage presets and the insertion through the change loop.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/entry/listes_saisie.h"
#include "core/entry/saisie_ligne.h"
#include "core/entry/saisie_nombres.h"
#include "core/workspace/modeles.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

namespace M = MessagesSaisie;

// Converts through depuisDouble and dereferences the optional result; only accepted values are
// passed.
Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

// The professional template: receipt origins 93, 94, 95, 96, 58, 59 at rows 0..5; payment
// sources 60 "Cpt pro", 61 "Espèces", 62, 63; destinations 53, 51, 52, 100, 57 at rows 0..4,
// then expense columns 1..27 at rows 5..31.
std::unique_ptr<test::Journal> Journal(bool tva = false, bool groupe = false) {
  // Every test starts from a fresh journal with the professional template; VAT and the group
  // setting are off unless asked.
  auto j = test::JournalCalcule();
  ChargeModele(*j, Modele::Professionnel);
  j->GereTVA = tva;
  j->Groupe = groupe;
  return j;
}

// Every box is valid. With VAT, 26.50 / 1.196 = 22.157, which is 22,16 in the HT box. Each test
// changes only the boxes it checks.
ChampsRecette RecetteValide() {
  ChampsRecette s;
  s.Jour = "12";
  s.Mois = "3";
  s.Libelle = "Honoraires";
  s.Montant = "26,50";
  s.TVA = "19.6%";
  s.HT = "22,16";
  s.Origine = 1;
  return s;
}

// With VAT, 950 / 1.196 = 794.31. Origin row 0 is source 60, the professional account.
ChampsDepense DepenseValide() {
  ChampsDepense s;
  s.Jour = "5";
  s.Mois = "4";
  s.Libelle = "Loyer cabinet";
  s.Montant = "950";
  s.TVA = "19.6%";
  s.HT = "794,31";
  s.Pourcentage = "100";
  s.Origine = 0;
  s.Destination = 10;  // column 6, "Loyer"
  return s;
}

// change edits the receipt and expense boxes the same way. champ is the field expected to get the
// focus, and the two messages are the ones each dialog is expected to give.
struct CasRefus {
  const char* nom;
  bool tva;
  std::function<void(ChampsRecette&, ChampsDepense&)> change;
  ChampSaisie champ;
  std::string_view recette;  // message of the receipt dialog
  std::string_view depense;  // message of the expense dialog
};

TEST(SaisieLigne, ChaqueRefusDonneSonMessageEtSonChamp) {
  using C = ChampSaisie;
  const std::string_view libelleR = M::LibelleRecetteVide, libelleD = M::LibelleDepenseVide;
  // The rate and HT cases run in a VAT journal. Without VAT the HT box is not used (see
  // UneRecetteEtSesChamps).
  const CasRefus cas[] = {
      {"jour vide", false, [](auto& r, auto& d) { r.Jour = d.Jour = " "; }, C::Jour, M::JourVide, M::JourVide},
      {"jour 0", false, [](auto& r, auto& d) { r.Jour = d.Jour = "0"; }, C::Jour, M::JourHorsLimites, M::JourHorsLimites},
      {"jour 32", false, [](auto& r, auto& d) { r.Jour = d.Jour = "32"; }, C::Jour, M::JourHorsLimites, M::JourHorsLimites},
      {"jour sans chiffre", false, [](auto& r, auto& d) { r.Jour = d.Jour = "ab"; }, C::Jour, M::JourHorsLimites,
       M::JourHorsLimites},
      {"jour décimal", false, [](auto& r, auto& d) { r.Jour = d.Jour = "1,5"; }, C::Jour, M::JourHorsLimites,
       M::JourHorsLimites},
      {"mois vide", false, [](auto& r, auto& d) { r.Mois = d.Mois = ""; }, C::Mois, M::MoisVide, M::MoisVide},
      {"mois 13", false, [](auto& r, auto& d) { r.Mois = d.Mois = "13"; }, C::Mois, M::MoisHorsLimites,
       M::MoisHorsLimites},
      // Past every integer width: refused, never wrapped into a valid month.
      {"mois énorme", false, [](auto& r, auto& d) { r.Mois = d.Mois = "65537"; }, C::Mois, M::MoisHorsLimites,
       M::MoisHorsLimites},
      {"libellé d'espaces", false, [](auto& r, auto& d) { r.Libelle = d.Libelle = "   "; }, C::Libelle, libelleR,
       libelleD},
      {"montant vide", false, [](auto& r, auto& d) { r.Montant = d.Montant = ""; }, C::Montant, M::MontantRecetteVide,
       M::MontantDepenseVide},
      {"montant sans chiffre", false, [](auto& r, auto& d) { r.Montant = d.Montant = "abc"; }, C::Montant,
       M::MontantNonValide, M::MontantNonValide},
      {"montant d'un milliard", false, [](auto& r, auto& d) { r.Montant = d.Montant = "1 000 000 000"; }, C::Montant,
       M::MontantNonValide, M::MontantNonValide},
      {"montant hors de tout entier", false, [](auto& r, auto& d) { r.Montant = d.Montant = "99999999999999999999999"; },
       C::Montant, M::MontantNonValide, M::MontantNonValide},
      {"taux illisible", true, [](auto& r, auto& d) { r.TVA = d.TVA = "taux"; }, C::TVA, M::TauxNonValide,
       M::TauxNonValide},
      {"taux au-delà de 100 %", true, [](auto& r, auto& d) { r.TVA = d.TVA = "400%"; }, C::TVA, M::TauxNonValide,
       M::TauxNonValide},
      {"HT vide", true, [](auto& r, auto& d) { r.HT = d.HT = ""; }, C::HT, M::HTVide, M::HTVide},
      {"HT sans chiffre", true, [](auto& r, auto& d) { r.HT = d.HT = "-"; }, C::HT, M::HTNonValide, M::HTNonValide},
      {"pas d'origine", false, [](auto& r, auto& d) { r.Origine = d.Origine = -1; }, C::Origine, M::OrigineVide,
       M::OrigineVide},
      {"origine hors liste", false, [](auto& r, auto& d) { r.Origine = d.Origine = 40; }, C::Origine, M::OrigineVide,
       M::OrigineVide},
      {"justificatif négatif", false, [](auto& r, auto& d) { r.Justificatif = d.Justificatif = "-4"; },
       C::Justificatif, M::JustificatifNonValide, M::JustificatifNonValide},
      {"justificatif au-delà de 32 bits", false,
       [](auto& r, auto& d) { r.Justificatif = d.Justificatif = "2147483648"; }, C::Justificatif,
       M::JustificatifNonValide, M::JustificatifNonValide},
      {"justificatif sans chiffre", false, [](auto& r, auto& d) { r.Justificatif = d.Justificatif = "n°"; },
       C::Justificatif, M::JustificatifNonValide, M::JustificatifNonValide},
  };
  // A fresh journal and fresh boxes for each case, so no case depends on another.
  for (const CasRefus& k : cas) {
    SCOPED_TRACE(k.nom);
    auto j = Journal(k.tva);
    ChampsRecette r = RecetteValide();
    ChampsDepense d = DepenseValide();
    k.change(r, d);
    const LigneSaisie lr = LigneRecette(*j, r);
    ASSERT_TRUE(lr.refus);
    EXPECT_EQ(*lr.refus, (RefusSaisie{k.champ, std::string(k.recette)}));
    const LigneSaisie ld = LigneDepense(*j, d);
    ASSERT_TRUE(ld.refus);
    EXPECT_EQ(*ld.refus, (RefusSaisie{k.champ, std::string(k.depense)}));
  }
}

TEST(SaisieLigne, LesControlesSuiventLOrdreDuFormulaire) {
  auto j = Journal(true);
  // Empty boxes stop at the first one, the day.
  EXPECT_EQ(LigneRecette(*j, ChampsRecette{}).refus->message, M::JourVide);
  ChampsDepense d;
  d.Jour = "3";
  d.Mois = "2";
  d.Libelle = "x";
  d.Montant = "10";
  EXPECT_EQ(LigneDepense(*j, d).refus->message, M::TauxNonValide);  // the rate box is blank
  d.TVA = "0%";
  EXPECT_EQ(LigneDepense(*j, d).refus->message, M::HTVide);
  d.HT = "10";
  EXPECT_EQ(LigneDepense(*j, d).refus->message, M::OrigineVide);
  d.Origine = 0;
  EXPECT_EQ(LigneDepense(*j, d).refus->message, M::DestinationVide);
  d.Destination = 0;
  // An empty percentage box is refused and gets the focus; "0" is accepted.
  EXPECT_EQ(*LigneDepense(*j, d).refus, (RefusSaisie{ChampSaisie::Pourcentage, std::string(M::PourcentageNonValide)}));
  d.Pourcentage = "0";
  EXPECT_FALSE(LigneDepense(*j, d).refus);
}

TEST(SaisieLigne, UneRecetteEtSesChamps) {
  // The group setting is on, with names for associates 1 and 2.
  auto j = Journal(false, true);
  j->NomsMedecins[1] = "Durand";
  j->NomsMedecins[2] = "Martin";
  ChampsRecette s = RecetteValide();
  // A no-break space is accepted as the thousands separator.
  s.Montant = "1\u00a0234,5";
  // Spaces around the voucher number are ignored.
  s.Justificatif = " 42 ";
  s.Medecin = 2;
  s.Coche = true;
  const LigneSaisie l = LigneRecette(*j, s);
  ASSERT_FALSE(l.refus) << l.refus->message;
  Ecriture attendue;
  attendue.Jour = 12;
  attendue.Mois = 3;
  attendue.Libelle = "Honoraires";
  attendue.Montant = attendue.MontantHT = Mo(1234.5);  // no VAT: HT is the amount, whatever the HT box says
  attendue.NoJustificatif = 42;
  // Origin row 1 gives receipt column 94.
  attendue.TypeRecette = 94;
  attendue.Medecin = 2;
  attendue.Coche = true;
  EXPECT_EQ(l.ligne, attendue);

  // Receipts keep their sign; an associate the journal does not count deposits nothing.
  s.Montant = "-20";
  s.Medecin = 3;
  const LigneSaisie n = LigneRecette(*j, s);
  EXPECT_EQ(n.ligne.Montant, Mo(-20));
  // Associate 3 has no name, so the line is stored with 0.
  EXPECT_EQ(n.ligne.Medecin, 0);
}

TEST(SaisieLigne, TauxDeTVALuCommeIlEstTape) {
  // Rates are read in hundredths of a percent and rounded to two decimals: "19.599" gives 1960,
  // "2.105" gives 210 and "2.115" gives 212. Empty, sign-only, negative or above-100 boxes are
  // refused.
  const std::pair<const char*, std::optional<std::int16_t>> cas[] = {
      {"19.6%", 1960},  {"19,6", 1960}, {"  0%", 0},    {"20", 2000},   {"5,5 %", 550},
      {"19.599", 1960}, {"2.105", 210}, {"2.115", 212}, {"100%", 10000}, {"", std::nullopt},
      {"%", std::nullopt}, {"-1", std::nullopt}, {"100,01", std::nullopt}};
  for (const auto& [texte, taux] : cas) EXPECT_EQ(LitTauxTVA(texte), taux) << texte;

  auto j = Journal(true);
  ChampsRecette s = RecetteValide();
  s.TVA = "5,5%";
  s.HT = "100";
  s.Montant = "105.5";
  const LigneSaisie l = LigneRecette(*j, s);
  ASSERT_FALSE(l.refus);
  EXPECT_EQ(l.ligne.TauxTVA, 550);
  EXPECT_EQ(l.ligne.MontantHT, Mo(100));
  // The amount and HT are taken as typed, not recomputed: 100 at 5.5% is 105.5.
  EXPECT_EQ(l.ligne.Montant, Mo(105.5));
}

TEST(SaisieLigne, UneDepenseEtSesChamps) {
  auto j = Journal(true);
  ChampsDepense s = DepenseValide();
  s.Pourcentage = "12,5";
  s.Justificatif = "7";
  // The cheque number is stored as the payment mode. Origin row 1 is source 61, "Espèces".
  s.Cheque = "1234567";
  s.Origine = 1;
  s.ModeRepartition = 3;
  s.Coche = true;
  const LigneSaisie l = LigneDepense(*j, s);
  // The percentage "12,5" becomes PourcentPro 12.5.
  ASSERT_FALSE(l.refus) << l.refus->message;
  Ecriture attendue;
  attendue.Jour = 5;
  attendue.Mois = 4;
  attendue.Libelle = "Loyer cabinet";
  attendue.Montant = Mo(950);
  attendue.MontantHT = Mo(794.31);
  attendue.TauxTVA = 1960;
  attendue.PourcentPro = Mo(12.5);
  attendue.NoJustificatif = 7;
  attendue.Origine = 61;
  attendue.Destination = 6;
  attendue.ModePaiement = "1234567";
  attendue.ModeRepartition = 3;
  attendue.Coche = true;
  EXPECT_EQ(l.ligne, attendue);

  // Stored positive; a leading "+" is a refund, in TTC and HT alike.
  const std::pair<const char*, double> signes[] = {{"80", 80}, {"-80", 80}, {"+80", -80}, {" +80", -80}, {"+1 234,5", -1234.5}};
  // "-80" is stored as 80, like "80". Only a leading "+" makes a negative value.
  for (const auto& [texte, valeur] : signes) {
    s.Montant = texte;
    s.HT = texte;
    const LigneSaisie x = LigneDepense(*j, s);
    ASSERT_FALSE(x.refus) << texte;
    EXPECT_EQ(x.ligne.Montant, Mo(valeur)) << texte;
    EXPECT_EQ(x.ligne.MontantHT, Mo(valeur)) << texte;
  }
}

TEST(SaisieLigne, RepartitionManuelleDeLaDepense) {
  auto j = Journal(false, true);
  j->NomsMedecins[1] = "A";
  j->NomsMedecins[2] = "B";
  ChampsDepense s = DepenseValide();
  // "+90" is a refund of 90, so a matching manual split must add up to -90.
  s.Montant = "+90";
  s.ModeRepartition = 5;
  // Mode 5 without a split: stored with ten zero amounts, to be defined later.
  LigneSaisie l = LigneDepense(*j, s);
  ASSERT_FALSE(l.refus);
  EXPECT_EQ(l.ligne.ModeRepartition, 5);
  EXPECT_EQ(l.ligne.PartsManuelles, (std::array<Monnaie, 11>{}));
  // A split that adds up to the refund is kept; one defined for another amount is refused.
  s.PartsManuelles[0] = Mo(-60);
  s.PartsManuelles[1] = Mo(-30);
  l = LigneDepense(*j, s);
  ASSERT_FALSE(l.refus);
  EXPECT_EQ(l.ligne.PartsManuelles[1], Mo(-30));
  s.Montant = "90";
  // The same split for a payment of 90 does not add up and is refused, with the focus on the
  // split.
  EXPECT_EQ(*LigneDepense(*j, s).refus, (RefusSaisie{ChampSaisie::Repartition, std::string(M::SommeRepartition)}));
  // Another mode keeps the amounts but does not check them.
  s.ModeRepartition = 2;
  EXPECT_FALSE(LigneDepense(*j, s).refus);
}

TEST(SaisieLigne, LesBoitesDeTVASeSuivent) {
  // 119.6 / 1.196 = 100. Results are written with the separator passed in and without trailing
  // zeros.
  EXPECT_EQ(HTDepuisMontant("119,6", "19.6%", ','), "100");
  EXPECT_EQ(HTDepuisMontant("100", "19.6%", ','), "83,61");  // 83.6120
  EXPECT_EQ(MontantDepuisHT("100", "5.5%", ','), "105,5");
  // "1 000" at 20% gives 1200, here with a point as the separator.
  EXPECT_EQ(MontantDepuisHT("1 000", "20", '.'), "1200");
  // A leading "+" or "-" on the amount is carried over to the result.
  EXPECT_EQ(HTDepuisMontant("+119,60", "19.6%", ','), "+100");  // a refund stays one
  EXPECT_EQ(HTDepuisMontant("-11,96", "19,6", ','), "-10");
  // An empty or unreadable amount gives an empty box; an unreadable rate gives no result at all.
  EXPECT_EQ(HTDepuisMontant("", "19.6%", ','), "");
  EXPECT_EQ(MontantDepuisHT("abc", "19.6%", ','), "");
  EXPECT_EQ(MontantDepuisHT("100", "abc", ','), std::nullopt);
  // A new rate keeps the amount typed last and moves the other; never blanks a box.
  using B = BoiteTVA;
  // BoitesTVA holds the amount and the HT. The second argument is the box typed last, which is
  // kept, while the other is recomputed.
  EXPECT_EQ(TauxChange({"119,6", "100"}, B::HT, "5.5%", ','), (BoitesTVA{"105,5", "100"}));
  // At 0%, the HT becomes the amount itself.
  EXPECT_EQ(TauxChange({"400", "334,45"}, B::Montant, "0", ','), (BoitesTVA{"400", "400"}));
  // When the box typed last is empty, the other box is kept and the empty one is filled: 100 at
  // 20% gives 120.
  EXPECT_EQ(TauxChange({"", "100"}, B::Montant, "20", ','), (BoitesTVA{"120", "100"}));
  EXPECT_EQ(TauxChange({"105,5", ""}, B::HT, "5,5", ','), (BoitesTVA{"105,5", "100"}));
  // Both boxes empty stay empty, and an unreadable rate changes nothing.
  EXPECT_EQ(TauxChange({"", ""}, B::HT, "20", ','), (BoitesTVA{"", ""}));
  EXPECT_EQ(TauxChange({"50", "40"}, B::HT, "vingt", ','), (BoitesTVA{"50", "40"}));
}

TEST(SaisieLigne, BoutonDuJustificatifEtPourcentagesProposes) {
  auto j = Journal();
  j->NoJustificatifMax = 12;
  // The button shows the next voucher number, one above the largest, followed by "<-".
  EXPECT_EQ(TexteBoutonJustificatif(*j), "13<-");
  j->NoJustificatifMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(JustificatifSuivant(*j), std::nullopt);
  // At the largest 32-bit value there is no next number, and the button shows only "<-".
  EXPECT_EQ(TexteBoutonJustificatif(*j), "<-");

  const std::pair<std::int16_t, std::string_view> cas[] = {{53, "0"}, {51, "0"}, {52, "0"}, {100, "0"},
                                                           {57, "100"}, {6, "100"}};
  for (const auto& [code, pourcentage] : cas) EXPECT_EQ(PourcentageParDefaut(code), pourcentage) << code;
  // The lists the rows point into.
  const auto frais = ListeFraisDepense(*j);
  // Row 10 of the fee list is column 6, the row DepenseValide picks.
  EXPECT_EQ(frais[10].Code, 6);
  const auto origines = ListeOriginesDepense(*j);
  // The professional template has four payment sources, 60 to 63.
  ASSERT_EQ(origines.size(), 4u);
  EXPECT_EQ(origines[0], (ElementListe{"Cpt pro", 60}));
  EXPECT_EQ(origines[3].Code, 63);
}

TEST(SaisieLigne, AjoutParLaBoucleDeCalculEtMoisPlein) {
  auto j = Journal();
  // 1000 at the start minus the 950 paid from the professional account leaves 50 on that line.
  j->SoldeInitial = Mo(1000);
  ChampsDepense s = DepenseValide();
  s.Justificatif = "12";
  const LigneSaisie l = LigneDepense(*j, s);
  ASSERT_FALSE(l.refus);
  // The line is inserted, then the results are recomputed. It is April's first line, so its
  // position is 0, and the largest voucher number rises to 12.
  const AjoutLigne a = AjouteLigneSaisie(*j, j->Resultats, l.ligne);
  EXPECT_FALSE(a.refus);
  EXPECT_EQ(a.position, 0);
  EXPECT_EQ(j->Resultats.TotauxMois[4][6], Mo(950));
  EXPECT_EQ(j->Resultats.SoldeLigne[4][1], Mo(50));  // paid from the professional account
  EXPECT_EQ(j->NoJustificatifMax, 12);
  EXPECT_TRUE(j->Modifs.LignesModifiees);

  // 249 more copies fill April to LignesParMois.
  for (int p = 1; p < LignesParMois; ++p) InsereLigne(*j, l.ligne);
  const Ecriture derniere = j->Lignes[4][LignesParMois - 1];
  Ecriture autre = l.ligne;
  autre.Jour = 1;
  // A line that would sort first in the full month is refused with position -1. Neither the first
  // line nor the last one moves.
  const AjoutLigne plein = AjouteLigneSaisie(*j, j->Resultats, autre);
  EXPECT_EQ(plein.refus, "Le mois de AVRIL contient déjà 250 lignes : ligne non ajoutée.");
  EXPECT_EQ(plein.position, -1);
  EXPECT_EQ(j->Lignes[4][0], l.ligne);
  EXPECT_EQ(j->Lignes[4][LignesParMois - 1], derniere);
}

TEST(SaisieLigne, NImporteQuelTexteDonneUneLigneOuUnRefus) {
  // Texts pasted into the boxes: long digit runs, signs, separators alone, bytes that are not
  // UTF-8, a NUL. Each field either reads or is refused; nothing wraps into a valid value.
  const std::string textes[] = {std::string(400, '9'), "-" + std::string(30, '9') + ",5", "+-1", ",", ".", "1,2,3",
                                "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9", "\xff\xfe" "12", std::string("3\0", 2),
                                "1e9", "0x1F", "\u00a0", "٣", "12%%", "%12"};
  auto j = Journal(true, true);
  for (const std::string& t : textes) {
    // Seven box slots. In the last one, the receipt gets the text as its label and the expense as
    // its percentage.
    for (int champ = 0; champ < 7; ++champ) {
      ChampsRecette r = RecetteValide();
      ChampsDepense d = DepenseValide();
      std::string* cibles[][2] = {{&r.Jour, &d.Jour},       {&r.Mois, &d.Mois}, {&r.Montant, &d.Montant},
                                  {&r.TVA, &d.TVA},         {&r.HT, &d.HT},     {&r.Justificatif, &d.Justificatif},
                                  {&r.Libelle, &d.Pourcentage}};
      *cibles[champ][0] = t;
      *cibles[champ][1] = t;
      // Each dialog either refuses the text, or builds a line whose every field is within its
      // range.
      for (const LigneSaisie& l : {LigneRecette(*j, r), LigneDepense(*j, d)}) {
        if (l.refus) continue;
        EXPECT_TRUE(l.ligne.Jour >= 1 && l.ligne.Jour <= 31) << t;
        EXPECT_TRUE(l.ligne.Mois >= 1 && l.ligne.Mois <= 12) << t;
        EXPECT_LT(l.ligne.Montant, MontantSaisiMax) << t;
        EXPECT_GT(l.ligne.Montant, -MontantSaisiMax) << t;
        EXPECT_TRUE(l.ligne.TauxTVA >= 0 && l.ligne.TauxTVA <= 10000) << t;
        EXPECT_GE(l.ligne.NoJustificatif, 0) << t;
      }
    }
  }
}

// "+3" reads as 3 here; the refund meaning of "+" belongs to LigneDepense. 999 999 999,99 is
// accepted, while 1000000000 is refused with either sign. The narrow no-break space is also a
// thousands separator.
TEST(SaisieNombres, MontantsTapesALaFrancaise) {
  const std::pair<const char*, std::optional<double>> cas[] = {
      {"1 234,50", 1234.5},          {"1\u00a0234,50", 1234.5}, {"1\u202f234,50", 1234.5}, {"12,5", 12.5},
      {"12.5", 12.5},                {"-3", -3},                {"+3", 3},                 {" 7 ", 7},
      {"999 999 999,99", 999999999.99}, {"abc", std::nullopt},  {"", std::nullopt},       {"-", std::nullopt},
      {"1000000000", std::nullopt},  {"-1000000000", std::nullopt}};
  for (const auto& [texte, valeur] : cas) {
    const std::optional<Monnaie> v = LitMontantSaisi(texte);
    if (valeur) {
      ASSERT_TRUE(v) << texte;
      EXPECT_EQ(*v, Mo(*valeur)) << texte;
    } else {
      EXPECT_FALSE(v) << texte;
    }
  }
  // Both bounds are inclusive. "12,0" reads as 12, while "12,01" is not a whole number and is
  // refused.
  EXPECT_EQ(LitEntierBorne("2147483647", 0, std::numeric_limits<std::int32_t>::max()), 2147483647);
  EXPECT_EQ(LitEntierBorne("12,0", 1, 31), 12);
  EXPECT_EQ(LitEntierBorne("12,01", 1, 31), std::nullopt);
  // A trailing zero is dropped, and the separator passed in is used.
  EXPECT_EQ(TexteMontantSaisi(Mo(1234.5), ','), "1234,5");
}

}  // namespace
}  // namespace qjk
