// Help-text commands of the main window: the editor of the expense help texts and the
// recovery of both help lists from another journal.
#include <QFileInfo>

#include "core/entry/fichier_aides.h"
#include "core/main/carnolets.h"
#include "ui/entry/frm_modif_aide.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// The editor is modal on the active window's journal. With no active ledger window the command
// does nothing.
void ModifieAides(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  FrmModifAide fenetre(t->compta(), &f);
  fenetre.exec();
}

// This is true only when the user answers Oui in the Oui/Non box with the critical icon.
bool Confirme(FrmMain& f, const QString& question) {
  return dialogues().Message(&f, "Attention", question, Dialogues::Boutons::OuiNon, Dialogues::Icone::Critique) ==
         Dialogues::Choix::Oui;
}

// Two confirmations, a chosen file and a recovery without error must all succeed before the ledger
// is redrawn. Any refusal, an empty path or an error message ends the command without redrawing.
void RecupereAidesAutreLivre(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  if (!Confirme(f, "Récupérer les textes d'aide de saisie des recettes dépenses d'une autre compta ?\n"
                   "Attention les textes d'aide de la présente compta seront effacées.\n"))
    return;
  if (!Confirme(f, "Récupérer vraiment les aides à la saisie des recettes-dépenses d'une autre compta et effacer "
                   "celles en cours?."))
    return;
  const QString chemin = dialogues().FichierAOuvrir(&f, "Ouvrir", f.dossier(), "Fichiers QJK (*.qjk *.QJK)");
  if (chemin.isEmpty()) return;
  const QFileInfo fichier(chemin);
  // A file whose name is taken as the structure file is refused before anything is read.
  if (EstNomStructure(fichier.fileName().toStdString())) {
    dialogues().Message(&f, "QJK", "Ne pas utiliser 'structure'", Dialogues::Boutons::Ok,
                        Dialogues::Icone::Avertissement);
    return;
  }
  // The journal is the chosen path without its ".qjk"; a name typed without it is taken whole.
  QString base = chemin;
  // For example, "dir/Cabinet.QJK" gives "dir/Cabinet": the suffix test ignores case and chop(4)
  // removes the dot and the three letters.
  if (fichier.suffix().compare("qjk", Qt::CaseInsensitive) == 0) base.chop(4);
  // The recovery gets the base path without an extension. The error messages below name the ".qja"
  // file built from the same base.
  const RapportAides r = RecupereAides(t->compta(), base.toStdString());
  // The three failures are tested in this order: unreadable, absent (old format), then truncated.
  // Each one shows its own message and stops.
  if (r.illisible) {
    dialogues().Message(&f, "QJK",
                        "Le fichier " + QFileInfo(base + ".qja").fileName() +
                            " n'a pas pu être lu : les textes d'aide n'ont pas été récupérés.",
                        Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  if (r.absent) {
    dialogues().Message(&f, "QJK",
                        "Les textes d'aide que vous tentez de charger, sont dans une compta 'ancien' format\n"
                        " Pour corriger cela, chargez l'ancienne compta,modifiez une texte d'aide, sauvegarder, "
                        "puis tenter de nouveau la récupération.",
                        Dialogues::Boutons::Ok, Dialogues::Icone::Information);
    return;
  }
  if (r.tronque) {
    dialogues().Message(&f, "QJK",
                        "Le fichier " + QFileInfo(base + ".qja").fileName() +
                            " est incomplet : les textes d'aide n'ont pas été récupérés.",
                        Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  // The ledger is redrawn only after a recovery that raised none of the three flags.
  t->AfficheTableau();
}

}  // namespace

// Both lambdas hold f by reference, so the main window must outlive the commands connected to it.
void ConnecteCommandesAides(FrmMain& f) {
  f.Connecte(Commande::mnumodifaide, [&f] { ModifieAides(f); });
  f.Connecte(Commande::mnurecupaide, [&f] { RecupereAidesAutreLivre(f); });
}

}  // namespace qjk::ui
