// The miscellaneous gains window.
#include "ui/entry/frm_gains_div.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/entry/gains_divers.h"
#include "ui/main/dialogues.h"
#include "ui/declaration/frm_recap.h"

namespace qjk::ui {
namespace {

// The explicit length means the view needs no terminating null. The text is read as UTF-8.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  // None of this window's buttons becomes the default when it gets focus.
  b->setAutoDefault(false);
  return b;
}

// This separator is passed to the core formatting. It is the locale's decimal point when that is a
// single ASCII character, and ',' otherwise: a French locale gives ',' and an English one gives
// '.'.
char Separateur() {
  const QString p = QLocale().decimalPoint();
  return p.size() == 1 && p.at(0).unicode() < 128 ? static_cast<char>(p.at(0).unicode()) : ',';
}

// Asks q until lit accepts the answer; none when the answer is empty or the box cancelled.
template <class T>
std::optional<T> Demande(Dialogues& d, QWidget* parent, const QuestionGain& q,
                         const std::function<std::optional<T>(std::string_view)>& lit) {
  // A non-empty answer that lit rejects asks the same question again. Only an empty answer or
  // cancelling ends the loop without a value, so the user can always leave.
  for (;;) {
    const std::optional<QString> r = d.Saisie(parent, Q(q.titre), Q(q.texte), QString());
    if (!r || r->isEmpty()) return std::nullopt;
    if (std::optional<T> v = lit(r->toStdString())) return v;
  }
}

}  // namespace

// The journal and the message service are held by reference for the window's whole life. The
// window must therefore close before either one goes away; its caller closes it with the journal.
FrmGainsDiv::FrmGainsDiv(Compta& c, const std::string& nomJournal, Dialogues& d, QWidget* parent)
    : QDialog(parent), c_(c), nomJournal_(nomJournal), d_(d) {
  setObjectName("FrmGainsDiv");
  setWindowTitle(Q(TitreGainsDivers(nomJournal_)));
  setModal(false);
  // The column count comes from EnTeteGainsDivers, so the headers and every row use the same
  // number of cells.
  grille_ = new QTableWidget(0, static_cast<int>(EnTeteGainsDivers.size()), this);
  grille_->setObjectName("Grid");
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grille_->setSelectionMode(QAbstractItemView::SingleSelection);
  grille_->verticalHeader()->hide();
  QStringList entetes;
  for (std::string_view e : EnTeteGainsDivers) entetes << Q(e);
  grille_->setHorizontalHeaderLabels(entetes);
  // The label takes the width the other columns leave.
  grille_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  // The date, number and mode columns get narrow fixed widths. The amount column is wider.
  for (int col : {0, 1, 4}) grille_->setColumnWidth(col, 60);
  grille_->setColumnWidth(3, 110);

  auto* effacer = Bouton(this, "CommandEffacer", "Effacer un gain divers");
  auto* ajouter = Bouton(this, "CommandAjouter", "Ajouter un gain divers");
  auto* voir = Bouton(this, "CommandImprimer", "&VOIR et Imprimer");
  auto* quitter = Bouton(this, "CommandQuitter", "&Quitter");
  auto* boutons = new QHBoxLayout;
  for (QPushButton* b : {effacer, ajouter, voir}) boutons->addWidget(b);
  boutons->addStretch(1);
  boutons->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(grille_, 1);
  l->addLayout(boutons);
  resize(640, 420);

  connect(effacer, &QPushButton::clicked, this, &FrmGainsDiv::Effacer);
  connect(ajouter, &QPushButton::clicked, this, &FrmGainsDiv::Ajouter);
  connect(voir, &QPushButton::clicked, this, &FrmGainsDiv::Voir);
  connect(quitter, &QPushButton::clicked, this, &QDialog::close);
  Rafraichit();
  ajouter->setFocus();
}

// Every row is rebuilt from the journal's list. The selected row is restored but clamped to the
// new size: row 5 with 3 rows left becomes row 2, and no previous selection (-1) becomes row 0.
void FrmGainsDiv::Rafraichit() {
  const int courante = grille_->currentRow();
  const std::vector<RangeeGainDivers> g = GrilleGainsDivers(c_.GainsDivers, Separateur());
  grille_->setRowCount(static_cast<int>(g.size()));
  for (int r = 0; r < static_cast<int>(g.size()); ++r)
    for (int col = 0; col < static_cast<int>(EnTeteGainsDivers.size()); ++col) {
      auto* item = new QTableWidgetItem(Q(g[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]));
      // Only column 2, the label, keeps its left alignment. The other columns are right-aligned
      // like numbers.
      if (col != 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grille_->setItem(r, col, item);
    }
  if (!g.empty()) grille_->setCurrentCell(std::min(std::max(courante, 0), grille_->rowCount() - 1), 0);
}

void FrmGainsDiv::Ajouter() {
  GainDivers g;
  // The day, month, label, amount and mode are asked in turn. Giving up at any box abandons the
  // gain, and nothing is written.
  const auto jour = Demande<std::int16_t>(d_, this, QuestionJourGain, LitJourGain);
  if (!jour) return;
  const auto mois = Demande<std::int16_t>(d_, this, QuestionMoisGain, LitMoisGain);
  if (!mois) return;
  const auto libelle = Demande<std::string>(d_, this, QuestionLibelleGain, [](std::string_view r) {
    // The label is kept exactly as typed when LibelleGainValide accepts it. Otherwise the same
    // question comes back.
    return LibelleGainValide(r) ? std::optional<std::string>(r) : std::nullopt;
  });
  if (!libelle) return;
  const auto montant = Demande<Monnaie>(d_, this, QuestionMontantGain, LitMontantGain);
  if (!montant) return;
  const auto mode = Demande<std::string>(d_, this, QuestionModeGain, LitModeGain);
  if (!mode) return;
  g.Jour = *jour;
  g.Mois = *mois;
  g.Libelle = *libelle;
  g.Montant = *montant;
  g.Mode = *mode;
  // A full list shows a warning instead of adding the gain. The grid is refreshed in both cases.
  if (!AjouteGainDivers(c_, g))
    d_.Message(this, Q(TitreListeGainsPleine), Q(TexteListeGainsPleine), Dialogues::Boutons::Ok,
               Dialogues::Icone::Avertissement);
  Rafraichit();
}

void FrmGainsDiv::Effacer() {
  const int r = grille_->currentRow();
  // The grid's current row is passed as it stands. With no selection, or when the core refuses,
  // the grid is left as it was.
  if (r < 0 || !EffaceGainDivers(c_, r)) return;
  Rafraichit();
}

void FrmGainsDiv::Voir() {
  // The listing is built from the journal at the moment of the click and shown modally over this
  // window.
  FrmRecap recap(RecapGainsDivers(c_, nomJournal_, Separateur()), d_, this);
  recap.exec();
}

}  // namespace qjk::ui
