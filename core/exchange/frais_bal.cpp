// Reading "Bal.bal".
#include "core/exchange/frais_bal.h"

#include <limits>

#include "core/exchange/valeurs_bal.h"
#include "core/workspace/fichiers.h"

namespace qjk {

// Reads, in order, the name, the kind, then 49 triples of code, label and amount; any missing
// value, or a code or amount that is not a number, returns nullopt before f is returned, so a
// caller never gets part of a file.
std::optional<FraisALImport> LitBal(std::string_view octets) {
  LecteurBal l(octets);
  FraisALImport f;
  auto nom = l.texte();
  auto genre = l.texte();
  if (!nom || !genre) return std::nullopt;
  f.nom = std::move(*nom);
  f.genre = std::move(*genre);
  for (int i = 1; i <= 49; ++i) {
    const auto code = l.nombre();
    auto libelle = l.texte();
    const auto montant = l.nombre();
    if (!code || !libelle || !montant) return std::nullopt;
    // Integer division drops the code's decimals toward zero (12.7 gives 12); the whole part must
    // then fit an int16 or the file is refused.
    const std::int64_t n = code->dixMilliemes() / Monnaie::Echelle;
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
      return std::nullopt;
    // Slot 0 of frais is never filled and keeps its default.
    f.frais[i] = {static_cast<std::int16_t>(n), std::move(*libelle), *montant};
  }
  return f;
}

// Any read state other than Lu gives nullopt, like damaged content.
std::optional<FraisALImport> LitFichierBal(const std::filesystem::path& dossier) {
  std::string octets;
  // 149 short lines: anything much larger is not ours.
  if (LitFichier(CheminFichierJournal(dossier / "Bal", ".bal"), octets, 1u << 20) != EtatLecture::Lu)
    return std::nullopt;
  return LitBal(octets);
}

std::string QuestionImportFrais(const FraisALImport& f) {
  return "Voulez vous importer les " + f.genre + " venant de " + f.nom;
}

// Only slots 1..49 are replaced, so slot 0 of FraisImportes is left as it was; only
// DonneesModifiees is set.
void ImporteFrais(Compta& c, const FraisALImport& f) {
  for (int i = 1; i <= 49; ++i) c.FraisImportes[i] = f.frais[i];
  c.Modifs.DonneesModifiees = true;
}

}  // namespace qjk
