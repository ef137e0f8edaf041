// The debit/credit analysis window.
#include "ui/declaration/frm_somme.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/declaration/frm_resultat.h"
#include "ui/declaration/frm_stat.h"

namespace qjk::ui {
namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& t) { return QString::fromStdString(t); }

// The same colours as the receipts and expenses labels (255,0,0 and 0,192,0), so the chart matches
// the texts that describe it.
const QColor Rouge(255, 0, 0);
const QColor Vert(0, 192, 0);

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setAutoDefault(true);  // Enter presses the focused button
  return b;
}

// "Recettes:" -> "Recettes": the grid's title names the series in the chart's legend.
QString NomSerie(const std::string& titre) {
  QString n = Q(titre);
  while (n.endsWith(':') || n.endsWith(' ')) n.chop(1);
  return n;
}

}  // namespace

FrmSomme::FrmSomme(const Compta& c, ResultatsCalcul& r, const QString& dossier, Dialogues& d, QWidget* parent)
    : QDialog(parent), c_(c), r_(r), dossier_(dossier), d_(d) {
  setObjectName("FrmSomme");
  setWindowTitle(Q(TitreAnalyse(c)));

  titre_ = new QLabel(this);
  titre_->setObjectName("Labelcourbe");
  QFont gras = titre_->font();
  gras.setBold(true);
  gras.setPointSizeF(gras.pointSizeF() + 2);
  titre_->setFont(gras);
  recettes_ = new QLabel(this);
  recettes_->setObjectName("Label4");
  recettes_->setStyleSheet("color: rgb(255,0,0);");
  depenses_ = new QLabel(this);
  depenses_->setObjectName("Label5");
  depenses_->setStyleSheet("color: rgb(0,192,0);");
  for (QLabel* l : {recettes_, depenses_}) l->setWordWrap(true);

  // NombreMois + 2 rows: row 0 for headings, one row per month, and row NombreMois + 1, which
  // ChoisitVue also sets in bold.
  grille_ = new QTableWidget(NombreMois + 2, 4, this);
  grille_->setObjectName("Grid");
  grille_->horizontalHeader()->hide();
  grille_->verticalHeader()->hide();
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setSelectionMode(QAbstractItemView::SingleSelection);

  // The view owns a single QChart; Dessine empties it and fills it again on each change of view or
  // style.
  graphique_ = new QChartView(new QChart, this);
  graphique_->setObjectName("MSChart1");
  graphique_->setRenderHint(QPainter::Antialiasing);
  graphique_->setMinimumSize(420, 300);
  // Left out of the tab chain, which goes straight from the grid to the style buttons.
  graphique_->setFocusPolicy(Qt::NoFocus);

  struct Vue {
    const char* nom;
    const char* texte;
    VueAnalyse vue;
  };
  const Vue vues[] = {{"BtRecDep", "Recettes professionnelles /   Depenses profession.", VueAnalyse::Professionnelle},
                      {"BTEtatCompte", "Etat du compte pro: débit/crédit", VueAnalyse::ComptePro},
                      {"Bttout", "Toutes recettes/ Toutes dépenses", VueAnalyse::Tout},
                      {"Btdepper", "Toutes recettes/ Dépenses personnelles", VueAnalyse::Personnelle}};
  auto* gauche = new QVBoxLayout;
  for (const Vue& v : vues) {
    QPushButton* b = Bouton(this, v.nom, v.texte);
    const VueAnalyse vue = v.vue;
    // The view is captured by value, so each button keeps its own.
    connect(b, &QPushButton::clicked, this, [this, vue] { ChoisitVue(vue); });
    gauche->addWidget(b);
  }
  gauche->addSpacing(12);
  QPushButton* frais = Bouton(this, "BtFrais", "Résultats par frais");
  QPushButton* stat = Bouton(this, "Brstat", "Statistiques année");
  gauche->addWidget(frais);
  gauche->addWidget(stat);
  gauche->addStretch(1);
  // The results window opens modally over this one and shares r_ with it.
  connect(frais, &QPushButton::clicked, this, [this] { OuvreResultats(c_, r_, dossier_, d_, this); });
  connect(stat, &QPushButton::clicked, this, [this] {
    FrmStat f(c_, r_, d_, this);
    f.exec();
  });

  struct StyleGraphique {
    const char* nom;
    const char* texte;
    Style style;
  };
  const StyleGraphique styles[] = {
      {"BtLigne", "Lignes", Style::Lignes}, {"BtColonne", "Colonnes", Style::Colonnes}, {"Bt3D", "Aires", Style::Aires}};
  auto* bas = new QHBoxLayout;
  for (const StyleGraphique& s : styles) {
    QPushButton* b = Bouton(this, s.nom, s.texte);
    const Style style = s.style;
    connect(b, &QPushButton::clicked, this, [this, style] { ChoisitStyle(style); });
    bas->addWidget(b);
  }
  bas->addStretch(1);
  QPushButton* quitter = Bouton(this, "BtQuitter", "&Quitter");
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  bas->addWidget(quitter);

  auto* centre = new QHBoxLayout;
  centre->addLayout(gauche);
  centre->addWidget(grille_);
  centre->addWidget(graphique_, 1);
  auto* l = new QVBoxLayout(this);
  l->addWidget(titre_);
  l->addWidget(recettes_);
  l->addWidget(depenses_);
  l->addLayout(centre, 1);
  l->addLayout(bas);
  resize(1100, 640);

  // Tab: the view buttons and the two others on the left, the grid, the chart styles, Quitter.
  QWidget* precedent = nullptr;
  // These names must match the object names set above; the chart is not in the list.
  for (const char* nom : {"BtRecDep", "BTEtatCompte", "Bttout", "Btdepper", "BtFrais", "Brstat", "Grid", "BtLigne",
                          "BtColonne", "Bt3D", "BtQuitter"}) {
    QWidget* w = findChild<QWidget*>(nom);
    if (precedent) setTabOrder(precedent, w);
    precedent = w;
  }
  // The first view also draws the chart, through Dessine.
  ChoisitVue(VueAnalyse::Professionnelle);
  findChild<QPushButton*>("BtRecDep")->setFocus();
}

