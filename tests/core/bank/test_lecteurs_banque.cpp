// Bank file readers: one small fixture per format and quirk, checked as the window and the
// command line see them (header boxes, date, label, amount text, credit or debit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bank/lecteur_balises.h"
#include "core/bank/lecteur_csv.h"
#include "core/bank/montant_banque.h"
#include "core/bank/releve_banque.h"
#include "core/bank/texte_banque.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

using test::Fixture;
using test::LitTout;

// A date-order answer that must not be needed.
const ReponseOrdreDates PasDeQuestion = [] {
  // `ADD_FAILURE` records the failure but lets the reader go on. The returned order only satisfies
  // the callback's type.
  ADD_FAILURE() << "question posée";
  return OrdreDates::JourDAbord;
};

// Reads `bank/<fixture>` and fails the test on a reader error, printing the diagnostic's reason
// when there is one. It returns the description the window and command line use. With the default
// answer, any question about date order is itself a failure.
DescriptionReleve Lit(std::string_view fixture, const ReponseOrdreDates& reponse = PasDeQuestion) {
  const ReleveBanque r = LitReleveBanque(Fixture(std::string("bank/") + std::string(fixture)), reponse);
  EXPECT_FALSE(r.erreur) << fixture << " : " << (r.diagnostic ? r.diagnostic->raison : "");
  return DecritReleve(r);
}

TEST(LecteursBanque, OfxSgmlCrlfWindows1252) {
  const DescriptionReleve d = Lit("sgml-crlf-cp1252.ofx");
  // Header boxes come out as text, with the balance written as in the file.
  EXPECT_EQ(d.entete, (EnteteBanque{"30/11/2007", "30004", "01234", "00012345678", "3204.50"}));
  const std::vector<LigneDecrite> attendu = {
      // A debit shows the S-form of its absolute value after a minus.
      {5, 11, 2007, " Pharmacie Hôtel-Dieu", "- 45.5", false},
      // <DTUSER> comes after <DTPOSTED>, so it gives the date; name and memo both kept.
      {6, 11, 2007, " REMISE CHEQUES Honoraires réglés €", "1250.00", true},
      // An OFX amount of 0 is a credit.
      {12, 11, 2007, " FRAIS OFFERTS", "0.00", true},
  };
  // The whole list is compared, in file order.
  EXPECT_EQ(d.lignes, attendu);
}

TEST(LecteursBanque, OfxXmlAvecBomVirguleDecimaleCdataEtEntites) {
  const DescriptionReleve d = Lit("xml-bom-virgule.ofx");
  // The balance keeps the file's own form: a space before the thousands and a comma for decimals.
  EXPECT_EQ(d.entete, (EnteteBanque{"05/01/2008", "18206", "00100", "98765432100", "5 012,34"}));
  // Lines stay in file order (4 January, 2 January, then 28 December), and "&" and "<Rhône>" come
  // out as plain text.
  const std::vector<LigneDecrite> attendu = {
      {4, 1, 2008, " PRLV URSSAF & CARMF", "- 1234.56", false},
      {2, 1, 2008, " VIR CPAM <Rhône> Télétransmission", "2.500,00", true},
      {28, 12, 2007, " CB Papeterie Dupré", "- 200", false},
  };
  EXPECT_EQ(d.lignes, attendu);
}

TEST(LecteursBanque, OfxDerniereOperationSansFermetureNiSautDeLigne) {
  // The content is given in memory. Neither transaction has closing tags where expected, and the
  // text ends right after "-2", yet both are read.
  const ReleveBanque r = LitContenuBanque(
      "releve.ofx", "<OFX><STMTTRN><DTPOSTED>20071105<TRNAMT>-1,5<NAME>A</STMTTRN><STMTTRN><DTPOSTED>20071106<TRNAMT>-2",
      {});
  ASSERT_FALSE(r.erreur);
  ASSERT_EQ(r.lignes.size(), 2u);
  EXPECT_EQ(r.lignes[1].Jour, 6);
  // The raw debit amount is a space followed by the absolute value; "-2" becomes " 2".
  EXPECT_EQ(r.lignes[1].Montant, " 2");
}

