// FRMSaisieRecette: the receipt entry dialog ("Saisie recettes de <journal>"): day, month, label,
// amount (and VAT), receipt origin, voucher, tick and, in a group journal, the associate who
// deposited it; the receipt help texts fill the label and the origin. As the credit side of a
// transfer ("Virement: créditer <journal>") it starts from the expense written in the other one.
#pragma once

#include "ui/entry/frm_saisie.h"

class QGroupBox;

namespace qjk::ui {

class FrmSaisieRecette : public FrmSaisie {
  Q_OBJECT
 public:
  FrmSaisieRecette(Espace& espace, int slot, QWidget* parent = nullptr);
  // Transfer mode: the receipt goes into slot, starting from the line virement.
  FrmSaisieRecette(Espace& espace, int slot, const Ecriture& virement, QWidget* parent = nullptr);

 private:
  FrmSaisieRecette(Espace& espace, int slot, ModeSaisie mode, QWidget* parent);
  LigneSaisie Construit() const override;
  LignesSerie ConstruitSerie() const override;
  ChampsRecette Champs() const;
  QWidget* Champ(ChampSaisie c) const override;
  void Vide() override;
  void AideChoisie(int position) override;

  QListWidget* origine_;
  QGroupBox* groupe_;
  QListWidget* medecins_;
};

}  // namespace qjk::ui
