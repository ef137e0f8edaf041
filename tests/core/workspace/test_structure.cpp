// Structure file: defaults the reader fills in, round trips, values out of range, derived
// lists, recovery from another journal, and the help lines.
#include <gtest/gtest.h>

#include <memory>

#include "core/workspace/colonnes.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/structure.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// The file's lines, to edit one value and join them again.
std::vector<std::string> Lignes(std::string_view octets) {
  // Splits the bytes into lines with LecteurLignes until it reports the end.
  std::vector<std::string> l;
  LecteurLignes f(octets);
  while (!f.fin()) l.emplace_back(f.suivante());
  return l;
}
std::string Joint(const std::vector<std::string>& lignes, std::size_t n) {
  std::string s;
  // Rejoins the first n lines with AjouteLigne; an n beyond the count takes them all. This lets a
  // test cut the file after any line.
  for (std::size_t i = 0; i < n && i < lignes.size(); ++i) AjouteLigne(s, lignes[i]);
  return s;
}

// Line numbers (0-based) of the file's sections.
constexpr std::size_t Correspondance = 200 + 400;
constexpr std::size_t Medecins = Correspondance + 100;
constexpr std::size_t Chiffres = Medecins + 10;
constexpr std::size_t Repartition = Chiffres + 120;
constexpr std::size_t Reglages = Repartition + 101;
constexpr std::size_t Options = Reglages + 10;
constexpr std::size_t Presentation4 = Options + 3;
constexpr std::size_t LignesComplet = Presentation4 + 100;

// A structure with every label the reader would otherwise fill in.
std::unique_ptr<Compta> Complete() {
  // The reader has nothing to fill in for this journal, which the round trip checks through
  // StructureModifiee. "Loyer, charges" and a doctor's name also carry a comma.
  auto c = test::JournalVide();
  c->LibellesColonnes[1] = "Loyer, charges";
  c->LibellesColonnes[2] = "CSG déduct";
  c->LibellesColonnes[57] = "Madelin";
  c->LibellesColonnes[58] = "Divers";
  c->LibellesColonnes[59] = "CB";
  c->LibellesColonnes[93] = "Emprunts";
  c->Presentations[0][0] = 90;
  c->Presentations[3][99] = 130;
  c->Presentations[4][5] = 197;
  c->Correspondance2035[1] = 15;
  c->NomsMedecins[1] = "Dr Martin, Paul";
  c->NomsMedecins[2] = "Dr Roux";
  c->ChiffreAffaires[11][2] = Monnaie::depuisDixMilliemes(123456789);
  c->RepartitionColonne[100] = 3;
  c->RepartitionDefaut = 4;
  c->MoisCourant = 7;
  c->PresentationCourante = 4;
  c->Groupe = true;
  c->GereTVA = true;
  c->TaillePolice = TailleCaracteres::Grande;
  c->OptionsRecettes = "1010000000";
  c->ReserveStructure = {-3, 12};
  return c;
}

TEST(Structure, RelectureOctetPourOctet) {
  const std::string octets = ContenuStructure(*Complete());
  // 1044 lines, the whole file.
  EXPECT_EQ(Lignes(octets).size(), LignesComplet);
  auto c = test::JournalVide();
  RapportStructure r = LitContenuStructure(*c, octets);
  EXPECT_FALSE(r.tronque);
  EXPECT_EQ(r.valeursCorrigees, 0);
  EXPECT_FALSE(c->Modifs.StructureModifiee);  // nothing to fill in
  EXPECT_EQ(c->LibellesColonnes[1], "Loyer, charges");
  EXPECT_EQ(c->NomsMedecins[1], "Dr Martin, Paul");
  // The comma of a label is written as the byte A3.
  EXPECT_NE(octets.find("Loyer\xA3 charges\r\n"), std::string::npos);
  EXPECT_EQ(ContenuStructure(*c), octets);
}

TEST(Structure, EcritureSurDisqueGardeLaVersionPrecedente) {
  test::DossierTemporaire d;
  auto c = Complete();
  // EcritStructure returns no error on success; the second write keeps the first file as .zjs.
  ASSERT_FALSE(EcritStructure(*c, d / "J"));
  const std::string premier = test::LitTout(d / "J.qjs");
  c->MoisCourant = 3;
  ASSERT_FALSE(EcritStructure(*c, d / "J"));
  EXPECT_EQ(test::LitTout(d / "J.zjs"), premier);
  auto relu = test::JournalVide();
  ASSERT_TRUE(ChargeStructure(*relu, d / "J").lu());
  EXPECT_EQ(relu->MoisCourant, 3);
  EXPECT_EQ(relu->ChiffreAffaires[11][2], Monnaie::depuisDixMilliemes(123456789));
}

