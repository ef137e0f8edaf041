// File commands of the main window: create, open, save, save all and save as.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "core/main/carnolets.h"
#include "core/workspace/fichiers.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/controles.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Filter shared by the open and save-as dialogs; it lists both the lowercase and the uppercase
// extension.
const QString FiltreQJK = QStringLiteral("Fichiers QJK (*.qjk *.QJK)");

// Converts through the UTF-8 bytes that toStdString gives, so accented folder and journal names
// reach the core unchanged.
std::filesystem::path Chemin(const QString& s) { return std::filesystem::path(s.toStdString()); }

// Path of a chosen .qjk file without its extension.
QString SansExtension(const QString& fichier) {
  // For example "/d/Année 2000.QJK" gives "/d/Année 2000"; a name without the extension comes back
  // as it is.
  return fichier.endsWith(".qjk", Qt::CaseInsensitive) ? fichier.left(fichier.size() - 4) : fichier;
}

// Checks for a free slot before any question, then asks for a name until the core accepts it. An
// empty answer (Vide) cancels with nothing created. For a name already in use, the answer to the
// question is not used: the loop simply asks again.
void Nouveau(FrmMain& f) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  if (espace.slotLibre() < 0) {
    d.InformationQJK(&f, " 4 comptabilités déjà ouvertes. En fermer une!");
    return;
  }
  ExamenNom nom;
  for (;;) {
    const QString saisie =
        d.SaisieQJK(&f, "Donner le nom du nouveau carnolet (sans extension, sans chemin) Exemple: 'Année 2000'");
    nom = ExamineNomCarnolet(Chemin(f.dossier()), saisie.toStdString());
    if (nom.etat == EtatNom::Vide) return;
    if (nom.etat == EtatNom::Ok) break;
    if (nom.etat == EtatNom::Structure) d.InformationQJK(&f, "Ne pas utiliser le nom 'structure'");
    else if (nom.etat == EtatNom::Invalide) d.InformationQJK(&f, "Nom non valide, redonner un nom.");
    else d.QuestionQJK(&f, "Un carnolet existe déjà avec ce nom!!");
  }
  // The three answers only fill the creation options; nothing is written before Espace::Cree.
  OptionsCreation o;
  o.professionnel = d.QuestionQJK(&f, "Voulez-vous créer un carnolet PROFESSIONNEL?\n(Répondre NON pour livre personnel )");
  o.seulMedecin =
      d.QuestionQJK(&f, "Voulez-vous créer un carnolet pour UN SEUL MEDECIN?\n(Répondre NON pour un groupe de médecins)");
  o.tva = d.QuestionQJK(&f, "Voulez-vous gérer la TVA?\n(Les médecins en sont exempté: Répondre NON)");

  Espace::Creation creation;
  {
    // The inner scope limits the busy pointer to the creation, so it is restored before any dialog
    // appears.
    CurseurOccupe occupe;
    creation = espace.Cree(nom.base, o);
  }
  // Cree can still report no slot, so this is checked even after the first test; the early test
  // only spares the user the questions.
  if (creation.slot < 0) {
    d.InformationQJK(&f, " 4 comptabilités ouvertes au maximum.");
    return;
  }
  // A journal whose files could not be written stays open, unsaved: the user can try again.
  f.OuvreFenetreFille(creation.slot)->InitialiseAffichageCompta();
  if (creation.erreur) {
    d.Erreur(&f, "QJK", Q(*creation.erreur));
    return;
  }
  d.InformationQJK(&f, Q(nom.base.string()) + " a été crée.");
}

// The free-slot test comes before the file dialog so the user is not asked to pick a file that
// cannot be opened; OuvreFichierCarnolet repeats it for its other callers.
void Ouvrir(FrmMain& f) {
  Dialogues& d = dialogues();
  if (f.espace().slotLibre() < 0) {
    d.Information(&f, "QJK", " 4 comptabilités déjà ouvertes. En fermer une!");
    return;
  }
  const QString fichier =
      d.FichierAOuvrir(&f, "Ouvrir: (Ne PAS renommer ou déplacer de compta pas cette fenêtre)", f.dossier(), FiltreQJK);
  if (fichier.isEmpty()) return;
  OuvreFichierCarnolet(f, fichier);
}

// Saves one journal; the error, if any, is shown.
bool Enregistre(FrmMain& f, int slot) {
  std::optional<std::string> erreur;
  {
    CurseurOccupe occupe;
    erreur = f.espace().Enregistre(slot);
  }
  if (erreur) dialogues().Erreur(&f, "QJK", Q(*erreur));
  return !erreur;
}

