// FormCalculette: the franc/euro converter, modeless. Typing in one box writes the other's
// value; the box being written does not convert back.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "core/tools/nombres_saisis.h"

class QLineEdit;

namespace qjk::ui {

class FormCalculette : public QDialog {
  Q_OBJECT
 public:
  explicit FormCalculette(QWidget* parent = nullptr);

 private:
  void Convertit(const QLineEdit* source, QLineEdit* cible,
                 std::string (*conversion)(std::string_view, const Separateurs&));
  void MiseAZero();

  QLineEdit* francs_;
  QLineEdit* euros_;
  bool ecriture_ = false;  // set while the window writes a box itself
};

}  // namespace qjk::ui