TEST(Structure, LibelleCSGAjouteApresLeDernierFrais) {
  struct Cas {
    int derniers;       // labels 1..derniers used
    int attendu;        // kind that receives "CSG déduct", 0 for none
  };
  // Labels 1 to 30 in use put "CSG déduct" in 31, and 1 to 49 put it in 50; with no expense label
  // at all, none is added. Checking up to 50 proves the label lands in exactly one place, and the
  // journal is marked changed only when it is added.
  for (Cas cas : {Cas{30, 31}, Cas{49, 50}, Cas{0, 0}}) {
    auto source = Complete();
    for (int k = 1; k <= 49; ++k) source->LibellesColonnes[k] = k <= cas.derniers ? "F" + std::to_string(k) : "";
    auto c = test::JournalVide();
    LitContenuStructure(*c, ContenuStructure(*source));
    SCOPED_TRACE(cas.derniers);
    for (int k = 1; k <= 50; ++k) EXPECT_EQ(c->LibellesColonnes[k] == "CSG déduct", k == cas.attendu) << k;
    EXPECT_EQ(c->Modifs.StructureModifiee, cas.attendu != 0);
  }
}

TEST(Structure, LibellesDeRecettesEtOptionsParDefaut) {
  auto source = Complete();
  // A blank label counts as empty and gets its default. A three-character options string is
  // replaced by ten zeros. ListeRecettes[5] shows label 58 after its default is set.
  source->LibellesColonnes[57] = "   ";
  source->LibellesColonnes[58] = "";
  source->LibellesColonnes[59] = "";
  source->OptionsRecettes = "101";
  auto c = test::JournalVide();
  LitContenuStructure(*c, ContenuStructure(*source));
  EXPECT_EQ(c->LibellesColonnes[57], "Char Soc Fac");
  EXPECT_EQ(c->LibellesColonnes[58], "Autres rct");
  EXPECT_EQ(c->LibellesColonnes[59], "Carte bancair");
  EXPECT_EQ(c->ListeRecettes[5], "Autres rct");
  EXPECT_EQ(c->OptionsRecettes, "0000000000");
  EXPECT_TRUE(c->Modifs.StructureModifiee);
}

TEST(Structure, AncienFichierSansPresentationTva) {
  auto source = Complete();
  source->Presentations[4].fill(7);
  const auto lignes = Lignes(ContenuStructure(*source));
  const std::vector<std::int16_t> tva = {90, 91, 92, 196, 195, 197, 56, 97, 55, 54, 81, 99, 98};
  // Ending after the settings, or in the middle of layout 4: the VAT view replaces its start.
  for (std::size_t fin : {Presentation4, Presentation4 + 20}) {
    SCOPED_TRACE(fin);
    auto c = test::JournalVide();
    RapportStructure r = LitContenuStructure(*c, Joint(lignes, fin));
    EXPECT_FALSE(r.tronque);
    EXPECT_TRUE(c->Modifs.StructureModifiee);
    for (std::size_t p = 0; p < 100; ++p) {
      // For fin = Presentation4 + 20, entries 0 to 12 are the VAT columns, 13 to 19 keep the 7
      // read from the file, and 20 onward are 0. For fin = Presentation4, only the VAT columns and
      // zeros remain. Neither file counts as cut.
      const std::int16_t attendu = p < tva.size() ? tva[p] : (p < fin - Presentation4 ? 7 : 0);
      EXPECT_EQ(c->Presentations[4][p], attendu) << p;
    }
    EXPECT_EQ(c->MoisCourant, 7);  // the settings before it were read
  }
}

TEST(Structure, FichierCoupeAvantLesReglages) {
  const auto lignes = Lignes(ContenuStructure(*Complete()));
  auto c = test::JournalVide();
  // Medecins + 1 lines end right after the first doctor's name, so name 1 is read and name 2 stays
  // empty. The report is cut but still counts as read.
  RapportStructure r = LitContenuStructure(*c, Joint(lignes, Medecins + 1));
  EXPECT_TRUE(r.tronque);
  EXPECT_TRUE(r.lu());
  EXPECT_EQ(c->NomsMedecins[1], "Dr Martin, Paul");
  EXPECT_EQ(c->NomsMedecins[2], "");
  EXPECT_EQ(c->Presentations[4][0], 90);  // the VAT view all the same
}

