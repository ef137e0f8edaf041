// The asset windows through their real widgets: creating an asset with the keyboard, computing
// and saving it, then the year's depreciation showing its allowance; modifying, removing and
// leaving with unsaved changes; the printed sheet; importing another journal's register.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/workspace/fichier_biens.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/depreciation/frm_amort_annee.h"
#include "ui/depreciation/frm_amortissements.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Each test gets its own scripted dialogues, a recording printer and an empty journal, and builds
// the window only through Montre, so a test can fill the register first and the window lists what
// was loaded.
class FrmAmortissementsTest : public ::testing::Test {
 protected:
  // Answers queued with Repond are used in order by the next questions; textes() and questions()
  // record what the window showed and asked.
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::ImprimanteEnregistreuse imprimante;
  std::unique_ptr<Compta> c = test::JournalVide();
  std::unique_ptr<FrmAmortissements> f;
  // Counts calls to the help callback given to the window; only BtAide is expected to raise it.
  int aides = 0;

  // Waiting for exposure is needed before the focus and isVisible checks, which are false on a
  // window not yet shown.
  void Montre() {
    f = std::make_unique<FrmAmortissements>(*c, "Cabinet2008", *dialogues, [this] { ++aides; });
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  // EXPECT rather than ASSERT because ASSERT cannot be used in a function returning a value; a
  // missing name is reported with that name and a null pointer is returned.
  template <class W = QWidget>
  W* W_(const char* nom) const {
    W* w = f->findChild<W*>(nom);
    EXPECT_TRUE(w) << nom;
    return w;
  }
  // The temporary QByteArray lives until the end of the full expression, so the name pointer stays
  // valid during the lookup.
  QLineEdit* Texte(int k) const { return W_<QLineEdit>(QString("Text(%1)").arg(k).toUtf8().constData()); }
  void Clique(const char* nom) { QTest::mouseClick(W_<QPushButton>(nom), Qt::LeftButton); }
  // A cell without an item reads as an empty string, which is how rows past the end of the
  // schedule are checked.
  QString Cellule(int r, int col) const {
    QTableWidgetItem* i = W_<QTableWidget>("Grid")->item(r, col);
    return i ? i->text() : QString();
  }
  QListWidget* Liste() const { return W_<QListWidget>("ListDivers"); }
};

TEST_F(FrmAmortissementsTest, CreerCalculerEnregistrerPuisDotationDeLAnnee) {
  Montre();
  EXPECT_EQ(f->windowTitle(), "Amortissements de Cabinet2008");
  EXPECT_FALSE(W_<QGroupBox>("FrameBien")->isEnabled());
  EXPECT_FALSE(c->Modifs.BiensModifies);  // showing the allowance changes nothing

  Clique("BtCreer");
  EXPECT_EQ(W_<QGroupBox>("FrameBien")->title(), "Création");
  ASSERT_TRUE(Texte(0)->hasFocus());
  // The keyboard alone: the boxes in order, then Enter computes.
  QTest::keyClicks(QApplication::focusWidget(), "20/04/2007");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "Echographe");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "10000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // no recoverable VAT
  ASSERT_EQ(QApplication::focusWidget(), Texte(7));           // the read-only base is skipped
  QTest::keyClicks(QApplication::focusWidget(), "5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(dialogues->questions().empty());
  // 10000 x 0.2 x 8.5/12 the first year, 2000 after, the sixth year takes what is left.
  EXPECT_EQ(Texte(4)->text(), " 10000");
  EXPECT_EQ(Texte(8)->text(), "20");
  EXPECT_EQ(Cellule(0, 3), "1416,67");
  EXPECT_EQ(Cellule(1, 1), "2008");
  EXPECT_EQ(Cellule(1, 3), "2000,00");
  EXPECT_EQ(Cellule(5, 3), "583,33");
  EXPECT_EQ(Cellule(5, 4), "0,00");
  EXPECT_EQ(Cellule(6, 0), "");

  // Saving puts the asset in the list and marks the register modified, while the journal itself
  // still has to be saved.
  Clique("BtEnregistrer");
  ASSERT_EQ(dialogues->textes(), QStringList{"Enregistrement dans la liste=OK\nPour enregistrer définitivement dans "
                                             "la compta, sur disque: enregistrer la COMPTA."});
  EXPECT_TRUE(c->Modifs.BiensModifies);
  ASSERT_EQ(Liste()->count(), 1);
  EXPECT_EQ(Liste()->item(0)->text(), "Echographe");
  EXPECT_FALSE(W_<QGroupBox>("FrameBien")->isEnabled());
  EXPECT_EQ(c->Registre.Biens[0].Tableau[1].Dotation, Monnaie::depuisEntier(2000));

  // Leaving: nothing unsaved, only the reminder to save the journal.
  f->reject();
  EXPECT_EQ(dialogues->textes().last(),
            "N'oubliez pas d'enregistrer la compta pour enregistrer les amortissements");
  EXPECT_FALSE(f->isVisible());

  // The year's depreciation proposes the journal's year and shows the new asset's allowance.
  dialogues->Repond("2008");
  QStringList vu;
  QTimer::singleShot(0, [&vu] {
    auto* a = qobject_cast<FrmAmortAnnee*>(QApplication::activeModalWidget());
    ASSERT_TRUE(a);
    auto* g = a->findChild<QTableWidget*>("Grid");
    for (int col = 0; col < g->columnCount(); ++col) vu << (g->item(0, col) ? g->item(0, col)->text() : QString());
    vu << a->windowTitle() << a->findChild<QLineEdit*>("TextAnnee")->text();
    QTest::mouseClick(a->findChild<QPushButton*>("BtOk"), Qt::LeftButton);
  });
  // The proposed year comes with the name passed here: "Cabinet2008" proposes 2008 in this test,
  // and "Cabinet" proposes nothing in the next one.
  const auto t = AmortissementsDeLAnnee(nullptr, *c, "Cabinet2008", std::chrono::year{2026}, *dialogues);
  const auto& q = dialogues->questions().back();
  EXPECT_EQ(q.texte, "De quelle année?");
  ASSERT_TRUE(t);
  // The first-year allowance is shown whole, 1416.67 as 1417, beside the 2000 of the chosen year.
  EXPECT_EQ(vu, (QStringList{"  0", "Echographe     ", "20/04/2007", "10000", "", "10000", "20", "1417", "2000",
                             " Amortissement de l'année de Cabinet2008", "2008"}));
  EXPECT_EQ(t->TotalAmortissementsAnnee, Monnaie::depuisEntier(2000));
  EXPECT_EQ(t->TotalImmobilisationsAnnee, Monnaie::depuisEntier(10000));
}

TEST_F(FrmAmortissementsTest, AnneeProposeeEtAnnulation) {
  // The folder name 2019 is not what is proposed: the default follows the journal's name, and a
  // cancel or an empty answer yields no table.
  c->NomCompta = "/dossier/2019/Cabinet2008";
  dialogues->Repond("<annuler>");
  EXPECT_FALSE(AmortissementsDeLAnnee(nullptr, *c, "Cabinet2008", std::chrono::year{2026}, *dialogues));
  EXPECT_EQ(dialogues->questions().back().defaut, "2008");
  c->NomCompta = "/dossier/2019/Cabinet";
  dialogues->Repond("");
  EXPECT_FALSE(AmortissementsDeLAnnee(nullptr, *c, "Cabinet", std::chrono::year{2026}, *dialogues));
  EXPECT_EQ(dialogues->questions().back().defaut, "");
}

TEST_F(FrmAmortissementsTest, ModifierEffacerEtQuitterSansEnregistrer) {
  // Loading happens before Montre so the window's list and SCM box start from the fixture's two
  // assets.
  LitContenuBiens(c->Registre, test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  Montre();
  ASSERT_EQ(Liste()->count(), 2);
  EXPECT_EQ(W_<QLineEdit>("AmortSCM")->text(), " 800");

  // Opening an asset and only looking at it leaves nothing to save.
  const QRect r1 = Liste()->visualItemRect(Liste()->item(1));
  QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, r1.center());
  QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, r1.center());
  EXPECT_EQ(W_<QGroupBox>("FrameBien")->title(), "Modification de :Échographe portable");
  EXPECT_EQ(Texte(10)->text(), "1500,5");
  EXPECT_TRUE(W_<QCheckBox>("CkSortir")->isChecked());
  EXPECT_TRUE(W_<QRadioButton>("Option1")->isChecked());
  EXPECT_FALSE(W_<QCheckBox>("CheckSpec")->isVisible());
  EXPECT_EQ(Cellule(2, 2), "1999,80");

