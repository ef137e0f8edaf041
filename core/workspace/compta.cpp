// Clearing a journal, inserting and removing lines in day order, choosing a layout.
#include "core/workspace/compta.h"

#include <algorithm>

namespace qjk {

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
  int p = 0;
  while (p < LignesParMois && !mois[p].estVide() && mois[p].Jour <= l.Jour) ++p;
  if (p == LignesParMois || !mois[LignesParMois - 1].estVide()) return Insertion::MoisPlein;
  // Position 249 is free here, so the shift loses nothing.
  std::move_backward(mois.begin() + p, mois.begin() + LignesParMois - 1, mois.begin() + LignesParMois);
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

int NombreLignes(const Compta& c, int m) {
  const auto& mois = c.Lignes[m];
  int n = 0;
  while (n < LignesParMois && !mois[n].estVide()) ++n;
  return n;
}

std::string MessageMoisPlein(int m) {
  return "Le mois de " + std::string(NomsMois[m]) + " contient déjà 250 lignes : ligne non ajoutée.";
}

}  // namespace qjk