void FrmSomme::ChoisitVue(VueAnalyse v) {
  vue_ = v;
  // analyse_ is kept so that a change of style redraws the chart without computing again.
  const TextesAnalyse t = TextesVueAnalyse(c_, v);
  titre_->setText(Q(t.titre));
  recettes_->setText(Q(t.recettes));
  depenses_->setText(Q(t.depenses));
  analyse_ = CalculeAnalyse(c_, v);
  const GrilleAnalyse g = ConstruitGrilleAnalyse(analyse_, v);
  // Row count and column count stay the same; only the cell contents are replaced.
  grille_->clearContents();
  for (int rangee = 0; rangee < static_cast<int>(g.size()); ++rangee) {
    for (int col = 0; col < 4; ++col) {
      auto* item = new QTableWidgetItem(Q(g[rangee][col]));
      item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      if (rangee == 0 || rangee == NombreMois + 1) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      grille_->setItem(rangee, col, item);
    }
  }
  // The figure columns are 800 twips wide at least, and as wide as their titles and figures.
  grille_->resizeColumnsToContents();
  // 800 twips at 96 dpi is 53.3 + 0.5, so 53 px.
  const int minimum = static_cast<int>(800.0 * logicalDpiX() / 1440 + 0.5);
  // The fixed width adds the frame on both sides and the vertical scroll bar to the columns, so
  // the grid needs no horizontal scrolling and the chart takes the rest.
  int total = 2 * grille_->frameWidth() + grille_->verticalScrollBar()->sizeHint().width();
  for (int col = 0; col < 4; ++col) {
    // Figure columns get 8 px more than their content, and never less than the minimum. Column 0
    // keeps its content width.
    if (col > 0) grille_->setColumnWidth(col, std::max(minimum, grille_->columnWidth(col) + 8));
    total += grille_->columnWidth(col);
  }
  grille_->setFixedWidth(total);
  Dessine();
}

