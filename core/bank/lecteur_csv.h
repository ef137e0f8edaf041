// One bank's semicolon-separated download. Fields are cut at the separator (the first ";",
// CR or LF of the file: with no ";" on the first line every line is one field) and at line
// ends (CR LF, LF or CR). The file reads as:
//   field 1   "Num Compte..." gives "Compte:" (its last 7 characters), "Code de la banque..."
//             gives "Banque:" (its last 2);
//   field 2   "Code de l'agence..." gives "Agence:" (its last 2);
//   field 4   "Date..." gives "Date:" (its last 10);
//   then up to 12 fields until the column heading line, whose first field is exactly "Date";
//   then one transaction per line: date DD/MM/YYYY, a field skipped, label, debit, credit.
// The amount is the debit unless the credit reads as a number other than 0; above 0 it is a
// credit keeping its text, else a debit holding the S-form of its absolute value.
// A file that ends inside the header fails; a transaction line whose date does not convert
// ends the reading, keeping the lines before it (the diagnostic says where).
#pragma once

#include <string_view>

#include "core/bank/ligne_banque.h"

namespace qjk {

// texte is the file already turned into UTF-8 (TexteBanqueEnUtf8).
ReleveBanque LitCsv(std::string_view texte);

}  // namespace qjk
