// The statement box and its buttons.
#include "ui/declaration/fenetre_etat.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/declaration/etats.h"
#include "ui/main/dialogues.h"
#include "ui/main/imprimante_qt.h"
#include "ui/main/polices.h"

namespace qjk::ui {

FenetreEtat::FenetreEtat(Dialogues& d, QWidget* parent, const char* nomTexte, double taille,
                         OrientationPage orientation)
    : QDialog(parent), d_(d), orientation_(orientation) {
  boite_ = new QPlainTextEdit(this);
  boite_->setObjectName(nomTexte);
  boite_->setReadOnly(true);
  boite_->setLineWrapMode(QPlainTextEdit::NoWrap);
  boite_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  boite_->setFont(PoliceFixe(taille));
  // Tab stops fall every eight space widths of the box's own font: with a space 7 pixels wide,
  // every 56 pixels.
  boite_->setTabStopDistance(8 * QFontMetricsF(boite_->font()).horizontalAdvance(' '));

  imprimer_ = new QPushButton("&Imprimer", this);
  imprimer_->setObjectName("CommandImprimer");
  quitter_ = new QPushButton("&Quitter", this);
  quitter_->setObjectName("CommandQuitter");
  // Enter presses the button that has the focus, else "&Quitter".
  quitter_->setDefault(true);
  boutons_ = new QHBoxLayout;
  boutons_->addStretch(1);
  boutons_->addWidget(imprimer_);
  boutons_->addWidget(quitter_);

  // principal_ sits above the box and starts empty; derived windows add their own widgets to it.
  principal_ = new QVBoxLayout;
  auto* l = new QVBoxLayout(this);
  l->addLayout(principal_);
  l->addWidget(boite_, 1);
  l->addLayout(boutons_);

  connect(imprimer_, &QPushButton::clicked, this, &FenetreEtat::Imprimer);
  connect(quitter_, &QPushButton::clicked, this, &QDialog::accept);
}

// The core text is kept as built, for etat() and printing; the box gets TexteAffiche's form of it.
void FenetreEtat::MontreEtat(std::string texte) {
  etat_ = std::move(texte);
  boite_->setPlainText(QString::fromStdString(TexteAffiche(etat_)));
}

QPushButton* FenetreEtat::AjouteExporter() {
  exporter_ = new QPushButton("&Exporter", this);
  exporter_->setObjectName("BtExporter");
  // The new button's auto-default follows whether Quitter is the default at that moment, keeping
  // it in step with QuitterParDefaut.
  exporter_->setAutoDefault(quitter_->isDefault());
  // Index 0 is the stretch, so index 1 puts Exporter just before Imprimer.
  boutons_->insertWidget(1, exporter_);
  return exporter_;
}

void FenetreEtat::OrdreTabulation(std::initializer_list<QWidget*> hauts) {
  QWidget* precedent = nullptr;
  // Null widgets are skipped, so an Exporter never added leaves no gap; each remaining widget is
  // chained after the previous one.
  auto suivant = [&precedent](QWidget* w) {
    if (!w) return;
    if (precedent) setTabOrder(precedent, w);
    precedent = w;
  };
  for (QWidget* w : hauts) suivant(w);
  for (QWidget* w : {static_cast<QWidget*>(boite_), static_cast<QWidget*>(exporter_), static_cast<QWidget*>(imprimer_),
                     static_cast<QWidget*>(quitter_)})
    suivant(w);
}

void FenetreEtat::QuitterParDefaut(bool oui) {
  quitter_->setDefault(oui);
  // exporter_ stays null until AjouteExporter, so the null check skips it.
  for (QPushButton* b : {exporter_, imprimer_, quitter_})
    if (b) b->setAutoDefault(oui);
}

void FenetreEtat::Imprimer() {
  // The statement and orientation are copied into locals so the printing callback uses the values
  // fixed at the click.
  const std::string texte = etat_;
  const OrientationPage o = orientation_;
  Imprime(this, d_, [&texte, o](Imprimante& p) { return ImprimeEtat(p, texte, o); });
}

}  // namespace qjk::ui
