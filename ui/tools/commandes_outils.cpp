// The "&Outils" menu, whose calculators need no journal, and the two print commands of the
// "&Fichier" menu, which act on the active ledger window and do nothing without one.
#include <QLabel>

#include "ui/ledger/form_imprimer.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"
#include "ui/main/imprimante_qt.h"
#include "ui/tools/form_calculette.h"
#include "ui/tools/frm_evolution.h"
#include "ui/tools/frm_pret.h"

namespace qjk::ui {
namespace {

// One converter at a time: the menu brings the open one back to the front.
void Calculette(FrmMain& f) {
  auto* c = f.findChild<FormCalculette*>("FormCalculette");
  if (!c) {
    c = new FormCalculette(&f);
    c->setAttribute(Qt::WA_DeleteOnClose);
  }
  c->show();
  c->raise();
  c->activateWindow();
}

// The print window on the grid the active ledger window shows, titled with its caption and
// its month label ("Totaux" for the year summary).
void ImprimeTableau(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  const auto* mois = t->findChild<QLabel*>("LabelMois");
  FormImprimer w(t->modele()->contenu(), t->windowTitle(), mois ? mois->text() : QString(), dialogues(), &f);
  w.exec();
}

}  // namespace

void ConnecteCommandesOutils(FrmMain& f) {
  f.Connecte(Commande::MnuCalculette, [&f] { Calculette(f); }, false);
  f.Connecte(
      Commande::MnuCalculPret,
      [&f] {
        FrmPret w(dialogues(), &f);
        w.exec();
      },
      false);
  f.Connecte(
      Commande::mnuevolution,
      [&f] {
        FrmEvolution w(dialogues(), &f);
        w.exec();
      },
      false);
  f.Connecte(Commande::mnuFilePrint, [&f] { ImprimeTableau(f); });
  f.Connecte(Commande::mnuchoiximprimante, [&f] { ChoisitImprimante(&f); });
}

}  // namespace qjk::ui
