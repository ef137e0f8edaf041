// The 2035 window.
#include "ui/declaration/frm_2035.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/declaration/annexe2035.h"
#include "core/main/carnolets.h"
#include "ui/depreciation/frm_amort_annee.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {
namespace {

// Converts a core string_view to QString as UTF-8, using its length since a view need not end with
// a null.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The locale's decimal point when it is a single ASCII character, otherwise a comma.
char Separateur() {
  const QString p = QLocale().decimalPoint();
  return p.size() == 1 && p.at(0).unicode() < 128 ? static_cast<char>(p.at(0).unicode()) : ',';
}

// The table's colours are Windows values: red + 256 green + 65536 blue.
QColor Couleur(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Converts twips (1440 per inch) to pixels at the widget's logical DPI, rounded to the nearest:
// 5415 twips at 96 DPI give 361 pixels, 3495 give 233.
int Pixels(const QWidget* w, int twips) { return static_cast<int>(twips * w->logicalDpiX() / 1440.0 + 0.5); }

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  // Enter in the grid opens or stores a cell: no button is the dialog's default.
  b->setAutoDefault(false);
  return b;
}

// Labels wrap so long instructions fit the window's width.
QLabel* Libelle(QWidget* parent, const char* nom, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  l->setWordWrap(true);
  return l;
}

constexpr int HauteurGrilleAnnexe = 5415;          // twips
constexpr int HauteurGrilleCorrespondance = 3495;  // twips

}  // namespace

