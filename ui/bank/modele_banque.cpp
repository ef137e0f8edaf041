// The bank window's table model.
#include "ui/bank/modele_banque.h"

#include <QColor>

namespace qjk::ui {
namespace {

QColor Couleur(std::int32_t bgr) {
  // DecomposeCouleur splits the packed integer into its red, green and blue parts, which QColor
  // takes in that order.
  const CouleurRvb c = DecomposeCouleur(bgr);
  return QColor(c.r, c.v, c.b);
}

}  // namespace

void ModeleBanque::Remplit(std::vector<TextesRangeeBanque> rangees) {
  beginResetModel();
  rangees_ = std::move(rangees);
  // The highlighted row survives a refill only while it is still in range; otherwise it becomes
  // -1. The reset itself repaints everything.
  if (coloree_ >= static_cast<int>(rangees_.size())) coloree_ = -1;
  endResetModel();
}

void ModeleBanque::ColoreRangee(int rangee) {
  // Asking for the same row again emits nothing.
  if (rangee == coloree_) return;
  const int avant = coloree_;
  coloree_ = rangee >= 0 && rangee < rowCount() ? rangee : -1;
  // Both the old and the new row repaint the background of columns 0 to 3, the bank side. A -1 on
  // either side is skipped.
  for (int r : {avant, coloree_})
    if (r >= 0) emit dataChanged(index(r, 0), index(r, 3), {Qt::BackgroundRole});
}

int ModeleBanque::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rangees_.size());
}

int ModeleBanque::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Colonnes; }

QVariant ModeleBanque::data(const QModelIndex& i, int role) const {
  // Out-of-range cells give an empty value for every role.
  if (!i.isValid() || i.row() >= rowCount() || i.column() >= Colonnes) return {};
  const TextesRangeeBanque& r = rangees_[static_cast<std::size_t>(i.row())];
  const int col = i.column();
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(r.colonnes[static_cast<std::size_t>(col)]);
    case Qt::ForegroundRole:
      // Column 3, the gap, gets no colour. Columns 0 to 2 use the bank line's colour and 4 to 8
      // the journal line's colour.
      if (col == 3) return {};
      return Couleur(col < 3 ? r.couleurBanque : r.couleurJournal);
    case Qt::BackgroundRole:
      if (i.row() == coloree_ && col <= 3) return Couleur(CouleurRangeeCourante);
      return {};
    case Qt::TextAlignmentRole:
      // Columns 2 and 6, the amounts, are right-aligned; column 8 is centred; everything else is
      // left-aligned.
      if (col == 2 || col == 6) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      if (col == 8) return QVariant::fromValue(Qt::AlignCenter);
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

}  // namespace qjk::ui
