// "Visualiser les fichiers importés des banques" (and the tool-bar button "Banque"): choose a
// statement file, show it in the bank window beside the active journal, then recompute and
// redraw the journal, which "&Cocher" and "&Passer" may have changed.
#include "core/compute/calcul_compta.h"
#include "ui/bank/frm_banque.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Extensions are matched as written on this system: the usual spellings of each are offered.
const QString FiltreBanque = QStringLiteral(
    "Fichiers banques (*.dat *.ofc *.ocx *.qif *.tsv *.csv *.ofx *.qfx "
    "*.DAT *.OFC *.OCX *.QIF *.TSV *.CSV *.OFX *.QFX)");

void Banque(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  const QString fichier = dialogues().FichierAOuvrir(&f, "Ouvrir un fichier banque(Money,Quicken,ToutCompteFait..)",
                                                     f.dossier(), FiltreBanque);
  if (fichier.isEmpty()) return;
  {
    FrmBanque fenetre(t->compta(), dialogues(), &f);
    if (fenetre.Charge(fichier)) fenetre.exec();
  }
  {
    CurseurOccupe occupe;
    CalculeCompta(t->compta(), t->resultats());
  }
  t->AfficheTableau();
}

}  // namespace

void ConnecteCommandesBanque(FrmMain& f) {
  f.Connecte(Commande::mnubanque, [&f] { Banque(f); });
}

}  // namespace qjk::ui
