// The search window.
#include "ui/check/frm_cherche.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/workspace/imprimante_texte.h"
#include "ui/check/textes_controle_ui.h"
#include "ui/main/dialogues.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {
namespace {

// A longueur of 0 leaves QLineEdit's own maximum length in place.
QLineEdit* Boite(QWidget* parent, const char* nom, int longueur = 0) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(nom);
  if (longueur > 0) e->setMaxLength(longueur);
  return e;
}

// Each item keeps its choice code under Qt::UserRole, which Code reads back.
QListWidget* Choix(QWidget* parent, const char* nom, const std::vector<ElementChoix>& elements) {
  auto* l = new QListWidget(parent);
  l->setObjectName(nom);
  for (const ElementChoix& e : elements) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.texte), l);
    item->setData(Qt::UserRole, e.code);
  }
  return l;
}

int Code(const QListWidget* l) {
  const QListWidgetItem* i = l->currentItem();
  // 0 means no criterion from that list. This is the case when no line is current, or when the
  // current line is not selected.
  return i && i->isSelected() ? i->data(Qt::UserRole).toInt() : 0;
}

std::string S(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

// The journal is held as const: the window searches and prints but never changes it.
FrmCherche::FrmCherche(const Compta& c, Dialogues& d, QWidget* parent) : QDialog(parent), c_(c), d_(d) {
  setObjectName("FrmCherche");
  setWindowTitle("Cherche dans " + QString::fromStdString(c.NomCompta));

  // Day and month take at most 2 characters, the label 30 and the cheque number 20.
  jour_ = Boite(this, "Jour", 2);
  mois_ = Boite(this, "Mois", 2);
  libelle_ = Boite(this, "Libelle", 30);
  montant_ = Boite(this, "Montant");
  // Created beside the amount it qualifies, so that Tab reaches it from there.
  ht_ = new QCheckBox("Ht", this);
  ht_->setObjectName("HT");
  justificatif_ = Boite(this, "Justificatif");
  cheque_ = Boite(this, "Cheque", 20);
  origine_ = Choix(this, "Origine", ChoixOrigines(c));
  frais_ = Choix(this, "ListeFrais", ChoixDestinations(c));
  recette_ = Choix(this, "OrigineRecette", ChoixRecettes(c));
  liste_ = new QListWidget(this);
  liste_->setObjectName("List");
  // The fixed-pitch font keeps the result columns aligned.
  liste_->setFont(PoliceFixe());

  auto* cadre = new QGroupBox("A chercher", this);
  auto* formulaire = new QFormLayout;
  formulaire->addRow("Jour:", jour_);
  formulaire->addRow("Mois:", mois_);
  formulaire->addRow("Libellé contient:", libelle_);
  auto* montant = new QHBoxLayout;
  montant->addWidget(montant_);
  montant->addWidget(ht_);
  formulaire->addRow("Montant:", montant);
  formulaire->addRow("No justificatif:", justificatif_);
  formulaire->addRow("No chèque ou mode:", cheque_);
  auto* listes = new QHBoxLayout;
  auto colonne = [this, listes](const QString& titre, QListWidget* l) {
    auto* v = new QVBoxLayout;
    v->addWidget(new QLabel(titre, this));
    v->addWidget(l);
    listes->addLayout(v);
  };
  colonne("Dépense payée à partir de :", origine_);
  colonne("Rubriques frais:", frais_);
  colonne("Origine d'une recette:", recette_);
  auto* dansCadre = new QVBoxLayout(cadre);
  dansCadre->addLayout(formulaire);
  dansCadre->addLayout(listes);

  auto* chercher = BoutonControle(this, "BtChercher", "&Chercher");
  // As the default button, Chercher is pressed by Enter in any box.
  chercher->setDefault(true);
  auto* raz = BoutonControle(this, "BtRAZ", "&RAZ");
  raz->setToolTip("Efface les critères.");
  auto* imprimer = BoutonControle(this, "CommandImprimer", "&Imprimer");
  auto* quitter = BoutonControle(this, "CommandQuitter", "&Quitter");
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(chercher);
  boutons->addWidget(raz);
  boutons->addStretch();
  boutons->addWidget(imprimer);
  boutons->addWidget(quitter);

  auto* l = new QVBoxLayout(this);
  l->addWidget(cadre);
  l->addWidget(liste_, 1);
  l->addLayout(boutons);
  resize(820, 640);

  connect(chercher, &QPushButton::clicked, this, &FrmCherche::Chercher);
  connect(raz, &QPushButton::clicked, this, &FrmCherche::RAZ);
  connect(imprimer, &QPushButton::clicked, this, &FrmCherche::Imprimer);
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  jour_->setFocus();
}

void FrmCherche::Chercher() {
  CriteresRecherche k;
  k.jour = S(jour_);
  k.mois = S(mois_);
  k.libelle = S(libelle_);
  k.montant = S(montant_);
  k.justificatif = S(justificatif_);
  k.cheque = S(cheque_);
  k.ht = ht_->isChecked();
  k.origine = Code(origine_);
  k.destination = Code(frais_);
  k.typeRecette = Code(recette_);
  // The amount is read with the user's decimal separator.
  const ResultatRecherche r = Cherche(c_, k, SeparateurUtilisateur());
  // The amount box is rewritten with the amount text the search returns.
  montant_->setText(QString::fromStdString(r.montant));
  // The raw result lines are kept for Imprimer, which prints them rather than the list's expanded
  // texts.
  lignes_ = r.lignes;
  liste_->clear();
  // Tabs are laid out as on paper, every eight characters of the fixed-pitch font.
  for (const std::string& ligne : lignes_) liste_->addItem(QString::fromStdString(TexteAImprimer(ligne, 0)));
}

void FrmCherche::RAZ() {
  // RAZ clears only the criteria: the Ht box and the last results stay as they were.
  for (QLineEdit* e : {jour_, mois_, libelle_, montant_, justificatif_, cheque_}) e->clear();
  for (QListWidget* l : {origine_, frais_, recette_}) {
    l->clearSelection();
    // Clearing both the selection and the current item makes Code return 0 for each list.
    l->setCurrentItem(nullptr);
  }
  jour_->setFocus();
}

void FrmCherche::Imprimer() {
  // Prints the lines of the last search; before any search there are none.
  Imprime(this, d_, [this](Imprimante& p) { return ImprimeRecherche(p, lignes_); });
}

}  // namespace qjk::ui
