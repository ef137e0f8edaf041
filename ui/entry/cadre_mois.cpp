// The several-months frame.
#include "ui/entry/cadre_mois.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qjk::ui {
namespace {

// Each month box takes at most two characters and is no wider than four zeros plus a 12-pixel
// margin, which is room for a month number or a step.
QLineEdit* BoiteMois(QWidget* parent, const char* nom) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(nom);
  b->setMaxLength(2);
  b->setMaximumWidth(b->fontMetrics().horizontalAdvance("0000") + 12);
  return b;
}

}  // namespace

CadreMois::CadreMois(const QString& titre, QWidget* parent) : QGroupBox(titre, parent) {
  premier_ = BoiteMois(this, "PremierMois");
  dernier_ = BoiteMois(this, "DernierMois");
  pas_ = BoiteMois(this, "Pas");
  // The step starts at "1", so unless the user types another step, every month from the first to
  // the last is written.
  pas_->setText("1");
  bouton_ = new QPushButton("Ok pour X mois", this);
  bouton_->setObjectName("CommandMultiMois");
  // With auto-default off, this button does not become the dialog's default when it has focus;
  // Enter in the three boxes reaches it through eventFilter instead.
  bouton_->setAutoDefault(false);

  auto* l = new QGridLayout(this);
  auto etiquette = [this](const QString& texte, QWidget* w) {
    auto* e = new QLabel(texte, this);
    e->setBuddy(w);
    return e;
  };
  l->addWidget(etiquette("Premier mois", premier_), 0, 0);
  l->addWidget(premier_, 0, 1);
  l->addWidget(etiquette("Dernier mois", dernier_), 0, 2);
  l->addWidget(dernier_, 0, 3);
  l->addWidget(etiquette("Tous les", pas_), 1, 0);
  l->addWidget(pas_, 1, 1);
  l->addWidget(new QLabel("mois", this), 1, 2);
  l->addWidget(bouton_, 1, 3, 1, 2);
  // Column 4, the button's second cell, takes all the spare width, so the boxes keep their fixed
  // widths on the left.
  l->setColumnStretch(4, 1);

  // The frame watches key presses in its own three boxes; the button is not filtered.
  for (QLineEdit* b : {premier_, dernier_, pas_}) b->installEventFilter(this);
  // The click and Enter in a box both emit valide, so a listener needs only that one signal.
  connect(bouton_, &QPushButton::clicked, this, &CadreMois::valide);
}

ChampsMois CadreMois::Champs() const {
  return {premier_->text().toStdString(), dernier_->text().toStdString(), pas_->text().toStdString()};
}

void CadreMois::Remplit(const ChampsMois& m) {
  premier_->setText(QString::fromStdString(m.PremierMois));
  dernier_->setText(QString::fromStdString(m.DernierMois));
  pas_->setText(QString::fromStdString(m.Pas));
}

// Any ChampSaisie other than the three month fields gives nullptr, so a caller must check before
// moving the focus.
QLineEdit* CadreMois::Boite(ChampSaisie c) const {
  switch (c) {
    case ChampSaisie::PremierMois: return premier_;
    case ChampSaisie::DernierMois: return dernier_;
    case ChampSaisie::Pas: return pas_;
    default: return nullptr;
  }
}

// Return or keypad Enter in a watched box emits valide and is consumed, so the dialog never sees
// it. If the frame is disabled or hidden, the key goes on to normal handling, as every other event
// does.
bool CadreMois::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && isEnabled() && isVisible()) {
      emit valide();
      return true;
    }
  }
  return QGroupBox::eventFilter(o, e);
}

}  // namespace qjk::ui
