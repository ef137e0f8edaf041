// The checking and structure windows through their menu commands and real widgets: a search
// typed and its list and total, the validity report, the error finder, the comparison (its
// refusals, an unrelated window open beside the ledgers, figures of a view), the layout editor
// through the structure file, the label editor and the recovery of another journal's layouts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/main/carnolets.h"
#include "core/workspace/nombres.h"
#include "core/workspace/structure.h"
#include "core/workspace/types_colonnes.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/support/pilote_dialogue.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/check/frm_cherche.h"
#include "ui/check/frm_comp.h"
#include "ui/check/frm_erreur.h"
#include "ui/check/frm_validite.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/frm_main.h"
#include "ui/structure/frm_mod_libelle.h"
#include "ui/structure/frm_modif_struct.h"
#include "ui/tools/form_calculette.h"

namespace qjk::ui {
namespace {

// Amounts are read from text with LitMontant; a nonzero typeRecette makes a receipt with a
// professional share of 0, otherwise an expense at 100.
Ecriture Ligne(int jour, int mois, const char* libelle, const char* montant, int destination, int origine,
               int typeRecette = 0) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = LitMontant(montant);
  e.Destination = static_cast<std::int16_t>(destination);
  e.Origine = static_cast<std::int16_t>(origine);
  e.TypeRecette = static_cast<std::int16_t>(typeRecette);
  e.PourcentPro = LitMontant(typeRecette ? "0" : "100");
  return e;
}

// Members are built in order: the scripted dialogs before any window, then the folder and
// workspace the main window refers to; they are destroyed in reverse, the main window first.
class ControleTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));

  // Waits until the main window is exposed so the focus and activation checks of the tests have a
  // visible window to work on.
  void SetUp() override {
    principal->resize(1300, 800);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }

  // A journal created in the folder, its lines added, computed and shown.
  FrmTableau* Ouvre(const char* nom, std::initializer_list<Ecriture> lignes, bool tva = false) {
    OptionsCreation o;
    o.tva = tva;
    // Cree makes the journal in the temporary folder; its slot indexes both the journal and its
    // results in the workspace.
    const Espace::Creation cr = espace->Cree(dossier / nom, o);
    EXPECT_GE(cr.slot, 0);
    Compta& c = espace->compta(cr.slot);
    // Every journal opens with 1000, the starting point of the balances checked below.
    c.SoldeInitial = LitMontant("1000");
    for (const Ecriture& e : lignes) InsereLigne(c, e);
    CalculeCompta(c, espace->resultats(cr.slot));
    FrmTableau* t = principal->OuvreFenetreFille(cr.slot);
    t->InitialiseAffichageCompta();
    return t;
  }

  // Runs the command, which opens a dialog of class D, and drives it with f while it is open.
  template <class D>
  bool AvecDialogue(Commande k, const std::function<void(D&)>& f) {
    return test::AvecDialogue<D>([&] { principal->action(k)->trigger(); }, f);
  }

  template <class W>
  static W* Champ(QWidget& d, const char* nom) {
    W* w = d.findChild<W*>(nom);
    // A missing widget fails the check with its name, and the null pointer is still returned.
    EXPECT_TRUE(w) << nom;
    return w;
  }
  static void Clique(QWidget& d, const char* bouton) {
    QTest::mouseClick(Champ<QPushButton>(d, bouton), Qt::LeftButton);
  }
  static QStringList Lignes(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  }
};

