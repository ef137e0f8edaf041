// The destination choice of the highlight command: a list of destinations, OK with a selected
// item returns its code; closing without a choice returns nothing.
#pragma once

#include <QDialog>
#include <optional>

#include "core/workspace/compta.h"

class QListWidget;

namespace qjk::ui {

class DlgChoixDestination : public QDialog {
  Q_OBJECT
 public:
  DlgChoixDestination(const Compta& c, QWidget* parent = nullptr);
  std::optional<int> code() const { return code_; }

 private:
  void Ok();
  QListWidget* liste_;
  std::optional<int> code_;
};

}  // namespace qjk::ui
