// Lines written into several months or several journals, through the real windows driven with
// the keyboard: the months frame of the entry dialogs, the line-copy window, a transfer between
// two open journals (saved and read again), a transfer given up on its credit side, and the
// cash not deposited.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "core/compute/calcul_compta.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/entry/cadre_mois.h"
#include "ui/entry/frm_calcul_espece_nd.h"
#include "ui/entry/frm_choix_compta.h"
#include "ui/entry/frm_recup_ligne.h"
#include "ui/entry/frm_saisie_depense.h"
#include "ui/entry/frm_saisie_recette.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// The result of depuisDouble is dereferenced without a check, so only amounts it accepts are
// passed to Mo.
Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

using Etape = std::function<void(QDialog&)>;

// Each test creates journals with Ouvre in a temporary folder and drives every modal window a
// command opens with Enchaine. Scripted dialogues record the messages and questions asked along
// the way.
class SaisiePlusieursTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));

  void SetUp() override {
    principal->resize(1400, 800);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }

  // A new journal from the professional template in its ledger window; its slot.
  int Ouvre(const char* nom, bool tva = false) {
    OptionsCreation o;
    o.tva = tva;
    o.seulMedecin = true;
    const Espace::Creation cr = espace->Cree(dossier / nom, o);
    EXPECT_GE(cr.slot, 0);
    principal->OuvreFenetreFille(cr.slot);
    return cr.slot;
  }

  // Runs lance and handles each modal window it opens with the next step, in order. A window
  // left without a step is closed and counted as a failure.
  void Enchaine(const std::function<void()>& lance, std::vector<Etape> etapes) {
    std::deque<Etape> reste(etapes.begin(), etapes.end());
    // QPointer turns null when the handled dialog is destroyed. A later dialog created at the same
    // address is then still seen as new.
    QPointer<QDialog> traite;
    int imprevus = 0;
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // A dialog still open after its step ran, for example after a refusal, is not given another
      // step.
      if (!d || d == traite.data()) return;
      traite = d;
      // Made active so focusWidget and key clicks reach this dialog's widgets.
      QApplication::setActiveWindow(d);
      if (reste.empty()) {
        ++imprevus;
        d->reject();
        return;
      }
      // The step is copied and popped before it runs. If the step starts a nested event loop, a
      // tick inside that loop then sees the following steps and not this one again.
      const Etape e = reste.front();
      reste.pop_front();
      e(*d);
    });
    minuterie.start();
    lance();
    minuterie.stop();
    EXPECT_TRUE(reste.empty()) << reste.size() << " fenêtre(s) attendue(s) non ouverte(s)";
    EXPECT_EQ(imprevus, 0);
  }
  void Commande_(Commande k, std::vector<Etape> etapes) {
    Enchaine([&] { principal->action(k)->trigger(); }, std::move(etapes));
  }

  template <class W = QLineEdit>
  static W* Champ(QDialog& d, const char* nom) {
    W* w = d.findChild<W*>(nom);
    EXPECT_TRUE(w) << nom;
    return w;
  }
  static QString Focus(QDialog& d) { return d.focusWidget() ? d.focusWidget()->objectName() : QString(); }
  static void Tape(QDialog& d, const QString& texte) { QTest::keyClicks(d.focusWidget(), texte); }
  static void Touche(QDialog& d, Qt::Key k) { QTest::keyClick(d.focusWidget(), k); }
  // Selects the journal named nom in FrmChoixCompta and presses Enter.
  static Etape Choisit(const QString& question, const QString& nom) {
    return [question, nom](QDialog& d) {
      EXPECT_EQ(d.objectName(), "FrmChoixCompta");
      EXPECT_EQ(d.windowTitle(), question);
      auto* liste = Champ<QListWidget>(d, "List");
      const auto trouves = liste->findItems(nom, Qt::MatchExactly);
      ASSERT_EQ(trouves.size(), 1) << nom.toStdString();
      liste->setCurrentItem(trouves[0]);
      QTest::keyClick(liste, Qt::Key_Return);
    };
  }
  // Months 1 to NombreMois that hold at least one line, in ascending order.
  static std::vector<int> MoisAvecLignes(const Compta& c) {
    std::vector<int> m;
    for (int k = 1; k <= NombreMois; ++k)
      if (NombreLignes(c, k) > 0) m.push_back(k);
    return m;
  }
};

