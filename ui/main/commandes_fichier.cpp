// File commands of the main window: create, open, save, save all and save as.
#include <QDir>
#include <QFileInfo>

#include "core/main/carnolets.h"
#include "core/workspace/fichiers.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

const QString FiltreQJK = QStringLiteral("Fichiers QJK (*.qjk *.QJK)");

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path Chemin(const QString& s) { return std::filesystem::path(s.toStdString()); }

// The answer "oui" of the program's message dialog.
bool Oui(const QString& reponse) { return reponse == "oui"; }

// Path of a chosen .qjk file without its extension.
QString SansExtension(const QString& fichier) {
  return fichier.endsWith(".qjk", Qt::CaseInsensitive) ? fichier.left(fichier.size() - 4) : fichier;
}

bool DejaOuverte(Espace& e, const std::filesystem::path& base, int sauf = -1) {
  for (int s = 0; s < NombreSlots; ++s)
    if (s != sauf && e.Comptas[s].ComptaOuverte && MemeCarnolet(e.Comptas[s].NomCompta, base)) return true;
  return false;
}

void Nouveau(FrmMain& f) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  if (espace.slotLibre() < 0) {
    d.MessageQJK(&f, "* 4 comptabilités déjà ouvertes. En fermer une!");
    return;
  }
  ExamenNom nom;
  for (;;) {
    const QString saisie =
        d.MessageQJK(&f, "+Donner le nom du nouveau carnolet (sans extension, sans chemin) Exemple: 'Année 2000'");
    nom = ExamineNomCarnolet(Chemin(f.dossier()), saisie.toStdString());
    if (nom.etat == EtatNom::Vide) return;
    if (nom.etat == EtatNom::Ok) break;
    if (nom.etat == EtatNom::Structure) d.MessageQJK(&f, "*Ne pas utiliser le nom 'structure'");
    else if (nom.etat == EtatNom::Invalide) d.MessageQJK(&f, "*Nom non valide, redonner un nom.");
    else d.MessageQJK(&f, "Un carnolet existe déjà avec ce nom!!");
  }
  OptionsCreation o;
  o.professionnel = Oui(d.MessageQJK(&f, "Voulez-vous créer un carnolet PROFESSIONNEL?\n(Répondre NON pour livre personnel )"));
  o.seulMedecin = Oui(
      d.MessageQJK(&f, "Voulez-vous créer un carnolet pour UN SEUL MEDECIN?\n(Répondre NON pour un groupe de médecins)"));
  o.tva = Oui(d.MessageQJK(&f, "Voulez-vous gérer la TVA?\n(Les médecins en sont exempté: Répondre NON)"));

  const int s = f.OuvreFenetreFille();
  if (s < 0) {
    d.MessageQJK(&f, "* 4 comptabilités ouvertes au maximum.");
    return;
  }
  espace.NoCompta = static_cast<std::int16_t>(s);
  Compta& c = espace.Comptas[s];
  std::optional<std::string> erreur;
  {
    CurseurOccupe occupe;
    erreur = CreeCompta(c, nom.base, o);
  }
  FrmTableau* fenetre = f.fenetre(s);
  fenetre->InitialiseAffichageCompta();
  if (erreur) {
    // The journal stays open with everything marked unsaved: the user can try again.
    c.LignesModifiees = c.StructureModifiee = c.DonneesModifiees = c.AidesModifiees = -1;
    d.Erreur(&f, "QJK", Q(*erreur));
    return;
  }
  d.MessageQJK(&f, "*" + Q(nom.base.string()) + " a été crée.");
}

