// Entry commands of the "&Saisir" menu (and the ledger window's buttons): the receipt and
// expense dialogs on the active journal, each new line shown selected in its month (a series of
// months redraws the month shown), and the group commands.
#include <QPointer>
#include <memory>

#include "ui/entry/frm_saisie_depense.h"
#include "ui/entry/frm_saisie_recette.h"
#include "ui/group/commandes_groupe.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// The dialog's lines are shown in the ledger window of its journal as they go in.
void SuitLesLignes(FrmMain& f, FrmSaisie& d) {
  QPointer<FrmTableau> fenetre(f.fenetre(d.Slot()));
  QObject::connect(&d, &FrmSaisie::ligneAjoutee, &d, [fenetre](int mois, int position) {
    if (fenetre) fenetre->MontreLigne(mois, position);
  });
  QObject::connect(&d, &FrmSaisie::lignesAjoutees, &d, [fenetre] {
    if (fenetre) fenetre->AfficheTableau();
  });
  QObject::connect(&d, &FrmSaisie::aideDemandee, &f, [&f] { f.Declenche(Commande::mnuSommaireAide); });
}

template <class Dialogue>
void Saisit(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Dialogue d(f.espace(), t->Slot(), &f);
  SuitLesLignes(f, d);
  d.exec();
}

}  // namespace

void ConnecteCommandesSaisie(FrmMain& f) {
  f.Connecte(Commande::mnuSaisirRecette, [&f] { Saisit<FrmSaisieRecette>(f); });
  f.Connecte(Commande::mnuSaisirDepense, [&f] { Saisit<FrmSaisieDepense>(f); });
  ConnecteCommandesGroupe(f);
}

}  // namespace qjk::ui
