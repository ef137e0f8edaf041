// Commits typed into the grid: what each column kind does to the line, the day rules, ticking
// through the filtered views, the box's opening text, the choice lists and the status bar.
#include <gtest/gtest.h>

#include <functional>

#include "core/compute/calcul_ligne.h"
#include "core/ledger/edition.h"
#include "tests/core/ledger/journal_grille.h"

namespace qjk {
namespace {

using test::M;

const MessageGrille Pourcentage{"Attention", "Vérifier si le pourcentage prof est correcte."};

// One commit on line 0 of January: an expense of 80 booked to column 12, paid from the account.
struct CasEdition {
  const char* nom;
  int kind;
  const char* texte;
  std::optional<Choix> choix;
  bool tva;
  std::function<void(Ecriture&)> attendu;  // applied to the line before
  std::vector<MessageGrille> messages;
  bool change = true;
};

TEST(MiseaJourLigne, UnTypeDeColonneParCas) {
  const CasEdition cas[] = {
      {"TTC +50 stocke -50", 56, "+50", {}, false, [](Ecriture& e) { e.Montant = e.MontantHT = M(-50); }, {}},
      {"TTC -50 stocke 50", 56, "-50", {}, false, [](Ecriture& e) { e.Montant = e.MontantHT = M(50); }, {}},
      {"TTC virgule", 56, "12,5", {}, false, [](Ecriture& e) { e.Montant = e.MontantHT = M(12.5); }, {}},
      {"TTC avec TVA", 56, "119,6", {}, true, [](Ecriture& e) { e.Montant = M(119.6); e.MontantHT = M(100); }, {}},
      {"pourcentage virgule", 82, "12,5", {}, false, [](Ecriture& e) { e.PourcentPro = M(12.5); }, {}},
      {"pourcentage negatif", 82, "-30", {}, false, [](Ecriture& e) { e.PourcentPro = M(-30); }, {}},
      {"autre colonne de frais", 5, "80", {}, false,
       [](Ecriture& e) { e.Destination = 5; }, {Pourcentage}},
      {"meme colonne", 12, "70,25", {}, false, [](Ecriture& e) { e.Montant = e.MontantHT = M(70.25); }, {}},
      {"colonne de frais avec TVA", 5, "100", {}, true,
       [](Ecriture& e) { e.MontantHT = M(100); e.Montant = M(119.6); e.Destination = 5; }, {Pourcentage}},
      {"amortir", 51, "70", {}, false,
       [](Ecriture& e) { e.Montant = e.MontantHT = M(70); e.PourcentPro = {}; e.Destination = 51; }, {}},
      {"compte du praticien", 53, "15", {}, false,
       [](Ecriture& e) { e.Montant = e.MontantHT = M(15); e.PourcentPro = {}; e.Destination = 53; }, {}},
      {"recette", 93, "30", {}, false,
       [](Ecriture& e) {
         e.Montant = e.MontantHT = M(30);
         e.TypeRecette = 93;
         e.Destination = e.Origine = 0;
         e.PourcentPro = {};
       },
       {}},
      {"origine", 61, "80", {}, false, [](Ecriture& e) { e.Origine = 61; }, {}},
      {"justificatif arrondi au pair", 81, "12.5", {}, false, [](Ecriture& e) { e.NoJustificatif = 12; }, {}},
      {"libelle", 91, "Loyer de mars", {}, false, [](Ecriture& e) { e.Libelle = "Loyer de mars"; }, {}},
      {"coche", 98, "x", {}, false, [](Ecriture& e) { e.Coche = true; }, {}},
      {"destination par la liste", 54, "", Choix{"Cpt: 5    Loyer", 5}, false,
       [](Ecriture& e) { e.Destination = 5; }, {Pourcentage}},
      {"destination amortir", 54, "", Choix{"Amortir", 51}, false,
       [](Ecriture& e) { e.Destination = 51; e.PourcentPro = {}; }, {}},
      {"origine par la liste", 55, "", Choix{"Especes", 61}, false, [](Ecriture& e) { e.Origine = 61; }, {}},
      {"liste sans choix", 55, "", {}, false, [](Ecriture&) {}, {}, false},
      {"type de recette", 97, "", Choix{"Liquide", 94}, false,
       [](Ecriture& e) { e.TypeRecette = 94; e.Destination = e.Origine = 0; e.PourcentPro = {}; }, {}},
      {"mode de paiement liste", 99, "123", Choix{"VIR", {}}, false, [](Ecriture& e) { e.ModePaiement = "VIR"; }, {}},
      {"mode de paiement saisi", 99, "1234567", {}, false, [](Ecriture& e) { e.ModePaiement = "1234567"; }, {}},
      {"repartition", 110, "", Choix{"Répartir // mois", 2}, false, [](Ecriture& e) { e.ModeRepartition = 2; }, {}},
      {"taux de TVA", 195, "", Choix{"5.5", {}}, true,
       [](Ecriture& e) { e.TauxTVA = 550; e.Montant = M(84.4); }, {}},
      {"taux sans gestion de TVA", 195, "", Choix{"19.6", {}}, false, [](Ecriture&) {}, {}},
      {"HT +100", 196, "+100", {}, true, [](Ecriture& e) { e.MontantHT = M(-100); e.Montant = M(-119.6); }, {}},
      {"solde: rien", 92, "12", {}, false, [](Ecriture&) {}, {}, false},
  };
  for (const CasEdition& x : cas) {
    SCOPED_TRACE(x.nom);
    auto c = test::JournalGrille();
    c->GereTVA = x.tva;
    test::Depense(*c, 1, 4, 80, 12, 60);
    if (x.tva) c->Lignes[1][0].TauxTVA = 1960;
    c->Modifs.LignesModifiees = false;
    CalculeCompta(*c);
    Ecriture attendue = c->Lignes[1][0];
    x.attendu(attendue);
    const ResultatEdition r = MiseaJourLigne(*c, 0, x.kind, {x.texte, x.choix});
    EXPECT_EQ(c->Lignes[1][0], attendue);
    EXPECT_EQ(r.messages, x.messages);
    EXPECT_EQ(r.change, x.change);
    EXPECT_EQ(c->Modifs.LignesModifiees, x.change);
  }
}

TEST(MiseaJourLigne, LesTotauxSuiventLaSaisie) {
  auto c = test::JournalGrille();
  test::Depense(*c, 1, 4, 80, 12, 60);
  CalculeCompta(*c);
  MiseaJourLigne(*c, 0, 56, {"100", {}});
  EXPECT_EQ(c->Resultats.SoldeLigne[1][1], M(900));
  c->CalculAuto = false;  // totals go stale, the line still changes
  MiseaJourLigne(*c, 0, 56, {"10", {}});
  EXPECT_EQ(c->Lignes[1][0].Montant, M(10));
  EXPECT_EQ(c->Resultats.SoldeLigne[1][1], M(900));
}

TEST(MiseaJourLigne, RangeeSansLigne) {
  auto c = test::JournalGrille();
  test::Depense(*c, 1, 4, 80, 12, 60);
  c->Modifs.LignesModifiees = false;
  const ResultatEdition r = MiseaJourLigne(*c, 1, 56, {"50", {}});
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].titre, "ATTENTION");
  EXPECT_EQ(r.messages[0].texte, "Pour rentrer une nouvelle écriture,il faut d'abord \nentrer le jour (1er colonne)");
  EXPECT_TRUE(r.viderBoite);
  EXPECT_FALSE(r.change);
  EXPECT_EQ(NombreLignes(*c, 1), 1);
  EXPECT_FALSE(c->Modifs.LignesModifiees);
}

