// Loading and saving every file of a journal.
#include "core/main/journal.h"

namespace qjk {
namespace {

std::string NomFichier(const std::filesystem::path& base, const char* extension) {
  std::filesystem::path p = base;
  p += extension;
  // Only the file name is kept, so warnings name "X.qjs" and not the whole path.
  return p.filename().string();
}

}  // namespace

RapportOuverture ChargeCompta(Compta& c, const std::filesystem::path& base) {
  RapportOuverture r;
  // c is cleared and its flags zeroed first, so a failed open leaves an empty journal instead of
  // the previous content.
  InitialiseCompta(c);
  c.Modifs = {};
  r.structure = ChargeStructure(c, base);
  // Without a structure nothing else is read: r keeps its default reports and only erreur is set.
  if (!r.structure.lu()) {
    r.erreur = MessagePasDeStructure(base);
    return r;
  }
  const std::string structure = NomFichier(base, ".qjs");
  if (r.structure.tronque)
    r.avertissements.push_back("Le fichier " + structure +
                               " est incomplet : les colonnes et réglages manquants ont leur valeur par défaut.");
  if (r.structure.valeursCorrigees > 0)
    r.avertissements.push_back("Le fichier " + structure + " contient " + std::to_string(r.structure.valeursCorrigees) +
                               " valeur(s) hors limites, remplacée(s) par leur valeur par défaut.");
  // The lines, the assets and the data are read next. Each one's warnings are appended under its
  // own file name.
  r.lignes = ChargeLignes(c, base);
  for (auto& a : AvertissementsLignes(r.lignes, NomFichier(base, ".qjk"))) r.avertissements.push_back(std::move(a));
  r.biens = LireBiens(c.Registre, base);
  for (auto& a : AvertissementsBiens(r.biens, NomFichier(base, ".qjt"))) r.avertissements.push_back(std::move(a));
  r.donnees = ChargeDonnees(c, base);
  const std::string donnees = NomFichier(base, ".qjd");
  // An unreadable or truncated data file only warns, and the opening goes on.
  if (r.donnees.illisible) r.avertissements.push_back("Le fichier " + donnees + " n'a pas pu être lu.");
  if (r.donnees.tronque)
    r.avertissements.push_back("Le fichier " + donnees + " est incomplet : les valeurs après la coupure n'ont pas été lues.");
  // After the structure: the default receipt help texts are built from the receipt labels.
  r.aides = ChargeAides(c, base);
  for (auto& a : AvertissementsAides(r.aides, NomFichier(base, ".qja"))) r.avertissements.push_back(std::move(a));
  // The current layout is applied once everything has been read.
  ChoisitPresentation(c, c.PresentationCourante);
  // Only the structure reader's defaults are news for the disk.
  c.Modifs = {.StructureModifiee = c.Modifs.StructureModifiee};
  return r;
}

namespace {

// The five files in their fixed order; each done step clears its flag in *modifs.
std::optional<std::string> Ecrit(const Compta& c, const std::filesystem::path& base, Modifications* modifs) {
  // The first failure returns at once. Flags of the files already written stay cleared, while the
  // failing file and those after it keep their flags.
  if (auto e = EcritStructure(c, base)) return e;
  if (modifs) modifs->StructureModifiee = false;
  if (auto e = EcritLignes(c, base)) return e;
  if (modifs) modifs->LignesModifiees = false;
  if (auto e = EcrireBiens(c.Registre, base)) return e;
  if (modifs) modifs->BiensModifies = false;
  if (auto e = EcritDonnees(c, base)) return e;
  if (modifs) modifs->DonneesModifiees = false;
  if (auto e = EcritAides(c, base)) return e;
  if (modifs) modifs->AidesModifiees = false;
  return std::nullopt;
}

}  // namespace

// The journal is saved under its own name, and each file written clears its flag in c.Modifs.
std::optional<std::string> EnregistreCompta(Compta& c) { return Ecrit(c, c.NomCompta, &c.Modifs); }

std::optional<std::string> EnregistreComptaVers(const Compta& c, const std::filesystem::path& base) {
  // With nullptr no flag is cleared, so the changes still count as unsaved under the journal's own
  // name.
  return Ecrit(c, base, nullptr);
}

}  // namespace qjk
