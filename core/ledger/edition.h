// Editing the ledger grid: which line a grid row addresses, what the edit box opens with, the
// commit of a typed text or a list choice into that line (MiseaJourLigne), ticking, the choice
// list of each column kind and the status-bar texts. Messages are returned in order, for the
// window to show; nothing here draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ledger/grille.h"
#include "core/workspace/colonnes.h"
#include "core/workspace/compta.h"

namespace qjk {

struct MessageGrille {
  std::string titre;  // empty: the program's default title
  std::string texte;
  bool operator==(const MessageGrille&) const = default;
};

// Every function below takes the plan of the grid the user sees (ContenuGrille::plan): an edit
// lands on the line that row shows, in the month it shows.

// The line index shown at body position rangee, or -1 when that row holds no line.
int LigneAdressee(const Compta& c, const PlanGrille& p, int rangee);

// Whether a key typed in the grid opens the edit box on a column of kind k.
bool ToucheOuvreEdition(const PlanGrille& p, int k);
enum class DoubleClic { Rien, Edition, Coche };
DoubleClic ActionDoubleClic(const Compta& c, const PlanGrille& p, int rangee, int k);

// The edit box when it opens: the typed character when printable (typing replaces the cell),
// else the cell's text trimmed, or, in an empty expense column, the line's amount so that Enter
// moves it there. valeurDeLaCellule: the box shows what the cell shows, so that committing it
// unchanged must change nothing.
struct OuvertureEdition {
  std::string texte;
  bool valeurDeLaCellule = false;
};
OuvertureEdition TexteOuverture(const Compta& c, const PlanGrille& p, int rangee, int k, std::string_view texteCellule,
                                std::string_view tape, char separateur);
// Whether column kind k is set from a choice list (destination, origin, receipt kind, payment
// mode, associate, sharing mode, VAT rate).
bool AListeDeChoix(int k);

// An item of the main window's choice list.
struct Choix {
  std::string texte;
  std::optional<int> code;
  bool operator==(const Choix&) const = default;
};
std::vector<Choix> ElementsListe(const Compta& c, int k);

struct SaisieGrille {
  std::string texte;           // the edit box
  std::optional<Choix> choix;  // the selected item of the choice list, if any
  // The text the box opened on when it showed the cell's own value (OuvertureEdition): a cell
  // shows a professional share, a refund as a positive amount... which, stored back, would
  // change the line. Committed unchanged, it changes nothing (a tick still toggles).
  std::optional<std::string> ouverture{};
};

struct ResultatEdition {
  bool change = false;       // the journal changed and was recomputed: redraw (LignesModifiees is set)
  bool viderBoite = false;   // the edit box text is emptied
  bool garderBoite = false;  // the text was refused: the box stays open on it
  int ligneAvant = -1;       // index in its month of the line edited, before the commit
  int ligne = -1;            // and after it: a new or re-dated line moves, the cursor follows it
  std::vector<MessageGrille> messages;
};

// "Montant non valide": an amount or a percentage that holds no number.
extern const MessageGrille MessageMontantNonValide;

// Commits s into the line at body position rangee for a column of kind k, recomputing r as
// the journal's settings say.
ResultatEdition MiseaJourLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee, int k,
                               const SaisieGrille& s);

// Where line k of a month is after a commit moved the edited line from avant to apres (-1:
// nothing moved or a new line, which shifts those after it).
int LigneSuivie(int k, int avant, int apres);

// Ticks or unticks the line at body position rangee; false when the row holds no line.
// Recomputes when the balance counts ticked lines only.
bool BasculeCoche(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee);

// Status panel 1: the franc value of the cell; nullopt when the panel keeps its text.
std::optional<std::string> TexteStatutFranc(int k, const Cellule& cellule, char separateur);
// Status panel 2: "Calcul sur HT Groupe " and the like.
std::string TexteStatutGroupe(const Compta& c);
// Status panel 3: the help line of the column kind.
std::string TexteStatutAide(const Compta& c, const AidesColonnes& aides, int k);

}  // namespace qjk
