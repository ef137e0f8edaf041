// ModeleGrille: the month grid as a table model over the grid content built in core. Rows are
// the body rows (grid row - 2); the two header rows are the horizontal header. The view owns
// no data: each change rebuilds the content, then one reset.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include "core/ledger/grille.h"

namespace qjk::ui {

class ModeleGrille : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeleGrille(QObject* parent = nullptr);

  // Rebuilds the content (one reset).
  void Construit(const Compta& c, const ResultatsCalcul& r, const VueTableau& v, const OptionsGrille& o);
  const ContenuGrille& contenu() const { return contenu_; }
  const Cellule& cellule(int rangee, int colonne) const { return contenu_.at(rangee + 2, colonne); }
  int typeColonne(int colonne) const { return contenu_.types[colonne]; }

  // The body row painted green (-1: none).
  void ColoreRangee(int rangee);
  int rangeeColoree() const { return rangeeVerte_; }
  void ChoisitStyle(bool classique) { classique_ = classique; }
  void ChoisitPolice(const QFont& f);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  ContenuGrille contenu_;
  int rangeeVerte_ = -1;
  bool classique_ = true;
  QFont police_, gras_;
};

}  // namespace qjk::ui