TEST(MiseaJourLigne, ReglesDuJour) {
  struct Cas {
    const char* texte;
    int rangee;       // 0: the existing line of day 5; 2: the first empty row
    std::vector<int> jours;  // days of the month afterwards, in order
    const char* message;
  };
  const Cas cas[] = {
      {"1", 2, {1, 1, 5}, nullptr},
      {"2.5", 2, {1, 2, 5}, nullptr},  // a half goes to the even neighbour
      {"3.5", 2, {1, 4, 5}, nullptr},
      {"5", 2, {1, 5, 5}, nullptr},  // after the lines of the same day
      {"0.5", 2, {1, 5}, "Donner un jour (1 à 31)"},
      {"0.5", 1, {1, 5}, "Donner un jour (1 à 31)"},
      {"31.2", 2, {1, 5}, "Jour non valide"},
      {"0", 2, {1, 5}, "Jour non valide"},
      {"abc", 2, {1, 5}, "Jour non valide"},
      {"5", 1, {1, 5}, nullptr},  // same day: nothing
      {"1", 1, {1, 1}, nullptr},
      {"31", 0, {5, 31}, nullptr},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(std::string(x.texte) + " @" + std::to_string(x.rangee));
    auto c = test::JournalGrille();
    test::Depense(*c, 1, 1, 10, 12, 60, 100, "premier");
    test::Depense(*c, 1, 5, 20, 12, 60, 100, "cinq");
    c->Modifs.LignesModifiees = false;
    const ResultatEdition r = MiseaJourLigne(*c, x.rangee, 90, {x.texte, {}});
    std::vector<int> jours;
    for (int i = 0; i < NombreLignes(*c, 1); ++i) jours.push_back(c->Lignes[1][i].Jour);
    EXPECT_EQ(jours, x.jours);
    if (x.message) {
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(r.messages[0].texte, x.message);
    } else {
      EXPECT_TRUE(r.messages.empty());
    }
    const bool change = jours != std::vector<int>{1, 5};
    EXPECT_EQ(r.change, change);
    EXPECT_EQ(c->Modifs.LignesModifiees, change);
  }
  // A new line gets the month shown and a fully professional percentage.
  auto c = test::JournalGrille();
  c->MoisCourant = 7;
  MiseaJourLigne(*c, 0, 90, {"14", {}});
  EXPECT_EQ(c->Lignes[7][0].Jour, 14);
  EXPECT_EQ(c->Lignes[7][0].Mois, 7);
  EXPECT_EQ(c->Lignes[7][0].PourcentPro, M(100));
}

