// The ledger window through its real widgets: typing in the grid, the edit box keys, ticking in
// the filtered views, the choice list, tabs, tool bar and the main window's commands.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "tests/core/ledger/journal_grille.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

using test::M;

class FrmTableauTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));
  FrmTableau* t = nullptr;
  GrilleVue* grille = nullptr;

  void SetUp() override {
    principal->resize(1400, 800);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }

  // Opens a slot holding the small test journal, as opening does.
  FrmTableau* Ouvre(const std::string& nom, const std::function<void(Compta&)>& remplit = {}) {
    const int s = espace->Prend();
    Compta& c = espace->compta(s);
    c = *test::JournalGrille();
    c.NomCompta = (dossier / nom).string();
    if (remplit) remplit(c);
    CalculeCompta(c, espace->resultats(s));
    c.Modifs.LignesModifiees = false;
    t = principal->OuvreFenetreFille(s);
    t->InitialiseAffichageCompta();
    grille = t->grille();
    return t;
  }
  Compta& c() { return t->compta(); }
  int Colonne(int k) const {
    for (int col = 0; col < 55; ++col)
      if (t->modele()->typeColonne(col) == k) return col;
    return -1;
  }
  QString Texte(int rangee, int k) const { return t->modele()->index(rangee, Colonne(k)).data().toString(); }
  QPoint Centre(int rangee, int k) const {
    const QModelIndex i = t->modele()->index(rangee, Colonne(k));
    grille->scrollTo(i);
    return grille->visualRect(i).center();
  }
  void Clique(int rangee, int k) { QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, Centre(rangee, k)); }
  void DoubleClique(int rangee, int k) {
    Clique(rangee, k);
    QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, Centre(rangee, k));
  }
  // Types text on a cell, then a final key in the edit box.
  void Tape(int rangee, int k, const QString& texte, Qt::Key fin = Qt::Key_Return) {
    Clique(rangee, k);
    QTest::keyClicks(grille, texte.left(1));
    QTest::keyClicks(grille->boite(), texte.mid(1));
    QTest::keyClick(grille->boite(), fin);
  }
  void Declenche(Commande c) { principal->action(c)->trigger(); }
  QAction* Outil(const char* cle) { return t->findChild<QAction*>(cle); }
};

TEST_F(FrmTableauTest, SaisiesDansLaGrille) {
  Ouvre("A", [](Compta& c) { test::Depense(c, 1, 4, 80, 12, 60); });
  // A day on the first empty row creates a line.
  Tape(1, 90, "7");
  ASSERT_EQ(NombreLignes(c(), 1), 2);
  EXPECT_EQ(c().Lignes[1][1].Jour, 7);
  EXPECT_EQ(c().Lignes[1][1].PourcentPro, M(100));
  EXPECT_TRUE(c().Modifs.LignesModifiees);
  EXPECT_EQ(Texte(1, 90), "7");
  EXPECT_EQ(Texte(2, 91), "Totaux");
  EXPECT_FALSE(grille->boite()->isVisible());
  // "+50" in the TTC column stores -50, shown as a refund.
  Tape(1, 56, "+50");
  EXPECT_EQ(c().Lignes[1][1].Montant, M(-50));
  EXPECT_EQ(Texte(1, 56), "50,00");
  // A comma in an amount is the decimal separator, as the grid shows it.
  Tape(0, 56, "12,5");
  EXPECT_EQ(c().Lignes[1][0].Montant, M(12.5));
  EXPECT_EQ(Texte(0, 56), "-12,50");
  EXPECT_EQ(Texte(0, 92), "987,50");
  // Escape commits nothing.
  Tape(0, 56, "99", Qt::Key_Escape);
  EXPECT_EQ(c().Lignes[1][0].Montant, M(12.5));
  EXPECT_FALSE(grille->boite()->isVisible());
  // Down commits and moves one row down.
  Tape(0, 91, "Loyer", Qt::Key_Down);
  EXPECT_EQ(c().Lignes[1][0].Libelle.sansEspacesFin(), "Loyer");
  EXPECT_EQ(grille->currentIndex().row(), 1);
  EXPECT_TRUE(dialogues->questions().empty());
  // A commit on a row without a line shows the message and changes nothing.
  Tape(5, 56, "3");
  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_EQ(dialogues->questions()[0].titre, "ATTENTION");
  EXPECT_EQ(NombreLignes(c(), 1), 2);
}

