// FrmRepartitionManuelle: the split of one expense among the associates by hand ("Répartition
// d'un frais dans <journal>"): the expense's label and amount, one box per associate; "Ok" is
// refused until the associates' amounts add up to the expense.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/workspace/compta.h"
#include "ui/group/lignes_medecins.h"

namespace qjk::ui {

class FrmRepartitionManuelle : public QDialog {
  Q_OBJECT
 public:
  using Parts = std::array<Monnaie, NombreMedecins + 1>;
  // parts: the split so far (associate a at index a - 1).
  FrmRepartitionManuelle(const Compta& c, const std::string& libelle, Monnaie montant, const Parts& parts,
                         QWidget* parent = nullptr);
  // The split after "Ok".
  const Parts& parts() const { return parts_; }

 private:
  void Ok();

  const Compta& c_;
  Monnaie montant_;
  Parts parts_;
  BoitesMedecins boites_;
};

}  // namespace qjk::ui
