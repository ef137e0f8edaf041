// "£" for "," and the encoding of file texts.
#include "core/workspace/texte_fichier.h"

#include <cstring>

#include "core/workspace/encodage.h"

namespace qjk {

// Each byte is mapped first (0xA3 back to a comma, any control byte to a space) and only then
// tested for a leading space, so leading tabs or line breaks are dropped too; the conversion to
// UTF-8 comes last, while each character is still one byte.
std::string LitTexteFichier(std::string_view ligne) {
  std::string s;
  s.reserve(ligne.size());
  for (char o : ligne) {
    if (o == '\xA3') o = ',';
    else if (static_cast<unsigned char>(o) < 0x20 || o == 0x7F) o = ' ';
    if (o != ' ' || !s.empty()) s += o;  // leading spaces dropped
  }
  return Cp1252VersUtf8(s);
}

// Counts characters, not bytes: each Windows-1252 byte is one character but may take up to three
// output bytes; input past n characters is ignored, and a short line is padded, e.g. 3 characters
// with n = 5 get 2 trailing spaces.
std::size_t LitTexteFichierFixe(std::string_view ligne, std::size_t n, char* out) {
  std::size_t i = 0;
  // Leading spaces (and controls, read as spaces) are dropped.
  while (i < ligne.size() && (static_cast<unsigned char>(ligne[i]) <= 0x20 || ligne[i] == 0x7F)) ++i;
  std::size_t o = 0, caracteres = 0;
  for (; i < ligne.size() && caracteres < n; ++i, ++caracteres) {
    auto b = static_cast<unsigned char>(ligne[i]);
    if (b > 0x20 && b < 0x7F) {
      out[o++] = static_cast<char>(b);
    } else if (b == 0xA3) {
      out[o++] = ',';
    } else if (b <= 0x20 || b == 0x7F) {
      out[o++] = ' ';
    } else {
      // Any other byte of 0x80..0xFF goes through the Windows-1252 table to a code point and is
      // written as UTF-8.
      o += EcritUtf8(out + o, Cp1252VersCaractere(b));
    }
  }
  std::memset(out + o, ' ', n - caracteres);
  return o + (n - caracteres);
}

// Converted to Windows-1252 first so that the comma and control tests work on single bytes; unlike
// reading, leading spaces are kept.
std::string EcritTexteFichier(std::string_view texte) {
  std::string s = Utf8VersCp1252(texte);
  for (char& o : s) {
    if (o == ',') o = '\xA3';
    else if (static_cast<unsigned char>(o) < 0x20 || o == 0x7F) o = ' ';
  }
  return s;
}

}  // namespace qjk
