// The grid model: texts, colours, boldness and tick pictures straight from the content.
#include "ui/ledger/modele_grille.h"

#include <QColor>

#include "ui/ledger/images_grille.h"

namespace qjk::ui {
namespace {

// Exposes a grid content built by core to the views: Construit rebuilds it inside a model reset,
// and data() maps each cell's text, colours, boldness, tick picture and alignment to Qt roles. The
// content's header rows are not model rows; their texts become the horizontal header. ColoreRangee
// keeps one green row whose colour overrides a cell's own background, and ChoisitPolice sets the
// normal and bold fonts that data() hands out.
QColor Couleur(const Rgb& c) { return QColor(c.r, c.g, c.b); }
const QColor VertRangee(192, 255, 192);

}  // namespace

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {
  // Sizes the cell store for the content's starting row count before any Construit, so rowCount
  // and data read cells that exist.
  contenu_.cellules.resize(static_cast<std::size_t>(contenu_.rangees) * ContenuGrille::Colonnes);
}

void ModeleGrille::Construit(const Compta& c, const ResultatsCalcul& r, const VueTableau& v, const OptionsGrille& o) {
  // A reset makes every view re-read rows, columns and headers after the whole content is rebuilt.
  beginResetModel();
  ConstruitGrille(c, r, v, o, contenu_);
  endResetModel();
}

void ModeleGrille::ColoreRangee(int rangee) {
  // Repeating the current row does nothing. Moving from row 3 to row 5 refreshes only the
  // background of both; an out-of-range row, such as a negative one, clears the green and is
  // skipped.
  if (rangee == rangeeVerte_) return;
  const int ancienne = rangeeVerte_;
  rangeeVerte_ = rangee;
  for (int r : {ancienne, rangee})
    if (r >= 0 && r < rowCount()) emit dataChanged(index(r, 0), index(r, columnCount() - 1), {Qt::BackgroundRole});
}

void ModeleGrille::ChoisitPolice(const QFont& f) {
  police_ = f;
  gras_ = f;
  gras_.setBold(true);
}

int ModeleGrille::rowCount(const QModelIndex& parent) const {
  // Header rows are subtracted: 40 content rows with 2 header rows give 38 model rows.
  return parent.isValid() ? 0 : contenu_.rangees - ContenuGrille::RangeesEnTete;
}

int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ContenuGrille::Colonnes; }

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const Cellule& x = cellule(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      if (x.texte.empty()) return {};
      return QString::fromUtf8(x.texte.data(), static_cast<qsizetype>(x.texte.size()));
    case Qt::ForegroundRole:
      if (x.couleur) return Couleur(*x.couleur);
      return {};
    case Qt::BackgroundRole:
      if (index.row() == rangeeVerte_) return VertRangee;
      if (x.fond) return Couleur(*x.fond);
      return {};
    case Qt::FontRole:
      return x.gras ? gras_ : police_;
    case Qt::DecorationRole:
      if (x.image == ImageCoche::Aucune) return {};
      return ImageDeCoche(x.image == ImageCoche::Cochee, classique_);
    case Qt::TextAlignmentRole:
      // Amounts align right, tick columns are centred by their column's type family, and anything
      // else aligns left.
      if (x.montant) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      if (Famille(contenu_.types[index.column()]) == FamilleType::Coche) return QVariant::fromValue(Qt::AlignCenter);
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ContenuGrille::Colonnes) {
    // Vertical sections count from 1, so row 0 shows as 1.
    if (role == Qt::DisplayRole && orientation == Qt::Vertical) return section + 1;
    return {};
  }
  if (role == Qt::DisplayRole)
    return QString::fromStdString(contenu_.at(0, section).texte) + "\n" + QString::fromStdString(contenu_.at(1, section).texte);
  if (role == Qt::FontRole) return police_;
  return {};
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const {
  // Editing goes through the window's own edit box, never a delegate editor.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace qjk::ui
