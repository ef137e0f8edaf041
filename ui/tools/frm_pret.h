// FrmPret: the loan calculator, modal. "&Calculer" shows the monthly payment and the table (or
// the refusal's message), "&Imprimer" prints the terms as typed and the table as shown.
#pragma once

#include <QDialog>
#include <array>

#include "core/tools/pret.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace qjk::ui {

class Dialogues;

class FrmPret : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPret(Dialogues& d, QWidget* parent = nullptr);

 private:
  SaisiePret Saisie() const;
  void Calculer();
  void Imprimer();

  Dialogues& d_;
  std::array<QLineEdit*, 7> texte_{};  // Texte(0) .. Texte(6)
  QCheckBox* finDeMois_;
  QPlainTextEdit* tableau_;
};

}  // namespace qjk::ui
