// Housekeeping commands of the "&Fichier" menu: rename and delete one journal of the journals
// folder, copy every journal to another folder (also the button "Sauvegarde") and copy them back.
#include <QFileInfo>
#include <algorithm>

#include "core/files/fichiers_carnolets.h"
#include "core/main/carnolets.h"
#include "ui/files/frm_repert.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/controles.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

namespace fs = std::filesystem;

fs::path Chemin(const QString& s) { return fs::path(s.toStdString()); }

// The filter accepts the extension in either case.
const QString FiltreQJK = QStringLiteral("Fichiers QJK(*.qjk *.QJK)");

void Message(FrmMain& f, const QString& texte, Dialogues::Icone icone = Dialogues::Icone::Information) {
  dialogues().Message(&f, "QJK", texte, Dialogues::Boutons::Ok, icone);
}

// The journal of a chosen .qjk file (its path without extension), when it is one of the
// journals folder: these commands never act elsewhere.
std::optional<fs::path> CarnoletChoisi(FrmMain& f, const QString& fichier) {
  // Three checks, each enough to refuse: the name must end in ".qjk" in any case,
  // EstFichierCarnolet must accept the bare file name, and the file must sit in the journals
  // folder.
  if (!fichier.endsWith(".qjk", Qt::CaseInsensitive) || !EstFichierCarnolet(QFileInfo(fichier).fileName().toStdString()) ||
      !EstDansDossier(Chemin(fichier), Chemin(f.dossier()))) {
    Message(f, "Choisir une compta du dossier des comptabilités : " + f.dossier());
    return std::nullopt;
  }
  // Drops the four characters of the extension: "Année 2000.qjk" becomes "Année 2000".
  return Chemin(fichier.left(fichier.size() - 4));
}

void Renommer(FrmMain& f) {
  Dialogues& d = dialogues();
  Message(f, "Vous allez renommer une comptabilité, c'est à dire changer son nom\n Pour cela il faut selectionner une "
             "compta puis donner le nouveau nom.");
  const QString fichier =
      d.FichierAOuvrir(&f, "Choisir la compta à renommer puis cliquer sur 'Ouvrir'", f.dossier(), FiltreQJK);
  if (fichier.trimmed().isEmpty()) return;
  const auto ancien = CarnoletChoisi(f, fichier);
  if (!ancien) return;
  // A slot of 0 or more means the journal is open in the workspace, and its files are then left
  // alone.
  if (f.espace().SlotDe(*ancien) >= 0) {
    Message(f, "Compta déjà ouverte, fermez cette compta pour la renommer");
    return;
  }
  fs::path nouveau;
  // Asks again after each rejected name. Cancelling, or a name ExamineNomCarnolet finds empty,
  // ends the command without renaming.
  for (;;) {
    const auto saisie = d.Saisie(&f, "Renommer une compta",
                                 "Donner le nouveau nom (sans extension, sans chemin)\nExemple: 'Année 2000'",
                                 Q(NomDuCarnolet(*ancien)));
    if (!saisie) return;
    const ExamenNom e = ExamineNomCarnolet(Chemin(f.dossier()), saisie->toStdString());
    if (e.etat == EtatNom::Vide) return;
    if (e.etat == EtatNom::Ok) {
      nouveau = e.base;
      break;
    }
    // Any state other than Structure or Invalide is reported as a name that already exists.
    Message(f, e.etat == EtatNom::Structure ? "Ne pas utiliser le nom 'structure'"
               : e.etat == EtatNom::Invalide ? "Nom non valide, redonner un nom"
                                             : "Une compta existe déjà avec ce nom");
  }
  // refuse means nothing was attempted. Otherwise the final message lists any files that failed,
  // and the icon turns to a warning when there are some.
  const RapportFichiers r = RenommeCarnolet(*ancien, nouveau);
  if (r.refuse) Message(f, "Nom non valide!");
  else Message(f, Q(MessageFinFichiers(r, "Renommage terminé!")),
               r.echecs.empty() ? Dialogues::Icone::Information : Dialogues::Icone::Avertissement);
}

void Effacer(FrmMain& f) {
  Dialogues& d = dialogues();
  d.InformationQJK(&f, "Vous allez effacer une comptabilité, il faut selectionner la compta à effacer. OK?");
  const QString fichier =
      d.FichierAOuvrir(&f, "Choisir la compta à effacer, puis cliquer sur 'Ouvrir'", f.dossier(), FiltreQJK);
  if (fichier.trimmed().isEmpty()) return;
  const auto base = CarnoletChoisi(f, fichier);
  if (!base) return;
  if (f.espace().SlotDe(*base) >= 0) {
    d.InformationQJK(&f, "Compta déjà ouverte, fermez la pour l'effacer");
    return;
  }
  const QString nom = Q(NomDuCarnolet(*base));
  // Two separate confirmations must both be answered yes before anything is deleted.
  if (!d.QuestionQJK(&f, "Voulez-vous vraiment effacer " + nom)) return;
  if (!d.QuestionQJK(&f, "Etes-vous vraiment sur de vouloir effacer totalement " + nom)) return;
  const RapportFichiers r = SupprimeCarnolet(*base);
  if (r.refuse) Message(f, "Nom non valide!");
  else Message(f, Q(MessageFinFichiers(r, "Effacement terminé!")),
               r.echecs.empty() ? Dialogues::Icone::Information : Dialogues::Icone::Avertissement);
}

