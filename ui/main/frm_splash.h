// FrmSplash: the start-up window. Offers to create or to open a journal, or to quit; the
// choice is left in choix() (Aucun when the user quits).
#pragma once

#include <QDialog>

namespace qjk::ui {

inline const QString VersionQJK = QStringLiteral("2.0 (16/03/08)");

enum class Demarrage { Aucun, Creer, Ouvrir };

class FrmSplash : public QDialog {
  Q_OBJECT
 public:
  explicit FrmSplash(QWidget* parent = nullptr);
  Demarrage choix() const { return choix_; }

 private:
  void Choisit(Demarrage d);
  Demarrage choix_ = Demarrage::Aucun;
};

// The program's picture (a small ledger), shared by the start-up and about windows.
QPixmap ImageCarnolet(int taille);

}  // namespace qjk::ui
