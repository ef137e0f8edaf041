// FRMModifTTImport: the grid of a journal's imported expense totals, or of its
// regularisations, one row per column kind; a value is typed in the edit box over its cell and
// Enter stores it. The rules live in core/declaration/totaux_importes.h.
#pragma once

#include <QDialog>
#include <string>

#include "core/declaration/totaux_importes.h"
#include "core/workspace/compta.h"

class QLineEdit;
class QTableWidget;

namespace qjk::ui {

class Dialogues;

class FrmModifTTImport : public QDialog {
  Q_OBJECT
 public:
  FrmModifTTImport(Compta& c, ModeTotauxImportes mode, const std::string& nomJournal, Dialogues& d,
                   QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Remplit();
  // Opens the edit box over the value cell of body row r, holding texte.
  void OuvreEdition(int r, const QString& texte);
  void Valide();
  void FermeEdition();

  Compta& c_;
  const ModeTotauxImportes mode_;
  const std::string nomJournal_;
  Dialogues& d_;
  GrilleTotauxImportes grille_;
  QTableWidget* table_;
  QLineEdit* txtedit_;
  int rangeeEditee_ = -1;  // body row of the open edit box
};

}  // namespace qjk::ui
