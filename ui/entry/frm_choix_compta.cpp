// The choice of an open journal.
#include "ui/entry/frm_choix_compta.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/main/carnolets.h"

namespace qjk::ui {

FrmChoixCompta::FrmChoixCompta(const Espace& espace, const QString& question, QWidget* parent) : QDialog(parent) {
  setObjectName("FrmChoixCompta");
  setWindowTitle(question);
  liste_ = new QListWidget(this);
  liste_->setObjectName("List");
  // Only open slots get an item. The slot number is kept in UserRole, so rows and slots can
  // differ: with slots 0 and 2 open, rows 0 and 1 hold slots 0 and 2.
  for (int s = 0; s < NombreSlots; ++s) {
    if (!espace.ouvert(s)) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(NomDuCarnolet(espace.compta(s).NomCompta)), liste_);
    item->setData(Qt::UserRole, s);
  }
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("CommandOk");
  ok->setDefault(true);
  auto* annuler = new QPushButton("&Annuler", this);
  annuler->setObjectName("BtAnnuler");
  annuler->setAutoDefault(false);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  auto* l = new QVBoxLayout(this);
  l->addWidget(liste_);
  l->addLayout(boutons);

  connect(ok, &QPushButton::clicked, this, &FrmChoixCompta::Choisit);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &FrmChoixCompta::Choisit);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  liste_->setFocus();
  // Ok is the default button, so Enter on the list runs Choisit just as a click or a double-click
  // does.
  resize(360, 220);
}

void FrmChoixCompta::Choisit() {
  // The item with the keyboard's focus counts as chosen: Enter on it is the user's choice.
  const QListWidgetItem* item = liste_->currentItem();
  if (!item) return;
  // slot_ stays -1 until an item is actually taken.
  slot_ = item->data(Qt::UserRole).toInt();
  accept();
}

// Accept comes only from Choisit after it found a current item, so an accepted dialog always
// returns an open slot. Annuler, Escape or closing the window give -1.
int ChoisitCompta(const Espace& espace, const QString& question, QWidget* parent) {
  FrmChoixCompta f(espace, question, parent);
  return f.exec() == QDialog::Accepted ? f.slot() : -1;
}

}  // namespace qjk::ui