TEST(Structure, ValeursHorsLimites) {
  auto lignes = Lignes(ContenuStructure(*Complete()));
  // Layout entries out of range, such as 500 and -4, become 0.
  lignes[200] = " 500 ";                 // a column kind of layout 0
  lignes[Presentation4 + 1] = "-4 ";     // a column kind of layout 4
  lignes[Correspondance + 3] = " 9999 "; // a 2035 record
  lignes[Repartition + 7] = " 9 ";
  lignes[Reglages + 0] = " 12 ";         // RepartitionDefaut
  lignes[Reglages + 1] = " 13 ";         // MoisCourant
  lignes[Reglages + 2] = " 5 ";          // PresentationCourante
  lignes[Reglages + 5] = " 2 ";          // Couleurs: highlight is not kept
  auto c = test::JournalVide();
  RapportStructure r = LitContenuStructure(*c, Joint(lignes, lignes.size()));
  // Eight lines are edited and seven corrections are counted. MoisCourant 13 falls back to 1, not
  // 0, and the Couleurs value 2 reads as EnCouleur.
  EXPECT_EQ(r.valeursCorrigees, 7);
  EXPECT_EQ(c->Presentations[0][0], 0);
  EXPECT_EQ(c->Presentations[4][1], 0);
  EXPECT_EQ(c->Correspondance2035[3], 0);
  EXPECT_EQ(c->RepartitionColonne[7], 0);
  EXPECT_EQ(c->RepartitionDefaut, 0);
  EXPECT_EQ(c->MoisCourant, 1);
  EXPECT_EQ(c->PresentationCourante, 0);
  EXPECT_EQ(c->Couleurs, ModeCouleurs::EnCouleur);
}

TEST(Structure, ListesDerivees) {
  auto source = Complete();
  source->LibellesColonnes[12] = "Honoraires";
  source->LibellesColonnes[60] = "Cpt pro";
  source->LibellesColonnes[69] = "Dernier";
  source->LibellesColonnes[51] = "Amortir";
  auto c = test::JournalVide();
  LitContenuStructure(*c, ContenuStructure(*source));
  // ListeDestinations[i] shows expense column i - 3: "Cpt: ", the number left-aligned in five
  // characters, then its label. An empty label leaves only the prefix, and ListeDestinations[1] is
  // label 51.
  EXPECT_EQ(c->ListeDestinations[4], "Cpt: 1    Loyer, charges");
  EXPECT_EQ(c->ListeDestinations[15], "Cpt: 12   Honoraires");
  EXPECT_EQ(c->ListeDestinations[16], "Cpt: 13   ");
  EXPECT_EQ(c->ListeDestinations[1], "Amortir");
  // ListeOrigines[k] is label 59 + k, so [1] is label 60 and [10] is label 69.
  EXPECT_EQ(c->ListeOrigines[1], "Cpt pro");
  EXPECT_EQ(c->ListeOrigines[10], "Dernier");
  const std::array<std::string, 7> recettes = {"", "Emprunts", "", "", "", "Divers", "CB"};
  // In ListeRecettes, [1] is label 93, [5] label 58 and [6] label 59; the other entries stay empty
  // here.
  EXPECT_EQ(c->ListeRecettes, recettes);
}