// Day 30 cannot be a month, so day-first is chosen without asking. The default answer would fail
// the test if it were asked.
TEST(LecteursBanque, QifJourDAbordDecideParUnJourAuDelaDe12) {
  const std::vector<LigneDecrite> attendu = {
      {5, 11, 7, "Pharmacie", "- 45.5", false},
      // "5/11'07": no padding, apostrophe before the year; the memo comes after the payee and wins.
      {5, 11, 7, "Honoraires", "1 250,00", true},
      // A four-digit year is shown as written; the stray "^" after it makes no line.
      {30, 11, 2007, "Frais de tenue", "- 12.3", false},
  };
  // Two-digit years stay as written, here 7.
  EXPECT_EQ(Lit("jour-mois-lf.qif").lignes, attendu);
}

TEST(LecteursBanque, QifMoisDAbordCrlfWindows1252SeparateurDeMilliers) {
  const std::vector<LigneDecrite> attendu = {
      {5, 11, 2007, "Loyer cabinet médical", "- 1234.56", false},
      {28, 11, 2007, "Virement reçu", "3,000.00", true},
  };
  // The thousands separator in "3,000.00" is kept in the shown text.
  EXPECT_EQ(Lit("mois-jour-crlf.qif").lignes, attendu);
}

// Both answers are tried. The question is asked once per file, and the answer swaps day and month
// on every line.
TEST(LecteursBanque, QifDatesAmbiguesPoseLaQuestionUneFois) {
  for (OrdreDates reponse : {OrdreDates::JourDAbord, OrdreDates::MoisDAbord}) {
    int questions = 0;
    const DescriptionReleve d = Lit("dates-ambigues-sans-fin.qif", [&] {
      ++questions;
      return reponse;
    });
    EXPECT_EQ(questions, 1);
    const bool jour = reponse == OrdreDates::JourDAbord;
    // The last transaction has neither "^" nor a final line break: it is read whole.
    const std::vector<LigneDecrite> attendu = {
        {static_cast<std::int16_t>(jour ? 3 : 4), static_cast<std::int16_t>(jour ? 4 : 3), 8, "Timbres", "- 20", false},
        {static_cast<std::int16_t>(jour ? 4 : 5), static_cast<std::int16_t>(jour ? 5 : 4), 8, "Consultation", "80.00",
         true},
    };
    EXPECT_EQ(d.lignes, attendu);
  }
}

// Unlike OFX, where an amount of 0 is a credit, a QIF amount of 0 is a debit.
TEST(LecteursBanque, QifMontantNulEstUnDebit) {
  const ReleveBanque r = LitContenuBanque("r.qif", "D13/01/08\nT0.00\nPAgios\n^\n", {});
  ASSERT_EQ(r.lignes.size(), 1u);
  EXPECT_FALSE(r.lignes[0].estCredit());
  EXPECT_EQ(r.lignes[0].Montant, " 0");
}

// The same expectations must hold for the CRLF fixture and for an LF copy of it.
TEST(LecteursBanque, CsvDispositionAvecSonEnTeteEnCrlfCommeEnLf) {
  const std::vector<LigneDecrite> attendu = {
      {2, 11, 2007, "REMISE CHÈQUES", "1 250,00", true},
      {5, 11, 2007, "PRLV URSSAF", "- 245.5", false},
      // The last line has no line break after it.
      {5, 11, 2007, "CB PHARMACIE DU CENTRE", "- 12.3", false},
  };
  const EnteteBanque entete{"30/11/2007", "04", "34", "", ""};
  const DescriptionReleve crlf = Lit("banque-cp1252.csv");
  EXPECT_EQ(crlf.entete, entete);
  EXPECT_EQ(crlf.lignes, attendu);

  std::string octets = LitTout(Fixture("bank/banque-cp1252.csv"));
  // Each search finds the next "\r\n" and erases only its '\r', leaving the '\n'.
  for (std::size_t p; (p = octets.find("\r\n")) != std::string::npos;) octets.erase(p, 1);
  // The upper-case ".CSV" ending still selects the CSV reader.
  const ReleveBanque lf = LitContenuBanque("banque.CSV", octets, {});
  EXPECT_EQ(DecritReleve(lf).entete, entete);
  EXPECT_EQ(DecritReleve(lf).lignes, attendu);
}

