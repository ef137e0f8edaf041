// Each command does nothing without an open ledger window, and acts on the active one.
#include "ui/ledger/commandes_tableau.h"

#include <functional>

#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {

void ConnecteCommandesTableau(FrmMain& f) {
  auto surActive = [&f](const char* nom, std::function<void(FrmTableau&)> commande) {
    f.Connecte(nom, [&f, commande = std::move(commande)] {
      if (FrmTableau* t = f.fenetreActive()) commande(*t);
    });
  };
  const char* structures[] = {"mnustructA", "mnustructB", "mnustructC", "mnuStructd", "mnuStructE"};
  for (int n = 0; n < 5; ++n) surActive(structures[n], [n](FrmTableau& t) { t.ChoisitStructure(n); });
  surActive("mnuTableauEnCouleurs", [](FrmTableau& t) { t.ChoisitCouleurs(-1); });
  surActive("MnuTableauNoir", [](FrmTableau& t) { t.ChoisitCouleurs(0); });
  surActive("Mnulignesurbrillance", [](FrmTableau& t) { t.Surbrillance(); });
  surActive("mnu1lignesur2", [](FrmTableau& t) { t.BasculeUneLigneSurDeux(); });
  surActive("mnuColoreLigne", [](FrmTableau& t) { t.BasculeLigneVerte(); });
  surActive("mnuPetiteTaille", [](FrmTableau& t) { t.ChoisitTaille(0); });
  surActive("mnuGrandeTaille", [](FrmTableau& t) { t.ChoisitTaille(1); });
  surActive("mnuAfficherecettes", [](FrmTableau& t) { t.ChoisitVue("R"); });
  surActive("mnuAffichedépenses", [](FrmTableau& t) { t.ChoisitVue("D"); });
  surActive("mnuAffichetout", [](FrmTableau& t) { t.ChoisitVue("RD"); });
  surActive("mnucalculauto", [](FrmTableau& t) { t.ChoisitCalculAutomatique(true); });
  surActive("mnucalculautoOff", [](FrmTableau& t) { t.ChoisitCalculAutomatique(false); });
  surActive("mnucalculcoche", [](FrmTableau& t) { t.ChoisitCalculSurCoche(true); });
  surActive("mnucalculnoncoche", [](FrmTableau& t) { t.ChoisitCalculSurCoche(false); });
  surActive("mnuTotaux", [](FrmTableau& t) { t.ChoisitOnglet(12); });
  QObject::connect(&f, &FrmMain::choixListe, &f, [&f] {
    if (FrmTableau* t = f.fenetreActive()) t->MiseaJourLigne();
  });
}

}  // namespace qjk::ui
