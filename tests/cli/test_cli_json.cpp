// The streamed JSON writer of qjk-cli: the exact layout the JSON commands have always printed,
// escaping, malformed UTF-8, and output handed over while it is produced.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/json.h"

namespace qjk {
namespace {

using cli::EcrivainJson;

TEST(CliJson, MiseEnPageDeuxEspaces) {
  std::ostringstream out;
  EcrivainJson j(out);
  j.Objet([&] {
    j.Membre("SoldeInitial", Monnaie::depuisDixMilliemes(15203500));
    j.Cle("Soldes").Tableau([&] {
      j.Valeur(Monnaie::depuisDixMilliemes(-122500));
      j.Valeur(Monnaie{});
    });
    j.Cle("Vide").Tableau([] {});
    j.Cle("Mois").Objet([&] {
      j.Cle(1).Objet([] {});
      j.Cle(12).Objet([&] { j.Membre("Jour", std::int16_t{-1}); });
    });
    j.Membre("Libelle", "Loyer");
  });
  j.Termine();
  EXPECT_EQ(out.str(),
            "{\n"
            "  \"SoldeInitial\": \"1520.3500\",\n"
            "  \"Soldes\": [\n"
            "    \"-12.2500\",\n"
            "    \"0.0000\"\n"
            "  ],\n"
            "  \"Vide\": [],\n"
            "  \"Mois\": {\n"
            "    \"1\": {},\n"
            "    \"12\": {\n"
            "      \"Jour\": -1\n"
            "    }\n"
            "  },\n"
            "  \"Libelle\": \"Loyer\"\n"
            "}\n");
}

TEST(CliJson, TextesEchappesEtUtf8Repare) {
  struct Cas {
    std::string texte;
    std::string json;
  };
  const Cas cas[] = {
      {"a\"b\\c/d", R"("a\"b\\c/d")"},
      {"\r\n\t\b\f", R"("\r\n\t\b\f")"},
      {std::string("\x01\x0b\x1f\x7f", 4) + std::string(1, '\0'), "\"\\u0001\\u000b\\u001f\x7f\\u0000\""},
      {"été €, 😀", "\"été €, 😀\""},
      // Malformed UTF-8: a stray byte, Windows-1252 accents, a sequence cut by the end.
      {"\xff", "\"\xEF\xBF\xBD\""},
      {"\xe9t\xe9", "\"\xEF\xBF\xBDt\xEF\xBF\xBD\""},
      {"ab\xc3", "\"ab\xEF\xBF\xBD\""},
      {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
  };
  for (const Cas& c : cas) {
    std::ostringstream out;
    EcrivainJson j(out);
    j.Valeur(c.texte);
    j.Termine();
    EXPECT_EQ(out.str(), c.json + "\n") << c.texte;
    EXPECT_TRUE(nlohmann::json::accept(out.str())) << out.str();
  }
  // Keys take the same care.
  std::ostringstream out;
  EcrivainJson j(out);
  j.Objet([&] { j.Membre("\"\xe9", 1); });
  j.Termine();
  EXPECT_EQ(nlohmann::json::parse(out.str()).begin().key(), "\"\xEF\xBF\xBD");
}

TEST(CliJson, SortieTransmiseAuFurEtAMesure) {
  std::ostringstream out;
  EcrivainJson j(out);
  j.DebutTableau();
  std::size_t attendu = 1;  // "["
  for (int i = 0; i < 20000; ++i) {
    j.Valeur(Monnaie::depuisEntier(i));
    attendu +=
        std::string(",\n  \"").size() - (i == 0 ? 1 : 0) + std::to_string(i).size() + std::string(".0000\"").size();
  }
  // Most of it has already gone to the stream, a bounded part waits in the writer.
  EXPECT_GT(out.str().size(), attendu - 70000);
  j.FinTableau();
  j.Termine();
  attendu += 3;  // "\n]\n"
  EXPECT_EQ(out.str().size(), attendu);
  const auto v = nlohmann::json::parse(out.str());
  ASSERT_EQ(v.size(), 20000u);
  EXPECT_EQ(v[19999], "19999.0000");
}

}  // namespace
}  // namespace qjk
