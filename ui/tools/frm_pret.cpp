// The loan calculator window.
#include "ui/tools/frm_pret.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "ui/main/controles.h"
#include "ui/main/dialogues.h"
#include "ui/main/imprimante_qt.h"
#include "ui/tools/textes_outils.h"

namespace qjk::ui {
namespace {

// Returns the box's text as a std::string, for the core's text-based loan input.
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

FrmPret::FrmPret(Dialogues& d, QWidget* parent) : QDialog(parent), d_(d) {
  setObjectName("FrmPret");
  setWindowTitle("Mensualités d'un prêt.");
  // Creates seven boxes named Texte(0) to Texte(6). The indices are 0 amount, 1 rate, 2 number of
  // payments, 3 years, 4 result, 5 first month and 6 first year.
  for (int k = 0; k < static_cast<int>(texte_.size()); ++k) {
    texte_[k] = new QLineEdit(this);
    texte_[k]->setObjectName(QString("Texte(%1)").arg(k));
  }
  // Box 4 only receives the computed monthly payment, so it is read-only. It is placed last in the
  // grid even though its index is 4.
  QLineEdit* resultat = texte_[4];
  resultat->setReadOnly(true);
  resultat->setStyleSheet("color: red; font-weight: bold;");
  finDeMois_ = new QCheckBox("Remboursements en fin de mois ?", this);
  finDeMois_->setObjectName("Check1");
  tableau_ = BoiteTableau(this, "Tableau");
  TabulationsHuitCaracteres(tableau_);

  auto* g = new QGridLayout;
  int rangee = 0;
  // Adds one grid row: label in column 0, box in column 1, and a unit label in column 2 only when
  // one is given. It advances rangee through the reference capture.
  auto ligne = [&](const QString& libelle, QLineEdit* e, const QString& unite) {
    g->addWidget(new QLabel(libelle, this), rangee, 0);
    g->addWidget(e, rangee, 1);
    if (!unite.isEmpty()) g->addWidget(new QLabel(unite, this), rangee, 2);
    ++rangee;
  };
  ligne("Quelle somme désirez-vous emprunter ?", texte_[0], "€");
  ligne("Quel est le taux d'intérêt annuel de votre emprunt ? (TEG et non taux nominal)", texte_[1], "%");
  ligne("Combien de mensualités prévoyez-vous ?", texte_[2], "");
  ligne("ou combien d'année ?", texte_[3], "");
  // The check box spans all three columns of its own row. It does not go through ligne, so rangee
  // is advanced by hand here.
  g->addWidget(finDeMois_, rangee++, 0, 1, 3);
  ligne("Mois 1er versement", texte_[5], "");
  ligne("Année 1er versement", texte_[6], "");
  ligne("Le montant de chaque mensualité sera de ", texte_[4], "€ +assurance");

  auto* calculer = Bouton(this, "BtCalculer", "&Calculer");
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
  l->addWidget(new QLabel("Tableau:", this));
  l->addWidget(tableau_, 1);
  l->addLayout(boutons);
  resize(720, 560);

  // Top to bottom, as the boxes show; the amount has the focus.
  const std::initializer_list<QWidget*> ordre{texte_[0], texte_[1], texte_[2], texte_[3], finDeMois_, texte_[5],
                                              texte_[6], texte_[4], tableau_, calculer, imprimer, quitter};
  // Chains each widget to the next one. With twelve widgets this makes eleven setTabOrder calls,
  // and the loop stops before the last widget so that w + 1 never reaches end.
  for (auto w = ordre.begin(); w + 1 != ordre.end(); ++w) setTabOrder(*w, *(w + 1));
  texte_[0]->setFocus();

  connect(calculer, &QPushButton::clicked, this, &FrmPret::Calculer);
  connect(imprimer, &QPushButton::clicked, this, &FrmPret::Imprimer);
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
}

// Collects the terms exactly as typed, plus the check box. Box 4 is never read because it is
// output only.
SaisiePret FrmPret::Saisie() const {
  SaisiePret s;
  s.montant = S(texte_[0]);
  s.taux = S(texte_[1]);
  s.mensualites = S(texte_[2]);
  s.annees = S(texte_[3]);
  s.finDeMois = finDeMois_->isChecked();
  s.premierMois = S(texte_[5]);
  s.annee = S(texte_[6]);
  return s;
}

// Each part of the result is optional. A missing payment or table leaves the box's previous
// content in place. Any refusal message is shown after whatever was written.
void FrmPret::Calculer() {
  const ResultatPret r = CalculePret(Saisie(), SeparateursUtilisateur());
  if (r.mensualite) texte_[4]->setText(QString::fromStdString(*r.mensualite));
  if (r.tableau) tableau_->setPlainText(TexteBoite(*r.tableau));
  if (!r.refus.empty())
    d_.Message(this, "QJK", QString::fromStdString(r.refus), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
}

// The terms are read again from the boxes while the table is taken as shown. If the boxes were
// edited after "&Calculer", the printout can pair new terms with an old table.
void FrmPret::Imprimer() {
  const SaisiePret s = Saisie();
  const std::string tableau = tableau_->toPlainText().toStdString();
  Imprime(this, d_, [&](Imprimante& p) { return ImprimePret(p, s, tableau); });
}

}  // namespace qjk::ui
