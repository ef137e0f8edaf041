// The grid widget: key and mouse events are turned into the window's grid actions; the frozen
// first columns follow the grid's rows, widths and current cell.
#include "ui/ledger/grille_vue.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace qjk::ui {

BoiteEdition::BoiteEdition(QWidget* parent) : QLineEdit(parent) {
  setObjectName("Txtedit");
  QPalette p = palette();
  p.setColor(QPalette::Text, QColor(255, 0, 0));
  setPalette(p);
  setFrame(false);
  hide();
}

bool BoiteEdition::event(QEvent* e) {
  // Tab would move the focus out of the box before keyPressEvent sees it.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      emit tabulation(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QLineEdit::event(e);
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

void BoiteEdition::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // A dialog, a menu or another program taking the focus leaves the box as it is; a click on
  // something else of the window ends the edit as Enter would.
  if (isVisible() && (e->reason() == Qt::MouseFocusReason || e->reason() == Qt::OtherFocusReason)) emit sortie();
}

ListeEdition::ListeEdition(QWidget* parent) : QListWidget(parent) {
  setObjectName("ListeEdition");
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::Box);
  hide();
  connect(this, &QListWidget::itemDoubleClicked, this, &ListeEdition::choisi);
}

void ListeEdition::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (currentItem()) emit choisi(currentItem());
      return;
    case Qt::Key_Escape:
      emit annule();
      return;
    default:
      QListWidget::keyPressEvent(e);  // arrows, and a letter goes to its first item
  }
}

void ListeEdition::focusOutEvent(QFocusEvent* e) {
  QListWidget::focusOutEvent(e);
  if (isVisible() && e->reason() == Qt::MouseFocusReason) emit annule();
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
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->hide();  // the grid has no fixed column
  setTextElideMode(Qt::ElideRight);  // a cut text ends with "…"
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setMinimumSectionSize(4);  // the day and tick columns are narrow
  horizontalHeader()->setTextElideMode(Qt::ElideRight);
  setItemDelegate(new DelegueGrille(this));

  figee_ = new QTableView(this);
  figee_->setObjectName("GridFigee");
  figee_->setFocusPolicy(Qt::NoFocus);
  figee_->verticalHeader()->hide();
  figee_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  figee_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  figee_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  figee_->horizontalHeader()->setMinimumSectionSize(4);
  figee_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  figee_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  figee_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figee_->setSelectionMode(QAbstractItemView::SingleSelection);
  figee_->setWordWrap(false);
  figee_->setTextElideMode(Qt::ElideRight);
  figee_->setItemDelegate(new DelegueGrille(figee_));
  figee_->setStyleSheet("QTableView { border: none; border-right: 2px solid rgb(160,160,200); }");
  figee_->viewport()->installEventFilter(this);
  figee_->hide();
  viewport()->stackUnder(figee_);
  connect(figee_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, figee_->verticalScrollBar(), &QAbstractSlider::setValue);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int colonne, int, int largeur) {
    if (colonne < figees_) figee_->setColumnWidth(colonne, largeur);
    PlaceVueFigee();
  });

  boite_ = new BoiteEdition(this);
  liste_ = new ListeEdition(this);
}

void GrilleVue::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  figee_->setModel(model);
  figee_->setSelectionModel(selectionModel());
}

void GrilleVue::FigeColonnes(int n) {
  figees_ = model() ? std::clamp(n, 0, model()->columnCount()) : 0;
  if (figees_ == 0) {
    figee_->hide();
    return;
  }
  figee_->setFont(font());
  figee_->horizontalHeader()->setFont(horizontalHeader()->font());
  figee_->horizontalHeader()->setStyleSheet(horizontalHeader()->styleSheet());
  figee_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  for (int c = 0; c < model()->columnCount(); ++c) {
    figee_->setColumnHidden(c, c >= figees_);
    if (c < figees_) figee_->setColumnWidth(c, columnWidth(c));
  }
  figee_->show();
  PlaceVueFigee();
}

int GrilleVue::LargeurFigee() const {
  int l = 0;
  for (int c = 0; c < figees_; ++c) l += columnWidth(c);
  return l;
}

void GrilleVue::PlaceVueFigee() {
  if (figees_ == 0) return;
  figee_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  figee_->setGeometry(frameWidth(), frameWidth(), LargeurFigee() + 2, viewport()->height() + horizontalHeader()->height());
  figee_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

QRect GrilleVue::RectangleCellule(const QModelIndex& i) const {
  if (i.column() < figees_) {
    const QRect r = figee_->visualRect(i);
    return QRect(figee_->viewport()->mapTo(this, r.topLeft()), r.size());
  }
  const QRect r = visualRect(i);
  return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

void GrilleVue::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  PlaceVueFigee();
}

QModelIndex GrilleVue::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex courant = QTableView::moveCursor(action, modifiers);
  // Going left, a column must come out from under the frozen ones.
  if (figees_ > 0 && action == MoveLeft && courant.column() >= figees_) {
    const int x = visualRect(courant).left();
    if (x < LargeurFigee()) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - LargeurFigee());
  }
  return courant;
}

void GrilleVue::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (figees_ == 0 || !index.isValid()) {
    QTableView::scrollTo(index, hint);
    return;
  }
  if (index.column() < figees_) {
    // A frozen cell is always in sight across: only its row may need scrolling to.
    const int horizontal = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(horizontal);
    return;
  }
  QTableView::scrollTo(index, hint);
  const int x = visualRect(index).left();
  if (x < LargeurFigee()) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - LargeurFigee());
}

bool GrilleVue::eventFilter(QObject* o, QEvent* e) {
  if (o == figee_->viewport()) {
    if (e->type() == QEvent::MouseButtonDblClick) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex i = figee_->indexAt(m->position().toPoint());
      if (m->button() == Qt::LeftButton && i.isValid()) {
        setFocus(Qt::MouseFocusReason);
        setCurrentIndex(i);
        emit doubleClic(i);
        return true;
      }
    } else if (e->type() == QEvent::MouseButtonPress) {
      // The grid keeps the keyboard: the frozen view only shows and picks cells.
      setFocus(Qt::MouseFocusReason);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::RightButton) emit clicDroit(m->globalPosition().toPoint());
    }
  }
  return QTableView::eventFilter(o, e);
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
