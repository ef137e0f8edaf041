// Miscellaneous gains commands of the main window: the gains window of the active journal
// ("Gains divers") and "Envoyer la recette dans les gains divers", which turns the receipt of
// the active ledger window's current row into a gain.
#include <QPointer>
#include <array>
#include <memory>

#include "core/entry/gains_divers.h"
#include "core/ledger/edition.h"
#include "core/main/carnolets.h"
#include "ui/entry/frm_gains_div.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/commandes.h"
#include "ui/main/controles.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// The gains window open for each slot, if any.
using FenetresGains = std::array<QPointer<FrmGainsDiv>, NombreSlots>;

void GainsDivers(FrmMain& f, FenetresGains& fenetres) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  QPointer<FrmGainsDiv>& w = fenetres[static_cast<std::size_t>(t->Slot())];
  if (!w) {
    w = new FrmGainsDiv(t->compta(), NomDuCarnolet(t->compta().NomCompta), dialogues(), &f);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // It works on its journal's data: it closes with the journal.
    QObject::connect(t, &FrmTableau::fermee, w, &QWidget::close);
  }
  w->show();
  w->raise();
  w->activateWindow();
}

void EnvoieRecette(FrmMain& f, FenetresGains& fenetres) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Dialogues& d = dialogues();
  Compta& c = t->compta();
  const PlanGrille& plan = t->modele()->contenu().plan;
  const int i = LigneAdressee(c, plan, t->grille()->currentIndex().row());
  const Ecriture& ligne = i >= 0 ? c.Lignes[plan.mois][i] : LigneVide;
  EnvoiGain envoi = GainDeRecette(c, ligne, plan.mois);
  if (envoi.refus) {
    d.Message(&f, "QJK", Q(*envoi.refus), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  const QuestionGain& q = t->vue().ModeAffichage == Vue::Tout ? QuestionModeGain : QuestionModeEnvoi;
  for (;;) {
    const std::optional<QString> r = d.Saisie(&f, Q(q.titre), Q(q.texte), QString());
    if (!r || r->isEmpty()) return;
    if (std::optional<std::string> mode = LitModeGain(r->toStdString())) {
      envoi.gain.Mode = *mode;
      break;
    }
  }
  if (!AjouteGainDivers(c, envoi.gain)) {
    d.Message(&f, Q(TitreListeGainsPleine), Q(TexteListeGainsPleine), Dialogues::Boutons::Ok,
              Dialogues::Icone::Avertissement);
    return;
  }
  d.Message(&f, Q(TitreTransfertGain), Q(TexteTransfertGain), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
  if (FrmGainsDiv* w = fenetres[static_cast<std::size_t>(t->Slot())]) w->Rafraichit();
}

}  // namespace

void ConnecteCommandesGains(FrmMain& f) {
  auto fenetres = std::make_shared<FenetresGains>();
  f.Connecte(Commande::mnuGainDiv, [&f, fenetres] { GainsDivers(f, *fenetres); });
  f.Connecte(Commande::mnuGainsD, [&f, fenetres] { EnvoieRecette(f, *fenetres); });
}

}  // namespace qjk::ui
