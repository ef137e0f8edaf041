// FrmSplash: the start-up window. Offers to create or to open a journal, or to quit; the
// choice is left in reponse() ("Créer" or "Ouvrir"; empty when the user quits).
#pragma once

#include <QDialog>

namespace qjk::ui {

inline const QString VersionQJK = QStringLiteral("2.0 (16/03/08)");

class FrmSplash : public QDialog {
  Q_OBJECT
 public:
  explicit FrmSplash(QWidget* parent = nullptr);
  QString reponse() const { return reponse_; }

 private:
  void Choisit(const QString& r);
  QString reponse_;
};

// The program's picture (a small ledger), shared by the start-up and about windows.
QPixmap ImageCarnolet(int taille);

}  // namespace qjk::ui
