// The bank window.
#include "ui/bank/frm_banque.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "core/bank/releve_banque.h"
#include "ui/bank/dlg_choix_ligne.h"
#include "ui/bank/frm_choix_an.h"
#include "ui/bank/modele_banque.h"
#include "ui/main/controles.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

constexpr int EcartTitre = 8;  // pixels between "&Passer" and the heading

}  // namespace

// The header boxes go in a layout, but the band's four children are placed by hand in
// PlaceBandeau. The grid shows ModeleBanque's texts, and its current row drives the green
// highlight.
FrmBanque::FrmBanque(Compta& c, Dialogues& d, QWidget* parent) : QDialog(parent), c_(c), d_(d) {
  setObjectName("FrmBanque");
  setWindowTitle(Q(TitreFenetreBanque));

  auto* haut = new QHBoxLayout;
  // Five names for the five boxes of entete_, in the same order as TitresEnteteBanque and as the
  // header texts Charge fills in.
  const char* noms[] = {"TexteDate", "TexteBanque", "TexteAgence", "TexteCompte", "TexteSolde"};
  for (std::size_t k = 0; k < entete_.size(); ++k) {
    haut->addWidget(new QLabel(Q(TitresEnteteBanque[k]), this));
    entete_[k] = new QLineEdit(this);
    entete_[k]->setObjectName(noms[k]);
    entete_[k]->setReadOnly(true);
    // Shown for reading and copying; the keyboard goes from the buttons to the grid.
    entete_[k]->setFocusPolicy(Qt::ClickFocus);
    haut->addWidget(entete_[k], 1);
  }

  bandeau_ = new QWidget(this);
  passer_ = BoutonSansEntree(bandeau_, "BtPasser", "&Passer");
  passer_->setToolTip("Copier la ligne de banque de la rangée courante dans la compta.");
  cocher_ = BoutonSansEntree(bandeau_, "BtCocher", "&Cocher");
  cocher_->setToolTip("Cocher ou décocher la ligne de compta de la rangée courante.");
  quitter_ = BoutonSansEntree(bandeau_, "BtQuitter", "&Quitter");
  titreCompta_ = new QLabel(Q(TitreLignesCompta), bandeau_);
  titreCompta_->setObjectName("LabelCompta");
  // The band has no layout, so its height is fixed to its tallest child at that child's size hint,
  // measured here once.
  int hauteur = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{passer_, cocher_, quitter_, titreCompta_}) {
    w->resize(w->sizeHint());
    hauteur = std::max(hauteur, w->height());
  }
  bandeau_->setFixedHeight(hauteur);
  // The filter calls PlaceBandeau on every resize of the band, so the buttons follow the window's
  // width.
  bandeau_->installEventFilter(this);

  modele_ = new ModeleBanque(this);
  grille_ = new QTableView(this);
  grille_->setObjectName("Grid");
  grille_->setModel(modele_);
  grille_->horizontalHeader()->hide();
  grille_->verticalHeader()->hide();
  // No row is ever selected: the current row is shown instead by the model's light green, through
  // RangeeChangee.
  grille_->setSelectionMode(QAbstractItemView::NoSelection);
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setTabKeyNavigation(false);
  grille_->setWordWrap(false);
  grille_->verticalHeader()->setDefaultSectionSize(grille_->fontMetrics().height() + 4);
  // The design widths in twips, never narrower than what the columns hold in the desktop's
  // font (a date, an amount, a column label); the two label columns share what the others leave.
  const double dpi = logicalDpiX();
  const QFontMetrics mesure = grille_->fontMetrics();
  // Each minimum adds 10 px of margin to the measured text, so a date or amount is never clipped
  // whatever the desktop font.
  const int date = mesure.horizontalAdvance(" 31/ 12") + 10;
  const int montant = mesure.horizontalAdvance("- 12345.67") + 10;
  const std::array<int, ModeleBanque::Colonnes> minimum = {
      date, 0, montant, 0, date, 0, montant, mesure.averageCharWidth() * 14, mesure.horizontalAdvance("X") + 10};
  for (int col = 0; col < ModeleBanque::Colonnes; ++col) {
    const auto k = static_cast<std::size_t>(col);
    // The conversion is twips / 1440 × dpi, rounded by adding 0.5: 1440 twips at 96 dpi gives 96
    // px. Columns 1 and 5, the two label columns, stretch.
    grille_->setColumnWidth(col, std::max(minimum[k], static_cast<int>(LargeursColonnesBanque[k] * dpi / 1440 + 0.5)));
    if (col == 1 || col == 5) grille_->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
  }
  // Lowered so that a column whose width works out below the header's default minimum, such as the
  // gap column, stays that narrow.
  grille_->horizontalHeader()->setMinimumSectionSize(4);

  auto* l = new QVBoxLayout(this);
  l->addLayout(haut);
  l->addWidget(bandeau_);
  l->addWidget(grille_, 1);

  // Tab moves through the band's buttons, then into the grid: Passer, Quitter, Cocher, grid.
  setTabOrder(passer_, quitter_);
  setTabOrder(quitter_, cocher_);
  setTabOrder(cocher_, grille_);
  grille_->setFocus();

  // Nearly the whole screen's width: both sides' labels need the room.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect r = ecran->availableGeometry();
    // With 1920×1040 available this gives 1904×780. The window is never smaller than 640×400.
    resize(std::max(640, r.width() - 16), std::max(400, r.height() * 3 / 4));
  }

  connect(passer_, &QPushButton::clicked, this, &FrmBanque::Passer);
  connect(cocher_, &QPushButton::clicked, this, &FrmBanque::Cocher);
  connect(quitter_, &QPushButton::clicked, this, &QDialog::accept);
  // The highlight follows the user's moves in the grid. An invalid index clears it as -1.
  connect(grille_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) { RangeeChangee(i.isValid() ? i.row() : -1); });
  // The band must be placed again whenever column 4 moves under it, by a column resize or by
  // horizontal scrolling.
  connect(grille_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceBandeau(); });
  connect(grille_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceBandeau(); });
}

