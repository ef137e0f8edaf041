// CadreMois: the frame that writes one line into several months: PremierMois, DernierMois, Pas
// ("Tous les  _  mois") and the button CommandMultiMois "Ok pour X mois". Enter in one of its
// boxes presses that button, not the dialog's default one, so that the months typed are the
// months written.
#pragma once

#include <QGroupBox>

#include "core/entry/plusieurs_mois.h"

class QLineEdit;
class QPushButton;

namespace qjk::ui {

class CadreMois : public QGroupBox {
  Q_OBJECT
 public:
  CadreMois(const QString& titre, QWidget* parent);

  ChampsMois Champs() const;
  void Remplit(const ChampsMois& m);
  // The box a refusal of the months sends the focus to; nullptr for another field.
  QLineEdit* Boite(ChampSaisie c) const;
  QLineEdit* premier() const { return premier_; }
  QLineEdit* dernier() const { return dernier_; }
  QLineEdit* pas() const { return pas_; }
  QPushButton* bouton() const { return bouton_; }

 signals:
  void valide();

 private:
  bool eventFilter(QObject* o, QEvent* e) override;

  QLineEdit* premier_;
  QLineEdit* dernier_;
  QLineEdit* pas_;
  QPushButton* bouton_;
};

}  // namespace qjk::ui
