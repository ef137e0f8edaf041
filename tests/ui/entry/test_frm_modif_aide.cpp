// The help-text editor and the recovery command through their real widgets, with scripted
// dialogues: what the lists show, each button's effect on the journal, and every refusal path
// of the recovery.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/entry/aides.h"
#include "core/entry/fichier_aides.h"
#include "core/workspace/modeles.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/entry/frm_modif_aide.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Reads the text of every row in display order, so one assertion can compare a whole list; an
// empty list gives an empty QStringList.
QStringList Textes(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

// The window is built only when a test calls Ouvre, so a test can first change the help table:
// CreerModifierSupprimer empties it before opening the editor.
class FrmModifAideTest : public ::testing::Test {
 protected:
  // Built with the fixture, before SetUp and before Ouvre, so every question the editor asks goes
  // to these scripted dialogues.
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  std::unique_ptr<Compta> c = std::make_unique<Compta>();
  std::unique_ptr<FrmModifAide> fenetre;
  QListWidget* libelles = nullptr;
  QListWidget* frais = nullptr;

  void SetUp() override {
    InitialiseCompta(*c);
    ChargeModele(*c, Modele::Professionnel);
    AidesParDefaut(*c);
    // Cleared after AidesParDefaut has filled the table, so each later check of the flag shows
    // only what the editor's buttons did.
    c->Modifs.AidesModifiees = false;
  }

  void Ouvre() {
    fenetre = std::make_unique<FrmModifAide>(*c);
    fenetre->show();
    // The window must be exposed before lists are looked up and clicked, or visualItemRect and
    // mouse positions would not match a laid-out view.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    libelles = fenetre->findChild<QListWidget*>("ListeLibelle");
    frais = fenetre->findChild<QListWidget*>("ListeFrais");
    ASSERT_TRUE(libelles && frais);
  }
  void Clique(const char* bouton) { QTest::mouseClick(fenetre->findChild<QPushButton*>(bouton), Qt::LeftButton); }
  // Entry e of the expense help table as a QString, with trailing spaces dropped so it can be
  // compared with plain literals.
  QString Entree(int e) const { return QString::fromStdString(std::string(c->AidesDepenses[e].Texte.sansEspacesFin())); }
};

// Selecting a text moves the destination list to the row stored in that entry's Position.
// Double-clicking a destination writes its row back into Position. A Position past the end of the
// list selects no row.
TEST_F(FrmModifAideTest, ChoisirUnTexteMontreSaRubrique_DoubleCliquerUneRubriqueLaChange) {
  Ouvre();
  EXPECT_EQ(fenetre->windowTitle(), "Modifier les aides de saisie.");
  EXPECT_EQ(libelles->count(), 22);
  EXPECT_EQ(frais->item(0)->text(), "Compte du Praticien");
  // Entry 14 stores row 10, so the destination list follows it to row 10.
  libelles->setCurrentRow(14);  // "Loyer cabinet"
  ASSERT_EQ(frais->currentRow(), 10);
  EXPECT_TRUE(frais->currentItem()->text().endsWith("Loyer"));

  QListWidgetItem* cible = frais->item(12);
  // Row 12 is scrolled into view first, so its rectangle is on screen and the clicks below reach
  // it.
  frais->scrollToItem(cible);
  // A press first, as a user's double-click begins with one.
  QTest::mouseClick(frais->viewport(), Qt::LeftButton, {}, frais->visualItemRect(cible).center());
  QTest::mouseDClick(frais->viewport(), Qt::LeftButton, {}, frais->visualItemRect(cible).center());
  // The double-click on row 12 writes 12 into the selected text's entry. The selected text stays
  // on row 14.
  EXPECT_EQ(c->AidesDepenses[14].Position, 12);
  EXPECT_EQ(libelles->currentRow(), 14);
  EXPECT_EQ(frais->currentRow(), 12);
  EXPECT_TRUE(c->Modifs.AidesModifiees);

  // A position the file holds beyond the list selects nothing.
  c->AidesDepenses[2].Position = 300;
  libelles->setCurrentRow(2);
  EXPECT_EQ(frais->currentRow(), -1);
}

TEST_F(FrmModifAideTest, CreerModifierSupprimer) {
  // The table is emptied before the window opens, so the list starts with no rows.
  c->AidesDepenses.fill({});
  Ouvre();
  // A blank or cancelled answer changes nothing.
  dialogues->Repond("   ");
  dialogues->Repond("<annuler>");
  Clique("BtCreer");
  Clique("BtCreer");
  EXPECT_EQ(libelles->count(), 0);
  EXPECT_FALSE(c->Modifs.AidesModifiees);

  // Leading and trailing spaces are trimmed, as the list shows just below.
  dialogues->Repond("  Péage, autoroute ");
  Clique("BtCreer");
  EXPECT_EQ(dialogues->questions().back().titre, "Rajouter une ligne en fin d'aide");
  EXPECT_EQ(dialogues->questions().back().texte, "Taper le nouveau libellé d'aide");
  EXPECT_EQ(Textes(libelles), QStringList{"Péage, autoroute"});
  EXPECT_TRUE(c->Modifs.AidesModifiees);

  dialogues->Repond("Parking");
  Clique("BtCreer");
  libelles->setCurrentRow(0);
  dialogues->Repond("Péage");
  // The selected row's text is replaced where it stands, and the other rows keep their order.
  Clique("BtModifier");
  EXPECT_EQ(dialogues->questions().back().titre, "Modifier une ligne d'aide");
  EXPECT_EQ(Textes(libelles), (QStringList{"Péage", "Parking"}));

  libelles->setCurrentRow(0);
  // After the first of two rows is deleted, the remaining row moves up to 0 and stays selected.
  // Deleting the last row leaves no row selected (-1).
  Clique("BtSupprimer");
  EXPECT_EQ(Textes(libelles), QStringList{"Parking"});
  EXPECT_EQ(libelles->currentRow(), 0);
  Clique("BtSupprimer");
  EXPECT_EQ(libelles->count(), 0);
  EXPECT_EQ(libelles->currentRow(), -1);
  // Fails if any scripted answer was left unused.
  EXPECT_TRUE(dialogues->toutesUtilisees());
}

TEST_F(FrmModifAideTest, ListePleinePuisPlaceLibereeParUneSuppression) {
  // Every one of the NombreAides entries gets a text, so the editor opens with a full list of 100
  // rows.
  for (int e = 0; e < NombreAides; ++e) c->AidesDepenses[e].Texte = "Texte " + std::to_string(e);
  Ouvre();
  dialogues->Repond("Un de trop");
  Clique("BtCreer");
  EXPECT_EQ(dialogues->questions().back().texte, "100 lignes maximum");
  EXPECT_EQ(libelles->count(), 100);
  libelles->setCurrentRow(0);
  // The deletion frees a place. The later entries move up ("Texte 1" is now entry 0), and the next
  // creation goes into the last entry, 99.
  Clique("BtSupprimer");
  dialogues->Repond("Un de trop");
  Clique("BtCreer");
  EXPECT_EQ(libelles->count(), 100);
  EXPECT_EQ(Entree(99), "Un de trop");
  EXPECT_EQ(Entree(0), "Texte 1");
}

TEST_F(FrmModifAideTest, MonterDescendreGardentLaSelection) {
  Ouvre();
  // Going down from the last row changes nothing and leaves the flag false. Going up swaps entries
  // 20 and 21, and the selection follows to row 20.
  libelles->setCurrentRow(21);  // the last one: it cannot go down
  Clique("BtDescent");
  EXPECT_EQ(Entree(21), "URSSAF personnelle");
  EXPECT_FALSE(c->Modifs.AidesModifiees);
  Clique("BtMonte");
  EXPECT_EQ(Entree(20), "URSSAF personnelle");
  EXPECT_EQ(Entree(21), "Timbres (achat)");
  EXPECT_EQ(libelles->currentRow(), 20);
  EXPECT_EQ(c->AidesDepenses[20].Position, 20);
  libelles->setCurrentRow(0);
  // Going up from row 0 changes nothing. Going down then moves the text to entry 1, and its
  // destination row comes with it.
  Clique("BtMonte");
  EXPECT_EQ(Entree(0), "Virement vers compte perso");
  Clique("BtDescent");
  EXPECT_EQ(Entree(1), "Virement vers compte perso");
  EXPECT_EQ(libelles->currentRow(), 1);
  EXPECT_EQ(frais->currentRow(), 0);  // its destination came with it
}

// The menu commands on an open journal of a temporary folder.
class CommandesAidesTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  // The main window works on the temporary folder, so any files written during a test stay inside
  // it.
  std::unique_ptr<FrmMain> fenetre = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));
  Compta* c = nullptr;

  void SetUp() override {
    fenetre->resize(1000, 700);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
  }
  void Ouvre() {
    // Prend returns a slot number; a negative one would mean no journal could be taken.
    const int s = espace->Prend();
    ASSERT_GE(s, 0);
    c = &espace->compta(s);
    ChargeModele(*c, Modele::Professionnel);
    AidesParDefaut(*c);
    c->NomCompta = (dossier / "Moi").string();
    // A miscellaneous-gain entry that the recovery test checks is kept afterwards.
    c->GainsDivers[0] = {4, "Vente", "C", Monnaie::depuisEntier(10), 2};
    // All three flags are cleared, so a test sees only the changes made by the command under test.
    c->Modifs.LignesModifiees = c->Modifs.StructureModifiee = c->Modifs.AidesModifiees = false;
    fenetre->OuvreFenetreFille(s)->InitialiseAffichageCompta();
  }
  // Another journal's help-text file whose expense list holds one text.
  void Autre(const std::string& nom) {
    auto a = std::make_unique<Compta>();
    InitialiseCompta(*a);
    a->AidesDepenses[0] = {TexteFixe<30>("Texte de l'autre"), 6};
    // EcritAides is expected to return a false value when it succeeds.
    ASSERT_FALSE(EcritAides(*a, dossier / nom));
  }
  void Declenche(Commande c) { fenetre->action(c)->trigger(); }
};

