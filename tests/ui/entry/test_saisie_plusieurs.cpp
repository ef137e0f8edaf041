// Lines written into several months, through the real windows driven with the keyboard: the
// months frame of the entry dialogs and the line-copy window.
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
#include "ui/entry/frm_recup_ligne.h"
#include "ui/entry/frm_saisie_depense.h"
#include "ui/entry/frm_saisie_recette.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

using Etape = std::function<void(QDialog&)>;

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
    QPointer<QDialog> traite;
    int imprevus = 0;
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || d == traite.data()) return;
      traite = d;
      QApplication::setActiveWindow(d);
      if (reste.empty()) {
        ++imprevus;
        d->reject();
        return;
      }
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
  static std::vector<int> MoisAvecLignes(const Compta& c) {
    std::vector<int> m;
    for (int k = 1; k <= NombreMois; ++k)
      if (NombreLignes(c, k) > 0) m.push_back(k);
    return m;
  }
};

TEST_F(SaisiePlusieursTest, RecetteSurPlusieursMoisDansUnCarnoletAvecTVA) {
  const int s = Ouvre("Expertises", true);
  Commande_(Commande::mnuSaisirRecette, {[&](QDialog& d) {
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
              for (int m = 1; m <= 12; ++m) EXPECT_EQ(NombreLignes(espace->compta(s), m), 0);
              // The text is selected: typing replaces it. Enter in the frame writes the series,
              // not the single line of "Ok Quitter".
              Tape(d, "1");
              Touche(d, Qt::Key_Tab);
              Touche(d, Qt::Key_Tab);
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
             Touche(d, Qt::Key_Tab);
             Touche(d, Qt::Key_Tab);
             Tape(d, "980");
             Touche(d, Qt::Key_Return);
           }});
  EXPECT_TRUE(ecrit);
  const Compta& c = espace->compta(s);
  EXPECT_EQ(MoisAvecLignes(c), (std::vector<int>{1, 3, 5, 7, 9, 11}));
  EXPECT_EQ(c.Lignes[9][0].Montant, Mo(980));
  EXPECT_EQ(c.Lignes[9][0].NoJustificatif, 0);
  EXPECT_EQ(espace->resultats(s).TotauxMois[11][6], Mo(980));

  // A line of April starts in February; "&Quitter" writes nothing.
  loyer.Mois = 4;
  Enchaine([&] { ecrit = RecupereLigne(*espace, s, loyer, 2, principal.get()); },
           {[&](QDialog& d) {
             EXPECT_EQ(Champ(d, "PremierMois")->text(), "2");
             Touche(d, Qt::Key_Escape);
           }});
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(NombreLignes(c, 2), 0);
}

}  // namespace
}  // namespace qjk::ui
