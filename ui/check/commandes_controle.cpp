// The main window's checking and structure commands: search, validity check, error finder,
// comparison of two journals, and the "&Structure" editors and recovery. Each acts on the
// active journal and redraws its ledger window when it changed something.
#include <QFileInfo>
#include <algorithm>

#include "core/check/comparaison.h"
#include "core/check/validite.h"
#include "core/compute/calcul_compta.h"
#include "core/structure/edition_structure.h"
#include "ui/check/frm_cherche.h"
#include "ui/check/frm_comp.h"
#include "ui/check/frm_erreur.h"
#include "ui/check/frm_validite.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"
#include "ui/structure/frm_mod_libelle.h"
#include "ui/structure/frm_modif_struct.h"

namespace qjk::ui {
namespace {

// Nothing is redrawn afterwards because FrmCherche takes the journal as const and only reads it.
void Cherche(FrmMain& f, FrmTableau& t) {
  FrmCherche fenetre(t.compta(), dialogues(), &f);
  fenetre.exec();
}

void Controle(FrmMain& f, FrmTableau& t) {
  std::string rapport;
  {
    CurseurOccupe occupe;
    // The check recomputes the totals even while automatic computation is off.
    CalculeComptaForce(t.compta(), t.resultats());
    rapport = RapportValidite(t.compta());
  }
  // The ledger is redrawn with the forced totals before the report is shown.
  t.AfficheTableau();
  FrmValidite fenetre(t.compta().NomCompta, std::move(rapport), dialogues(), &f);
  fenetre.exec();
}

void Erreur(FrmMain& f, FrmTableau& t) {
  FrmErreur fenetre(t.compta(), t.resultats(), dialogues(), &f);
  fenetre.exec();
}

void Comparer(FrmMain& f) {
  // Ledger windows only: a calculator or any other window open beside them does not count.
  std::vector<int> ouverts;
  // Slots are sorted so that a is always the lower slot and b the higher.
  for (FrmTableau* t : f.fenetres()) ouverts.push_back(t->Slot());
  std::sort(ouverts.begin(), ouverts.end());
  Espace& e = f.espace();
  // Both pointers are null unless exactly two ledgers are open. RefusComparaison decides the
  // refusal from the count and the pair.
  const Compta* a = ouverts.size() == 2 ? &e.compta(ouverts.front()) : nullptr;
  const Compta* b = ouverts.size() == 2 ? &e.compta(ouverts.back()) : nullptr;
  if (const auto refus = RefusComparaison(static_cast<int>(ouverts.size()), a, b)) {
    // The refusal text may use CRLF; the message box gets plain newlines.
    const QString texte = QString::fromStdString(*refus).replace("\r\n", "\n");
    // The title is "Attention" when two ledgers are open and the refusal is about the pair, and
    // "QJK" when the count is wrong.
    dialogues().Message(&f, ouverts.size() == 2 ? "Attention" : "QJK", texte, Dialogues::Boutons::Ok,
                        Dialogues::Icone::Avertissement);
    return;
  }
  const int active = e.NoCompta();
  // The third journal passed is the active one. When NoCompta is negative, the lower slot is used
  // instead.
  FrmComp fenetre(*a, *b, e.compta(active >= 0 ? active : ouverts.front()), &f);
  fenetre.exec();
  // The window only read both journals; the active one stays the active one.
  e.Active(active);
}

void ModifieStructure(FrmMain& f, FrmTableau& t) {
  Compta& c = t.compta();
  FrmModifStruct fenetre(c, c.PresentationCourante, dialogues(), &f);
  // The presentation is applied again only when the editor was accepted.
  if (fenetre.exec() == QDialog::Accepted) t.ChoisitStructure(c.PresentationCourante);
}

void ModifieLibelles(FrmMain& f, FrmTableau& t, ModeLibelle mode) {
  FrmModLibelle fenetre(t.compta(), mode, &f);
  fenetre.exec();
  // Nothing is redrawn when no label changed. Receipt labels also feed the ledger's aids, so those
  // are rebuilt first.
  if (!fenetre.modifie()) return;
  if (mode == ModeLibelle::Recette) t.ReconstruitAides();
  t.AfficheTableau();
}

bool Confirme(FrmMain& f, const QString& question) {
  return dialogues().Message(&f, "Attention", question, Dialogues::Boutons::OuiNon, Dialogues::Icone::Critique) ==
         Dialogues::Choix::Oui;
}

void RecupereStructures(FrmMain& f, FrmTableau& t) {
  // Both questions must be answered Oui before any file is asked for.
  if (!Confirme(f, "Récupérer les 4 structures d'une autre compta ?\n"
                   "Attention les structures (libellé de colonne et agencement) de la présente compta seront "
                   "effacées.\n"
                   "Si vous avez déjà entré des lignes, les ventilations de frais pourront être aberrantes"))
    return;
  if (!Confirme(f, "Récupérer vraiment les 4 structures d'une autre compta et effacer celles en cours?."))
    return;
  const QString chemin = dialogues().FichierAOuvrir(&f, "Ouvrir", f.dossier(), "Fichiers QJK (*.qjk *.QJK)");
  // A path that is blank after trimming is taken as cancelled.
  if (chemin.trimmed().isEmpty()) return;
  RecuperationStructure r;
  {
    CurseurOccupe occupe;
    r = RecupereStructureDe(t.compta(), chemin.toStdString());
  }
  // The error is shown and the ledger is left as it was, without a redraw.
  if (r.erreur) {
    dialogues().Message(&f, "QJK", QString::fromStdString(*r.erreur), Dialogues::Boutons::Ok,
                        Dialogues::Icone::Avertissement);
    return;
  }
  // The aids are rebuilt from the recovered labels before the current presentation is applied
  // again.
  t.ReconstruitAides();
  t.ChoisitStructure(t.compta().PresentationCourante);
}

}  // namespace

void ConnecteCommandesControle(FrmMain& f) {
  // Wraps a command so that it runs only when a ledger window is active, and silently does nothing
  // otherwise. The lambdas hold f by reference, so f must outlive its connections.
  auto surActive = [&f](Commande c, std::function<void(FrmTableau&)> commande) {
    f.Connecte(c, [&f, commande = std::move(commande)] {
      if (FrmTableau* t = f.fenetreActive()) commande(*t);
    });
  };
  surActive(Commande::mnuCherche, [&f](FrmTableau& t) { Cherche(f, t); });
  surActive(Commande::mnuControle, [&f](FrmTableau& t) { Controle(f, t); });
  surActive(Commande::mnuerreur, [&f](FrmTableau& t) { Erreur(f, t); });
  // Comparer is not wrapped: it counts the open ledgers itself, and runs with no active one too.
  f.Connecte(Commande::mnuCompare, [&f] { Comparer(f); });
  surActive(Commande::mnumodifStructure, [&f](FrmTableau& t) { ModifieStructure(f, t); });
  surActive(Commande::MnuModifLibelleFrais, [&f](FrmTableau& t) { ModifieLibelles(f, t, ModeLibelle::Depense); });
  surActive(Commande::mnumodifrecettes, [&f](FrmTableau& t) { ModifieLibelles(f, t, ModeLibelle::Recette); });
  surActive(Commande::MnuRecupDttruct, [&f](FrmTableau& t) { RecupereStructures(f, t); });
}

}  // namespace qjk::ui
