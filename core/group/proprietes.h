// The journal's properties: professional or personal bookkeeping (which template its columns
// come from), one practitioner or a group, VAT, which extra receipts count, and the ledger
// window's colour style (first character of the option string of the asset file). Applying a
// choice changes only what differs and says which files it touched; switching professional /
// personal replaces the labels, layouts 0..3 and 2035 correspondence by the template's.
#pragma once

#include <string>

#include "core/workspace/compta.h"

namespace qjk {

struct Proprietes {
  bool fun = false;           // colour style "Fun", else "Classique"
  bool professionnel = true;  // the structure is the professional one
  bool groupe = false;
  bool tva = false;
  bool emprunts = false;      // loans (receipt kind 93) count as receipts
  bool autresRecettes = false;  // other receipts (kind 58) count
  bool operator==(const Proprietes&) const = default;
};

Proprietes LitProprietes(const Compta& c);

// What applying changed; nothing when the choice equals what the journal had.
struct ChangementProprietes {
  bool structure = false;  // labels, layouts and correspondence replaced by the template's
  bool reglages = false;   // group, VAT or receipt options
  bool style = false;
  bool aucun() const { return !structure && !reglages && !style; }
};
// Sets c to choix. StructureModifiee is set when the structure or a setting changed,
// BiensModifies when the style did (it is saved in the asset file).
ChangementProprietes AppliqueProprietes(Compta& c, const Proprietes& choix);

// The ledger window's style: "Classique" when the option string begins with "1".
bool StyleClassique(const Compta& c);

// The window's texts.
std::string TitreProprietes(const Compta& c);  // "Propriétés de " and the journal's name
std::string TexteRecettesProprietes(const Compta& c);  // Label1
std::string TexteEmprunts(const Compta& c);            // Check3
std::string TexteAutresRecettes(const Compta& c);      // Check4

}  // namespace qjk