TEST(MiseaJourLigne, JourDansUnMoisPlein) {
  auto c = test::JournalGrille();
  for (int i = 0; i < LignesParMois; ++i) test::Depense(*c, 1, 10, 1, 12, 60);
  c->Modifs.LignesModifiees = false;
  const Ecriture derniere = c->Lignes[1][249];
  const ResultatEdition r = MiseaJourLigne(*c, 250, 90, {"3", {}});
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].texte, MessageMoisPlein(1));
  EXPECT_FALSE(r.change);
  EXPECT_FALSE(c->Modifs.LignesModifiees);
  EXPECT_EQ(c->Lignes[1][249], derniere);
  // Moving an existing line to another day still works in a full month.
  MiseaJourLigne(*c, 249, 90, {"2", {}});
  EXPECT_EQ(c->Lignes[1][0].Jour, 2);
  EXPECT_EQ(NombreLignes(*c, 1), 250);
}

TEST(MiseaJourLigne, VueDepensesAdresseLaLigneAffichee) {
  auto c = test::JournalGrille();
  test::Recette(*c, 1, 1, 90, 93);
  test::Depense(*c, 1, 2, 10, 12, 60);
  test::Recette(*c, 1, 3, 60, 93);
  test::Depense(*c, 1, 4, 20, 12, 60);
  test::Depense(*c, 1, 5, 30, 12, 60);
  c->CalculCoche = true;
  CalculeCompta(*c);
  c->vue.ModeAffichage = Vue::Depenses;
  test::Grille g;
  g.Construit(*c);
  ASSERT_TRUE(BasculeCoche(*c, 2));  // third expense shown: line 4 of the month
  EXPECT_EQ(c->Lignes[1][4].Coche, 1);
  EXPECT_EQ(c->Lignes[1][2].Coche, 0);
  EXPECT_EQ(c->Resultats.SoldeLigne[1][5], M(1000 - 30));  // balance on ticked lines recomputed
  // Rows below the last expense hold no line: nothing is ticked, nothing is changed.
  EXPECT_FALSE(BasculeCoche(*c, 3));
  EXPECT_EQ(ActionDoubleClic(*c, 3, 98), DoubleClic::Rien);
  const ResultatEdition r = MiseaJourLigne(*c, 3, 56, {"5", {}});
  EXPECT_FALSE(r.change);
  EXPECT_EQ(c->Lignes[1][0].Montant, M(90));
  MiseaJourLigne(*c, 1, 56, {"25", {}});
  EXPECT_EQ(c->Lignes[1][3].Montant, M(25));
  // Enter on a tick cell ticks, a second commit unticks.
  MiseaJourLigne(*c, 0, 98, {"", {}});
  EXPECT_EQ(c->Lignes[1][1].Coche, 1);
  MiseaJourLigne(*c, 0, 98, {"", {}});
  EXPECT_EQ(c->Lignes[1][1].Coche, 0);
}

