// The year's depreciation window.
#include "ui/depreciation/frm_amort_annee.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/main/controles.h"
#include "ui/main/dialogues.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {
// The table is kept as a copy in t_, so the window does not depend on the caller's table after
// construction.
FrmAmortAnnee::FrmAmortAnnee(const TableauAmortissementsAnnee& t, const std::string& nomJournal,
                             const QString& texteAnnee, Dialogues& d, QWidget* parent)
    : QDialog(parent), t_(t), texteAnnee_(texteAnnee), d_(d) {
  setObjectName("FrmAmortAnnee");
  setWindowTitle(Q(TitreFenetreAmortissementsAnnee(nomJournal)));
  auto* annee = new QLineEdit(texteAnnee, this);
  annee->setObjectName("TextAnnee");
  annee->setReadOnly(true);
  annee->setMaximumWidth(100);

  // The two heading rows make the column headings; the assets and totals the body.
  const int corps = static_cast<int>(t_.grille.size()) - 2;
  // std::max keeps the row count at zero when the table has fewer than two rows, e.g. one row
  // gives corps -1 and an empty body.
  auto* grille = new QTableWidget(std::max(corps, 0), ColonnesAmortissementsAnnee, this);
  grille->setObjectName("Grid");
  grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille->verticalHeader()->hide();
  QStringList entetes;
  for (int col = 0; col < ColonnesAmortissementsAnnee; ++col) {
    // Each heading is row 0's cell over row 1's cell on a second line; an empty second cell leaves
    // row 0's text alone, and a missing row counts as empty.
    const QString haut = t_.grille.size() > 0 ? Q(t_.grille[0][static_cast<std::size_t>(col)]) : QString();
    const QString bas = t_.grille.size() > 1 ? Q(t_.grille[1][static_cast<std::size_t>(col)]) : QString();
    entetes << (bas.isEmpty() ? haut : haut + "\n" + bas);
  }
  grille->setHorizontalHeaderLabels(entetes);
  for (int r = 0; r < corps; ++r)
    for (int col = 0; col < ColonnesAmortissementsAnnee; ++col) {
      auto* item = new QTableWidgetItem(Q(t_.grille[static_cast<std::size_t>(r + 2)][static_cast<std::size_t>(col)]));
      // From the fourth column on, cells are right-aligned.
      if (col >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grille->setItem(r, col, item);
    }
  // The widths of the first columns are a minimum: every cell shows whole.
  grille->setWordWrap(false);
  // Columns are first sized to their content, so the loop below can only widen them.
  grille->resizeColumnsToContents();
  for (std::size_t col = 0; col < LargeursAmortissementsAnnee.size(); ++col) {
    // The width is in 1/1440 inch and becomes pixels by the horizontal logical DPI, rounded: 1440
    // at 96 DPI gives 96 pixels.
    const int minimum = static_cast<int>(LargeursAmortissementsAnnee[col] * logicalDpiX() / 1440.0 + 0.5);
    if (grille->columnWidth(static_cast<int>(col)) < minimum) grille->setColumnWidth(static_cast<int>(col), minimum);
  }

  auto* imprimer = new QPushButton("&Imprimer", this);
  imprimer->setObjectName("BtImprimer");
  // Not auto-default, so Enter goes to Ok even after Imprimer had focus.
  imprimer->setAutoDefault(false);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("BtOk");
  ok->setDefault(true);

  auto* haut = new QHBoxLayout;
  haut->addWidget(new QLabel("Année:", this));
  haut->addWidget(annee);
  haut->addStretch(1);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  bas->addWidget(imprimer);
  bas->addWidget(ok);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut);
  l->addWidget(grille, 1);
  l->addLayout(bas);
  resize(1000, 480);

  connect(imprimer, &QPushButton::clicked, this, &FrmAmortAnnee::Imprimer);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
}

void FrmAmortAnnee::Imprimer() {
  const std::string annee = texteAnnee_.toStdString();
  // The confirmation shows only when Imprime returns true; annee, captured by reference, lives
  // until Imprime returns.
  if (Imprime(this, d_, [this, &annee](Imprimante& p) { return ImprimeAmortissementsAnnee(p, t_, annee); }))
    d_.Message(this, "QJK", Q(MessageAmortissementsImprimes), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
}

std::optional<TableauAmortissementsAnnee> AmortissementsDeLAnnee(QWidget* parent, const Compta& c,
                                                                 const std::string& nomJournal,
                                                                 std::chrono::year anneeEnCours, Dialogues& d) {
  // The year proposed comes from the journal's file name; when none is found the answer box starts
  // empty.
  const std::optional<int> proposee = AnneeParDefaut(std::filesystem::path(c.NomCompta), anneeEnCours);
  const std::optional<QString> reponse =
      d.Saisie(parent, "QJK", Q(QuestionAnnee), proposee ? QString::number(*proposee) : QString());
  // Cancel, or an answer AnneeDeReponse cannot read as a year, returns nothing and opens no
  // window.
  if (!reponse) return std::nullopt;
  const std::optional<int> annee = AnneeDeReponse(reponse->toStdString());
  if (!annee) return std::nullopt;
  TableauAmortissementsAnnee t = CalculeAmortissementsAnnee(c.Registre, *annee, SeparateurDecimal());
  // The raw answer, not the parsed number, is what the year box shows and the printout takes.
  FrmAmortAnnee f(t, nomJournal, *reponse, d, parent);
  f.exec();
  // The table is returned once the window closes, whichever way it was closed.
  return t;
}

}  // namespace qjk::ui
