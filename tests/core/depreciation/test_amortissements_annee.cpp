// The year's depreciation: which assets count and for how much, the totals the 2035 takes, the
// proposed year and the printed statement.
#include <gtest/gtest.h>

#include <memory>

#include "core/depreciation/amortissements_annee.h"
#include "core/workspace/imprimante_texte.h"

namespace qjk {
namespace {

// Amounts are held in ten-thousandths of a euro. E(200, 50) is 200 × 10000 + 50 × 100 = 2000500,
// that is 200.50.
Monnaie E(std::int64_t euros, std::int64_t centimes = 0) {
  return Monnaie::depuisDixMilliemes(euros * 10000 + centimes * 100);
}

// The depreciable base and its cap are the price less recoverable VAT: 1200 - 200 = 1000 for the
// chair. Each pair gives (earlier depreciation, year's allocation) for consecutive years from
// premiereAnnee, with rows numbered from 1.
Bien Actif(std::string nature, std::string date, std::string mode, Monnaie prix, Monnaie tva, int premiereAnnee,
           std::vector<std::pair<Monnaie, Monnaie>> lignes) {
  Bien b;
  b.Nature = std::move(nature);
  b.DateAchat = std::move(date);
  b.Mode = std::move(mode);
  b.PrixTTC = prix;
  b.TvaRecuperable = tva;
  b.BaseAmortissable = b.ValeurAmortissableMax = prix - tva;
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    b.Tableau[k].No = static_cast<std::int16_t>(k + 1);
    b.Tableau[k].Annee = premiereAnnee + static_cast<int>(k);
    b.Tableau[k].AmortAnterieur = lignes[k].first;
    b.Tableau[k].Dotation = lignes[k].second;
  }
  return b;
}

std::unique_ptr<RegistreBiens> Cabinet() {
  auto r = std::make_unique<RegistreBiens>();
  r->Biens[0] = Actif("Fauteuil", "01/01/2006", "L", E(1200), E(200), 2006,
                      {{E(0), E(200)}, {E(200), E(200)}, {E(400), E(200, 50)}, {E(600, 50), E(200)}});
  r->Biens[0].Taux = E(20);
  // The spaces around the date are trimmed in the grid.
  r->Biens[1] = Actif("Voiture, break", " 15/03/2007 ", "D", E(23920), E(3920), 2007,
                      {{E(0), E(5833, 33)}, {E(5833, 33), E(1000)}});
  // Takes 50 % of the year's allocation: 1000 becomes 500 in 2008.
  r->Biens[1].PourcentageDotation = 50;
  r->Biens[2] = Actif("Ancien ordinateur", "01/10/2001", "E", E(1500), E(0), 2001, {{E(0), E(375)}, {E(375), E(1125)}});
  r->Biens[3] = Actif("Vendu", "01/01/2007", "L", E(9000), E(0), 2007, {{E(0), E(3000)}, {E(3000), E(3000)}});
  // Marked as sold, it is absent from the 2008 grid and from BiensAnnee.
  r->Biens[3].SortiPatrimoine = -1;
  r->Biens[4] = Actif("Après la fin", "01/01/2007", "L", E(100), E(0), 2007, {{E(0), E(100)}});
  r->Biens[4].Nature.clear();  // the register ends at the first free place
  r->DotationSCM = E(800);
  return r;
}

// For 2008 the chair reads its third row (earlier 400, year 200.50). The bases add up to 1000 +
// 20000 + 1500 = 22500. The year's allocations add up to 200 + 500 + 0 = 700, which the SCM's 800
// brings to 1500.
TEST(AmortissementsAnnee, GrilleEtTotaux) {
  auto r = Cabinet();
  TableauAmortissementsAnnee a = CalculeAmortissementsAnnee(*r, 2008, ',');
  using R = RangeeAmortissementsAnnee;
  const std::vector<R> attendu{
      {"No", "Nature", "Date achat", "Prix tt", "Tva", "Valeur hors", "Taux", "Amortis.", "Amortis."},
      {"", "des immobil.", "mise en serv", "Tva comprise", "déductible", "Tva déduct", "d'amortis.", "antérieurs",
       "de l'année"},
      // 200.50 for the year: whole euros, a half to the even neighbour.
      {"  0", "Fauteuil       ", "01/01/2006", "1200", "200", "1000", "20", "400", "200"},
      // Half of the year's 1000.
      {"  0", "Voiture, break ", "15/03/2007", "23920", "3920", "20000", "   D", "5833", "500"},
      // Its table ends in 2002: all of it is earlier depreciation, nothing for the year.
      {"  0", "Ancien ordinate", "01/10/2001", "1500", "", "1500", "   E", "1500", ""},
      {},
      {},
      {"", "", "Amort SCM:", "", "", "", "", "", "800"},
      {"", "", "TT tableau:", "", "", "22500", "", "", "700"},
      {"", "", "TT tab+SCM:", "", "", "", "", "", "1500"}};
  EXPECT_EQ(a.grille, attendu);
  EXPECT_EQ(a.TotalImmobilisationsAnnee, E(22500));
  EXPECT_EQ(a.TotalAmortissementsAnnee, E(1500));

  // Only the three assets shown in the grid are returned. The chair's RangAnnee is 2008 - 2006 =
  // 2. The old computer, whose table ended in 2002, gets -1.
  std::vector<Bien> biens = BiensAnnee(*r, 2008);
  ASSERT_EQ(biens.size(), 3u);
  EXPECT_EQ(biens[0].RangAnnee, E(2));
  EXPECT_EQ(biens[2].RangAnnee, E(-1));
}

// With no asset, the total is the SCM alone. The grid keeps 2 header, 2 blank and 3 total lines, 7
// in all.
TEST(AmortissementsAnnee, SansBienSeuleLaSCM) {
  auto r = std::make_unique<RegistreBiens>();
  r->DotationSCM = E(800);
  TableauAmortissementsAnnee a = CalculeAmortissementsAnnee(*r, 2008, '.');
  EXPECT_EQ(a.TotalImmobilisationsAnnee, E(0));
  EXPECT_EQ(a.TotalAmortissementsAnnee, E(800));
  EXPECT_EQ(a.grille.size(), 7u);
}

// Only the file name counts, not its folders. Next year's journal (2026 seen in 2025) is accepted,
// but 2027 and 1979 are not. When two years appear, the smaller one came back in both cases shown.
TEST(AmortissementsAnnee, AnneeProposee) {
  using std::chrono::year;
  struct Cas {
    const char* journal;
    int enCours;
    std::optional<int> annee;
  } cas[] = {{"/home/moi/QJK/Compta2007", 2025, 2007},
             {"/home/moi/2021/Compta", 2025, std::nullopt},  // folders do not count
             {"Cabinet 2024", 2025, 2024},
             {"Exemple2026", 2025, 2026},  // next year's journal, made in December
             {"Compta2027", 2025, std::nullopt},
             {"C19992000", 2025, 1999},
             {"a2008b2007", 2025, 2007},  // counting up, not reading left to right
             {"Compta1979", 2025, std::nullopt}};
  for (const Cas& c : cas) EXPECT_EQ(AnneeParDefaut(c.journal, year{c.enCours}), c.annee) << c.journal;

  EXPECT_EQ(AnneeDeReponse("2008"), 2008);
  // The answer is rounded: 2007.6 becomes 2008. Empty, blank, non-numeric or zero answers give no
  // year.
  EXPECT_EQ(AnneeDeReponse(" 2007.6"), 2008);
  for (const char* rien : {"", "abc", "0", "  "}) EXPECT_EQ(AnneeDeReponse(rien), std::nullopt) << rien;
}

// Texts placed at print columns, as on paper (widths in characters, not UTF-8 bytes).
std::string Colonnes(std::vector<std::pair<std::size_t, std::string>> morceaux) {
  std::string s;
  std::size_t largeur = 0;
  for (auto& [colonne, texte] : morceaux) {
    // Pads with spaces up to the column. Columns must come in increasing order, each at or past
    // the end of the previous text.
    s.append(colonne - largeur, ' ');
    s += texte;
    largeur = colonne;
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are not counted, so "déductible"
    // advances 10 columns, not 11.
    for (unsigned char o : texte) largeur += (o & 0xC0) != 0x80;
  }
  return s;
}

// One asset with a base of 1000 and an allocation of 200 in 2008. Adding the SCM's 800 gives 1000
// in the last total.
TEST(AmortissementsAnnee, Impression) {
  auto r = std::make_unique<RegistreBiens>();
  r->Biens[0] = Actif("Fauteuil de consultation", "01/01/2006", "L", E(1200), E(200), 2006,
                      {{E(0), E(200)}, {E(200), E(200)}, {E(400), E(200)}});
  r->Biens[0].Taux = E(20);
  r->DotationSCM = E(800);
  ImprimanteTexte p;
  EXPECT_EQ(ImprimeAmortissementsAnnee(p, CalculeAmortissementsAnnee(*r, 2008, '.'), "2008"), "");
  ASSERT_EQ(p.documents().size(), 1u);
  const std::vector<LigneImprimee>& lignes = p.documents()[0].pages.at(0).lignes;
  const std::vector<std::string> attendu{
      "",
      "             AMORTISSEMENTS DE L'ANNEE :2008",
      "",
      Colonnes({{1, "No"}, {5, "Nature"}, {28, "Date achat"}, {43, "Prix tt"}, {58, "Tva"}, {70, "Valeur hors"},
                {86, "Taux"}, {100, "Amortis."}, {115, "Amortis."}}),
      Colonnes({{5, "des immobil."}, {28, "mise en serv"}, {43, "Tva comprise"}, {58, "déductible"},
                {70, "Tva déduct"}, {86, "d'amortis."}, {100, "antérieurs"}, {115, "de l'année"}}),
      // The nature is cut to 15 characters in the grid.
      Colonnes({{1, "  0"}, {5, "Fauteuil de con"}, {28, "01/01/2006"}, {43, "1200"}, {58, "200"}, {70, "1000"},
                {86, "20"}, {100, "400"}, {115, "200"}}),
      "",
      "",
      Colonnes({{28, "Amort SCM:"}, {115, "800"}}),
      Colonnes({{28, "TT tableau:"}, {70, "1000"}, {115, "200"}}),
      Colonnes({{28, "TT tab+SCM:"}, {115, "1000"}})};
  ASSERT_EQ(lignes.size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(lignes[i].texte, attendu[i]) << "line " << i;
    // Only the three title lines are bold, and every line uses the same font and size.
    EXPECT_EQ(lignes[i].gras, i < 3) << "line " << i;
    EXPECT_EQ(lignes[i].police, "System");
    EXPECT_EQ(lignes[i].taille, 10);
  }
}

}  // namespace
}  // namespace qjk