// In a VAT journal, 119,60 typed as the total gives an HT of 100 at the proposed rate. The months
// frame first refuses a start month of 12 and keeps everything typed. It then writes the line from
// month 1 every 3 months: 1, 4, 7, 10, and 13 is past 12.
TEST_F(SaisiePlusieursTest, RecetteSurPlusieursMoisDansUnCarnoletAvecTVA) {
  const int s = Ouvre("Expertises", true);
  Commande_(Commande::mnuSaisirRecette, {[&](QDialog& d) {
              // With an empty name, findChild matches any object of the type, so this is the
              // dialog's months frame.
              EXPECT_EQ(Champ<CadreMois>(d, "")->title(), "Ecriture multiple : sur plusieurs mois");
              Tape(d, "15");
              Touche(d, Qt::Key_Tab);
              Touche(d, Qt::Key_Tab);
              Tape(d, "Expertise");
              Touche(d, Qt::Key_Tab);
              Tape(d, "119,60");
              EXPECT_EQ(Champ(d, "HT")->text(), "100");
              Champ<QListWidget>(d, "Origine")->setCurrentRow(1);
              // The months: a first month of 12 is refused, the dialog keeps what was typed.
              Champ(d, "PremierMois")->setFocus();
              Tape(d, "12");
              Touche(d, Qt::Key_Tab);
              Tape(d, "12");
              Touche(d, Qt::Key_Return);
              ASSERT_EQ(dialogues->textes(), QStringList{"Il faut saisir le mois de début"});
              EXPECT_TRUE(d.isVisible());
              EXPECT_EQ(Focus(d), "PremierMois");
              EXPECT_EQ(Champ(d, "Libelle")->text(), "Expertise");
              // The refusal wrote no line in any month.
              for (int m = 1; m <= 12; ++m) EXPECT_EQ(NombreLignes(espace->compta(s), m), 0);
              // The text is selected: typing replaces it. Enter in the frame writes the series,
              // not the single line of "Ok Quitter".
              Tape(d, "1");
              Touche(d, Qt::Key_Tab);
              Touche(d, Qt::Key_Tab);
              // Typed two tabs after the start month, this becomes the step; the last month keeps
              // the 12 already typed.
              Tape(d, "3");
              Touche(d, Qt::Key_Return);
              EXPECT_FALSE(d.isVisible());
            }});
  const Compta& c = espace->compta(s);
  EXPECT_EQ(MoisAvecLignes(c), (std::vector<int>{1, 4, 7, 10}));
  for (int m : {1, 4, 7, 10}) {
    EXPECT_EQ(c.Lignes[m][0].TauxTVA, 1960) << m;
    EXPECT_EQ(c.Lignes[m][0].MontantHT, Mo(100)) << m;
    EXPECT_EQ(espace->resultats(s).TotauxMois[m][94], Mo(100)) << m;
  }
}

