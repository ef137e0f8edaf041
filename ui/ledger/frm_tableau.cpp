// The ledger window: grid, edit box, tabs, buttons, tool bar and status bar, wired to the grid
// rules of core/ledger.
#include "ui/ledger/frm_tableau.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/compute/calcul_compta.h"
#include "core/group/proprietes.h"
#include "core/main/presse_papiers.h"
#include "ui/ledger/dlg_choix_destination.h"
#include "ui/ledger/frm_pense_bete.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/images_grille.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"

namespace qjk::ui {
namespace {

// Tab captions: indices 0..NombreMois-1 are the months and the last is the year totals.
// CreeOnglets reads NombreMois + 1 entries, which must not exceed these thirteen.
const char* const NomsOnglets[] = {"Jan", "Fev", "Mars", "Avril", "Mai", "Juin", "Juil",
                                   "Aout", "Sept", "Oct", "Nov", "Dec", "Totaux"};
// Captions of the layout buttons, indexed by presentation number 0..NombrePresentations-1 in
// CreeHaut.
const char* const NomsStructures[] = {"Aga", "Rec", "Dep", "Group", "Tva"};

// The grid's design font, or the desktop's when it is not installed.
QFont PoliceGrille(bool grand) {
  // Checked once per process: the static is set on the first call, so a font installed later is
  // not seen.
  static const bool comic = QFontDatabase::families().contains("Comic Sans MS");
  QFont f = comic ? QFont("Comic Sans MS") : QApplication::font();
  // Only the size depends on the setting: 12 points for the large setting, 8 for the small.
  f.setPointSize(grand ? 12 : 8);
  return f;
}

// A tool-bar picture made of a short text.
QIcon IconeTexte(const QString& t, QColor couleur = QColor(0, 0, 128)) {
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QFont f = QApplication::font();
  // A text of three characters or more, e.g. "Imp", gets 9-pixel type to fit the 24-pixel square;
  // one or two characters, e.g. "Cp", get 12.
  f.setPixelSize(t.size() > 2 ? 9 : 12);
  f.setBold(true);
  g.setFont(f);
  g.setPen(couleur);
  g.drawText(p.rect(), Qt::AlignCenter, t);
  return QIcon(p);
}

// Buttons take no focus, so a click on one leaves the keyboard in the grid or in the edit box.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& bulle = {}) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setToolTip(bulle);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// Builds the top row, the tool bar beside the grid, the tab row and the status bar, then connects
// the grid and its two editors. InitialiseAffichageCompta comes last because it reads the widgets
// created above and draws the first month.
FrmTableau::FrmTableau(Espace& espace, int slot, QWidget* parent) : QWidget(parent), espace_(espace), slot_(slot) {
  setObjectName("FrmTableau");
  // The window deletes itself once closed; closeEvent decides whether the close goes through.
  setAttribute(Qt::WA_DeleteOnClose);

  modele_ = new ModeleGrille(this);
  grille_ = new GrilleVue(this);
  grille_->setModel(modele_);

  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(2, 2, 2, 0);
  principal->setSpacing(2);
  auto* haut = new QWidget(this);
  CreeHaut(haut);
  principal->addWidget(haut);
  CreeBarreOutils();
  auto* milieu = new QHBoxLayout;
  milieu->addWidget(barre_);
  milieu->addWidget(grille_, 1);
  principal->addLayout(milieu, 1);
  auto* bas = new QWidget(this);
  CreeOnglets(bas);
  principal->addWidget(bas);

  auto* statut = new QStatusBar(this);
  statut->setObjectName("sbStatusBar");
  statut->setSizeGripEnabled(false);
  panneauFranc_ = new QLabel(statut);
  panneauFranc_->setObjectName("Panneau1");
  panneauFranc_->setMinimumWidth(110);
  imageGroupe_ = new QLabel(statut);
  panneauGroupe_ = new QLabel(statut);
  panneauGroupe_->setObjectName("Panneau2");
  panneauAide_ = new QLabel(statut);
  panneauAide_->setObjectName("Panneau3");
  statut->addWidget(panneauFranc_);
  statut->addWidget(imageGroupe_);
  statut->addWidget(panneauGroupe_);
  statut->addWidget(panneauAide_, 1);
  principal->addWidget(statut);

  // Every move of the current cell reaches CelluleChangee, which commits an open box. Code that
  // moves the cell itself sets affichageEnCours_ around the move to silence this.
  connect(grille_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& courant) { CelluleChangee(courant); });
  connect(grille_, &GrilleVue::touche, this, [this](const QString& t) {
    const QModelIndex i = grille_->currentIndex();
    // The year view (plan.annee) takes no typing at all.
    if (!i.isValid() || modele_->contenu().plan.annee) return;
    const int k = TypeCourant();
    // The choice columns open their list; Enter, space or a letter picks in it.
    if (AListeDeChoix(k) && Famille(k) != FamilleType::ModePaiement) {
      OuvreListe(t);
      return;
    }
    // Other columns open the box only when ToucheOuvreEdition allows it for this kind; otherwise
    // the key is dropped here.
    if (ToucheOuvreEdition(modele_->contenu().plan, k)) OuvreEdition(t);
  });
  connect(grille_, &GrilleVue::doubleClic, this, &FrmTableau::DoubleClic);
  connect(grille_, &GrilleVue::clicDroit, this, &FrmTableau::ClicDroit);
  connect(grille_, &GrilleVue::focusRecu, this, &FrmTableau::FocusRecu);
  connect(grille_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int colonne, int, int largeur) {
    // A width the user drags stays, for that column kind, across redraws and months.
    if (!largeursEnCours_ && colonne >= 0 && colonne < ContenuGrille::Colonnes)
      largeursUtilisateur_[modele_->typeColonne(colonne)] = largeur;
  });
  BoiteEdition* boite = grille_->boite();
  // Enter commits and stays on the cell; up and down commit and move one row; Tab moves one
  // column, backwards with Shift.
  connect(boite, &BoiteEdition::valide, this, [this] { Valide(0, 0); });
  connect(boite, &BoiteEdition::haut, this, [this] { Valide(-1, 0); });
  connect(boite, &BoiteEdition::bas, this, [this] { Valide(1, 0); });
  connect(boite, &BoiteEdition::tabulation, this, [this](bool arriere) { Valide(0, arriere ? -1 : 1); });
  // Leaving the box commits it but passes false, so the focus stays where it went instead of being
  // pulled back to the grid.
  connect(boite, &BoiteEdition::sortie, this, [this] { Valide(0, 0, false); });
  // Escape drops the typed text without storing it and forgets the opening value.
  connect(boite, &BoiteEdition::annule, this, [this] {
    grille_->boite()->hide();
    ouverture_.reset();
    grille_->setFocus();
  });
  ListeEdition* choix = grille_->liste();
  connect(choix, &ListeEdition::choisi, this, [this](QListWidgetItem* item) { ValideListe(item); });
  connect(choix, &ListeEdition::annule, this, [this] {
    grille_->liste()->hide();
    grille_->setFocus();
  });

