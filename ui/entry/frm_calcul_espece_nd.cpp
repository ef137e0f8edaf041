// The cash-not-deposited window.
#include "ui/entry/frm_calcul_espece_nd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/entry/especes_non_deposees.h"
#include "core/entry/saisie_nombres.h"
#include "core/main/carnolets.h"
#include "ui/group/lignes_medecins.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {

// The month is fixed when the dialog opens, from the month the journal shows. The deposited cash
// is computed once for that month, so later changes to the journal are not reflected while the
// dialog is open.
FrmCalculEspeceND::FrmCalculEspeceND(Espace& espace, int slot, QWidget* parent)
    : QDialog(parent), espace_(espace), slot_(slot), mois_(MoisAffiche(espace.compta(slot))) {
  const Compta& c = espace_.compta(slot_);
  setObjectName("FrmCalculEspeceND");
  setWindowTitle(QTexte(TitreEspecesND(mois_, NomDuCarnolet(c.NomCompta))));
  deposees_ = EspecesDeposees(c, mois_);

  auto* explication = new QLabel(QTexte(ExplicationEspecesND()), this);
  explication->setObjectName("Label1");
  // The deposited amount is selectable but not editable. It is formatted with the locale's decimal
  // separator.
  auto* deposee = new QLabel(QTexte(TexteMontantSaisi(deposees_, SeparateurDecimal())), this);
  deposee->setObjectName("ttdeposee");
  deposee->setTextInteractionFlags(Qt::TextSelectableByMouse);
  especes_ = new QLineEdit(this);
  especes_->setObjectName("TTespece");
  auto* calcul = new QPushButton("Calculer les espèces non déposées et ajouter les lignes dans la compta.", this);
  calcul->setObjectName("BtCalcul");
  // Calcul is the default button, so Enter in the cash box runs the calculation. Quitter is kept
  // from becoming the default when it gets focus.
  calcul->setDefault(true);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("BtAnnuler");
  quitter->setAutoDefault(false);

  auto* grille = new QGridLayout;
  grille->addWidget(new QLabel("Espèces déposées en banque pour le mois", this), 0, 0);
  grille->addWidget(deposee, 0, 1);
  auto* invite = new QLabel("Indiquer le total des espèces  payées par les patients pour le mois.", this);
  invite->setBuddy(especes_);
  grille->addWidget(invite, 1, 0);
  grille->addWidget(especes_, 1, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(calcul);
  boutons->addStretch(1);
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(explication);
  l->addLayout(grille);
  l->addLayout(boutons);

  setTabOrder(especes_, calcul);
  setTabOrder(calcul, quitter);
  connect(calcul, &QPushButton::clicked, this, &FrmCalculEspeceND::Calcule);
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
  especes_->setFocus();
}

void FrmCalculEspeceND::Calcule() {
  // The core computation reads the typed text itself. A message means the text was refused, and
  // RefuseBoite sends the focus back to the box.
  const CalculEspecesND r = CalculeEspecesND(mois_, deposees_, especes_->text().toStdString());
  if (r.message) {
    RefuseBoite(this, especes_, QTexte(*r.message));
    return;
  }
  // When there are no lines to write, the dialog stays open and nothing changes.
  if (r.lignes.empty()) return;
  // The lines go into the journal together with its results. A refusal text shows a warning and
  // leaves the dialog open.
  if (const auto refus = AjouteLignesEspecesND(espace_.compta(slot_), espace_.resultats(slot_), r.lignes)) {
    dialogues().Message(this, "Attention", QTexte(*refus), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  // The signal comes before accept, so the ledger window redraws before the dialog closes.
  emit lignesAjoutees(mois_);
  accept();
}

}  // namespace qjk::ui
