// FrmPenseBete: the notes of the month shown in the ledger window ("Pense-Bête").
// An emptied box keeps the stored note; quitting always marks the data file modified.
#pragma once

#include <QDialog>

#include "core/workspace/compta.h"

class QPlainTextEdit;

namespace qjk::ui {

class FrmPenseBete : public QDialog {
  Q_OBJECT
 public:
  FrmPenseBete(Compta& c, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Quitter();
  Compta& c_;
  QPlainTextEdit* texte_;
};

}  // namespace qjk::ui