  InitialiseAffichageCompta();
}

// Top row: the month buttons and the year-summary buttons (MontreBoutonsMois shows one set or the
// other), two bold labels forming the caption, then one exclusive tool button per presentation.
void FrmTableau::CreeHaut(QWidget* haut) {
  auto* l = new QHBoxLayout(haut);
  l->setContentsMargins(0, 0, 0, 0);
  bt1erJanvier_ = Bouton(haut, "Command1erJanvier", "1/1", "Rentrer ou modifier le solde du compte en début d'année.");
  btSaisieRecette_ = Bouton(haut, "BtSaisieRecette", "Saisie &Recette");
  btRecettes_ = Bouton(haut, "BtRecettes", "Recettes");
  btSaisieDepense_ = Bouton(haut, "BtSaisieDepense", "Saisie &Dépense");
  btRegularisation_ = Bouton(haut, "BtRegularisation", "Regularisation");
  btFraisImp_ = Bouton(haut, "BtFraisImp", "Frais Importés");
  btBalance_ = Bouton(haut, "BtBalance", "Analyse", "Voir les chiffres mois par mois.");
  btPenseBete_ = Bouton(haut, "BtPenseBete", "Notes", "Pour chaque mois, il y a des choses à se souvenir..");
  btCoche_ = Bouton(haut, "BtCoche", "Solde tt lignes");
  // Checkable so that its pressed state can show the balance mode, which MetsAJourBoutons sets
  // from CalculCoche.
  btCoche_->setCheckable(true);
  connect(bt1erJanvier_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuSolde1janvierGroupe); });
  connect(btSaisieRecette_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuSaisirRecette); });
  connect(btSaisieDepense_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuSaisirDepense); });
  connect(btRegularisation_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuRegularisation); });
  connect(btFraisImp_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuModifFraisImporter); });
  labelMois_ = new QLabel(haut);
  labelMois_->setObjectName("LabelMois");
  QFont f = labelMois_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  labelMois_->setFont(f);
  labelRD_ = new QLabel(haut);
  labelRD_->setObjectName("LabelRD");
  labelRD_->setFont(f);
  for (QWidget* w : std::initializer_list<QWidget*>{bt1erJanvier_, btSaisieRecette_, btRecettes_, btSaisieDepense_,
                                                    btRegularisation_, btFraisImp_, btBalance_, btPenseBete_, btCoche_})
    l->addWidget(w);
  l->addSpacing(12);
  l->addWidget(labelRD_);
  l->addWidget(labelMois_);
  l->addStretch(1);
  // The group's ids are presentation numbers, so idClicked hands ChoisitStructure the index
  // directly.
  structures_ = new QButtonGroup(haut);
  structures_->setExclusive(true);
  for (int n = 0; n < NombrePresentations; ++n) {
    auto* t = new QToolButton(haut);
    t->setObjectName(QString("t%1").arg(n));
    t->setText(NomsStructures[n]);
    t->setCheckable(true);
    t->setFocusPolicy(Qt::NoFocus);
    structures_->addButton(t, n);
    l->addWidget(t);
  }
  connect(structures_, &QButtonGroup::idClicked, this, &FrmTableau::ChoisitStructure);
  // Each click flips the stored CalculCoche, not the button's own state; MetsAJourBoutons then
  // sets the button to match.
  connect(btCoche_, &QPushButton::clicked, this, [this] { ChoisitCalculSurCoche(!compta().CalculCoche); });
  connect(btPenseBete_, &QPushButton::clicked, this, &FrmTableau::Notes);
  connect(btRecettes_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuRecapHon); });
  connect(btBalance_, &QPushButton::clicked, this, [this] { emit commande(Commande::mnuSomme); });
}

