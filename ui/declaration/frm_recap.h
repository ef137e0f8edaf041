// FrmRecap: the fee recap ("Honoraires") or the miscellaneous gains listing of a journal, as a
// text report printed in landscape. It reads the last computation and changes nothing.
#pragma once

#include "core/compute/resultats.h"
#include "core/declaration/recapitulatif.h"
#include "core/workspace/compta.h"
#include "ui/declaration/fenetre_etat.h"

namespace qjk::ui {

class FrmRecap : public FenetreEtat {
  Q_OBJECT
 public:
  FrmRecap(const Compta& c, const ResultatsCalcul& r, ModeRecap mode, Dialogues& d, QWidget* parent = nullptr);
};

}  // namespace qjk::ui