// Ouvre2035 runs first, before the title and before Affiche builds the grid from the journal.
Frm2035::Frm2035(Compta& c, Mode2035 mode, std::chrono::year anneeEnCours, Dialogues& d, QWidget* parent)
    : QDialog(parent), c_(c), mode_(mode), anneeEnCours_(anneeEnCours), d_(d) {
  setObjectName("Frm2035");
  Ouvre2035(c_, mode_);
  setWindowTitle(Q(Titre2035(mode_, NomDuCarnolet(c_.NomCompta))));
  const bool annexe = mode_ == Mode2035::Annexe;

  auto* label1 = Libelle(this, "Label1", "Pour mémoire liste des divers frais et leurs numéros :");
  auto* label2 = Libelle(this, "Label2",
                         "Attention: pour modifier les CORRESPONDANCES frais/2035, double-cliquer sur une case verte, "
                         "modifier puis valider.");
  auto* label3 =
      Libelle(this, "Label3", "Pour modifier une valeur, double-cliquer sur une case verte, modifier puis valider");
  label4_ = Libelle(this, "Label4", "");
  // The annex shows its editing hint and the francs line; the correspondence shows its two hints
  // and, further down, the expense list.
  label1->setVisible(!annexe);
  label2->setVisible(!annexe);
  label3->setVisible(annexe);
  label4_->setVisible(annexe);

  table_ = new QTableWidget(Grille2035::Rangees, Grille2035::Colonnes, this);
  table_->setObjectName("Grid");
  // The table never edits itself: typing goes through the txtedit_ box laid over a cell.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // With Tab navigation off, Tab leaves the table for the next widget instead of walking the
  // cells.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  // An item is created for every cell here, once; Affiche only changes text and background, so
  // table_->item finds an item for any cell later.
  for (int r = 0; r < Grille2035::Rangees; ++r) {
    for (int col = 0; col < Grille2035::Colonnes; ++col) {
      auto* item = new QTableWidgetItem;
      if (col == Grille2035::ColonneDetail || col == Grille2035::ColonneMontant)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      else if (col == 0 || col == 4)
        item->setTextAlignment(Qt::AlignCenter);
      table_->setItem(r, col, item);
    }
  }
  table_->setMinimumHeight(Pixels(this, annexe ? HauteurGrilleAnnexe : HauteurGrilleCorrespondance));

  // A child of the viewport, so visualItemRect's coordinates place it straight over a cell.
  txtedit_ = new QLineEdit(table_->viewport());
  txtedit_->setObjectName("Txtedit");
  QFont police = txtedit_->font();
  police.setPointSize(8);
  police.setBold(true);
  txtedit_->setFont(police);
  QPalette p = txtedit_->palette();
  p.setColor(QPalette::Text, QColor(255, 0, 0));
  txtedit_->setPalette(p);
  txtedit_->setFrame(false);
  txtedit_->hide();

  auto* listeFrais = new QListWidget(this);
  listeFrais->setObjectName("ListFrais");
  for (const ElementFrais2035& e : ListeFrais2035(c_.ListeDestinations, c_.LibellesColonnes)) {
    auto* item = new QListWidgetItem(Q(e.texte), listeFrais);
    // Each line keeps its expense type in UserRole beside the text shown.
    item->setData(Qt::UserRole, e.type);
  }
  listeFrais->setVisible(!annexe);

  auto* efface = Bouton(this, "Btefface", "Effacer");
  auto* remplir = Bouton(this, "BtRemplir", "Mettre recettes et frais");
  auto* amortissements = Bouton(this, "BtRecupAmortissement", "Mettre amortissements");
  auto* gains = Bouton(this, "BtRecupGainsd", "Mettre gains divers");
  auto* imprimer = Bouton(this, "BtImprimer2035", "&Imprimer");
  auto* aide = Bouton(this, "BtAide", "&Aide");
  auto* quitter = Bouton(this, "CommandQuitter", "&Quitter");
  // The four fill buttons write into the annex, so they show only in that mode.
  for (QPushButton* b : {efface, remplir, amortissements, gains}) b->setVisible(annexe);

  auto* milieu = new QHBoxLayout;
  milieu->addWidget(table_, 1);
  milieu->addWidget(listeFrais);
  auto* remplissage = new QHBoxLayout;
  for (QPushButton* b : {efface, remplir, amortissements, gains}) remplissage->addWidget(b);
  remplissage->addStretch(1);
  auto* bas = new QHBoxLayout;
  bas->addWidget(label4_, 1);
  bas->addWidget(imprimer);
  bas->addWidget(aide);
  bas->addWidget(quitter);
  auto* l = new QVBoxLayout(this);
  l->addWidget(label1);
  l->addWidget(label2);
  l->addWidget(label3);
  l->addLayout(milieu, 1);
  l->addLayout(remplissage);
  l->addLayout(bas);

  // The table filter catches keys, the viewport filter double-clicks, and the box filter its own
  // keys and focus loss.
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  txtedit_->installEventFilter(this);
  // Any move of the current cell refreshes the francs line under the table.
  connect(table_, &QTableWidget::currentCellChanged, this, [this] { MontreFrancs(); });
  connect(efface, &QPushButton::clicked, this, &Frm2035::Effacer);
  connect(remplir, &QPushButton::clicked, this, &Frm2035::Remplir);
  connect(amortissements, &QPushButton::clicked, this, &Frm2035::RecupereAmortissements);
  connect(gains, &QPushButton::clicked, this, &Frm2035::RecupereGains);
  connect(imprimer, &QPushButton::clicked, this, &Frm2035::Imprimer);
  connect(aide, &QPushButton::clicked, this, &Frm2035::aideDemandee);
  // Quitter goes through the overridden reject, so it shows the same closing message as Escape.
  connect(quitter, &QPushButton::clicked, this, &Frm2035::reject);

  // The grid is filled before the columns are sized, so the sizes fit the real texts.
  Affiche();
  // Every label and heading shows whole; the form's widths are a minimum.
  table_->resizeColumnsToContents();
  for (int col = 0; col < Grille2035::Colonnes; ++col) {
    const int minimum = Pixels(this, Grille2035::Largeurs[static_cast<std::size_t>(col)]);
    if (table_->columnWidth(col) < minimum) table_->setColumnWidth(col, minimum);
  }
  // The minimum width is every column plus both frame edges and room for the vertical scroll bar,
  // so no column hides behind it.
  int largeur = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
  for (int col = 0; col < Grille2035::Colonnes; ++col) largeur += table_->columnWidth(col);
  table_->setMinimumWidth(largeur);

  // The first line the user types in: the receipts, or the first expense line for the
  // correspondence.
  const int premiere = annexe ? RangeeRecord2035(1) : RangeeRecord2035(8);
  table_->setCurrentCell(premiere, Grille2035::ColonneMontant);
  table_->setFocus();
  MontreFrancs();
}