void FrmTableau::CreeBarreOutils() {
  barre_ = new QToolBar(this);
  barre_->setObjectName("tbToolBar");
  barre_->setOrientation(Qt::Vertical);
  barre_->setIconSize(QSize(20, 20));
  struct Outil {
    const char* cle;
    const char* bulle;
    const char* theme;  // the desktop theme's icon; the drawn one when the theme has none
    QIcon icone;
    std::function<void()> commande;
  };
  QStyle* s = style();
  const Outil outils[] = {
      {"Enregistrer", "Enregistrer la compta en cours.", "document-save", s->standardIcon(QStyle::SP_DialogSaveButton),
       [this] { emit commande(Commande::mnuFileSave); }},
      // No tooltip is given for it: an icon alone says too little.
      {"Imprimer", "Imprimer le tableau", "document-print", IconeTexte("Imp"),
       [this] { emit commande(Commande::mnuFilePrint); }},
      {"Couper", "Couper la ligne", "edit-cut", IconeTexte("Cp"), [this] { emit commande(Commande::mnuEditCut); }},
      {"Copier", "Copier la ligne", "edit-copy", IconeTexte("Co"), [this] { emit commande(Commande::mnuEditCopy); }},
      {"Coller", "Coller la ligne dans le mois en cours", "edit-paste", IconeTexte("Cl"),
       [this] { emit commande(Commande::mnuEditPaste); }},
      {"Supprimer", "Supprimer la ligne", "edit-delete", s->standardIcon(QStyle::SP_TrashIcon),
       [this] { emit commande(Commande::mnuEfface); }},
      {"Rechercher", "Rechercher une ligne", "edit-find", IconeTexte("?"),
       [this] { emit commande(Commande::mnuCherche); }},
      {"PetiteTaille", "Caractère en petite taille", "zoom-out", IconeTexte("a"),
       [this] { ChoisitTaille(TailleCaracteres::Petite); }},
      {"GrandeTaille", "Caractères en grande taille", "zoom-in", IconeTexte("A"),
       [this] { ChoisitTaille(TailleCaracteres::Grande); }},
      {"ColoreLigne", "Colorer la ligne en cours", "", IconeTexte("▬", QColor(0, 160, 0)),
       [this] { BasculeLigneVerte(); }},
      {"calcul", "Calculs automatiques", "", IconeTexte("Σ"), [this] { ChoisitCalculAutomatique(true); }},
      {"pascalcul", "Pas de calculs", "", IconeTexte("Σ", QColor(160, 160, 160)),
       [this] { ChoisitCalculAutomatique(false); }},
      {"Couleur", "Tableau en couleur", "", IconeTexte("C", QColor(0, 0, 255)),
       [this] { ChoisitCouleurs(ModeCouleurs::EnCouleur); }},
      {"noirblanc", "Tableau en noir et blanc", "", IconeTexte("N", Qt::black),
       [this] { ChoisitCouleurs(ModeCouleurs::Noir); }},
      {"lignesurbrillance", "Voir certaines lignes en couleur", "", IconeTexte("S", QColor(200, 0, 200)),
       [this] { Surbrillance(); }},
      {"Affichedepenses", "Affiche dépenses uniquement", "", IconeTexte("D"), [this] { ChoisitVue(Vue::Depenses); }},
      {"Afficherecettes", "Affiche recettes uniquement", "", IconeTexte("R"), [this] { ChoisitVue(Vue::Recettes); }},
      {"Affichetout", "Affiche recettes et dépenses", "", IconeTexte("RD"), [this] { ChoisitVue(Vue::Tout); }},
  };
  // Each entry becomes one action, named by its key so that groupe and MetsAJourBoutons can find
  // it with findChild.
  for (const Outil& o : outils) {
    // An empty theme string uses the drawn icon as it is; otherwise fromTheme falls back to the
    // drawn icon when the theme lacks the name.
    const QIcon icone = *o.theme ? QIcon::fromTheme(o.theme, o.icone) : o.icone;
    QAction* a = barre_->addAction(icone, QString::fromUtf8(o.cle));
    a->setObjectName(o.cle);
    a->setToolTip(QString::fromUtf8(o.bulle));
    connect(a, &QAction::triggered, this, o.commande);
  }
  // Joins actions already added into an exclusive group by object name. Each name must match a key
  // of the table above, because the action found is used without a null check.
  auto groupe = [this](std::initializer_list<const char*> cles) {
    auto* g = new QActionGroup(barre_);
    g->setExclusive(true);
    for (const char* cle : cles) {
      QAction* a = barre_->findChild<QAction*>(cle);
      a->setCheckable(true);
      g->addAction(a);
    }
  };
  groupe({"PetiteTaille", "GrandeTaille"});
  groupe({"calcul", "pascalcul"});
  groupe({"Couleur", "noirblanc"});
  groupe({"Afficherecettes", "Affichedepenses", "Affichetout"});
  // The green-line action toggles on its own, outside any group.
  barre_->findChild<QAction*>("ColoreLigne")->setCheckable(true);
}

// One tab per month plus the totals tab, with ids 0..NombreMois: id k is month k+1 and id
// NombreMois is the totals.
void FrmTableau::CreeOnglets(QWidget* bas) {
  auto* l = new QHBoxLayout(bas);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(1);
  onglets_ = new QButtonGroup(bas);
  onglets_->setExclusive(true);
  for (int k = 0; k <= NombreMois; ++k) {
    auto* b = new QToolButton(bas);
    b->setObjectName(QString("Mois%1").arg(k));
    b->setText(NomsOnglets[k]);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(48);
    onglets_->addButton(b, k);
    l->addWidget(b);
  }
  l->addStretch(1);
  connect(onglets_, &QButtonGroup::idClicked, this, &FrmTableau::ChoisitOnglet);
}

// Returns the locale's decimal point when it is a single ASCII character, e.g. '.' or ','; any
// other mark falls back to ','.
char FrmTableau::Separateur() const {
  const QString p = QLocale().decimalPoint();
  return p.size() == 1 && p.at(0).unicode() < 128 ? static_cast<char>(p.at(0).unicode()) : ',';
}

// Kind of the current cell's column, or 0 when no cell is current.
int FrmTableau::TypeCourant() const {
  const QModelIndex i = grille_->currentIndex();
  return i.isValid() ? modele_->typeColonne(i.column()) : 0;
}

// Resets everything that depends on the Compta: aides, style, the view back to all lines, buttons,
// the month shown, the notes icon and the group panel. The choice list is emptied until a cell
// change refills it.
void FrmTableau::InitialiseAffichageCompta() {
  Compta& c = compta();
  // The caption is the journal's full path: two journals of the same name in two folders differ.
  setWindowTitle(QString::fromStdString(c.NomCompta));
  aides_ = ConstruitAides(&c);
  AppliqueStyle();
  vue_.ModeAffichage = Vue::Tout;
  labelRD_->clear();
  MetsAJourBoutons();
  // ChoisitOnglet takes a zero-based tab, so month m opens tab m-1; it also draws the grid.
  ChoisitOnglet(MoisAffiche(c) - 1);
  MetsAJourNotes();
  AfficheGroupe();
  if (liste_) liste_->clear();
}

void FrmTableau::AppliqueStyle() {
  // The style picks the model's colours, the fill of the two entry buttons and the tick picture.
  const bool classique = StyleClassique(compta());
  modele_->ChoisitStyle(classique);
  const QString fond = classique ? "rgb(213,222,236)" : "rgb(192,255,192)";
  for (QPushButton* b : {btSaisieRecette_, btSaisieDepense_}) b->setStyleSheet("QPushButton { background: " + fond + "; }");
  btCoche_->setIcon(QIcon(ImageDeCoche(true, classique)));
}