TEST(Structure, RecupereLesColonnesSeulement) {
  test::DossierTemporaire d;
  auto autre = test::JournalVide();
  for (int k = 1; k <= 5; ++k) autre->LibellesColonnes[k] = "Autre " + std::to_string(k);
  autre->Presentations[1][0] = 91;
  autre->Presentations[4][0] = 56;
  autre->Correspondance2035[2] = 9;
  autre->NomsMedecins[1] = "Dr Autre";
  autre->MoisCourant = 11;
  ASSERT_FALSE(EcritStructure(*autre, d / "Autre"));

  auto c = Complete();
  // A full copy taken before recovery, to compare what recovery must leave alone.
  const auto avant = std::make_unique<Compta>(*c);
  c->Modifs.StructureModifiee = false;
  // Recovery takes the other journal's column labels, its layouts 0 and 1 and its 2035
  // correspondence, then fills defaults. The other file uses expense labels 1 to 5, so "CSG
  // déduct" goes to 6, and its blank label 58 gets "Autres rct". Its zero layout 0 replaces the 90
  // set here.
  RapportStructure r = RecupereStructure(*c, d / "Autre");
  ASSERT_TRUE(r.lu());
  EXPECT_EQ(c->LibellesColonnes[3], "Autre 3");
  EXPECT_EQ(c->LibellesColonnes[6], "CSG déduct");  // first empty expense label
  EXPECT_EQ(c->LibellesColonnes[58], "Autres rct");
  EXPECT_EQ(c->ListeDestinations[5], "Cpt: 2    Autre 2");
  EXPECT_EQ(c->Presentations[1][0], 91);
  EXPECT_EQ(c->Presentations[0][0], 0);
  EXPECT_EQ(c->Correspondance2035[2], 9);
  EXPECT_TRUE(c->Modifs.StructureModifiee);
  // What belongs to this journal stays.
  EXPECT_EQ(c->NomsMedecins, avant->NomsMedecins);
  EXPECT_EQ(c->ChiffreAffaires, avant->ChiffreAffaires);
  EXPECT_EQ(c->Presentations[4], avant->Presentations[4]);
  EXPECT_EQ(c->MoisCourant, avant->MoisCourant);
  EXPECT_EQ(c->OptionsRecettes, avant->OptionsRecettes);
}

TEST(Structure, RecuperationImpossibleNeChangeRien) {
  test::DossierTemporaire d;
  auto c = Complete();
  const auto avant = std::make_unique<Compta>(*c);
  // A missing file and a two-line file both leave labels, layouts and the changed flag as they
  // were; the cut file reports tronque.
  EXPECT_TRUE(RecupereStructure(*c, d / "Absent").absent);
  test::EcritTout(d / "Coupe.qjs", "Un\r\nDeux\r\n");
  EXPECT_TRUE(RecupereStructure(*c, d / "Coupe").tronque);
  EXPECT_EQ(c->LibellesColonnes, avant->LibellesColonnes);
  EXPECT_EQ(c->Presentations, avant->Presentations);
  EXPECT_EQ(c->Modifs.StructureModifiee, avant->Modifs.StructureModifiee);
}

// The message gives the full path with .qjs, then the file name alone and the folder it should be
// in.
TEST(Structure, MessageDeFichierManquant) {
  // The message names the journal's own file and folder.
  EXPECT_EQ(MessagePasDeStructure("/home/moi/QJK/Compta 2026"),
            "Erreur pas de fichier /home/moi/QJK/Compta 2026.qjs  Vérifier que 'Compta 2026.qjs' est bien dans le "
            "répertoire '/home/moi/QJK'");
}

TEST(AidesColonnes, LignesDesRecettesSelonLeCarnolet) {
  auto c = test::JournalVide();
  c->LibellesColonnes[94] = "  Chèques ";
  c->LibellesColonnes[59] = "Carte bancair";
  ConstruitListes(*c);
  const AidesColonnes a = ConstruitAides(c.get());
  // Receipt columns quote their label with surrounding spaces removed, so "  Chèques " gives
  // "Chèques". An empty label leaves the sentence ending in "par ".
  EXPECT_EQ(a[94], "Colonne indiquant les recettes par Chèques");
  EXPECT_EQ(a[59], "Colonne indiquant les recettes par Carte bancair");
  EXPECT_EQ(a[93], "Colonne indiquant les recettes par ");
  // Expense columns 1 and 49 share the same help text.
  EXPECT_EQ(a[1], a[49]);
  EXPECT_EQ(a[69], "Origine d'une dépense: Frais payé avec.");
  EXPECT_EQ(a[70], "");
  EXPECT_EQ(a[99], "Colonne mode de paiement: mettre le numéro du chèque ou  CB, TIP, PRE (prélèvement), VIR (virement).");
  // Indexes 0 and 200 have no help.
  EXPECT_EQ(a[0], "");
  EXPECT_EQ(a[200], "");
  // Without a journal, receipt column 94 gets the sentence with no label.
  EXPECT_EQ(ConstruitAides(nullptr)[94], "Colonne indiquant les recettes par ");
}

}  // namespace
}  // namespace qjk
