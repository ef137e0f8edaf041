// FrmMain: the main window. Holds up to four ledger windows (one per slot of the Espace), the
// menu bar, the top button bar with the choice list. Commands are connected by their typed
// identifier; the active journal is the Espace's NoCompta, set when a ledger window activates.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/main/espace.h"
#include "ui/main/frm_splash.h"
#include "ui/main/menus_principaux.h"

class QAction;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qjk::ui {

class FrmAide;
class FrmTableau;

class FrmMain : public QMainWindow {
  Q_OBJECT
 public:
  // dossier: the journals folder.
  FrmMain(Espace& espace, const QString& dossier, QWidget* parent = nullptr);

  // Creates the ledger window of an open slot and makes it the active one.
  FrmTableau* OuvreFenetreFille(int slot);

  // Runs the command chosen in the start-up window.
  void Demarre(Demarrage d);

  QAction* action(Commande c) const { return actions_.value(c); }
  // Connects a menu command and enables it. With besoinCompta, it does nothing while no ledger
  // window is open. A command is connected once.
  void Connecte(Commande c, std::function<void()> commande, bool besoinCompta = true);
  // Runs a command as its menu item would (nothing when it is not connected).
  void Declenche(Commande c);

  // The ledger window of the active journal.
  FrmTableau* fenetreActive() const;
  FrmTableau* fenetre(int slot) const;
  std::vector<FrmTableau*> fenetres() const;
  QMdiArea* zone() const { return zone_; }
  Espace& espace() { return espace_; }
  const QString& dossier() const { return dossier_; }
  QListWidget* liste() const { return liste_; }

 signals:
  // A double-click on a non-blank item of the choice list.
  void choixListe(const QString& texte);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreeMenus();
  void CreeBarreBoutons();
  void Activation(QMdiSubWindow* w);
  void Fermer();
  void Quitter();
  // The ledger windows one above the other, or side by side.
  void Juxtapose(bool cote);
  void AfficheAide();
  void APropos();
  void ListeFenetres(QMenu* menu);

  Espace& espace_;
  QString dossier_;
  QMdiArea* zone_;
  QListWidget* liste_ = nullptr;
  QHash<Commande, QAction*> actions_;
  std::vector<QMdiSubWindow*> ordre_;  // ledger windows in loading order
  QPointer<FrmTableau> derniereActive_;  // the ledger window last re-initialised by activation
  QPointer<FrmAide> aide_;
};

}  // namespace qjk::ui
