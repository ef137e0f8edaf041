// FrmEvolution: the growth calculator, modal. "&Calculer" shows what the amount becomes year
// after year, "&Imprimer" prints the table as shown.
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace qjk::ui {

class Dialogues;

class FrmEvolution : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEvolution(Dialogues& d, QWidget* parent = nullptr);

 private:
  void Calculer();
  void Imprimer();

  Dialogues& d_;
  QLineEdit* somme_;
  QLineEdit* taux_;
  QPlainTextEdit* tableau_;
};

}  // namespace qjk::ui
