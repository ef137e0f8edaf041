// Each command acts on the active ledger window's journal, then recomputes it and redraws it:
// names and turnovers change the shares, balances the carried balance.
#include "ui/group/commandes_groupe.h"

#include <functional>

#include "core/compute/calcul_compta.h"
#include "core/group/associes.h"
#include "core/group/repartition.h"
#include "ui/group/form_medecin.h"
#include "ui/group/form_repartition.h"
#include "ui/group/frm_repartition_manuelle.h"
#include "ui/group/frm_solde_groupe.h"
#include "ui/group/lignes_medecins.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

void Information(FrmMain& f, std::string_view texte) {
  dialogues().Message(&f, "QJK", Q(texte), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
}

// Computes the journal into the window's results, then redraws its grid.
void Recalcule(FrmTableau& t) {
  CalculeCompta(t.compta(), t.resultats());
  t.AfficheTableau();
}

// Names exist only in a group journal, and the journal is recomputed only when the names window is
// accepted.
void NomsMedecins(FrmMain& f, FrmTableau& t) {
  if (!t.compta().Groupe) {
    Information(f, MessagesGroupe::PasDeNoms);
    return;
  }
  FormMedecin fenetre(t.compta(), &f);
  if (fenetre.exec() == QDialog::Accepted) Recalcule(t);
}

// The journal is recomputed even after a cancel, or when it is not a group journal.
void ChiffresAffaires(FrmMain& f, FrmTableau& t) {
  if (t.compta().Groupe) {
    FormRepartition fenetre(t.compta(), &f);
    fenetre.exec();
  } else {
    Information(f, MessagesGroupe::PasDeChiffres);
  }
  Recalcule(t);
}

// A group journal gets one opening-balance window per associate, and any other journal gets
// FormSolde2. Both are followed by a recompute.
void Soldes(FrmMain& f, FrmTableau& t) {
  if (t.compta().Groupe) {
    FrmSoldeGroupe fenetre(t.compta(), &f);
    fenetre.exec();
  } else {
    FormSolde2 fenetre(t.compta(), &f);
    fenetre.exec();
  }
  Recalcule(t);
}

void RepartitionLigneCourante(FrmMain& f, FrmTableau& t) {
  Compta& c = t.compta();
  const PlanGrille& plan = t.modele()->contenu().plan;
  const QModelIndex courant = t.grille()->currentIndex();
  // LigneAdressee turns the grid row into an index in the shown month's lines. With no current
  // cell, i is -1 and ligne is null.
  const int i = courant.isValid() ? LigneAdressee(c, plan, courant.row()) : -1;
  Ecriture* ligne = i >= 0 ? &c.Lignes[plan.mois][i] : nullptr;
  switch (ExamineRepartition(c, ligne)) {
    case RepartitionLigne::Rien: return;
    case RepartitionLigne::PasDeGroupe: Information(f, MessagesGroupe::PasDeRepartition); return;
    case RepartitionLigne::PasDAssocie: Information(f, MessagesGroupe::AucunAssocie); return;
    case RepartitionLigne::Question:
      if (dialogues().Message(&f, "QJK", Q(MessagesRepartition::PassageManuel), Dialogues::Boutons::OuiNon,
                              Dialogues::Icone::Question) != Dialogues::Choix::Oui)
        return;
      // Once the user agrees, the line's mode becomes 5 and the journal is marked modified, even
      // if the window below is then cancelled.
      ligne->ModeRepartition = 5;
      c.Modifs.LignesModifiees = true;
      break;
    case RepartitionLigne::Fenetre: break;
  }
  // Fenetre and accepted Question cases reach here. The window gets the label without trailing
  // spaces, the amount and the current parts.
  FrmRepartitionManuelle fenetre(c, std::string(ligne->Libelle.sansEspacesFin()), ligne->Montant,
                                 ligne->PartsManuelles, &f);
  // Parts are stored only when accepted and different, so an unchanged "Ok" does not mark the
  // journal modified.
  if (fenetre.exec() == QDialog::Accepted && fenetre.parts() != ligne->PartsManuelles) {
    ligne->PartsManuelles = fenetre.parts();
    c.Modifs.LignesModifiees = true;
  }
  Recalcule(t);
}

}  // namespace

void ConnecteCommandesGroupe(FrmMain& f) {
  // Wraps a command so that it runs only while a ledger window is active, and is silently ignored
  // otherwise.
  auto surActive = [&f](Commande c, std::function<void(FrmMain&, FrmTableau&)> commande) {
    f.Connecte(c, [&f, commande = std::move(commande)] {
      if (FrmTableau* t = f.fenetreActive()) commande(f, *t);
    });
  };
  surActive(Commande::mnuNomMedecin, NomsMedecins);
  surActive(Commande::mnuChiffredaffaire, ChiffresAffaires);
  surActive(Commande::mnuSolde1janvierGroupe, Soldes);
  surActive(Commande::mnurepartition, RepartitionLigneCourante);
}

}  // namespace qjk::ui
