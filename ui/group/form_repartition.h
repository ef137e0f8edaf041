// FormRepartition: how a group journal shares its expenses ("Chiffres de <journal>"): each
// associate's turnover month by month (the weights of the sharing by activity), the journal's
// default sharing and each destination's. The window edits a working copy; "Ok " stores it,
// "&Quitter" drops it.
#pragma once

#include <QDialog>
#include <array>

#include "core/group/chiffres.h"
#include "core/workspace/compta.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace qjk::ui {

class FormRepartition : public QDialog {
  Q_OBJECT
 public:
  explicit FormRepartition(Compta& c, QWidget* parent = nullptr);

 private:
  void ChoisitMedecin(int rangee);
  // Reads the month boxes into the copy for the current associate; false (and the box
  // refused) when one holds no amount.
  bool LitMois();
  void AfficheTotal();
  void AfficheModes();
  void ChoisitTypeColonne(int type);
  void Ok();

  Compta& c_;
  ParametresPartage copie_;
  int courant_ = 0;  // the associate shown, 1..10; 0 none
  QListWidget* medecins_;
  std::array<QLineEdit*, NombreMois> mois_;
  QLabel* total_;
  QButtonGroup* modes_;
  QTreeWidget* colonnes_;
  QComboBox* typeColonne_;
};

}  // namespace qjk::ui
