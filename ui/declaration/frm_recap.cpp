// The recap window.
#include "ui/declaration/frm_recap.h"

#include <QPlainTextEdit>

namespace qjk::ui {

FrmRecap::FrmRecap(const Recapitulatif& recap, Dialogues& d, QWidget* parent)
    : FenetreEtat(d, parent, "Texte", 9, OrientationPage::Paysage) {
  setObjectName("FrmRecap");
  setWindowTitle(QString::fromStdString(recap.titre));
  // recap.texte is shown as given: nothing is computed here.
  MontreEtat(recap.texte);
  resize(900, 560);
  boite()->setFocus();
}

}  // namespace qjk::ui
