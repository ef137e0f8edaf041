// The opening balance windows.
#include "ui/group/frm_solde_groupe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/compute/partage.h"
#include "core/entry/saisie_nombres.h"
#include "core/group/associes.h"
#include "core/group/soldes.h"
#include "core/main/carnolets.h"
#include "ui/main/controles.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
// The constructor fills one box for the account's opening balance and ten for the associates, all
// taken from the journal through SoldesAffiches.
FrmSoldeGroupe::FrmSoldeGroupe(Compta& c, QWidget* parent) : QDialog(parent), c_(c) {
  setObjectName("FrmSoldeGroupe");
  setWindowTitle("Somme au 1er janvier de " + QString::fromStdString(NomDuCarnolet(c.NomCompta)));
  solde_ = new QLineEdit(this);
  solde_->setObjectName("Solde");
  auto* grille = new QGridLayout;
  auto* libelle = new QLabel("Solde du compte en début d'année:", this);
  libelle->setBuddy(solde_);
  grille->addWidget(libelle, 0, 0);
  grille->addWidget(solde_, 0, 1);
  std::array<QString, NombreMedecins> noms;
  // Row labels are fetched by associate number from 1 to NombreMedecins; row a sits at index a −
  // 1.
  for (int a = 1; a <= NombreMedecins; ++a) noms[a - 1] = QString::fromStdString(NomDeLigne(c, a));
  soldes_ = AjouteLignesMedecins(this, grille, 1, "Soldes", noms);
  // SoldesAffiches returns the texts already formatted with the current decimal separator: one for
  // the account and one per associate row.
  const SaisieSoldes s = SoldesAffiches(c, SeparateurDecimal());
  solde_->setText(QString::fromStdString(s.Solde));
  MetsTextes(soldes_, s.Soldes);
  // Balances of names that are not the journal's associates are not counted: shown, not edited.
  for (int i = NombreAssocies(c); i < NombreMedecins; ++i) soldes_[i]->setEnabled(false);

  auto* ok = Bouton(this, "BtOk", "Ok");
  ok->setDefault(true);
  auto* annuler = Bouton(this, "BtAnnuler", "&Annuler");
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  auto* l = new QVBoxLayout(this);
  l->addLayout(grille);
  l->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, &FrmSoldeGroupe::Ok);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  solde_->setFocus();
}

// Gathers the account text and the ten associate texts, then lets LitSoldes parse them and compare
// the sum with the account.
void FrmSoldeGroupe::Ok() {
  SaisieSoldes s;
  s.Solde = solde_->text().toStdString();
  s.Soldes = Textes(soldes_);
  const LectureSoldes l = LitSoldes(c_, s);
  if (l.invalide) {
    // A negative invalid index points at the account box; any other index is the associate box at
    // that position.
    RefuseBoite(this, *l.invalide < 0 ? solde_ : soldes_[*l.invalide], Q(MessagesSoldes::SoldeNonValide));
    return;
  }
  // The typed account balance is kept unless the sums differ and the user accepts the correction,
  // in which case the associates' sum replaces it.
  Monnaie compte = l.compte;
  if (!l.egal()) {
    // "Yes, correct it": the account takes the associates' sum; "No": back to the boxes.
    if (dialogues().Message(this, "Attention", Q(MessagesSoldes::SommeDifferente), Dialogues::Boutons::OuiNon,
                            Dialogues::Icone::Question) != Dialogues::Choix::Oui)
      return;
    compte = l.somme;
  }
  // Nothing is written to the journal until every box has been read and the sums agree or were
  // corrected.
  EnregistreSoldesGroupe(c_, compte, l.medecins);
  accept();
}

// Edits the account's opening balance alone. There is no cancel button, so leaving without saving
// is only by closing the window or pressing Escape.
FormSolde2::FormSolde2(Compta& c, QWidget* parent) : QDialog(parent), c_(c) {
  setObjectName("FormSolde2");
  setWindowTitle(QString::fromStdString(NomDuCarnolet(c.NomCompta)));
  // Only the account text from SoldesAffiches is used here; the associates' balances are neither
  // shown nor changed.
  solde_ = new QLineEdit(QString::fromStdString(SoldesAffiches(c, SeparateurDecimal()).Solde), this);
  solde_->setObjectName("Solde");
  auto* libelle = new QLabel("Solde du compte en début d'année (au 1er janvier):", this);
  libelle->setBuddy(solde_);
  auto* ok = Bouton(this, "BtOk", "Ok");
  ok->setDefault(true);
  auto* h = new QHBoxLayout;
  h->addWidget(solde_, 1);
  h->addWidget(ok);
  auto* l = new QVBoxLayout(this);
  l->addWidget(libelle);
  l->addLayout(h);
  connect(ok, &QPushButton::clicked, this, &FormSolde2::Ok);
  solde_->setFocus();
  // The whole text is selected so the first keystroke replaces the old balance.
  solde_->selectAll();
}

// LitSoldeSaisi returns nothing for unreadable input. The box is then refused and the window stays
// open; otherwise the value is stored and the window closes.
void FormSolde2::Ok() {
  const std::optional<Monnaie> v = LitSoldeSaisi(solde_->text().toStdString());
  if (!v) {
    RefuseBoite(this, solde_, Q(MessagesSoldes::SoldeNonValide));
    return;
  }
  EnregistreSoldeCompte(c_, *v);
  accept();
}

}  // namespace qjk::ui
