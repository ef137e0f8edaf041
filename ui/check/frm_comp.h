// FrmComp: two open journals side by side, modal: a view button chooses what is compared
// (receipts, expenses, the professional account by month, or each expense column over the
// year); the grid shows the figures (first journal on red, second on blue) and the chart one
// series per journal. The "total jusqu'au mois" box sets the last month of the total row.
#pragma once

#include <QDialog>

#include "core/check/comparaison.h"

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace qjk::ui {

enum class StyleGraphique { Colonnes, Lignes, Aires };

class FrmComp : public QDialog {
  Q_OBJECT
 public:
  // a and b: the first and second journal (slot order); active: the active one, whose options
  // and computation mode the figures follow.
  FrmComp(const Compta& a, const Compta& b, const Compta& active, QWidget* parent = nullptr);

  void Affiche(VueComparaison v);
  void ChoisitStyle(StyleGraphique s);
  QTableWidget* grille() const { return grille_; }
  QChart* graphique() const { return graphique_; }

 private:
  void Calcule();
  void DessineGraphique();

  const Compta &a_, &b_, &active_;
  VueComparaison vue_ = VueComparaison::Recettes;
  StyleGraphique style_ = StyleGraphique::Colonnes;
  Comparaison resultat_;
  QLabel *titre_, *precision_, *labelMois_;
  QLineEdit* mois_;
  QTableWidget* grille_;
  QChartView* vueGraphique_;
  QChart* graphique_;
};

}  // namespace qjk::ui
