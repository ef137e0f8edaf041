// "Créer l'année suivante": next year's journal made from the active one, in a free slot and a
// new ledger window, only in memory until the user saves it.
#include "core/compute/calcul_compta.h"
#include "core/main/carnolets.h"
#include "core/workspace/fichiers.h"
#include "core/year/annee_suivante.h"
#include "ui/entry/frm_recup_ligne.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/controles.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Title shared by every question and message of this command.
const QString Titre = QStringLiteral("Création année suivante");

// Returns true only when the user answers Oui.
bool Question(FrmMain& f, const QString& texte) {
  return dialogues().Message(&f, Titre, texte, Dialogues::Boutons::OuiNon, Dialogues::Icone::Question) ==
         Dialogues::Choix::Oui;
}

// The new journal is made from the old one's files: unsaved work is saved first, or nothing is done.
bool EnregistreDAbord(FrmMain& f, int slot) {
  Compta& c = f.espace().compta(slot);
  // Skips the question when the journal has no unsaved change and its .qjs file already exists on
  // disk.
  if (!c.modifie() && FichierJournalExiste(c.NomCompta, ".qjs")) return true;
  // Answering Non abandons the whole command.
  if (!Question(f, "Enregistrer d'abord " + Q(NomDuCarnolet(c.NomCompta)) + " ?")) return false;
  std::optional<std::string> erreur;
  {
    // The busy cursor is scoped to the save alone, so it is gone before any error box appears.
    CurseurOccupe occupe;
    erreur = f.espace().Enregistre(slot);
  }
  if (erreur) dialogues().Erreur(&f, "QJK", Q(*erreur));
  return !erreur;
}

void AnneeSuivante(FrmMain& f) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  FrmTableau* t = f.fenetreActive();
  if (!t) {
    d.Information(&f, "QJK", "Il faut au moins une compta ouverte!");
    return;
  }
  // The free-slot check comes first, so the user is not asked anything when four journals are
  // already open.
  if (espace.slotLibre() < 0) {
    d.Information(&f, "QJK", " 4 comptabilités déjà ouvertes. En fermer une!");
    return;
  }
  const int ancien = t->Slot();
  const std::string nomAncien = espace.compta(ancien).NomCompta;
  if (!Question(f, Q(QuestionAnneeSuivante(nomAncien)))) return;
  if (!EnregistreDAbord(f, ancien)) return;

  std::filesystem::path base;
  // Asks for the name again until ExamineNomAnneeSuivante accepts one. Cancelling the prompt or
  // giving an empty name ends the command, and a refusal shows its reason before asking again.
  for (;;) {
    const std::optional<QString> saisie =
        d.Saisie(&f, Titre, "Donner le nom du nouveau carnolet (sans extension, sans chemin)\nExemple: 'Année 2000'",
                 Q(NomDuCarnolet(nomAncien)));
    if (!saisie) return;
    const ExamenNomAnneeSuivante e =
        ExamineNomAnneeSuivante(std::filesystem::path(f.dossier().toStdString()), saisie->toStdString(), nomAncien, espace);
    if (e.vide) return;
    if (!e.refus) {
      base = e.base;
      break;
    }
    d.Message(&f, Titre, Q(*e.refus), Dialogues::Boutons::Ok, Dialogues::Icone::Information);
  }

  // The slot is taken only after the name is accepted. A negative value means no slot was free,
  // and nothing has been created yet.
  const int s = espace.Prend();
  if (s < 0) {
    d.Information(&f, "QJK", " 4 comptabilités ouvertes au maximum.");
    return;
  }
  {
    CurseurOccupe occupe;
    // The new journal is built from the old one in the new slot and computed before its window
    // opens, so the first display already shows totals.
    PrepareAnneeSuivante(espace.compta(s), espace.compta(ancien), base);
    CalculeCompta(espace.compta(s), espace.resultats(s));
  }
  FrmTableau* nouvelle = f.OuvreFenetreFille(s);
  nouvelle->InitialiseAffichageCompta();
  nouvelle->AfficheTableau();

  if (Question(f, "Compta créée, récupération des structures, soldes, amortissements, structure 2035 effectuée.\n\n"
                  "Voulez-vous aussi récupérer les lignes répétitives de la compta antérieure?")) {
    // Each proposed repetitive line is offered in turn. The table is redrawn only when
    // RecupereLigne reports that the line was taken.
    const LignesRepetitives r = TrouveLignesRepetitives(espace.compta(ancien));
    for (const PropositionRepetitive& p : r.propositions)
      if (RecupereLigne(espace, s, p.ligne, p.periode, &f)) nouvelle->AfficheTableau();
    // Reports that the proposals stopped at MaxPropositions.
    if (r.limiteAtteinte)
      d.Information(&f, "QJK", "Seules les " + QString::number(MaxPropositions) +
                                   " premières lignes répétitives ont été proposées.");
  }

  Compta& c = espace.compta(s);
  // Every part is marked as modified, and the current month is reset to 1. Then the display is
  // reinitialised, the journal is recomputed and the table is redrawn, so the window reflects the
  // recovered lines from January.
  c.Modifs = Modifications::Toutes();
  c.MoisCourant = 1;
  nouvelle->InitialiseAffichageCompta();
  CalculeCompta(c, espace.resultats(s));
  nouvelle->AfficheTableau();
  // The new year exists only in memory. Closing its window without saving discards it.
  d.Information(&f, "QJK", "Année suivante créée, enregistrez-la immédiatement.\n(ou fermer la sans enregistrer pour annuler.)");
}

}  // namespace

void ConnecteCommandesAnnee(FrmMain& f) {
  f.Connecte(Commande::mnuAnneeSuivante, [&f] { AnneeSuivante(f); }, false);
}

}  // namespace qjk::ui
