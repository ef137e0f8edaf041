// The comparison window.
#include "ui/check/frm_comp.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/main/carnolets.h"
#include "ui/check/textes_controle_ui.h"

namespace qjk::ui {
namespace {

// Red marks the first journal and blue the second throughout the window: the name labels' style
// sheets, the grid's figure cells and the chart's series all use these two.
const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);

// Converts a core string to a QString, reading it as UTF-8.
QString Q(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

// Builds every widget and layout first and calls Affiche last, so the first computation finds the
// grid, chart and month box already in place.
FrmComp::FrmComp(const Compta& a, const Compta& b, const Compta& active, QWidget* parent)
    : QDialog(parent), a_(a), b_(b), active_(active) {
  setObjectName("FrmComp");
  setWindowTitle("Comparaison de 2 comptabilités (Toutes opérations) ");
  titre_ = new QLabel(this);
  titre_->setObjectName("Labelcourbe");
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  auto* nomA = new QLabel(Q(a.NomCompta), this);
  nomA->setObjectName("Label4");
  nomA->setStyleSheet("color: red;");
  auto* nomB = new QLabel(Q(b.NomCompta), this);
  nomB->setObjectName("Label5");
  nomB->setStyleSheet("color: blue;");
  precision_ = new QLabel(this);
  precision_->setObjectName("Label2");
  precision_->setWordWrap(true);
  labelMois_ = new QLabel("total  jusqu'au mois :", this);
  labelMois_->setObjectName("Label1");
  mois_ = new QLineEdit("12", this);
  mois_->setObjectName("Mois");
  mois_->setMaximumWidth(50);

  // Rows are set by each computation; the three columns hold a label, the first journal's figure
  // and the second's.
  grille_ = new QTableWidget(0, 3, this);
  grille_->setObjectName("Grid");
  grille_->horizontalHeader()->hide();
  grille_->verticalHeader()->hide();
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setColumnWidth(0, 160);
  grille_->setColumnWidth(1, 90);
  grille_->setColumnWidth(2, 90);
  // The minimum width is the three column widths (160 + 90 + 90) plus 24 pixels, 364 in all.
  grille_->setMinimumWidth(160 + 90 + 90 + 24);

  // The view is given the chart once, here; DessineGraphique only swaps the chart's series and
  // axes.
  graphique_ = new QChart;
  vueGraphique_ = new QChartView(graphique_, this);
  vueGraphique_->setObjectName("MSChart1");
  vueGraphique_->setRenderHint(QPainter::Antialiasing);
  vueGraphique_->setMinimumSize(420, 320);

  struct Bouton {
    const char* nom;
    const char* texte;
    std::function<void()> action;
  };
  // The first four buttons choose what is compared and recompute; the last three only change how
  // the chart draws the figures already computed.
  const Bouton vues[] = {
      {"BtRecette", "Recettes", [this] { Affiche(VueComparaison::Recettes); }},
      {"BtDepense", "Dépenses", [this] { Affiche(VueComparaison::Depenses); }},
      {"BTEtatCompte", "Compte pro", [this] { Affiche(VueComparaison::Compte); }},
      {"BtTypefrais", "Par type de frais", [this] { Affiche(VueComparaison::ParFrais); }},
      {"BtColonne", "Colonnes", [this] { ChoisitStyle(StyleGraphique::Colonnes); }},
      {"BtLigne", "Lignes", [this] { ChoisitStyle(StyleGraphique::Lignes); }},
      {"Bt3D", "Aires", [this] { ChoisitStyle(StyleGraphique::Aires); }},
  };
  auto* boutons = new QHBoxLayout;
  // BoutonControle turns auto-default off, so Enter typed in the month box presses none of these
  // buttons.
  for (const Bouton& x : vues) {
    QPushButton* bouton = BoutonControle(this, x.nom, QString::fromUtf8(x.texte));
    connect(bouton, &QPushButton::clicked, this, x.action);
    boutons->addWidget(bouton);
    // The gap after the fourth button separates the view buttons from the style buttons.
    if (std::string_view(x.nom) == "BtTypefrais") boutons->addSpacing(24);
  }
  boutons->addStretch();
  auto* quitter = BoutonControle(this, "CommandQuitter", "&Quitter");
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  boutons->addWidget(quitter);

  auto* noms = new QHBoxLayout;
  noms->addWidget(nomA);
  noms->addSpacing(20);
  noms->addWidget(nomB);
  noms->addStretch();
  auto* ligneMois = new QHBoxLayout;
  ligneMois->addWidget(labelMois_);
  ligneMois->addWidget(mois_);
  ligneMois->addStretch();
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(grille_, 1);
  gauche->addLayout(ligneMois);
  auto* centre = new QHBoxLayout;
  centre->addLayout(gauche);
  centre->addWidget(vueGraphique_, 1);
  auto* l = new QVBoxLayout(this);
  l->addWidget(titre_);
  l->addLayout(noms);
  l->addWidget(precision_);
  l->addLayout(centre, 1);
  l->addLayout(boutons);
  resize(980, 620);

  // Every edit of the month box recomputes at once, so the total row follows each keystroke.
  connect(mois_, &QLineEdit::textChanged, this, [this] { Calcule(); });
  Affiche(VueComparaison::Recettes);
}

void FrmComp::Affiche(VueComparaison v) {
  // The month box keeps the receipts view behind the per-expense view, which hides it.
  vue_ = v;
  const bool parMois = v != VueComparaison::ParFrais;
  labelMois_->setVisible(parMois);
  mois_->setVisible(parMois);
  Calcule();
}

void FrmComp::Calcule() {
  // Without automatic computation the figures stay as they were.
  if (!active_.CalculAuto) return;
  // The last month comes from the box's text through MoisDuTotal; the result is kept in resultat_
  // so a style change can redraw without recomputing.
  resultat_ = Compare(a_, b_, active_, vue_, MoisDuTotal(mois_->text().toStdString()));
  titre_->setText(Q(resultat_.titre));
  precision_->setText(Q(resultat_.precision));
  // Reads three strings from each row of rangees; row 0 is drawn as the heading.
  grille_->setRowCount(static_cast<int>(resultat_.rangees.size()));
  for (int r = 0; r < grille_->rowCount(); ++r) {
    for (int col = 0; col < 3; ++col) {
      // The table takes ownership of each new item placed with setItem.
      auto* x = new QTableWidgetItem(Q(resultat_.rangees[r][col]));
      if (col > 0) x->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Figure cells below the heading get their journal's colour as background with white text;
      // the label column and the heading keep the default look.
      if (r > 0 && col > 0) {
        x->setBackground(col == 1 ? Rouge : Bleu);
        x->setForeground(Qt::white);
      }
      if (r == 0) {
        QFont f = x->font();
        f.setBold(true);
        x->setFont(f);
      }
      grille_->setItem(r, col, x);
    }
  }
  DessineGraphique();
}

// Only the chart is redrawn, so a style change also takes effect when automatic computation is
// off.
void FrmComp::ChoisitStyle(StyleGraphique s) {
  style_ = s;
  DessineGraphique();
}

// Rebuilds the chart from resultat_ alone: categories on the X axis, the two journals' series
// against the Y axis.
void FrmComp::DessineGraphique() {
  graphique_->removeAllSeries();
  // removeAllSeries deletes the series, but removing an axis does not delete it, hence the
  // explicit delete.
  for (QAbstractAxis* axe : graphique_->axes()) {
    graphique_->removeAxis(axe);
    delete axe;
  }
  QStringList categories;
  for (const std::string& c : resultat_.categories) categories << Q(c);
  auto* axeX = new QBarCategoryAxis;
  axeX->append(categories);
  auto* axeY = new QValueAxis;
  graphique_->addAxis(axeX, Qt::AlignBottom);
  graphique_->addAxis(axeY, Qt::AlignLeft);
  // series[0] and series[1] are read as the first and second journal, matching these names and
  // colours.
  const QString noms[2] = {Q(NomDuCarnolet(a_.NomCompta)), Q(NomDuCarnolet(b_.NomCompta))};
  const QColor couleurs[2] = {Rouge, Bleu};
  // Both bounds start at zero, so the Y range always includes zero: values 3 and 7 give 0 to 7,
  // values -5 and 2 give -5 to 2.
  qint64 bas = 0, haut = 0;
  for (const auto& serie : resultat_.series)
    for (std::int64_t v : serie) {
      bas = std::min<qint64>(bas, v);
      haut = std::max<qint64>(haut, v);
    }
  // When every value is zero, bas and haut are both 0 and the range becomes 0 to 1 instead of an
  // empty one.
  axeY->setRange(static_cast<double>(bas), static_cast<double>(haut == bas ? bas + 1 : haut));
  axeY->applyNiceNumbers();
  if (style_ == StyleGraphique::Colonnes) {
    auto* barres = new QBarSeries;
    for (int j = 0; j < 2; ++j) {
      auto* ensemble = new QBarSet(noms[j]);
      ensemble->setColor(couleurs[j]);
      for (std::int64_t v : resultat_.series[j]) *ensemble << static_cast<double>(v);
      barres->append(ensemble);
    }
    graphique_->addSeries(barres);
    barres->attachAxis(axeX);
    barres->attachAxis(axeY);
    return;
  }
  // Lines and areas: category i sits at x = i on the category axis.
  for (int j = 0; j < 2; ++j) {
    auto* ligne = new QLineSeries;
    ligne->setName(noms[j]);
    for (std::size_t i = 0; i < resultat_.series[j].size(); ++i)
      ligne->append(static_cast<double>(i), static_cast<double>(resultat_.series[j][i]));
    QAbstractSeries* serie = ligne;
    if (style_ == StyleGraphique::Aires) {
      // The line becomes the area's upper edge.
      auto* aire = new QAreaSeries(ligne);
      ligne->setParent(aire);  // the area does not own its line
      aire->setName(noms[j]);
      QColor c = couleurs[j];
      // Alpha 110 of 255 leaves each fill partly transparent, so where the two areas overlap both
      // stay visible.
      c.setAlpha(110);
      aire->setColor(c);
      aire->setBorderColor(couleurs[j]);
      serie = aire;
    } else {
      ligne->setColor(couleurs[j]);
    }
    graphique_->addSeries(serie);
    serie->attachAxis(axeX);
    serie->attachAxis(axeY);
  }
}

}  // namespace qjk::ui
