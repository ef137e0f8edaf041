// "£" for "," and the encoding of file texts.
#include "core/workspace/texte_fichier.h"

#include "core/workspace/encodage.h"

namespace qjk {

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

std::string EcritTexteFichier(std::string_view texte) {
  std::string s = Utf8VersCp1252(texte);
  for (char& o : s) {
    if (o == ',') o = '\xA3';
    else if (static_cast<unsigned char>(o) < 0x20 || o == 0x7F) o = ' ';
  }
  return s;
}

}  // namespace qjk