void Ouvrir(FrmMain& f) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  if (espace.slotLibre() < 0) {
    d.Information(&f, "QJK", " 4 comptabilités déjà ouvertes. En fermer une!");
    return;
  }
  const QString fichier =
      d.FichierAOuvrir(&f, "Ouvrir: (Ne PAS renommer ou déplacer de compta pas cette fenêtre)", f.dossier(), FiltreQJK);
  if (fichier.isEmpty()) return;
  if (QFileInfo(fichier).fileName().startsWith("structure")) {
    d.Information(&f, "QJK", "Ne pas modifier 'structure'");
    return;
  }
  const std::filesystem::path base = Chemin(SansExtension(fichier));
  if (DejaOuverte(espace, base)) {
    d.Information(&f, "QJK", "Compta déjà ouverte");
    return;
  }
  const int s = f.OuvreFenetreFille();
  if (s < 0) {
    d.Information(&f, "QJK", " 4 comptabilités ouvertes au maximum.");
    return;
  }
  espace.NoCompta = static_cast<std::int16_t>(s);
  Compta& c = espace.Comptas[s];
  RapportOuverture r;
  {
    CurseurOccupe occupe;
    r = OuvreCompta(c, base);
  }
  FrmTableau* fenetre = f.fenetre(s);
  if (r.erreur) {
    // Nothing was read: the empty window goes away without a question.
    InitialiseCompta(c);
    c.LignesModifiees = c.StructureModifiee = c.BiensModifies = c.DonneesModifiees = c.AidesModifiees = 0;
    fenetre->parentWidget()->close();
    d.Erreur(&f, "QJK", Q(*r.erreur));
    return;
  }
  fenetre->InitialiseAffichageCompta();
  if (!r.avertissements.empty()) {
    QString texte = "Certains fichiers de ce carnolet sont abîmés ou incomplets :\n";
    for (const auto& a : r.avertissements) texte += "\n- " + Q(a);
    texte += "\n\nVérifiez les lignes avant d'enregistrer : l'enregistrement remplacerait ces fichiers "
             "(la version actuelle serait gardée en sauvegarde).";
    d.Message(&f, "Attention", texte, Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  }
}

// Saves one journal; the error, if any, is shown.
bool Enregistre(FrmMain& f, Compta& c) {
  std::optional<std::string> erreur;
  {
    CurseurOccupe occupe;
    erreur = EnregistreCompta(c);
  }
  if (erreur) dialogues().Erreur(&f, "QJK", Q(*erreur));
  return !erreur;
}

void EnregistrerSous(FrmMain& f) {
  Dialogues& d = dialogues();
  Espace& espace = f.espace();
  FrmTableau* fenetre = f.fenetreActive();
  if (!fenetre) return;
  Compta& c = fenetre->compta();
  std::filesystem::path cible;
  for (;;) {
    const QString fichier = d.FichierAEnregistrer(&f, "Enregistrer sous", Q(c.NomCompta) + ".qjk", FiltreQJK);
    if (fichier.isEmpty()) return;
    if (!fichier.endsWith(".qjk", Qt::CaseInsensitive)) {
      d.Information(&f, "QJK", "Attention le nom doit se terminer par '.qjk'; Recommencer!!");
      continue;
    }
    cible = Chemin(fichier.left(fichier.size() - 4));
    if (!NomAccepteParLeSysteme(cible)) {
      d.Information(&f, "QJK", "Nom non valide, redonner un nom");
      continue;
    }
    if (DejaOuverte(espace, cible, fenetre->Slot())) {
      // Writing over a journal open in another window would be lost at its next save.
      d.Information(&f, "QJK", "Compta déjà ouverte");
      continue;
    }
    if (FichierJournalExiste(cible, ".qjk") &&
        d.Message(&f, "QJK", "Un carnolet existe déjà avec ce nom\nEcraser?", Dialogues::Boutons::OuiNon,
                  Dialogues::Icone::Question) != Dialogues::Choix::Oui)
      continue;
    break;
  }
  std::optional<std::string> erreur;
  {
    CurseurOccupe occupe;
    erreur = EnregistreSous(c, cible);
  }
  if (erreur) d.Erreur(&f, "QJK", Q(*erreur));
}

}  // namespace

void ConnecteCommandesFichier(FrmMain& f) {
  f.Connecte("mnuFileNew", [&f] { Nouveau(f); }, false);
  f.Connecte("mnuFileOpen", [&f] { Ouvrir(f); }, false);
  f.Connecte("mnuFileSave", [&f] {
    if (FrmTableau* t = f.fenetreActive()) Enregistre(f, t->compta());
  });
  f.Connecte("mnusaveTTcompta", [&f] {
    for (int s = 0; s < NombreSlots; ++s)
      if (FrmTableau* t = f.fenetre(s)) Enregistre(f, t->compta());
  });
  f.Connecte("mnuEnregistrerSous", [&f] { EnregistrerSous(f); });
}

}  // namespace qjk::ui
