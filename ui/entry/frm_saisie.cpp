// The shared part of the entry dialogs.
#include "ui/entry/frm_saisie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/entry/saisie_nombres.h"
#include "ui/entry/cadre_mois.h"
#include "ui/group/lignes_medecins.h"
#include "ui/main/controles.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// A length of 0 leaves both the character limit and the width open. With a length of 2, the box
// takes 2 characters and is as wide as "0000" plus 12 pixels.
QLineEdit* Boite(QWidget* parent, const char* nom, int longueur = 0) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(nom);
  if (longueur > 0) {
    b->setMaxLength(longueur);
    // Wide enough for its characters and a margin, not more.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QString(longueur + 2, '0')) + 12);
  }
  return b;
}

}  // namespace

// Only the shared widgets are built here. The subclass places them through Dispose and sets its
// own tab order. The month box starts on the month MoisAffiche gives for the journal.
FrmSaisie::FrmSaisie(Espace& espace, int slot, ModeSaisie mode, const NomsBoutons& noms, QWidget* parent)
    : QDialog(parent), espace_(espace), slot_(slot), mode_(mode) {
  jour_ = Boite(this, "Jour", 2);
  mois_ = Boite(this, "Mois", 2);
  mois_->setText(QString::number(MoisAffiche(compta())));
  libelle_ = Boite(this, "Libelle");
  libelle_->setMaxLength(30);
  labelMontant_ = new QLabel("Montant:", this);
  montant_ = Boite(this, "Montant");
  labelTVA_ = new QLabel("Tva", this);
  tva_ = new QComboBox(this);
  tva_->setObjectName("TVA");
  tva_->setEditable(true);
  tva_->setInsertPolicy(QComboBox::NoInsert);
  // The rate can be typed freely. NoInsert keeps a typed rate out of the list, and the text is
  // still read as the rate.
  tva_->addItems({"  0%", "2.1%", "5.5%", "19.6%"});
  tva_->setCurrentText("19.6%");
  labelHT_ = new QLabel(QString::fromUtf8(noms.ht), this);
  ht_ = Boite(this, "HT");
  justificatif_ = Boite(this, "Justificatif", 10);
  coche_ = new QCheckBox("Coché:", this);
  coche_->setObjectName("Coche");
  labelAides_ = new QLabel(QString::fromUtf8(noms.aides), this);
  labelAides_->setWordWrap(true);
  aides_ = new QListWidget(this);
  aides_->setObjectName("ListeLibelle");
  // The filter lets Enter in the help list pick a text instead of pressing the default button.
  aides_->installEventFilter(this);
  okRessaisir_ = Bouton(this, noms.ressaisir, "Ok Ressaisir");
  ok_ = Bouton(this, "OKButton", "Ok Quitter");
  // As the default button, "Ok Quitter" is what Enter in any box presses.
  ok_->setDefault(true);
  quitter_ = Bouton(this, "CancelButton", "&Quitter");
  aide_ = Bouton(this, "BtAide", "&Aide");
  cadreMois_ = new CadreMois(QString::fromUtf8(noms.cadre), this);
  // One line into the journal credited or debited, nothing more.
  okRessaisir_->setVisible(!Virement());
  cadreMois_->setVisible(!Virement());
  labelMontant_->setObjectName("LabelMontant");
  labelTVA_->setObjectName("LabelTVA");
  labelHT_->setObjectName("LabelHT");
  // Only a journal that manages VAT shows the VAT boxes and gets the subclass's caption for the
  // amount.
  MontreTVA(compta().GereTVA);
  if (compta().GereTVA) labelMontant_->setText(QString::fromUtf8(noms.montant));

  connect(montant_, &QLineEdit::textEdited, this, &FrmSaisie::MontantTape);
  connect(ht_, &QLineEdit::textEdited, this, &FrmSaisie::HTTape);
  connect(tva_, &QComboBox::currentTextChanged, this, &FrmSaisie::TauxChange);
  connect(aides_, &QListWidget::itemDoubleClicked, this, &FrmSaisie::ChoisitAide);
  // The dialog closes only when the line went in. After a refusal it stays open on what was typed.
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (Valide()) accept();
  });
  // After a line goes in, Vide clears only what the subclass lists, and the cursor goes back to
  // the label for the next line.
  connect(okRessaisir_, &QPushButton::clicked, this, [this] {
    if (!Valide()) return;
    Vide();
    libelle_->setFocus();
  });
  connect(cadreMois_, &CadreMois::valide, this, [this] {
    if (ValideSerie()) accept();
  });
  connect(quitter_, &QPushButton::clicked, this, &QDialog::reject);
  connect(aide_, &QPushButton::clicked, this, &FrmSaisie::aideDemandee);
  jour_->setFocus();
}