// Months 2 to 12 with a step of 5 give 2, 7 and 12. The destination row chosen here is stored as
// destination 6 on each line. The CommandMultiMois button writes the series without asking
// anything.
TEST_F(SaisiePlusieursTest, DepenseSurPlusieursMois) {
  const int s = Ouvre("Cabinet");
  Commande_(Commande::mnuSaisirDepense, {[&](QDialog& d) {
              EXPECT_EQ(Champ<CadreMois>(d, "")->title(), "Ecriture sur plusieurs mois");
              Tape(d, "5");
              Champ(d, "Libelle")->setText("Loyer");
              Champ(d, "Montant")->setText("950");
              Champ<QListWidget>(d, "ListeFrais")->setCurrentRow(10);
              Champ(d, "PremierMois")->setText("2");
              Champ(d, "DernierMois")->setText("12");
              Champ(d, "Pas")->setText("5");
              QTest::mouseClick(Champ<QPushButton>(d, "CommandMultiMois"), Qt::LeftButton);
              EXPECT_FALSE(d.isVisible());
            }});
  const Compta& c = espace->compta(s);
  EXPECT_EQ(MoisAvecLignes(c), (std::vector<int>{2, 7, 12}));
  EXPECT_EQ(c.Lignes[7][0].Destination, 6);
  EXPECT_EQ(espace->resultats(s).TotauxMois[12][6], Mo(950));
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(SaisiePlusieursTest, FenetreDeCopieDUneLigne) {
  const int s = Ouvre("Cabinet");
  Ecriture loyer;
  loyer.Jour = 5;
  loyer.Mois = 3;
  loyer.Libelle = "Loyer";
  loyer.Montant = loyer.MontantHT = Mo(950);
  loyer.Destination = 6;
  loyer.Origine = 60;
  loyer.PourcentPro = Mo(100);
  loyer.NoJustificatif = 31;

  bool ecrit = false;
  // RecupereLigne returns whether anything was written. The window proposes the first month with
  // the line's month and the given step: a line of March every 2 months proposes month 1, a line
  // of April proposes month 2.
  Enchaine([&] { ecrit = RecupereLigne(*espace, s, loyer, 2, principal.get()); },
           {[&](QDialog& d) {
             EXPECT_EQ(d.objectName(), "frmRecupLigne");
             EXPECT_EQ(d.windowTitle(), "Copier dans la compta Cabinet");
             EXPECT_EQ(Focus(d), "Jour");
             EXPECT_EQ(Champ(d, "Libelle")->text(), "Loyer");
             EXPECT_EQ(Champ(d, "Montant")->text(), "950");
             EXPECT_EQ(Champ(d, "PremierMois")->text(), "1");  // a line of March, every two months
             EXPECT_EQ(Champ(d, "DernierMois")->text(), "12");
             EXPECT_EQ(Champ(d, "Pas")->text(), "2");
             // Two tabs from the day box reach the amount. The typing replaces its selected 950,
             // so 980 is written.
             Touche(d, Qt::Key_Tab);
             Touche(d, Qt::Key_Tab);
             Tape(d, "980");
             Touche(d, Qt::Key_Return);
           }});
  EXPECT_TRUE(ecrit);
  const Compta& c = espace->compta(s);
  EXPECT_EQ(MoisAvecLignes(c), (std::vector<int>{1, 3, 5, 7, 9, 11}));
  EXPECT_EQ(c.Lignes[9][0].Montant, Mo(980));
  // The receipt number is not carried into the copies.
  EXPECT_EQ(c.Lignes[9][0].NoJustificatif, 0);
  EXPECT_EQ(espace->resultats(s).TotauxMois[11][6], Mo(980));

  // A line of April starts in February; "&Quitter" writes nothing.
  loyer.Mois = 4;
  Enchaine([&] { ecrit = RecupereLigne(*espace, s, loyer, 2, principal.get()); },
           {[&](QDialog& d) {
             EXPECT_EQ(Champ(d, "PremierMois")->text(), "2");
             // Escape leaves the window, RecupereLigne returns false, and February stays empty.
             Touche(d, Qt::Key_Escape);
           }});
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(NombreLignes(c, 2), 0);
}

// Cabinet is debited through an expense dialog limited to one line. Choosing Cabinet again for the
// credit is refused and the question is asked again. The receipt dialog in Expertises comes filled
// with the same day, month, label and amount, and computes an HT of 1000 from 1196. Enter without
// an origin is refused. Both journals are then saved and read back into a new workspace.
TEST_F(SaisiePlusieursTest, VirementEntreDeuxCarnoletsEnregistresEtRelus) {
  const int a = Ouvre("Cabinet");
  const int b = Ouvre("Expertises", true);
  Commande_(Commande::mnuVirement,
            {Choisit("Compta à débiter?", "Cabinet"),
             [&](QDialog& d) {
               EXPECT_EQ(d.windowTitle(), "Virement: Débiter de Cabinet");
               // One line, into this journal only.
               EXPECT_FALSE(Champ<QPushButton>(d, "OKRessaisir")->isVisibleTo(&d));
               EXPECT_FALSE(Champ<QPushButton>(d, "CommandMultiMois")->isVisibleTo(&d));
               EXPECT_FALSE(Champ(d, "HT")->isVisibleTo(&d));  // the journal debited has no VAT
               Tape(d, "15");
               Touche(d, Qt::Key_Tab);
               Tape(d, "2");
               Touche(d, Qt::Key_Tab);
               Tape(d, "Virement expertises");
               Touche(d, Qt::Key_Tab);
               // Typed with a space; the credit dialog shows it as "1196".
               Tape(d, "1 196");
               Touche(d, Qt::Key_Return);
             },
             Choisit("Compta à créditer", "Cabinet"),  // the same journal: refused, asked again
             Choisit("Compta à créditer", "Expertises"),
             [&](QDialog& d) {
               EXPECT_EQ(d.windowTitle(), "Virement: créditer Expertises");
               EXPECT_EQ(Focus(d), "Origine");  // what is left to choose
               EXPECT_FALSE(Champ<QPushButton>(d, "OKbuttomRessaisir")->isVisibleTo(&d));
               EXPECT_FALSE(Champ<QPushButton>(d, "CommandMultiMois")->isVisibleTo(&d));
               EXPECT_EQ(Champ(d, "Jour")->text(), "15");
               EXPECT_EQ(Champ(d, "Mois")->text(), "2");
               EXPECT_EQ(Champ(d, "Libelle")->text(), "Virement expertises");
               EXPECT_EQ(Champ(d, "Montant")->text(), "1196");
               // The journal credited manages VAT: its boxes are shown and follow the amount.
               EXPECT_TRUE(Champ(d, "HT")->isVisibleTo(&d));
               EXPECT_EQ(Champ(d, "HT")->text(), "1000");
               Touche(d, Qt::Key_Return);  // no origin yet
               EXPECT_TRUE(d.isVisible());
               EXPECT_EQ(Focus(d), "Origine");
               Champ<QListWidget>(d, "Origine")->setCurrentRow(2);  // "Virements"
               Touche(d, Qt::Key_Return);
             }});
  EXPECT_EQ(dialogues->textes(),
            (QStringList{"Attention: ne pas virer sur le même compte!!", "Il faut saisir une origine"}));
  // Enregistre is expected to return a false value when it succeeds.
  ASSERT_FALSE(espace->Enregistre(a));
  ASSERT_FALSE(espace->Enregistre(b));

  // A separate workspace reads the two files back, so the checks below see what was written to
  // disk, not what is in memory.
  auto relu = std::make_unique<Espace>();
  const int ra = relu->Ouvre(dossier / "Cabinet").slot;
  const int rb = relu->Ouvre(dossier / "Expertises").slot;
  ASSERT_GE(ra, 0);
  ASSERT_GE(rb, 0);
  const Ecriture& depense = relu->compta(ra).Lignes[2][0];
  EXPECT_EQ(depense.Jour, 15);
  EXPECT_EQ(depense.Libelle.sansEspacesFin(), "Virement expertises");
  EXPECT_EQ(depense.Montant, Mo(1196));
  EXPECT_EQ(depense.Origine, 60);
  EXPECT_EQ(depense.Destination, 53);
  const Ecriture& recette = relu->compta(rb).Lignes[2][0];
  EXPECT_EQ(recette.Jour, 15);
  EXPECT_EQ(recette.Libelle.sansEspacesFin(), "Virement expertises");
  EXPECT_EQ(recette.Montant, Mo(1196));
  EXPECT_EQ(recette.MontantHT, Mo(1000));
  EXPECT_EQ(recette.TauxTVA, 1960);
  EXPECT_EQ(recette.TypeRecette, 95);
  EXPECT_EQ(NombreLignes(relu->compta(ra), 2), 1);
  EXPECT_EQ(NombreLignes(relu->compta(rb), 2), 1);
}

// With a single journal open, the command opens no window and only says so. With two journals, the
// expense is written twice: the credit is given up first in the receipt dialog, then at the choice
// of the journal to credit. Each time the incomplete-transfer warning names the expense, and
// Remplacement receives nothing.
TEST_F(SaisiePlusieursTest, VirementSansCreditLeDit) {
  // One journal: no transfer.
  const int a = Ouvre("Cabinet");
  Commande_(Commande::mnuVirement, {});
  EXPECT_EQ(dialogues->textes(), QStringList{"Pour faire un virement il faut 2 comptabilités ouvertes au moins."});

  const int b = Ouvre("Remplacement");
  // Reused for both transfers. The warning below gives its date as 03/01.
  auto depense = [](QDialog& d) {
    Champ(d, "Jour")->setText("3");
    Champ(d, "Libelle")->setText("Vers remplacement");
    Champ(d, "Montant")->setText("250");
    QTest::mouseClick(Champ<QPushButton>(d, "OKButton"), Qt::LeftButton);
  };
  const QString incomplet =
      "Virement incomplet : la dépense \"Vers remplacement\" de 250 du 03/01 a été écrite dans la compta Cabinet, "
      "mais aucune recette n'a été écrite en face.\nSupprimez cette dépense ou saisissez la recette dans l'autre "
      "compta.";
  // The receipt dialog left with "&Quitter", then the choice of the journal to credit cancelled.
  Commande_(Commande::mnuVirement, {Choisit("Compta à débiter?", "Cabinet"), depense,
                                    Choisit("Compta à créditer", "Remplacement"), [](QDialog& d) {
                                      QTest::mouseClick(Champ<QPushButton>(d, "CancelButton"), Qt::LeftButton);
                                    }});
  Commande_(Commande::mnuVirement, {Choisit("Compta à débiter?", "Cabinet"), depense, [](QDialog& d) {
                                      QTest::mouseClick(Champ<QPushButton>(d, "BtAnnuler"), Qt::LeftButton);
                                    }});
  // The first question is the one-journal message; the two warnings follow.
  ASSERT_EQ(dialogues->questions().size(), 3u);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(dialogues->questions()[i].titre, "Attention");
    EXPECT_EQ(dialogues->questions()[i].texte, incomplet);
  }
  EXPECT_EQ(NombreLignes(espace->compta(a), 1), 2);
  EXPECT_EQ(NombreLignes(espace->compta(b), 1), 0);
  // Nothing asked and nothing written when the journal to debit is not chosen.
  Commande_(Commande::mnuVirement, {[](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }});
  EXPECT_EQ(dialogues->questions().size(), 3u);
}

