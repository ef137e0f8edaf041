// Exchange-file commands through the main window: the spreadsheet export, the balances handed
// from one open journal to another through "Bals.bal", and "Bal.bal" taken as imported totals.
#include <QMdiSubWindow>

#include "tests/ui/support/fenetre_principale.h"
#include "ui/ledger/frm_tableau.h"

namespace qjk::ui {
namespace {

using test::Mo;

// Drives the export and import commands of the main window against journals created in the
// fixture's temporary folder, then checks the files written there and the texts and questions the
// scripted dialogues recorded. Answers are queued with Repond before each Declenche and are taken
// in the order the command asks, so each queue must match the command's sequence of dialogs.
// Active switches the MDI window so that a command acts on the journal of a chosen slot. Slices of
// textes() start from a count taken earlier, so that only the messages of later commands are
// compared.
class CommandesEchanges : public test::FenetrePrincipale {
 protected:
  // The ledger widget of a slot sits inside a QMdiSubWindow, its parent. Activating that window
  // must make the workspace's current journal the same slot, because the commands that follow act
  // on it.
  void Active(int slot) {
    fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(slot)->parentWidget()));
    ASSERT_EQ(espace->NoCompta(), slot);
  }
};

TEST_F(CommandesEchanges, ExportTableur) {
  ASSERT_EQ(Ouvre(Journal("Cab", [](Compta& c) { EXPECT_EQ(InsereLigne(c, test::Depense(3, 2, "Stylos", 12.5)), Insertion::Faite); })), 0);
  // Refusing the critical confirmation ends the export before any file name is asked.
  dialogues->Repond("annuler");
  Declenche(Commande::mnuexportcompta);
  EXPECT_EQ(dialogues->questions().back().titre, "Confirmation");
  EXPECT_EQ(dialogues->questions().back().icone, Dialogues::Icone::Critique);

  // No extension typed: ".csv" is added. Amounts take the desktop's decimal comma.
  dialogues->Repond("ok");
  // The "ok" above passes the confirmation, and this answer is taken as the file name.
  dialogues->Repond(Q(dossier / "export"));
  Declenche(Commande::mnuexportcompta);
  EXPECT_TRUE(dialogues->textes().back().startsWith("Le fichier " + Q(dossier / "export.csv") + " est enregistré.\n"));
  const std::string octets = test::LitTout(dossier / "export.csv");
  // Traced for the Stylos line: day 3 and month 2 are padded to 03;02, the label is padded by 34
  // spaces, and the 12.5 expense is written as -12,50. Each field ends with ';' and the row starts
  // after a CRLF.
  EXPECT_NE(octets.find("\r\n03;02;Stylos" + std::string(34, ' ') + ";-12,50;"), std::string::npos) << octets;

  // A file that cannot be written is reported, not announced as saved.
  dialogues->Repond("ok");
  // The absent subfolder is never created, so opening the file for writing fails.
  dialogues->Repond(Q(dossier / "absent" / "export.csv"));
  Declenche(Commande::mnuexportcompta);
  EXPECT_TRUE(dialogues->textes().back().startsWith("Impossible d'écrire le fichier")) << dialogues->textes().back().toStdString();
}

