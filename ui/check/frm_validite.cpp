// The validity report window.
#include "ui/check/frm_validite.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/check/validite.h"
#include "ui/check/textes_controle_ui.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {

// The report is kept unchanged in rapport_ for printing, while the box shows a copy whose CR LF
// line ends became LF.
FrmValidite::FrmValidite(const std::string& nom, std::string rapport, Dialogues& d, QWidget* parent)
    : QDialog(parent), rapport_(std::move(rapport)), d_(d) {
  setObjectName("Frmvalidite");
  setWindowTitle("Validité des lignes de " + QString::fromStdString(nom));
  texte_ = new QPlainTextEdit(this);
  texte_->setObjectName("Texte");
  texte_->setReadOnly(true);
  // No wrapping, with the fixed-pitch font, keeps the report's columns aligned on screen.
  texte_->setLineWrapMode(QPlainTextEdit::NoWrap);
  texte_->setFont(PoliceFixe());
  texte_->setPlainText(TexteEcran(rapport_));
  auto* imprimer = BoutonControle(this, "CommandImprimer", "&Imprimer");
  auto* quitter = BoutonControle(this, "BtQuitter", "&Quitter");
  // Quitter is the default and has the focus, so Enter closes the window straight away.
  quitter->setDefault(true);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(imprimer);
  boutons->addStretch();
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(texte_, 1);
  l->addLayout(boutons);
  resize(900, 560);
  connect(imprimer, &QPushButton::clicked, this,
          [this] { Imprime(this, d_, [this](Imprimante& p) { return ImprimeRapport(p, rapport_, false); }); });
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  quitter->setFocus();
}

}  // namespace qjk::ui