TEST_F(SaisiePlusieursTest, EspecesNonDeposeesDeMars) {
  // A deposit of 1000 in March is written and the results recomputed before the dialog opens. The
  // dialog shows 1000 as deposited. Typing 800 is refused, since more was deposited than that, and
  // nothing is written. Typing 1200 adds two lines on the 31st: a deposit of the 200 difference
  // (1200 - 1000) and a cash withdrawal. The month's total in column 96 becomes 1000 + 200 = 1200.
  const int s = Ouvre("Cabinet");
  Compta& c = espace->compta(s);
  Ecriture depot;
  depot.Jour = 12;
  depot.Mois = 3;
  depot.Libelle = "Dépôt espèces";
  depot.Montant = depot.MontantHT = Mo(1000);
  depot.TypeRecette = 96;
  InsereLigne(c, depot);
  CalculeCompta(c, espace->resultats(s));
  // The ledger window of this journal is switched to its tab 2 before the command runs.
  principal->fenetre(s)->ChoisitOnglet(2);

  Commande_(Commande::mnuCalculEspeceND,
            {[&](QDialog& d) {
              EXPECT_EQ(d.windowTitle(), "Calcul espèces non déposées. (MARS )de Cabinet");
              EXPECT_TRUE(Champ<QLabel>(d, "Label1")->text().startsWith("Vous avez pris des espèces dans la sacoche\n"));
              EXPECT_EQ(Champ<QLabel>(d, "ttdeposee")->text(), "1000");
              EXPECT_EQ(Focus(d), "TTespece");
              Tape(d, "800");
              Touche(d, Qt::Key_Return);
              EXPECT_TRUE(d.isVisible());
              // Still only the original deposit after the refusal.
              EXPECT_EQ(NombreLignes(c, 3), 1);
              Tape(d, "1 200");  // the refused text is selected: typing replaces it
              Touche(d, Qt::Key_Return);
              EXPECT_FALSE(d.isVisible());
            }});
  EXPECT_EQ(dialogues->textes(), QStringList{"Attention vous avez plus déposé que de recettes."});
  ASSERT_EQ(NombreLignes(c, 3), 3);
  EXPECT_EQ(c.Lignes[3][1].Jour, 31);
  EXPECT_EQ(c.Lignes[3][1].Libelle.sansEspacesFin(), "Dépôt espèces");
  EXPECT_EQ(c.Lignes[3][1].Montant, Mo(200));
  EXPECT_EQ(c.Lignes[3][2].Libelle.sansEspacesFin(), "Retrait espèces");
  EXPECT_EQ(c.Lignes[3][2].Destination, 53);
  EXPECT_EQ(espace->resultats(s).TotauxMois[3][96], Mo(1200));
}

}  // namespace
}  // namespace qjk::ui
