// The error finder window.
#include "ui/check/frm_erreur.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/check/validite.h"
#include "ui/check/textes_controle_ui.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {

// mois_ is set in the initializer list from MoisAffiche, so it is ready when the body looks up the
// balance and the month's name.
FrmErreur::FrmErreur(const Compta& c, const ResultatsCalcul& r, Dialogues& d, QWidget* parent)
    : QDialog(parent), c_(c), d_(d), mois_(MoisAffiche(c)) {
  setObjectName("Frmerreur");
  setWindowTitle("Chercher l'erreur dans " + QString::fromStdString(c.NomCompta));
  resultat_ = new QPlainTextEdit(this);
  resultat_->setObjectName("resultat");
  resultat_->setReadOnly(true);
  resultat_->setFont(PoliceFixe());
  banque_ = new QLineEdit(this);
  banque_->setObjectName("Text1");
  soldeQJK_ = new QLabel(this);
  soldeQJK_->setObjectName("Label2");
  soldeQJK_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // With no entry in the month, the result box says so at once and solde_ falls back to a default
  // Monnaie, so a later search still has a balance to compare with.
  const std::optional<Monnaie> b = SoldeFinDeMois(c, r, mois_);
  if (!b) resultat_->setPlainText(QString::fromUtf8(PasDEcritureCeMois));
  solde_ = b.value_or(Monnaie{});
  // The core formats with a dot; each dot becomes the user's separator, so under a comma locale
  // 1234.50 shows as 1234,50.
  std::string s = FormatCourt(solde_);
  for (char& o : s)
    if (o == '.') o = SeparateurUtilisateur();
  soldeQJK_->setText(QString::fromStdString(s));

  auto rouge = [this](const QString& t) {
    auto* l = new QLabel(t, this);
    l->setStyleSheet("color: red;");
    return l;
  };
  auto* mois = new QLabel("Mois de " + QString::fromUtf8(NomsMois[mois_].data(), NomsMois[mois_].size()), this);
  mois->setObjectName("LabelMois");
  auto* chercher = BoutonControle(this, "BtChercher", "&Chercher l'erreur");
  // BoutonControle turned auto-default off; making this one the default lets Enter in the bank box
  // start the search.
  chercher->setDefault(true);
  auto* imprimer = BoutonControle(this, "CommandImprimer", "&Imprimer");
  auto* quitter = BoutonControle(this, "CommandQuitter", "&Quitter");

  auto* gauche = new QVBoxLayout;
  gauche->addWidget(mois);
  gauche->addWidget(rouge("Saisir le solde de  fin de mois de la  banque:"));
  gauche->addWidget(banque_);
  gauche->addWidget(rouge("Solde fin de mois dans QJK tenant compte des 'cochés'"));
  gauche->addWidget(soldeQJK_);
  gauche->addStretch();
  gauche->addWidget(chercher);
  gauche->addWidget(imprimer);
  gauche->addWidget(quitter);
  auto* l = new QHBoxLayout(this);
  l->addLayout(gauche);
  l->addWidget(resultat_, 1);
  resize(860, 420);

  connect(chercher, &QPushButton::clicked, this, &FrmErreur::Chercher);
  connect(imprimer, &QPushButton::clicked, this, [this] {
    // What is printed is the box's text at the moment of the click.
    const std::string t = resultat_->toPlainText().toStdString();
    Imprime(this, d_, [&t](Imprimante& p) { return ImprimeRapport(p, t, true); });
  });
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  banque_->setFocus();
}

void FrmErreur::Chercher() {
  std::string tape = banque_->text().toStdString();
  // An empty box is ignored: no search and no change to the result.
  if (tape.empty()) return;
  const Monnaie banque = LitSoldeBanque(tape);
  banque_->setText(QString::fromStdString(tape));
  // The core report's CR LF line ends become LF for the box.
  resultat_->setPlainText(TexteEcran(ChercheErreur(c_, mois_, solde_, banque)));
}

}  // namespace qjk::ui