// Sets each exclusive group from the stored settings. Checking one action of an exclusive group
// unchecks its partner, and setChecked emits no triggered signal, so no command runs again.
void FrmTableau::MetsAJourBoutons() {
  const Compta& c = compta();
  auto presse = [this](const char* cle, bool etat) {
    if (QAction* a = barre_->findChild<QAction*>(cle)) a->setChecked(etat);
  };
  presse(c.TaillePolice == TailleCaracteres::Grande ? "GrandeTaille" : "PetiteTaille", true);
  presse(c.CalculAuto ? "calcul" : "pascalcul", true);
  presse(c.Couleurs == ModeCouleurs::EnCouleur ? "Couleur" : "noirblanc", true);
  presse(vue_.ModeAffichage == Vue::Recettes   ? "Afficherecettes"
         : vue_.ModeAffichage == Vue::Depenses ? "Affichedepenses"
                                               : "Affichetout",
         true);
  presse("ColoreLigne", vue_.ColoreLigneCourante);
  // An out-of-range PresentationCourante presses the nearest end button rather than none.
  if (QAbstractButton* t = structures_->button(std::clamp<int>(c.PresentationCourante, 0, NombrePresentations - 1)))
    t->setChecked(true);
  const bool surCoche = c.CalculCoche;
  // Pressed means the balance runs over all lines. With CalculCoche true the button is unpressed
  // and reads "Solde sur coché".
  btCoche_->setChecked(!surCoche);
  btCoche_->setText(surCoche ? "Solde sur coché" : "Solde tt lignes");
}

void FrmTableau::MontreBoutonsMois(bool mois) {
  for (QWidget* w : std::initializer_list<QWidget*>{btPenseBete_, bt1erJanvier_, btSaisieRecette_, btSaisieDepense_,
                                                    btCoche_})
    w->setVisible(mois);
  for (QWidget* w : std::initializer_list<QWidget*>{btRecettes_, btRegularisation_, btFraisImp_}) w->setVisible(!mois);
}

void FrmTableau::MetsAJourNotes() {
  const Compta& c = compta();
  const std::string& note = c.NotesMois[MoisAffiche(c)];
  // A note of only spaces, tabs or line breaks counts as absent, like the blank text FrmPenseBete
  // refuses to store.
  const bool presente = note.find_first_not_of(" \t\r\n") != std::string::npos;
  btPenseBete_->setIcon(QIcon(ImageNotes(presente)));
  btPenseBete_->setProperty("notePresente", presente);
}

void FrmTableau::AfficheGroupe() {
  const Compta& c = compta();
  imageGroupe_->setPixmap(ImageGroupe(c.Groupe));
  panneauGroupe_->setText(QString::fromStdString(TexteStatutGroupe(c)));
}

// Rebuilds the model from the Compta and restores the current cell and scroll positions.
// affichageEnCours_ stays true throughout, so the cell moves made here do not reach
// CelluleChangee. affichageTermine_ turns true only at the end of a complete pass.
void FrmTableau::AfficheTableau() {
  Compta& c = compta();
  affichageEnCours_ = true;
  affichageTermine_ = false;
  // An open box is hidden without committing its text; callers that must keep the text commit
  // first.
  if (grille_->boite()->isVisible()) grille_->boite()->hide();
  const QModelIndex courant = grille_->currentIndex();
  const int rangee = courant.isValid() ? courant.row() : 0;
  const int colonne = courant.isValid() ? courant.column() : 0;
  // Scroll positions are read before the rebuild and set back at the end, so the view does not
  // jump.
  const int defilementV = grille_->verticalScrollBar()->value();
  const int defilementH = grille_->horizontalScrollBar()->value();

  const bool grand = c.TaillePolice == TailleCaracteres::Grande;
  const QFont police = PoliceGrille(grand);
  modele_->ChoisitPolice(police);
  grille_->setFont(police);
  grille_->boite()->setFont(police);
  OptionsGrille o;
  o.separateur = Separateur();
  o.classique = StyleClassique(c);
  modele_->Construit(c, resultats(), vue_, o);

  const ContenuGrille& g = modele_->contenu();
  PoseLargeurs(police, grand);
  // Row height follows the font: its line height plus 4 pixels.
  grille_->verticalHeader()->setDefaultSectionSize(QFontMetrics(police).height() + 4);
  auto couleur = [](const std::optional<Rgb>& x) {
    // A header without its own colour takes the palette's button colour.
    return x ? QString("rgb(%1,%2,%3)").arg(x->r).arg(x->g).arg(x->b) : QString("palette(button)");
  };
  const QString feuille = "QHeaderView::section { color: " + couleur(g.enTeteTexte) + "; background: " +
                          couleur(g.enTeteFond) + "; border: 1px solid rgb(160,160,200); padding: 1px; }";
  // The sheet is set only when it differs, so an unchanged header is not restyled on every redraw.
  if (grille_->horizontalHeader()->styleSheet() != feuille) grille_->horizontalHeader()->setStyleSheet(feuille);

  // The day and the wording stay in sight when the layout begins with them.
  int figees = 0;
  // Counts the leading columns of kind Jour or Libelle, up to 2. Jour, Libelle, amount freezes 2;
  // Libelle, amount freezes 1; an amount first freezes 0.
  while (figees < 2 && (Famille(g.types[figees]) == FamilleType::Jour || Famille(g.types[figees]) == FamilleType::Libelle))
    ++figees;
  grille_->FigeColonnes(figees);

  // The row is clamped to the new row count, for a month with fewer rows than the one before.
  const int r = std::min(rangee, modele_->rowCount() - 1);
  grille_->setCurrentIndex(modele_->index(r, colonne));
  // Only a month view colours the current row; -1 clears the colouring.
  modele_->ColoreRangee(vue_.ColoreLigneCourante && !vue_.VueTotaux ? r : -1);
  grille_->verticalScrollBar()->setValue(defilementV);
  grille_->horizontalScrollBar()->setValue(defilementH);
  affichageTermine_ = true;
  affichageEnCours_ = false;
}

