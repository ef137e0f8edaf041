// The grid print window.
#include "ui/ledger/form_imprimer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "core/tools/nombres_saisis.h"
#include "ui/main/controles.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {
namespace {

// The text is parsed into a 64-bit integer and clamped to the int range, so an oversized entry
// such as "9999999999" becomes INT_MAX instead of wrapping.
int Entier(const QLineEdit* e) {
  return static_cast<int>(std::clamp<std::int64_t>(LitEntierSaisi(e->text().toStdString()), INT_MIN, INT_MAX));
}

}  // namespace

// The window flags give a title bar with only a close button, with no minimise or maximise
// buttons. The legend and month are converted to std::string once, for the print call.
FormImprimer::FormImprimer(const ContenuGrille& g, const QString& legende, const QString& mois, Dialogues& d,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      grille_(g),
      legende_(legende.toStdString()),
      mois_(mois.toStdString()),
      d_(d) {
  setObjectName("FormImprimer");
  setWindowTitle("Imprimer " + legende);
  auto* septColonnes = Bouton(this, "BtImprimerTableau7col", "&Imprimer 7 col (25 lignes)");
  auto* cadre = new QGroupBox("IMPRIMER LE TABLEAU EN COURS", this);
  cadre->setObjectName("Frame1");
  // The boxes start at 11 columns per page and 30 lines, matching the hint label's landscape
  // maximum of 11.
  colonnes_ = new QLineEdit("11", cadre);
  colonnes_->setObjectName("NbColonne");
  lignes_ = new QLineEdit("30", cadre);
  lignes_->setObjectName("NbLigne");
  auto* imprimer = Bouton(cadre, "BtImprimerTableau", "&Imprimer");
  imprimer->setDefault(true);
  auto* g1 = new QGridLayout(cadre);
  g1->addWidget(new QLabel("Colonnes/page", cadre), 0, 0);
  g1->addWidget(colonnes_, 0, 1);
  g1->addWidget(new QLabel("Nb de Lignes  à imprimer", cadre), 1, 0);
  g1->addWidget(lignes_, 1, 1);
  g1->addWidget(new QLabel("(max=11 en paysage)            (59 sur une page)", cadre), 2, 0, 1, 2);
  g1->addWidget(imprimer, 3, 0, 1, 2, Qt::AlignHCenter);
  auto* quitter = Bouton(this, "CancelButton", "&Quitter");

  auto* l = new QVBoxLayout(this);
  l->addWidget(septColonnes);
  l->addWidget(cadre);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(quitter);
  l->addLayout(bas);
  // The dialog is fixed to its layout's size hint and cannot be resized.
  l->setSizeConstraint(QLayout::SetFixedSize);

  // The column count has the focus, ready to be typed over.
  colonnes_->setFocus();
  colonnes_->selectAll();

  // Both print buttons read the same column and line boxes; only the layout mode passed to
  // Imprimer differs.
  connect(septColonnes, &QPushButton::clicked, this, [this] { Imprimer(MiseEnPageGrille::HuitColonnes); });
  connect(imprimer, &QPushButton::clicked, this, [this] { Imprimer(MiseEnPageGrille::Pages); });
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
}

// The settings are read from the boxes at each click, so edits made between prints take effect.
// Printing never closes the dialog; only Quitter or the close button does.
void FormImprimer::Imprimer(MiseEnPageGrille m) {
  const ReglagesImpressionGrille r{m, Entier(colonnes_), Entier(lignes_)};
  Imprime(this, d_, [&](Imprimante& p) { return ImprimeGrille(p, grille_, legende_, mois_, r); });
}

}  // namespace qjk::ui
