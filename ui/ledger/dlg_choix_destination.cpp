// Destination choice for the highlighted lines.
#include "ui/ledger/dlg_choix_destination.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ledger/edition.h"

namespace qjk::ui {

// Each list item keeps its destination code under Qt::UserRole, and Ok reads it back from there.
// The dialog has no cancel button; closing it leaves code() empty.
DlgChoixDestination::DlgChoixDestination(const Compta& c, QWidget* parent) : QDialog(parent) {
  setObjectName("DlgChoixDestination");
  setWindowTitle("Clicker sur une ligne puis Ok");
  liste_ = new QListWidget(this);
  liste_->setObjectName("Liste");
  // The destinations of the grid's list, without the optional social charges.
  for (const Choix& x : ElementsListe(c, 54)) {
    // The elements' code is optional here, and an element with code 57 is left out of the list.
    if (x.code == 57) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(x.texte), liste_);
    item->setData(Qt::UserRole, *x.code);
  }
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("BtOk");
  auto* l = new QVBoxLayout(this);
  l->addWidget(liste_);
  l->addWidget(ok, 0, Qt::AlignRight);
  resize(320, 400);
  connect(ok, &QPushButton::clicked, this, &DlgChoixDestination::Ok);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &DlgChoixDestination::Ok);
}

// Both the Ok button and a double-click end up here. A current item that is not selected is
// ignored, so the window stays open until a line is actually selected.
void DlgChoixDestination::Ok() {
  QListWidgetItem* item = liste_->currentItem();
  if (!item || !item->isSelected()) return;
  code_ = item->data(Qt::UserRole).toInt();
  accept();
}

}  // namespace qjk::ui