void FrmTableau::PoseLargeurs(const QFont& police, bool grand) {
  // Widths follow the font the grid really uses: a full wording, an amount, both heading lines
  // show whole; the twips of the design are a floor. A width the user dragged wins.
  const ContenuGrille& g = modele_->contenu();
  const QFontMetrics mesure(police);
  QFont gras = police;
  gras.setBold(true);
  const QFontMetrics mesureGras(gras);
  const QFontMetrics mesureEntete(grille_->horizontalHeader()->font());
  const double dpi = grille_->logicalDpiX();
  const int marge = 2 * grille_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
  // Amount columns fit a bold "-123456,00" plus the margin: a six-digit negative amount with two
  // decimals.
  const int montant = mesureGras.horizontalAdvance("-123456,00") + marge;
  largeursEnCours_ = true;
  for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
    const int k = g.types[col];
    // A dragged width for this column kind is applied as it is, skipping every floor below.
    if (auto u = largeursUtilisateur_.constFind(k); u != largeursUtilisateur_.constEnd()) {
      grille_->setColumnWidth(col, *u);
      continue;
    }
    // Twips to pixels: 1440 twips make an inch, so 2880 twips at 96 dpi give 192 pixels; adding
    // 0.5 rounds to the nearest pixel.
    int largeur = static_cast<int>(LargeurEnTwips(g.largeurs[col], grand) * dpi / 1440 + 0.5);
    // Every column is at least wide enough for a two-digit day.
    largeur = std::max(largeur, mesure.horizontalAdvance("31") + marge);
    // Every heading row's text must fit in the header's own font.
    for (int rangee = 0; rangee < ContenuGrille::RangeesEnTete; ++rangee)
      largeur = std::max(largeur, mesureEntete.horizontalAdvance(QString::fromStdString(g.at(rangee, col).texte)) + marge);
    switch (Famille(k)) {
      case FamilleType::Libelle:
        // Forty characters of an ordinary wording, and the recap rows' labels beside it.
        largeur = std::max(largeur, mesure.averageCharWidth() * 36 + marge);
        largeur = std::max(largeur, mesureGras.horizontalAdvance("Total an+régul+importés") + marge);
        break;
      case FamilleType::Jour:
      case FamilleType::Coche:
      case FamilleType::Repartition:
        break;
      case FamilleType::ResumeDestination:
      case FamilleType::ResumeOrigine:
      case FamilleType::ResumeRecettes:
        largeur = std::max(largeur, mesure.averageCharWidth() * 14 + marge);
        break;
      default:
        // A kind whose design width is LargeurType::Aucune gets no amount floor and stays as
        // narrow as the design allows.
        if (g.largeurs[col] != LargeurType::Aucune) largeur = std::max(largeur, montant);
        break;
    }
    grille_->setColumnWidth(col, largeur);
  }
  largeursEnCours_ = false;
}

void FrmTableau::ChoisitOnglet(int k) {
  // Out-of-range ids are ignored; the totals tab is id NombreMois.
  if (k < 0 || k > NombreMois) return;
  Compta& c = compta();
  // An open box is discarded, not committed, before the view changes.
  FermeEdition();
  if (k == NombreMois) {
    // The totals view leaves MoisCourant as it is, so the stored month is still the last month
    // opened.
    vue_.VueTotaux = true;
    modele_->ColoreRangee(-1);
    AfficheTableau();
    labelRD_->clear();
    labelMois_->setText("Totaux");
    MontreBoutonsMois(false);
    const QModelIndex i = grille_->currentIndex();
    // The totals view lands on column 3 of the row kept.
    grille_->setCurrentIndex(modele_->index(i.isValid() ? i.row() : 0, 3));
  } else {
    // MoisCourant is one-based: tab 0 sets month 1.
    c.MoisCourant = static_cast<std::int16_t>(k + 1);
    vue_.VueTotaux = false;
    AfficheTableau();
    grille_->scrollToTop();
    const QModelIndex i = grille_->currentIndex();
    grille_->setCurrentIndex(modele_->index(0, i.isValid() ? i.column() : 0));
    // A month always opens on its first row.
    rangeeCourante_ = 0;
    labelMois_->setText(QString::fromUtf8(NomsMois[k + 1].data(), static_cast<qsizetype>(NomsMois[k + 1].size())));
    MetsAJourNotes();
    MontreBoutonsMois(true);
  }
  // The tab is checked here too, since this method is also called from code, not only from a
  // click.
  onglets_->button(k)->setChecked(true);
}

// Brings line p of month m into view. It switches to that month when needed, or else just redraws.
// When the current filter hides the line it falls back to the all-lines view, and it does nothing
// when the line is still not found.
void FrmTableau::MontreLigne(int m, int p) {
  if (m < 1 || m > NombreMois) return;
  auto rangee = [this, p] {
    const PlanGrille& plan = modele_->contenu().plan;
    for (int r = 0; r < LignesParMois; ++r)
      if (plan.ligneDeRangee[r] == p) return r;
    return -1;
  };
  if (vue_.VueTotaux || compta().MoisCourant != m) ChoisitOnglet(m - 1);
  else AfficheTableau();
  if (rangee() < 0 && vue_.ModeAffichage != Vue::Tout) ChoisitVue(Vue::Tout);
  const int r = rangee();
  if (r < 0) return;
  const QModelIndex courant = grille_->currentIndex();
  const QModelIndex i = modele_->index(r, courant.isValid() ? courant.column() : 0);
  grille_->setCurrentIndex(i);
  grille_->scrollTo(i);
}

void FrmTableau::CelluleChangee(const QModelIndex& courant) {
  if (affichageEnCours_ || !courant.isValid()) return;
  if (grille_->liste()->isVisible()) grille_->liste()->hide();
  // Leaving a cell whose box is open commits it, as Enter does; the cell chosen is reached
  // afterwards, on the line it showed, wherever the commit moved it.
  if (grille_->boite()->isVisible()) {
    // The line under the clicked row is read before the commit, which may redraw the grid and
    // shift rows.
    const int ligneVisee = LigneDeRangee(courant.row());
    const ResultatEdition r = Commite();
    // A refused entry keeps the box open on the old cell, and the click is dropped.
    if (r.garderBoite) return;
    int rangee = courant.row();
    if (r.change && ligneVisee >= 0) {
      // LigneSuivie gives the aimed line's number after the edited line went from r.ligneAvant to
      // r.ligne.
      const int ligne = LigneSuivie(ligneVisee, r.ligneAvant, r.ligne);
      if (const int trouvee = RangeeDeLigne(ligne); trouvee >= 0) rangee = trouvee;
    }
    affichageEnCours_ = true;
    grille_->setCurrentIndex(modele_->index(rangee, courant.column()));
    affichageEnCours_ = false;
    // The box is now hidden, so this recursive call takes the plain path below.
    CelluleChangee(grille_->currentIndex());
    return;
  }
  const Compta& c = compta();
  const int k = modele_->typeColonne(courant.column());
  // The franc panel changes only when TexteStatutFranc returns a text; otherwise it keeps the last
  // one.
  if (auto t = TexteStatutFranc(k, modele_->cellule(courant.row(), courant.column()), Separateur()))
    panneauFranc_->setText(QString::fromStdString(*t));
  rangeeCourante_ = courant.row();
  colonneCourante_ = courant.column();
  if (vue_.ColoreLigneCourante && !vue_.VueTotaux) modele_->ColoreRangee(courant.row());
  // The choice list is refilled only once a display has completed.
  if (affichageTermine_) RemplitListe(k);
  panneauAide_->setText(QString::fromStdString(TexteStatutAide(c, aides_, k)));
}

