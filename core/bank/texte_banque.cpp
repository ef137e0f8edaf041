// Decoding and cutting bank files.
#include "core/bank/texte_banque.h"

#include "core/workspace/encodage.h"

namespace qjk {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Position after the run of spaces starting at i.
std::size_t SauteEspaces(std::string_view t, std::size_t i) {
  while (i < t.size() && t[i] == ' ') ++i;
  return i;
}

// Digits at i (at most maxChiffres of them); i moves past them.
std::optional<int> LitChiffres(std::string_view t, std::size_t& i, int maxChiffres) {
  int n = 0, lus = 0;
  while (i < t.size() && EstChiffre(t[i])) {
    if (++lus > maxChiffres) return std::nullopt;
    n = n * 10 + (t[i] - '0');
    ++i;
  }
  if (lus == 0) return std::nullopt;
  return n;
}

bool LitSeparateurDate(std::string_view t, std::size_t& i) {
  i = SauteEspaces(t, i);
  if (i >= t.size()) return false;
  const char c = t[i];
  if (c != '/' && c != '\'' && c != '-' && c != '.') return false;
  i = SauteEspaces(t, i + 1);
  return true;
}

// Byte offset of character n of a UTF-8 text (its size when shorter).
std::size_t OctetDuCaractere(std::string_view t, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < t.size(); ++k) LitCaractereUtf8(t, i);
  return i;
}

}  // namespace

bool EstUtf8Valide(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t debut = i;
    // U+FFFD itself is well-formed; any other FFFD answer marks a malformed sequence.
    if (LitCaractereUtf8(s, i) == 0xFFFD && s.substr(debut, 3) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::string TexteBanqueEnUtf8(std::string_view octets) {
  if (octets.starts_with(Bom)) octets.remove_prefix(Bom.size());
  // An all-ASCII file reads the same both ways; Windows-1252 accents are never valid UTF-8 in
  // practice (a letter followed by continuation bytes), so validity decides.
  if (EstUtf8Valide(octets)) return std::string(octets);
  return Cp1252VersUtf8(octets);
}

bool LignesBanque::suivante(LigneTexte& l) {
  if (!dansMorceau_) {
    // LecteurLignes cuts at LF and drops the CR of a CR LF or of a final CR.
    if (lecteur_.fin()) return false;
    reste_ = lecteur_.suivante();
    dansMorceau_ = true;
  }
  // A bare CR inside a piece (old Mac files, mixed files) also ends a line.
  const std::size_t cr = reste_.find('\r');
  l = {reste_.substr(0, cr), ++numero_};
  if (cr == std::string_view::npos) dansMorceau_ = false;
  else reste_.remove_prefix(cr + 1);
  return true;
}

std::optional<char> ChercheSeparateur(std::string_view texte) {
  const auto p = texte.find_first_of("\r\n;");
  if (p == std::string_view::npos) return std::nullopt;
  return texte[p];
}

std::string_view Elague(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

std::string_view SousTexte(std::string_view t, std::size_t debut, std::size_t n) {
  const std::size_t a = OctetDuCaractere(t, debut);
  const std::size_t b = a + OctetDuCaractere(t.substr(a), n);
  return t.substr(a, b - a);
}

std::string_view FinTexte(std::string_view t, std::size_t n) {
  const std::size_t total = NombreCaracteres(t);
  return total <= n ? t : SousTexte(t, total - n, n);
}

std::string SansControles(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return s;
}

std::optional<int> LitChampEntier(std::string_view t) {
  std::size_t i = SauteEspaces(t, 0);
  auto n = LitChiffres(t, i, 9);
  if (!n || SauteEspaces(t, i) != t.size()) return std::nullopt;
  return n;
}

std::optional<TroisNombres> LitTroisNombres(std::string_view t) {
  std::size_t i = SauteEspaces(t, 0);
  TroisNombres r;
  auto a = LitChiffres(t, i, 2);
  if (!a || !LitSeparateurDate(t, i)) return std::nullopt;
  auto b = LitChiffres(t, i, 2);
  if (!b || !LitSeparateurDate(t, i)) return std::nullopt;
  auto c = LitChiffres(t, i, 4);
  if (!c) return std::nullopt;
  return TroisNombres{*a, *b, *c};
}

}  // namespace qjk
