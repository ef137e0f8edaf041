// Windows-1252 on disk, UTF-8 in memory; fixed-width texts.
#include <gtest/gtest.h>

#include <string>

#include "core/workspace/encodage.h"
#include "core/workspace/texte_fichier.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {
namespace {

TEST(Encodage, ToutOctetFaitLAllerRetour) {
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
}

TEST(Encodage, CaracteresPropresAWindows1252) {
  EXPECT_EQ(Cp1252VersUtf8("\x80 \x9C \x92 \xE9"), "€ œ ’ é");
  EXPECT_EQ(Utf8VersCp1252("€ œ ’ é"), "\x80 \x9C \x92 \xE9");
  // Not in Windows-1252, and malformed UTF-8 (lone continuation, cut sequence, surrogate).
  EXPECT_EQ(Utf8VersCp1252("a\u4E2D\U0001F600b"), "a??b");
  EXPECT_EQ(Utf8VersCp1252("\x80x\xE2\x82"), "?x??");
  EXPECT_EQ(Utf8VersCp1252("\xED\xA0\x80"), "???");
}

TEST(TexteFixe, Complete_Coupe_EtNettoie) {
  TexteFixe<20> t("Loyer");
  EXPECT_EQ(t.texte(), "Loyer" + std::string(15, ' '));
  EXPECT_EQ(t.sansEspacesFin(), "Loyer");
  t = "éééééééééééééééééééééééé";  // 24 characters, 48 bytes
  EXPECT_EQ(NombreCaracteres(t.texte()), 20u);
  EXPECT_EQ(t.texte(), "éééééééééééééééééééé");
  t = "a\r\nb\t€\u4E2D\x7F!";
  EXPECT_EQ(t.sansEspacesFin(), "a  b €? !");
  EXPECT_EQ(TexteFixe<20>().texte(), std::string(20, ' '));
}

TEST(TexteFichier, VirguleEnLivreEtRetour) {
  EXPECT_EQ(EcritTexteFichier("Loyer, charges"), "Loyer\xA3 charges");
  EXPECT_EQ(LitTexteFichier("   Loyer\xA3 charges  "), "Loyer, charges  ");
  EXPECT_EQ(LitTexteFichier("\xE9t\xE9"), "été");
  EXPECT_EQ(EcritTexteFichier("a\nb"), "a b");  // a text never spans two file lines
  // DEL is a control character too: read and written alike, so a text reads back as written.
  EXPECT_EQ(LitTexteFichier("a\x7F" "b"), "a b");
  EXPECT_EQ(EcritTexteFichier("a\x7F" "b"), "a b");
}

}  // namespace
}  // namespace qjk