// Data line shown in a row, or -1 for a row outside 0..LignesParMois or in the year view.
int FrmTableau::LigneDeRangee(int rangee) const {
  const PlanGrille& p = modele_->contenu().plan;
  return rangee >= 0 && rangee <= LignesParMois && !p.annee ? p.ligneDeRangee[rangee] : -1;
}

// Inverse of LigneDeRangee by a linear scan over rows 0..LignesParMois. The first matching row
// wins, and -1 means the line is not shown, e.g. filtered out or in the year view.
int FrmTableau::RangeeDeLigne(int ligne) const {
  const PlanGrille& p = modele_->contenu().plan;
  if (ligne < 0 || p.annee) return -1;
  for (int r = 0; r <= LignesParMois; ++r)
    if (p.ligneDeRangee[r] == ligne) return r;
  return -1;
}

// Fills the main window's choice list, when there is one, with the items for column kind k. An
// item's code, when it has one, is kept under Qt::UserRole for Saisie to read back.
void FrmTableau::RemplitListe(int k) {
  if (!liste_) return;
  liste_->clear();
  for (const Choix& x : ElementsListe(compta(), k)) {
    auto* item = new QListWidgetItem(QString::fromStdString(x.texte), liste_);
    if (x.code) item->setData(Qt::UserRole, *x.code);
  }
}

// Opens the box on the current cell. With no key it opens empty. With a key, TexteOuverture builds
// the start text from the cell and the key. When that text is the cell's own value, it is kept in
// ouverture_ and later passed into the SaisieGrille.
void FrmTableau::OuvreEdition(const QString& tape) {
  const QModelIndex i = grille_->currentIndex();
  if (!i.isValid()) return;
  Compta& c = compta();
  QString texte;
  ouverture_.reset();
  if (!tape.isEmpty()) {
    const std::string cellule = i.data(Qt::DisplayRole).toString().toStdString();
    const OuvertureEdition o = TexteOuverture(c, modele_->contenu().plan, i.row(), modele_->typeColonne(i.column()),
                                              cellule, tape.toStdString(), Separateur());
    texte = QString::fromStdString(o.texte);
    if (o.valeurDeLaCellule) ouverture_ = o.texte;
  }
  rangeeCourante_ = i.row();
  colonneCourante_ = i.column();
  MontreBoite(texte);
}

// Places the box over the cell, one pixel short on the right and bottom, with the caret after the
// text and the focus in it.
void FrmTableau::MontreBoite(const QString& texte) {
  BoiteEdition* b = grille_->boite();
  const QModelIndex i = modele_->index(rangeeCourante_, colonneCourante_);
  // scrollTo comes first, because the rectangle is taken from the cell's scrolled position.
  grille_->scrollTo(i);
  b->setGeometry(grille_->RectangleCellule(i).adjusted(0, 0, -1, -1));
  b->setText(texte);
  b->setCursorPosition(static_cast<int>(texte.size()));
  b->show();
  b->raise();
  b->setFocus();
}

// Pops the choice list beside the cell. The item whose text equals the cell's trimmed text is made
// current, or the first item when none matches.
void FrmTableau::OuvreListe(const QString& tape) {
  const QModelIndex i = grille_->currentIndex();
  const int k = modele_->typeColonne(i.column());
  const std::vector<Choix> elements = ElementsListe(compta(), k);
  // A kind with no choices opens nothing, and the key is lost.
  if (elements.empty()) return;
  rangeeCourante_ = i.row();
  colonneCourante_ = i.column();
  ListeEdition* l = grille_->liste();
  l->clear();
  const std::string actuel = i.data(Qt::DisplayRole).toString().trimmed().toStdString();
  for (const Choix& x : elements) {
    auto* item = new QListWidgetItem(QString::fromStdString(x.texte), l);
    if (x.code) item->setData(Qt::UserRole, *x.code);
    if (x.texte == actuel) l->setCurrentItem(item);
  }
  if (!l->currentItem()) l->setCurrentRow(0);
  grille_->scrollTo(i);
  const QRect cellule = grille_->RectangleCellule(i);
  // The height fits every item plus 4 pixels, capped at half the grid: 20 items of 18 pixels want
  // 364, but a 500-pixel grid caps them at 250.
  const int hauteur = std::min(l->sizeHintForRow(0) * static_cast<int>(elements.size()) + 4, grille_->height() / 2);
  // At least as wide as the cell, and wider when the longest item plus 24 pixels needs it.
  const int largeur = std::max(cellule.width(), l->sizeHintForColumn(0) + 24);
  int haut = cellule.bottom() + 1;
  // When it would run past the grid's bottom, the list opens above the cell instead, no higher
  // than the top.
  if (haut + hauteur > grille_->height()) haut = std::max(0, cellule.top() - hauteur);
  l->setGeometry(cellule.left(), haut, largeur, hauteur);
  l->show();
  l->raise();
  l->setFocus();
  // A letter typed goes to the first item that starts with it.
  const QString t = tape.trimmed();
  if (!t.isEmpty() && t.at(0).isPrint()) l->keyboardSearch(t);
}

// The list closes first, and a null item stores nothing. Otherwise the chosen text and its code go
// to MiseaJourLigne as a choice, with no typed text.
void FrmTableau::ValideListe(QListWidgetItem* item) {
  grille_->liste()->hide();
  grille_->setFocus();
  if (!item) return;
  SaisieGrille s;
  s.choix = Choix{item->text().toStdString(), {}};
  if (item->data(Qt::UserRole).isValid()) s.choix->code = item->data(Qt::UserRole).toInt();
  // The column is kept before Suit, which moves the current cell.
  const int colonne = colonneCourante_;
  const ResultatEdition r = qjk::MiseaJourLigne(compta(), resultats(), modele_->contenu().plan, rangeeCourante_,
                                                modele_->typeColonne(colonne), s);
  Montre(r.messages);
  Suit(r, colonne);
}

// Hides an open box without storing its text. The focus returns to the grid only if the box held
// it, so focus elsewhere is not taken away.
void FrmTableau::FermeEdition() {
  BoiteEdition* b = grille_->boite();
  if (!b->isVisible()) return;
  const bool avaitFocus = b->hasFocus();
  b->hide();
  ouverture_.reset();
  if (avaitFocus) grille_->setFocus();
}

