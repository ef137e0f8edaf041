// The associates' names window.
#include "ui/group/form_medecin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/group/associes.h"
#include "core/main/carnolets.h"

namespace qjk::ui {

FormMedecin::FormMedecin(Compta& c, QWidget* parent) : QDialog(parent), c_(c) {
  setObjectName("FormMedecin");
  setWindowTitle("Nom médecins de " + QString::fromStdString(NomDuCarnolet(c.NomCompta)));
  std::array<QString, NombreMedecins> libelles;
  // Associates are numbered from 1, and their labels are stored from index 0.
  for (int a = 1; a <= NombreMedecins; ++a) libelles[a - 1] = QString::fromStdString(LibelleMedecin(a));
  auto* grille = new QGridLayout;
  // One text box per associate, placed from row 0 of the grid, in the order of the labels.
  noms_ = AjouteLignesMedecins(this, grille, 0, "Nom", libelles);
  // The boxes start with the names NomsAffiches returns for this journal.
  MetsTextes(noms_, NomsAffiches(c));
  auto* ok = new QPushButton("Ok Quitter", this);
  ok->setObjectName("CommandOk");
  ok->setDefault(true);
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("CommandQuitter");
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(ok);
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addLayout(grille);
  l->addLayout(boutons);
  // Names are stored only here, so "&Quitter" leaves the journal unchanged.
  connect(ok, &QPushButton::clicked, this, [this] {
    EnregistreNoms(c_, Textes(noms_));
    accept();
  });
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
  noms_[0]->setFocus();
}

}  // namespace qjk::ui