// Searches by wording and then by column: the tool-bar key and the menu reach the same dialog, and
// the search must leave the change flags as they were.
TEST_F(ControleTest, ChercherParLibelleEtParColonne49) {
  FrmTableau* t = Ouvre("Cabinet", {Ligne(5, 1, "LOYER CABINET", "800", 6, 60), Ligne(7, 1, "Dupont", "50", 0, 0, 94),
                                    Ligne(5, 2, "Loyer", "800", 6, 60), Ligne(9, 2, "Nouvelle rubrique", "12.5", 49, 61)});
  t->compta().LibellesColonnes[49] = "Colonne 49";
  const Modifications avant = t->compta().Modifs;
  test::ImprimanteEnregistreuse imprimante;
  // The tool-bar key of the ledger window runs the same command as the menu item.
  QAction* cle = nullptr;
  // The last action named Rechercher among the ledger window's children is kept.
  for (QAction* a : t->findChildren<QAction*>())
    if (a->objectName() == "Rechercher") cle = a;
  ASSERT_TRUE(cle);
  bool vu = false;
  // singleShot(0) runs inside the dialog's own modal loop once trigger has opened it; rejecting
  // the dialog lets trigger return.
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<FrmCherche*>(QApplication::activeModalWidget())) {
      vu = true;
      d->reject();
    }
  });
  cle->trigger();
  EXPECT_TRUE(vu);

  EXPECT_TRUE(AvecDialogue<FrmCherche>(Commande::mnuCherche, [&](FrmCherche& d) {
    EXPECT_EQ(d.windowTitle(), "Cherche dans " + QString::fromStdString((dossier / "Cabinet").string()));
    EXPECT_EQ(QApplication::focusWidget(), Champ<QLineEdit>(d, "Jour"));
    // Lower-case loyer finds both LOYER CABINET and Loyer, so both rents are listed and totalled
    // 1600.
    QTest::keyClicks(Champ<QLineEdit>(d, "Libelle"), "loyer");
    QTest::keyClick(Champ<QLineEdit>(d, "Libelle"), Qt::Key_Return);
    auto* liste = Champ<QListWidget>(d, "List");
    // 05/01:  LOYER CABINET is 21 characters and 23 spaces follow; 05/02:  Loyer is 13 and 31
    // follow, so both amounts start at column 44.
    const QStringList attendu = {
        "Recherche dans " + QString::fromStdString((dossier / "Cabinet").string()), "  ",
        // Tabs laid out every eight characters, as printed.
        "05/01:  LOYER CABINET" + QString(23, ' ') + "800,00 €", "05/02:  Loyer" + QString(31, ' ') + "800,00 €",
        "  ", "Total TTC: 1600,00 €"};
    EXPECT_EQ(Lignes(liste), attendu);
    Clique(d, "CommandImprimer");
    // Then the column 49, chosen in its list, once the criteria are cleared.
    Clique(d, "BtRAZ");
    EXPECT_TRUE(Champ<QLineEdit>(d, "Libelle")->text().isEmpty());
    auto* frais = Champ<QListWidget>(d, "ListeFrais");
    const auto trouves = frais->findItems("Cpt: 49   Colonne 49", Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1);
    frais->setCurrentItem(trouves[0]);
    Clique(d, "BtChercher");
    // Heading, blank, the single line, blank, total: five rows.
    ASSERT_EQ(liste->count(), 5);
    // 25 characters and 20 spaces: the shorter amount starts one column later, so the amounts end
    // together at column 52.
    EXPECT_EQ(liste->item(2)->text(), "09/02:  Nouvelle rubrique" + QString(20, ' ') + "12,50 €");
  }));
  ASSERT_EQ(imprimante->documents().size(), 1u);
  const auto textes = imprimante->documents()[0].pages[0].textes();
  ASSERT_EQ(textes.size(), 8u);
  EXPECT_EQ(textes[7], "Total TTC: 1600,00 €  ");
  EXPECT_EQ(t->compta().Modifs, avant);  // the search only read the journal
}

// The 3 February expense without origin is the only line reported; printing is checked on the
// recorder, then with a printer that refuses to start.
TEST_F(ControleTest, RapportDeValiditeEtImpression) {
  FrmTableau* t = Ouvre("Cabinet", {Ligne(3, 2, "Sans origine", "80", 6, 0), Ligne(4, 2, "Bon", "20", 6, 60)});
  t->compta().CalculAuto = false;
  test::ImprimanteEnregistreuse imprimante;
  EXPECT_TRUE(AvecDialogue<FrmValidite>(Commande::mnuControle, [&](FrmValidite& d) {
    EXPECT_EQ(d.objectName(), "Frmvalidite");
    EXPECT_TRUE(d.windowTitle().startsWith("Validité des lignes de "));
    const QString texte = Champ<QPlainTextEdit>(d, "Texte")->toPlainText();
    // The day is padded to two characters, hence the double space before 3.
    EXPECT_TRUE(texte.contains("Dépense sans origine le  3/ 2 Sans origine")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("Bon"));
    EXPECT_FALSE(texte.contains("BRAVO"));
    Clique(d, "CommandImprimer");
    Clique(d, "BtQuitter");
  }));
  EXPECT_FALSE(t->compta().CalculAuto);  // the setting stays as it was
  ASSERT_EQ(imprimante->documents().size(), 1u);
  EXPECT_EQ(imprimante->documents()[0].pages[0].lignes[0].police, "Courier New");
  // A printer that cannot start is reported.
  imprimante->Refuse("L'imprimante ne répond pas.");
  AvecDialogue<FrmValidite>(Commande::mnuControle, [&](FrmValidite& d) { Clique(d, "CommandImprimer"); });
  EXPECT_TRUE(dialogues->textes().contains("L'imprimante ne répond pas.")) << dialogues->textes().join("|").toStdString();
}

