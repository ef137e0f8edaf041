// FrmDAS2: the DAS2 aid, the lines of the journal that may have to go on the yearly return of
// fees paid to others. It only lists.
#pragma once

#include "core/workspace/compta.h"
#include "ui/declaration/fenetre_etat.h"

namespace qjk::ui {

class FrmDAS2 : public FenetreEtat {
  Q_OBJECT
 public:
  FrmDAS2(const Compta& c, Dialogues& d, QWidget* parent = nullptr);
};

}  // namespace qjk::ui
