// The opening balances: FrmSoldeGroupe ("Somme au 1er janvier de <journal>") for a group journal,
// the account's balance and each associate's, whose sum must match it or be taken for it;
// FormSolde2 (captioned with the journal's name) for the account's balance alone.
#pragma once

#include <QDialog>

#include "core/workspace/compta.h"
#include "ui/group/lignes_medecins.h"

namespace qjk::ui {

class FrmSoldeGroupe : public QDialog {
  Q_OBJECT
 public:
  explicit FrmSoldeGroupe(Compta& c, QWidget* parent = nullptr);

 private:
  void Ok();

  Compta& c_;
  QLineEdit* solde_;
  BoitesMedecins soldes_;
};

class FormSolde2 : public QDialog {
  Q_OBJECT
 public:
  explicit FormSolde2(Compta& c, QWidget* parent = nullptr);

 private:
  void Ok();

  Compta& c_;
  QLineEdit* solde_;
};

}  // namespace qjk::ui
