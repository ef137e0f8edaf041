// Loading and saving every file of a journal.
#include "core/workspace/journal.h"

namespace qjk {
namespace {

// Appends the extension to the whole path and keeps only the file name, so a base of "/d/Cabinet"
// with ".qjs" gives "Cabinet.qjs"; warnings name the file without its folder.
std::string NomFichier(const std::filesystem::path& base, const char* extension) {
  std::filesystem::path p = base;
  p += extension;
  return p.filename().string();
}

}  // namespace

// Reads the structure first, then lines, data and help texts. Each report is turned into warnings,
// so the warnings come in the order .qjs, .qjk, .qjd, .qja. The structure's modified flag is set
// to 0 before reading and is not among the flags cleared at the end.
RapportOuverture ChargeCompta(Compta& c, const std::filesystem::path& base) {
  RapportOuverture r;
  InitialiseCompta(c);
  c.StructureModifiee = 0;
  r.structure = ChargeStructure(c, base);
  // Without a readable structure nothing else is loaded, and the report carries only the error
  // message.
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
  r.lignes = ChargeLignes(c, base);
  for (auto& a : AvertissementsLignes(r.lignes, NomFichier(base, ".qjk"))) r.avertissements.push_back(std::move(a));
  r.donnees = ChargeDonnees(c, base);
  const std::string donnees = NomFichier(base, ".qjd");
  if (r.donnees.illisible) r.avertissements.push_back("Le fichier " + donnees + " n'a pas pu être lu.");
  if (r.donnees.tronque)
    r.avertissements.push_back("Le fichier " + donnees + " est incomplet : les valeurs après la coupure n'ont pas été lues.");
  // After the structure: the default receipt help texts are built from the receipt labels.
  r.aides = ChargeAides(c, base);
  for (auto& a : AvertissementsAides(r.aides, NomFichier(base, ".qja"))) r.avertissements.push_back(std::move(a));
  // The layout chosen is the one just read from the structure, which the reader keeps within 0..4.
  ChoisitPresentation(c, c.PresentationCourante);
  c.LignesModifiees = 0;
  c.BiensModifies = 0;
  c.DonneesModifiees = 0;
  c.AidesModifiees = 0;
  return r;
}

// The order is structure, lines, data, help texts. The first call returning a message ends the
// save, and that message is returned unchanged.
std::optional<std::string> EnregistreCompta(Compta& c) {
  const std::filesystem::path base = c.NomCompta;
  if (auto e = EcritStructure(c, base)) return e;
  if (auto e = EcritLignes(c, base)) return e;
  if (auto e = EcritDonnees(c, base)) return e;
  if (auto e = SauveAides(c, base)) return e;
  return std::nullopt;
}

}  // namespace qjk
