// FrmCherche: the search window, modal. The criteria typed or chosen, "&Chercher" fills the
// result list and its total (Enter does it from any box), "&Imprimer" prints the list as shown.
// It only reads the journal.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/check/recherche.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace qjk::ui {

class Dialogues;

class FrmCherche : public QDialog {
  Q_OBJECT
 public:
  FrmCherche(const Compta& c, Dialogues& d, QWidget* parent = nullptr);

  void Chercher();
  void RAZ();

 private:
  void Imprimer();

  const Compta& c_;
  Dialogues& d_;
  QLineEdit *jour_, *mois_, *libelle_, *montant_, *justificatif_, *cheque_;
  QCheckBox* ht_;
  QListWidget *origine_, *frais_, *recette_;
  QListWidget* liste_;
  std::vector<std::string> lignes_;  // the result list as printed
};

}  // namespace qjk::ui
