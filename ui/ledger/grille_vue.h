// GrilleVue: the month grid (objectName "Grid") and its edit box (objectName "Txtedit").
// The view reports keys, double-clicks, right-clicks and focus to its window, which applies the
// grid's rules; the edit box never commits by itself (leaving it by a click is not a commit).
#pragma once

#include <QLineEdit>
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

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class GrilleVue : public QTableView {
  Q_OBJECT
 public:
  explicit GrilleVue(QWidget* parent);
  BoiteEdition* boite() const { return boite_; }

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

 private:
  BoiteEdition* boite_;
};

// Draws tick pictures centred in their cells.
class DelegueGrille : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace qjk::ui
