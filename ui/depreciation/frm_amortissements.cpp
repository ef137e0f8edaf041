// The asset window.
#include "ui/depreciation/frm_amortissements.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/depreciation/registre_biens.h"
#include "ui/main/controles.h"
#include "ui/main/dialogues.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {
namespace {

// Converts a QString to a std::string by its UTF-8 form.
std::string S(const QString& t) { return t.toStdString(); }

// Button id i of options_ stands for Methodes[i]; Lit, Ecrit and the idClicked connection all rely
// on this order matching the radio buttons' texts.
constexpr MethodeAmortissement Methodes[] = {MethodeAmortissement::Lineaire, MethodeAmortissement::Degressif,
                                             MethodeAmortissement::SurDouzeMois};

}  // namespace

FrmAmortissements::FrmAmortissements(Compta& c, const std::string& nomJournal, Dialogues& d, std::function<void()> aide,
                                     QWidget* parent)
    : QDialog(parent), c_(c), d_(d), aide_(std::move(aide)) {
  setObjectName("FrmAmortissements");
  setWindowTitle(Q(TitreFenetreAmortissements(nomJournal)));

  // Built in the order Tab visits them: the list, the frame from top to bottom, the table,
  // the allowance, the buttons.
  auto* gauche = new QVBoxLayout;
  auto* titreListe = new QLabel("Liste des divers biens qui s'amortissent.", this);
  titreListe->setWordWrap(true);
  liste_ = new QListWidget(this);
  liste_->setObjectName("ListDivers");
  auto* btModif = BoutonSansEntree(this, "BtModif", "Modifier le bien");
  auto* btEfface = BoutonSansEntree(this, "Btefface", "Effacer le bien");
  auto* btCreer = BoutonSansEntree(this, "BtCreer", "Créer un nouveau bien");
  gauche->addWidget(titreListe);
  gauche->addWidget(liste_, 1);
  gauche->addWidget(btModif);
  gauche->addWidget(btEfface);
  gauche->addWidget(btCreer);

  cadreBien_ = new QGroupBox(this);
  cadreBien_->setObjectName("FrameBien");
  auto* form = new QFormLayout(cadreBien_);
  // Indexed by field number k, like texte_; field 4 is the one made read-only below.
  const char* libelles[NombreChampsBien] = {"Date d'acquisition",   "Nature",          "Prix d'achat TTC",
                                            "Tva récupérable",      "Base d'amortissement",
                                            "Valeur amortissable max", "Pourcentage prof", "Durée amortissement",
                                            "Taux",                 "Date revente",    "Montant revente",
                                            "+ ou - value"};
  for (int k = 0; k < NombreChampsBien; ++k) {
    texte_[k] = new QLineEdit(cadreBien_);
    texte_[k]->setObjectName(QString("Text(%1)").arg(k));
  }
  // Field 4 takes focus only by click and is left out of the Tab chain below.
  texte_[4]->setReadOnly(true);
  texte_[4]->setFocusPolicy(Qt::ClickFocus);
  auto ligne = [&](int k) { form->addRow(QString::fromUtf8(libelles[k]), texte_[k]); };
  // Rows in the form: fields 0 to 4 and 7, then the method buttons, field 8, the two ticks, fields
  // 9 to 11; fields 5 and 6 get no row.
  for (int k : {0, 1, 2, 3, 4, 7}) ligne(k);
  // Kept for the file, never shown.
  texte_[5]->hide();
  texte_[6]->hide();
  options_ = new QButtonGroup(this);
  auto* rangeeOptions = new QHBoxLayout;
  const char* noms[] = {"Option1", "Option2", "Option3"};
  const char* textes[] = {"Linéaire", "Dégressif", "sur 12 mois"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(textes[i]), cadreBien_);
    o->setObjectName(noms[i]);
    // The group's id is the index into Methodes, not the button's position in the layout.
    options_->addButton(o, i);
    rangeeOptions->addWidget(o);
  }
  form->addRow(rangeeOptions);
  ligne(8);
  checkProrata_ = new QCheckBox("Prorata temporis  au jour (pas par 1/2 mois)", cadreBien_);
  checkProrata_->setObjectName("CheckProrata");
  checkSpec_ = new QCheckBox("Acquis entre 17/10/01 et 31/03/02", cadreBien_);
  checkSpec_->setObjectName("CheckSpec");
  form->addRow(checkProrata_);
  form->addRow(checkSpec_);
  for (int k : {9, 10, 11}) ligne(k);
  ckSortir_ = new QCheckBox("Sortir du patrimoine", cadreBien_);
  ckSortir_->setObjectName("CkSortir");
  form->addRow(ckSortir_);
  pourcentDotation_ = new QLineEdit(cadreBien_);
  pourcentDotation_->setObjectName("Pourcentdotation");
  form->addRow("% pour calcul dotation.", pourcentDotation_);
  btCalculer_ = BoutonSansEntree(cadreBien_, "BtCalculer", "Calculer");
  btEnregistrer_ = BoutonSansEntree(cadreBien_, "BtEnregistrer", "Enregistrer");
  // Enter in the frame computes the table; saving stays a deliberate click.
  btCalculer_->setDefault(true);
  auto* boutonsCadre = new QHBoxLayout;
  boutonsCadre->addWidget(btCalculer_);
  boutonsCadre->addWidget(btEnregistrer_);
  form->addRow(boutonsCadre);

  auto* cadreTableau = new QGroupBox("Tableau d'amortissement", this);
  cadreTableau->setObjectName("FrameTableau");
  // LignesTableauAmortissement rows of five read-only columns; Ecrit fills the cells from the
  // frame's grid.
  grille_ = new QTableWidget(LignesTableauAmortissement, 5, cadreTableau);
  grille_->setObjectName("Grid");
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->verticalHeader()->hide();
  QStringList entetes;
  for (int col = 0; col < 5; ++col) {
    const QString haut = Q(EnTeteTableau[0][static_cast<std::size_t>(col)]);
    // The second heading row is trimmed so a blank cell adds no empty second line.
    const QString bas = Q(EnTeteTableau[1][static_cast<std::size_t>(col)]).trimmed();
    entetes << (bas.isEmpty() ? haut : haut + "\n" + bas);
  }
  grille_->setHorizontalHeaderLabels(entetes);
  for (std::size_t col = 0; col < LargeursTableau.size(); ++col)
    grille_->setColumnWidth(static_cast<int>(col), Pixels(this, LargeursTableau[col]));
  auto* lt = new QVBoxLayout(cadreTableau);
  lt->addWidget(grille_);

  amortSCM_ = new QLineEdit(this);
  amortSCM_->setObjectName("AmortSCM");
  auto* btAide = BoutonSansEntree(this, "BtAide", "&Aide");
  auto* btImprimer = BoutonSansEntree(this, "BtImprimer", "&Imprimer");
  auto* btQuitter = BoutonSansEntree(this, "BtQuitter", "&Quitter");
  auto* bas = new QHBoxLayout;
  bas->addWidget(new QLabel("Dotation devant de la SCM", this));
  bas->addWidget(amortSCM_);
  bas->addStretch(1);
  bas->addWidget(btAide);
  bas->addWidget(btImprimer);
  bas->addWidget(btQuitter);

  auto* haut = new QHBoxLayout;
  haut->addLayout(gauche, 2);
  haut->addWidget(cadreBien_, 3);
  haut->addWidget(cadreTableau, 4);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut, 1);
  l->addLayout(bas);
  resize(1100, 640);

  // Tab follows the frame from top to bottom, as it reads.
  QWidget* const ordre[] = {liste_,     btModif,    btEfface,   btCreer,    texte_[0],  texte_[1],
                            texte_[2],  texte_[3],  texte_[7],  options_->button(0), options_->button(1),
                            options_->button(2), texte_[8], checkProrata_, checkSpec_, texte_[9], texte_[10],
                            texte_[11], ckSortir_, pourcentDotation_, btCalculer_, btEnregistrer_, grille_,
                            amortSCM_,  btAide,     btImprimer, btQuitter};
  // Chains each widget to the next; texte_[4] is absent, so Tab never lands on it.
  for (std::size_t i = 1; i < std::size(ordre); ++i)
    QWidget::setTabOrder(ordre[i - 1], ordre[i]);

  // A double-click opens that row's asset just as Enter or "Modifier le bien" does.
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { Ouvre(liste_->row(i)); });
  // The filter below takes Enter on the list before the dialog's default button sees it.
  liste_->installEventFilter(this);
  connect(btModif, &QPushButton::clicked, this, &FrmAmortissements::Modifier);
  connect(btEfface, &QPushButton::clicked, this, &FrmAmortissements::Effacer);
  connect(btCreer, &QPushButton::clicked, this, &FrmAmortissements::Creer);
  // idClicked gives 0 to 2, used as the index into Methodes.
  connect(options_, &QButtonGroup::idClicked, this, [this](int i) { ChoisitOption(Methodes[i]); });
  connect(btCalculer_, &QPushButton::clicked, this, &FrmAmortissements::Calculer);
  connect(btEnregistrer_, &QPushButton::clicked, this, &FrmAmortissements::Enregistrer);
  connect(btImprimer, &QPushButton::clicked, this, &FrmAmortissements::Imprimer);
  connect(btQuitter, &QPushButton::clicked, this, &FrmAmortissements::reject);
  connect(btAide, &QPushButton::clicked, this, [this] {
    // With no help function given, the button does nothing.
    if (aide_) aide_();
  });
  // Only what the user types changes the allowance: showing it changes nothing.
  connect(amortSCM_, &QLineEdit::textEdited, this, [this](const QString& t) { ChangeDotationSCM(c_, S(t)); });

  // The register's allowance is shown through setText, which does not emit textEdited, so showing
  // it writes nothing back.
  amortSCM_->setText(Q(TexteDotationSCM(c_.Registre.DotationSCM)));
  // The window opens on a blank, untitled and disabled frame; nothing is edited until an asset is
  // opened or created.
  Ecrit(CadreNouveauBien(Separateur()));
  cadreBien_->setTitle(QString());
  ActiveCadre(false);
  // Row 0 is selected when the list has any asset.
  ChargeListeDivers(0);
  if (liste_->count() > 0) liste_->setFocus();
  else btCreer->setFocus();
}

