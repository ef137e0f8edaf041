// The DAS2 aid window.
#include "ui/declaration/frm_das2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/declaration/das2.h"

namespace qjk::ui {

// The legend is added to the base window's layout principal_ before the listing is shown, so it
// sits above the text box, which the base creates under the name "LeText".
FrmDAS2::FrmDAS2(const Compta& c, Dialogues& d, QWidget* parent) : FenetreEtat(d, parent, "LeText") {
  setObjectName("FrmDAS2");
  setWindowTitle("Aide au DAS2");
  auto* legende = new QLabel(QString::fromUtf8(LegendeDAS2.data(), static_cast<qsizetype>(LegendeDAS2.size())), this);
  legende->setObjectName("Label1");
  principal_->addWidget(legende);
  // The listing is built once, when the window opens, with the user's decimal separator.
  MontreEtat(AideDAS2(c, SeparateurDecimal()));
  resize(640, 560);
  boite()->setFocus();
}

}  // namespace qjk::ui