TEST_F(CommandesEchanges, SoldesDUneCompteALAutre) {
  const auto a = Journal("Cab2026", [](Compta& c) {
    c.SoldeInitial = Mo(1000.5);
    c.CalculAuto = false;  // the exported balances are those of the lines all the same
    EXPECT_EQ(InsereLigne(c, test::Depense(30, 12, "Loyer", 200)), Insertion::Faite);
  });
  ASSERT_EQ(Ouvre(a), 0);
  ASSERT_EQ(Ouvre(Journal("Cab2027")), 1);

  Active(0);
  // The count taken here makes index debut the export's own message in the later slices.
  const auto debut = dialogues->textes().size();
  Declenche(Commande::mnuExporSolde);
  EXPECT_EQ(dialogues->textes().back(), "Exportation des soldes au 31/1 de " + Q(a) +
                                            " effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer le solde au 1/1.");
  const std::string bals = test::LitTout(dossier / "Bals.bal");
  // The 1000.5 opening balance less the 200 of rent gives 800.5, written last with a leading space
  // and a CRLF.
  EXPECT_TRUE(bals.ends_with("\r\n 800.5\r\n")) << bals;

  // Into the journal that wrote them: refused, nothing changes.
  const QString avertissement = "Attention il faut avoir auparavant exporté depuis une compta \nles soldes pour les "
                                "importer ici.\nL'importation écrasera les précédents soldes du 1/1.";
  Declenche(Commande::mnuImporterSolde);
  // The slice skips the export message and starts with the import's warning.
  EXPECT_EQ(dialogues->textes().mid(debut + 1), (QStringList{avertissement, "Vous importez dans la même compta!!"}));
  EXPECT_EQ(espace->compta(0).SoldeInitial, Mo(1000.5));
  EXPECT_FALSE(espace->compta(0).modifie());

  Active(1);
  dialogues->Repond("oui");
  Declenche(Commande::mnuImporterSolde);
  // The slice skips the export message and the two texts of the refused import.
  EXPECT_EQ(dialogues->textes().mid(debut + 3), (QStringList{avertissement, "Voulez vous importer les soldes venant de " + Q(a),
                                                     "Importation effectuée, les soldes sont importés."}));
  const Compta& b = espace->compta(1);
  EXPECT_EQ(b.SoldeInitial, Mo(800.5));
  EXPECT_TRUE(b.Modifs.LignesModifiees);
  // b holds no lines, so this balance equals the imported opening balance.
  EXPECT_EQ(espace->resultats(1).SoldeLigne[12][0], Mo(800.5));  // recomputed

  // A damaged file changes nothing.
  test::EcritTout(dossier / "Bals.bal", "Autre\r\n 1\r\n 2\r\n");
  Declenche(Commande::mnuImporterSolde);
  EXPECT_EQ(dialogues->textes().back(), "Il n'y a pas de fichier de solde à importer ou il est endommagé.");
  EXPECT_EQ(b.SoldeInitial, Mo(800.5));
}

TEST_F(CommandesEchanges, TotauxDesFraisImportes) {
  ASSERT_EQ(Ouvre(Journal("Groupe")), 0);
  const QString avertissement = "Attention il faut avoir auparavant exporté depuis une compta de groupe\nles totaux des "
                                "frais d'un médecin pour les importer ici.\nL'importation écrasera les précédents chiffres.";
  const auto debut = dialogues->textes().size();
  Declenche(Commande::mnuImporterFrais);
  EXPECT_EQ(dialogues->textes().mid(debut), (QStringList{avertissement, "Il n'y a pas de fichier de totaux de frais à importer ou "
                                                             "il est endommagé."}));
  // The first line names the source shown in the question, followed by FRAIS and 49 blocks of
  // number, label and amount i*100. The \xA3 byte in each label comes back as a comma in the
  // expected labels.
  std::string bal = "/c/Durand\r\nFRAIS \r\n";
  for (int i = 1; i <= 49; ++i) bal += " " + std::to_string(i) + " \r\nFrais\xA3 " + std::to_string(i) + "\r\n " + std::to_string(i * 100) + "\r\n";
  test::EcritTout(dossier / "Bal.bal", bal);

  dialogues->Repond("non");
  Declenche(Commande::mnuImporterFrais);
  EXPECT_EQ(dialogues->textes().back(), "Voulez vous importer les FRAIS  venant de /c/Durand");
  // Declining leaves entry 1 at its default value.
  EXPECT_EQ(espace->compta(0).FraisImportes[1], TotalColonne{});

  dialogues->Repond("oui");
  Declenche(Commande::mnuImporterFrais);
  EXPECT_TRUE(dialogues->textes().back().startsWith("Importation effectuée, les totaux importés pourront être modifiés."));
  const Compta& c = espace->compta(0);
  // Traced for i = 1: number 1, label "Frais, 1" and amount 100. For i = 49 the amount is 4900.
  EXPECT_EQ(c.FraisImportes[1], (TotalColonne{1, "Frais, 1", Mo(100)}));
  EXPECT_EQ(c.FraisImportes[49], (TotalColonne{49, "Frais, 49", Mo(4900)}));
  EXPECT_TRUE(c.Modifs.DonneesModifiees);
}

}  // namespace
}  // namespace qjk::ui
