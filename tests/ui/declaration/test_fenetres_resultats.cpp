// The results windows through the main window's menu items and the ledger window's buttons:
// what each shows, its export and its printout, the analysis chart, and the properties window's
// changes going through the change loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/main/carnolets.h"
#include "core/workspace/modeles.h"
#include "tests/core/compute/journal_essai.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/declaration/frm_somme.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

using test::Depense;
using test::Mt;
using test::Recette;

// Fixture for the results tests. Members are built in declaration order and destroyed in reverse,
// so the scripted dialogues and the recording printer exist before the main window is built and
// outlive it.
class ResultatsTest : public ::testing::Test {
 protected:
  // Records every message and question shown during a test; the tests read them back through
  // textes() and questions(), and answers are not scripted here.
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  // Captures printed documents page by page; Refuse makes the next print attempt fail with the
  // given message instead.
  test::ImprimanteEnregistreuse imprimante;
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  // The main window keeps a reference to *espace, so espace is declared first and is destroyed
  // after principal.
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));
  // Stays null until Ouvre opens the ledger window; a second Ouvre call points it at the newly
  // opened window.
  FrmTableau* t = nullptr;
  // Stays -1 until Ouvre takes a slot, so c() and espace->resultats(slot) are only meaningful
  // after Ouvre.
  int slot = -1;

  // Showing the window and waiting for it to be exposed lets the later mouse clicks and
  // activeModalWidget lookups reach real widgets; a failed ASSERT here stops the test before its
  // body runs.
  void SetUp() override {
    principal->resize(1200, 760);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }

  // A professional journal from the template: January, cheques 1000 and a rent of 100 at 60 %
  // ("Loyer cabinet", column 5) paid from the account; February, 250.50 passed on to a locum.
  void Ouvre(const std::function<void(Compta&)>& remplit = {}) {
    // Ouvre can be called twice in one test (see Statistiques); each call takes a fresh slot and
    // replaces slot and t.
    slot = espace->Prend();
    Compta& c = espace->compta(slot);
    PrepareNouvelleCompta(c, dossier / "Cabinet", {});
    test::Ajoute(c, Recette(3, 1, "1000", 94));
    Ecriture loyer = Depense(10, 1, "100", 5, 60, "60");
    loyer.Libelle = "Loyer cabinet";
    test::Ajoute(c, loyer);
    Ecriture remplacant = Depense(3, 2, "250.5", 52);
    remplacant.Libelle = "Remplaçant";
    test::Ajoute(c, remplacant);
    if (remplit) remplit(c);
    // Clearing the change flags after filling means any flag seen later comes only from the action
    // under test, so the tests can assert Modifs.aucune() after only looking.
    c.Modifs = {};
    CalculeCompta(c, espace->resultats(slot));
    t = principal->OuvreFenetreFille(slot);
    t->InitialiseAffichageCompta();
  }
  // Looks the journal up through the slot on each call rather than caching a reference.
  Compta& c() { return espace->compta(slot); }

  // Runs the command, and agit on the modal window it opens, which agit must close.
  void AvecFenetre(const std::function<void()>& declenche, const std::function<void(QWidget*)>& agit) {
    // Stays false if the timer finds no modal window: the ASSERT inside the lambda returns from
    // the lambda only, and EXPECT_TRUE(vue) then reports the failure.
    bool vue = false;
    // The command opens a modal window and blocks in its event loop until it closes. The
    // zero-delay timer, armed before declenche, fires inside that loop, so the checks run while
    // the window is open.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_TRUE(w);
      vue = true;
      agit(w);
      // Closes the window if agit left it open, so declenche can return instead of waiting
      // forever.
      if (w->isVisible()) w->close();
    });
    declenche();
    EXPECT_TRUE(vue);
  }
  void Menu(Commande cmd, const std::function<void(QWidget*)>& agit) {
    // Goes through the main window's action for the command, as the menu item would.
    AvecFenetre([&] { principal->action(cmd)->trigger(); }, agit);
  }
  static void Clique(QWidget* w, const char* nom) {
    // Buttons are found by object name; streaming nom into the ASSERT names the missing button,
    // and the ASSERT returns only from Clique.
    auto* b = w->findChild<QAbstractButton*>(nom);
    ASSERT_TRUE(b) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static QStringList Lignes(QWidget* w, const char* nom = "Texte") {
    // Splits the read-only text into lines so single rows can be checked with contains or value;
    // the DAS2 window names its text box "LeText".
    return w->findChild<QPlainTextEdit*>(nom)->toPlainText().split('\n');
  }
  // The text windows align values in fixed-width columns, so the expected rows are built with
  // exact runs of spaces.
  static QString Blancs(int n) { return QString(n, ' '); }
};

