// The list chooser of "&Passer".
#include "ui/bank/dlg_choix_ligne.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qjk::ui {

// Each element's Texte becomes a list line and its Code is stored under Qt::UserRole as an int; Ok
// reads it back and narrows it to int16.
DlgChoixLigne::DlgChoixLigne(const QString& titre, const std::vector<ElementListe>& elements, QWidget* parent)
    : QDialog(parent) {
  setObjectName("DlgChoixLigne");
  setWindowTitle(titre);
  liste_ = new QListWidget(this);
  liste_->setObjectName("Liste");
  for (const ElementListe& e : elements) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.Texte), liste_);
    item->setData(Qt::UserRole, static_cast<int>(e.Code));
  }
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("BtOk");
  ok->setDefault(true);
  auto* l = new QVBoxLayout(this);
  l->addWidget(liste_);
  l->addWidget(ok, 0, Qt::AlignRight);
  resize(340, 420);
  // The first line is where the keyboard starts, not a choice: Ok still waits for one.
  if (liste_->count() > 0) liste_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  liste_->setFocus();
  connect(ok, &QPushButton::clicked, this, &DlgChoixLigne::Ok);
  connect(liste_, &QListWidget::itemActivated, this, &DlgChoixLigne::Ok);
}

void DlgChoixLigne::Ok() {
  const QListWidgetItem* item = liste_->currentItem();
  // Ok needs the current line to be selected as well, so the start row alone is no choice. Both
  // the button and activating a line come here.
  if (!item || !item->isSelected()) return;
  code_ = static_cast<std::int16_t>(item->data(Qt::UserRole).toInt());
  accept();
}

std::optional<std::int16_t> ChoisitLigne(QWidget* parent, std::string_view titre,
                                         const std::vector<ElementListe>& elements) {
  DlgChoixLigne d(QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size())), elements, parent);
  // The exec result is ignored because code_ is set only by Ok: a dialog closed any other way
  // returns nullopt.
  d.exec();
  return d.code();
}

}  // namespace qjk::ui
