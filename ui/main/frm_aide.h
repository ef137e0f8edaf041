// FrmAide: the program's own help window over the help pages built into the program: the
// contents on the left (the sections of the pages), the page on the right, with back, forward
// and contents buttons. No browser of the desktop is needed.
#pragma once

#include <QDialog>

class QListWidget;
class QTextBrowser;

namespace qjk::ui {

class FrmAide : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAide(QWidget* parent = nullptr);
  // Shows the section whose anchor is given (empty: the first page).
  void Montre(const QString& ancre = {});
  QTextBrowser* page() const { return page_; }
  QListWidget* sommaire() const { return sommaire_; }

 private:
  void RemplitSommaire();

  QTextBrowser* page_;
  QListWidget* sommaire_;
};

}  // namespace qjk::ui
