// FrmAmortAnnee: the depreciation of one year: every asset still in the patrimony with what its
// saved table gives for the year, the practice company's allowance and the two totals the 2035
// takes, with their printout. AmortissementsDeLAnnee asks the year first.
#pragma once

#include <QDialog>
#include <chrono>
#include <optional>
#include <string>

#include "core/depreciation/amortissements_annee.h"
#include "core/workspace/compta.h"

class QTableWidget;

namespace qjk::ui {

class Dialogues;

class FrmAmortAnnee : public QDialog {
  Q_OBJECT
 public:
  // texteAnnee: the answer the year was read from, shown in the year box and printed.
  FrmAmortAnnee(const TableauAmortissementsAnnee& t, const std::string& nomJournal, const QString& texteAnnee,
                Dialogues& d, QWidget* parent = nullptr);

 private:
  void Imprimer();

  TableauAmortissementsAnnee t_;
  QString texteAnnee_;
  Dialogues& d_;
};

// "De quelle année?" (proposing the year the journal's name holds, looked for up to the year
// after anneeEnCours), then the window, modal. The totals of the year's table; none when no
// year was given (the 2035 then changes nothing).
std::optional<TableauAmortissementsAnnee> AmortissementsDeLAnnee(QWidget* parent, const Compta& c,
                                                                 const std::string& nomJournal,
                                                                 std::chrono::year anneeEnCours, Dialogues& d);

}  // namespace qjk::ui
