// The turnover and sharing window.
#include "ui/group/form_repartition.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/entry/listes_saisie.h"
#include "core/main/carnolets.h"
#include "ui/group/lignes_medecins.h"

namespace qjk::ui {
namespace {

// A type outside the label table, as a damaged file may hold, shows as empty text instead of
// indexing past the table.
QString LibelleType(std::int16_t type) {
  return type >= 0 && type < static_cast<int>(LibellesRepartitionColonne.size()) ? Q(LibellesRepartitionColonne[type])
                                                                                  : QString();
}

}  // namespace

FormRepartition::FormRepartition(Compta& c, QWidget* parent)
    : QDialog(parent), c_(c), copie_(CopieParametresPartage(c)) {
  setObjectName("FormRepartition");
  setWindowTitle("Chiffres de " + QString::fromStdString(NomDuCarnolet(c.NomCompta)));

  medecins_ = new QListWidget(this);
  medecins_->setObjectName("List2");
  for (int a = 1; a <= NombreMedecins; ++a) {
    // Each item shows the number and the name, and keeps the associate's number from 1 under
    // Qt::UserRole.
    auto* item = new QListWidgetItem(QString("%1  %2").arg(a).arg(QString::fromStdString(c.NomsMedecins[a])), medecins_);
    item->setData(Qt::UserRole, a);
  }
  auto* activite = new QGroupBox("Activité par médecin", this);
  activite->setObjectName("FrameActivite");
  auto* gm = new QGridLayout(activite);
  for (int m = 0; m < NombreMois; ++m) {
    mois_[m] = new QLineEdit(activite);
    mois_[m]->setObjectName(QString("Montant(%1)").arg(m));
    auto* l = new QLabel(Q(MoisChiffres[m]), activite);
    l->setBuddy(mois_[m]);
    // Six months per column pair: index 7 sits on row 1, with its label in column 2 and its box in
    // column 3. The total takes row 6 of columns 2 and 3.
    gm->addWidget(l, m % 6, (m / 6) * 2);
    gm->addWidget(mois_[m], m % 6, (m / 6) * 2 + 1);
    // The total is redrawn on every keystroke in any month box.
    connect(mois_[m], &QLineEdit::textChanged, this, &FormRepartition::AfficheTotal);
  }
  total_ = new QLabel(activite);
  total_->setObjectName("Labeltt");
  gm->addWidget(new QLabel("Total:", activite), 6, 2);
  gm->addWidget(total_, 6, 3);
  auto* consigne = new QLabel(
      "Cliquer sur le nom d'un utilisateur  puis remplir les chiffres d'affaire pour chaque mois. "
      "Appuyer ensuite sur le bouton \"Ok\" pour enregistrer.",
      this);
  consigne->setWordWrap(true);

  auto* partage = new QGroupBox("Répartition des frais entre les médecins", this);
  partage->setObjectName("FrameRepartitionDefaut");
  auto* lp = new QVBoxLayout(partage);
  modes_ = new QButtonGroup(this);
  for (int k = 0; k < static_cast<int>(LibellesRepartitionDefaut.size()); ++k) {
    auto* option = new QRadioButton(Q(LibellesRepartitionDefaut[k]), partage);
    option->setObjectName(QString("RepartitionDefaut(%1)").arg(k));
    // A button's id is its index in LibellesRepartitionDefaut, so checkedId gives the default mode
    // value directly.
    modes_->addButton(option, k);
    lp->addWidget(option);
  }
  // When the stored default matches no button, none is checked, and Ok then keeps the stored
  // value.
  if (QAbstractButton* b = modes_->button(copie_.RepartitionDefaut)) b->setChecked(true);
  colonnes_ = new QTreeWidget(partage);
  colonnes_->setObjectName("RepartitionColonne");
  colonnes_->setHeaderLabels({"Rubrique de frais", "Répartition"});
  colonnes_->setRootIsDecorated(false);
  for (const ElementListe& e : ListeFraisDepense(c)) {
    // Each destination row keeps its code under Qt::UserRole, and column 1 shows its current type.
    auto* item = new QTreeWidgetItem(colonnes_, {QString::fromStdString(e.Texte), LibelleType(copie_.RepartitionColonne[e.Code])});
    item->setData(0, Qt::UserRole, e.Code);
  }
  colonnes_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  typeColonne_ = new QComboBox(partage);
  typeColonne_->setObjectName("TypeRepartition");
  // The combo's index is the type value, which AfficheModes and ChoisitTypeColonne both rely on.
  for (std::string_view t : LibellesRepartitionColonne) typeColonne_->addItem(Q(t));
  auto* lt = new QHBoxLayout;
  auto* libelleType = new QLabel("Répartition de la rubrique:", partage);
  libelleType->setBuddy(typeColonne_);
  lt->addWidget(libelleType);
  lt->addWidget(typeColonne_, 1);
  lp->addWidget(colonnes_, 1);
  lp->addLayout(lt);

  auto* ok = new QPushButton("Ok ", this);
  ok->setObjectName("CommandOk");
  ok->setDefault(true);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("CommandQuitter");

  auto* gauche = new QVBoxLayout;
  auto* utilisateur = new QLabel("Utilisateur:", this);
  utilisateur->setBuddy(medecins_);
  gauche->addWidget(utilisateur);
  gauche->addWidget(medecins_, 1);
  auto* milieu = new QVBoxLayout;
  milieu->addWidget(activite);
  milieu->addWidget(consigne);
  milieu->addStretch(1);
  auto* haut = new QHBoxLayout;
  haut->addLayout(gauche, 1);
  haut->addLayout(milieu, 2);
  haut->addWidget(partage, 2);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut, 1);
  l->addLayout(boutons);

