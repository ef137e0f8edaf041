// Dispatch of the bank readers.
#include "core/bank/releve_banque.h"

#include "core/bank/lecteur_balises.h"
#include "core/bank/lecteur_csv.h"
#include "core/bank/texte_banque.h"
#include "core/workspace/fichiers.h"

namespace qjk {

// No dot is required before the three characters, so a name such as "relevecsv" is also read as
// CSV. The letters are lowered by hand, ASCII only, so "RELEVE.OFX" gives "ofx" and the tag
// reader.
FormatBanque FormatDuFichier(std::string_view nom) {
  if (nom.size() < 3) return FormatBanque::Aucun;
  std::string fin(nom.substr(nom.size() - 3));
  for (char& c : fin)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (fin == "dat" || fin == "ofc" || fin == "ofx" || fin == "qfx") return FormatBanque::Balises;
  if (fin == "qif") return FormatBanque::Qif;
  if (fin == "csv") return FormatBanque::Csv;
  return FormatBanque::Aucun;
}

// The bytes are decoded to UTF-8 once, before any reader sees them. A name with no known ending
// returns a default ReleveBanque without looking at the bytes.
ReleveBanque LitContenuBanque(std::string_view nom, std::string_view octets, const ReponseOrdreDates& reponse) {
  const FormatBanque format = FormatDuFichier(nom);
  if (format == FormatBanque::Aucun) return {};
  const std::string texte = TexteBanqueEnUtf8(octets);
  switch (format) {
    case FormatBanque::Balises: return LitBalises(texte);
    case FormatBanque::Csv: return LitCsv(texte);
    case FormatBanque::Qif: {
      std::optional<OrdreDates> ordre = ChercheFormat(texte);
      // The order found in the text wins. Only when ChercheFormat finds none is reponse asked, and
      // an empty reponse means day first.
      if (!ordre) ordre = reponse ? reponse() : OrdreDates::JourDAbord;
      return LitQif(texte, *ordre);
    }
    case FormatBanque::Aucun: break;
  }
  return {};
}

// The format is set in r first, so each failure result carries it. A successful read returns
// LitContenuBanque's result instead, which finds the format again from the same name.
ReleveBanque LitReleveBanque(const std::filesystem::path& chemin, const ReponseOrdreDates& reponse) {
  const std::string nom = chemin.filename().string();
  ReleveBanque r;
  r.format = FormatDuFichier(nom);
  if (r.format == FormatBanque::Aucun) return r;
  std::string octets;
  // A failed read records one message per EtatLecture through EchecLecture, and no reader is
  // called.
  switch (LitFichier(chemin, octets, TailleMaxFichierBanque)) {
    case EtatLecture::Lu: return LitContenuBanque(nom, octets, reponse);
    case EtatLecture::TropGrand: EchecLecture(r, 0, nom, "fichier trop grand"); break;
    case EtatLecture::Absent: EchecLecture(r, 0, nom, "fichier introuvable"); break;
    case EtatLecture::Erreur: EchecLecture(r, 0, nom, "fichier illisible"); break;
  }
  return r;
}

// Dates, label and credit flag are copied as they are. Only the amount is turned into text, by
// TexteMontantBanque.
DescriptionReleve DecritReleve(const ReleveBanque& r) {
  DescriptionReleve d;
  d.entete = r.entete;
  d.lignes.reserve(r.lignes.size());
  for (const LigneBanque& l : r.lignes)
    d.lignes.push_back({l.Jour, l.Mois, l.Annee, l.Libelle, TexteMontantBanque(l), l.estCredit()});
  return d;
}

}  // namespace qjk
