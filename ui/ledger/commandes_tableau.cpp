// Each command does nothing without an open ledger window, and acts on the active one.
#include "ui/ledger/commandes_tableau.h"

#include <functional>

#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {

// Every command in this function, including the choice-list signal, reaches a FrmTableau only
// through fenetreActive() at the moment it fires.
void ConnecteCommandesTableau(FrmMain& f) {
  // The active window is looked up when the command runs, not when it is connected, so a command
  // always follows whichever ledger window is active. f is captured by reference and must outlive
  // these connections.
  auto surActive = [&f](Commande c, std::function<void(FrmTableau&)> commande) {
    f.Connecte(c, [&f, commande = std::move(commande)] {
      if (FrmTableau* t = f.fenetreActive()) commande(*t);
    });
  };
  // The five layout commands map in order to structures 0 to 4.
  const Commande structures[] = {Commande::mnustructA, Commande::mnustructB, Commande::mnustructC,
                                 Commande::mnuStructd, Commande::mnuStructE};
  // n is captured by value, so each of the five handlers keeps its own structure number.
  for (int n = 0; n < 5; ++n) surActive(structures[n], [n](FrmTableau& t) { t.ChoisitStructure(n); });
  surActive(Commande::mnuTableauEnCouleurs, [](FrmTableau& t) { t.ChoisitCouleurs(ModeCouleurs::EnCouleur); });
  surActive(Commande::MnuTableauNoir, [](FrmTableau& t) { t.ChoisitCouleurs(ModeCouleurs::Noir); });
  surActive(Commande::Mnulignesurbrillance, [](FrmTableau& t) { t.Surbrillance(); });
  surActive(Commande::mnu1lignesur2, [](FrmTableau& t) { t.BasculeUneLigneSurDeux(); });
  surActive(Commande::mnuColoreLigne, [](FrmTableau& t) { t.BasculeLigneVerte(); });
  surActive(Commande::mnuPetiteTaille, [](FrmTableau& t) { t.ChoisitTaille(TailleCaracteres::Petite); });
  surActive(Commande::mnuGrandeTaille, [](FrmTableau& t) { t.ChoisitTaille(TailleCaracteres::Grande); });
  surActive(Commande::mnuAfficherecettes, [](FrmTableau& t) { t.ChoisitVue(Vue::Recettes); });
  surActive(Commande::mnuAffichedepenses, [](FrmTableau& t) { t.ChoisitVue(Vue::Depenses); });
  surActive(Commande::mnuAffichetout, [](FrmTableau& t) { t.ChoisitVue(Vue::Tout); });
  surActive(Commande::mnucalculauto, [](FrmTableau& t) { t.ChoisitCalculAutomatique(true); });
  surActive(Commande::mnucalculautoOff, [](FrmTableau& t) { t.ChoisitCalculAutomatique(false); });
  surActive(Commande::mnucalculcoche, [](FrmTableau& t) { t.ChoisitCalculSurCoche(true); });
  surActive(Commande::mnucalculnoncoche, [](FrmTableau& t) { t.ChoisitCalculSurCoche(false); });
  // The year-summary command opens tab 12 of the active ledger window.
  surActive(Commande::mnuTotaux, [](FrmTableau& t) { t.ChoisitOnglet(12); });
  surActive(Commande::mnuEditCopy, [](FrmTableau& t) { t.CopieLigne(); });
  surActive(Commande::mnuEditCut, [](FrmTableau& t) { t.CoupeLigne(); });
  surActive(Commande::mnuEditPaste, [](FrmTableau& t) { t.ColleLigne(); });
  surActive(Commande::mnuEfface, [](FrmTableau& t) { t.EffaceLigne(); });
  surActive(Commande::mnuAnnuleEffacement, [](FrmTableau& t) { t.AnnuleEffacement(); });
  // The choice-list signal is handled the same way, with f as the connection's context object, so
  // the connection is dropped when f is destroyed.
  QObject::connect(&f, &FrmMain::choixListe, &f, [&f] {
    if (FrmTableau* t = f.fenetreActive()) t->MiseaJourLigne();
  });
}

}  // namespace qjk::ui
