// ModeleBanque: the rows of the bank window as a table model: the texts and colours core gives
// for each row (AfficheRangee), and the light green of the current row's bank cells.
// It owns only those texts; one reset per rebuild.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/bank/rapprochement.h"

namespace qjk::ui {

class ModeleBanque : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  static constexpr int Colonnes = 9;  // 0..2 the bank line, 3 a gap, 4..8 the journal line

  void Remplit(std::vector<TextesRangeeBanque> rangees);
  // The row whose bank cells are painted light green; -1 for none.
  void ColoreRangee(int rangee);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;

 private:
  std::vector<TextesRangeeBanque> rangees_;
  int coloree_ = -1;
};

}  // namespace qjk::ui
