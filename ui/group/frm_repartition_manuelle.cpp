// The manual split window.
#include "ui/group/frm_repartition_manuelle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/compute/partage.h"
#include "core/entry/saisie_nombres.h"
#include "core/group/associes.h"
#include "core/group/repartition.h"
#include "core/main/carnolets.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {

// The amount and the split are copied, but c_ is kept as a reference, so the journal must outlive
// the dialog.
FrmRepartitionManuelle::FrmRepartitionManuelle(const Compta& c, const std::string& libelle, Monnaie montant,
                                               const Parts& parts, QWidget* parent)
    : QDialog(parent), c_(c), montant_(montant), parts_(parts) {
  setObjectName("FrmRepartitionManuelle");
  setWindowTitle("Répartition d'un frais dans " + QString::fromStdString(NomDuCarnolet(c.NomCompta)));
  auto* frais = new QLabel("Frais à repartir: " + QString::fromStdString(libelle), this);
  frais->setObjectName("LabelFrais");
  // The amount to split is the expense's: shown, not edited.
  auto* solde = new QLineEdit(QString::fromStdString(TexteMontantSaisi(montant, SeparateurDecimal())), this);
  solde->setObjectName("Solde");
  solde->setReadOnly(true);
  // Without focus, the read-only amount box is skipped by Tab, so focus moves straight between the
  // associates' boxes.
  solde->setFocusPolicy(Qt::NoFocus);

  std::array<QString, NombreMedecins> noms;
  // Labels are fetched by associate number from 1 to NombreMedecins and stored at index a − 1.
  for (int a = 1; a <= NombreMedecins; ++a) noms[a - 1] = QString::fromStdString(NomDeLigne(c, a));
  auto* grille = new QGridLayout;
  grille->addWidget(new QLabel("Montant:", this), 0, 0);
  grille->addWidget(solde, 0, 1);
  boites_ = AjouteLignesMedecins(this, grille, 1, "Soldes", noms);
  MetsTextes(boites_, PartsAffichees(parts_, SeparateurDecimal()));
  // Only the journal's associates share the expense.
  const int n = NombreAssocies(c);
  // Rows from the associate count onward are greyed out. For example, with 3 associates, boxes 3
  // to 9 (associates 4 to 10) are disabled.
  for (int i = n; i < NombreMedecins; ++i) boites_[i]->setEnabled(false);

  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("BtOk");
  ok->setDefault(true);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("BtQuitter");
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(frais);
  l->addLayout(grille);
  l->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, &FrmRepartitionManuelle::Ok);
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
  // Focus goes to the first box only when the journal has at least one associate, since otherwise
  // every box is disabled.
  if (n > 0) boites_[0]->setFocus();
}

// LitParts parses every box against the amount and the previous split. An unreadable box is
// refused and focused; a sum that differs from the amount brings a warning. In both cases the
// window stays open for correction.
void FrmRepartitionManuelle::Ok() {
  const LectureParts l = LitParts(c_, montant_, Textes(boites_), parts_);
  if (l.invalide) {
    RefuseBoite(this, boites_[*l.invalide], Q(MessagesRepartition::PartNonValide));
    return;
  }
  if (l.sommeDifferente) {
    dialogues().Message(this, "Attention", Q(MessagesRepartition::SommeDifferente),
                        Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  // Only the first NombreMedecins parts are replaced. The extra last entry of Parts keeps the
  // value passed to the constructor.
  for (int a = 0; a < NombreMedecins; ++a) parts_[a] = l.parts[a];
  accept();
}

}  // namespace qjk::ui
