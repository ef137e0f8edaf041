// frmRecupLigne ("Copier dans la compta <journal>"): a line of another journal copied into a
// series of months of this one, with its day, label and amount changed on the way. The
// next-year creation opens it for each repeating line of the old year.
#pragma once

#include <QDialog>

#include "core/compute/resultats.h"
#include "core/main/espace.h"
#include "core/workspace/compta.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qjk::ui {

class CadreMois;

class FrmRecupLigne : public QDialog {
  Q_OBJECT
 public:
  // cible and resultats: the journal written to; source: the line, with its own month; pas: the
  // frequency suggested, in months.
  FrmRecupLigne(Compta& cible, ResultatsCalcul& resultats, const Ecriture& source, int pas, QWidget* parent = nullptr);

  // The lines written by "Ok pour X mois" (0 after "&Quitter").
  int inserees() const { return inserees_; }

 private:
  void Valide();

  Compta& cible_;
  ResultatsCalcul& resultats_;
  const Ecriture source_;
  QLineEdit* jour_;
  QLineEdit* libelle_;
  QLineEdit* montant_;
  CadreMois* cadre_;
  QPushButton* quitter_;
  int inserees_ = 0;
};

// Opens frmRecupLigne modally on the journal of slot for the line source, suggesting a line
// every pas months. True when lines went in: the journal is then recomputed (as its settings
// say) and the caller redraws it.
bool RecupereLigne(Espace& espace, int slot, const Ecriture& source, int pas, QWidget* parent);

}  // namespace qjk::ui
