// The line commands of the "&Edition" menu: copy, cut and paste through the one-line clipboard
// shared by all open journals, delete with its question, and undo of the last deletion. Each
// acts on the line the current grid row shows (through the grid's plan), never on another, and
// none acts in the year summary. The changes recompute the journal; the caller redraws.
#pragma once

#include <optional>
#include <string>

#include "core/compute/resultats.h"
#include "core/ledger/grille.h"
#include "core/workspace/compta.h"

namespace qjk {

// What a line command did: the line's index in its month afterwards (-1: no line), and the
// message to show (a full month refuses a paste).
struct ResultatCommandeLigne {
  bool change = false;
  int mois = 0;
  int ligne = -1;
  std::optional<std::string> message;
};

// "C&opier": the clipboard takes the row's line; a row without a line empties it.
void CopieLigne(const Compta& c, const PlanGrille& p, int rangee, Ecriture& pressePapier);
// "&Couper": the same, and the line leaves its month.
ResultatCommandeLigne CoupeLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee,
                                 Ecriture& pressePapier);
// "Co&ller": the clipboard's line, dated in the month shown, goes in in day order; the clipboard
// keeps it. Nothing when the clipboard is empty or the year summary is shown.
ResultatCommandeLigne ColleLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, const Ecriture& pressePapier);

// "&Effacer": the question to ask first, or nothing when the row holds no line.
std::optional<std::string> QuestionEffacement(const Compta& c, const PlanGrille& p, int rangee);
// Then, once answered yes: the line leaves its month and is kept in ligneEffacee.
ResultatCommandeLigne EffaceLigne(Compta& c, ResultatsCalcul& r, const PlanGrille& p, int rangee,
                                  Ecriture& ligneEffacee);
// "Annuler dernier effacement": the last deleted line goes back into its own month; it is kept,
// so each use brings one more copy back.
ResultatCommandeLigne AnnuleEffacement(Compta& c, ResultatsCalcul& r, const Ecriture& ligneEffacee);

}  // namespace qjk
