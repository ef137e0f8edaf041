// The "&Voir Résultats" windows of the main window (annual results, fee recap, statistics,
// analysis, DAS2 aid), the expense-totals export that opens the annual results, and the
// journal's properties of the "&Structure" menu. Each acts on the active journal.
#include <functional>

#include "core/compute/calcul_compta.h"
#include "ui/declaration/frm_das2.h"
#include "ui/declaration/frm_recap.h"
#include "ui/declaration/frm_resultat.h"
#include "ui/declaration/frm_somme.h"
#include "ui/declaration/frm_stat.h"
#include "ui/group/frm_proprietes.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {

void ConnecteCommandesResultats(FrmMain& f) {
  auto surActive = [&f](Commande c, std::function<void(FrmTableau&)> commande) {
    f.Connecte(c, [&f, commande = std::move(commande)] {
      if (FrmTableau* t = f.fenetreActive()) commande(*t);
    });
  };
  auto resultats = [&f](FrmTableau& t) { OuvreResultats(t.compta(), t.resultats(), f.dossier(), dialogues(), &f); };
  surActive(Commande::mnutotauxfrais, resultats);
  surActive(Commande::mnuResultatParMedecin, resultats);
  surActive(Commande::mnuexport, resultats);
  surActive(Commande::mnuRecapHon, [&f](FrmTableau& t) {
    FrmRecap w(RecapHonoraires(t.compta(), t.resultats(), SeparateurDecimal()), dialogues(), &f);
    w.exec();
  });
  surActive(Commande::mnuStatistiques, [&f](FrmTableau& t) {
    FrmStat w(t.compta(), t.resultats(), dialogues(), &f);
    w.exec();
  });
  surActive(Commande::mnuSomme, [&f](FrmTableau& t) {
    FrmSomme w(t.compta(), t.resultats(), f.dossier(), dialogues(), &f);
    w.exec();
  });
  surActive(Commande::mnuDAS2, [&f](FrmTableau& t) {
    FrmDAS2 w(t.compta(), dialogues(), &f);
    w.exec();
  });
  surActive(Commande::mnuProprieteCompta, [&f](FrmTableau& t) {
    if (ModifieProprietes(t.compta(), &f).aucun()) return;
    // The change loop: totals from the new settings, then the window redrawn in its style.
    CalculeCompta(t.compta(), t.resultats());
    t.InitialiseAffichageCompta();
  });
}

}  // namespace qjk::ui