TEST(MiseaJourLigne, OuvrirPuisValiderSansToucherNeChangeRien) {
  // Every editable column of a journal with VAT, on lines whose cells show something else than
  // what is stored: a professional share, a private part, a refund shown positive.
  auto c = test::JournalGrille();
  c->GereTVA = true;
  test::Depense(*c, 1, 3, 64.99, 12, 60, 80);      // a mixed expense at 80 %
  test::Depense(*c, 1, 4, 56.8, 53, 60, 12.5);     // a private part at 12,5 %
  test::Depense(*c, 1, 5, -50, 5, 60);            // a refund of 50
  test::Recette(*c, 1, 6, 90, 93);
  for (int p = 0; p < 4; ++p) {
    Ecriture& e = c->Lignes[1][p];
    e.TauxTVA = 2000;
    e.NoJustificatif = 7;
    e.ModePaiement = "CB";
    TTCdeHT(e);
  }
  CalculeCompta(*c);
  test::Grille g;
  g.Construit(*c);
  for (int pos = 0; pos < 4; ++pos) {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g.g.types[col];
      if (k == 0 || !ToucheOuvreEdition(*c, k) || AListeDeChoix(k) || Famille(k) == FamilleType::Coche) continue;
      SCOPED_TRACE("ligne " + std::to_string(pos) + ", type " + std::to_string(k));
      const OuvertureEdition o =
          qjk::TexteOuverture(*c, c->plan(), pos, k, g.T(pos, k), "\r", ',');
      if (!o.valeurDeLaCellule) continue;  // an empty expense column opens on the amount to move there
      const Ecriture avant = c->Lignes[1][pos];
      c->Modifs.LignesModifiees = false;
      const ResultatEdition r = MiseaJourLigne(*c, pos, k, {o.texte, {}, o.texte});
      EXPECT_EQ(c->Lignes[1][pos], avant);
      EXPECT_FALSE(r.change);
      EXPECT_FALSE(c->Modifs.LignesModifiees);
    }
  }
}

