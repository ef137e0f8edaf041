// "Créer l'année suivante" through the main window: unsaved work saved first, the name asked
// again after each refusal, the new journal open in its own window and only in memory.
#include <QMdiSubWindow>

#include "core/workspace/fichiers.h"
#include "tests/ui/support/fenetre_principale.h"
#include "ui/ledger/frm_tableau.h"

namespace qjk::ui {
namespace {

using test::Mo;

class CommandesAnnee : public test::FenetrePrincipale {};

TEST_F(CommandesAnnee, EnregistreDAbordPuisCreeEnMemoire) {
  Declenche(Commande::mnuAnneeSuivante);
  EXPECT_EQ(dialogues->textes(), QStringList{"Il faut au moins une compta ouverte!"});

  const auto base = Journal("Cab2026", [](Compta& c) {
    c.SoldeInitial = Mo(100);
    EXPECT_EQ(InsereLigne(c, test::Depense(30, 12, "Loyer", 30)), Insertion::Faite);
  });
  ASSERT_EQ(Ouvre(base), 0);
  // Work not yet saved: the new year would start from the files without it.
  Compta& a = espace->compta(0);
  a.SoldeInitial = Mo(200);
  a.Modifs.LignesModifiees = true;

  const auto debut = dialogues->textes().size();
  const QString question = "Voulez-vous bien créer la compta de l'année qui suit la compta " + Q(base) + " ?";
  dialogues->Repond("oui");
  dialogues->Repond("non");
  Declenche(Commande::mnuAnneeSuivante);
  EXPECT_EQ(dialogues->textes().mid(debut), (QStringList{question, "Enregistrer d'abord Cab2026 ?"}));
  EXPECT_EQ(Ouvertes(), 1);
  EXPECT_TRUE(a.modifie());

  for (const char* r : {"oui", "oui", "Cab2026", "structure", "../Cab2027", " Cab2027 "}) dialogues->Repond(r);
  Declenche(Commande::mnuAnneeSuivante);
  const QString nom = "Donner le nom du nouveau carnolet (sans extension, sans chemin)\nExemple: 'Année 2000'";
  EXPECT_EQ(dialogues->textes().mid(debut + 2),
            (QStringList{question, "Enregistrer d'abord Cab2026 ?", nom, "Ne pas donner le même nom!!", nom,
                         "Ne pas utiliser le nom 'structure'", nom, "Nom non valide, redonner un nom", nom,
                         "Année suivante créée, enregistrez-la immédiatement.\n(ou fermer la sans enregistrer pour "
                         "annuler.)"}));
  EXPECT_EQ(dialogues->questions()[debut + 4].defaut, "Cab2026");
  EXPECT_EQ(dialogues->questions()[debut + 4].titre, "Création année suivante");

  EXPECT_FALSE(a.modifie());  // saved first
  ASSERT_EQ(Ouvertes(), 2);
  ASSERT_EQ(espace->NoCompta(), 1);
  const Compta& n = espace->compta(1);
  EXPECT_EQ(n.NomCompta, (dossier / "Cab2027").string());
  EXPECT_EQ(fenetre->fenetreActive()->windowTitle(), Q(dossier / "Cab2027"));
  EXPECT_EQ(n.SoldeInitial, Mo(170));
  EXPECT_EQ(NombreLignes(n, 12), 0);
  EXPECT_EQ(n.Modifs, Modifications::Toutes());
  EXPECT_FALSE(FichierJournalExiste(dossier / "Cab2027", ".qjk"));

  // The same name again while the first one is only in memory.
  dialogues->Repond("oui");
  dialogues->Repond("Cab2027");
  dialogues->Repond("<annuler>");
  fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(0)->parentWidget()));
  ASSERT_EQ(espace->NoCompta(), 0);
  Declenche(Commande::mnuAnneeSuivante);
  EXPECT_EQ(dialogues->textes().mid(debut + 12), (QStringList{question, nom, "Un carnolet existe déjà avec ce nom", nom}));
  EXPECT_EQ(Ouvertes(), 2);
}

}  // namespace
}  // namespace qjk::ui
