// The layout editor window.
#include "ui/structure/frm_modif_struct.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// A sunken, centred panel for one of the three column captions. The 150-pixel minimum width keeps
// the before, current and after panels from shrinking to their text.
QLabel* Cadre(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumWidth(150);
  return l;
}

// With autoDefault off, Enter does not press a button merely because it has focus, such as
// Supprimer. A click or Space still does.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// s_ is the working state CommenceEdition builds from the journal for this presentation. Place,
// Inserer and Supprimer pass only s_, and only Valide hands it to TermineEdition; Annuler rejects
// without that call.
FrmModifStruct::FrmModifStruct(Compta& c, int presentation, Dialogues& d, QWidget* parent)
    : QDialog(parent), c_(c), d_(d), s_(CommenceEdition(c, presentation)) {
  setObjectName("frmModifStruct");
  setWindowTitle("Modifier structure en cours de " + QString::fromStdString(c.NomCompta));
  position_ = new QScrollBar(Qt::Horizontal, this);
  position_->setObjectName("HScroll");
  // Every position a layout may fill, the 55th included.
  position_->setRange(0, ColonnesMax - 1);
  // A click in the bar's trough moves ten positions at once, while the arrows move one.
  position_->setPageStep(10);
  numero_ = new QLabel(this);
  numero_->setObjectName("LabelNoColonne");
  avant_ = Cadre(this, "Label0");
  courante_ = Cadre(this, "LabelNomCol");
  QFont gras = courante_->font();
  gras.setBold(true);
  courante_->setFont(gras);
  apres_ = Cadre(this, "Label2");
  catalogue_ = new QListWidget(this);
  catalogue_->setObjectName("Liste");
  for (const ElementCatalogue& e : CatalogueColonnes(c)) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.texte), catalogue_);
    // Each item keeps its column type in Qt::UserRole. Place reads the type back from there, not
    // from the row or the text.
    item->setData(Qt::UserRole, e.type);
  }
  auto* inserer = Bouton(this, "BtInserrer", "Inserer colonne avant");
  auto* supprimer = Bouton(this, "BtSupprimer", "Supprimer colonne");
  auto* ok = Bouton(this, "BtOk", "Ok");
  auto* annuler = Bouton(this, "BtAnnuler", "&Annuler");

  auto* haut = new QGridLayout;
  auto* colonne = new QHBoxLayout;
  colonne->addWidget(new QLabel("Colonne No", this));
  colonne->addWidget(numero_);
  colonne->addStretch();
  haut->addLayout(colonne, 0, 0, 1, 3);
  haut->addWidget(avant_, 1, 0);
  haut->addWidget(courante_, 1, 1);
  haut->addWidget(apres_, 1, 2);
  haut->addWidget(position_, 2, 0, 1, 3);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(inserer);
  boutons->addWidget(supprimer);
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut);
  l->addWidget(new QLabel("Double-cliquer sur la colonne à placer à cette position :", this));
  l->addWidget(catalogue_, 1);
  l->addLayout(boutons);
  resize(620, 560);

  // Each move of the bar, by drag, arrow or page step, sets the edited position and redraws the
  // three captions.
  connect(position_, &QScrollBar::valueChanged, this, [this](int v) {
    s_.courante = v;
    Rafraichit();
  });
  connect(catalogue_, &QListWidget::itemActivated, this, &FrmModifStruct::Place);
  connect(inserer, &QPushButton::clicked, this, &FrmModifStruct::Inserer);
  connect(supprimer, &QPushButton::clicked, this, &FrmModifStruct::Supprimer);
  connect(ok, &QPushButton::clicked, this, &FrmModifStruct::Valide);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  Rafraichit();
  position_->setFocus();
}

void FrmModifStruct::Rafraichit() {
  // Positions count from 0 in s_ and from 1 on screen: courante 0 shows "1", and the bar's top
  // value ColonnesMax - 1 shows ColonnesMax.
  numero_->setText(QString::number(s_.courante + 1));
  // LibellesAutour gives three captions: index 0 before, 1 at and 2 after the current position.
  const auto libelles = LibellesAutour(c_, s_);
  avant_->setText(QString::fromStdString(libelles[0]));
  courante_->setText(QString::fromStdString(libelles[1]));
  apres_->setText(QString::fromStdString(libelles[2]));
}

void FrmModifStruct::Place(QListWidgetItem* item) {
  if (!item) return;
  PoseColonne(s_, item->data(Qt::UserRole).toInt());
  Rafraichit();
}

void FrmModifStruct::Inserer() {
  // A message from InsereColonne means the insertion was refused. It is shown as a warning and the
  // captions are not redrawn.
  if (const auto message = InsereColonne(s_)) {
    d_.Message(this, "QJK", QString::fromStdString(*message), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  Rafraichit();
}

void FrmModifStruct::Supprimer() {
  SupprimeColonne(s_);
  Rafraichit();
}

void FrmModifStruct::Valide() {
  // The working state goes into the journal before the dialog closes as accepted.
  TermineEdition(c_, s_);
  accept();
}

}  // namespace qjk::ui
