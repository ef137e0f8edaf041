// The imported totals and regularisations window.
#include "ui/declaration/frm_modif_tt_import.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/main/controles.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// The value column is the only one that opens the edit box. It is also the one made current on
// opening and after each store.
constexpr int ColonneValeur = 1;

// Copies the r, g and b of a CouleurFond into an opaque QColor.
QColor Couleur(CouleurFond c) { return QColor(c.r, c.g, c.b); }

}  // namespace

FrmModifTTImport::FrmModifTTImport(Compta& c, ModeTotauxImportes mode, const std::string& nomJournal, Dialogues& d,
                                   QWidget* parent)
    : QDialog(parent), c_(c), mode_(mode), nomJournal_(nomJournal), d_(d) {
  setObjectName("FRMModifTTImport");
  // Built here for the title, labels, headings and widths; Remplit builds it again before filling
  // the rows.
  grille_ = ConstruitGrilleTotauxImportes(c_, mode_, nomJournal, SeparateurDecimal());
  setWindowTitle(Q(grille_.titre));

  auto* label1 = new QLabel(Q(grille_.label1), this);
  label1->setObjectName("Label1");
  label1->setWordWrap(true);
  auto* label2 = new QLabel(Q(grille_.label2), this);
  label2->setObjectName("Label2");
  // Label2 is hidden when the grid gives it no text.
  label2->setVisible(!grille_.label2.empty());

  const int colonnes = static_cast<int>(grille_.largeurs.size());
  table_ = new QTableWidget(static_cast<int>(grille_.rangees.size()), colonnes, this);
  table_->setObjectName("Grid");
  // Qt's own editing is off: values are typed in txtedit_, which the event filter opens over the
  // cell.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  QStringList entetes;
  // Columns past the end of grille_.entetes get an empty heading, so there may be more columns
  // than headings.
  for (int col = 0; col < colonnes; ++col)
    entetes << (col < static_cast<int>(grille_.entetes.size()) ? Q(grille_.entetes[static_cast<std::size_t>(col)])
                                                                : QString());
  table_->setHorizontalHeaderLabels(entetes);
  if (grille_.entetesGris)
    table_->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: rgb(192, 192, 192); }");
  table_->setWordWrap(false);

  // A child of the viewport, so the rectangle from visualItemRect places it exactly over its cell.
  txtedit_ = new QLineEdit(table_->viewport());
  txtedit_->setObjectName("Txtedit");
  QPalette p = txtedit_->palette();
  p.setColor(QPalette::Text, QColor(255, 0, 0));
  txtedit_->setPalette(p);
  txtedit_->setFrame(false);
  txtedit_->hide();

  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("CommandQuitter");
  // Not auto-default, so an Enter that the filter lets through cannot press Ok and close the
  // window.
  ok->setAutoDefault(false);
  auto* bas = new QHBoxLayout;
  bas->addWidget(label2, 1);
  bas->addWidget(ok);
  auto* l = new QVBoxLayout(this);
  l->addWidget(label1);
  l->addWidget(table_, 1);
  l->addLayout(bas);
  resize(760, 600);

  // The table's key presses, the viewport's double-clicks and the box's key presses and focus loss
  // all go through eventFilter.
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  txtedit_->installEventFilter(this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  Remplit();
  // The widths are a minimum: every label and heading shows whole.
  table_->resizeColumnsToContents();
  for (int col = 0; col < colonnes; ++col) {
    // largeurs is in twips, 1440 to the inch, scaled by the screen's dpi and rounded. Example:
    // 2000 twips at 96 dpi gives 133.3 + 0.5, so 133 px.
    const int minimum =
        static_cast<int>(grille_.largeurs[static_cast<std::size_t>(col)] * logicalDpiX() / 1440.0 + 0.5);
    if (table_->columnWidth(col) < minimum) table_->setColumnWidth(col, minimum);
  }
  table_->setCurrentCell(0, ColonneValeur);
  table_->setFocus();
}

