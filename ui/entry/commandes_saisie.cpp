// Entry commands of the "&Saisir" menu (and the ledger window's buttons): the receipt and
// expense dialogs on the active journal, each new line shown selected in its month, the cash
// not deposited, the transfer between two open journals, and the group commands.
#include <QPointer>
#include <memory>

#include "core/entry/virement.h"
#include "core/main/carnolets.h"
#include "ui/entry/frm_calcul_espece_nd.h"
#include "ui/entry/frm_choix_compta.h"
#include "ui/entry/frm_saisie_depense.h"
#include "ui/entry/frm_saisie_recette.h"
#include "ui/group/commandes_groupe.h"
#include "ui/group/lignes_medecins.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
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

// Every open ledger window shows its journal as it is now.
void Rafraichit(FrmMain& f) {
  for (FrmTableau* t : f.fenetres()) t->AfficheTableau();
}

void Virement(FrmMain& f) {
  Espace& e = f.espace();
  if (e.nombreOuverts() < 2) {
    dialogues().Message(&f, "QJK", QTexte(MessagesVirement::DeuxComptas), Dialogues::Boutons::Ok,
                        Dialogues::Icone::Information);
    return;
  }
  const int debit = ChoisitCompta(e, QTexte(MessagesVirement::QuestionDebit), &f);
  if (debit < 0) return;
  std::optional<Ecriture> depense;
  {
    FrmSaisieDepense d(e, debit, ModeSaisie::Virement, &f);
    SuitLesLignes(f, d);
    if (d.exec() != QDialog::Accepted || !d.ligneEcrite()) return;
    depense = d.ligneEcrite();
  }
  Rafraichit(f);

  const QString incomplet =
      QString::fromStdString(MessageVirementIncomplet(NomDuCarnolet(e.compta(debit).NomCompta), *depense,
                                                      SeparateurDecimal()));
  auto abandon = [&] {
    dialogues().Message(&f, "Attention", incomplet, Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  };
  int credit = -1;
  while (true) {
    credit = ChoisitCompta(e, QTexte(MessagesVirement::QuestionCredit), &f);
    if (credit < 0) return abandon();
    if (credit != debit) break;
    dialogues().Message(&f, "QJK", QTexte(MessagesVirement::MemeCompte), Dialogues::Boutons::Ok,
                        Dialogues::Icone::Avertissement);
  }
  FrmSaisieRecette r(e, credit, LigneVirement(*depense), &f);
  SuitLesLignes(f, r);
  const bool credite = r.exec() == QDialog::Accepted && r.ligneEcrite();
  Rafraichit(f);
  if (!credite) abandon();
}

void EspecesNonDeposees(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  FrmCalculEspeceND d(f.espace(), t->Slot(), &f);
  QPointer<FrmTableau> fenetre(t);
  QObject::connect(&d, &FrmCalculEspeceND::lignesAjoutees, &d, [fenetre] {
    if (fenetre) fenetre->AfficheTableau();
  });
  d.exec();
}

}  // namespace

void ConnecteCommandesSaisie(FrmMain& f) {
  f.Connecte(Commande::mnuSaisirRecette, [&f] { Saisit<FrmSaisieRecette>(f); });
  f.Connecte(Commande::mnuSaisirDepense, [&f] { Saisit<FrmSaisieDepense>(f); });
  f.Connecte(Commande::mnuCalculEspeceND, [&f] { EspecesNonDeposees(f); });
  f.Connecte(Commande::mnuVirement, [&f] { Virement(f); });
  ConnecteCommandesGroupe(f);
}

}  // namespace qjk::ui