TEST_F(ResultatsTest, ResultatsDuCarnoletExportEtImpression) {
  Ouvre();
  Menu(Commande::mnutotauxfrais, [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "FrmResultat");
    // The title carries the journal's full path, the same path that opens Bal.bal and the
    // printout.
    EXPECT_EQ(w->windowTitle(), "Résultats annuels de " + QString::fromStdString((dossier / "Cabinet").string()));
    auto* texte = w->findChild<QPlainTextEdit*>("Texte");
    EXPECT_TRUE(texte->isReadOnly());
    EXPECT_TRUE(QFontInfo(texte->font()).fixedPitch());
    EXPECT_TRUE(w->findChild<QLabel*>("LabelCalcul")->text() == "  Calculs sur TTC.");
    const QStringList l = Lignes(w);
    EXPECT_TRUE(l.contains(" A rétrocéder:       :" + Blancs(12) + "250 E"));  // 250.50: to the even euro
    Clique(w, "BtExporter");
    Clique(w, "CommandImprimer");
    Clique(w, "CommandQuitter");
  });
  // After both Exporter and Imprimer only one message was shown: a successful print adds none.
  ASSERT_EQ(dialogues->textes(),
            QStringList{"Exportation des totaux des frais effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer."});
  EXPECT_EQ(dialogues->questions()[0].icone, Dialogues::Icone::Information);
  const std::string bal = test::LitTout(dossier / "Bal.bal");
  // Bal.bal lines end in CRLF; its first line is the journal path.
  EXPECT_EQ(bal.substr(0, bal.find("\r\n")), (dossier / "Cabinet").string());
  ASSERT_EQ(imprimante->documents().size(), 1u);
  const PageImprimee& page = imprimante->documents()[0].pages.at(0);
  EXPECT_EQ(page.lignes.at(1).texte, " " + (dossier / "Cabinet").string());
  EXPECT_EQ(page.lignes.at(1).police, "Courier New");

  // The export command opens the same window; a printer that cannot start is reported.
  imprimante->Refuse("L'imprimante ne répond pas.");
  Menu(Commande::mnuexport, [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "FrmResultat");
    Clique(w, "CommandImprimer");
  });
  EXPECT_EQ(dialogues->textes().last(), "L'imprimante ne répond pas.");
  EXPECT_TRUE(c().Modifs.aucune());  // looking at the results changes nothing
}

