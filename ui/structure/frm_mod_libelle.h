// FrmModLibelle: renaming an expense column or a receipt origin, modal. A double-click (or
// Enter) on the list puts the label in the edit box; "Enregistre la modification du libellé"
// (Enter in the box) saves it into the journal and the list shows it; "Annule la
// modification du libellé" leaves it.
#pragma once

#include <QDialog>

#include "core/structure/edition_structure.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qjk::ui {

class FrmModLibelle : public QDialog {
  Q_OBJECT
 public:
  FrmModLibelle(Compta& c, ModeLibelle mode, QWidget* parent = nullptr);

  bool modifie() const { return modifie_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Charge(int selection);
  void Choisit(QListWidgetItem* item);
  void Enregistre();
  void Annule();
  void Montre(bool edition);

  Compta& c_;
  ModeLibelle mode_;
  int element_ = -1;
  bool modifie_ = false;
  QListWidget* liste_;
  QLineEdit* texte_;
  QLabel *consigne_, *invite_;
  QPushButton *enregistre_, *annule_;
};

}  // namespace qjk::ui
