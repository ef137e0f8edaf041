// The growth calculator window.
#include "ui/tools/frm_evolution.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tools/evolution.h"
#include "ui/main/controles.h"
#include "ui/main/imprimante_qt.h"
#include "ui/main/polices.h"
#include "ui/tools/textes_outils.h"

namespace qjk::ui {
FrmEvolution::FrmEvolution(Dialogues& d, QWidget* parent) : QDialog(parent), d_(d) {
  setObjectName("FrmEvolution");
  setWindowTitle("Evolution d'un montant.");
  somme_ = new QLineEdit(this);
  somme_->setObjectName("Text1");
  taux_ = new QLineEdit(this);
  taux_->setObjectName("Text2");
  // The fixed font must be set before TabulationsHuitCaracteres. That call measures the box's
  // current font, so the tab stops would otherwise follow the default font's character width.
  tableau_ = BoiteTableau(this, "Text3");
  tableau_->setFont(PoliceFixe(8.25));  // "Courier New" 8.25
  TabulationsHuitCaracteres(tableau_);

  auto* g = new QGridLayout;
  g->addWidget(new QLabel("Somme:", this), 0, 0);
  g->addWidget(somme_, 0, 1);
  g->addWidget(new QLabel("Taux en %:", this), 1, 0);
  g->addWidget(taux_, 1, 1);
  auto* calculer = Bouton(this, "BtCalculer", "&Calculer");
  // As the default button, "&Calculer" also runs when Enter is pressed in the amount or rate box.
  calculer->setDefault(true);
  auto* imprimer = Bouton(this, "CommandImprimer", "&Imprimer");
  auto* quitter = Bouton(this, "CommandQuitter", "&Quitter");
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(calculer);
  boutons->addWidget(imprimer);
  boutons->addStretch();
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addLayout(g);
  // Stretch factor 1 gives the table all the extra height when the window grows.
  l->addWidget(tableau_, 1);
  l->addLayout(boutons);
  resize(460, 520);

  connect(calculer, &QPushButton::clicked, this, &FrmEvolution::Calculer);
  connect(imprimer, &QPushButton::clicked, this, &FrmEvolution::Imprimer);
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
}

// Both boxes are passed as raw text. TableauEvolution parses them with the locale's decimal and
// group separators, and its CR LF lines are turned into LF for the box.
void FrmEvolution::Calculer() {
  tableau_->setPlainText(TexteBoite(
      TableauEvolution(somme_->text().toStdString(), taux_->text().toStdString(), SeparateursUtilisateur())));
}

void FrmEvolution::Imprimer() {
  // The table is copied as currently shown, not recomputed. If the amount or rate was edited after
  // "&Calculer", the older table is printed. The copy lives until Imprime returns, so the lambda's
  // reference stays valid.
  const std::string tableau = tableau_->toPlainText().toStdString();
  Imprime(this, d_, [&](Imprimante& p) { return ImprimeEvolution(p, tableau); });
}

}  // namespace qjk::ui
