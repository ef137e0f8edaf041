// OFX and OFC statements, in the SGML form (one tag per line, values without closing tags) or
// the XML form (prolog, closing tags, several tags on a line, CDATA sections, entities).
// Each <STMTTRN> aggregate becomes a LigneBanque:
//   <DTPOSTED> or <DTUSER> YYYYMMDD...  the date (the later of the two in the file wins);
//   <NAME>, <MEMO>                       each appended to the label after a space;
//   <TRNAMT>                             0 or more: a credit keeping the text as written;
//                                        below 0: a debit holding the S-form of its absolute value.
// Outside the transactions: <DTSERVER> gives "Date:" as DD/MM/YYYY, <BANKID> "Banque:",
// <BRANCHID> "Agence:", <ACCTID> "Compte:", <LEDGER> and <BALAMT> "Solde:" (the last one wins).
// A date that does not convert (not digits, day or month out of range) fails the whole file.
// A transaction without a date takes no place: it could never be shown beside the journal.
#pragma once

#include <string_view>

#include "core/bank/ligne_banque.h"

namespace qjk {

// texte is the file already turned into UTF-8 (TexteBanqueEnUtf8).
ReleveBanque LitBalises(std::string_view texte);

}  // namespace qjk
