// FrmModifAide: the editor of the expense help texts: each text with the destination a
// double-click in the expense dialog selects. Changes stay in memory until the journal is saved.
#pragma once

#include <QDialog>

#include "core/workspace/compta.h"

class QListWidget;
class QListWidgetItem;

namespace qjk::ui {

class FrmModifAide : public QDialog {
  Q_OBJECT
 public:
  explicit FrmModifAide(Compta& c, QWidget* parent = nullptr);

 private:
  // Refills ListeLibelle and selects entry selection when it is shown.
  void RemplitLibelles(int selection);
  void MontrePosition();
  void ChoisitFrais(QListWidgetItem* item);
  void Creer();
  void Modifier();
  void Supprimer();
  void Deplace(int (*operation)(TableAides&, int));
  void Modifie();

  Compta& c_;
  QListWidget* libelles_;
  QListWidget* frais_;
};

}  // namespace qjk::ui