TEST(MiseaJourLigne, MontantsTapesEtMontantsRefuses) {
  auto c = test::JournalGrille();
  test::Depense(*c, 1, 4, 80, 12, 60);
  CalculeCompta(*c);
  const struct {
    int k;
    const char* texte;
    Monnaie montant;
  } acceptes[] = {{56, "1 234,50", M(1234.5)}, {12, "1\u00A0000", M(1000)}, {61, " 12,5 ", M(12.5)}};
  for (const auto& a : acceptes) {
    const ResultatEdition r = MiseaJourLigne(*c, 0, a.k, {a.texte, {}});
    EXPECT_TRUE(r.change) << a.texte;
    EXPECT_EQ(c->Lignes[1][0].Montant, a.montant) << a.texte;
  }
  c->Modifs.LignesModifiees = false;
  const Ecriture avant = c->Lignes[1][0];
  for (int k : {56, 12, 61, 82, 93, 196}) {
    const ResultatEdition r = MiseaJourLigne(*c, 0, k, {"abc", {}});
    EXPECT_EQ(r.messages, (std::vector<MessageGrille>{MessageMontantNonValide})) << k;
    EXPECT_TRUE(r.garderBoite) << k;
    EXPECT_FALSE(r.change) << k;
  }
  EXPECT_EQ(c->Lignes[1][0], avant);
  EXPECT_FALSE(c->Modifs.LignesModifiees);
}

TEST(MiseaJourLigne, LaLigneDeplaceeEstSuivie) {
  auto c = test::JournalGrille();
  for (int jour : {5, 10, 30}) test::Depense(*c, 1, jour, 10, 12, 60);
  // A day typed on the empty row: a new line between the others.
  ResultatEdition r = MiseaJourLigne(*c, 3, 90, {"12", {}});
  EXPECT_EQ(r.ligneAvant, -1);
  EXPECT_EQ(r.ligne, 2);
  EXPECT_EQ(c->Lignes[1][2].Jour, 12);
  // Line 0 re-dated to the 20th goes after the 12th.
  r = MiseaJourLigne(*c, 0, 90, {"20", {}});
  EXPECT_EQ(r.ligneAvant, 0);
  EXPECT_EQ(r.ligne, 2);
  // The others follow: the 10th and the 12th moved up, the 30th stayed.
  EXPECT_EQ(LigneSuivie(1, 0, 2), 0);
  EXPECT_EQ(LigneSuivie(2, 0, 2), 1);
  EXPECT_EQ(LigneSuivie(3, 0, 2), 3);
  EXPECT_EQ(LigneSuivie(1, 3, 1), 2);
  EXPECT_EQ(LigneSuivie(1, -1, 1), 2);  // a new line pushes down the ones from its place on
  EXPECT_EQ(LigneSuivie(0, -1, 1), 0);
  // A change that moves nothing keeps the line where it was.
  r = MiseaJourLigne(*c, 1, 91, {"Loyer", {}});
  EXPECT_EQ(r.ligne, 1);
}

TEST(EditionGrille, OuvertureEtDoubleClic) {
  auto c = test::JournalGrille();
  test::Depense(*c, 1, 4, 80, 12, 60);
  EXPECT_EQ(TexteOuverture(*c, 0, 5, "", " ", ','), "80");  // moves the amount into column 5
  EXPECT_EQ(TexteOuverture(*c, 0, 5, "", "ê", ','), "ê");
  EXPECT_EQ(TexteOuverture(*c, 0, 12, " 80,00 ", "\r", ','), "80,00");
  EXPECT_EQ(TexteOuverture(*c, 0, 93, "", " ", ','), "");  // not an expense column
  EXPECT_EQ(TexteOuverture(*c, 1, 5, "", " ", ','), "");
  c->Lignes[1][0].Montant = M(33.3333);
  EXPECT_EQ(TexteOuverture(*c, 0, 5, "", " ", ','), "33,3333");

  EXPECT_EQ(ActionDoubleClic(*c, 0, 98), DoubleClic::Coche);
  EXPECT_EQ(ActionDoubleClic(*c, 0, 56), DoubleClic::Edition);
  EXPECT_EQ(ActionDoubleClic(*c, 0, 92), DoubleClic::Rien);
  EXPECT_EQ(ActionDoubleClic(*c, 0, 125), DoubleClic::Rien);
  EXPECT_EQ(ActionDoubleClic(*c, 1, 56), DoubleClic::Rien);
  EXPECT_EQ(ActionDoubleClic(*c, 1, 90), DoubleClic::Edition);
  EXPECT_FALSE(ToucheOuvreEdition(*c, 97));
  EXPECT_TRUE(ToucheOuvreEdition(*c, 98));
  c->vue.VueTotaux = true;
  EXPECT_EQ(ActionDoubleClic(*c, 0, 56), DoubleClic::Rien);
  EXPECT_FALSE(ToucheOuvreEdition(*c, 56));
  EXPECT_FALSE(MiseaJourLigne(*c, 0, 56, {"5", {}}).change);
}