  // Changing it and leaving asks first; No keeps the window.
  Texte(1)->setFocus();
  QTest::keyClicks(Texte(1), " neuf");
  // "non" answers the leave question, so the window stays open with the edit intact.
  dialogues->Repond("non");
  Clique("BtQuitter");
  EXPECT_EQ(dialogues->textes(), QStringList{"Bien non enregistré, Quitter quand même?"});
  EXPECT_TRUE(f->isVisible());

  // "Dégressif" shows its own box.
  QTest::mouseClick(W_<QRadioButton>("Option2"), Qt::LeftButton);
  EXPECT_TRUE(W_<QCheckBox>("CheckSpec")->isVisible());
  EXPECT_FALSE(W_<QCheckBox>("CheckProrata")->isVisible());

  // Removing the first asset: the frame now edits place 0, and saving goes there.
  Liste()->setCurrentRow(0);
  dialogues->Repond("oui");
  Clique("Btefface");
  EXPECT_EQ(dialogues->textes().last(), "Effacer Voiture, break ?");
  ASSERT_EQ(Liste()->count(), 1);
  Clique("BtEnregistrer");
  EXPECT_EQ(c->Registre.Biens[0].Nature, "Échographe portable neuf");
  // Clicking Option2 earlier is what stored the mode as "D".
  EXPECT_EQ(c->Registre.Biens[0].Mode, "D");
  EXPECT_FALSE(c->Registre.Biens[1].existe());
  EXPECT_TRUE(c->Modifs.BiensModifies);

