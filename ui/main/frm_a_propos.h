// FrmAPropos: the about window (program name, picture and version).
#pragma once

#include <QDialog>

namespace qjk::ui {

class FrmAPropos : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAPropos(QWidget* parent = nullptr);
};

}  // namespace qjk::ui
