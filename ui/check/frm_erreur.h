// Frmerreur: the error finder, modal, on the month the ledger window shows. The user types the
// bank's balance at the end of the month; "&Chercher l'erreur" (or Enter) lists the lines whose
// amount equals the difference with the journal's balance. Nothing is changed.
#pragma once

#include <QDialog>
#include <string>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qjk::ui {

class Dialogues;

class FrmErreur : public QDialog {
  Q_OBJECT
 public:
  FrmErreur(const Compta& c, const ResultatsCalcul& r, Dialogues& d, QWidget* parent = nullptr);

  void Chercher();

 private:
  const Compta& c_;
  Dialogues& d_;
  Monnaie solde_;
  int mois_;
  QLineEdit* banque_;
  QLabel* soldeQJK_;
  QPlainTextEdit* resultat_;
};

}  // namespace qjk::ui