// The error finder works on the month shown: tab 2 is March, tab 4 is May.
TEST_F(ControleTest, ChercherLErreurDuMoisAffiche) {
  FrmTableau* t = Ouvre("Cabinet", {Ligne(4, 3, "Loyer", "120", 6, 61), Ligne(9, 3, "Dupont", "200", 0, 0, 94)});
  t->ChoisitOnglet(2);
  ASSERT_EQ(t->compta().MoisCourant, 3);
  EXPECT_TRUE(AvecDialogue<FrmErreur>(Commande::mnuerreur, [&](FrmErreur& d) {
    // 1000 + 200: the rent was paid in cash.
    EXPECT_EQ(Champ<QLabel>(d, "Label2")->text(), "1200");
    auto* banque = Champ<QLineEdit>(d, "Text1");
    EXPECT_EQ(QApplication::focusWidget(), banque);
    // 1200 expected less 1080 typed at the bank leaves 120, the amount of the rent, which the
    // result names twice; the comma comes back as a dot.
    QTest::keyClicks(banque, "1080,00");
    QTest::keyClick(banque, Qt::Key_Return);
    EXPECT_EQ(banque->text(), "1080.00");
    EXPECT_EQ(Champ<QPlainTextEdit>(d, "resultat")->toPlainText(),
              "Erreur possible:\n\nLe 4 'Loyer' 120€ non coché?\nLe 4 'Loyer' 120€ non payé sur le compte pro?");
  }));
  t->ChoisitOnglet(4);  // May: no line
  EXPECT_TRUE(AvecDialogue<FrmErreur>(Commande::mnuerreur, [&](FrmErreur& d) {
    EXPECT_EQ(Champ<QPlainTextEdit>(d, "resultat")->toPlainText(), "Pas d'écriture pour ce mois, donc pas d'erreur.");
    EXPECT_EQ(Champ<QLabel>(d, "Label2")->text(), "0");
  }));
}

