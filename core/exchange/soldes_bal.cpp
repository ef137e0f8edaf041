// Writing and reading "Bals.bal".
#include "core/exchange/soldes_bal.h"

#include "core/exchange/valeurs_bal.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {

SoldesFinAnnee SoldesAu31Decembre(const Compta& c, const ResultatsCalcul& r) {
  const int n = NombreLignes(c, NombreMois);
  SoldesFinAnnee s;
  s.nom = c.NomCompta;
  for (int a = 1; a <= NombreMedecins; ++a) s.medecins[a - 1] = r.SoldeLigneMedecin[NombreMois][n][a];
  s.compte = r.SoldeLigne[NombreMois][n];
  return s;
}

std::string ContenuBals(const SoldesFinAnnee& s) {
  std::string o;
  AjouteLigne(o, EcritTexteFichier(s.nom));
  for (Monnaie m : s.medecins) AjouteLigne(o, FormatDecimalFichier(m));
  AjouteLigne(o, FormatDecimalFichier(s.compte));
  return o;
}

std::optional<SoldesFinAnnee> LitBals(std::string_view octets) {
  LecteurBal l(octets);
  SoldesFinAnnee s;
  auto nom = l.texte();
  if (!nom) return std::nullopt;
  s.nom = std::move(*nom);
  for (Monnaie& m : s.medecins) {
    const auto v = l.nombre();
    if (!v) return std::nullopt;
    m = *v;
  }
  const auto compte = l.nombre();
  if (!compte) return std::nullopt;
  s.compte = *compte;
  return s;
}

std::optional<std::string> ExporteSoldes(const std::filesystem::path& dossier, const SoldesFinAnnee& s) {
  // No backup: the previous file gives way only once the new one is complete on disk.
  return EcritFichierJournal(dossier / "Bals", ".bal", ".bal", ContenuBals(s));
}

std::optional<SoldesFinAnnee> LitFichierBals(const std::filesystem::path& dossier) {
  std::string octets;
  // The file is a dozen short lines: anything much larger is not ours.
  if (LitFichier(CheminFichierJournal(dossier / "Bals", ".bal"), octets, 1u << 16) != EtatLecture::Lu)
    return std::nullopt;
  return LitBals(octets);
}

void ImporteSoldes(Compta& c, const SoldesFinAnnee& s) {
  for (int a = 1; a <= NombreMedecins; ++a) c.SoldeInitialMedecin[a] = s.medecins[a - 1];
  c.SoldeInitial = s.compte;
  // The opening balances are saved with the lines, the group's settings with the structure.
  c.Modifs.LignesModifiees = true;
  c.Modifs.StructureModifiee = true;
}

std::string MessageExportSoldes(std::string_view nomCompta) {
  return "Exportation des soldes au 31/1 de " + std::string(nomCompta) +
         " effectuée.\nOuvrir IMMEDIATEMENT l'autre compta pour importer le solde au 1/1.";
}

}  // namespace qjk
