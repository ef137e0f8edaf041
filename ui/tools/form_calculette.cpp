// The franc/euro converter window.
#include "ui/tools/form_calculette.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tools/calculette.h"
#include "ui/tools/textes_outils.h"

namespace qjk::ui {
namespace {

// Builds the red, bold unit label that sits beside each amount box.
QLabel* Unite(const QString& t, QWidget* parent) {
  auto* l = new QLabel(t, parent);
  l->setStyleSheet("color: red; font-weight: bold;");
  return l;
}

}  // namespace

// The window flags give a title bar with only a close button. The object name must stay
// "FormCalculette", because the menu command finds the open converter by that name and brings it
// to the front instead of opening a second one.
FormCalculette::FormCalculette(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("FormCalculette");
  setWindowTitle("Calculette");
  auto* cadre = new QGroupBox("Calculette", this);
  francs_ = new QLineEdit(cadre);
  francs_->setObjectName("TextFr");
  euros_ = new QLineEdit(cadre);
  euros_->setObjectName("TextEuro");
  auto* grille = new QGridLayout(cadre);
  grille->addWidget(francs_, 0, 0);
  grille->addWidget(Unite("F", cadre), 0, 1);
  grille->addWidget(euros_, 1, 0);
  grille->addWidget(Unite("€", cadre), 1, 1);

  auto* zero = new QPushButton("&Mise à 0", this);
  zero->setObjectName("Bt0");
  // With auto-default off, Enter typed in an amount box does not press either button.
  zero->setAutoDefault(false);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("CancelButton");
  quitter->setAutoDefault(false);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(zero);
  boutons->addStretch();
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(cadre);
  l->addLayout(boutons);
  // The fixed size constraint pins the window to its layout's size hint, so the user cannot resize
  // it.
  l->setSizeConstraint(QLayout::SetFixedSize);

  // Each box converts into the other. The setText in Convertit fires the other box's textChanged,
  // which the ecriture_ guard stops.
  connect(francs_, &QLineEdit::textChanged, this, [this] { Convertit(francs_, euros_, &EurosDeFrancs); });
  connect(euros_, &QLineEdit::textChanged, this, [this] { Convertit(euros_, francs_, &FrancsDEuros); });
  connect(zero, &QPushButton::clicked, this, &FormCalculette::MiseAZero);
  connect(quitter, &QPushButton::clicked, this, &QDialog::close);
}

void FormCalculette::Convertit(const QLineEdit* source, QLineEdit* cible,
                               std::string (*conversion)(std::string_view, const Separateurs&)) {
  // Without this guard, writing the target box would convert back into the source box and
  // overwrite what the user is typing.
  if (ecriture_) return;
  ecriture_ = true;
  cible->setText(QString::fromStdString(conversion(source->text().toStdString(), SeparateursUtilisateur())));
  ecriture_ = false;
}

void FormCalculette::MiseAZero() {
  // The guard is held across both clears, so neither clear converts into the other box, and both
  // boxes end empty.
  ecriture_ = true;
  francs_->clear();
  euros_->clear();
  ecriture_ = false;
}

}  // namespace qjk::ui
