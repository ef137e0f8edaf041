// FrmSomme: the debit/credit analysis of a journal, month by month: the grid of the two series
// and their difference, and the chart of the two series in lines, bars or areas. Four views;
// it opens on the professional receipts and expenses. It reads the lines and changes nothing;
// its two other buttons open the annual results and the statistics.
#pragma once

#include <QDialog>

#include "core/compute/resultats.h"
#include "core/declaration/analyse.h"
#include "core/workspace/compta.h"

class QChartView;
class QLabel;
class QTableWidget;

namespace qjk::ui {

class Dialogues;

class FrmSomme : public QDialog {
  Q_OBJECT
 public:
  enum class Style { Lignes, Colonnes, Aires };

  FrmSomme(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent = nullptr);

  VueAnalyse vue() const { return vue_; }
  Style style() const { return style_; }
  QTableWidget* grille() const { return grille_; }
  QChartView* graphique() const { return graphique_; }

  void ChoisitVue(VueAnalyse v);
  void ChoisitStyle(Style s);

 private:
  void Dessine();

  const Compta& c_;
  ResultatsCalcul& r_;
  QString dossier_;
  Dialogues& d_;
  VueAnalyse vue_ = VueAnalyse::Professionnelle;
  Style style_ = Style::Colonnes;
  Analyse analyse_;
  QLabel* titre_;
  QLabel* recettes_;
  QLabel* depenses_;
  QTableWidget* grille_;
  QChartView* graphique_;
};

}  // namespace qjk::ui
