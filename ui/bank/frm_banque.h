// FrmBanque: the bank window, modal. The lines of a statement file beside the journal's lines
// day by day (paired by day and amount), the five header boxes, "&Cocher" to tick the journal
// line of the current row and "&Passer" to copy its bank line into the journal. What the rows
// hold and show is computed in core/bank/rapprochement.h; the window draws it and asks.
// The journal changes only through those two buttons; the caller recomputes and redraws the
// ledger window once this one is closed.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/bank/rapprochement.h"
#include "core/workspace/compta.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qjk::ui {

class Dialogues;
class ModeleBanque;

class FrmBanque : public QDialog {
  Q_OBJECT
 public:
  FrmBanque(Compta& c, Dialogues& d, QWidget* parent = nullptr);

  // Reads the statement file (asking the date order of a QIF file when its dates leave it
  // open, and the year to keep when it straddles two), then builds and shows the rows.
  // False, after "Erreur dans le format du fichier!!", when the file cannot be read: the
  // window is then not to be shown.
  bool Charge(const QString& fichier);

  // "&Cocher" and "&Passer" on the grid's current row.
  void Cocher();
  void Passer();

  QTableView* grille() const { return grille_; }
  const std::vector<RangeeBanque>& rangees() const { return rangees_; }
  const std::vector<LigneBanque>& lignes() const { return lignes_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PrepareLignes();
  // Shows the rows and makes rangee the current one.
  void AfficheLignes(int rangee);
  void RangeeChangee(int rangee);
  int RangeeCourante() const;
  // Puts the heading over the journal side of the grid, "&Passer" just left of it, "&Quitter"
  // and "&Cocher" at the right end.
  void PlaceBandeau();

  Compta& c_;
  Dialogues& d_;
  std::vector<LigneBanque> lignes_;
  std::vector<RangeeBanque> rangees_;
  ModeleBanque* modele_;
  QTableView* grille_;
  std::array<QLineEdit*, 5> entete_{};
  QLabel* titreCompta_;
  QPushButton* passer_;
  QPushButton* cocher_;
  QPushButton* quitter_;
  QWidget* bandeau_;  // the row of the buttons and the heading, placed by PlaceBandeau
};

}  // namespace qjk::ui
