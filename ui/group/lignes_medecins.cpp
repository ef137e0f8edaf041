// Rows of the group windows.
#include "ui/group/lignes_medecins.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include "ui/main/dialogues.h"

namespace qjk::ui {

// Row i goes to grid row premiere + i. For example, premiere = 1 fills rows 1 to 10 and leaves row
// 0 for the account line. Each label is the buddy of its box, so the label's shortcut moves the
// focus to the box.
BoitesMedecins AjouteLignesMedecins(QWidget* parent, QGridLayout* grille, int premiere, const QString& nom,
                                    const std::array<QString, NombreMedecins>& libelles) {
  BoitesMedecins b;
  for (int i = 0; i < NombreMedecins; ++i) {
    b[i] = new QLineEdit(parent);
    b[i]->setObjectName(QString("%1(%2)").arg(nom).arg(i));
    auto* l = new QLabel(libelles[i], parent);
    l->setBuddy(b[i]);
    grille->addWidget(l, premiere + i, 0);
    grille->addWidget(b[i], premiere + i, 1);
  }
  return b;
}

// The message box comes first and blocks. Only after it closes does the box get the focus with its
// text selected, ready to be typed over.
void RefuseBoite(QWidget* parent, QLineEdit* boite, const QString& message) {
  dialogues().Message(parent, "QJK", message, Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  boite->setFocus();
  boite->selectAll();
}

}  // namespace qjk::ui