  // Tab goes from the list through the month boxes, then the options, the destinations, the type,
  // and the buttons.
  QWidget* precedent = medecins_;
  for (QLineEdit* b : mois_) {
    setTabOrder(precedent, b);
    precedent = b;
  }
  QList<QWidget*> suite;
  for (QAbstractButton* b : modes_->buttons()) suite << b;
  suite << colonnes_ << typeColonne_ << ok << quitter;
  for (QWidget* w : suite) {
    setTabOrder(precedent, w);
    precedent = w;
  }

  connect(medecins_, &QListWidget::currentRowChanged, this, &FormRepartition::ChoisitMedecin);
  // idToggled also fires for the button being unchecked, so only the newly checked one refreshes
  // the display.
  connect(modes_, &QButtonGroup::idToggled, this, [this](int, bool coche) {
    if (coche) AfficheModes();
  });
  connect(colonnes_, &QTreeWidget::currentItemChanged, this, [this] { AfficheModes(); });
  // activated fires only on a choice by the user, never when AfficheModes sets the index, so
  // showing a destination's type never writes it back.
  connect(typeColonne_, &QComboBox::activated, this, &FormRepartition::ChoisitTypeColonne);
  connect(ok, &QPushButton::clicked, this, &FormRepartition::Ok);
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
  // The first associate's figures show at once.
  medecins_->setCurrentRow(0);
  AfficheModes();
  resize(1000, 480);
  mois_[0]->setFocus();
}

void FormRepartition::ChoisitMedecin(int rangee) {
  // courant_ is the associate's number from 1, with 0 for none, while rows count from 0.
  // Reselecting the same associate does nothing.
  if (rangee + 1 == courant_) return;
  // The figures of the associate being left are read into copie_ before the boxes are refilled for
  // the new one.
  if (courant_ > 0 && !LitMois()) {
    // Back on the associate whose box is wrong: nothing typed is lost.
    const QSignalBlocker bloque(medecins_);
    // Blocking the signals keeps this return from running ChoisitMedecin again.
    medecins_->setCurrentRow(courant_ - 1);
    return;
  }
  // With no row selected, courant_ becomes 0 and every month box is disabled.
  courant_ = rangee >= 0 ? rangee + 1 : 0;
  const MoisSaisis t = ChiffresAffiches(copie_, courant_, SeparateurDecimal());
  for (int m = 0; m < NombreMois; ++m) {
    // Refilling a box sends no textChanged, so the total is computed once, after the loop.
    const QSignalBlocker bloque(mois_[m]);
    mois_[m]->setText(QString::fromStdString(t[m]));
    mois_[m]->setEnabled(courant_ > 0);
  }
  AfficheTotal();
}

bool FormRepartition::LitMois() {
  // LitChiffres gives the index of the first box it cannot read, and RefuseBoite points the user
  // to that box.
  const std::optional<int> faux = LitChiffres(copie_, courant_, Textes(mois_));
  if (!faux) return true;
  RefuseBoite(this, mois_[*faux], Q(ChiffreNonValide));
  return false;
}

void FormRepartition::AfficheTotal() {
  // The total comes from the texts in the boxes, so it follows what is typed before anything is
  // read into copie_.
  total_->setText(QString::fromStdString(TotalChiffres(Textes(mois_), SeparateurDecimal())));
}

void FormRepartition::AfficheModes() {
  // Each destination's mode counts only when the default is "En fonction du type de frais".
  const bool parColonne = modes_->checkedId() == RepartitionParColonne;
  colonnes_->setEnabled(parColonne);
  const QTreeWidgetItem* item = colonnes_->currentItem();
  // The type can be changed only with a destination selected and the per-destination default
  // checked.
  typeColonne_->setEnabled(parColonne && item);
  if (item) {
    const QSignalBlocker bloque(typeColonne_);
    // The combo shows the stored type of the selected destination.
    typeColonne_->setCurrentIndex(copie_.RepartitionColonne[item->data(0, Qt::UserRole).toInt()]);
  }
}

void FormRepartition::ChoisitTypeColonne(int type) {
  QTreeWidgetItem* item = colonnes_->currentItem();
  // A type of -1, meaning no item, is ignored.
  if (!item || type < 0) return;
  copie_.RepartitionColonne[item->data(0, Qt::UserRole).toInt()] = static_cast<std::int16_t>(type);
  item->setText(1, LibelleType(static_cast<std::int16_t>(type)));
}

void FormRepartition::Ok() {
  // The selected associate's boxes are read one last time, and a wrong box keeps the dialog open.
  if (courant_ > 0 && !LitMois()) return;
  // A damaged default mode, which no option shows, is kept as it was.
  if (modes_->checkedId() >= 0) copie_.RepartitionDefaut = static_cast<std::int16_t>(modes_->checkedId());
  // Names, figures and modes all reach the journal here in one step.
  EnregistreParametresPartage(c_, copie_);
  accept();
}

}  // namespace qjk::ui
