// Exchange-file commands of the main window: the spreadsheet export of the active journal,
// its balances at 31 December to "Bals.bal" and back as another journal's balances at
// 1 January, and the expense totals of "Bal.bal" as its imported totals.
#include <QFileInfo>
#include <QLocale>
#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/exchange/export_tableur.h"
#include "core/exchange/frais_bal.h"
#include "core/exchange/soldes_bal.h"
#include "core/main/carnolets.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/controles.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// The QString goes to the path through its UTF-8 standard string.
std::filesystem::path Chemin(const QString& s) { return std::filesystem::path(s.toStdString()); }

// Computes the results into the window's own results, then redraws the grid from them.
void Recalcule(FrmTableau& t) {
  CalculeCompta(t.compta(), t.resultats());
  t.AfficheTableau();
}

// Does nothing without an active ledger window. Otherwise it asks for confirmation, then for a
// file name that defaults to the journal's name plus ".csv".
void ExporteCompta(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Dialogues& d = dialogues();
  if (d.Message(&f, "Confirmation",
                "Voulez- vous exporter les lignes de la compta en cours\ndans le format (texte.CSV) lisible par les "
                "tableurs comme Excel ?",
                Dialogues::Boutons::OkAnnuler, Dialogues::Icone::Critique) != Dialogues::Choix::Ok)
    return;
  QString fichier = d.FichierAEnregistrer(&f, "Nom du fichier d'exportation", Q(t->compta().NomCompta) + ".csv",
                                          "Fichiers CSV (*.csv)");
  // A blank name means the user cancelled the file dialog.
  if (fichier.trimmed().isEmpty()) return;
  // The extension is added only when there is none: "compta" becomes "compta.csv", while
  // "compta.txt" is kept as it is.
  if (QFileInfo(fichier).suffix().isEmpty()) fichier += ".csv";
  std::optional<std::string> erreur;
  {
    CurseurOccupe occupe;
    // The export uses the decimal separator that SeparateurDecimal returns.
    erreur = ExporteTableur(t->compta(), Chemin(fichier), SeparateurDecimal());
  }
  // On failure the error text is shown and the success message with the spreadsheet instructions
  // is skipped.
  if (erreur) {
    d.Erreur(&f, "QJK", Q(*erreur));
    return;
  }
  d.Information(&f, "QJK",
                "Le fichier " + fichier +
                    " est enregistré.\nPour le charger dans Excel: Lancer Excel, puis menu Fichier=>Ouvrir, en bas "
                    "'Type de fichier' choisir 'Texte.. (csv)' \npuis cliquer sur le nom du fichier.  (Ne pas ouvrir "
                    "le fichier dans Excel en double-cliquant sur son nom dans l'explorateur: cela ne fonctionne pas.)");
}

void ExporteSoldesFin(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  const Compta& c = t->compta();
  // The balances of the lines as they stand, even while automatic computation is off.
  auto r = std::make_unique<ResultatsCalcul>();
  CalculeComptaForce(c, *r);
  // The file goes to the journals folder, and a returned string means the write failed.
  if (auto e = ExporteSoldes(Chemin(f.dossier()), SoldesAu31Decembre(c, *r))) {
    dialogues().Erreur(&f, "QJK", Q(*e));
    return;
  }
  dialogues().Information(&f, "QJK", Q(MessageExportSoldes(c.NomCompta)));
}

void ImporteSoldesDebut(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Dialogues& d = dialogues();
  d.Information(&f, "QJK",
                "Attention il faut avoir auparavant exporté depuis une compta \nles soldes pour les importer ici.\n"
                "L'importation écrasera les précédents soldes du 1/1.");
  // The whole file is read first: a damaged one changes no balance.
  const std::optional<SoldesFinAnnee> s = LitFichierBals(Chemin(f.dossier()));
  if (!s) {
    d.Information(&f, "QJK", "Il n'y a pas de fichier de solde à importer ou il est endommagé.");
    return;
  }
  Compta& c = t->compta();
  // Importing a journal's balances into itself is refused, whether the names are equal or
  // MemeCarnolet judges them to be the same journal; nothing is recomputed.
  if (s->nom == c.NomCompta || MemeCarnolet(s->nom, c.NomCompta)) {
    d.Message(&f, " Attention", "Vous importez dans la même compta!!", Dialogues::Boutons::Ok,
              Dialogues::Icone::Avertissement);
    return;
  }
  // Only "Oui" imports, but the journal is recomputed and redrawn in both cases.
  if (d.Message(&f, "Attention", "Voulez vous importer les soldes venant de " + Q(s->nom), Dialogues::Boutons::OuiNon,
                Dialogues::Icone::Question) == Dialogues::Choix::Oui) {
    ImporteSoldes(c, *s);
    d.Information(&f, "QJK", "Importation effectuée, les soldes sont importés.");
  }
  Recalcule(*t);
}

void ImporteFraisAutre(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Dialogues& d = dialogues();
  d.Information(&f, "QJK",
                "Attention il faut avoir auparavant exporté depuis une compta de groupe\nles totaux des frais d'un "
                "médecin pour les importer ici.\nL'importation écrasera les précédents chiffres.");
  // The file is read from the journals folder, and an empty result covers both a missing file and
  // a damaged one.
  const std::optional<FraisALImport> frais = LitFichierBal(Chemin(f.dossier()));
  if (!frais) {
    d.Information(&f, "QJK", "Il n'y a pas de fichier de totaux de frais à importer ou il est endommagé.");
    return;
  }
  // The question is built from the file's contents by QuestionImportFrais, and any answer but
  // "Oui" leaves the journal as it was.
  if (d.Message(&f, "Attention", Q(QuestionImportFrais(*frais)), Dialogues::Boutons::OuiNon,
                Dialogues::Icone::Question) != Dialogues::Choix::Oui)
    return;
  ImporteFrais(t->compta(), *frais);
  d.Information(&f, "QJK",
                "Importation effectuée, les totaux importés pourront être modifiés.\nIls sont visibles 'menu "
                "résultats>voir frais importés' et sont pris en compte dans la 2035.");
  Recalcule(*t);
}

}  // namespace

// Each lambda holds f by reference, so every menu command acts on whichever window is active when
// it is chosen.
void ConnecteCommandesEchanges(FrmMain& f) {
  f.Connecte(Commande::mnuexportcompta, [&f] { ExporteCompta(f); });
  f.Connecte(Commande::mnuExporSolde, [&f] { ExporteSoldesFin(f); });
  f.Connecte(Commande::mnuImporterSolde, [&f] { ImporteSoldesDebut(f); });
  f.Connecte(Commande::mnuImporterFrais, [&f] { ImporteFraisAutre(f); });
}

}  // namespace qjk::ui
