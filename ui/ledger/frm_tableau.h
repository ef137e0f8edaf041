// FrmTableau: the ledger window of one slot. It keeps its slot number in its tag (" 0".." 3"),
// and asks the save question when it closes with unsaved work.
#pragma once

#include <QWidget>

#include "core/workspace/espace.h"

class QLabel;

namespace qjk::ui {

class FrmTableau : public QWidget {
  Q_OBJECT
 public:
  FrmTableau(Espace& espace, int slot, QWidget* parent = nullptr);

  const QString& Tag() const { return tag_; }
  int Slot() const { return tag_.trimmed().toInt(); }
  Compta& compta() { return espace_.Comptas[Slot()]; }
  // Redraws the window from its journal (after activation, loading or a change).
  void InitialiseAffichageCompta();

 signals:
  void fermee(int slot);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Espace& espace_;
  QString tag_;
  QLabel* nom_;
};

}  // namespace qjk::ui
