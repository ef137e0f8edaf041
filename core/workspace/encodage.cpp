// Windows-1252 <-> UTF-8, in one place.
#include "core/workspace/encodage.h"

#include <array>

namespace qjk {
namespace {

// Code points of bytes 0x80..0x9F; undefined bytes keep their own number.
constexpr std::array<char32_t, 32> Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns the byte for c, or -1 when it has none. Below 0x80 and in 0xA0..0xFF the byte equals the
// code point. Otherwise Haut is searched in order, so an entry at index i gives byte 0x80 + i.
int OctetCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < Haut.size(); ++i)
    if (Haut[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

bool EstCp1252(char32_t c) { return OctetCp1252(c) >= 0; }

// Precondition: i < s.size(); s[i] is read before any check.
char32_t LitCaractereUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) { ++i; return b; }
  int suite;
  char32_t c;
  // The lead byte fixes the number of continuation bytes and keeps its payload bits. Lead bytes
  // 0xC0, 0xC1, 0xF5 and above, and stray continuation bytes all fall to the malformed branch.
  if (b >= 0xC2 && b <= 0xDF) { suite = 1; c = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { suite = 2; c = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { suite = 3; c = b & 0x07; }
  else { ++i; return 0xFFFD; }
  // Every continuation byte must lie inside s, so i + suite must be below the size.
  if (i + suite >= s.size()) { ++i; return 0xFFFD; }  // cut short
  for (int k = 1; k <= suite; ++k) {
    auto o = static_cast<unsigned char>(s[i + k]);
    // On any failure i moves one byte only, so the next byte is tried again as the start of a
    // character.
    if ((o & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    c = (c << 6) | (o & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are malformed.
  if ((suite == 2 && c < 0x800) || (suite == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += suite + 1;
  return c;
}

// Thresholds pick 1 to 4 bytes; for example 0xE9 gives C3 A9: 0xE9 >> 6 = 3, giving 0xC3, and 0xE9
// & 0x3F = 0x29, giving 0xA9.
std::size_t EcritUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

void AjouteUtf8(std::string& sortie, char32_t c) {
  char o[4];
  sortie.append(o, EcritUtf8(o, c));
}

// Only bytes 0x80..0x9F go through Haut; every other byte is its own code point.
char32_t Cp1252VersCaractere(unsigned char b) { return b >= 0x80 && b < 0xA0 ? Haut[b - 0x80] : b; }

std::string Cp1252VersUtf8(std::string_view octets) {
  std::string s;
  // One eighth extra is a guess for multi-byte output; the string grows beyond it if needed.
  s.reserve(octets.size() + octets.size() / 8);
  for (char o : octets) AjouteUtf8(s, Cp1252VersCaractere(static_cast<unsigned char>(o)));
  return s;
}

std::string Utf8VersCp1252(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Each decoded character gives exactly one byte. Characters with no Windows-1252 byte,
    // including the 0xFFFD of malformed input, become '?'.
    int o = OctetCp1252(LitCaractereUtf8(utf8, i));
    s += static_cast<char>(o < 0 ? '?' : o);
  }
  return s;
}

std::size_t NombreCaracteres(std::string_view utf8) {
  std::size_t n = 0;
  // Each malformed byte counts as one character, because LitCaractereUtf8 then advances by a
  // single byte.
  for (std::size_t i = 0; i < utf8.size(); ++n) LitCaractereUtf8(utf8, i);
  return n;
}

}  // namespace qjk
