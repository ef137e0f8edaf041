// The main window: menus, button bar, slots and window arrangement.
#include "ui/main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "ui/ledger/commandes_tableau.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_a_propos.h"
#include "ui/main/frm_aide.h"
#include "ui/main/menus_principaux.h"

// The help pages are a resource of this static library: it must be registered by hand.
static void InitialiseRessourcesAide() { Q_INIT_RESOURCE(aide); }

namespace qjk::ui {

// Registering the help resource here means the pages are available before F1 or the help menu can
// open a help window.
FrmMain::FrmMain(Espace& espace, const QString& dossier, QWidget* parent)
    : QMainWindow(parent), espace_(espace), dossier_(dossier) {
  InitialiseRessourcesAide();
  setObjectName("frmMain");
  setWindowTitle("QJK");
  zone_ = new QMdiArea(this);
  zone_->setObjectName("ZoneFenetres");
  zone_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  zone_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(zone_);
  // Menus come before the button bar, which looks up each button's QAction by its command, and
  // both come before the Connecte calls, which are the only place that enables an action.
  CreeMenus();
  CreeBarreBoutons();
  connect(zone_, &QMdiArea::subWindowActivated, this, &FrmMain::Activation);

  Connecte(Commande::mnuFermer, [this] { Fermer(); });
  // With false, the command also runs when no ledger window is open, so Quit, Help and About work
  // from an empty main window.
  Connecte(Commande::mnuFileExit, [this] { Quitter(); }, false);
  Connecte(Commande::mnuCascade, [this] { zone_->cascadeSubWindows(); });
  Connecte(Commande::mnuAudessus, [this] { Juxtapose(false); });
  Connecte(Commande::mnuAcote, [this] { Juxtapose(true); });
  Connecte(Commande::mnuSommaireAide, [this] { AfficheAide(); }, false);
  Connecte(Commande::mnuAPropos, [this] { APropos(); }, false);
  // Commands of the other subsystems, each wired in its own file.
  ConnecteCommandesFichier(*this);
  ConnecteCommandesAides(*this);
  ConnecteCommandesBanque(*this);
  ConnecteCommandesSaisie(*this);
  ConnecteCommandesAmortissements(*this);
  ConnecteCommandesTotauxImportes(*this);
  ConnecteCommandesGains(*this);
  ConnecteCommandesResultats(*this);
  ConnecteCommandesControle(*this);
  ConnecteCommandesTableau(*this);
  ConnecteCommandesOutils(*this);
  ConnecteCommandes2035(*this);
  ConnecteCommandesAnnee(*this);
  ConnecteCommandesEchanges(*this);
  ConnecteCommandesFichiersCarnolets(*this);
  // F1 reaches AfficheAide directly, not through a menu action, and as an application shortcut it
  // also fires while a dialog of the program has the focus.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::ApplicationShortcut);
  connect(f1, &QShortcut::activated, this, &FrmMain::AfficheAide);
}

void FrmMain::CreeMenus() {
  for (const MenuPrincipal& m : MenusPrincipaux()) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.libelle));
    menu->setObjectName(m.nom);
    for (const ElementMenu& e : m.elements) {
      if (e.commande == Commande::Aucune) {
        menu->addSeparator();
        continue;
      }
      QAction* a = menu->addAction(QString::fromUtf8(e.libelle));
      a->setObjectName(QString::fromUtf8(NomCommande(e.commande)));
      // An empty shortcut string leaves the item without a key sequence.
      if (*e.raccourci) a->setShortcut(QKeySequence(e.raccourci));
      // Connecte asserts that the action is still disabled, so a command connected twice is caught
      // in debug builds.
      a->setEnabled(false);  // enabled when its command is connected
      actions_.insert(e.commande, a);
    }
    // Only the window menu gets a trailing separator and a list of open windows, rebuilt by
    // ListeFenetres each time the menu is about to show.
    if (QString(m.nom) == "mnuFenetre") {
      menu->addSeparator();
      connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListeFenetres(menu); });
    }
  }
}

