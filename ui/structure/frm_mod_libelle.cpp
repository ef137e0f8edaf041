// The label editor window.
#include "ui/structure/frm_mod_libelle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qjk::ui {

// Works on the journal c through the stored reference, so c must outlive the dialog. mode picks
// which labels ListeLibelles, LibelleElement and ModifieLibelle handle: receipt origins or expense
// columns.
FrmModLibelle::FrmModLibelle(Compta& c, ModeLibelle mode, QWidget* parent) : QDialog(parent), c_(c), mode_(mode) {
  setObjectName("FrmModLibelle");
  const QString nom = QString::fromStdString(c.NomCompta);
  setWindowTitle(mode == ModeLibelle::Recette ? "Modification de libellé de l'origine des recettes de" + nom
                                              : "Modification de libellé de destination des dépenses de" + nom);
  liste_ = new QListWidget(this);
  liste_->setObjectName("Liste");
  texte_ = new QLineEdit(this);
  texte_->setObjectName("Texte");
  consigne_ = new QLabel("Double-Cliquer sur la ligne à modifier:", this);
  consigne_->setObjectName("LabelConsigne");
  invite_ = new QLabel("Modifier le libellé:", this);
  invite_->setObjectName("LabelModifier");
  enregistre_ = new QPushButton("Enregistre la modification du libellé", this);
  enregistre_->setObjectName("BtEnregistrer");
  annule_ = new QPushButton("Annule la modification du libellé", this);
  annule_->setObjectName("BtAnnulerModif");
  // Neither Annule nor Quitter becomes the default button when focused, so Enter reaches only the
  // button Montre makes the default.
  annule_->setAutoDefault(false);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("BtQuitter");
  quitter->setAutoDefault(false);

  auto* edition = new QHBoxLayout;
  edition->addWidget(enregistre_);
  edition->addWidget(annule_);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(consigne_);
  l->addWidget(liste_, 1);
  l->addWidget(invite_);
  l->addWidget(texte_);
  l->addLayout(edition);
  l->addLayout(bas);
  resize(520, 560);

  // Activation opens an item: a double-click, or Enter where the style activates on it. The event
  // filter handles Enter itself.
  connect(liste_, &QListWidget::itemActivated, this, &FrmModLibelle::Choisit);
  liste_->installEventFilter(this);
  connect(enregistre_, &QPushButton::clicked, this, &FrmModLibelle::Enregistre);
  connect(annule_, &QPushButton::clicked, this, &FrmModLibelle::Annule);
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  // Starts in list mode on the first row, with no item open.
  Charge(0);
}

bool FrmModLibelle::eventFilter(QObject* objet, QEvent* e) {
  // Enter on the list opens the item and stops there: passed on to the dialog, it would press
  // the save button that opening has just made the default, saving the label unchanged.
  if (objet == liste_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // With no current row, Enter is passed on untouched.
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && liste_->currentItem()) {
      Choisit(liste_->currentItem());
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

void FrmModLibelle::Charge(int selection) {
  // The list is rebuilt from the journal each time, so a saved label shows as the journal now
  // holds it. Setting element_ back to -1 makes Enregistre do nothing until an item is opened
  // again.
  liste_->clear();
  for (const std::string& t : ListeLibelles(c_, mode_)) liste_->addItem(QString::fromStdString(t));
  texte_->clear();
  element_ = -1;
  Montre(false);
  liste_->setCurrentRow(selection);
  liste_->setFocus();
}

void FrmModLibelle::Montre(bool edition) {
  consigne_->setVisible(!edition);
  invite_->setVisible(edition);
  texte_->setVisible(edition);
  enregistre_->setVisible(edition);
  annule_->setVisible(edition);
  // Enter saves while a label is being edited; otherwise it opens the item (the list's own key).
  enregistre_->setDefault(edition);
}

void FrmModLibelle::Choisit(QListWidgetItem* item) {
  if (!item) return;
  // The row number is the index given to LibelleElement and ModifieLibelle, so the list must keep
  // the order ListeLibelles returned.
  element_ = liste_->row(item);
  texte_->setText(QString::fromStdString(LibelleElement(c_, mode_, element_)));
  Montre(true);
  texte_->setFocus();
  texte_->selectAll();
}

void FrmModLibelle::Enregistre() {
  if (element_ < 0) return;
  const int ligne = element_;
  // modifie_ only ever goes from false to true: a later save that ModifieLibelle reports as failed
  // keeps an earlier true. The list is then reloaded with the saved row selected.
  if (ModifieLibelle(c_, mode_, element_, texte_->text().toStdString())) modifie_ = true;
  Charge(ligne);
}

// Returns to list mode on the row being edited, or on row 0 when none was open (element_ -1 gives
// max(-1, 0) = 0). The journal is not touched.
void FrmModLibelle::Annule() { Charge(std::max(element_, 0)); }

}  // namespace qjk::ui
