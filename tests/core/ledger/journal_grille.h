// A small journal for the grid tests: a few labelled columns, one layout showing them, what a
// window shows of it, and helpers to add lines in day order and to edit it as the window does:
// through the plan of the grid built from the journal as it stands.
#pragma once

#include <memory>
#include <string>

#include "core/compute/calcul_compta.h"
#include "core/ledger/edition.h"
#include "core/ledger/grille.h"
#include "core/workspace/compta.h"
#include "tests/support/journal.h"

namespace qjk::test {

inline Monnaie M(double v) { return *Monnaie::depuisDouble(v); }

struct JournalTableau : Journal {
  VueTableau vue;
  ContenuGrille grille;
  // The plan of the grid the user sees now.
  const PlanGrille& plan() {
    ConstruitGrille(*this, Resultats, vue, OptionsGrille{}, grille);
    return grille.plan;
  }
};

inline ResultatEdition MiseaJourLigne(JournalTableau& j, int rangee, int k, const SaisieGrille& s) {
  return qjk::MiseaJourLigne(j, j.Resultats, j.plan(), rangee, k, s);
}
inline bool BasculeCoche(JournalTableau& j, int rangee) { return qjk::BasculeCoche(j, j.Resultats, j.plan(), rangee); }
inline DoubleClic ActionDoubleClic(JournalTableau& j, int rangee, int k) {
  return qjk::ActionDoubleClic(j, j.plan(), rangee, k);
}
inline bool ToucheOuvreEdition(JournalTableau& j, int k) { return qjk::ToucheOuvreEdition(j.plan(), k); }
inline std::string TexteOuverture(JournalTableau& j, int rangee, int k, std::string_view cellule,
                                  std::string_view tape, char separateur) {
  return qjk::TexteOuverture(j, j.plan(), rangee, k, cellule, tape, separateur).texte;
}

inline std::unique_ptr<JournalTableau> JournalGrille() {
  auto c = std::make_unique<JournalTableau>();
  InitialiseCompta(*c);
  const std::pair<int, const char*> libelles[] = {
      {5, "Loyer"},   {12, "Telephone"}, {51, "Immob"},     {52, "Retro"},    {53, "Praticien"},
      {56, "Montant"}, {57, "Madelin"},  {58, "Autres rct"}, {59, "Carte bancair"}, {60, "Compte pro"},
      {61, "Especes"}, {83, "Dep pro"},  {92, "Solde"},     {93, "Cheques"},  {94, "Liquide"}};
  for (auto [k, t] : libelles) c->LibellesColonnes[k] = t;
  const int colonnes[] = {90, 91, 56, 92, 93, 94, 5, 12, 51, 53, 83, 82, 60, 61, 98, 54, 55, 97, 81, 99, 110,
                          111, 112, 121, 195, 196, 197, 109};
  int p = 0;
  for (int k : colonnes) c->ColonnesAffichees[p++] = static_cast<std::int16_t>(k);
  c->NomsMedecins[1] = "Durand";
  c->NomsMedecins[2] = "Martin";
  c->ListeOrigines[1] = "Compte pro";
  c->ListeOrigines[2] = "Especes";
  c->ListeRecettes[1] = "Cheques";
  c->ListeRecettes[2] = "Liquide";
  c->CalculAuto = true;
  c->CalculCoche = false;
  c->Couleurs = ModeCouleurs::EnCouleur;
  c->MoisCourant = 1;
  c->SoldeInitial = Monnaie::depuisEntier(1000);
  return c;
}

// A receipt of kind type.
inline void Recette(Compta& c, int m, int jour, double montant, int type, const char* libelle = "Honoraires") {
  Ecriture e;
  e.Mois = static_cast<std::int16_t>(m);
  e.Jour = static_cast<std::int16_t>(jour);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = M(montant);
  e.TypeRecette = static_cast<std::int16_t>(type);
  InsereLigne(c, e);
}

inline void Depense(Compta& c, int m, int jour, double montant, int destination, int origine, double pct = 100,
                    const char* libelle = "Frais") {
  Ecriture e;
  e.Mois = static_cast<std::int16_t>(m);
  e.Jour = static_cast<std::int16_t>(jour);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = M(montant);
  e.Destination = static_cast<std::int16_t>(destination);
  e.Origine = static_cast<std::int16_t>(origine);
  e.PourcentPro = M(pct);
  InsereLigne(c, e);
}

// The grid as the window shows it, with a comma as decimal separator.
struct Grille {
  ContenuGrille g;
  void Construit(JournalTableau& c, char sep = ',') {
    OptionsGrille o;
    o.separateur = sep;
    ConstruitGrille(c, c.Resultats, c.vue, o, g);
  }
  int Colonne(int k) const {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col)
      if (g.types[col] == k) return col;
    return -1;
  }
  // The cell of body position pos in the column of kind k.
  const Cellule& Cel(int pos, int k) const { return g.at(pos + 2, Colonne(k)); }
  std::string T(int pos, int k) const { return Cel(pos, k).texte; }
};

}  // namespace qjk::test