// Modal: returns the folder that FrmRepert accepted, or an empty string when the user quit it.
QString ChoisitRepertoire(FrmMain& f, FrmRepert::Mode mode) {
  FrmRepert fenetre(mode, f.dossier(), dialogues(), &f);
  fenetre.exec();
  return fenetre.RepertoireSauvegarde();
}

// Copies every journal file; reports the files that could not be copied. -1 when refused.
int Copie(FrmMain& f, const fs::path& source, const fs::path& cible) {
  // RefusCopie returns a reason when the copy must not run, and that reason is shown with no file
  // copied.
  if (const auto refus = RefusCopie(source, cible)) {
    Message(f, Q(*refus), Dialogues::Icone::Avertissement);
    return -1;
  }
  RapportCopie r;
  {
    CurseurOccupe occupe;
    r = CopieCarnolets(source, cible);
  }
  if (!r.echecs.empty()) Message(f, Q(MessageEchecsCopie(r)), Dialogues::Icone::Avertissement);
  // The count is returned only when every file copied, so callers test ">= 0" for full success.
  // Restaurer also tells 0, nothing to copy, apart from a positive count.
  return r.echecs.empty() ? r.copies : -1;
}

void Sauvegarder(FrmMain& f) {
  if (dialogues().Message(&f, "Attention ce n'est pas un enregistrement de la compta en cours.",
                          "Voulez-vous sauvegarder (copier) toutes les comptabilités vers un autre endroit?\n Pour "
                          "cela il faut selectionner la destination (autre disque ou  autre répertoire).",
                          Dialogues::Boutons::OuiNon, Dialogues::Icone::Question) != Dialogues::Choix::Oui)
    return;
  const QString cible = ChoisitRepertoire(f, FrmRepert::Mode::Sauvegarde);
  if (cible.isEmpty()) return;
  // The success message appears only after a full copy, since failures have already been reported
  // inside Copie.
  if (Copie(f, Chemin(f.dossier()), Chemin(cible)) >= 0) Message(f, "Sauvegarde effectuée.");
}

void Restaurer(FrmMain& f) {
  Dialogues& d = dialogues();
  const QString questions[] = {
      "Voulez-vous restaurer TOUTES les comptabilités venant d'une sauvegarde et les copier dans votre répertoire "
      "courant?\n Cela REMPLACERA TOUTES les compta actuelles.",
      "Vous avez bien compris? TOUTES les comptabilités venant de la sauvegarde vont être copiées dans votre "
      "répertoire courant?\n Cela EFFACERA et REMPLACERA TOUTES les compta actuelles.\nEtes-vous SUR de cela?",
      "Vous allez choisir le répertoire où sont sauvegardées les compta que vous voulez récupérer.\n (Cela EFFACERA et "
      "REMPLACERA les compta actuelles par les compta de la sauvegarde).\nPoursuivre?"};
  // Three questions in turn, and any answer but "Oui" stops the restore before anything is closed.
  for (const QString& q : questions)
    if (d.Message(&f, "Attention:", q, Dialogues::Boutons::OuiNon, Dialogues::Icone::Question) != Dialogues::Choix::Oui)
      return;
  d.Message(&f, "Attention:", "Nous allons fermer toutes les compta ouvertes.", Dialogues::Boutons::Ok,
            Dialogues::Icone::Information);
  // Each window asks to save its work; one that stays open (its save failed) stops the restore,
  // which would otherwise replace its files under it.
  std::vector<FrmTableau*> fenetres = f.fenetres();
  // Closed in the reverse of the order f.fenetres() gives.
  std::reverse(fenetres.begin(), fenetres.end());
  for (FrmTableau* t : fenetres)
    if (!t->parentWidget()->close()) return;
  // Even after every close succeeded, a journal still open in the workspace stops the restore.
  if (f.espace().nombreOuverts() > 0) return;
  const QString source = ChoisitRepertoire(f, FrmRepert::Mode::Restauration);
  if (source.isEmpty()) return;
  const int copies = Copie(f, Chemin(source), Chemin(f.dossier()));
  // 0 copied files means the chosen folder held no journal, while -1 has already been reported by
  // Copie.
  if (copies > 0) Message(f, "Restauration effectuée.");
  else if (copies == 0) Message(f, "Pas de compta à restaurer!");
}

}  // namespace

void ConnecteCommandesFichiersCarnolets(FrmMain& f) {
  f.Connecte(Commande::mnurenommercompta, [&f] { Renommer(f); }, false);
  f.Connecte(Commande::mnuEffacerCompta, [&f] { Effacer(f); }, false);
  f.Connecte(Commande::mnucopiertout, [&f] { Sauvegarder(f); }, false);
  f.Connecte(Commande::mnurestaure, [&f] { Restaurer(f); }, false);
}

}  // namespace qjk::ui