TEST_F(ResultatsTest, ResultatsParAssocie) {
  // FaitGroupe makes a group of two associates, so the per-associate window lists them.
  Ouvre([](Compta& c) { test::FaitGroupe(c, {"Dupont", "Durand"}); });
  Menu(Commande::mnuResultatParMedecin, [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "FrmResultatMed");
    auto* liste = w->findChild<QListWidget*>("List1");
    ASSERT_EQ(liste->count(), 10);
    // Entries are numbered from 1: row 1 holds the second associate.
    EXPECT_EQ(liste->item(1)->text(), "2  Durand");
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>("Texte")->toPlainText().isEmpty());
    // Nothing shown yet: nothing to export.
    Clique(w, "BtExporter");
    EXPECT_FALSE(std::filesystem::exists(dossier / "Bal.bal"));
    // Clicking Dupont's entry fills the text for that associate; his column 5 row reads 30 E
    // against the rent's 60 professional part.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    const QStringList l = Lignes(w);
    EXPECT_EQ(l.value(3), "  FRAIS déductible (TTC) de Dupont");
    EXPECT_TRUE(l.contains("  " + QString::fromStdString(c().LibellesColonnes[5]).leftJustified(20, ' ', true) + ":" +
                           Blancs(13) + "30 E"));
    Clique(w, "BtExporter");
    // Groupe clears the list selection and shows the totals of the whole group in place of
    // Dupont's.
    Clique(w, "BtGroupe");
    EXPECT_TRUE(liste->selectedItems().isEmpty());
    EXPECT_EQ(Lignes(w).value(1), " " + QString::fromStdString((dossier / "Cabinet").string()) + " en TTC.");
    EXPECT_TRUE(Lignes(w).contains("B- Frais totaux (déductibles ou non)."));
    Clique(w, "BtExporter");
  });
  const QStringList messages = dialogues->textes();
  // Three messages: the refusal before a choice, Dupont's export, then the group's export.
  ASSERT_EQ(messages.size(), 3);
  EXPECT_TRUE(messages[0].startsWith("Cliquer d'abord sur le nom d'un médecin"));
  EXPECT_EQ(messages[1],
            "Exportation des totaux des frais de Dupont effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer.");
  EXPECT_EQ(messages[2], "Exportation des totaux des frais effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer.");
  const std::string bal = test::LitTout(dossier / "Bal.bal");
  EXPECT_NE(bal.find("\r\nFRAIS \r\n"), std::string::npos);  // the group's totals, the last shown
}

TEST_F(ResultatsTest, Statistiques) {
  Ouvre();
  Menu(Commande::mnuStatistiques, [&](QWidget* w) {
    EXPECT_FALSE(w->findChild<QListWidget*>("List2")->isVisible());  // one practitioner: no list
    EXPECT_TRUE(Lignes(w).contains("Total recettes toute provenance          :+ 1000"));
    EXPECT_EQ(w->findChild<QLabel*>("LabelCalcul")->text(), "Calcul TTC");
  });
  // Closes the ledger's parent window so the second Ouvre starts from a single open ledger, now
  // with a group.
  principal->fenetre(slot)->parentWidget()->close();

  Ouvre([](Compta& c) { test::FaitGroupe(c, {"Dupont", "Durand"}); });
  Menu(Commande::mnuStatistiques, [&](QWidget* w) {
    auto* liste = w->findChild<QListWidget*>("List2");
    ASSERT_TRUE(liste->isVisible());
    // Entry 0 stands for the whole practice and is what the window shows on opening; clicking it
    // again changes nothing.
    EXPECT_EQ(liste->item(0)->text(), "0  Tous");
    EXPECT_EQ(Lignes(w).value(3), "  Situation globale du cabinet");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(Lignes(w).value(3), "  Situation globale du cabinet");
    QTest::keyClick(liste, Qt::Key_Down);  // the arrow keys choose too
    EXPECT_EQ(Lignes(w).value(3), "   FRAIS de Dupont");
    // Dupont's deposits read 500 against the single cheque entry of 1000, with two associates in
    // the group.
    EXPECT_TRUE(Lignes(w).contains("  Total déposé                           :+ 500"));
    Clique(w, "CommandImprimer");
  });
  ASSERT_EQ(imprimante->documents().size(), 1u);
  EXPECT_EQ(imprimante->documents()[0].pages.at(0).lignes.at(3).texte, "   FRAIS de Dupont");
}

