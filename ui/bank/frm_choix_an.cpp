// The year choice of the bank window.
#include "ui/bank/frm_choix_an.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qjk::ui {

// The window has a title bar but no close box, and reject() does nothing, so Escape cannot leave.
// The last year is preset but only returned once a button is clicked.
FrmChoixAn::FrmChoixAn(const AnneesACheval& annees, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), annee_(annees.derniere) {
  setObjectName("FrmChoixAn");
  setWindowTitle(QString::fromUtf8(TitreChoixAnnee.data(), static_cast<qsizetype>(TitreChoixAnnee.size())));
  auto* texte =
      new QLabel(QString::fromUtf8(TexteChoixAnnee.data(), static_cast<qsizetype>(TexteChoixAnnee.size())), this);
  texte->setObjectName("Label1");
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  int n = 1;
  // Two buttons: BtAnnee1 for the first year and BtAnnee2 for the last. Each lambda keeps its own
  // year and accepts.
  for (std::int16_t a : {annees.premiere, annees.derniere}) {
    auto* b = new QPushButton(QString::number(a), this);
    b->setObjectName(QString("BtAnnee%1").arg(n++));
    connect(b, &QPushButton::clicked, this, [this, a] {
      annee_ = a;
      accept();
    });
    boutons->addWidget(b);
  }
  boutons->addStretch();
  auto* l = new QVBoxLayout(this);
  l->addWidget(texte);
  l->addLayout(boutons);
}

std::int16_t ChoisitAnnee(QWidget* parent, const AnneesACheval& annees) {
  FrmChoixAn d(annees, parent);
  // The exec result is ignored: the only way out is a year button, which sets annee_ before
  // accept.
  d.exec();
  return d.annee();
}

}  // namespace qjk::ui
