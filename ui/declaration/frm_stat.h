// FrmStat: the year's statistics, recomputed on opening. A journal of one practitioner shows its
// statement; a group journal shows the practice's situation, and the statement of the associate
// chosen in the list ("Tous": the practice again).
#pragma once

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"
#include "ui/declaration/fenetre_etat.h"

class QListWidget;

namespace qjk::ui {

class FrmStat : public FenetreEtat {
  Q_OBJECT
 public:
  FrmStat(const Compta& c, ResultatsCalcul& r, Dialogues& d, QWidget* parent = nullptr);

  QListWidget* liste() const { return liste_; }

 private:
  const Compta& c_;
  const ResultatsCalcul& r_;
  QListWidget* liste_;
};

}  // namespace qjk::ui
