// The franc/euro converter texts and the number forms of the calculators.
#include <gtest/gtest.h>

#include "core/tools/calculette.h"

namespace qjk {
namespace {

// Default separators: as the expected texts show, "." before the decimals and "," between groups
// of three digits.
const Separateurs Point;
// A decimal comma, and a narrow no-break space (U+202F) between groups of three digits.
const Separateurs Fr{",", "\u202f"};

TEST(Calculette, ConversionsDansLesDeuxSens) {
  struct Cas {
    const char* saisie;
    const char* euros;   // shown for the text typed as francs
    const char* francs;  // shown for the text typed as euros
  };
  // Results drop trailing zeros ("65.6", "1"). Empty or unreadable text gives "0" rather than an
  // error. As euros, 6.55957 x 6.55957 = 43.0280, shown as 43.03.
  const Cas cas[] = {
      // 100 / 6.55957 = 15.2449; 10 x 6.55957 = 65.5957.
      {"100", "15.24", "655.96"},
      {"10", "1.52", "65.6"},
      // "," is read as "."; 10000.50 / 6.55957 = 1524.5664.
      {"10000,50", "1524.57", "65598.98"},
      {"6.55957", "1", "43.03"},
      {"", "0", "0"},
      {"abc", "0", "0"},
      {"-10", "-1.52", "-65.6"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    EXPECT_EQ(EurosDeFrancs(c.saisie, Point), c.euros);
    EXPECT_EQ(FrancsDEuros(c.saisie, Point), c.francs);
  }
  // The output uses the chosen separators: 10 x 6.55957 = 65.5957 is shown as "65,6".
  EXPECT_EQ(FrancsDEuros("10", Fr), "65,6");
}

// 999.999 rounds up to a new group, "1,000.00". -0.001 rounds to zero with no sign. 1e20 lies
// beyond a 64-bit integer yet is still grouped.
TEST(NombresSaisis, FormesDesMontants) {
  struct Cas {
    double v;
    const char *point, *fr;
  };
  const Cas cas[] = {
      {1234567.891, "1,234,567.89", "1\u202f234\u202f567,89"},
      {0.5, "0.50", "0,50"},
      {999.999, "1,000.00", "1\u202f000,00"},
      {-1234.5, "-1,234.50", "-1\u202f234,50"},
      {-0.001, "0.00", "0,00"},  // no "-0.00"
      {123, "123.00", "123,00"},
      {1e20, "100,000,000,000,000,000,000.00", "100\u202f000\u202f000\u202f000\u202f000\u202f000\u202f000,00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(FormatCentimesGroupes(c.v, Point), c.point);
    EXPECT_EQ(FormatCentimesGroupes(c.v, Fr), c.fr);
  }
  // Amounts are in ten-thousandths: 12345 is 1.2345, shown as 1.23. 12350 is 1.235, which rounds
  // away from zero to 1.24, and to -1.24 when negative. Zero has no digit before the separator.
  EXPECT_EQ(FormatCentimesSansZero(Monnaie::depuisDixMilliemes(12345), Point), "1.23");
  EXPECT_EQ(FormatCentimesSansZero(Monnaie::depuisDixMilliemes(12350), Fr), "1,24");
  EXPECT_EQ(FormatCentimesSansZero(Monnaie::depuisDixMilliemes(-12350), Point), "-1.24");
  EXPECT_EQ(FormatCentimesSansZero(Monnaie{}, Point), ".00");
  // INT64_MIN ten-thousandths is -922337203685477.5808, so the lowest value is shown without
  // overflow.
  EXPECT_EQ(FormatCentimesSansZero(Monnaie::depuisDixMilliemes(INT64_MIN), Point), "-922337203685477.58");
  EXPECT_EQ(TexteNombre(Monnaie::depuisDixMilliemes(-122500), Fr), "-12,25");
  // Integer reading cuts toward zero: 12,9 gives 12 and -3,7 gives -3.
  EXPECT_EQ(LitEntierSaisi("12,9"), 12);
  EXPECT_EQ(LitEntierSaisi("-3,7"), -3);
  // The spaces and the trailing "%" do not stop the read: 4.5 is 45000 ten-thousandths.
  EXPECT_EQ(LitNombreSaisi(" 4,5 %"), Monnaie::depuisDixMilliemes(45000));
}

}  // namespace
}  // namespace qjk
