// Espace: the four journal slots of the program and the active one, and the session
// operations on them: open, create, save, save as, close. Each slot holds a journal and the
// results of its computation; a ledger window knows its slot number and asks the Espace for
// it. The active slot (NoCompta) is the slot of the active ledger window, and only that.
// Allocate an Espace once: its slots are several megabytes, held on the heap.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/compute/resultats.h"
#include "core/main/carnolets.h"
#include "core/main/journal.h"
#include "core/workspace/compta.h"
#include "core/workspace/limites.h"

namespace qjk {

// One open journal: its data, what the computation derived from it, and its last deleted line
// (for "Annuler dernier effacement"; not saved).
struct Carnolet {
  Compta compta;
  ResultatsCalcul resultats;
  Ecriture LigneEffacee;
};

class Espace {
 public:
  Espace();
  Espace(const Espace&) = delete;
  Espace& operator=(const Espace&) = delete;

  bool ouvert(int slot) const { return Valide(slot) && ouverts_[slot]; }
  Carnolet& carnolet(int slot) { return (*slots_)[slot]; }
  Compta& compta(int slot) { return (*slots_)[slot].compta; }
  const Compta& compta(int slot) const { return (*slots_)[slot].compta; }
  ResultatsCalcul& resultats(int slot) { return (*slots_)[slot].resultats; }
  // Lowest free slot, or -1 when the four are in use.
  int slotLibre() const;
  int nombreOuverts() const;

  // The active slot, -1 while no journal is open.
  int NoCompta() const { return noCompta_; }
  void Active(int slot) { noCompta_ = ouvert(slot) ? slot : -1; }

  // The one-line clipboard shared by all open journals (empty: Jour 0); not saved.
  Ecriture LignePressePapier;

  // The slot holding the journal at base (a path without extension, however spelled), other
  // than sauf; -1 when none does.
  int SlotDe(const std::filesystem::path& base, int sauf = -1) const;

  struct Ouverture {
    int slot = -1;  // -1: nothing was opened
    bool complet = false;  // the four slots were in use
    RapportOuverture rapport;  // rapport.erreur: why the journal could not be opened
  };
  // Opens the journal at base into the lowest free slot and computes it.
  Ouverture Ouvre(const std::filesystem::path& base);

  struct Creation {
    int slot = -1;  // -1: the four slots were in use
    std::optional<std::string> erreur;  // a file could not be written; the journal stays open, unsaved
  };
  // Creates a journal at base from the shipped template in the lowest free slot, writes its
  // files and computes it.
  Creation Cree(const std::filesystem::path& base, const OptionsCreation& o);

  // Saves every file of the slot's journal; its flags clear file by file.
  std::optional<std::string> Enregistre(int slot);
  // Writes the slot's journal under cible; it stays attached to its own name, with its flags
  // (its own files did not receive the changes).
  std::optional<std::string> EnregistreSous(int slot, const std::filesystem::path& cible);

  // Takes the lowest free slot for a journal built in memory (cleared, no name); -1 when
  // the four are in use.
  int Prend();

  // Frees the slot and clears its journal and results.
  void Ferme(int slot);

 private:
  static bool Valide(int slot) { return slot >= 0 && slot < NombreSlots; }

  std::unique_ptr<std::array<Carnolet, NombreSlots>> slots_;
  std::array<bool, NombreSlots> ouverts_{};
  int noCompta_ = -1;
};

}  // namespace qjk