void FrmTableau::FocusRecu() {
  // A click on the grid while the box is open: a click on another cell commits through the
  // cell change; a click that leaves the same cell current commits here, once it is done.
  if (!grille_->boite()->isVisible()) return;
  // Deferred to the next turn of the event loop, so that a cell change from the same click runs
  // first. If the box is then still open and has lost the focus, the click stayed on its cell, and
  // it is committed without pulling the focus back.
  QTimer::singleShot(0, this, [this] {
    if (grille_->boite()->isVisible() && !grille_->boite()->hasFocus()) Valide(0, 0, false);
  });
}

SaisieGrille FrmTableau::Saisie(const QString& texte) const {
  // Columns that take a code read the item selected in the main window's choice list.
  SaisieGrille s{texte.toStdString(), {}, ouverture_};
  // A choice is added only when the current item is also selected, so a leftover current item adds
  // none.
  if (liste_) {
    const QListWidgetItem* item = liste_->currentItem();
    if (item && item->isSelected()) {
      s.choix = Choix{item->text().toStdString(), {}};
      if (item->data(Qt::UserRole).isValid()) s.choix->code = item->data(Qt::UserRole).toInt();
    }
  }
  return s;
}

// Hides the box and hands its text to MiseaJourLigne. When the result has garderBoite, the box
// reopens with the text. Otherwise the grid is redrawn when the data changed. The caller places
// the current cell afterwards.
ResultatEdition FrmTableau::Commite() {
  BoiteEdition* b = grille_->boite();
  const QString texte = b->text();
  // The cell comes from rangeeCourante_ and colonneCourante_, set when the box opened, not from
  // the grid's current index, which may already point at the clicked cell.
  const int rangee = rangeeCourante_, colonne = colonneCourante_;
  b->hide();
  const ResultatEdition r =
      qjk::MiseaJourLigne(compta(), resultats(), modele_->contenu().plan, rangee, modele_->typeColonne(colonne), Saisie(texte));
  ouverture_.reset();
  if (r.viderBoite) b->clear();
  Montre(r.messages);
  if (r.garderBoite) {
    // The text is kept, the box open on its cell, to be corrected.
    MontreBoite(texte);
    return r;
  }
  if (r.change) AfficheTableau();
  return r;
}

void FrmTableau::Suit(const ResultatEdition& r, int colonne) {
  // The line edited is current again, in the row where it now is.
  int rangee = rangeeCourante_;
  if (r.change) {
    AfficheTableau();
    if (const int trouvee = RangeeDeLigne(r.ligne); trouvee >= 0) rangee = trouvee;
  }
  // affichageEnCours_ silences the cell-change signal; CelluleChangee is then called once by hand,
  // so the panels and the list follow.
  affichageEnCours_ = true;
  grille_->setCurrentIndex(modele_->index(rangee, colonne));
  affichageEnCours_ = false;
  CelluleChangee(grille_->currentIndex());
}

// Commits, then moves by deplacement rows and decalage columns from where the edited line now
// sits, clamped to the grid. Down on row 5 whose line moved to row 3 lands on row 4; Enter on the
// last row stays there.
void FrmTableau::Valide(int deplacement, int decalage, bool focusGrille) {
  const int colonne = colonneCourante_;
  const ResultatEdition r = Commite();
  // A refused entry leaves the box open and the cell where it is.
  if (r.garderBoite) return;
  // With focusGrille false the focus stays where the user put it.
  if (focusGrille) grille_->setFocus();
  int rangee = rangeeCourante_;
  if (const int trouvee = r.change ? RangeeDeLigne(r.ligne) : -1; trouvee >= 0) rangee = trouvee;
  const int suivante = std::clamp(rangee + deplacement, 0, modele_->rowCount() - 1);
  const int colonneSuivante = std::clamp(colonne + decalage, 0, ContenuGrille::Colonnes - 1);
  affichageEnCours_ = true;
  grille_->setCurrentIndex(modele_->index(suivante, colonneSuivante));
  affichageEnCours_ = false;
  CelluleChangee(grille_->currentIndex());
}

void FrmTableau::MiseaJourLigne() {
  // The main window's choice list, double-clicked: its item goes into the current cell.
  const SaisieGrille s = Saisie(grille_->boite()->text());
  // The text is read before the box is hidden and goes through Saisie with the list's selected
  // item.
  grille_->boite()->hide();
  ouverture_.reset();
  const int colonne = colonneCourante_;
  const ResultatEdition r = qjk::MiseaJourLigne(compta(), resultats(), modele_->contenu().plan, rangeeCourante_,
                                                modele_->typeColonne(colonne), s);
  if (r.viderBoite) grille_->boite()->clear();
  Montre(r.messages);
  grille_->setFocus();
  Suit(r, colonne);
}

// Ignored while a box is open. ActionDoubleClic picks one action for the cell: nothing, flip the
// line's tick (redrawing only when BasculeCoche reports a change), or open the box with a space as
// its key.
void FrmTableau::DoubleClic(const QModelIndex& i) {
  if (grille_->boite()->isVisible()) return;
  Compta& c = compta();
  const PlanGrille& plan = modele_->contenu().plan;
  switch (ActionDoubleClic(c, plan, i.row(), modele_->typeColonne(i.column()))) {
    case DoubleClic::Rien:
      return;
    case DoubleClic::Coche:
      if (BasculeCoche(c, resultats(), plan, i.row())) AfficheTableau();
      return;
    case DoubleClic::Edition:
      OuvreEdition(" ");
      return;
  }
}

void FrmTableau::CommandeLigne(const ResultatCommandeLigne& r) {
  // The message, if any, shows under "Attention" even when nothing changed; only a change redraws.
  if (r.message) Montre({{"Attention", *r.message}});
  if (!r.change) return;
  AfficheTableau();
  // The pasted or restored line is current when it is in the month shown.
  if (r.ligne >= 0 && r.mois == MoisAffiche(compta()) && !vue_.VueTotaux) {
    if (const int rangee = RangeeDeLigne(r.ligne); rangee >= 0) {
      affichageEnCours_ = true;
      grille_->setCurrentIndex(modele_->index(rangee, std::max(0, grille_->currentIndex().column())));
      affichageEnCours_ = false;
      CelluleChangee(grille_->currentIndex());
    }
  }
}