bool FrmBanque::Charge(const QString& fichier) {
  ReleveBanque r;
  {
    CurseurOccupe occupe;
    // QFile::encodeName gives the file name in the local 8-bit encoding that the filesystem
    // expects.
    r = LitReleveBanque(std::filesystem::path(QFile::encodeName(fichier).toStdString()), [this] {
      // The question is answered with the ordinary pointer.
      QApplication::restoreOverrideCursor();
      const bool francaise =
          d_.Message(this, Q(TitreQuestionDateFrancaise), Q(QuestionDateFrancaise), Dialogues::Boutons::OuiNon,
                     Dialogues::Icone::Question) == Dialogues::Choix::Oui;
      QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      // Oui means French dates, which put the day first. Non means the month comes first.
      return francaise ? OrdreDates::JourDAbord : OrdreDates::MoisDAbord;
    });
  }
  // On error the grid and header stay empty, and false tells the caller not to show the window.
  if (r.erreur) {
    d_.Message(this, "QJK", Q(*r.erreur), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return false;
  }
  const std::string* textes[] = {&r.entete.Date, &r.entete.Banque, &r.entete.Agence, &r.entete.Compte, &r.entete.Solde};
  for (std::size_t k = 0; k < entete_.size(); ++k) {
    entete_[k]->setText(Q(*textes[k]));
    entete_[k]->setCursorPosition(0);
  }
  // The order of the steps matters: the lines are ordered first, which may ask for a year through
  // FrmChoixAn. Only then are they paired with the journal, and row 0 is made current.
  lignes_ = std::move(r.lignes);
  OrdonneReleve(lignes_, [this](const AnneesACheval& a) { return ChoisitAnnee(this, a); });
  PrepareLignes();
  AfficheLignes(0);
  return true;
}

void FrmBanque::PrepareLignes() {
  CurseurOccupe occupe;
  // Pairs the statement lines with the journal's lines. This is rebuilt after each Passer, because
  // the journal then holds one more line.
  rangees_ = qjk::PrepareLignes(lignes_, c_.Lignes);
}

void FrmBanque::AfficheLignes(int rangee) {
  // The column of the current index is kept across the redraw. An invalid index reports -1, hence
  // the max with 0.
  const int colonne = std::max(0, grille_->currentIndex().column());
  std::vector<TextesRangeeBanque> textes;
  textes.reserve(rangees_.size());
  // The decimal separator is read once for all rows.
  const char separateur = SeparateurDecimal();
  for (const RangeeBanque& r : rangees_)
    textes.push_back(AfficheRangee(r, lignes_, c_.Lignes, c_.LibellesColonnes, separateur));
  {
    // The reset moves the current index: that is not the user moving in the grid.
    const QSignalBlocker bloque(grille_->selectionModel());
    modele_->Remplit(std::move(textes));
  }
  const int n = modele_->rowCount();
  // With no rows there is no current index to set, and the highlight is cleared.
  if (n == 0) {
    modele_->ColoreRangee(-1);
    return;
  }
  // A row past the end falls back to the last one: asking for row 12 with 10 rows gives 9.
  rangee = std::clamp(rangee, 0, n - 1);
  const QModelIndex i = modele_->index(rangee, colonne);
  grille_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  // Called directly because setCurrentIndex emits nothing when the row number is unchanged.
  // ColoreRangee ignores a repeat.
  RangeeChangee(rangee);
  grille_->scrollTo(i);
}

void FrmBanque::RangeeChangee(int rangee) { modele_->ColoreRangee(rangee); }

int FrmBanque::RangeeCourante() const {
  const QModelIndex i = grille_->currentIndex();
  // -1 when no cell is current, or when the row lies beyond rangees_. The model is filled from
  // rangees_, so after AfficheLignes both have the same size.
  return i.isValid() && i.row() < static_cast<int>(rangees_.size()) ? i.row() : -1;
}

void FrmBanque::Cocher() {
  // The keyboard goes back to the grid, on the row just worked on.
  grille_->setFocus();
  const int r = RangeeCourante();
  // The grid is redrawn only when qjk::Cocher reports a change. The pairing of rows is kept, and
  // only their texts are refreshed.
  if (r < 0 || !qjk::Cocher(c_.Lignes, rangees_[static_cast<std::size_t>(r)], c_.Modifs.LignesModifiees)) return;
  AfficheLignes(r);
}

void FrmBanque::Passer() {
  grille_->setFocus();
  const int r = RangeeCourante();
  // A row holding only a journal line has nothing to pass.
  if (r < 0 || !rangees_[static_cast<std::size_t>(r)].aLigneBanque()) return;
  // Place counts from 1: Place 1 is lignes_[0].
  const LigneBanque l = lignes_[static_cast<std::size_t>(rangees_[static_cast<std::size_t>(r)].Place - 1)];
  // A credit asks for a receipt kind, a debit for a destination.
  const std::optional<std::int16_t> choix =
      l.estCredit() ? ChoisitLigne(this, TitreChoixRecette, ChoixRecettes(c_.ListeRecettes))
                    : ChoisitLigne(this, TitreChoixDestination, ChoixDestinations(c_.ListeDestinations));
  // The keyboard comes back to this window, not to the main one behind it.
  activateWindow();
  const std::optional<Ecriture> e = LigneAPasser(l, choix);
  // Without an entry nothing is inserted and the grid stays as it was.
  if (!e) return;
  // When the month is full the line is refused with a warning, and the rows are left unchanged.
  if (InsereLigne(c_, *e) == Insertion::MoisPlein) {
    d_.Message(this, "Attention", Q(MessageMoisPlein(e->Mois)), Dialogues::Boutons::Ok,
               Dialogues::Icone::Avertissement);
    return;
  }
  PrepareLignes();
  // The rows are rebuilt around the new journal line, and the same row number is made current
  // again.
  AfficheLignes(r);
}

void FrmBanque::keyPressEvent(QKeyEvent* e) {
  // Enter is consumed here, so it never falls through to QDialog's default-button handling. On the
  // grid it does nothing and does not close the window.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter presses the button that has the focus, and nothing else.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool FrmBanque::eventFilter(QObject* o, QEvent* e) {
  if (o == bandeau_ && e->type() == QEvent::Resize) PlaceBandeau();
  return QDialog::eventFilter(o, e);
}

void FrmBanque::PlaceBandeau() {
  const int x =
      bandeau_->mapFrom(this, grille_->viewport()->mapTo(this, QPoint(grille_->columnViewportPosition(4), 0))).x();
  auto centre = [this](QWidget* w) { return (bandeau_->height() - w->height()) / 2; };
  titreCompta_->move(x, centre(titreCompta_));
  // Passer sits EcartTitre pixels left of the heading, but never left of the band's edge.
  passer_->move(std::max(0, x - EcartTitre - passer_->width()), centre(passer_));
  // "&Cocher" at the right end, "&Quitter" before it.
  const int droite = bandeau_->width() - cocher_->width();
  cocher_->move(droite, centre(cocher_));
  // For example, with a band 900 px wide, Cocher 80 px wide and Quitter 80 px wide, Cocher goes at
  // 820 and Quitter at 732.
  quitter_->move(droite - EcartTitre - quitter_->width(), centre(quitter_));
}

}  // namespace qjk::ui