  // The allowance follows what is typed.
  c->Modifs.BiensModifies = false;
  W_<QLineEdit>("AmortSCM")->selectAll();
  // The value follows each keystroke; the decimal part of 950,5 is dropped, leaving 950 in whole
  // euros.
  QTest::keyClicks(W_<QLineEdit>("AmortSCM"), "950,5");
  EXPECT_EQ(c->Registre.DotationSCM, Monnaie::depuisEntier(950));
  EXPECT_TRUE(c->Modifs.BiensModifies);

  Clique("BtAide");
  EXPECT_EQ(aides, 1);
}

TEST_F(FrmAmortissementsTest, EntreeSurLaListeOuvreLeBienSansRienChanger) {
  LitContenuBiens(c->Registre, test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  Montre();
  // The list has focus as soon as the window shows, so keys go straight to it.
  ASSERT_TRUE(Liste()->hasFocus());
  QTest::keyClick(Liste(), Qt::Key_Down);
  QTest::keyClick(Liste(), Qt::Key_Return);
  EXPECT_EQ(W_<QGroupBox>("FrameBien")->title(), "Modification de :Échographe portable");
  EXPECT_EQ(Texte(4)->text(), "3000");  // shown as stored, not computed again
  // Escape on an asset that was only opened asks nothing and leaves the register unmodified.
  QTest::keyClick(f.get(), Qt::Key_Escape);
  EXPECT_EQ(dialogues->textes(),
            QStringList{"N'oubliez pas d'enregistrer la compta pour enregistrer les amortissements"});
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(c->Modifs.BiensModifies);
}

TEST_F(FrmAmortissementsTest, RefusEtImpression) {
  Montre();
  Clique("BtCreer");
  Texte(0)->setText("01/01/2007");
  Texte(1)->setText("Ordinateur");
  Texte(2)->setText("3000");
  // An unreadable sale date stops the computation with a message and leaves every typed box as it
  // was; clearing it lets the computation run.
  Texte(7)->setText("3");
  Texte(9)->setText("plus tard");
  Clique("BtCalculer");
  EXPECT_EQ(dialogues->textes(), QStringList{"Date de vente non valide"});
  EXPECT_EQ(Texte(9)->text(), "plus tard");  // nothing typed is erased
  EXPECT_EQ(Cellule(0, 0), "");
  Texte(9)->clear();
  Clique("BtCalculer");
  EXPECT_EQ(Cellule(3, 3), "0,30");

  Clique("BtImprimer");
  EXPECT_EQ(dialogues->textes().last(), "Tableau imprimé");
  ASSERT_EQ(imprimante->documents().size(), 1u);
  EXPECT_EQ(imprimante->documents()[0].pages[0].lignes[7].texte, "       Nature       : Ordinateur");

  // After Refuse the next print fails and the window shows the printer's own message instead of
  // the confirmation.
  imprimante->Refuse("Aucune imprimante n'est prête.");
  Clique("BtImprimer");
  EXPECT_EQ(dialogues->textes().last(), "Aucune imprimante n'est prête.");
}

TEST(FrmAmortissementsMenus, ImportDUneAutreCompta) {
  auto dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  auto espace = std::make_unique<Espace>();
  FrmMain principal(*espace, QString::fromStdString(dossier.chemin()));
  principal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
  const int s = espace->Prend();
  Compta& c = espace->compta(s);
  c.NomCompta = (dossier / "Cabinet").string();
  // A marked asset of our own shows whether the register was replaced.
  c.Registre.Biens[0].Nature = "Le mien";
  principal.OuvreFenetreFille(s)->InitialiseAffichageCompta();
  // The answer at the file dialog names Autre.qjk, and the register is read from Autre.qjt beside
  // it.
  test::EcritTout(dossier / "Autre.qjt", test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  QAction* importer = principal.action(Commande::MnuImporterAmortissement);

  // No, then Cancel in the file dialog: ours stays.
  dialogues->Repond("non");
  importer->trigger();
  dialogues->Repond("oui");
  dialogues->Repond("");
  importer->trigger();
  EXPECT_EQ(c.Registre.Biens[0].Nature, "Le mien");
  EXPECT_FALSE(c.Modifs.BiensModifies);
  EXPECT_EQ(dialogues->questions()[0].texte,
            "Importer les amortissements d'une autre comptabilité ?\nAttention les amortissements de la présente "
            "compta seront effacés.");
  EXPECT_EQ(dialogues->questions()[0].icone, Dialogues::Icone::Critique);

  dialogues->Repond("oui");
  dialogues->Repond(QString::fromStdString((dossier / "Autre.qjk").string()));
  importer->trigger();
  EXPECT_EQ(c.Registre.Biens[0].Nature, "Voiture, break");
  // The assets are taken from the other journal but its SCM allowance of 800 is not; ours stays at
  // zero.
  EXPECT_EQ(c.Registre.DotationSCM, Monnaie{});
  EXPECT_TRUE(c.Modifs.BiensModifies);
  // Every scripted answer must have been asked for, so no question was skipped or left unused.
  EXPECT_TRUE(dialogues->toutesUtilisees());
}

}  // namespace
}  // namespace qjk::ui
