// Text forms of the checking statements.
#include "core/check/textes_controle.h"

#include "core/workspace/encodage.h"

namespace qjk {
namespace {

// Lower case of a Windows-1252 byte: the letters of the Western European alphabets.
char Minuscule(unsigned char o) {
  // Capital letters sit 32 below their lower-case forms in ASCII, so 'A' (65) becomes 'a' (97).
  if (o >= 'A' && o <= 'Z') return static_cast<char>(o + 32);
  // The Windows-1252 capitals from 0xC0 to 0xDE are also 32 below their lower-case forms. 0xD7 is
  // left out because it is not a letter.
  if (o >= 0xC0 && o <= 0xDE && o != 0xD7) return static_cast<char>(o + 32);
  switch (o) {
    case 0x8A: return static_cast<char>(0x9A);  // Š
    case 0x8C: return static_cast<char>(0x9C);  // Œ
    case 0x8E: return static_cast<char>(0x9E);  // Ž
    case 0x9F: return static_cast<char>(0xFF);  // Ÿ
    default: return static_cast<char>(o);
  }
}

std::string Minuscules(std::string_view utf8) {
  // Both sides of a search go through this same conversion, so an accented letter is one byte on
  // each side and can be compared.
  std::string t = Utf8VersCp1252(utf8);
  for (char& o : t) o = Minuscule(static_cast<unsigned char>(o));
  return t;
}

}  // namespace

// A space goes where std::to_string would put the '-', so 5 gives " 5" and -3 gives "-3", and the
// two line up in a column.
std::string AvecSigne(std::int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string AvecSigne(Monnaie m) { return (m < Monnaie{} ? "" : " ") + FormatCourt(m); }

std::string_view SansEspacesAutour(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  // An empty text or a text of only spaces gives an empty view.
  if (debut == std::string_view::npos) return {};
  // A non-space exists here, so find_last_not_of cannot be npos. For "  ab ", debut is 2 and the
  // last is 3, so the length is 2.
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

std::string AjusteLargeur(std::string_view t, std::size_t n) {
  std::string r;
  std::size_t i = 0, compte = 0;
  // Each pass appends the bytes that i moved over and counts them as one character, so a
  // multi-byte character is never split.
  while (i < t.size() && compte < n) {
    const std::size_t debut = i;
    LitCaractereUtf8(t, i);
    r.append(t.substr(debut, i - debut));
    ++compte;
  }
  // When t reached n characters, compte equals n and nothing is added. "é" with n 3 gives its 2
  // bytes and then 2 spaces.
  r.append(n - compte, ' ');
  return r;
}

std::string AligneADroite(std::string_view t, std::size_t n) {
  const std::size_t compte = NombreCaracteres(t);
  // Characters are counted, not bytes. A text already longer than n comes back unchanged.
  return std::string(compte < n ? n - compte : 0, ' ') + std::string(t);
}

bool ContientSansCasse(std::string_view texte, std::string_view cherche) {
  return Minuscules(texte).find(Minuscules(cherche)) != std::string::npos;
}

}  // namespace qjk