int FrmTableau::RangeeCommande() {
  // A line command first ends an edit in progress, so that it acts on what is stored.
  if (grille_->boite()->isVisible()) Valide(0, 0);
  // -1 when no cell is current; the line commands receive it as it is.
  const QModelIndex i = grille_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void FrmTableau::CopieLigne() {
  const int rangee = RangeeCommande();
  // Copying changes no data, so there is no redraw.
  qjk::CopieLigne(compta(), modele_->contenu().plan, rangee, espace_.LignePressePapier);
}

void FrmTableau::CoupeLigne() {
  const int rangee = RangeeCommande();
  CommandeLigne(qjk::CoupeLigne(compta(), resultats(), modele_->contenu().plan, rangee, espace_.LignePressePapier));
}

void FrmTableau::ColleLigne() {
  // ColleLigne takes no row; RangeeCommande is called only to commit an open box first.
  RangeeCommande();
  CommandeLigne(qjk::ColleLigne(compta(), resultats(), modele_->contenu().plan, espace_.LignePressePapier));
}

void FrmTableau::EffaceLigne() {
  const int rangee = RangeeCommande();
  // No question means there is nothing to erase on this row, and nothing happens.
  const auto question = QuestionEffacement(compta(), modele_->contenu().plan, rangee);
  if (!question) return;
  if (dialogues().Message(this, "Attention", QString::fromStdString(*question), Dialogues::Boutons::OuiNon,
                          Dialogues::Icone::Avertissement) != Dialogues::Choix::Oui)
    return;
  // The erased line goes to this journal's LigneEffacee, apart from the shared line clipboard, and
  // AnnuleEffacement restores it from there.
  CommandeLigne(qjk::EffaceLigne(compta(), resultats(), modele_->contenu().plan, rangee,
                                 espace_.carnolet(slot_).LigneEffacee));
}

void FrmTableau::AnnuleEffacement() {
  RangeeCommande();
  CommandeLigne(qjk::AnnuleEffacement(compta(), resultats(), espace_.carnolet(slot_).LigneEffacee));
}

// Pops the main window's Edit menu at the click, with the search entry hidden for this popup only.
// Without the menu, nothing shows.
void FrmTableau::ClicDroit(const QPoint& global) {
  auto* menu = window()->findChild<QMenu*>("mnuEdit");
  if (!menu) return;
  QAction* chercher = window()->findChild<QAction*>("mnuCherche");
  if (chercher) chercher->setVisible(false);
  menu->exec(global);
  if (chercher) chercher->setVisible(true);
}

// One modal box per message, in order; an empty title shows as "QJK".
void FrmTableau::Montre(const std::vector<MessageGrille>& messages) {
  for (const MessageGrille& m : messages)
    dialogues().Message(this, m.titre.empty() ? QString("QJK") : QString::fromStdString(m.titre),
                        QString::fromStdString(m.texte), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
}

// Modal: the notes icon is updated after it closes, from what it stored.
void FrmTableau::Notes() {
  FrmPenseBete notes(compta(), this);
  notes.exec();
  MetsAJourNotes();
}

void FrmTableau::ChoisitCouleurs(ModeCouleurs couleurs) {
  compta().Couleurs = couleurs;
  MetsAJourBoutons();
  AfficheTableau();
}

// Highlighting is set only when the dialog is accepted with a code. Cancelling, or accepting with
// no code, keeps the colour mode, but buttons and grid are redrawn either way.
void FrmTableau::Surbrillance() {
  Compta& c = compta();
  DlgChoixDestination choix(c, this);
  if (choix.exec() == QDialog::Accepted && choix.code()) {
    c.Couleurs = ModeCouleurs::Surbrillance;
    vue_.DestinationSurbrillance = static_cast<std::int16_t>(*choix.code());
  }
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::BasculeUneLigneSurDeux() {
  // Alternate-row shading turns off the current-line colouring.
  vue_.ColoreLigneCourante = false;
  vue_.UneLigneSurDeux = !vue_.UneLigneSurDeux;
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::BasculeLigneVerte() {
  vue_.ColoreLigneCourante = !vue_.ColoreLigneCourante;
  // Only the row's colouring changes; there is no full redraw.
  modele_->ColoreRangee(vue_.ColoreLigneCourante && !vue_.VueTotaux ? rangeeCourante_ : -1);
  MetsAJourBoutons();
}

void FrmTableau::ChoisitTaille(TailleCaracteres taille) {
  compta().TaillePolice = taille;
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::ChoisitVue(Vue vue) {
  // The caption before the month names the filter, and it is empty for all lines.
  labelRD_->setText(vue == Vue::Recettes ? "Recettes de" : vue == Vue::Depenses ? "Dépenses de" : "");
  vue_.ModeAffichage = vue;
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::ChoisitCalculAutomatique(bool actif) {
  {
    // The busy cursor lasts only for ChoisitCalculAuto and ends before the redraw.
    CurseurOccupe occupe;
    ChoisitCalculAuto(compta(), resultats(), actif);
  }
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::ChoisitCalculSurCoche(bool surCoche) {
  ChoisitCalculCoche(compta(), resultats(), surCoche);
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::ChoisitStructure(int n) {
  if (n < 0 || n >= NombrePresentations) return;
  Compta& c = compta();
  // The index is stored first, then ChoisitPresentation applies it.
  c.PresentationCourante = static_cast<std::int16_t>(n);
  ChoisitPresentation(c, n);
  MetsAJourBoutons();
  AfficheTableau();
}

void FrmTableau::ReconstruitAides() { aides_ = ConstruitAides(&compta()); }

// Asks to save only when the journal is modified. A save error keeps the window open. Declining,
// or a successful save, closes the slot in the workspace and emits fermee with its number.
void FrmTableau::closeEvent(QCloseEvent* e) {
  if (compta().modifie()) {
    const QString question = "Voulez vous enregistrer le travail de " + windowTitle() + " ?";
    if (dialogues().QuestionQJK(this, question)) {
      std::optional<std::string> erreur;
      {
        // Busy cursor only while saving, so the error box shows with the normal cursor.
        CurseurOccupe occupe;
        erreur = espace_.Enregistre(slot_);
      }
      if (erreur) {
        // Nothing is lost: the window stays open with its work.
        dialogues().Erreur(this, "Erreur", QString::fromStdString(*erreur));
        e->ignore();
        return;
      }
    }
  }
  espace_.Ferme(slot_);
  e->accept();
  emit fermee(slot_);
}

}  // namespace qjk::ui
