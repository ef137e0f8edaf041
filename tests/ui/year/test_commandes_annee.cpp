// "Créer l'année suivante" through the main window: unsaved work saved first, the name asked
// again after each refusal, the new journal open in its own window and only in memory.
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "core/workspace/fichiers.h"
#include "tests/ui/support/fenetre_principale.h"
#include "ui/ledger/frm_tableau.h"

namespace qjk::ui {
namespace {

using test::Mo;

// The main-window fixture unchanged: scripted dialogs, a throw-away folder, and a shown FrmMain.
class CommandesAnnee : public test::FenetrePrincipale {};

TEST_F(CommandesAnnee, EnregistreDAbordPuisCreeEnMemoire) {
  // With no journal open the command only warns; nothing is queued because an information message
  // needs no answer.
  Declenche(Commande::mnuAnneeSuivante);
  EXPECT_EQ(dialogues->textes(), QStringList{"Il faut au moins une compta ouverte!"});

  // A saved journal with an opening balance of 100 and a 30 expense on 30 December.
  const auto base = Journal("Cab2026", [](Compta& c) {
    c.SoldeInitial = Mo(100);
    EXPECT_EQ(InsereLigne(c, test::Depense(30, 12, "Loyer", 30)), Insertion::Faite);
  });
  ASSERT_EQ(Ouvre(base), 0);
  // Work not yet saved: the new year would start from the files without it.
  Compta& a = espace->compta(0);
  a.SoldeInitial = Mo(200);
  a.Modifs.LignesModifiees = true;

  // Later checks read textes() from this index on, leaving out the warning above.
  const auto debut = dialogues->textes().size();
  const QString question = "Voulez-vous bien créer la compta de l'année qui suit la compta " + Q(base) + " ?";
  dialogues->Repond("oui");
  dialogues->Repond("non");
  // Agreeing to create the year but refusing to save first cancels everything: no second window,
  // and the unsaved change is still there.
  Declenche(Commande::mnuAnneeSuivante);
  EXPECT_EQ(dialogues->textes().mid(debut), (QStringList{question, "Enregistrer d'abord Cab2026 ?"}));
  EXPECT_EQ(Ouvertes(), 1);
  EXPECT_TRUE(a.modifie());

  // In order: create, save first, then names refused as the current one, as "structure" and as a
  // path, then " Cab2027 " taken as Cab2027, and "non" to copying repetitive lines.
  for (const char* r : {"oui", "oui", "Cab2026", "structure", "../Cab2027", " Cab2027 ", "non"}) dialogues->Repond(r);
  Declenche(Commande::mnuAnneeSuivante);
  const QString nom = "Donner le nom du nouveau carnolet (sans extension, sans chemin)\nExemple: 'Année 2000'";
  const QString repetitives = "Compta créée, récupération des structures, soldes, amortissements, structure 2035 "
                              "effectuée.\n\nVoulez-vous aussi récupérer les lignes répétitives de la compta antérieure?";
  EXPECT_EQ(dialogues->textes().mid(debut + 2),
            (QStringList{question, "Enregistrer d'abord Cab2026 ?", nom, "Ne pas donner le même nom!!", nom,
                         "Ne pas utiliser le nom 'structure'", nom, "Nom non valide, redonner un nom", nom, repetitives,
                         "Année suivante créée, enregistrez-la immédiatement.\n(ou fermer la sans enregistrer pour "
                         "annuler.)"}));
  // Index debut+4 is the first name prompt of this run, after the two questions of the cancelled
  // run and the two before it; it proposes the current journal's name.
  EXPECT_EQ(dialogues->questions()[debut + 4].defaut, "Cab2026");
  EXPECT_EQ(dialogues->questions()[debut + 4].titre, "Création année suivante");

  EXPECT_FALSE(a.modifie());  // saved first
  ASSERT_EQ(Ouvertes(), 2);
  ASSERT_EQ(espace->NoCompta(), 1);
  const Compta& n = espace->compta(1);
  EXPECT_EQ(n.NomCompta, (dossier / "Cab2027").string());
  EXPECT_EQ(fenetre->fenetreActive()->windowTitle(), Q(dossier / "Cab2027"));
  // Carried from the balance that was saved first: 200 minus the 30 December expense gives 170,
  // which shows the unsaved change was kept.
  EXPECT_EQ(n.SoldeInitial, Mo(170));
  EXPECT_EQ(NombreLignes(n, 12), 0);
  EXPECT_EQ(n.Modifs, Modifications::Toutes());
  // Every part is marked modified, yet no .qjk file exists: the new year lives only in memory
  // until saved.
  EXPECT_FALSE(FichierJournalExiste(dossier / "Cab2027", ".qjk"));

  // The same name again while the first one is only in memory.
  dialogues->Repond("oui");
  dialogues->Repond("Cab2027");
  dialogues->Repond("<annuler>");
  // Activating the first ledger window again makes Cab2026 (slot 0) the current journal instead of
  // the new one.
  fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(0)->parentWidget()));
  ASSERT_EQ(espace->NoCompta(), 0);
  Declenche(Commande::mnuAnneeSuivante);
  // Cab2027 is refused though it exists only in memory, and the third answer ends the command at
  // the next name prompt; no save question comes since nothing is modified.
  EXPECT_EQ(dialogues->textes().mid(debut + 13), (QStringList{question, nom, "Un carnolet existe déjà avec ce nom", nom}));
  EXPECT_EQ(Ouvertes(), 2);
}