TEST_F(ResultatsTest, RecapParLeBoutonRecettesEtDAS2) {
  Ouvre();
  t->ChoisitOnglet(12);  // the year summary shows the receipts button
  auto* recettes = t->findChild<QPushButton*>("BtRecettes");
  ASSERT_TRUE(recettes->isEnabled() && recettes->isVisible());
  AvecFenetre([&] { QTest::mouseClick(recettes, Qt::LeftButton); },
              [&](QWidget* w) {
                EXPECT_EQ(w->objectName(), "FrmRecap");
                EXPECT_EQ(w->windowTitle(),
                          "Récapitulatif Honoraires TTC de " + QString::fromStdString((dossier / "Cabinet").string()));
                // The user's decimal separator.
                EXPECT_TRUE(Lignes(w).value(5).startsWith("JANVIER  01000,00\t00000,00"));
                Clique(w, "CommandImprimer");
                // Escape closes the recap itself; AvecFenetre then finds it hidden and does not
                // close it again.
                QTest::keyClick(w, Qt::Key_Escape);
              });
  ASSERT_EQ(imprimante->documents().size(), 1u);
  // The recap prints in landscape.
  EXPECT_EQ(imprimante->documents()[0].pages.at(0).orientation, OrientationPage::Paysage);

  Menu(Commande::mnuDAS2, [&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Aide au DAS2");
    // The DAS2 aid keeps cents (250,50 €) where the results window shows 250 E.
    EXPECT_TRUE(Lignes(w, "LeText").contains(" 03/02: \tRemplaçant" + Blancs(15) + "    250,50 €"));
  });
}

TEST_F(ResultatsTest, AnalyseEtSonGraphique) {
  Ouvre();
  auto* analyse = t->findChild<QPushButton*>("BtBalance");
  ASSERT_TRUE(analyse->isEnabled());
  AvecFenetre([&] { QTest::mouseClick(analyse, Qt::LeftButton); }, [&](QWidget* w) {
    auto* f = qobject_cast<FrmSomme*>(w);
    ASSERT_TRUE(f);
    auto* grille = f->findChild<QTableWidget*>("Grid");
    auto cellule = [grille](int r, int c) { return grille->item(r, c)->text(); };
    EXPECT_EQ(f->findChild<QLabel*>("Labelcourbe")->text(), "Recettes, dépenses professionnelles.");
    EXPECT_EQ(cellule(0, 1), "Recettes:");
    EXPECT_EQ(cellule(1, 0), "JANVIER");
    EXPECT_EQ(cellule(1, 1), "1000");
    EXPECT_EQ(cellule(1, 2), "60");
    // 940 = 1000 of receipts minus the 60 deductible part of the 100 rent.
    EXPECT_EQ(cellule(1, 3), "940");
    EXPECT_EQ(cellule(13, 0), "Totaux An:");
    QChart* chart = f->findChild<QChartView*>("MSChart1")->chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* barres = qobject_cast<QBarSeries*>(chart->series()[0]);
    ASSERT_TRUE(barres);
    ASSERT_EQ(barres->count(), 2);
    EXPECT_EQ(barres->barSets()[0]->at(0), 60);    // series 1: expenses
    EXPECT_EQ(barres->barSets()[1]->at(0), 1000);  // series 2: receipts

    // Switches the grid and chart to the professional account, with credit in column 1.
    Clique(f, "BTEtatCompte");
    EXPECT_EQ(f->findChild<QLabel*>("Labelcourbe")->text(), "Etat du compte professionnel.");
    EXPECT_EQ(cellule(0, 1), "Crédit:");
    EXPECT_EQ(cellule(2, 2), "250");  // the locum paid from the account
    Clique(f, "BtLigne");
    // The line view puts two series in the chart, the first a line series.
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_TRUE(qobject_cast<QLineSeries*>(chart->series()[0]));
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart->series()[0])->at(1).y(), 250.5);  // unrounded
    Clique(f, "Bt3D");
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_TRUE(qobject_cast<QAreaSeries*>(chart->series()[1]));
    // Changing the chart kind keeps the account view chosen above.
    EXPECT_EQ(f->vue(), VueAnalyse::ComptePro);

    // "Résultats par frais" opens the annual results over the analysis.
    AvecFenetre([&] { Clique(f, "BtFrais"); },
                [](QWidget* r) { EXPECT_EQ(r->objectName(), "FrmResultat"); });
    Clique(f, "BtQuitter");
  });
}

