// FrmMain: the main window. Holds up to four ledger windows (one per slot), the menu bar, the
// top button bar with the choice list, and binds each ledger window to its slot.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "core/workspace/espace.h"

class QAction;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qjk::ui {

class FrmTableau;

class FrmMain : public QMainWindow {
  Q_OBJECT
 public:
  // dossier: the journals folder.
  FrmMain(Espace& espace, const QString& dossier, QWidget* parent = nullptr);

  // Takes the lowest free slot, creates its ledger window and makes it active; -1 when the four
  // slots are in use (nothing changes then). The caller sets NoCompta.
  int OuvreFenetreFille();

  // Runs the command chosen in the start-up window ("Créer" or "Ouvrir").
  void Demarre(const QString& reponse);

  QAction* action(const QString& nom) const { return actions_.value(nom); }
  // Connects a menu command and enables it. With besoinCompta, it does nothing while no ledger
  // window is open.
  void Connecte(const QString& nom, std::function<void()> commande, bool besoinCompta = true);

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
  QHash<QString, QAction*> actions_;
  std::vector<QMdiSubWindow*> ordre_;  // ledger windows in loading order
  QPointer<FrmTableau> derniereActive_;  // the ledger window last re-initialised by activation
};

}  // namespace qjk::ui