// The unpadded date "3/11/2007" stops reading at the fourth line of the file. Only line A is kept,
// and this is not counted as an error.
TEST(LecteursBanque, CsvLigneIllisibleArreteLaLectureEtGardeLesPrecedentes) {
  const std::string csv =
      "Num Compte : 00012345678;Code de l'agence : 01234;x;Date : 30/11/2007\r\n"
      "Date;Op;Libellé;Débit;Crédit\r\n"
      "02/11/2007;1;A;-1,00;\r\n"
      "3/11/2007;2;B;-2,00;\r\n"
      "04/11/2007;3;C;-3,00;\r\n";
  const ReleveBanque r = LitContenuBanque("b.csv", csv, {});
  EXPECT_FALSE(r.erreur);
  // "00012345678" keeps its last seven characters, "2345678".
  EXPECT_EQ(r.entete.Compte, "2345678");
  EXPECT_EQ(r.entete.Date, "30/11/2007");
  ASSERT_EQ(r.lignes.size(), 1u);
  EXPECT_EQ(r.lignes[0].Libelle, "A");
  ASSERT_TRUE(r.diagnostic);
  // Diagnostic line numbers count from 1 and include the two header lines.
  EXPECT_EQ(r.diagnostic->ligne, 4);
}

// Every case must give the fixed message, no lines, and the number of the line where reading
// failed.
TEST(LecteursBanque, ErreursDeFormat) {
  struct Cas {
    const char* nom;
    const char* contenu;
    int ligne;
  };
  const Cas cas[] = {
      {"r.ofx", "<OFX>\n<STMTTRN>\n<DTPOSTED>2007AB05\n<TRNAMT>-1\n</STMTTRN>", 3},
      {"r.ofx", "<STMTTRN><DTPOSTED>20071305</DTPOSTED></STMTTRN>", 1},  // month 13
      {"r.ofx", "<STMTTRN>\r\n<DTUSER>2007\r\n", 2},                       // cut short
      {"r.qif", "!Type:Bank\r\nD05/11/07\r\nT-1\r\n^\r\nD32/01/07\r\n^\r\n", 5},
      {"r.qif", "D5/11\n^\n", 1},
      {"r.qif", "D\n", 1},
      {"r.csv", "Code de la banque : 30004;Code de l'agence : 01234\r\n", 1},  // ends inside the header
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.contenu);
    // Day-first is answered so that an ambiguous date cannot cause the failure.
    const ReleveBanque r = LitContenuBanque(x.nom, x.contenu, [] { return OrdreDates::JourDAbord; });
    ASSERT_TRUE(r.erreur);
    EXPECT_EQ(*r.erreur, "Erreur dans le format du fichier!!");
    EXPECT_TRUE(r.lignes.empty());
    ASSERT_TRUE(r.diagnostic);
    EXPECT_EQ(r.diagnostic->ligne, x.ligne);
  }
  // A missing file gives the same message as a malformed one.
  const ReleveBanque absent = LitReleveBanque(Fixture("bank/absent.ofx"), {});
  EXPECT_EQ(absent.erreur, "Erreur dans le format du fichier!!");
}

TEST(LecteursBanque, ChoixDuLecteurParLaFinDuNom) {
  struct Cas {
    const char* nom;
    FormatBanque format;
  };
  // The reader is chosen by the name's ending, whatever its case. "of", with no dot, selects none.
  for (auto [nom, format] : {Cas{"releve.ofx", FormatBanque::Balises}, Cas{"RELEVE.OFX", FormatBanque::Balises},
                             Cas{"r.Ofc", FormatBanque::Balises}, Cas{"r.DAT", FormatBanque::Balises},
                             Cas{"r.qfx", FormatBanque::Balises}, Cas{"r.Qif", FormatBanque::Qif},
                             Cas{"r.csv", FormatBanque::Csv}, Cas{"r.tsv", FormatBanque::Aucun},
                             Cas{"r.ocx", FormatBanque::Aucun}, Cas{"of", FormatBanque::Aucun}}) {
    EXPECT_EQ(FormatDuFichier(nom), format) << nom;
  }
  // The dialog also offers .tsv and .ocx: the window then opens empty, without a message.
  const ReleveBanque r = LitContenuBanque("r.tsv", "D05/11/07\nT-1\n^\n", {});
  EXPECT_FALSE(r.erreur);
  EXPECT_TRUE(r.lignes.empty());
}

