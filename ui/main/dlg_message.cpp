// The message dialog and its answer protocol.
#include "ui/main/dlg_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/main/reponse.h"

namespace qjk::ui {

DlgMessage::DlgMessage(const QString& reponse, QWidget* parent) : QDialog(parent) {
  setObjectName("MessageBox");
  setWindowTitle("Attention");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no close box
  setModal(true);

  const MessageAnalyse m = AnalyseMessage(reponse.toStdString());
  avecSaisie_ = m.genre == GenreMessage::Saisie;
  reponse_ = avecSaisie_ ? QString() : QString::fromUtf8(ReponseNon.data(), ReponseNon.size());

  texte_ = new QLabel(QString::fromStdString(m.texte), this);
  texte_->setObjectName("Texte");
  QFont gras = texte_->font();
  gras.setBold(true);
  texte_->setFont(gras);
  texte_->setWordWrap(true);
  texte_->setMinimumWidth(360);
  saisie_ = new QLineEdit(this);
  saisie_->setObjectName("Saisie");
  saisie_->setVisible(avecSaisie_);
  oui_ = new QPushButton("&Oui", this);
  oui_->setObjectName("Oui");
  non_ = new QPushButton("&Non", this);
  non_->setObjectName("Non");
  non_->setVisible(m.genre != GenreMessage::Information);
  oui_->setDefault(true);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(oui_);
  boutons->addWidget(non_);
  auto* l = new QVBoxLayout(this);
  // A yes/no question sits a little lower, as the user is used to.
  if (m.genre == GenreMessage::OuiNon) l->addSpacing(12);
  l->addWidget(texte_);
  l->addWidget(saisie_);
  l->addLayout(boutons);
  if (avecSaisie_) saisie_->setFocus();

  connect(oui_, &QPushButton::clicked, this, &DlgMessage::Oui);
  connect(non_, &QPushButton::clicked, this, &DlgMessage::Non);
}

void DlgMessage::Oui() {
  reponse_ = avecSaisie_ ? saisie_->text().trimmed() : QString::fromUtf8(ReponseOui.data(), ReponseOui.size());
  accept();
}

void DlgMessage::Non() {
  reponse_ = avecSaisie_ ? QString() : QString::fromUtf8(ReponseNon.data(), ReponseNon.size());
  QDialog::reject();
}

void DlgMessage::reject() {
  // Escape answers "&Non" (an information has only "&Oui": Escape leaves it the same way).
  if (non_->isVisible()) Non();
  else Oui();
}

}  // namespace qjk::ui
