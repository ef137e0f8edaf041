// A small journal for the grid tests: a few labelled columns, one layout showing them, and a
// helper to add lines in day order.
#pragma once

#include <memory>
#include <string>

#include "core/compute/calcul_compta.h"
#include "core/ledger/grille.h"
#include "core/workspace/compta.h"

namespace qjk::test {

inline Monnaie M(double v) { return *Monnaie::depuisDouble(v); }

inline std::unique_ptr<Compta> JournalGrille() {
  auto c = std::make_unique<Compta>();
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
  c->CalculAuto = -1;
  c->CalculCoche = 0;
  c->Couleurs = -1;
  c->MoisCourant = 1;
  c->SoldeInitial = Monnaie::depuisEntier(1000);
  return c;
}

// A receipt of kind type.
inline void Recette(Compta& c, int m, int jour, double montant, int type, const char* libelle = "Honoraires") {
  c.LigneCourante = LigneVide;
  c.LigneCourante.Mois = static_cast<std::int16_t>(m);
  c.LigneCourante.Jour = static_cast<std::int16_t>(jour);
  c.LigneCourante.Libelle = libelle;
  c.LigneCourante.Montant = c.LigneCourante.MontantHT = M(montant);
  c.LigneCourante.TypeRecette = static_cast<std::int16_t>(type);
  InsereLigne(c);
}

inline void Depense(Compta& c, int m, int jour, double montant, int destination, int origine, double pct = 100,
                    const char* libelle = "Frais") {
  c.LigneCourante = LigneVide;
  c.LigneCourante.Mois = static_cast<std::int16_t>(m);
  c.LigneCourante.Jour = static_cast<std::int16_t>(jour);
  c.LigneCourante.Libelle = libelle;
  c.LigneCourante.Montant = c.LigneCourante.MontantHT = M(montant);
  c.LigneCourante.Destination = static_cast<std::int16_t>(destination);
  c.LigneCourante.Origine = static_cast<std::int16_t>(origine);
  c.LigneCourante.PourcentPro = M(pct);
  InsereLigne(c);
}

// The grid as the window shows it, with a comma as decimal separator.
struct Grille {
  ContenuGrille g;
  void Construit(Compta& c, char sep = ',') {
    OptionsGrille o;
    o.separateur = sep;
    ConstruitGrille(c, o, g);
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
