// The grid widget: key and mouse events are turned into the window's grid actions.
#include "ui/ledger/grille_vue.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

namespace qjk::ui {

BoiteEdition::BoiteEdition(QWidget* parent) : QLineEdit(parent) {
  setObjectName("Txtedit");
  QPalette p = palette();
  p.setColor(QPalette::Text, QColor(255, 0, 0));
  setPalette(p);
  setFrame(false);
  hide();
}

void BoiteEdition::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit valide();
      return;
    case Qt::Key_Escape:
      emit annule();
      return;
    case Qt::Key_Up:
      emit haut();
      return;
    case Qt::Key_Down:
      emit bas();
      return;
    default:
      QLineEdit::keyPressEvent(e);
  }
}

GrilleVue::GrilleVue(QWidget* parent) : QTableView(parent) {
  setObjectName("Grid");
  setAttribute(Qt::WA_InputMethodEnabled);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  // Tab leaves the grid: with tab navigation, hiding the focused edit box would move the cell.
  setTabKeyNavigation(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->hide();  // the grid has no fixed column
  setTextElideMode(Qt::ElideNone);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setMinimumSectionSize(4);  // the day and tick columns are narrow
  setItemDelegate(new DelegueGrille(this));
  boite_ = new BoiteEdition(viewport());
}

void GrilleVue::keyPressEvent(QKeyEvent* e) {
  // A dead key (^, ¨) only starts a character: the next key event or the input method brings it.
  if (e->key() >= Qt::Key_Dead_Grave && e->key() <= Qt::Key_Dead_Longsolidusoverlay) {
    e->accept();
    return;
  }
  const QString t = e->text();
  const bool commande = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Delete arrives as the DEL character: it is no text to type. Backspace, like Enter, opens
  // the box on the cell's own text.
  const bool ouvre = !t.isEmpty() && !commande && e->key() != Qt::Key_Delete &&
                     ((t.at(0).unicode() >= 32 && t.at(0).unicode() != 0x7F) || e->key() == Qt::Key_Return ||
                      e->key() == Qt::Key_Enter || e->key() == Qt::Key_Backspace);
  if (ouvre) {
    emit touche(t);
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
}

void GrilleVue::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty()) {
    emit touche(e->commitString());
  } else if (!e->preeditString().isEmpty()) {
    // A composition starts on the grid: it continues in the edit box.
    emit touche(QString());
    if (boite_->isVisible()) QApplication::sendEvent(boite_, e);
  }
  e->accept();
}

void GrilleVue::mouseDoubleClickEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton && i.isValid()) {
    setCurrentIndex(i);
    emit doubleClic(i);
    e->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(e);
}

void GrilleVue::mouseReleaseEvent(QMouseEvent* e) {
  QTableView::mouseReleaseEvent(e);
  if (e->button() == Qt::RightButton) emit clicDroit(e->globalPosition().toPoint());
}

void GrilleVue::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  emit focusRecu();
}

void GrilleVue::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  emit focusPerdu();
}

void DelegueGrille::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QVariant image = index.data(Qt::DecorationRole);
  if (!image.isValid()) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  o.icon = QIcon();
  o.features &= ~QStyleOptionViewItem::HasDecoration;
  const QWidget* w = option.widget;
  (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  const QPixmap px = image.value<QPixmap>();
  const QSize taille = px.deviceIndependentSize().toSize();
  p->drawPixmap(QRect(QPoint(option.rect.center().x() - taille.width() / 2 + 1,
                             option.rect.center().y() - taille.height() / 2 + 1),
                      taille),
                px);
}

}  // namespace qjk::ui