char FrmSaisie::Separateur() const { return SeparateurDecimal(); }

// A list can have a current row with nothing selected. For example, row 2 is current but the
// selection was cleared: -1 is returned, and core treats that as no choice.
int FrmSaisie::LigneChoisie(const QListWidget* l) {
  return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
}

// The stretch factors give the boxes three fifths of the width and the right column two fifths.
// The help list takes the spare height of its column.
void FrmSaisie::Dispose(QLayout* champs, std::initializer_list<QWidget*> sousLesAides) {
  auto* droite = new QVBoxLayout;
  droite->addWidget(labelAides_);
  droite->addWidget(aides_, 1);
  for (QWidget* w : sousLesAides) droite->addWidget(w);
  auto* haut = new QHBoxLayout;
  haut->addLayout(champs, 3);
  haut->addLayout(droite, 2);
  auto* boutons = new QHBoxLayout;
  for (QPushButton* b : {okRessaisir_, ok_, quitter_}) boutons->addWidget(b);
  boutons->addStretch(1);
  boutons->addWidget(aide_);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut, 1);
  l->addLayout(boutons);
}

void FrmSaisie::MontreTVA(bool tva) {
  for (QWidget* w : std::initializer_list<QWidget*>{labelTVA_, tva_, labelHT_, ht_}) w->setVisible(tva);
}

// A day of 0 leaves the day box empty, and trailing spaces are cut from the label. MontantTape
// then fills HT from the amount and marks the amount as the box typed last.
void FrmSaisie::Preremplit(const Ecriture& v) {
  jour_->setText(v.Jour > 0 ? QString::number(v.Jour) : QString());
  mois_->setText(QString::number(v.Mois));
  libelle_->setText(Q(v.Libelle.sansEspacesFin()));
  montant_->setText(QString::fromStdString(TexteMontantSaisi(v.Montant, Separateur())));
  MontantTape();
}

// The amount counts as typed last even without VAT. HT is rewritten only when HTDepuisMontant
// returns a value, so an amount it cannot read leaves HT as it was.
void FrmSaisie::MontantTape() {
  tapee_ = BoiteTVA::Montant;
  if (!compta().GereTVA) return;
  if (auto h = HTDepuisMontant(montant_->text().toStdString(), tva_->currentText().toStdString(), Separateur()))
    ht_->setText(QString::fromStdString(*h));
}

// This mirrors MontantTape: HT becomes the box typed last, and the amount changes only when
// MontantDepuisHT returns a value.
void FrmSaisie::HTTape() {
  tapee_ = BoiteTVA::HT;
  if (!compta().GereTVA) return;
  if (auto m = MontantDepuisHT(ht_->text().toStdString(), tva_->currentText().toStdString(), Separateur()))
    montant_->setText(QString::fromStdString(*m));
}

void FrmSaisie::TauxChange() {
  if (!compta().GereTVA) return;
  // core recomputes from the box typed last. With 100 typed in the amount box, a new rate keeps
  // 100 and changes HT.
  const BoitesTVA b = qjk::TauxChange({montant_->text().toStdString(), ht_->text().toStdString()}, tapee_,
                                      tva_->currentText().toStdString(), Separateur());
  // setText does not emit textEdited, so rewriting a box here does not change which box counts as
  // typed last.
  if (QString::fromStdString(b.Montant) != montant_->text()) montant_->setText(QString::fromStdString(b.Montant));
  if (QString::fromStdString(b.HT) != ht_->text()) ht_->setText(QString::fromStdString(b.HT));
}