void FrmMain::CreeBarreBoutons() {
  auto* barre = addToolBar("Boutons");
  barre->setObjectName("BarreBoutons");
  barre->setMovable(false);
  struct Bouton {
    const char* nom;
    const char* libelle;
    const char* bulle;
    Commande action;
    QStyle::StandardPixmap image;
  };
  const Bouton boutons[] = {
      {"BtNv", "", "Créer une nouvelle comptabilité.", Commande::mnuFileNew, QStyle::SP_FileIcon},
      {"BtOuvrir", "", "Ouvrir une comptabilité.", Commande::mnuFileOpen, QStyle::SP_DialogOpenButton},
      {"BrEnregistrertt", "", "Enregistrer toutes les compta ouvertes.", Commande::mnusaveTTcompta,
       QStyle::SP_DialogSaveButton},
      {"BtAide", "Aide", "Aide générale.", Commande::mnuSommaireAide, QStyle::SP_CustomBase},
      {"BtCompare", "Compare", "Compare 2 compta ouvertes.", Commande::mnuCompare, QStyle::SP_CustomBase},
      {"BtVirement", "Virement", "Virement du compte pro d'une compta à une autre.", Commande::mnuVirement,
       QStyle::SP_CustomBase},
      {"BtBanque", "Banque", "Inclure les lignes des banques venant d'internet.", Commande::mnubanque,
       QStyle::SP_CustomBase},
      {"Btsauvegarde", "Sauvegarde", "Copier toutes les compta vers un autre dossier.", Commande::mnucopiertout,
       QStyle::SP_CustomBase},
  };
  for (const Bouton& b : boutons) {
    auto* bouton = new QToolButton(barre);
    bouton->setObjectName(b.nom);
    bouton->setToolTip(QString::fromUtf8(b.bulle));
    // SP_CustomBase marks a button without a standard icon, which shows its label text instead.
    if (b.image != QStyle::SP_CustomBase) bouton->setIcon(style()->standardIcon(b.image));
    else bouton->setText(QString::fromUtf8(b.libelle));
    // A button follows the enabled state of its action and triggers it, so it passes through the
    // same besoinCompta check as the menu item.
    QAction* a = action(b.action);
    bouton->setEnabled(a->isEnabled());
    connect(a, &QAction::changed, bouton, [bouton, a] { bouton->setEnabled(a->isEnabled()); });
    connect(bouton, &QToolButton::clicked, a, &QAction::trigger);
    barre->addWidget(bouton);
  }
  barre->addSeparator();
  liste_ = new QListWidget(barre);
  liste_->setObjectName("Liste");
  liste_->setToolTip("Liste permettant des modifications dans certaines colonnes.");
  liste_->setFixedSize(220, 44);
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Blank items and null items are ignored by the double-click.
    if (item && !item->text().trimmed().isEmpty()) emit choixListe(item->text());
  });
  barre->addWidget(liste_);
}

void FrmMain::Connecte(Commande c, std::function<void()> commande, bool besoinCompta) {
  QAction* a = action(c);
  // Every command has its menu item, and is connected once.
  Q_ASSERT(a && !a->isEnabled());
  if (!a) return;
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this, commande = std::move(commande), besoinCompta] {
    // Returning here makes a command that needs a journal a no-op while the MDI area holds no
    // sub-window.
    if (besoinCompta && zone_->subWindowList().isEmpty()) return;
    commande();
  });
}

void FrmMain::Declenche(Commande c) {
  // Commands never connected stay disabled, so they are skipped here without any effect.
  if (QAction* a = action(c); a && a->isEnabled()) a->trigger();
}

FrmTableau* FrmMain::OuvreFenetreFille(int slot) {
  auto* fenetre = new FrmTableau(espace_, slot);
  // Every ledger window shares the one choice list of the button bar, and its command signal runs
  // through Declenche like a menu item.
  fenetre->ChoisitListe(liste_);
  connect(fenetre, &FrmTableau::commande, this, &FrmMain::Declenche);
  QMdiSubWindow* sous = zone_->addSubWindow(fenetre);
  // The sub-window is deleted when closed, so the fermee handler must drop it from ordre_ before
  // anything else walks that vector.
  sous->setAttribute(Qt::WA_DeleteOnClose);
  ordre_.push_back(sous);
  connect(fenetre, &FrmTableau::fermee, this, [this, sous] {
    std::erase(ordre_, sous);
    if (ordre_.empty()) setWindowTitle("QJK");
  });
  // The first journal opened fills the area; from the second one on, windows open at normal size
  // so several can be seen.
  if (espace_.nombreOuverts() < 2) sous->showMaximized();
  else sous->showNormal();
  zone_->setActiveSubWindow(sous);
  // The new slot becomes the Espace's active journal at once, without waiting for the activation
  // signal.
  espace_.Active(slot);
  return fenetre;
}

void FrmMain::Demarre(Demarrage d) {
  if (d == Demarrage::Creer) Declenche(Commande::mnuFileNew);
  else if (d == Demarrage::Ouvrir) Declenche(Commande::mnuFileOpen);
}

FrmTableau* FrmMain::fenetreActive() const { return fenetre(espace_.NoCompta()); }

FrmTableau* FrmMain::fenetre(int slot) const {
  for (FrmTableau* f : fenetres())
    if (f->Slot() == slot) return f;
  return nullptr;
}

