// A main window on a throw-away journals folder, with scripted dialogs, for the tests of the
// main window's commands.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/main/carnolets.h"
#include "core/main/journal.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/main/frm_main.h"

namespace qjk::test {

// Members are built in declaration order: the dialogs are scripted before the window exists, and
// the folder and Espace exist before the FrmMain that takes their path and reference; destruction
// runs in reverse, so the window goes first.
class FenetrePrincipale : public ::testing::Test {
 protected:
  std::shared_ptr<DialoguesScriptes> dialogues = DialoguesScriptes::Installe();
  DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<ui::FrmMain> fenetre = std::make_unique<ui::FrmMain>(*espace, Q(dossier.chemin()));

  static QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

  void SetUp() override {
    fenetre->resize(1000, 700);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
  }
  // Every queued answer must have been used; a leftover means a dialog the test expected never
  // opened.
  void TearDown() override { EXPECT_TRUE(dialogues->toutesUtilisees()); }

  void Declenche(ui::Commande c) { fenetre->action(c)->trigger(); }

  // A journal written by the program; prepare changes it before it is saved.
  template <class F>
  std::filesystem::path Journal(const std::string& nom, F prepare, OptionsCreation o = {}) {
    auto c = std::make_unique<Compta>();
    // Success is a false result for both creating and saving, so the fixture journal is written to
    // disk before any test opens it.
    EXPECT_FALSE(CreeCompta(*c, dossier / nom, o));
    prepare(*c);
    EXPECT_FALSE(EnregistreCompta(*c));
    return dossier / nom;
  }
  std::filesystem::path Journal(const std::string& nom) {
    return Journal(nom, [](Compta&) {});
  }
  // Opens a journal as "&Ouvrir" does; its slot.
  int Ouvre(const std::filesystem::path& base) {
    // The scripted file dialog gets the base path plus ".qjk"; the slot returned is the one Espace
    // reports as current after the command.
    dialogues->Repond(Q(base) + ".qjk");
    Declenche(ui::Commande::mnuFileOpen);
    return espace->NoCompta();
  }
  int Ouvertes() const { return static_cast<int>(fenetre->zone()->subWindowList().size()); }
};

inline Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

inline Ecriture Depense(int jour, int mois, const char* libelle, double montant) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  // Montant equals MontantHT and PourcentPro is 100, so the whole amount counts as a professional
  // expense.
  e.Montant = e.MontantHT = Mo(montant);
  e.PourcentPro = Mo(100);
  e.Destination = 5;
  e.Origine = 60;
  return e;
}

}  // namespace qjk::test
