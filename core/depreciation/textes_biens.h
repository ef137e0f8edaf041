// How the asset windows write numbers ("#######0.00" and the like), and their printed lines:
// lines of a fixed-pitch font where a text placed at print column c starts c characters from the
// margin, each handed whole to the printer (so a long value pushes the next one along the same
// line instead of breaking it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/imprimante.h"
#include "core/workspace/monnaie.h"

namespace qjk {

// "#######0.00": to cents, a half away from zero, no grouping: "1416,67", "0,00", "-3,50".
std::string FormatCentimes(Monnaie v, char separateur);
// "#######0": to units, a half away from zero: "125", "0", "-40".
std::string FormatUnites(Monnaie v);
// "#######": to units, a half to the even neighbour; nothing for 0.
std::string FormatEurosSansZero(Monnaie v);
// The desktop's number form: the shortest decimals, "1234,5", "0".
std::string FormatNombre(Monnaie v, char separateur);
// The S-form of an integer: " 2007", "-1".
std::string FormeS(std::int64_t v);
// t cut or padded with spaces to n characters.
std::string Ajuste(std::string_view t, std::size_t n);
// t without its spaces at both ends.
std::string_view SansEspaces(std::string_view t);

// One printed line being built: a text at a print column starts there, or one space after what
// is already printed when that goes past the column (nothing is printed over).
class LigneEnColonnes {
 public:
  LigneEnColonnes& place(std::size_t colonne, std::string_view t);
  LigneEnColonnes& suite(std::string_view t);  // right after what is printed
  // The line, without trailing spaces.
  std::string texte() const;

 private:
  std::string texte_;
  std::size_t largeur_ = 0;  // characters
};

// Prints one line built that way from the margin, in bold or not.
void ImprimeLigne(Imprimante& p, std::string_view texte, bool gras);

// What the windows show once the printer has had the page.
inline constexpr std::string_view MessageFicheImprimee = "Tableau imprimé";
inline constexpr std::string_view MessageAmortissementsImprimes = "Amortissements année imprimés";

}  // namespace qjk
