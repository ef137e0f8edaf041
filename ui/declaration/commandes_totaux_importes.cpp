// Commands of the main window that open the imported totals and regularisations window, and
// the ledger window's buttons that lead to them. Each acts on the active journal, whose year
// summary shows both tables: it is recomputed and redrawn when the window closes.
#include "core/compute/calcul_compta.h"
#include "core/main/carnolets.h"
#include "ui/declaration/frm_modif_tt_import.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

void OuvreTotauxImportes(FrmMain& f, ModeTotauxImportes mode) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  FrmModifTTImport fenetre(t->compta(), mode, NomDuCarnolet(t->compta().NomCompta), dialogues(), &f);
  fenetre.exec();
  CalculeCompta(t->compta(), t->resultats());
  t->AfficheTableau();
}

}  // namespace

void ConnecteCommandesTotauxImportes(FrmMain& f) {
  f.Connecte(Commande::mnuModifFraisImporter, [&f] { OuvreTotauxImportes(f, ModeTotauxImportes::FraisImportes); });
  f.Connecte(Commande::mnuvoirfraisimportes, [&f] { OuvreTotauxImportes(f, ModeTotauxImportes::FraisImportes); });
  f.Connecte(Commande::mnuRegularisation, [&f] { OuvreTotauxImportes(f, ModeTotauxImportes::Regularisations); });
}

}  // namespace qjk::ui
