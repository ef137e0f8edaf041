// The about window.
#include "ui/main/frm_a_propos.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/main/frm_splash.h"

namespace qjk::ui {

FrmAPropos::FrmAPropos(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle("À propos de QJK");
  auto* image = new QLabel(this);
  image->setPixmap(ImageCarnolet(64));
  // The version text is appended to the rich-text label, so the markup before it is rendered.
  auto* texte = new QLabel(
      "<b>QJK</b><br>Livre des recettes et des dépenses des professions médicales libérales.<br><br>Version : " +
          VersionQJK,
      this);
  texte->setObjectName("Version");
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // The only button accepts the dialog; there is nothing to cancel.
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* haut = new QHBoxLayout;
  haut->addWidget(image);
  // Stretch factor 1 gives the text all the extra width, so the picture keeps its size.
  haut->addWidget(texte, 1);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut);
  l->addWidget(boutons);
}

}  // namespace qjk::ui
