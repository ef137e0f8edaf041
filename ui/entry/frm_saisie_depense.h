// FRMSaisieDepense: the expense entry dialog ("Saisie dépense de <journal>"): day, month, label,
// amount (and VAT), payment source, destination with the professional percentage it presets,
// voucher with the next free number, payment reference, tick and, in a group journal, how the
// expense is shared among the associates, with "DEF" for a split by hand. The expense help texts
// fill the label and the destination; "->" adds the label to them. As the debit side of a
// transfer ("Virement: Débiter de <journal>") it writes one expense into the journal given.
#pragma once

#include <array>

#include "ui/entry/frm_saisie.h"

class QButtonGroup;
class QGroupBox;

namespace qjk::ui {

class FrmSaisieDepense : public FrmSaisie {
  Q_OBJECT
 public:
  FrmSaisieDepense(Espace& espace, int slot, QWidget* parent = nullptr);
  FrmSaisieDepense(Espace& espace, int slot, ModeSaisie mode, QWidget* parent = nullptr);

 private:
  LigneSaisie Construit() const override;
  LignesSerie ConstruitSerie() const override;
  ChampsDepense Champs() const;
  QWidget* Champ(ChampSaisie c) const override;
  void Vide() override;
  void AideChoisie(int position) override;
  void DestinationChoisie(int rangee);
  void Definir();
  void AjouteAide();
  void MetsAJourJustificatif();
  std::int16_t ModeRepartition() const;

  QListWidget* origine_;
  QListWidget* frais_;
  QLineEdit* pourcentage_;
  QPushButton* boutonJustificatif_;
  QLineEdit* cheque_;
  QGroupBox* repartition_;
  QButtonGroup* choixRepartition_;
  QPushButton* definir_;
  // The split defined by "DEF" (the manual-split record), from the dialog's opening.
  std::array<Monnaie, NombreMedecins + 1> parts_{};
};

}  // namespace qjk::ui
