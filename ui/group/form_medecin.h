// FormMedecin: the names of the ten associates of a group journal ("Nom médecins de
// <journal>"); "Ok Quitter" stores them as typed.
#pragma once

#include <QDialog>

#include "core/workspace/compta.h"
#include "ui/group/lignes_medecins.h"

namespace qjk::ui {

class FormMedecin : public QDialog {
  Q_OBJECT
 public:
  explicit FormMedecin(Compta& c, QWidget* parent = nullptr);

 private:
  Compta& c_;
  BoitesMedecins noms_;
};

}  // namespace qjk::ui