void FrmSomme::ChoisitStyle(Style s) {
  style_ = s;
  Dessine();
}

void FrmSomme::Dessine() {
  QChart* chart = graphique_->chart();
  // removeAllSeries deletes the series. Axes are only handed back to the caller by removeAxis, so
  // they are deleted here.
  chart->removeAllSeries();
  for (QAbstractAxis* a : chart->axes()) {
    chart->removeAxis(a);
    delete a;
  }
  // The grid's headings name the series: column 2 for expenses, column 1 for receipts.
  const GrilleAnalyse g = ConstruitGrilleAnalyse(analyse_, vue_);
  // Short month names: twelve of them share the chart's width.
  const QStringList mois = {"Jan", "Fév", "Mars", "Avr", "Mai", "Juin", "Juil", "Août", "Sep", "Oct", "Nov", "Déc"};
  // Series 1 the expenses (debits), series 2 the receipts (credits), in the colours of the texts
  // that describe them.
  const struct {
    QString nom;
    const std::array<Monnaie, NombreMois + 1>* valeurs;
    QColor couleur;
  } series[] = {{NomSerie(g[0][2]), &analyse_.D, Vert}, {NomSerie(g[0][1]), &analyse_.C, Rouge}};

  auto* x = new QBarCategoryAxis;
  x->append(mois);
  auto* y = new QValueAxis;
  y->setLabelFormat("%.0f");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // Both bounds start at 0, so zero is always on the axis. Example: values from 200 to 900 give 0
  // to 900. All zeros give 0 to 1, because the maximum is not above the minimum.
  double minimum = 0, maximum = 0;
  for (const auto& s : series)
    for (int m = 1; m <= NombreMois; ++m) {
      minimum = std::min(minimum, (*s.valeurs)[m].versDouble());
      maximum = std::max(maximum, (*s.valeurs)[m].versDouble());
    }
  y->setRange(minimum, maximum > minimum ? maximum : minimum + 1);
  // The bounds are widened to round tick values.
  y->applyNiceNumbers();

  if (style_ == Style::Colonnes) {
    auto* barres = new QBarSeries;
    for (const auto& s : series) {
      auto* ensemble = new QBarSet(s.nom);
      ensemble->setColor(s.couleur);
      for (int m = 1; m <= NombreMois; ++m) *ensemble << (*s.valeurs)[m].versDouble();
      barres->append(ensemble);
    }
    chart->addSeries(barres);
    barres->attachAxis(x);
    barres->attachAxis(y);
  } else {
    for (const auto& s : series) {
      auto* ligne = new QLineSeries;
      // x is m - 1, so January sits at 0, under the bar axis's first category.
      for (int m = 1; m <= NombreMois; ++m) ligne->append(m - 1, (*s.valeurs)[m].versDouble());
      QAbstractSeries* serie = ligne;
      if (style_ == Style::Aires) {
        auto* aire = new QAreaSeries(ligne);
        ligne->setParent(aire);  // removed with its area
        QColor fond = s.couleur;
        // Alpha 110 out of 255 leaves the area behind an overlap visible.
        fond.setAlpha(110);
        aire->setBrush(fond);
        aire->setPen(QPen(s.couleur, 2));
        serie = aire;
      } else {
        ligne->setPen(QPen(s.couleur, 2));
      }
      // The name shown in the chart's legend.
      serie->setName(s.nom);
      chart->addSeries(serie);
      serie->attachAxis(x);
      serie->attachAxis(y);
    }
  }
}

}  // namespace qjk::ui