// With no journal open, neither command asks anything.
TEST_F(CommandesAidesTest, SansCarnoletRienNeSePasse) {
  Declenche(Commande::mnurecupaide);
  Declenche(Commande::mnumodifaide);
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(CommandesAidesTest, LeMenuOuvreLEditeurSurLeCarnoletActif) {
  Ouvre();
  QString titre;
  int lignes = -1;
  // The editor runs modally inside trigger(). This callback runs once that modal loop is spinning:
  // it records the window's name and row count, then clicks BtQuitter so trigger() can return.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_TRUE(w);
    titre = w->objectName();
    lignes = w->findChild<QListWidget*>("ListeLibelle")->count();
    w->findChild<QPushButton*>("BtQuitter")->click();
  });
  Declenche(Commande::mnumodifaide);
  EXPECT_EQ(titre, "FrmModifAide");
  // The 22 default help texts, the same count the editor test sees.
  EXPECT_EQ(lignes, 22);
}

TEST_F(CommandesAidesTest, RecuperationRefuseeOuImpossible_RienNeChange) {
  Ouvre();
  Autre("Autre");
  // An empty file, used by the last case below.
  test::EcritTout(dossier / "Ancien.qjk", "");
  // The table as it stood before any attempt; each case must leave it exactly as it was.
  const TableAides avant = c->AidesDepenses;
  struct Cas {
    QStringList reponses;
    QString dernierMessage;  // empty: the last question asked was the file dialog or a question
  };
  const QString ancien =
      "Les textes d'aide que vous tentez de charger, sont dans une compta 'ancien' format\n Pour corriger cela, "
      "chargez l'ancienne compta,modifiez une texte d'aide, sauvegarder, puis tenter de nouveau la récupération.";
  const QString d = QString::fromStdString(dossier.chemin().string());
  // Cases in order: refusing the first question; refusing the second; giving an empty path in the
  // file dialog; choosing Structure.qjk, refused with its message; choosing the empty Ancien.qjk,
  // refused with the old-format message.
  for (const Cas& k : {Cas{{"non"}, {}}, Cas{{"oui", "non"}, {}}, Cas{{"oui", "oui", ""}, {}},
                       Cas{{"oui", "oui", d + "/Structure.qjk"}, "Ne pas utiliser 'structure'"},
                       Cas{{"oui", "oui", d + "/Ancien.qjk"}, ancien}}) {
    // Installed again for each case, so toutesUtilisees and questions() cover only that case.
    // After the loop, questions() holds the Ancien.qjk case.
    dialogues = test::DialoguesScriptes::Installe();
    for (const QString& r : k.reponses) dialogues->Repond(r);
    Declenche(Commande::mnurecupaide);
    EXPECT_TRUE(dialogues->toutesUtilisees()) << k.reponses.join(",").toStdString();
    if (!k.dernierMessage.isEmpty()) {
      EXPECT_EQ(dialogues->questions().back().texte, k.dernierMessage);
    }
    EXPECT_EQ(c->AidesDepenses, avant);
    EXPECT_FALSE(c->Modifs.AidesModifiees);
  }
  // These questions come from the last case: two confirmations, then the open-file dialog at index
  // 2.
  const auto& q = dialogues->questions();
  ASSERT_GE(q.size(), 3u);
  EXPECT_EQ(q[0].titre, "Attention");
  EXPECT_EQ(q[0].icone, Dialogues::Icone::Critique);
  EXPECT_EQ(q[0].texte,
            "Récupérer les textes d'aide de saisie des recettes dépenses d'une autre compta ?\nAttention les textes "
            "d'aide de la présente compta seront effacées.\n");
  EXPECT_EQ(q[2].genre, "ouvrir");
  EXPECT_EQ(q[2].titre, "Ouvrir");
}

// Two "oui" answers followed by the path. Exactly three questions are asked. Both help lists are
// replaced from the other file: expense entry 0 becomes its one text, entry 1 is empty, and
// receipt entry 0 is empty. The miscellaneous gain entry is kept.
TEST_F(CommandesAidesTest, RecuperationRemplaceLesListesEtGardeLesGains) {
  Ouvre();
  Autre("Autre");
  dialogues->Repond("oui");
  dialogues->Repond("oui");
  dialogues->Repond(QString::fromStdString((dossier / "Autre.qjk").string()));
  Declenche(Commande::mnurecupaide);
  EXPECT_EQ(dialogues->questions().size(), 3u);
  EXPECT_EQ(c->AidesDepenses[0].Texte.sansEspacesFin(), "Texte de l'autre");
  EXPECT_TRUE(c->AidesDepenses[1].estVide());
  EXPECT_TRUE(c->AidesRecettes[0].estVide());
  EXPECT_EQ(c->GainsDivers[0].Libelle, "Vente");
  EXPECT_TRUE(c->Modifs.AidesModifiees);
}

}  // namespace
}  // namespace qjk::ui