// 450 transactions are built, each with a valid date. For i = 450: day 1 + 449 % 28 = 2, month 1 +
// (449 / 28) % 12 = 5.
TEST(LecteursBanque, ReleveDePlusDe300OperationsLuEnEntier) {
  std::string ofx = "<OFX><BANKTRANLIST>\n";
  for (int i = 1; i <= 450; ++i) {
    const int jour = 1 + (i - 1) % 28, mois = 1 + (i - 1) / 28 % 12;
    char ligne[128];
    std::snprintf(ligne, sizeof ligne, "<STMTTRN><DTPOSTED>2008%02d%02d</DTPOSTED><TRNAMT>-%d.00</TRNAMT></STMTTRN>\n",
                  mois, jour, i);
    ofx += ligne;
  }
  const ReleveBanque r = LitContenuBanque("annee.ofx", ofx, {});
  ASSERT_EQ(r.lignes.size(), 450u);
  // Index 299 holds the 300th amount, written as "-300.00" and read back as " 300".
  EXPECT_EQ(r.lignes[299].Montant, " 300");
  EXPECT_EQ(r.lignes[449].Montant, " 450");
}

TEST(TexteBanque, JeuxDeCaracteres) {
  struct Cas {
    std::string octets, attendu;
  };
  const Cas cas[] = {
      {"\xEF\xBB\xBF" "Caf\xC3\xA9", "Café"},                    // UTF-8 with its byte-order mark
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Café €"},                    // UTF-8 without
      {"Caf\xE9 \x80 \x9C", "Café € œ"},                         // Windows-1252
      {"CHARSET:8859-1\n\xC0\xE0\xC9\xE9", "CHARSET:8859-1\nÀàÉé"},  // ISO-8859-1 letters
      {"CHARSET:1252\nR\xC3\xA9gl\xC3\xA9", "CHARSET:1252\nRéglé"},  // a header that lies
  };
  // Each byte string must convert to the UTF-8 text beside it.
  for (const Cas& x : cas) EXPECT_EQ(TexteBanqueEnUtf8(x.octets), x.attendu) << x.octets;
}

TEST(TexteBanque, FinsDeLigne) {
  struct Cas {
    std::string texte;
    std::vector<std::string> lignes;
  };
  // CR, LF and CRLF each end a line. "\r\r\n" is a CR followed by a CRLF, which gives an empty
  // line. Empty text gives no line, a lone "\n" gives one empty line, and a last line without an
  // ending still counts.
  const Cas cas[] = {
      {"a\r\nb\r\n", {"a", "b"}},  {"a\nb", {"a", "b"}},          {"a\rb\r", {"a", "b"}},
      {"a\r\nb\rc\n", {"a", "b", "c"}}, {"a\r\r\nb", {"a", "", "b"}}, {"", {}},
      {"\n", {""}},
  };
  for (const Cas& x : cas) {
    std::vector<std::string> lues;
    LignesBanque l(x.texte);
    for (LigneTexte t; l.suivante(t);) {
      // Line numbers start at 1 and rise by one per line, including empty ones.
      EXPECT_EQ(t.numero, static_cast<int>(lues.size()) + 1);
      lues.emplace_back(t.texte);
    }
    EXPECT_EQ(lues, x.lignes) << x.texte;
  }
}

TEST(MontantBanque, FormesDesBanques) {
  struct Cas {
    const char* texte;
    std::optional<std::int64_t> centimes;
  };
  // Repeated dots in "1.234.567" are thousands separators. In "45.50 12" and "12 EUR" the amount
  // stops at the space. A space between the sign and the digits, and 20 digits, are both rejected.
  const Cas cas[] = {
      {"-45.50", -4550},         {"-45,50", -4550},         {"1 234,56", 123456},
      {"1\xC2\xA0" "234,56", 123456},  // no-break space
      {"-1\xE2\x80\xAF" "234,5", -123450},  // narrow no-break space
      {"1.234,56", 123456},      {"1,234.56", 123456},      {"1.234.567", 123456700},
      {"1,234,567.89", 123456789}, {"12,5", 1250},          {"+100", 10000},
      {"     30.00", 3000},      {"45.50 12", 4550},        {"12 EUR", 1200},
      {",50", 50},               {"45.", 4500},             {"abc", std::nullopt},
      {"", std::nullopt},        {"- 45", std::nullopt},    {"99999999999999999999", std::nullopt},
  };
  for (const Cas& x : cas) {
    const auto m = LitMontantBanque(x.texte);
    if (!x.centimes) {
      EXPECT_FALSE(m) << x.texte;
      continue;
    }
    ASSERT_TRUE(m) << x.texte;
    // The amount is held in ten-thousandths, so cents are multiplied by 100: -4550 cents is
    // -455000.
    EXPECT_EQ(m->dixMilliemes(), *x.centimes * 100) << x.texte;
  }
}

}  // namespace
}  // namespace qjk