TEST_F(ResultatsTest, ProprietesPassentParLaBoucleDeChangement) {
  Ouvre([](Compta& c) {
    Ecriture pret = Recette(20, 1, "5000", 93);  // a loan
    test::Ajoute(c, pret);
    // The amount without VAT only matters once VAT is turned on below; until then totals use the
    // full amount.
    c.Lignes[1][1].MontantHT = Mt("83.33");  // the rent without VAT
  });
  const std::string rangeeEnTete = t->grille()->horizontalHeader()->styleSheet().toStdString();
  // Before any property changes, the ledger header is styled in blue.
  EXPECT_NE(rangeeEnTete.find("rgb(0,0,255)"), std::string::npos);
  // The 5000 loan is not yet counted in January's receipts.
  EXPECT_EQ(espace->resultats(slot).TotalRecettesMois[1], Mt("1000"));

  // Quitter: nothing changes.
  Menu(Commande::mnuProprieteCompta, [&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Propriétés de " + QString::fromStdString((dossier / "Cabinet").string()));
    EXPECT_TRUE(w->findChild<QRadioButton*>("Option6")->isChecked());
    EXPECT_TRUE(w->findChild<QRadioButton*>("Option1")->isChecked());
    // Check2 is toggled and then abandoned with Quitter, so GereTVA must stay false and no change
    // flag is set.
    QTest::mouseClick(w->findChild<QCheckBox*>("Check2"), Qt::LeftButton);
    Clique(w, "CommandQuitter");
  });
  EXPECT_FALSE(c().GereTVA);
  EXPECT_TRUE(c().Modifs.aucune());

  // VAT, the loans counted, a group and the "Fun" style: recomputed and redrawn at once.
  Menu(Commande::mnuProprieteCompta, [&](QWidget* w) {
    EXPECT_EQ(w->findChild<QCheckBox*>("Check3")->text(),
              "Inclure les " + QString::fromStdString(c().LibellesColonnes[93]));
    // Check2 turns VAT on, Check3 counts the loans, and Option4 and Option5 set the group and the
    // "Fun" style, all saved by Ok.
    QTest::mouseClick(w->findChild<QCheckBox*>("Check2"), Qt::LeftButton);
    w->findChild<QCheckBox*>("Check3")->click();
    w->findChild<QRadioButton*>("Option4")->click();
    w->findChild<QRadioButton*>("Option5")->click();
    Clique(w, "CommandOk");
  });
  EXPECT_TRUE(c().GereTVA);
  EXPECT_TRUE(c().Groupe);
  // Receipt options begin "10" once the loans are included.
  EXPECT_EQ(c().OptionsRecettes.substr(0, 2), "10");
  EXPECT_EQ(c().Registre.OptionsCompta[0], '2');
  EXPECT_TRUE(c().Modifs.StructureModifiee);
  EXPECT_TRUE(c().Modifs.BiensModifies);
  const ResultatsCalcul& r = espace->resultats(slot);
  EXPECT_EQ(r.TotalRecettesMois[1], Mt("6000"));       // the loan now counts
  EXPECT_EQ(r.TotauxMois[1][83], Mt("49.998"));        // 60 % of the rent without VAT
  // The status panel follows the new properties: calculation without VAT, and group.
  EXPECT_EQ(t->findChild<QLabel*>("Panneau2")->text(), "Calcul sur HT Groupe ");
  EXPECT_NE(t->grille()->horizontalHeader()->styleSheet().toStdString().find("rgb(255,255,192)"), std::string::npos);

  // Professional to personal: the personal template's columns, shown at once.
  Menu(Commande::mnuProprieteCompta, [&](QWidget* w) {
    // Option2 switches the journal from professional to personal.
    w->findChild<QRadioButton*>("Option2")->click();
    Clique(w, "CommandOk");
  });
  EXPECT_FALSE(EstProfessionnel(c()));
  EXPECT_EQ(c().Lignes[1][1].Libelle.sansEspacesFin(), "Loyer cabinet");  // lines stay
}

}  // namespace
}  // namespace qjk::ui
