// frmModifStruct: the editor of the current layout, modal. The scroll bar picks a position (1 to
// 55), the three labels show the columns around it, a double-click (or Enter) on the catalogue
// places a column there; insert and delete shift the following ones. "Ok" saves the layout
// into the journal, "&Annuler" (or Escape) leaves it as it was.
#pragma once

#include <QDialog>

#include "core/structure/edition_structure.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QScrollBar;

namespace qjk::ui {

class Dialogues;

class FrmModifStruct : public QDialog {
  Q_OBJECT
 public:
  FrmModifStruct(Compta& c, int presentation, Dialogues& d, QWidget* parent = nullptr);

  const EditionStructure& edition() const { return s_; }

 private:
  void Rafraichit();
  void Place(QListWidgetItem* item);
  void Inserer();
  void Supprimer();
  void Valide();

  Compta& c_;
  Dialogues& d_;
  EditionStructure s_;
  QScrollBar* position_;
  QLabel *numero_, *avant_, *courante_, *apres_;
  QListWidget* catalogue_;
};

}  // namespace qjk::ui