bool FrmAmortissements::eventFilter(QObject* o, QEvent* e) {
  // Enter on the list opens the selected asset, and only that: the dialog must not go on to
  // press its default button ("Calculer") on the asset just shown.
  if (o == liste_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      Ouvre(liste_->currentRow());
      // Returning true consumes the key, so the dialog never sees it.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

char FrmAmortissements::Separateur() const { return SeparateurDecimal(); }

void FrmAmortissements::ChargeListeDivers(int selection) {
  liste_->clear();
  for (const std::string& n : ListeDivers(c_.Registre)) liste_->addItem(Q(n));
  // The selection is clamped to the list: asking for row 5 in a list of 3 selects row 2; an empty
  // list selects nothing.
  if (liste_->count() > 0) liste_->setCurrentRow(std::clamp(selection, 0, liste_->count() - 1));
}

CadreBien FrmAmortissements::Lit() const {
  // Starting from cadre_ carries over what the widgets cannot hold: the caption, the grid and
  // which ticks show.
  CadreBien c = cadre_;
  for (int k = 0; k < NombreChampsBien; ++k) c.Text[static_cast<std::size_t>(k)] = S(texte_[k]->text());
  const int o = options_->checkedId();
  // With no button checked (id -1) the method reads as Lineaire.
  c.Option = o >= 0 ? Methodes[o] : MethodeAmortissement::Lineaire;
  c.CheckSpec = checkSpec_->isChecked();
  c.CheckProrata = checkProrata_->isChecked();
  c.CkSortir = ckSortir_->isChecked();
  c.Pourcentdotation = S(pourcentDotation_->text());
  return c;
}

void FrmAmortissements::Ecrit(const CadreBien& c) {
  cadre_ = c;
  cadreBien_->setTitle(Q(c.Titre));
  for (int k = 0; k < NombreChampsBien; ++k) texte_[k]->setText(Q(c.Text[static_cast<std::size_t>(k)]));
  for (int i = 0; i < 3; ++i)
    if (Methodes[i] == c.Option) options_->button(i)->setChecked(true);
  checkSpec_->setChecked(c.CheckSpec);
  checkProrata_->setChecked(c.CheckProrata);
  ckSortir_->setChecked(c.CkSortir);
  checkSpec_->setVisible(c.CheckSpecVisible);
  checkProrata_->setVisible(c.CheckProrataVisible);
  pourcentDotation_->setText(Q(c.Pourcentdotation));
  // Each cell of the frame's grid replaces its item, spaces removed and right-aligned.
  for (std::size_t r = 0; r < c.Grille.size(); ++r)
    for (std::size_t col = 0; col < c.Grille[r].size(); ++col) {
      auto* item = new QTableWidgetItem(Q(SansEspaces(c.Grille[r][col])));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grille_->setItem(static_cast<int>(r), static_cast<int>(col), item);
    }
}

void FrmAmortissements::ActiveCadre(bool actif) {
  cadreActif_ = actif;
  cadreBien_->setEnabled(actif);
}

// Compares the widgets with the frame last shown or saved; a disabled frame never counts as
// modified.
bool FrmAmortissements::Modifie() const { return cadreActif_ && !(Lit() == affiche_); }

bool FrmAmortissements::AbandonneModifications() {
  if (!Modifie()) return true;
  return d_.Message(this, "Attention", Q(QuestionQuitterSansEnregistrer), Dialogues::Boutons::OuiNon,
                    Dialogues::Icone::Question) == Dialogues::Choix::Oui;
}

void FrmAmortissements::Ouvre(int place) {
  // A row outside the register or an empty slot is ignored before any question is asked. The list
  // row is used directly as the index into c_.Registre.Biens.
  if (place < 0 || place >= NombreBiensMax || !c_.Registre.Biens[static_cast<std::size_t>(place)].existe()) return;
  if (!AbandonneModifications()) return;
  const CadreBien c = AfficheBien(c_.Registre.Biens[static_cast<std::size_t>(place)], Separateur());
  Ecrit(c);
  // affiche_ takes what was just shown, so Modifie stays false until the user changes a box.
  affiche_ = c;
  // The register slot being edited; Creer sets -1, which Enregistrer takes for a new asset.
  placeEditee_ = place;
  ActiveCadre(true);
  texte_[0]->setFocus();
}

void FrmAmortissements::Creer() {
  if (!AbandonneModifications()) return;
  const CadreBien c = CadreNouveauBien(Separateur());
  Ecrit(c);
  affiche_ = c;
  placeEditee_ = -1;
  ActiveCadre(true);
  texte_[0]->setFocus();
}

void FrmAmortissements::Modifier() { Ouvre(liste_->currentRow()); }

void FrmAmortissements::Effacer() {
  const int p = liste_->currentRow();
  // No selected row, nothing to remove.
  if (p < 0) return;
  if (d_.Message(this, "Attention", Q(QuestionEffacerBien(S(liste_->item(p)->text()))), Dialogues::Boutons::OuiNon,
                 Dialogues::Icone::Question) != Dialogues::Choix::Oui)
    return;
  // The asset leaves the register at once, before the frame or the list are touched.
  EffaceBien(c_, p);
  if (cadreActif_) {
    // The open frame's slot may have moved with the removal; PlaceApresEffacement gives its new
    // place, or none when it was the asset removed.
    const std::optional<int> place = PlaceApresEffacement(placeEditee_, p);
    if (place) {
      placeEditee_ = *place;
    } else {
      // The asset shown is the one removed: nothing left to save.
      Ecrit(CadreNouveauBien(Separateur()));
      cadreBien_->setTitle(QString());
      placeEditee_ = -1;
      ActiveCadre(false);
    }
  }
  // Reloading with p selected puts the selection on the asset that now follows, clamped to the
  // last row.
  ChargeListeDivers(p);
}

void FrmAmortissements::ChoisitOption(MethodeAmortissement m) {
  // The method is applied to the frame as the boxes hold it, so typed values survive the redraw.
  CadreBien c = Lit();
  qjk::ChoisitOption(c, m);
  Ecrit(c);
}

void FrmAmortissements::Calculer() {
  CadreBien c = Lit();
  // CalculerCadre fills c and returns a refusal text or nothing.
  const std::optional<std::string> refus = CalculerCadre(c, Separateur());
  // A refused click keeps what it had written, as the boxes show it.
  Ecrit(c);
  if (refus) d_.Message(this, "QJK", Q(*refus), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
}

void FrmAmortissements::Enregistrer() {
  // The message shows whether or not the asset was saved; only its icon differs.
  const ResultatEnregistrement r = qjk::Enregistrer(c_, placeEditee_, Lit());
  d_.Message(this, "QJK", Q(r.message), Dialogues::Boutons::Ok,
             r.enregistre ? Dialogues::Icone::Information : Dialogues::Icone::Avertissement);
  if (!r.enregistre) return;
  // After a save the list selects r.place and the frame goes back to blank and disabled, so
  // Modifie is false again.
  ChargeListeDivers(r.place);
  Ecrit(CadreNouveauBien(Separateur()));
  cadreBien_->setTitle(QString());
  placeEditee_ = -1;
  ActiveCadre(false);
  liste_->setFocus();
}

void FrmAmortissements::Imprimer() {
  // The printed sheet is the frame as the boxes hold it, saved or not.
  const CadreBien c = Lit();
  if (Imprime(this, d_, [&c](Imprimante& p) { return ImprimeFicheImmobilisation(p, c); }))
    d_.Message(this, "QJK", Q(MessageFicheImprimee), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
}

void FrmAmortissements::reject() {
  // The question comes only with unsaved changes; any answer but Oui keeps the window open.
  if (Modifie() && d_.Message(this, "Attention", Q(QuestionQuitterSansEnregistrer), Dialogues::Boutons::OuiNon,
                              Dialogues::Icone::Question) != Dialogues::Choix::Oui)
    return;
  // The reminder to save the journal shows on every close that goes through.
  d_.Message(this, "Attention", Q(RappelEnregistrerCompta), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
  QDialog::reject();
}

}  // namespace qjk::ui