// Loops on the save dialog until the target is acceptable: each refusal shows its reason and
// reopens the dialog. Cancel returns with nothing written. The target is kept without its
// extension, as the core expects.
void EnregistrerSous(FrmMain& f) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  FrmTableau* fenetre = f.fenetreActive();
  if (!fenetre) return;
  const int slot = fenetre->Slot();
  const Compta& c = fenetre->compta();
  std::filesystem::path cible;
  for (;;) {
    // The journal's name plus ".qjk" is passed as the dialog's starting folder argument, so it
    // comes up as the proposed name.
    const QString fichier = d.FichierAEnregistrer(&f, "Enregistrer sous", Q(c.NomCompta) + ".qjk", FiltreQJK);
    if (fichier.isEmpty()) return;
    if (!fichier.endsWith(".qjk", Qt::CaseInsensitive)) {
      d.Information(&f, "QJK", "Attention le nom doit se terminer par '.qjk'; Recommencer!!");
      continue;
    }
    // Drops the four characters ".qjk", which the test above guarantees are present.
    cible = Chemin(fichier.left(fichier.size() - 4));
    if (const auto refus = RefusEnregistrement(cible)) {
      d.Information(&f, "QJK", Q(*refus));
      continue;
    }
    if (espace.SlotDe(cible, slot) >= 0) {
      // Writing over a journal open in another window would be lost at its next save.
      d.Information(&f, "QJK", "Compta déjà ouverte");
      continue;
    }
    // The save dialog does not confirm overwriting, so the program asks here; any answer but Oui
    // reopens the dialog.
    if (FichierJournalExiste(cible, ".qjk") &&
        d.Message(&f, "QJK", "Un carnolet existe déjà avec ce nom\nEcraser?", Dialogues::Boutons::OuiNon,
                  Dialogues::Icone::Question) != Dialogues::Choix::Oui)
      continue;
    break;
  }
  std::optional<std::string> erreur;
  {
    CurseurOccupe occupe;
    erreur = espace.EnregistreSous(slot, cible);
  }
  if (erreur) d.Erreur(&f, "QJK", Q(*erreur));
}

}  // namespace

// The refusals come in this order: no free slot, a "structure" name, already open; then the core
// opens the journal. On an error no window opens. The warnings are shown after the window opens,
// and the journal stays open.
void OuvreFichierCarnolet(FrmMain& f, const QString& fichier) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  if (espace.slotLibre() < 0) {
    d.Information(&f, "QJK", " 4 comptabilités déjà ouvertes. En fermer une!");
    return;
  }
  // Only the file name is tested, not the folder it lies in.
  if (EstNomStructure(QFileInfo(fichier).fileName().toStdString())) {
    d.Information(&f, "QJK", "Ne pas modifier 'structure'");
    return;
  }
  const std::filesystem::path base = Chemin(SansExtension(fichier));
  if (espace.SlotDe(base) >= 0) {
    d.Information(&f, "QJK", "Compta déjà ouverte");
    return;
  }
  Espace::Ouverture o;
  {
    CurseurOccupe occupe;
    o = espace.Ouvre(base);
  }
  if (o.complet) {
    d.Information(&f, "QJK", " 4 comptabilités ouvertes au maximum.");
    return;
  }
  if (o.rapport.erreur) {
    d.Erreur(&f, "QJK", Q(*o.rapport.erreur));
    return;
  }
  f.OuvreFenetreFille(o.slot)->InitialiseAffichageCompta();
  if (!o.rapport.avertissements.empty()) {
    QString texte = "Certains fichiers de ce carnolet sont abîmés ou incomplets :\n";
    for (const auto& a : o.rapport.avertissements) texte += "\n- " + Q(a);
    texte += "\n\nVérifiez les lignes avant d'enregistrer : l'enregistrement remplacerait ces fichiers "
             "(la version actuelle serait gardée en sauvegarde).";
    d.Message(&f, "Attention", texte, Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  }
}

void ConnecteCommandesFichier(FrmMain& f) {
  f.Connecte(Commande::mnuFileNew, [&f] { Nouveau(f); }, false);
  f.Connecte(Commande::mnuFileOpen, [&f] { Ouvrir(f); }, false);
  // Saves only the current journal; a negative NoCompta means none, and then nothing happens.
  f.Connecte(Commande::mnuFileSave, [&f] {
    if (f.espace().NoCompta() >= 0) Enregistre(f, f.espace().NoCompta());
  });
  // Goes through every slot; each failure shows its own error box, and the loop goes on to the
  // next open journal.
  f.Connecte(Commande::mnusaveTTcompta, [&f] {
    for (int s = 0; s < NombreSlots; ++s)
      if (f.espace().ouvert(s)) Enregistre(f, s);
  });
  f.Connecte(Commande::mnuEnregistrerSous, [&f] { EnregistrerSous(f); });
  // Ctrl+S saves too, as everywhere else on the desktop.
  QAction* enregistrer = f.action(Commande::mnuFileSave);
  // Keeps the menu's own shortcut and adds the platform's standard Save key.
  enregistrer->setShortcuts({enregistrer->shortcut(), QKeySequence::Save});
}

}  // namespace qjk::ui
