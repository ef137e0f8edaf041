// Bank files as text: their bytes turned into UTF-8 once, then cut into lines and fields.
// Everything here is bounds-safe on any input: a short text gives short or empty pieces,
// never a read past its end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/fichiers.h"

namespace qjk {

// The bytes of a bank file as UTF-8: a UTF-8 byte-order mark is dropped; bytes that are valid
// UTF-8 are UTF-8, anything else is Windows-1252 (which also covers ISO-8859-1 letters).
// The charset a file names in its header is not trusted: banks declare CHARSET:1252 over UTF-8
// content and the reverse, and the bytes tell which it is without doubt.
std::string TexteBanqueEnUtf8(std::string_view octets);
// True when s is well-formed UTF-8.
bool EstUtf8Valide(std::string_view s);

// A piece of text with the number of its line in the file (1 for the first).
struct LigneTexte {
  std::string_view texte;
  int numero = 0;
};
// The lines of a text, one at a time: a line ends at CR LF, LF or CR; the last line counts even
// without a line break after it, and a final line break opens no further line.
class LignesBanque {
 public:
  explicit LignesBanque(std::string_view texte) : lecteur_(texte) {}
  // The next line into l; false at the end.
  bool suivante(LigneTexte& l);

 private:
  LecteurLignes lecteur_;
  std::string_view reste_;  // what is left of the current LF-ended piece
  bool dansMorceau_ = false;
  int numero_ = 0;
};

// The first carriage return, line feed or ";" of the text, nullopt when it has none.
std::optional<char> ChercheSeparateur(std::string_view texte);

// t without the spaces and tabs around it.
std::string_view Elague(std::string_view t);
// Characters counted, not bytes: n characters of t from character debut (0-based); the last n.
std::string_view SousTexte(std::string_view t, std::size_t debut, std::size_t n);
std::string_view FinTexte(std::string_view t, std::size_t n);
// Control characters become spaces: a label stays on its one row.
std::string SansControles(std::string_view t);

// A whole number written with digits only, spaces around allowed (" 5", "07"); nullopt for an
// empty text, a sign or any other character.
std::optional<int> LitChampEntier(std::string_view t);

// A date of three numbers, as QIF files write it: "05/11/07", "5/11'07", " 6/ 4'18", "05-11-2007".
// The first two have one or two digits, the third one to four; each is separated from the
// next by one of / ' - . with spaces allowed around; what follows the third is ignored.
struct TroisNombres {
  int premier = 0, second = 0, troisieme = 0;
};
std::optional<TroisNombres> LitTroisNombres(std::string_view t);

}  // namespace qjk