TEST_F(CommandesAnnee, LignesRepetitivesDansLaFenetreDeCopie) {
  const auto base = Journal("Cab2026", [](Compta& c) {
    for (int m : {11, 12}) EXPECT_EQ(InsereLigne(c, test::Depense(5, m, "Loyer", 800)), Insertion::Faite);
    for (int m : {8, 10, 12}) EXPECT_EQ(InsereLigne(c, test::Depense(10, m, "Assurance", 120)), Insertion::Faite);
  });
  ASSERT_EQ(Ouvre(base), 0);
  for (const char* r : {"oui", "Cab2027", "oui"}) dialogues->Repond(r);

  // Each proposal opens the copy window in turn: the rent is copied every month, the every
  // other month line is left.
  struct Vu {
    QString libelle, premier, pas;
  };
  std::vector<Vu> vus;
  QTimer minuterie;
  // A repeating 10 ms timer, unlike a single shot, catches each copy window in turn as the command
  // opens them one by one inside its own call; other modal windows are ignored.
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!w || w->objectName() != "frmRecupLigne" || !w->isVisible()) return;
    auto texte = [w](const char* n) { return w->findChild<QLineEdit*>(n)->text(); };
    vus.push_back({texte("Libelle").trimmed(), texte("PremierMois"), texte("Pas")});
    // The first proposal is copied every month with CommandMultiMois, and every later one is
    // cancelled.
    QTest::mouseClick(w->findChild<QPushButton*>(vus.size() == 1 ? "CommandMultiMois" : "CancelButton"), Qt::LeftButton);
  });
  minuterie.start(10);
  Declenche(Commande::mnuAnneeSuivante);
  minuterie.stop();

  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].libelle, "Loyer");
  // Rent in November and December makes a monthly pattern, so the proposal starts in month 1 with
  // a step of 1.
  EXPECT_EQ(vus[0].premier, "1");
  EXPECT_EQ(vus[0].pas, "1");
  EXPECT_EQ(vus[1].libelle, "Assurance");
  EXPECT_EQ(vus[1].premier, "2");  // August: the even months
  EXPECT_EQ(vus[1].pas, "2");
  const Compta& n = espace->compta(1);
  // Only the rent was copied: exactly one line in each of the twelve months, on the same day 5.
  for (int m = 1; m <= 12; ++m) {
    ASSERT_EQ(NombreLignes(n, m), 1) << m;
    EXPECT_EQ(n.Lignes[m][0].Libelle.sansEspacesFin(), "Loyer");
    EXPECT_EQ(n.Lignes[m][0].Jour, 5);
  }
  EXPECT_EQ(n.Modifs, Modifications::Toutes());
  EXPECT_EQ(dialogues->textes().last(),
            "Année suivante créée, enregistrez-la immédiatement.\n(ou fermer la sans enregistrer pour annuler.)");
}

}  // namespace
}  // namespace qjk::ui
