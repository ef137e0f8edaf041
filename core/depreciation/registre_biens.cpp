// The register's list, free place, removal, the practice company's allowance and the import.
#include "core/depreciation/registre_biens.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/workspace/fichier_biens.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// The templates' name, whatever its case: the same guard as opening a journal.
bool NomStructure(std::string nom) {
  // Only the ASCII capitals are lowered, so "Structure" or "STRUCTURE" match; because it tests a
  // prefix, any name that begins that way, such as "structure2.qjc", is refused too.
  for (char& c : nom)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return nom.starts_with("structure");
}

}  // namespace

// Unused places are skipped, so a list position equals the place only while no unused place comes
// before a used one; EffaceBien's shift and PlaceLibre's first-free choice keep used places at the
// front.
std::vector<std::string> ListeDivers(const RegistreBiens& r) {
  std::vector<std::string> liste;
  for (const Bien& b : r.Biens)
    if (b.existe()) liste.push_back(b.Nature);
  return liste;
}

// The first gap wins: with places 0, 1 and 3 used, the answer is 2.
std::optional<int> PlaceLibre(const RegistreBiens& r) {
  for (int p = 0; p < NombreBiensMax; ++p)
    if (!r.Biens[p].existe()) return p;
  return std::nullopt;
}

std::string QuestionEffacerBien(std::string_view nature) { return "Effacer " + std::string(nature) + " ?"; }

void EffaceBien(Compta& c, int p) {
  // An out-of-range p leaves the register alone and does not set BiensModifies.
  if (p < 0 || p >= NombreBiensMax) return;
  auto& biens = c.Registre.Biens;
  // Places p+1 to the end move down one: with p = 2, place 3 goes to 2, place 4 goes to 3, and so
  // on; the last place is then blanked, so a full register gets a free place back.
  std::move(biens.begin() + p + 1, biens.end(), biens.begin() + p);
  biens.back() = Bien{};
  c.Modifs.BiensModifies = true;
}

std::optional<int> PlaceApresEffacement(int placeEditee, int p) {
  // With p = 2: edited place 5 becomes 4, place 1 stays 1, and -1 stays -1.
  if (placeEditee < 0 || placeEditee < p) return placeEditee;
  if (placeEditee == p) return std::nullopt;
  return placeEditee - 1;
}

Monnaie LitDotationSCM(std::string_view texte) {
  std::string t(texte);
  std::replace(t.begin(), t.end(), ',', '.');
  // The integer bounds are the int64 limits divided by Echelle, so the whole-euro value, once
  // scaled back, fits in a Monnaie.
  return Monnaie::depuisEntier(LitEntier(t, INT64_MIN / Monnaie::Echelle, INT64_MAX / Monnaie::Echelle));
}

std::string TexteDotationSCM(Monnaie dotation) { return FormatDecimalFichier(dotation); }

void ChangeDotationSCM(Compta& c, std::string_view texte) {
  c.Registre.DotationSCM = LitDotationSCM(texte);
  c.Modifs.BiensModifies = true;
}

ResultatImportBiens ImporteBiens(Compta& c, const std::filesystem::path& fichierChoisi) {
  ResultatImportBiens res;
  // The test runs on the chosen file's name before anything is read.
  if (NomStructure(fichierChoisi.filename().string())) {
    res.refus = "Ne pas utiliser 'structure'";
    return res;
  }
  std::filesystem::path base = fichierChoisi;
  base.replace_extension();
  // The messages name the asset file as the chosen name with its extension replaced by ".qjt".
  const std::string nomFichier = base.filename().string() + ".qjt";
  // The register is read into a separate object, so either refusal below returns with c.Registre
  // untouched.
  auto lu = std::make_unique<RegistreBiens>();
  const RapportBiens rapport = LireBiens(*lu, base);
  if (rapport.absent) {
    res.refus = "Pas d'amortissements à importer : le fichier " + nomFichier + " est introuvable.";
    return res;
  }
  if (rapport.illisible) {
    res.refus = "Le fichier " + nomFichier + " n'a pas pu être lu.";
    return res;
  }
  // The register is replaced only after both checks pass; the allowance is not taken over and is
  // reset to 0.
  c.Registre = std::move(*lu);
  c.Registre.DotationSCM = Monnaie{};
  c.Modifs.BiensModifies = true;
  res.importe = true;
  // A successful import still returns whatever the reader reported in the file.
  res.avertissements = AvertissementsBiens(rapport, nomFichier);
  return res;
}

}  // namespace qjk
