// FrmChoixAn: the year to work on when a statement straddles two years, one button per year.
// A year must be chosen: the dialog has no other way out.
#pragma once

#include <QDialog>
#include <cstdint>

#include "core/bank/rapprochement.h"

namespace qjk::ui {

class FrmChoixAn : public QDialog {
  Q_OBJECT
 public:
  FrmChoixAn(const AnneesACheval& annees, QWidget* parent = nullptr);
  std::int16_t annee() const { return annee_; }

 public slots:
  void reject() override {}

 private:
  std::int16_t annee_;
};

// Shows the dialog modally and returns the year chosen.
std::int16_t ChoisitAnnee(QWidget* parent, const AnneesACheval& annees);

}  // namespace qjk::ui