void FrmSaisie::RemplitAides(const std::vector<ElementAide>& aides) {
  aides_->clear();
  for (const ElementAide& a : aides) {
    auto* item = new QListWidgetItem(QString::fromStdString(a.Texte), aides_);
    // The position goes with each item so that ChoisitAide can hand it to AideChoisie.
    item->setData(Qt::UserRole, a.Position);
  }
}

void FrmSaisie::ChoisitAide(QListWidgetItem* item) {
  if (!item) return;
  libelle_->setText(item->text());
  AideChoisie(item->data(Qt::UserRole).toInt());
  // The wording is chosen: the amount is what the user types next.
  montant_->setFocus();
}

bool FrmSaisie::eventFilter(QObject* o, QEvent* e) {
  // Enter on a help text takes it, as a double-click does, instead of validating the dialog.
  if (o == aides_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      if (QListWidgetItem* item = aides_->currentItem()) ChoisitAide(item);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

QWidget* FrmSaisie::Champ(ChampSaisie c) const {
  switch (c) {
    case ChampSaisie::Jour: return jour_;
    case ChampSaisie::Mois: return mois_;
    case ChampSaisie::Libelle: return libelle_;
    case ChampSaisie::Montant: return montant_;
    case ChampSaisie::TVA: return tva_;
    case ChampSaisie::HT: return ht_;
    case ChampSaisie::Justificatif: return justificatif_;
    // The three month fields are boxes of the months frame. Any field not listed goes to the day
    // box, and subclasses take their own fields first.
    case ChampSaisie::PremierMois:
    case ChampSaisie::DernierMois:
    case ChampSaisie::Pas: return cadreMois_->Boite(c);
    default: return jour_;
  }
}

// The message comes first, then the focus. A text box also gets all its text selected, so typing
// replaces the refused value.
void FrmSaisie::Refuse(const RefusSaisie& r) {
  dialogues().Message(this, "QJK", QString::fromStdString(r.message), Dialogues::Boutons::Ok,
                      Dialogues::Icone::Avertissement);
  QWidget* w = Champ(r.champ);
  w->setFocus();
  if (auto* b = qobject_cast<QLineEdit*>(w)) b->selectAll();
}

// The line is built and checked in core, then inserted and computed. ligneEcrite_ changes only
// after the insertion succeeded, and ligneAjoutee reports the month and position core chose.
bool FrmSaisie::Valide() {
  const LigneSaisie l = Construit();
  if (l.refus) {
    Refuse(*l.refus);
    return false;
  }
  const AjoutLigne a = AjouteLigneSaisie(compta(), espace_.resultats(slot_), l.ligne);
  if (a.refus) {
    // The month is full: the dialog stays open on what was typed.
    dialogues().Message(this, "Attention", QString::fromStdString(*a.refus), Dialogues::Boutons::Ok,
                        Dialogues::Icone::Avertissement);
    mois_->setFocus();
    mois_->selectAll();
    return false;
  }
  ligneEcrite_ = l.ligne;
  emit ligneAjoutee(l.ligne.Mois, a.position);
  return true;
}

// Unlike Valide, this leaves ligneEcrite_ alone and reports no position. Refused months are shown
// even when other months took the line.
bool FrmSaisie::ValideSerie() {
  const LignesSerie l = ConstruitSerie();
  if (l.refus) {
    Refuse(*l.refus);
    return false;
  }
  const AjoutSerie a = AjouteSerie(compta(), espace_.resultats(slot_), l.ligne, l.mois);
  if (!a.refus.empty()) {
    QStringList mois;
    for (const std::string& r : a.refus) mois << QString::fromStdString(r);
    dialogues().Message(this, "Attention", mois.join('\n'), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  }
  // The dialog stays open only when no month took the line.
  if (a.inserees == 0) return false;
  emit lignesAjoutees();
  return true;
}

}  // namespace qjk::ui
