// FrmGainsDiv: the list of a journal's miscellaneous gains, with adding (a series of input
// boxes), removing, and the printable listing. Not modal: it stays open beside the ledger
// window of its journal and closes with it.
#pragma once

#include <QDialog>
#include <string>

#include "core/workspace/compta.h"

class QTableWidget;

namespace qjk::ui {

class Dialogues;

class FrmGainsDiv : public QDialog {
  Q_OBJECT
 public:
  FrmGainsDiv(Compta& c, const std::string& nomJournal, Dialogues& d, QWidget* parent = nullptr);

  // Rebuilds the grid from the journal's list (a receipt was sent to it meanwhile).
  void Rafraichit();

 private:
  void Ajouter();
  void Effacer();
  void Voir();

  Compta& c_;
  std::string nomJournal_;
  Dialogues& d_;
  QTableWidget* grille_;
};

}  // namespace qjk::ui
