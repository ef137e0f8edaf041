// Loading and saving every file of a journal.
#include "core/workspace/journal.h"

namespace qjk {
namespace {

std::string NomFichier(const std::filesystem::path& base, const char* extension) {
  std::filesystem::path p = base;
  p += extension;
  return p.filename().string();
}

}  // namespace

RapportOuverture ChargeCompta(Compta& c, const std::filesystem::path& base) {
  RapportOuverture r;
  InitialiseCompta(c);
  r.lignes = ChargeLignes(c, base);
  const RapportLignes& l = r.lignes;
  const std::string fichier = NomFichier(base, ".qjk");
  if (l.illisible) r.avertissements.push_back("Le fichier " + fichier + " n'a pas pu être lu.");
  if (l.tronque)
    r.avertissements.push_back("Le fichier " + fichier + " est incomplet : sa dernière écriture n'a pas été lue.");
  if (l.enregistrementsIgnores > 0)
    r.avertissements.push_back("Le fichier " + fichier + " contient " + std::to_string(l.enregistrementsIgnores) +
                               " écriture(s) au jour ou au mois invalide, non lue(s).");
  if (l.lignesRefusees > 0)
    r.avertissements.push_back("Le fichier " + fichier + " contient " + std::to_string(l.lignesRefusees) +
                               " écriture(s) de trop dans un mois de 250 lignes, non lue(s).");
  if (l.valeursCorrigees > 0)
    r.avertissements.push_back("Le fichier " + fichier + " contient " + std::to_string(l.valeursCorrigees) +
                               " valeur(s) hors limites, remise(s) à 0.");
  c.LignesModifiees = 0;
  c.StructureModifiee = 0;
  c.BiensModifies = 0;
  c.DonneesModifiees = 0;
  c.AidesModifiees = 0;
  return r;
}

std::optional<std::string> EnregistreCompta(Compta& c) {
  const std::filesystem::path base = c.NomCompta;
  if (auto e = EcritLignes(c, base)) return e;
  return std::nullopt;
}

}  // namespace qjk
