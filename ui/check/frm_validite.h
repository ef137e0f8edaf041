// Frmvalidite: the validity report of the active journal, modal, read-only, with its print
// button. (objectName without the accent, so that tests and style sheets can name it.)
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace qjk::ui {

class Dialogues;

class FrmValidite : public QDialog {
  Q_OBJECT
 public:
  // nom: the journal's name for the caption; rapport: the report as the core builds it.
  FrmValidite(const std::string& nom, std::string rapport, Dialogues& d, QWidget* parent = nullptr);

  QPlainTextEdit* texte() const { return texte_; }

 private:
  std::string rapport_;
  Dialogues& d_;
  QPlainTextEdit* texte_;
};

}  // namespace qjk::ui
