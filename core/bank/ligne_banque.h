// What a bank statement file gives: its transactions (LigneBanque) and the five header boxes.
// Nothing of a bank file is stored in the journal; these live as long as the bank window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qjk {

// Colour numbers are Windows BGR values: 16711680 (0xFF0000) is blue.
inline constexpr std::int32_t CouleurCredit = 16711680;
inline constexpr std::int32_t CouleurDebit = 0;

struct LigneBanque {
  std::int16_t Jour = 0;   // 1..31; 0 = empty place
  std::int16_t Mois = 0;   // 1..12
  std::int16_t Annee = 0;  // as the file writes it: 2007, or 7 for a QIF "07"
  std::string Libelle;     // UTF-8
  // Without sign: a credit keeps the text of the file, a debit holds the S-form of its
  // absolute value (" 45.5").
  std::string Montant;
  std::int32_t Couleur = CouleurDebit;  // CouleurCredit for a credit: also the credit flag

  bool estVide() const { return Jour == 0; }
  bool estCredit() const { return Couleur == CouleurCredit; }
  bool operator==(const LigneBanque&) const = default;
};

// The amount as the window shows it: the text of a credit, "-" and the text of a debit ("- 45.5").
inline std::string TexteMontantBanque(const LigneBanque& l) { return l.estCredit() ? l.Montant : "-" + l.Montant; }

// The header boxes "Date:", "Banque:", "Agence:", "Compte:", "Solde:".
struct EnteteBanque {
  std::string Date, Banque, Agence, Compte, Solde;
  bool operator==(const EnteteBanque&) const = default;
};

// How a file is read, from the end of its name.
enum class FormatBanque {
  Aucun,    // not a bank file this program reads: the window opens empty
  Balises,  // OFX, OFC (also ".dat", ".qfx"): SGML or XML tags
  Qif,
  Csv,      // one bank's semicolon layout
};

inline constexpr std::string_view MessageErreurFormat = "Erreur dans le format du fichier!!";

// Where reading failed or stopped: line of the file (1 for the first; 0 for the whole file),
// the text met there and why, for the command line and the logs.
struct DiagnosticBanque {
  int ligne = 0;
  std::string texte;
  std::string raison;
};

// A statement read. On a failure, erreur holds MessageErreurFormat (the window shows it and
// closes), lignes is empty and diagnostic says where.
struct ReleveBanque {
  FormatBanque format = FormatBanque::Aucun;
  EnteteBanque entete;
  std::vector<LigneBanque> lignes;  // file order; the window's place p is lignes[p - 1]
  std::optional<std::string> erreur;
  std::optional<DiagnosticBanque> diagnostic;  // also set when a CSV line ended the reading
};

// A statement cannot hold more transactions than this (an export of several years of a busy
// account stays far below); a file with more is refused as not a statement.
inline constexpr std::size_t MaxLignesBanque = 100000;

// Sets r to the failure, keeping nothing of what was read.
void EchecLecture(ReleveBanque& r, int ligne, std::string_view texte, std::string raison);

}  // namespace qjk
