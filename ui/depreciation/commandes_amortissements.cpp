// Depreciation commands of the main window: the asset window, the year's depreciation and the
// import of another journal's register. Each acts on the active journal.
#include <QDate>
#include <QStringList>

#include "core/depreciation/registre_biens.h"
#include "core/main/carnolets.h"
#include "ui/depreciation/frm_amort_annee.h"
#include "ui/depreciation/frm_amortissements.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/controles.h"
#include "ui/main/curseur_occupe.h"
#include "ui/main/dialogues.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Opens the asset window, modal, on the active journal's accounts; without an active journal
// nothing happens. Its help button fires the main window's mnuSommaireAide command.
void TableauAmortissements(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  FrmAmortissements fenetre(t->compta(), NomDuCarnolet(t->compta().NomCompta), dialogues(),
                            [&f] { f.Declenche(Commande::mnuSommaireAide); }, &f);
  fenetre.exec();
}

void AmortissementsAnnee(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  // The year proposed is looked for from the system clock's current year; the table
  // AmortissementsDeLAnnee returns is dropped here.
  AmortissementsDeLAnnee(&f, t->compta(), NomDuCarnolet(t->compta().NomCompta),
                         std::chrono::year{QDate::currentDate().year()}, dialogues());
}

void ImporterAmortissements(FrmMain& f) {
  FrmTableau* t = f.fenetreActive();
  if (!t) return;
  Dialogues& d = dialogues();
  // Anything but Oui stops before a file is asked for.
  if (d.Message(&f, "Attention", Q(QuestionImportBiens), Dialogues::Boutons::OuiNon, Dialogues::Icone::Critique) !=
      Dialogues::Choix::Oui)
    return;
  // Ours is replaced only once the other register has been read: Cancel keeps it.
  const QString fichier = d.FichierAOuvrir(&f, "Ouvrir", f.dossier(), "Fichiers QJK (*.qjk *.QJK)");
  if (fichier.isEmpty()) return;
  ResultatImportBiens r;
  {
    CurseurOccupe occupe;
    // The busy cursor lasts only for the read of the chosen file into the active journal.
    r = ImporteBiens(t->compta(), std::filesystem::path(fichier.toStdString()));
  }
  // A refusal shows its reason and ends the import; otherwise any warnings are shown together in
  // one message, one per line, and none shows no message.
  if (r.refus) {
    d.Message(&f, "QJK", Q(*r.refus), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
    return;
  }
  if (!r.avertissements.empty()) {
    QStringList l;
    for (const std::string& a : r.avertissements) l << Q(a);
    d.Message(&f, "QJK", l.join('\n'), Dialogues::Boutons::Ok, Dialogues::Icone::Avertissement);
  }
}

}  // namespace

// The lambdas hold f by reference, so f must outlive these three connections.
void ConnecteCommandesAmortissements(FrmMain& f) {
  f.Connecte(Commande::MnuTableau, [&f] { TableauAmortissements(f); });
  f.Connecte(Commande::MnuAmortissementAn, [&f] { AmortissementsAnnee(f); });
  f.Connecte(Commande::MnuImporterAmortissement, [&f] { ImporterAmortissements(f); });
}

}  // namespace qjk::ui
