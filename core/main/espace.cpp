// The session operations on the four slots.
#include "core/main/espace.h"

#include "core/compute/calcul_compta.h"

namespace qjk {

// The slots are allocated once on the heap and each journal is cleared. ouverts_ starts all false,
// so every slot is free.
Espace::Espace() : slots_(std::make_unique<std::array<Carnolet, NombreSlots>>()) {
  for (Carnolet& c : *slots_) InitialiseCompta(c.compta);
}

int Espace::slotLibre() const {
  for (int s = 0; s < NombreSlots; ++s)
    if (!ouverts_[s]) return s;
  return -1;
}

int Espace::nombreOuverts() const {
  int n = 0;
  // Each true adds 1.
  for (bool o : ouverts_) n += o;
  return n;
}

int Espace::SlotDe(const std::filesystem::path& base, int sauf) const {
  for (int s = 0; s < NombreSlots; ++s)
    if (s != sauf && ouverts_[s] && MemeCarnolet(compta(s).NomCompta, base)) return s;
  return -1;
}

int Espace::Prend() {
  const int s = slotLibre();
  if (s < 0) return -1;
  Carnolet& c = carnolet(s);
  // The slot is cleared again when taken, results and undo line included, so a new journal never
  // starts with what the slot's last use left.
  InitialiseCompta(c.compta);
  EffaceResultats(c.resultats);
  c.LigneEffacee = LigneVide;
  ouverts_[s] = true;
  return s;
}

Espace::Ouverture Espace::Ouvre(const std::filesystem::path& base) {
  Ouverture o;
  o.slot = Prend();
  if (o.slot < 0) {
    o.complet = true;
    return o;
  }
  Carnolet& c = carnolet(o.slot);
  o.rapport = OuvreCompta(c.compta, base);
  if (o.rapport.erreur) {
    // On a failed load the slot is given back through Ferme, so it is not left marked open. Its
    // slot number becomes -1.
    Ferme(o.slot);
    o.slot = -1;
    return o;
  }
  // The journal is computed only after a successful load.
  CalculeCompta(c.compta, c.resultats);
  return o;
}

Espace::Creation Espace::Cree(const std::filesystem::path& base, const OptionsCreation& options) {
  Creation r;
  r.slot = Prend();
  if (r.slot < 0) return r;
  Carnolet& c = carnolet(r.slot);
  // There is no Ferme on a write error: the new journal stays in its slot and is still computed.
  r.erreur = CreeCompta(c.compta, base, options);
  CalculeCompta(c.compta, c.resultats);
  return r;
}

std::optional<std::string> Espace::Enregistre(int slot) {
  // A closed or out-of-range slot has nothing to save and reports no error.
  if (!ouvert(slot)) return std::nullopt;
  return EnregistreCompta(compta(slot));
}

std::optional<std::string> Espace::EnregistreSous(int slot, const std::filesystem::path& cible) {
  if (!ouvert(slot)) return std::nullopt;
  return EnregistreComptaVers(compta(slot), cible);
}

void Espace::Ferme(int slot) {
  if (!Valide(slot)) return;
  Carnolet& c = carnolet(slot);
  InitialiseCompta(c.compta);
  // The name and the flags are cleared explicitly after InitialiseCompta, so nothing of the closed
  // journal remains.
  c.compta.NomCompta.clear();
  c.compta.Modifs = {};
  EffaceResultats(c.resultats);
  c.LigneEffacee = LigneVide;
  ouverts_[slot] = false;
  // The active slot is forgotten only when it is the slot being closed.
  if (noCompta_ == slot) noCompta_ = -1;
}

}  // namespace qjk