TEST(EditionGrille, ListesDeChoix) {
  auto c = test::JournalGrille();
  c->ListeDestinations[4] = "Cpt: 1    Achats";
  auto destinations = ElementsListe(*c, 54);
  ASSERT_EQ(destinations.size(), 6u);
  EXPECT_EQ(destinations[0], (Choix{"Compte du Praticien", 53}));
  EXPECT_EQ(destinations[4], (Choix{"Charges sociales facultatives", 57}));
  EXPECT_EQ(destinations[5], (Choix{"Cpt: 1    Achats", 1}));
  EXPECT_EQ(ElementsListe(*c, 55), (std::vector<Choix>{{"Compte pro", 60}, {"Especes", 61}}));
  EXPECT_EQ(ElementsListe(*c, 97), (std::vector<Choix>{{"Cheques", 93}, {"Liquide", 94}}));
  // A name after a blank one is not an associate the sharing counts: not offered either.
  c->NomsMedecins[4] = "Petit";
  EXPECT_EQ(ElementsListe(*c, 109), (std::vector<Choix>{{"Tous", 0}, {"Durand", 1}, {"Martin", 2}}));
  EXPECT_EQ(ElementsListe(*c, 110).back(), (Choix{"Définir manuellement", 5}));
  EXPECT_EQ(ElementsListe(*c, 195).back().texte, "19.6");
  EXPECT_TRUE(ElementsListe(*c, 56).empty());
}

TEST(EditionGrille, TextesDeLaBarreDEtat) {
  Cellule montant;
  montant.texte = "12,50";
  montant.montant = M(12.5);
  // The amount behind the cell is converted, not its text read up to the comma.
  EXPECT_EQ(TexteStatutFranc(56, montant, ','), "81,99 F");
  EXPECT_EQ(TexteStatutFranc(90, montant, ','), "");
  Cellule libelle;
  libelle.texte = "12 rue";
  EXPECT_EQ(TexteStatutFranc(91, libelle, ','), std::nullopt);  // keeps its text
  libelle.texte = "Loyer";
  EXPECT_EQ(TexteStatutFranc(91, libelle, ','), "");

  auto c = test::JournalGrille();
  c->NoJustificatifMax = 41;
  const AidesColonnes aides = ConstruitAides(c.get());
  EXPECT_EQ(TexteStatutAide(*c, aides, 81),
            "No du justificatif de frais à reporter sur la facture. (Chiffres uniquement) Premier No libre: 42");
  EXPECT_EQ(TexteStatutAide(*c, aides, 92), "Solde du compte professionnel. Toutes opérations (cochées ou non).");
  c->CalculCoche = true;
  EXPECT_EQ(TexteStatutAide(*c, aides, 92), "Solde du compte professionnel. Uniquement sur les lignes cochées.");
  EXPECT_EQ(TexteStatutGroupe(*c), "Calcul sur TTC Mono utilisateur ");
  c->GereTVA = true;
  c->Groupe = true;
  EXPECT_EQ(TexteStatutGroupe(*c), "Calcul sur HT Groupe ");
}

}  // namespace
}  // namespace qjk
