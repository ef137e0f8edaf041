// GrilleVue: the month grid (objectName "Grid"), its edit box (objectName "Txtedit") and its
// choice list (objectName "ListeEdition"). The view reports keys, double-clicks, right-clicks and
// focus to its window, which applies the grid's rules. The first columns (day and wording) can
// be frozen: a second view over the same model keeps them in sight while the rest scrolls, in
// step with the grid's rows and current cell.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTableView>

namespace qjk::ui {

class BoiteEdition : public QLineEdit {
  Q_OBJECT
 public:
  explicit BoiteEdition(QWidget* parent);

 signals:
  void valide();  // Enter
  void annule();  // Escape
  void haut();    // Up arrow
  void bas();     // Down arrow
  void tabulation(bool arriere);  // Tab, Shift+Tab
  void sortie();  // the focus went elsewhere in the window (a click on a button, a field)

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// The items of a choice column, under its cell: arrows choose, Enter or a double-click commits,
// a letter goes to the first item that starts with it, Escape closes.
class ListeEdition : public QListWidget {
  Q_OBJECT
 public:
  explicit ListeEdition(QWidget* parent);

 signals:
  void choisi(QListWidgetItem* item);
  void annule();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

class GrilleVue : public QTableView {
  Q_OBJECT
 public:
  explicit GrilleVue(QWidget* parent);
  BoiteEdition* boite() const { return boite_; }
  ListeEdition* liste() const { return liste_; }
  QTableView* vueFigee() const { return figee_; }

  void setModel(QAbstractItemModel* model) override;
  // The first n columns stay in sight when scrolling right (0: none).
  void FigeColonnes(int n);
  int colonnesFigees() const { return figees_; }
  // Scrolls the cell into sight, out from under the frozen columns.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  // The cell's rectangle in this widget's coordinates, where it is seen (frozen or not).
  QRect RectangleCellule(const QModelIndex& i) const;

 signals:
  // A printable character (or Enter, space) typed on the current cell.
  void touche(const QString& texte);
  void doubleClic(const QModelIndex& index);
  void clicDroit(const QPoint& global);
  // The grid got the focus back (e.g. a click while the edit box was open).
  void focusRecu();
  void focusPerdu();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PlaceVueFigee();
  int LargeurFigee() const;

  BoiteEdition* boite_;
  ListeEdition* liste_;
  QTableView* figee_;
  int figees_ = 0;
};

// Draws tick pictures centred in their cells.
class DelegueGrille : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace qjk::ui
