// Clearing a journal, inserting and removing lines in day order, choosing a layout.
#include "core/workspace/compta.h"

#include <algorithm>

namespace qjk {
namespace {

// The lines of a month come first and the empty positions after them, so the first empty one is
// found by halving.
int NombreLignesMois(const std::array<Ecriture, LignesParMois + 1>& mois) {
  int bas = 0, haut = LignesParMois;  // mois[haut] is empty (position 250 always is)
  while (bas < haut) {
    const int milieu = (bas + haut) / 2;
    if (mois[milieu].estVide()) haut = milieu;
    else bas = milieu + 1;
  }
  return bas;
}

}  // namespace

void InitialiseCompta(Compta& c) {
  for (auto& mois : c.Lignes) mois.fill(LigneVide);
  c.ListeOrigines.fill({});
  c.ListeDestinations.fill({});
  c.ListeRecettes.fill({});
  c.LibellesColonnes.fill({});
  c.NomsMedecins.fill({});
  c.NomsMedecins[0] = "Tous";
  c.SoldeInitial = {};
  c.SoldeInitialMedecin.fill({});
  for (auto& mois : c.ChiffreAffaires) mois.fill({});
  c.RepartitionColonne.fill(0);
  c.Correspondance2035.fill(0);
  c.ColonnesAffichees.fill(0);
  for (auto& p : c.Presentations) p.fill(0);
  c.RepartitionDefaut = 0;
  c.NoJustificatifMax = 0;
  c.OptionsRecettes = "0000000000";
  VideRegistre(c.Registre);
  c.Version2035 = 0;
  c.Declaration2035.fill({});
  c.FraisImportes.fill({});
  c.Regularisations.fill({});
  c.NotesMois.fill({});
  c.ReserveDonnees.fill({});
  c.AidesRecettes.fill({});
  c.AidesDepenses.fill({});
  c.GainsDivers.fill({});
  for (auto& t : c.ReservesAides) t.fill({});
}

Insertion InsereLigne(Compta& c, const Ecriture& l, int* position) {
  auto& mois = c.Lignes[std::clamp<int>(l.Mois, 1, NombreMois)];
  const int n = NombreLignesMois(mois);
  if (n == LignesParMois) return Insertion::MoisPlein;
  // Lines of the month are in day order: the new one goes after those of its day or before.
  int p = n;
  while (p > 0 && mois[p - 1].Jour > l.Jour) --p;
  // Only the lines after p move; the empty positions beyond them stay as they are.
  std::move_backward(mois.begin() + p, mois.begin() + n, mois.begin() + n + 1);
  mois[p] = l;
  c.NoJustificatifMax = std::max(c.NoJustificatifMax, l.NoJustificatif);
  c.Modifs.LignesModifiees = true;
  if (position) *position = p;
  return Insertion::Faite;
}

void SupprimeLigne(Compta& c, int m, int p) {
  if (m < 1 || m > NombreMois || p < 0 || p >= LignesParMois) return;
  auto& mois = c.Lignes[m];
  std::move(mois.begin() + p + 1, mois.end(), mois.begin() + p);
  mois[LignesParMois] = LigneVide;
  c.Modifs.LignesModifiees = true;
}

void ChoisitPresentation(Compta& c, int n) {
  if (n < 0 || n >= NombrePresentations) return;
  std::copy_n(c.Presentations[n].begin(), 100, c.ColonnesAffichees.begin());
}

int NombreLignes(const Compta& c, int m) { return NombreLignesMois(c.Lignes[m]); }

std::string MessageMoisPlein(int m) {
  return "Le mois de " + std::string(NomsMois[m]) + " contient déjà 250 lignes : ligne non ajoutée.";
}

}  // namespace qjk
