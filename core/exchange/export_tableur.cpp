// Writing the spreadsheet export.
#include "core/exchange/export_tableur.h"

#include <cstdlib>

#include "core/compute/arrondi.h"
#include "core/workspace/encodage.h"
#include "core/workspace/fichiers.h"

namespace qjk {
namespace {

// A label of the journal as a field: Windows-1252, no separator, no line break.
std::string Champ(std::string_view texte, bool sansVirgule) {
  std::string s = Utf8VersCp1252(texte);
  for (char& o : s)
    if (o == ';' || (sansVirgule && o == ',') || static_cast<unsigned char>(o) < 0x20) o = ' ';
  return s;
}

std::string Libelle(const Compta& c, int k) {
  return k >= 0 && k < NombreTypesColonnes ? Champ(c.LibellesColonnes[k], false) : std::string();
}

// "######.00": no digit before the separator for less than one unit, as the format gives.
std::string MontantCentimes(Monnaie m, char separateur) {
  const std::int64_t centimes = ArrondiCentimes(m).dixMilliemes() / 100;
  const std::uint64_t absolu = centimes < 0 ? 0 - static_cast<std::uint64_t>(centimes) : static_cast<std::uint64_t>(centimes);
  std::string s = centimes < 0 ? "-" : "";
  if (absolu >= 100) s += std::to_string(absolu / 100);
  s += separateur;
  const auto reste = absolu % 100;
  s += static_cast<char>('0' + reste / 10);
  s += static_cast<char>('0' + reste % 10);
  return s;
}

std::string DeuxChiffres(int n) {
  n = std::abs(n) % 100;
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::string ContenuExportTableur(const Compta& c, char separateur) {
  std::string s;
  AjouteLigne(s, Utf8VersCp1252("Jour;Mois;Libellé;Montant;Destination frais;Origine frais;Type Encaissement "
                                "recettes;% pro frais"));
  for (int m = 1; m <= NombreMois; ++m) {
    for (int p = 0; p < LignesParMois; ++p) {
      const Ecriture& e = c.Lignes[m][p];
      if (e.estVide()) break;
      std::string l = DeuxChiffres(e.Jour) + ';' + DeuxChiffres(e.Mois) + ';';
      l += Champ(e.Libelle.texte(), true) + ';';
      l += MontantCentimes(e.Origine != 0 ? -e.Montant : e.Montant, separateur) + ';';
      l += Libelle(c, e.Destination) + ';' + Libelle(c, e.Origine) + ';' + Libelle(c, e.TypeRecette) + ';';
      std::string pourcent = FormatCourt(e.PourcentPro);
      for (char& o : pourcent)
        if (o == '.') o = separateur;
      l += pourcent;
      AjouteLigne(s, l);
    }
  }
  return s;
}

std::optional<std::string> ExporteTableur(const Compta& c, const std::filesystem::path& fichier, char separateur) {
  // The name is the user's, whole: no extension of ours is added, and no backup kept.
  return EcritFichierJournal(fichier, "", "", ContenuExportTableur(c, separateur));
}

}  // namespace qjk
