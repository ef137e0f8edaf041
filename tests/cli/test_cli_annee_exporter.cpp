// qjk-cli annee-suivante and exporter: next year's journal written beside this year's, and the
// spreadsheet export's bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/main/carnolets.h"
#include "core/main/journal.h"
#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;
using test::Cli;

Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

// An expense line with the amount set in both Montant and MontantHT, 100 % professional, and
// columns 5 and 60, whose labels the exporter test then fills in.
Ecriture Depense(int jour, int mois, const char* libelle, double montant) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = Mo(montant);
  e.PourcentPro = Mo(100);
  e.Destination = 5;
  e.Origine = 60;
  return e;
}

// A group journal of two associates, saved: 1000 at 1 January, a December expense of 250 shared
// equally.
fs::path Cabinet(const test::DossierTemporaire& d) {
  auto c = std::make_unique<Compta>();
  // seulMedecin = false makes a group journal, as n->Groupe confirms after the carry-over.
  EXPECT_EQ(CreeCompta(*c, d / "Cab2026", OptionsCreation{.seulMedecin = false}), std::nullopt);
  c->NomsMedecins[1] = "Durand";
  c->NomsMedecins[2] = "Martin";
  // Names 3 to 10 are cleared so that only two associates remain.
  for (int a = 3; a <= 10; ++a) c->NomsMedecins[a].clear();
  c->SoldeInitial = Mo(1000);
  c->SoldeInitialMedecin[1] = Mo(400);
  c->SoldeInitialMedecin[2] = Mo(600);
  Ecriture e = Depense(12, 12, "Fournitures", 250);
  e.ModeRepartition = 1;
  EXPECT_EQ(InsereLigne(*c, e), Insertion::Faite);
  // An imported total for column 4, which the next year must start without.
  c->FraisImportes[4] = {4, "Frais de Durand", Mo(40)};
  c->Registre.Biens[0].Nature = "Echographe";
  EXPECT_EQ(EnregistreCompta(*c), std::nullopt);
  return d / "Cab2026";
}

TEST(CliAnneeSuivante, EcritLeNouveauCarnolet) {
  test::DossierTemporaire d;
  const fs::path ancienne = Cabinet(d);
  auto r = Cli({"annee-suivante", ancienne.string(), "Cab2027"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  // On success the command prints only the new journal's path.
  EXPECT_EQ(r.sortie, (d / "Cab2027").string() + "\n");

  auto n = std::make_unique<Compta>();
  ASSERT_EQ(ChargeCompta(*n, d / "Cab2027").erreur, std::nullopt);
  // 1000 less the 250 expense gives 750.
  EXPECT_EQ(n->SoldeInitial, Mo(750));
  // The 250 expense is shared equally, 125 each: 400 - 125 = 275 and 600 - 125 = 475.
  EXPECT_EQ(n->SoldeInitialMedecin[1], Mo(275));
  EXPECT_EQ(n->SoldeInitialMedecin[2], Mo(475));
  EXPECT_EQ(n->NomsMedecins[2], "Martin");
  EXPECT_TRUE(n->Groupe);
  // The new year starts with no lines; December is checked because that is where the expense was.
  EXPECT_EQ(NombreLignes(*n, 12), 0);
  EXPECT_EQ(n->FraisImportes[4], TotalColonne{});
  EXPECT_EQ(n->Registre.Biens[0].Nature, "Echographe");

  struct Cas {
    const char* nom;
    const char* message;
  };
  // Refused: an existing name, the current name, names holding a path separator, and the reserved
  // name "structure".
  const Cas refus[] = {{"Cab2027", "existe déjà"}, {"Cab2026", "même nom"}, {"../Cab2028", "Nom non valide"},
                       {"a/b", "Nom non valide"}, {"structure", "'structure'"}};
  for (const Cas& c : refus) {
    auto k = Cli({"annee-suivante", ancienne.string(), c.nom});
    EXPECT_EQ(k.code, 1) << c.nom;
    EXPECT_NE(k.erreurs.find(c.message), std::string::npos) << k.erreurs;
    EXPECT_TRUE(k.sortie.empty());
  }
  // The refused "../Cab2028" must leave nothing in the parent folder.
  EXPECT_FALSE(fs::exists(d.chemin().parent_path() / "Cab2028.qjs"));
  EXPECT_EQ(Cli({"annee-suivante", (d / "Absent").string(), "X"}).code, 1);
}

TEST(CliExporter, OctetsDuFichier) {
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  ASSERT_EQ(CreeCompta(*c, d / "Cab", OptionsCreation{}), std::nullopt);
  c->LibellesColonnes[5] = "Petit matériel";
  c->LibellesColonnes[60] = "Compte pro";
  ASSERT_EQ(InsereLigne(*c, Depense(3, 2, "Stylos, papier", 12.345)), Insertion::Faite);
  ASSERT_EQ(EnregistreCompta(*c), std::nullopt);

  auto r = Cli({"exporter", (d / "Cab").string(), (d / "cab.csv").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, (d / "cab.csv").string() + "\n");
  // The comma in the label becomes a blank and the label is padded to 40 characters (14 + 26). The
  // amount is -12.34, columns show their labels, and lines end in CR LF.
  const std::string ligne = "03;02;Stylos  papier" + std::string(26, ' ') + ";-12.34;Petit mat\xE9riel;Compte pro;;100\r\n";
  EXPECT_EQ(test::LitTout(d / "cab.csv"),
            "Jour;Mois;Libell\xE9;Montant;Destination frais;Origine frais;Type Encaissement recettes;% pro frais\r\n" +
                ligne);
  ASSERT_EQ(Cli({"exporter", (d / "Cab").string(), (d / "cab.csv").string(), "--virgule"}).code, 0);
  // --virgule writes the decimal separator as a comma.
  EXPECT_NE(test::LitTout(d / "cab.csv").find(";-12,34;"), std::string::npos);

  // A missing target folder exits 1 and names the file.
  auto k = Cli({"exporter", (d / "Cab").string(), (d / "absent" / "cab.csv").string()});
  EXPECT_EQ(k.code, 1);
  EXPECT_NE(k.erreurs.find("cab.csv"), std::string::npos) << k.erreurs;
}

}  // namespace
}  // namespace qjk
