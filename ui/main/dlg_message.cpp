// The message dialog and its answer protocol.
#include "ui/main/dlg_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/main/reponse.h"

namespace qjk::ui {

DlgMessage::DlgMessage(GenreMessage genre, const QString& texte, QWidget* parent) : QDialog(parent) {
  setObjectName("MessageBox");
  setWindowTitle("Attention");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no close box
  setModal(true);

  avecSaisie_ = genre == GenreMessage::Saisie;
  texte_ = new QLabel(texte, this);
  texte_->setObjectName("Texte");
  QFont gras = texte_->font();
  gras.setBold(true);
  texte_->setFont(gras);
  texte_->setWordWrap(true);
  texte_->setMinimumWidth(360);
  saisie_ = new QLineEdit(this);
  saisie_->setObjectName("Saisie");
  saisie_->setVisible(avecSaisie_);
  boutonOui_ = new QPushButton("&Oui", this);
  boutonOui_->setObjectName("Oui");
  boutonNon_ = new QPushButton("&Non", this);
  boutonNon_->setObjectName("Non");
  boutonNon_->setVisible(genre != GenreMessage::Information);
  boutonOui_->setDefault(true);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(boutonOui_);
  boutons->addWidget(boutonNon_);
  auto* l = new QVBoxLayout(this);
  // A yes/no question sits a little lower, as the user is used to.
  if (genre == GenreMessage::OuiNon) l->addSpacing(12);
  l->addWidget(texte_);
  l->addWidget(saisie_);
  l->addLayout(boutons);
  if (avecSaisie_) saisie_->setFocus();

  connect(boutonOui_, &QPushButton::clicked, this, &DlgMessage::Oui);
  connect(boutonNon_, &QPushButton::clicked, this, &DlgMessage::Non);
}

void DlgMessage::Oui() {
  oui_ = true;
  texteSaisi_ = avecSaisie_ ? saisie_->text().trimmed() : QString();
  accept();
}

void DlgMessage::Non() {
  oui_ = false;
  texteSaisi_.clear();
  QDialog::reject();
}

void DlgMessage::reject() {
  // Escape answers "&Non" (an information has only "&Oui": Escape leaves it the same way).
  if (boutonNon_->isVisible()) Non();
  else Oui();
}

}  // namespace qjk::ui
