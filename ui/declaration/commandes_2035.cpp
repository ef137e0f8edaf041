// Commands of the main window that open the 2035 window on the active journal: "Voir la 2035"
// (the annex) and "Correspondance colonne frais=>2035".
#include <chrono>

#include "ui/declaration/frm_2035.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

std::chrono::year AnneeEnCours() {
  const auto jour = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return std::chrono::year_month_day(jour).year();
}

void Ouvre2035(FrmMain& f, Mode2035 mode) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Frm2035 fenetre(t->compta(), mode, AnneeEnCours(), dialogues(), &f);
  QObject::connect(&fenetre, &Frm2035::aideDemandee, &f, [&f] { f.Declenche(Commande::mnuSommaireAide); });
  fenetre.exec();
}

}  // namespace

void ConnecteCommandes2035(FrmMain& f) {
  f.Connecte(Commande::mnu2035, [&f] { Ouvre2035(f, Mode2035::Annexe); });
  f.Connecte(Commande::mnucorresp2035, [&f] { Ouvre2035(f, Mode2035::Correspondance); });
}

}  // namespace qjk::ui
