// The receipt entry dialog.
#include "ui/entry/frm_saisie_recette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/entry/listes_saisie.h"
#include "core/group/associes.h"
#include "core/main/carnolets.h"
#include "ui/entry/cadre_mois.h"

namespace qjk::ui {

// Simple entry: the private constructor builds the whole form in ModeSaisie::Simple, with nothing
// filled in.
FrmSaisieRecette::FrmSaisieRecette(Espace& espace, int slot, QWidget* parent)
    : FrmSaisieRecette(espace, slot, ModeSaisie::Simple, parent) {}

// The private constructor runs first, so every box already exists when Preremplit copies the
// expense into it.
FrmSaisieRecette::FrmSaisieRecette(Espace& espace, int slot, const Ecriture& virement, QWidget* parent)
    : FrmSaisieRecette(espace, slot, ModeSaisie::Virement, parent) {
  Preremplit(virement);
  // Day, month, label and amount come from the expense: the origin is what is left to choose.
  origine_->setFocus();
}

FrmSaisieRecette::FrmSaisieRecette(Espace& espace, int slot, ModeSaisie mode, QWidget* parent)
    : FrmSaisie(espace, slot, mode,
                {"OKbuttomRessaisir", "Montant TTC", "Montant Ht",
                 "Saisie rapide du libellé: Double-Cliquer  sur une ligne", "Ecriture multiple : sur plusieurs mois"},
                parent) {
  const Compta& c = compta();
  setObjectName("FRMSaisieRecette");
  const QString nom = QString::fromStdString(NomDuCarnolet(c.NomCompta));
  // Virement() is true in the mode given by the transfer constructor, and the title changes with
  // it.
  setWindowTitle((Virement() ? "Virement: créditer " : "Saisie recettes de ") + nom);

  origine_ = new QListWidget(this);
  origine_->setObjectName("Origine");
  // The origins keep the order of ListeOriginesRecette, and Champs reads the selected row number
  // back through LigneChoisie.
  for (const ElementListe& e : ListeOriginesRecette(c)) origine_->addItem(QString::fromStdString(e.Texte));
  groupe_ = new QGroupBox("Si groupe, quel médecin dépose?", this);
  groupe_->setObjectName("FrameGroupe");
  medecins_ = new QListWidget(groupe_);
  medecins_->setObjectName("ListMedecin");
  for (const ElementListe& e : ListeMedecins(c)) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.Texte), medecins_);
    // Each item keeps the associate's Code under Qt::UserRole, and Champs reads that code back
    // rather than the row number.
    item->setData(Qt::UserRole, e.Code);
  }
  (new QVBoxLayout(groupe_))->addWidget(medecins_);
  // The box is hidden for a single-practitioner journal, and Champs also checks c.Groupe, so a
  // selection made there never counts.
  groupe_->setVisible(c.Groupe);
  RemplitAides(RemplitAidesRecettes(c.AidesRecettes));

  auto* champs = new QGridLayout;
  int r = 0;
  // Adds one form row: the label goes in column 0 and is the buddy of w, so its shortcut focuses
  // w. A list's label aligns to the top. With suite, both widgets share column 1 in a stretched
  // horizontal layout. r moves down one row each time.
  auto ligne = [&](const QString& libelle, QWidget* w, QWidget* suite = nullptr) {
    auto* l = new QLabel(libelle, this);
    l->setBuddy(w);
    champs->addWidget(l, r, 0, qobject_cast<QListWidget*>(w) ? Qt::AlignTop : Qt::Alignment());
    if (suite) {
      auto* h = new QHBoxLayout;
      h->addWidget(w);
      h->addWidget(suite);
      h->addStretch(1);
      champs->addLayout(h, r++, 1);
    } else {
      champs->addWidget(w, r++, 1);
    }
  };
  // The month box sits on the day's row, with its own label inside a margin-free widget so that it
  // lines up with the day.
  auto* moisLigne = new QWidget(this);
  auto* hm = new QHBoxLayout(moisLigne);
  hm->setContentsMargins(0, 0, 0, 0);
  auto* labelMois = new QLabel("Mois", moisLigne);
  labelMois->setBuddy(mois_);
  hm->addWidget(labelMois);
  hm->addWidget(mois_);
  ligne("Jour", jour_, moisLigne);
  ligne("Libellé:", libelle_);
  // The amount row is built by hand because column 1 holds five widgets: amount, VAT label and
  // box, and pre-tax label and box.
  champs->addWidget(labelMontant_, r, 0);
  auto* montants = new QHBoxLayout;
  montants->addWidget(montant_);
  montants->addWidget(labelTVA_);
  montants->addWidget(tva_);
  montants->addWidget(labelHT_);
  montants->addWidget(ht_);
  champs->addLayout(montants, r++, 1);
  ligne("Origine:", origine_);
  ligne("Justificatif:", justificatif_, coche_);
  // The associate box and the multi-month frame span both columns.
  champs->addWidget(groupe_, r++, 0, 1, 2);
  champs->addWidget(cadreMois_, r++, 0, 1, 2);
  // The empty row after the last one takes all extra height, so the fields stay packed at the top.
  champs->setRowStretch(r, 1);
  // Lists as tall as their items (six origins, eleven names at most), not more.
  const int rangee = fontMetrics().height() + 4;
  // Worked numbers: with a font 14 pixels high, rangee is 18, so origins stop at 126 pixels and
  // ten names at 18 × 11 = 198.
  origine_->setMaximumHeight(rangee * 7);
  medecins_->setMaximumHeight(rangee * (medecins_->count() + 1));

  Dispose(champs, {});

  // Top to bottom, then the help list and the buttons.
  QWidget* ordre[] = {jour_, mois_, libelle_, montant_, tva_, ht_, origine_, justificatif_, coche_, medecins_,
                      cadreMois_->premier(), cadreMois_->dernier(), cadreMois_->pas(), cadreMois_->bouton(),
                      aides_, okRessaisir_, ok_, quitter_, aide_};
  // Each widget is chained after the one before it, so Tab follows the array from the day to the
  // help button.
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
  resize(760, 540);
}

LigneSaisie FrmSaisieRecette::Construit() const { return LigneRecette(compta(), Champs()); }

// Built from the same fields as a single line, plus the first month, last month and step read from
// the month frame.
LignesSerie FrmSaisieRecette::ConstruitSerie() const { return SerieRecette(compta(), Champs(), cadreMois_->Champs()); }

ChampsRecette FrmSaisieRecette::Champs() const {
  ChampsRecette s;
  LitChampsCommuns(s);
  s.Origine = LigneChoisie(origine_);
  const QListWidgetItem* m = medecins_->currentItem();
  // An item can be current without being selected, so both are required. Otherwise the code stays
  // 0.
  s.Medecin = compta().Groupe && m && m->isSelected() ? m->data(Qt::UserRole).toInt() : 0;
  return s;
}

QWidget* FrmSaisieRecette::Champ(ChampSaisie c) const {
  return c == ChampSaisie::Origine ? origine_ : FrmSaisie::Champ(c);
}

void FrmSaisieRecette::Vide() {
  // Only the label, amount, voucher and tick are cleared. The day, month, origin and associate
  // keep their values.
  for (QLineEdit* b : {libelle_, montant_, justificatif_}) b->clear();
  coche_->setChecked(false);
}

void FrmSaisieRecette::AideChoisie(int position) {
  // A position read from the file may point past the list: then nothing is selected.
  if (position >= 0 && position < origine_->count()) origine_->setCurrentRow(position);
}

}  // namespace qjk::ui
