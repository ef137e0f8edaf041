// FrmRecap: a recap report of a journal as a text printed in landscape, in either of its modes:
// the fee recap (menu and the ledger's receipts button) or the miscellaneous gains listing (the
// gains window). It changes nothing.
#pragma once

#include "core/declaration/recapitulatif.h"
#include "ui/declaration/fenetre_etat.h"

namespace qjk::ui {

class FrmRecap : public FenetreEtat {
  Q_OBJECT
 public:
  // recap: RecapHonoraires or RecapGainsDivers, built with the user's decimal separator.
  FrmRecap(const Recapitulatif& recap, Dialogues& d, QWidget* parent = nullptr);
};

}  // namespace qjk::ui
