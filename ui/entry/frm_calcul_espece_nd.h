// FrmCalculEspeceND: the cash not deposited in the journal's current month. Shows the cash
// deposited, takes the cash the patients paid, and writes the difference as a deposit and its
// withdrawal to the practitioner's account on the last day of the month.
#pragma once

#include <QDialog>

#include "core/main/espace.h"

class QLabel;
class QLineEdit;

namespace qjk::ui {

class FrmCalculEspeceND : public QDialog {
  Q_OBJECT
 public:
  FrmCalculEspeceND(Espace& espace, int slot, QWidget* parent = nullptr);

 signals:
  // The two lines went into month mois and the journal was recomputed.
  void lignesAjoutees(int mois);

 private:
  void Calcule();

  Espace& espace_;
  const int slot_;
  const int mois_;
  Monnaie deposees_;
  QLineEdit* especes_;
};

}  // namespace qjk::ui