// g_ is rebuilt from the journal on every call, and only text and background are copied to the
// existing items.
void Frm2035::Affiche() {
  g_ = ConstruitGrille2035(c_, mode_);
  for (int r = 0; r < Grille2035::Rangees; ++r) {
    for (int col = 0; col < Grille2035::Colonnes; ++col) {
      const Case2035& x = g_.at(r, col);
      QTableWidgetItem* item = table_->item(r, col);
      item->setText(Q(x.texte));
      // A zero colour means no fill: the default brush.
      item->setBackground(x.fond ? QBrush(Couleur(x.fond)) : QBrush());
    }
  }
  MontreFrancs();
}

bool Frm2035::eventFilter(QObject* o, QEvent* e) {
  // Keys other than those handled below, and all other events, reach the box unchanged.
  if (o == txtedit_) {
    if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      // Enter stores the value (and types nothing); Tab stores it too rather than lose it.
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Tab || touche == Qt::Key_Backtab) {
        Valide();
        return true;
      }
      if (touche == Qt::Key_Escape) {
        FermeEdition();
        // Escape drops the typed text: the cell keeps its value.
        table_->setFocus();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut && txtedit_->isVisible()) {
      // A click elsewhere leaves the cell and the table as they were; another window or a menu
      // taking the focus for a moment leaves the box open.
      const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
      if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) FermeEdition();
    }
    return false;
  }
  if (o == table_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const int r = table_->currentRow(), col = table_->currentColumn();
    // No current cell: the key goes to the table as usual.
    if (r < 0 || col < 0) return false;
    // Enter opens the box on the cell's own text.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (CaseSaisissable2035(g_, r, col)) OuvreEdition(r, col, {});
      // Enter is consumed even on a cell that cannot be typed in.
      return true;
    }
    const QString t = k->text();
    const bool commande = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A printable character with no Ctrl, Alt or Meta opens the box with that character as its
    // start, so typing 5 on a green cell begins the entry with 5; arrows and other keys with no
    // printable text go on to the table.
    if (!t.isEmpty() && !commande && t.at(0).unicode() >= 32 && t.at(0).unicode() != 0x7F) {
      // Consumed even when OuvreEdition refuses the cell, so the key does nothing there.
      OuvreEdition(r, col, t);
      return true;
    }
    return false;
  }
  if (o == table_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex i = table_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (i.isValid()) {
      table_->setCurrentCell(i.row(), i.column());
      OuvreEdition(i.row(), i.column(), {});
    }
    // Every double-click on the viewport is consumed, whether on a cell or not.
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void Frm2035::OuvreEdition(int r, int col, const QString& tape) {
  // One edit at a time; a cell that cannot be typed in opens nothing.
  if (txtedit_->isVisible() || !CaseSaisissable2035(g_, r, col)) return;
  // The box's starting text comes from the core, built from the cell and what was typed.
  const QString texte = Q(TexteOuverture2035(g_, r, col, tape.toStdString()));
  rangeeEditee_ = r;
  colonneEditee_ = col;
  QTableWidgetItem* item = table_->item(r, col);
  // Scrolled first so the rectangle read next is the cell's visible place.
  table_->scrollToItem(item);
  // One pixel less on the right and bottom leaves the grid lines showing.
  txtedit_->setGeometry(table_->visualItemRect(item).adjusted(0, 0, -1, -1));
  txtedit_->setText(texte);
  txtedit_->setCursorPosition(static_cast<int>(texte.size()));
  txtedit_->show();
  txtedit_->raise();
  txtedit_->setFocus();
}

void Frm2035::FermeEdition() {
  // -1 marks that no edit is open; Valide checks it.
  rangeeEditee_ = colonneEditee_ = -1;
  txtedit_->hide();
}

void Frm2035::Valide() {
  // The edited cell and text are read before FermeEdition resets the coordinates to -1.
  const int r = rangeeEditee_, col = colonneEditee_;
  const std::string texte = txtedit_->text().toStdString();
  FermeEdition();
  table_->setFocus();
  // Nothing was open (r is -1): nothing is stored.
  if (r < 0) return;
  const ResultatSaisie2035 s = ValideSaisie2035(c_, g_, mode_, r, col, texte);
  Montre(s.messages);
  // The grid as the table now is; a correspondence typed shows where it was typed, even when a
  // higher column feeding the same line would show otherwise.
  const std::string tape = g_.at(r, col).texte;
  Affiche();
  // tape was taken from g_ after ValideSaisie2035 and before Affiche replaced g_; it is put back
  // into both g_ and the table cell only when the structure changed.
  if (s.structureModifiee) {
    g_.at(r, col).texte = tape;
    table_->item(r, col)->setText(Q(tape));
  }
  MontreFrancs();
}

void Frm2035::MontreFrancs() {
  label4_->setText(Q(TexteFrancs2035(g_, table_->currentRow(), table_->currentColumn(), Separateur())));
}

void Frm2035::Montre(const std::vector<Message2035>& messages) {
  for (const Message2035& m : messages) {
    // Cancel/retry/continue messages are shown with the warning icon, the others with the
    // information icon; each box has only OK.
    const bool avertissement = m.boutons == Message2035::Boutons::AnnulerReessayerContinuer;
    // An empty title falls back to QJK; one box per message, in order.
    d_.Message(this, m.titre.empty() ? QString("QJK") : Q(m.titre), Q(m.texte), Dialogues::Boutons::Ok,
               avertissement ? Dialogues::Icone::Avertissement : Dialogues::Icone::Information);
  }
}

// Messages are shown before the grid is rebuilt from the journal the fill changed.
void Frm2035::Suit(const ResultatRemplissage2035& r) {
  Montre(r.messages);
  Affiche();
}

bool Frm2035::Question(const Question2035& q) {
  // True only when the user answers Oui.
  return d_.Message(this, Q(q.titre), Q(q.texte), Dialogues::Boutons::OuiNon, Dialogues::Icone::Question) ==
         Dialogues::Choix::Oui;
}

void Frm2035::Effacer() {
  // The open edit is closed first so no stale box stays over the grid that Affiche rebuilds.
  FermeEdition();
  if (!Question(QuestionEffacer2035)) return;
  Efface2035(c_);
  Affiche();
}

void Frm2035::Remplir() {
  FermeEdition();
  ReponsesRecettesEtFrais reponses;
  // Later questions follow only a yes: effacerTotalite is asked only when the correspondence is
  // checked, effacer2035 only when effacerTotalite is yes.
  reponses.correspondanceVerifiee = Question(QuestionCorrespondanceVerifiee);
  if (reponses.correspondanceVerifiee) {
    reponses.effacerTotalite = Question(QuestionEffacerTotalite);
    reponses.effacer2035 = reponses.effacerTotalite && Question(QuestionEffacer2035);
  }
  ResultatRemplissage2035 r;
  {
    // The busy cursor lasts only for the fill; it is gone before Suit shows the messages.
    CurseurOccupe occupe;
    r = RemplitRecettesEtFrais(c_, reponses);
  }
  Suit(r);
}

void Frm2035::RecupereAmortissements() {
  FermeEdition();
  const std::optional<TableauAmortissementsAnnee> t =
      AmortissementsDeLAnnee(this, c_, NomDuCarnolet(c_.NomCompta), anneeEnCours_, d_);
  // With no table for the year, RemplitAmortissements is given nullopt; otherwise the table's 2035
  // amounts.
  Suit(RemplitAmortissements(c_, t ? std::optional(Amortissements2035(*t)) : std::nullopt));
}

void Frm2035::RecupereGains() {
  FermeEdition();
  Suit(RemplitGainsDivers(c_));
}

void Frm2035::Imprimer() {
  FermeEdition();
  // The confirmation appears only when Imprime reports success.
  if (Imprime(this, d_, [this](Imprimante& p) { return ImprimeAnnexe2035(p, g_); }))
    d_.Message(this, "QJK", Q(Message2035Imprimee), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
}

// Escape also lands here through QDialog, so it too closes any open edit and shows the message
// before the window closes.
void Frm2035::reject() {
  FermeEdition();
  d_.Message(this, "QJK", Q(MessageQuitter2035), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
  QDialog::reject();
}

}  // namespace qjk::ui