std::vector<FrmTableau*> FrmMain::fenetres() const {
  std::vector<FrmTableau*> v;
  // ordre_ keeps the loading order, which the MDI area's own list need not follow; sub-windows
  // holding something other than a FrmTableau are skipped.
  for (QMdiSubWindow* w : ordre_)
    if (auto* f = qobject_cast<FrmTableau*>(w->widget())) v.push_back(f);
  return v;
}

void FrmMain::Activation(QMdiSubWindow* w) {
  // w is null when no sub-window is active any more, and then nothing changes.
  auto* f = w ? qobject_cast<FrmTableau*>(w->widget()) : nullptr;
  if (!f) return;
  espace_.Active(f->Slot());
  // The task bar names the journal being worked on.
  setWindowTitle("QJK - " + QString::fromStdString(NomDuCarnolet(espace_.compta(f->Slot()).NomCompta)));
  // The focus coming back from a dialog re-activates the same window: only a real switch of
  // ledger windows resets its view.
  if (f == derniereActive_) return;
  derniereActive_ = f;
  f->InitialiseAffichageCompta();
}

void FrmMain::Fermer() {
  // The QMdiSubWindow around the ledger is closed, not the FrmTableau itself, so the sub-window is
  // deleted.
  if (FrmTableau* f = fenetreActive()) f->parentWidget()->close();
}

void FrmMain::Quitter() {
  // With ledger windows open, Quit closes only the active one; only once none are left does it
  // close the main window.
  if (zone_->subWindowList().isEmpty()) close();
  else Fermer();
}

void FrmMain::closeEvent(QCloseEvent* e) {
  // Most recently loaded first; a window that keeps its work open keeps the program running.
  const std::vector<QMdiSubWindow*> ordre = ordre_;
  for (auto it = ordre.rbegin(); it != ordre.rend(); ++it) {
    // A sub-window whose close is refused stops the loop, and the program keeps running.
    if (!(*it)->close()) {
      e->ignore();
      return;
    }
  }
  // Other top-level windows still showing, such as the help window, are closed as well.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  e->accept();
}

void FrmMain::Juxtapose(bool cote) {
  // Qt's own tiling is a grid: here the windows share the area in one row or one column.
  const auto fenetres = zone_->subWindowList();
  if (fenetres.isEmpty()) return;
  const QRect r = zone_->viewport()->rect();
  const int n = static_cast<int>(fenetres.size());
  // Integer division: a 1000-pixel-wide viewport with 3 windows gives a step of 333, so the
  // windows sit at 0, 333 and 666, and the last pixel column stays empty.
  const int pas = (cote ? r.width() : r.height()) / n;
  int i = 0;
  for (QMdiSubWindow* w : fenetres) {
    // showNormal first, because setGeometry on a maximised sub-window would not hold.
    w->showNormal();
    if (cote) w->setGeometry(i * pas, 0, pas, r.height());
    else w->setGeometry(0, i * pas, r.width(), pas);
    ++i;
  }
}

void FrmMain::ListeFenetres(QMenu* menu) {
  // The arranging items stay; the list of open windows after the separator is rebuilt.
  const auto elements = menu->actions();
  bool apres = false;
  // Every action after the menu's first separator is removed and deleted later, since it may be
  // the one being triggered.
  for (QAction* a : elements) {
    if (apres) {
      menu->removeAction(a);
      a->deleteLater();
    } else if (a->isSeparator()) {
      apres = true;
    }
  }
  int n = 1;
  for (QMdiSubWindow* w : zone_->subWindowList()) {
    // The number after "&" is the mnemonic, so "&1 title" opens the first window with key 1.
    QAction* a = menu->addAction(QString("&%1 %2").arg(n++).arg(w->windowTitle()));
    a->setCheckable(true);
    a->setChecked(w == zone_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { zone_->setActiveSubWindow(w); });
  }
}

void FrmMain::AfficheAide() {
  // The program's own help window: it needs no browser on the desktop. One window, brought
  // to the front when asked again. Asked from a modal dialog, the help belongs to that dialog,
  // or the modal would block it from being read or scrolled.
  QWidget* modal = QApplication::activeModalWidget();
  // aide_ is excluded so that the help window itself being modal still reuses it.
  if (modal && modal != aide_) {
    auto* f = new FrmAide(modal);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return;
  }
  // aide_ is a QPointer and becomes null once the window closes and is deleted, so the next
  // request builds a fresh one.
  if (!aide_) {
    aide_ = new FrmAide(this);
    aide_->setAttribute(Qt::WA_DeleteOnClose);
  }
  aide_->show();
  aide_->raise();
  aide_->activateWindow();
}

void FrmMain::APropos() {
  auto* f = new FrmAPropos(this);
  f->setAttribute(Qt::WA_DeleteOnClose);
  // open() shows the dialog window-modal and returns at once; the dialog deletes itself when
  // closed.
  f->open();
}

}  // namespace qjk::ui