void FrmModifTTImport::Remplit() {
  // Built again so the rows show what the journal holds after a store. The table keeps the row
  // count set in the constructor.
  grille_ = ConstruitGrilleTotauxImportes(c_, mode_, nomJournal_, SeparateurDecimal());
  for (int r = 0; r < static_cast<int>(grille_.rangees.size()); ++r) {
    const RangeeTotauxImportes& g = grille_.rangees[static_cast<std::size_t>(r)];
    // Each row has three texts: label, value and origin. Any further column gets an empty item.
    const QString textes[] = {Q(g.libelle), Q(g.valeur), Q(g.origine)};
    for (int col = 0; col < table_->columnCount(); ++col) {
      auto* item = new QTableWidgetItem(col < 3 ? textes[col] : QString());
      if (col == ColonneValeur) {
        item->setBackground(Couleur(grille_.fondValeur));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      table_->setItem(r, col, item);
    }
  }
}

bool FrmModifTTImport::eventFilter(QObject* o, QEvent* e) {
  if (o == txtedit_) {
    if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        Valide();
        return true;
      }
      if (touche == Qt::Key_Escape) {
        FermeEdition();
        table_->setFocus();
        return true;
      }
      // Up and Down store the value, then move to the row above or below.
      if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
        // The row is read before Valide, because Valide sets rangeeEditee_ back to -1. Example:
        // editing row 3 and pressing Up stores row 3, then moves to row 2. On the first row, Up
        // stores the value and stays put.
        const int r = rangeeEditee_;
        Valide();
        const int suivante = r + (touche == Qt::Key_Up ? -1 : 1);
        if (suivante >= 0 && suivante < table_->rowCount()) table_->setCurrentCell(suivante, ColonneValeur);
        return true;
      }
    } else if (e->type() == QEvent::FocusOut && txtedit_->isVisible()) {
      // Only Enter stores a value: leaving the box another way keeps what the cell held.
      FermeEdition();
    }
    // All other keys reach the edit box as usual.
    return false;
  }
  if (o == table_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const int r = table_->currentRow();
    // Keys on other columns are left to the table's own navigation.
    if (r < 0 || table_->currentColumn() != ColonneValeur) return false;
    // Enter opens the box on the cell's own text.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      OuvreEdition(r, table_->item(r, ColonneValeur)->text());
      return true;
    }
    const QString t = k->text();
    const bool commande = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A character above space and other than DEL, typed without Ctrl, Alt or Meta, opens the box
    // with the text TexteOuvertureTotal makes from the cell and that character. Key combinations
    // are left to shortcuts.
    if (!t.isEmpty() && !commande && t.at(0).unicode() > 32 && t.at(0).unicode() != 0x7F) {
      OuvreEdition(r, Q(TexteOuvertureTotal(table_->item(r, ColonneValeur)->text().toStdString(), t.toStdString())));
      return true;
    }
    return false;
  }
  if (o == table_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex i = table_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (i.isValid() && i.column() == ColonneValeur) {
      table_->setCurrentCell(i.row(), i.column());
      // A double-click passes an empty typed text to TexteOuvertureTotal. Enter, by contrast,
      // opens on the cell's raw text.
      OuvreEdition(i.row(), Q(TexteOuvertureTotal(table_->item(i.row(), ColonneValeur)->text().toStdString(), "")));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmModifTTImport::OuvreEdition(int r, const QString& texte) {
  QTableWidgetItem* item = table_->item(r, ColonneValeur);
  if (!item) return;
  rangeeEditee_ = r;
  // The cell is scrolled into view first, so the rectangle used for the box is the visible one.
  table_->scrollToItem(item);
  OuvreBoiteSurCase(txtedit_, table_->visualItemRect(item), texte);
}

void FrmModifTTImport::FermeEdition() {
  rangeeEditee_ = -1;
  txtedit_->hide();
}

void FrmModifTTImport::Valide() {
  // The row and text are read before FermeEdition, which resets the row and hides the box.
  const int r = rangeeEditee_;
  const std::string texte = txtedit_->text().toStdString();
  FermeEdition();
  table_->setFocus();
  // Nothing is stored when no row is being edited.
  if (r < 0) return;
  // ValideTotalImporte counts rows from 1, so body row 0 is passed as 1.
  const SaisieTotalImporte s = ValideTotalImporte(c_, mode_, r + 1, texte);
  if (s.message) d_.Message(this, "QJK", Q(*s.message), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  // The message, if any, comes first; the grid is rebuilt only when the value changed.
  if (s.change) Remplit();
  // The current cell is set again on the edited row, since Remplit may have replaced its items.
  table_->setCurrentCell(r, ColonneValeur);
}

}  // namespace qjk::ui