TEST_F(FrmTableauTest, QuitterLaBoiteValideCommeEntreeSaufEchap) {
  Ouvre("A", [](Compta& c) {
    test::Depense(c, 1, 4, 80, 12, 60);
    test::Depense(c, 1, 9, 20, 12, 60);
  });
  // A click on another cell stores what the box showed, then goes there.
  Clique(0, 56);
  QTest::keyClicks(grille, "7");
  QTest::keyClicks(grille->boite(), "7");
  Clique(1, 91);
  EXPECT_FALSE(grille->boite()->isVisible());
  EXPECT_EQ(c().Lignes[1][0].Montant, M(77));
  EXPECT_EQ(Texte(0, 56), "-77,00");
  EXPECT_EQ(grille->currentIndex(), t->modele()->index(1, Colonne(91)));
  // Tab stores and goes right, Shift+Tab left.
  Tape(1, 56, "25", Qt::Key_Tab);
  EXPECT_EQ(c().Lignes[1][1].Montant, M(25));
  EXPECT_EQ(grille->currentIndex(), t->modele()->index(1, Colonne(56) + 1));
  Tape(1, 91, "Loyer", Qt::Key_Backtab);
  EXPECT_EQ(c().Lignes[1][1].Libelle.sansEspacesFin(), "Loyer");
  EXPECT_EQ(grille->currentIndex().column(), Colonne(91) - 1);
  // Escape alone leaves the line as it was.
  Tape(1, 56, "99", Qt::Key_Escape);
  EXPECT_EQ(c().Lignes[1][1].Montant, M(25));
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(FrmTableauTest, LaSaisieSuivanteTombeSurLaNouvelleLigne) {
  // A day typed on the empty row files the line among the others: the cursor goes with it, and
  // the wording typed next lands on it, not on the line now shown in that row.
  Ouvre("A", [](Compta& c) {
    test::Depense(c, 1, 5, 30, 12, 60, 100, "Assurance");
    test::Depense(c, 1, 30, 12, 12, 60, 100, "Agios et frais bancaires");
  });
  Tape(2, 90, "12");
  EXPECT_EQ(grille->currentIndex(), t->modele()->index(1, Colonne(90)));
  QTest::keyClick(grille, Qt::Key_Right);
  QTest::keyClicks(grille, "H");
  QTest::keyClicks(grille->boite(), "onoraires remplacement");
  QTest::keyClick(grille->boite(), Qt::Key_Return);
  EXPECT_EQ(c().Lignes[1][1].Jour, 12);
  EXPECT_EQ(c().Lignes[1][1].Libelle.sansEspacesFin(), "Honoraires remplacement");
  EXPECT_EQ(c().Lignes[1][2].Libelle.sansEspacesFin(), "Agios et frais bancaires");
  // A day changed: the line moves, the cursor follows it.
  Clique(0, 90);
  QTest::keyClicks(grille, "2");
  QTest::keyClicks(grille->boite(), "0");
  QTest::keyClick(grille->boite(), Qt::Key_Return);
  EXPECT_EQ(c().Lignes[1][1].Libelle.sansEspacesFin(), "Assurance");
  EXPECT_EQ(grille->currentIndex().row(), 1);
}

TEST_F(FrmTableauTest, OuvrirEtValiderSansToucherNeChangeRien) {
  Ouvre("A", [](Compta& c) {
    test::Depense(c, 1, 4, 64.99, 12, 60, 80);  // the cell shows 51,99
    test::Depense(c, 1, 5, -50, 12, 60);        // a refund, shown 50,00
  });
  const auto avant = c().Lignes;
  for (int rangee : {0, 1})
    for (int k : {12, 56, 53, 82, 83}) {
      Clique(rangee, k);
      QTest::keyClick(grille, Qt::Key_Return);
      if (grille->boite()->isVisible()) QTest::keyClick(grille->boite(), Qt::Key_Return);
    }
  EXPECT_EQ(c().Lignes, avant);
  EXPECT_FALSE(c().Modifs.LignesModifiees);
}

TEST_F(FrmTableauTest, MontantSansNombreRefuseEtBoiteGardee) {
  Ouvre("A", [](Compta& c) { test::Depense(c, 1, 4, 80, 12, 60); });
  Tape(0, 56, "abc");
  ASSERT_EQ(dialogues->textes(), QStringList{"Montant non valide"});
  EXPECT_TRUE(grille->boite()->isVisible());
  EXPECT_EQ(grille->boite()->text(), "abc");
  EXPECT_EQ(c().Lignes[1][0].Montant, M(80));
  // Corrected, with French digit groups.
  grille->boite()->setText("1 234,50");
  QTest::keyClick(grille->boite(), Qt::Key_Return);
  EXPECT_EQ(c().Lignes[1][0].Montant, M(1234.5));
}

TEST_F(FrmTableauTest, NouvelleLigneDansLaVueDesRecettes) {
  Ouvre("A", [](Compta& c) { test::Recette(c, 1, 2, 90, 93); });
  Declenche(Commande::mnuAfficherecettes);
  Tape(1, 90, "8");
  EXPECT_EQ(Texte(1, 90), "8");  // still in sight
  EXPECT_EQ(grille->currentIndex().row(), 1);
  QTest::keyClick(grille, Qt::Key_Right);
  QTest::keyClicks(grille, "C");
  QTest::keyClicks(grille->boite(), "onsultation");
  QTest::keyClick(grille->boite(), Qt::Key_Return);
  EXPECT_EQ(c().Lignes[1][1].Libelle.sansEspacesFin(), "Consultation");
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(FrmTableauTest, CommandesDeLignesEntreDeuxCarnets) {
  FrmTableau* a = Ouvre("A", [](Compta& c) { test::Depense(c, 1, 12, 80, 12, 60, 100, "Téléphone"); });
  Clique(0, 91);
  Declenche(Commande::mnuEditCopy);
  FrmTableau* b = Ouvre("B", [](Compta& c) {
    test::Depense(c, 1, 1, 10, 12, 60);
    test::Depense(c, 1, 20, 10, 12, 60);
  });
  ASSERT_EQ(principal->fenetreActive(), b);
  Declenche(Commande::mnuEditPaste);
  ASSERT_EQ(NombreLignes(b->compta(), 1), 3);
  EXPECT_EQ(b->compta().Lignes[1][1].Libelle.sansEspacesFin(), "Téléphone");
  EXPECT_EQ(grille->currentIndex().row(), 1);  // the pasted line is current
  EXPECT_EQ(NombreLignes(a->compta(), 1), 1);
  // Delete with its question, then undo twice: two copies come back.
  dialogues->Repond("oui");
  Declenche(Commande::mnuEfface);
  ASSERT_EQ(dialogues->textes().last(), "Voulez vous vraiment effacer la ligne\n'Téléphone' ?");
  EXPECT_EQ(NombreLignes(b->compta(), 1), 2);
  Declenche(Commande::mnuAnnuleEffacement);
  Declenche(Commande::mnuAnnuleEffacement);
  EXPECT_EQ(NombreLignes(b->compta(), 1), 4);
  // The answer No deletes nothing.
  dialogues->Repond("non");
  Declenche(Commande::mnuEfface);
  EXPECT_EQ(NombreLignes(b->compta(), 1), 4);
}

TEST_F(FrmTableauTest, ListeDeChoixAuClavier) {
  Ouvre("A", [](Compta& c) { test::Depense(c, 1, 2, 10, 12, 60); });
  Clique(0, 55);
  QTest::keyClick(grille, Qt::Key_Return);
  ListeEdition* l = grille->liste();
  ASSERT_TRUE(l->isVisible());
  EXPECT_EQ(l->currentItem()->text(), "Compte pro");  // opens on the cell's value
  QTest::keyClick(l, Qt::Key_Down);
  QTest::keyClick(l, Qt::Key_Return);
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(c().Lignes[1][0].Origine, 61);
  // A letter goes to the first item that starts with it; Escape changes nothing.
  QTest::keyClicks(grille, "C");
  ASSERT_TRUE(l->isVisible());
  EXPECT_EQ(l->currentItem()->text(), "Compte pro");
  QTest::keyClick(l, Qt::Key_Escape);
  EXPECT_EQ(c().Lignes[1][0].Origine, 61);
}

TEST_F(FrmTableauTest, ColonnesFigeesEtLargeurs) {
  Ouvre("A", [](Compta& c) {
    for (int j = 1; j <= 28; ++j)
      for (int n = 0; n < 3; ++n) test::Depense(c, 1, j, 10, 12, 60, 100, "Honoraires remplacement Dr Martin ");
  });
  // The day and the wording stay in sight: a second view over them, in step with the rows.
  ASSERT_EQ(grille->colonnesFigees(), 2);
  QTableView* figee = grille->vueFigee();
  EXPECT_TRUE(figee->isVisible());
  grille->verticalScrollBar()->setValue(40);
  EXPECT_EQ(figee->verticalScrollBar()->value(), 40);
  grille->horizontalScrollBar()->setValue(grille->horizontalScrollBar()->maximum());
  const QModelIndex libelle = t->modele()->index(50, Colonne(91));
  EXPECT_EQ(figee->indexAt(figee->visualRect(libelle).center()), libelle);
  // A whole wording shows in its column.
  const QFontMetrics m(grille->font());
  EXPECT_GE(grille->columnWidth(Colonne(91)), m.horizontalAdvance("Honoraires remplacement Dr Martin"));
  // A width dragged by the user stays across months.
  grille->horizontalHeader()->resizeSection(Colonne(12), 211);
  QTest::mouseClick(t->findChild<QToolButton*>("Mois1"), Qt::LeftButton);
  EXPECT_EQ(grille->columnWidth(Colonne(12)), 211);
}

TEST_F(FrmTableauTest, ToucheMorteEtMethodeDeSaisie) {
  Ouvre("A", [](Compta& c) { test::Depense(c, 1, 4, 80, 12, 60); });
  Clique(0, 91);
  // A dead key alone opens nothing; the composed letter then opens the box with it.
  QTest::sendKeyEvent(QTest::Press, grille, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, grille, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
  EXPECT_FALSE(grille->boite()->isVisible());
  QTest::sendKeyEvent(QTest::Press, grille, Qt::Key_Ecircumflex, QString("ê"), Qt::NoModifier);
  ASSERT_TRUE(grille->boite()->isVisible());
  EXPECT_EQ(grille->boite()->text(), "ê");
  QTest::keyClick(grille->boite(), Qt::Key_Escape);
  // Through an input method: the committed text opens the box.
  QInputMethodEvent ime;
  ime.setCommitString("â");
  QApplication::sendEvent(grille, &ime);
  ASSERT_TRUE(grille->boite()->isVisible());
  QTest::keyClicks(grille->boite(), "ge");
  QTest::keyClick(grille->boite(), Qt::Key_Return);
  EXPECT_EQ(c().Lignes[1][0].Libelle.sansEspacesFin(), "âge");
}

TEST_F(FrmTableauTest, CocheDansLaVueDepenses) {
  Ouvre("A", [](Compta& c) {
    test::Recette(c, 1, 1, 90, 93);
    test::Depense(c, 1, 2, 10, 12, 60);
    test::Recette(c, 1, 3, 60, 93);
    test::Depense(c, 1, 4, 20, 12, 60);
    test::Depense(c, 1, 5, 30, 12, 60);
  });
  QAbstractItemModelTester testeur(t->modele(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  Outil("Affichedepenses")->trigger();
  EXPECT_EQ(t->findChild<QLabel*>("LabelRD")->text(), "Dépenses de");
  EXPECT_TRUE(Outil("Affichedepenses")->isChecked());
  EXPECT_EQ(Texte(2, 56), "-30,00");
  DoubleClique(2, 98);
  EXPECT_EQ(c().Lignes[1][4].Coche, 1);
  EXPECT_EQ(c().Lignes[1][2].Coche, 0);
  EXPECT_TRUE(c().Modifs.LignesModifiees);
  EXPECT_EQ(t->modele()->cellule(2, Colonne(98)).image, ImageCoche::Cochee);
  DoubleClique(3, 98);  // below the last expense: no line
  EXPECT_EQ(c().Lignes[1][0].Coche, 0);
  Declenche(Commande::mnuAfficherecettes);
  EXPECT_EQ(Texte(1, 56), "60,00");
  Declenche(Commande::mnuAffichetout);
  EXPECT_EQ(t->findChild<QLabel*>("LabelRD")->text(), "");
  EXPECT_EQ(Texte(5, 91), "Totaux");
}

TEST_F(FrmTableauTest, ChangerDeFenetreRemetLaVueMaisPasUnDialogue) {
  FrmTableau* a = Ouvre("A", [](Compta& c) { c.NotesMois[1] = "Appeler\r\nle comptable"; });
  Declenche(Commande::mnuAffichedepenses);
  // A modal window opened from the ledger window and closed: the view stays.
  QTimer::singleShot(0, [] {
    QWidget* notes = QApplication::activeModalWidget();
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->findChild<QPlainTextEdit*>("Texte")->toPlainText(), "Appeler\nle comptable");
    notes->findChild<QPlainTextEdit*>("Texte")->setPlainText("  ");
    QTest::mouseClick(notes->findChild<QPushButton*>("BtQuitter"), Qt::LeftButton);
  });
  QTest::mouseClick(a->findChild<QPushButton*>("BtPenseBete"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(a->vue().ModeAffichage, Vue::Depenses);
  EXPECT_EQ(a->compta().NotesMois[1], "Appeler\r\nle comptable");  // an emptied note is kept
  EXPECT_TRUE(a->compta().Modifs.DonneesModifiees);
  // The same window deactivated and activated again, as when the program gets the focus back.
  auto* sousA = qobject_cast<QMdiSubWindow*>(a->parentWidget());
  principal->zone()->setActiveSubWindow(nullptr);
  principal->zone()->setActiveSubWindow(sousA);
  EXPECT_EQ(a->vue().ModeAffichage, Vue::Depenses);
  // Another ledger window, then back: receipts and expenses again.
  Ouvre("B");
  principal->zone()->setActiveSubWindow(sousA);
  EXPECT_EQ(espace->NoCompta(), 0);
  EXPECT_EQ(a->vue().ModeAffichage, Vue::Tout);
  EXPECT_EQ(a->findChild<QLabel*>("LabelRD")->text(), "");
  EXPECT_TRUE(a->findChild<QAction*>("Affichetout")->isChecked());
}

TEST_F(FrmTableauTest, CommandesDeCalcul) {
  Ouvre("A", [](Compta& c) {
    test::Recette(c, 1, 1, 90, 93);
    test::Depense(c, 1, 2, 10, 12, 60);
  });
  auto* coche = t->findChild<QPushButton*>("BtCoche");
  EXPECT_TRUE(coche->isChecked());
  EXPECT_EQ(coche->text(), "Solde tt lignes");
  EXPECT_EQ(Texte(1, 92), "1080,00");
  Declenche(Commande::mnucalculcoche);
  EXPECT_TRUE(c().CalculCoche);
  EXPECT_FALSE(coche->isChecked());
  EXPECT_EQ(coche->text(), "Solde sur coché");
  EXPECT_EQ(Texte(1, 92), "1000,00");  // nothing ticked
  QTest::mouseClick(coche, Qt::LeftButton);
  EXPECT_FALSE(c().CalculCoche);
  EXPECT_TRUE(coche->isChecked());
  EXPECT_EQ(Texte(1, 92), "1080,00");

  Declenche(Commande::mnucalculautoOff);
  EXPECT_TRUE(Outil("pascalcul")->isChecked());
  EXPECT_EQ(Texte(1, 92), "");
  EXPECT_EQ(Texte(2, 91), "");
  Tape(0, 56, "100");  // totals go stale while the line changes
  EXPECT_EQ(t->resultats().SoldeLigne[1][1], M(1090));
  Declenche(Commande::mnucalculauto);
  EXPECT_TRUE(Outil("calcul")->isChecked());
  EXPECT_EQ(Texte(1, 92), "1090,00");
  EXPECT_EQ(Texte(2, 91), "Totaux");
  Declenche(Commande::mnucalculnoncoche);
  EXPECT_TRUE(coche->isChecked());
}

TEST_F(FrmTableauTest, OngletsTotauxEtPresentation) {
  Ouvre("A", [](Compta& c) {
    test::Depense(c, 1, 2, 10, 12, 60);
    test::Depense(c, 3, 2, 5, 12, 60);
    c.Presentations[0] = c.ColonnesAffichees;
    c.Presentations[2][0] = 91;
    c.Presentations[2][1] = 12;
  });
  QAbstractItemModelTester testeur(t->modele(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_TRUE(t->findChild<QToolButton*>("Mois0")->isChecked());
  QTest::mouseClick(t->findChild<QToolButton*>("Mois12"), Qt::LeftButton);
  EXPECT_EQ(t->findChild<QLabel*>("LabelMois")->text(), "Totaux");
  EXPECT_FALSE(t->findChild<QPushButton*>("BtSaisieRecette")->isVisibleTo(t));
  EXPECT_FALSE(t->findChild<QPushButton*>("BtPenseBete")->isVisibleTo(t));
  EXPECT_TRUE(t->findChild<QPushButton*>("BtRecettes")->isVisibleTo(t));
  EXPECT_EQ(t->modele()->index(16, Colonne(12)).data().toString(), "15,00");
  Clique(3, 56);
  QTest::keyClicks(grille, "5");
  EXPECT_FALSE(grille->boite()->isVisible());  // no editing on the summary

  QTest::mouseClick(t->findChild<QToolButton*>("Mois2"), Qt::LeftButton);
  EXPECT_EQ(c().MoisCourant, 3);
  EXPECT_EQ(t->findChild<QLabel*>("LabelMois")->text(), "MARS");
  EXPECT_TRUE(t->findChild<QPushButton*>("BtSaisieRecette")->isVisibleTo(t));
  EXPECT_EQ(Texte(0, 12), "5,00");
  Declenche(Commande::mnuTotaux);
  EXPECT_TRUE(t->findChild<QToolButton*>("Mois12")->isChecked());
  QTest::mouseClick(t->findChild<QToolButton*>("Mois0"), Qt::LeftButton);

  // Layout C from its tab: two columns.
  QTest::mouseClick(t->findChild<QToolButton*>("t2"), Qt::LeftButton);
  EXPECT_EQ(c().PresentationCourante, 2);
  EXPECT_EQ(t->modele()->typeColonne(0), 91);
  EXPECT_EQ(t->modele()->typeColonne(1), 12);
  Declenche(Commande::mnustructA);
  EXPECT_TRUE(t->findChild<QToolButton*>("t0")->isChecked());

  // Widths never go below the design's, converted at the screen's resolution.
  Declenche(Commande::mnuGrandeTaille);
  EXPECT_TRUE(Outil("GrandeTaille")->isChecked());
  EXPECT_GE(grille->columnWidth(Colonne(91)), qRound(2500 * grille->logicalDpiX() / 1440.0));
  Declenche(Commande::mnuTableauEnCouleurs);
  Declenche(Commande::MnuTableauNoir);
  EXPECT_TRUE(Outil("noirblanc")->isChecked());
  EXPECT_EQ(c().Couleurs, ModeCouleurs::Noir);
}

TEST_F(FrmTableauTest, ListeDeChoixEtSurbrillance) {
  Ouvre("A", [](Compta& c) { test::Depense(c, 1, 2, 10, 12, 60); });
  QListWidget* liste = principal->liste();
  Clique(0, 55);
  ASSERT_EQ(liste->count(), 2);
  EXPECT_EQ(liste->item(1)->text(), "Especes");
  EXPECT_EQ(t->findChild<QLabel*>("Panneau3")->text().left(20), "Colonne résumé des o");
  const QPoint especes = liste->visualItemRect(liste->item(1)).center();
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, especes);
  QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, especes);
  EXPECT_EQ(c().Lignes[1][0].Origine, 61);
  EXPECT_EQ(Texte(0, 55), "Especes");
  EXPECT_EQ(grille->currentIndex().column(), Colonne(55));
  // A single click in the list, then Enter in the edit box, commits the selected item too.
  Clique(0, 99);
  ASSERT_EQ(liste->count(), 4);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
  Tape(0, 99, "x");
  EXPECT_EQ(c().Lignes[1][0].ModePaiement.sansEspacesFin(), liste->item(1)->text().toStdString());
  Clique(0, 56);
  EXPECT_EQ(liste->count(), 0);
  EXPECT_EQ(t->findChild<QLabel*>("Panneau1")->text(), "-65,60 F");  // -10 x 6.55957
  // Delete is no text to type; Backspace opens the box on the cell's own text.
  QTest::sendKeyEvent(QTest::Press, grille, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
  EXPECT_FALSE(grille->boite()->isVisible());
  QTest::sendKeyEvent(QTest::Press, grille, Qt::Key_Backspace, QString("\b"), Qt::NoModifier);
  ASSERT_TRUE(grille->boite()->isVisible());
  EXPECT_EQ(grille->boite()->text(), Texte(0, 56));
  QTest::keyClick(grille->boite(), Qt::Key_Escape);
  EXPECT_EQ(c().Lignes[1][0].Montant, M(10));
  // Highlighting the lines of one destination.
  QTimer::singleShot(0, [] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_TRUE(d);
    auto* l = d->findChild<QListWidget*>("Liste");
    l->setCurrentRow(3);  // "Virement fond SCM"
    QTest::mouseClick(d->findChild<QPushButton*>("BtOk"), Qt::LeftButton);
  });
  Declenche(Commande::Mnulignesurbrillance);
  EXPECT_EQ(c().Couleurs, ModeCouleurs::Surbrillance);
  EXPECT_EQ(t->vue().DestinationSurbrillance, 100);
}

}  // namespace
}  // namespace qjk::ui
