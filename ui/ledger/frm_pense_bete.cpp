// The notes window. Notes keep CR LF line breaks, as the data file stores them.
#include "ui/ledger/frm_pense_bete.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qjk::ui {

// Shows and edits the note of the current month of a Compta. showEvent loads NotesMois for the
// clamped month and turns CR LF into LF for the box. Quitter writes the text back with LF turned
// into CR LF, but only when the text is not blank. It then flags the data modified and accepts the
// dialog.
FrmPenseBete::FrmPenseBete(Compta& c, QWidget* parent) : QDialog(parent), c_(c) {
  setObjectName("FrmPenseBete");
  setWindowTitle("Pense-Bête");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 128));
  setPalette(p);
  texte_ = new QPlainTextEdit(this);
  texte_->setObjectName("Texte");
  auto* quitter = new QPushButton("&Quitter", this);
  quitter->setObjectName("BtQuitter");
  quitter->setAutoDefault(false);
  auto* l = new QVBoxLayout(this);
  l->addWidget(texte_);
  l->addWidget(quitter, 0, Qt::AlignRight);
  setFixedSize(420, 300);
  connect(quitter, &QPushButton::clicked, this, &FrmPenseBete::Quitter);
}

void FrmPenseBete::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // MoisCourant is clamped to 1..NombreMois, so a month such as 0 or 13 reads the note of month 1
  // or month NombreMois instead of indexing out of range.
  const int m = std::clamp<int>(c_.MoisCourant, 1, NombreMois);
  texte_->setPlainText(QString::fromStdString(c_.NotesMois[m]).replace("\r\n", "\n"));
  raise();
  activateWindow();
  texte_->setFocus();
}

void FrmPenseBete::Quitter() {
  const QString t = texte_->toPlainText();
  // The clamp is the same as in showEvent, so the text goes back to the month it was read from.
  const int m = std::clamp<int>(c_.MoisCourant, 1, NombreMois);
  if (!t.trimmed().isEmpty()) c_.NotesMois[m] = QString(t).replace("\n", "\r\n").toStdString();
  c_.Modifs.DonneesModifiees = true;
  accept();
}

}  // namespace qjk::ui
