// FormImprimer: the print window of a ledger grid, modal: the paged layout with its columns and
// lines per page, or the single eight-column page. Always landscape.
#pragma once

#include <QDialog>
#include <QString>

#include "core/ledger/impression_grille.h"

class QLineEdit;

namespace qjk::ui {

class Dialogues;

class FormImprimer : public QDialog {
  Q_OBJECT
 public:
  // g, the ledger window's caption and its month label ("Totaux" for the year summary); g must
  // outlive the window.
  FormImprimer(const ContenuGrille& g, const QString& legende, const QString& mois, Dialogues& d,
               QWidget* parent = nullptr);

 private:
  void Imprimer(MiseEnPageGrille m);

  const ContenuGrille& grille_;
  std::string legende_;
  std::string mois_;
  Dialogues& d_;
  QLineEdit* colonnes_;
  QLineEdit* lignes_;
};

}  // namespace qjk::ui
