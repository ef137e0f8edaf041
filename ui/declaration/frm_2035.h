// Frm2035: the journal's 2035 table laid out like the form, modal, in one of two modes: the
// amounts of the annex (typed in the light-green cells, filled from the journal, printed), or
// which expense column feeds which line (correspondence). A value is typed in the edit box over
// its cell and Enter stores it. The rules live in core/declaration (journal2035.h, grille2035.h).
#pragma once

#include <QDialog>
#include <chrono>
#include <vector>

#include "core/declaration/journal2035.h"
#include "core/workspace/compta.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace qjk::ui {

class Dialogues;

class Frm2035 : public QDialog {
  Q_OBJECT
 public:
  // anneeEnCours: "Mettre amortissements" proposes years up to the next one.
  Frm2035(Compta& c, Mode2035 mode, std::chrono::year anneeEnCours, Dialogues& d, QWidget* parent = nullptr);

  // "&Quitter", Escape and the window's close box: the reminder to save the journal, then close.
  void reject() override;

 signals:
  // "&Aide": the program's help.
  void aideDemandee();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The grid's cells from the table (texts and backgrounds), the current cell kept.
  void Affiche();
  // Opens the edit box over the cell (r, col) when it is light green, holding the typed
  // character, or the cell's text for Enter and a double-click (tape empty).
  void OuvreEdition(int r, int col, const QString& tape);
  void Valide();
  void FermeEdition();
  void MontreFrancs();
  void Montre(const std::vector<Message2035>& messages);
  void Suit(const ResultatRemplissage2035& r);
  bool Question(const Question2035& q);

  void Effacer();
  void Remplir();
  void RecupereAmortissements();
  void RecupereGains();
  void Imprimer();

  Compta& c_;
  const Mode2035 mode_;
  const std::chrono::year anneeEnCours_;
  Dialogues& d_;
  Grille2035 g_;
  QTableWidget* table_;
  QLineEdit* txtedit_;
  QLabel* label4_;
  int rangeeEditee_ = -1;
  int colonneEditee_ = -1;
};

}  // namespace qjk::ui
