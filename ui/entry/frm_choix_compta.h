// FrmChoixCompta: the choice of one of the open journals, the question as caption; "Ok" or a
// double-click returns the chosen slot, "&Annuler" none. "Ok" with no item current (no choice
// made yet) does nothing.
#pragma once

#include <QDialog>

#include "core/main/espace.h"

class QListWidget;

namespace qjk::ui {

class FrmChoixCompta : public QDialog {
  Q_OBJECT
 public:
  FrmChoixCompta(const Espace& espace, const QString& question, QWidget* parent = nullptr);
  // The chosen slot, -1 when none.
  int slot() const { return slot_; }

 private:
  void Choisit();

  QListWidget* liste_;
  int slot_ = -1;
};

// Asks the question and returns the chosen slot, -1 when the user gave up.
int ChoisitCompta(const Espace& espace, const QString& question, QWidget* parent);

}  // namespace qjk::ui
