// FRMSaisieRecette: the receipt entry dialog ("Saisie recettes de <journal>"): day, month, label,
// amount (and VAT), receipt origin, voucher, tick and, in a group journal, the associate who
// deposited it; the receipt help texts fill the label and the origin.
#pragma once

#include "ui/entry/frm_saisie.h"

class QGroupBox;

namespace qjk::ui {

class FrmSaisieRecette : public FrmSaisie {
  Q_OBJECT
 public:
  FrmSaisieRecette(Espace& espace, int slot, QWidget* parent = nullptr);

 private:
  LigneSaisie Construit() const override;
  QWidget* Champ(ChampSaisie c) const override;
  void Vide() override;
  void AideChoisie(int position) override;

  QListWidget* origine_;
  QGroupBox* groupe_;
  QListWidget* medecins_;
};

}  // namespace qjk::ui
