// What the year's statements share: fixed-pitch texts whose lines end with CR LF, their number
// forms, and their printout (the text as it stands, bold fixed-pitch 12 points, one document).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/imprimante.h"
#include "core/workspace/monnaie.h"

namespace qjk {

inline constexpr std::string_view CRLF = "\r\n";

// The S-form: a space before a value that is not negative, a point, no trailing zeros:
// " 1234.5", "-12.25", " 0".
std::string EnFormeS(Monnaie v);
// The integer part, rounded down (towards minus infinity): 12.9 gives 12, -0.5 gives -1.
Monnaie PartieEntiere(Monnaie v);
// The whole part of 100 x part / tout, rounded down; tout must not be 0.
std::int64_t Pourcentage(Monnaie part, Monnaie tout);
// "00000.00" for 5 digits: to cents (a half away from zero), the integer part padded with zeros
// to at least `chiffres` digits, the minus sign in front: "00012.50", "-00003.25", "123456.00".
std::string FormatZeros(Monnaie v, int chiffres, char separateur);
// t followed by dots up to n characters, or cut to n.
std::string AvecPoints(std::string_view t, std::size_t n);
// t right-aligned in n characters (left alone when longer).
std::string ADroite(std::string_view t, std::size_t n);

// The statement as its window's box shows it and the command line prints it: lines ended by LF.
std::string TexteAffiche(std::string_view etat);

// Prints a statement as it stands on p, in "Courier New" bold 12 points. Returns the printer's
// error, empty when printed.
std::string ImprimeEtat(Imprimante& p, std::string_view texte, OrientationPage o = OrientationPage::Portrait);

}  // namespace qjk