// Comparison needs exactly two ledgers: with one it is refused by a message, and a calculator or a
// plain child window must not count as a third.
TEST_F(ControleTest, ComparerDeuxComptabilites) {
  Ouvre("A2025", {Ligne(3, 1, "Dupont", "1000.50", 0, 0, 94), Ligne(5, 6, "Loyer", "300", 6, 60)});
  // One journal: refused.
  principal->action(Commande::mnuCompare)->trigger();
  ASSERT_EQ(dialogues->textes().size(), 1);
  EXPECT_EQ(dialogues->textes()[0], "Pour comparer 2 comptabilités,\nIl faut 2 comptabilités ouvertes et seulement deux!!");
  Ouvre("B2026", {Ligne(10, 2, "Martin", "300", 0, 0, 95)});
  // A calculator and another child window beside the ledgers do not count.
  FormCalculette calculette(principal.get());
  calculette.show();
  principal->zone()->addSubWindow(new QWidget)->show();
  // The comparison must leave the active journal as it was.
  const int active = espace->NoCompta();
  EXPECT_TRUE(AvecDialogue<FrmComp>(Commande::mnuCompare, [&](FrmComp& d) {
    EXPECT_EQ(Champ<QLabel>(d, "Label4")->text(), QString::fromStdString((dossier / "A2025").string()));
    EXPECT_EQ(Champ<QLabel>(d, "Labelcourbe")->text(), "Recettes professionnelles.");
    QTableWidget* g = d.grille();
    // Rows 1 to 12 are the months, January first, and row 13 the total; column 1 is the first
    // journal, in red, column 2 the second, in blue.
    ASSERT_EQ(g->rowCount(), 14);
    EXPECT_EQ(g->item(1, 0)->text(), "JANVIER");
    EXPECT_EQ(g->item(1, 1)->text(), "1000");
    EXPECT_EQ(g->item(2, 2)->text(), "300");
    EXPECT_EQ(g->item(13, 1)->text(), "1000");
    EXPECT_EQ(g->item(1, 1)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(g->item(1, 2)->background().color(), QColor(0, 0, 255));
    EXPECT_EQ(d.graphique()->series().size(), 1);  // one bar series, a set per journal
    // Expenses: the June rent of 300 on row 6 is also the whole year's total.
    Clique(d, "BtDepense");
    EXPECT_EQ(g->item(6, 1)->text(), "300");
    EXPECT_EQ(g->item(13, 1)->text(), "300");
    // The total up to May leaves June out.
    auto* mois = Champ<QLineEdit>(d, "Mois");
    mois->selectAll();
    // Up to May the total drops to 0, while June's own row keeps 300.
    QTest::keyClicks(mois, "5");
    EXPECT_EQ(g->item(13, 1)->text(), "0");
    EXPECT_EQ(g->item(6, 1)->text(), "300");
    Clique(d, "BtLigne");
    // The line chart has two series where the bar chart had one.
    EXPECT_EQ(d.graphique()->series().size(), 2);
    Clique(d, "BtTypefrais");
    EXPECT_FALSE(mois->isVisible());
    // By column, the month field is hidden and the grid grows to 59 rows; the rent, sent to column
    // 6, shows on row 6 under its label.
    EXPECT_EQ(g->rowCount(), 59);
    EXPECT_EQ(g->item(6, 0)->text(), "Loyer");
    EXPECT_EQ(g->item(6, 1)->text(), "300");
    Clique(d, "CommandQuitter");
  }));
  EXPECT_EQ(espace->NoCompta(), active);
  // No message beyond the first refusal.
  EXPECT_EQ(dialogues->textes().size(), 1);
}

// The second journal is created with VAT, so the pair mixes HT and TTC, which is refused with a
// question.
TEST_F(ControleTest, ComparerRefuseHTetTTC) {
  Ouvre("A", {});
  Ouvre("B", {}, true);
  principal->action(Commande::mnuCompare)->trigger();
  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_EQ(dialogues->questions()[0].titre, "Attention");
  EXPECT_EQ(dialogues->questions()[0].texte, "Les comptas doivent être toutes les 2 en HT ou en TTC.");
}

// A layout edit is cancelled first, then a column is inserted, typed and kept; the change must
// reach the grid at once and survive a save and a read of the structure file.
TEST_F(ControleTest, ModifierLaStructureEnCoursPuisLeFichier) {
  FrmTableau* t = Ouvre("Cabinet", {Ligne(5, 1, "Loyer", "800", 6, 60)});
  Compta& c = t->compta();
  c.Modifs = {};
  const auto avant = c.Presentations[0];
  // Cancelled: nothing changes.
  EXPECT_TRUE(AvecDialogue<FrmModifStruct>(Commande::mnumodifStructure, [&](FrmModifStruct& d) {
    // Scrolling and deleting before Annuler must leave layout 0 and the change flag untouched.
    d.findChild<QScrollBar*>("HScroll")->setValue(2);
    Clique(d, "BtSupprimer");
    Clique(d, "BtAnnuler");
  }));
  EXPECT_EQ(c.Presentations[0], avant);
  EXPECT_FALSE(c.Modifs.StructureModifiee);

  EXPECT_TRUE(AvecDialogue<FrmModifStruct>(Commande::mnumodifStructure, [&](FrmModifStruct& d) {
    auto* position = Champ<QScrollBar>(d, "HScroll");
    // A maximum of 54 on a scroll bar starting at 0 gives 55 positions.
    EXPECT_EQ(position->maximum(), 54);  // the 55th column can be reached
    position->setValue(3);
    // Position 3 is shown as column 4, and Label0 holds the label of entry 2 of the layout.
    EXPECT_EQ(Champ<QLabel>(d, "LabelNoColonne")->text(), "4");
    EXPECT_EQ(Champ<QLabel>(d, "Label0")->text(), QString::fromStdString(c.LibellesColonnes[avant[2]]));
    // The inserted column carries the label of column 0 until its type is chosen in the list.
    Clique(d, "BtInserrer");
    EXPECT_EQ(Champ<QLabel>(d, "LabelNomCol")->text(), QString::fromStdString(c.LibellesColonnes[0]));
    auto* liste = Champ<QListWidget>(d, "Liste");
    const auto justificatif = liste->findItems("Justificatif", Qt::MatchExactly);
    ASSERT_EQ(justificatif.size(), 1);
    liste->setCurrentItem(justificatif[0]);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(Champ<QLabel>(d, "LabelNomCol")->text(), "Justif");
    Clique(d, "BtOk");
  }));
  // Justificatif now sits at entry 3 and the former entry 3 has moved to 4.
  EXPECT_EQ(c.Presentations[0][3], Colonne::Justificatif);
  EXPECT_EQ(c.Presentations[0][4], avant[3]);
  EXPECT_TRUE(c.Modifs.StructureModifiee);
  // The grid shows the new column at once.
  EXPECT_EQ(t->modele()->typeColonne(3), Colonne::Justificatif);
  // Saved and read back: the layout is in the structure file.
  ASSERT_EQ(espace->Enregistre(t->Slot()), std::nullopt);
  // A fresh journal reads only the structure file written by the save.
  auto relu = std::make_unique<Compta>();
  InitialiseCompta(*relu);
  ASSERT_TRUE(ChargeStructure(*relu, dossier / "Cabinet").lu());
  EXPECT_EQ(relu->Presentations[0], c.Presentations[0]);
}

// Row 4 of the receipt list maps to ListeRecettes[5]; Enter opens its wording for editing and
// Enter again stores it.
TEST_F(ControleTest, RenommerUneOrigineDeRecette) {
  FrmTableau* t = Ouvre("Cabinet", {});
  Compta& c = t->compta();
  c.Modifs = {};
  EXPECT_TRUE(AvecDialogue<FrmModLibelle>(Commande::mnumodifrecettes, [&](FrmModLibelle& d) {
    auto* liste = Champ<QListWidget>(d, "Liste");
    ASSERT_EQ(liste->count(), 6);
    EXPECT_EQ(liste->item(4)->text(), "Recettes par: Autres rct");
    // The save button stays hidden in this use of the label editor.
    EXPECT_FALSE(Champ<QPushButton>(d, "BtEnregistrer")->isVisible());
    liste->setCurrentRow(4);
    QTest::keyClick(liste, Qt::Key_Return);
    auto* texte = Champ<QLineEdit>(d, "Texte");
    EXPECT_EQ(texte->text(), "Autres rct");
    EXPECT_EQ(QApplication::focusWidget(), texte);
    QTest::keyClicks(texte, "Ventes");
    QTest::keyClick(texte, Qt::Key_Return);
    EXPECT_EQ(liste->item(4)->text(), "Recettes par: Ventes");
    EXPECT_FALSE(texte->isVisible());
    Clique(d, "BtQuitter");
  }));
  EXPECT_EQ(c.LibellesColonnes[Colonne::AutresRecettes], "Ventes");
  EXPECT_EQ(c.ListeRecettes[5], "Ventes");
  EXPECT_TRUE(c.Modifs.StructureModifiee);
}

// Recovery asks twice, then for a file: a chosen journal without a structure file ends on a
// message and changes nothing, while another journal's structure brings its labels and layouts
// into the open one.
TEST_F(ControleTest, RecupererLesStructuresDUnAutreLivre) {
  FrmTableau* t = Ouvre("Cabinet", {});
  Compta& c = t->compta();
  c.Modifs = {};
  // No structure file beside the chosen journal: a message, and the program goes on.
  dialogues->Repond("oui");
  dialogues->Repond("oui");
  dialogues->Repond(QString::fromStdString((dossier / "Perdu.qjk").string()));
  principal->action(Commande::MnuRecupDttruct)->trigger();
  ASSERT_EQ(dialogues->questions().size(), 4u);
  EXPECT_EQ(dialogues->questions()[0].titre, "Attention");
  EXPECT_EQ(dialogues->questions()[2].titre, "Ouvrir");
  // The message names the chosen path without its .qjk extension.
  EXPECT_EQ(dialogues->questions()[3].texte, QString::fromStdString(MessagePasDeStructure(dossier / "Perdu")));
  EXPECT_FALSE(c.Modifs.StructureModifiee);

  // Another journal's labels and layouts.
  auto autre = std::make_unique<Compta>();
  // Only the structure file of Autre is written, and the recovery below works from that alone.
  PrepareNouvelleCompta(*autre, dossier / "Autre", {});
  autre->LibellesColonnes[6] = "Loyer pro";
  autre->Presentations[0][1] = Colonne::Justificatif;
  ASSERT_EQ(EcritStructure(*autre, dossier / "Autre"), std::nullopt);
  dialogues->Repond("oui");
  dialogues->Repond("oui");
  dialogues->Repond(QString::fromStdString((dossier / "Autre.qjk").string()));
  principal->action(Commande::MnuRecupDttruct)->trigger();
  EXPECT_EQ(c.LibellesColonnes[6], "Loyer pro");
  EXPECT_EQ(t->modele()->typeColonne(1), Colonne::Justificatif);
  EXPECT_TRUE(c.Modifs.StructureModifiee);
  // All six queued answers have been consumed.
  EXPECT_TRUE(dialogues->toutesUtilisees());
}

}  // namespace
}  // namespace qjk::ui
