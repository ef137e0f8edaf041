// Money: exact sums, ties-to-even rounding wherever a double or a product is involved,
// the leading-number reading and the number forms of the files.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/compute/arrondi.h"
#include "core/workspace/monnaie.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Takes ten-thousandths directly, so M(12345000) is 1234.5.
Monnaie M(std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); }

TEST(Monnaie, DepuisDoubleArrondiAuPairLePlusProche) {
  struct Cas { double v; std::int64_t attendu; };
  // Halves go to the even neighbour: 0.00025 is 2.5 ten-thousandths and gives 2, 0.00075 is 7.5
  // and gives 8, and 0.00005 is 0.5 and gives 0.
  for (auto [v, attendu] : {Cas{0.00005, 0}, Cas{0.00025, 2}, Cas{-0.00025, -2}, Cas{0.00075, 8},
                            Cas{1.23456, 12346}, Cas{65.5957, 655957}, Cas{-2.5, -25000}}) {
    auto m = Monnaie::depuisDouble(v);
    ASSERT_TRUE(m) << v;
    EXPECT_EQ(m->dixMilliemes(), attendu) << v;
  }
  // A value beyond the range, or NaN, gives an empty optional.
  EXPECT_FALSE(Monnaie::depuisDouble(1e300));
  EXPECT_FALSE(Monnaie::depuisDouble(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Monnaie, ProduitArrondiEtSommesSaturees) {
  EXPECT_EQ((M(15000) * M(3333)).dixMilliemes(), 5000);  // 1.5 x 0.3333 = 0.49995 -> 0.5000 (tie to even)
  EXPECT_EQ((M(25000) * M(1)).dixMilliemes(), 2);         // 2.5 x 0.0001 = 0.00025 -> 0.0002
  EXPECT_EQ((M(-25000) * M(3)).dixMilliemes(), -8);       // -0.00075 -> -0.0008
  const Monnaie max = M(std::numeric_limits<std::int64_t>::max());
  // Sums and differences saturate at the int64 limits instead of wrapping: max plus one stays max,
  // and -max - 10 stops at min.
  EXPECT_EQ(max + M(1), max);
  EXPECT_EQ(-max - M(10), M(std::numeric_limits<std::int64_t>::min()));
}

TEST(Monnaie, ArrondiCentimes) {
  struct Cas { std::int64_t v, attendu; };
  for (auto [v, attendu] : {Cas{23450, 23400}, Cas{23550, 23600}, Cas{-23450, -23400}, Cas{23451, 23500},
                            Cas{-23551, -23600}, Cas{0, 0}}) {
    // Rounding to cents ties to even: 2.3450 gives 2.34 and 2.3550 gives 2.36. 2.3451 is past the
    // tie and gives 2.35.
    EXPECT_EQ(ArrondiCentimes(M(v)).dixMilliemes(), attendu) << v;
  }
}

TEST(Monnaie, ConversionsFrancEuro) {
  struct Cas { const char* texte; bool versFranc; std::int64_t attendu; };
  // Results are whole cents (656000 is 65.60, 152400 is 15.24). Text that reads as no number, and
  // a number too large, both give 0. " 1.5 euros" is read from its leading number.
  for (auto [texte, versFranc, attendu] :
       {Cas{"10", true, 656000}, Cas{"100", false, 152400}, Cas{"abc", true, 0}, Cas{"", false, 0},
        Cas{" 1.5 euros", true, 98400}, Cas{"-100", false, -152400},
        Cas{"99999999999999999999999", true, 0}}) {
    Monnaie m = versFranc ? ConvertitEuroFranc(texte) : ConvertitFrancEuro(texte);
    EXPECT_EQ(m.dixMilliemes(), attendu) << texte;
  }
}

TEST(Nombres, LectureDuNombreDeDebut) {
  struct Cas { const char* texte; std::int64_t attendu; };
  // Reading stops at the first character that is not part of the number, so "12abc" and "12,50"
  // both give 12. A fifth decimal rounds ties to even: 1.23455 gives 12346, 1.23445 gives 12344,
  // and 1.234450001, past the tie, gives 12345. "922337203685477.5808" is one ten-thousandth past
  // the largest int64 amount and reads as 0.
  for (auto [texte, attendu] :
       {Cas{" 1234.5", 12345000}, Cas{"-12.25 ", -122500}, Cas{"  0", 0}, Cas{"+3", 30000}, Cas{".5", 5000},
        Cas{"12abc", 120000}, Cas{"abc", 0}, Cas{"", 0}, Cas{"-", 0}, Cas{"1.23455", 12346},
        Cas{"1.23445", 12344}, Cas{"1.234450001", 12345}, Cas{"12,50", 120000}, Cas{"\t7\r", 70000},
        Cas{"922337203685477.5808", 0}, Cas{"00000000000000000000000000000000001", 10000}}) {
    EXPECT_EQ(LitMontant(texte).dixMilliemes(), attendu) << texte;
  }
  EXPECT_EQ(LitEntier16(" 12 "), 12);
  EXPECT_EQ(LitEntier16("2.5"), 2);  // whole number by ties to even
  EXPECT_EQ(LitEntier16("3.5"), 4);
  // LitEntier16 clamps to the int16 range, so 70000 gives 32767 and -70000 gives -32768.
  EXPECT_EQ(LitEntier16("70000"), 32767);
  EXPECT_EQ(LitEntier16("-70000"), -32768);
  EXPECT_EQ(LitEntier32("x"), 0);
}

TEST(Nombres, NombresTapesALaFrancaise) {
  struct Cas {
    const char* texte;
    std::optional<double> attendu;
  };
  // A space or no-break space groups digits only when exactly three follow, so "1 23" and "1 2345"
  // stop at 1. The comma is the decimal mark and a second comma ends the number ("1,2,3" gives
  // 1.2). Text with no digit gives no value.
  const Cas cas[] = {
      {"1 234,50", 1234.5},           {"1\u00A0234,50", 1234.5},  // no-break space
      {"1\u202F234\u202F567,5", 1234567.5},                     // narrow no-break spaces
      {" 12,5 ", 12.5},               {"12.5", 12.5},        {"-1 000", -1000},
      {"+50", 50},                    {"0,004", 0.004},      {"1 23", 1},  // "23" is no group of three
      {"12 %", 12},                   {"1 2345", 1},         {"abc", std::nullopt},
      {"", std::nullopt},             {"  ", std::nullopt},  {",", std::nullopt},
      {"1,2,3", 1.2},
  };
  for (const Cas& c : cas) {
    const std::optional<Monnaie> lu = LitNombreTape(c.texte);
    if (!c.attendu) {
      EXPECT_FALSE(lu) << c.texte;
      continue;
    }
    ASSERT_TRUE(lu) << c.texte;
    EXPECT_EQ(*lu, *Monnaie::depuisDouble(*c.attendu)) << c.texte;
  }
}

TEST(Nombres, FormesDesFichiers) {
  // Whole numbers have a sign column and a trailing space. Decimals have the sign column but no
  // trailing space and no trailing zeros, and percents add a trailing space. FormatQuatreDecimales
  // always writes four decimals, even for the int64 minimum.
  EXPECT_EQ(FormatEntierFichier(12), " 12 ");
  EXPECT_EQ(FormatEntierFichier(-1), "-1 ");
  EXPECT_EQ(FormatEntierFichier(0), " 0 ");
  EXPECT_EQ(FormatDecimalFichier(M(12345000)), " 1234.5");
  EXPECT_EQ(FormatDecimalFichier(M(0)), " 0");
  EXPECT_EQ(FormatDecimalFichier(M(-122500)), "-12.25");
  EXPECT_EQ(FormatDecimalFichier(M(1)), " 0.0001");
  EXPECT_EQ(FormatPourcentFichier(M(333300)), " 33.33 ");
  EXPECT_EQ(FormatPourcentFichier(M(1000000)), " 100 ");
  EXPECT_EQ(FormatQuatreDecimales(M(-122500)), "-12.2500");
  EXPECT_EQ(FormatQuatreDecimales(M(-5)), "-0.0005");
  EXPECT_EQ(FormatQuatreDecimales(M(std::numeric_limits<std::int64_t>::min())), "-922337203685477.5808");
}

}  // namespace
}  // namespace qjk
