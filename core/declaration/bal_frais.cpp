// Writing the expense-totals exchange file.
#include "core/declaration/bal_frais.h"

#include "core/workspace/fichiers.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {

std::string ContenuBal(std::string_view nomCompta, const TotauxFraisExportes& t) {
  std::string s;
  AjouteLigne(s, EcritTexteFichier(nomCompta));
  AjouteLigne(s, EcritTexteFichier(t.genre));
  for (int k = 1; k <= 49; ++k) {
    AjouteLigne(s, FormatEntierFichier(k));
    AjouteLigne(s, EcritTexteFichier(t.libelles[k]));
    AjouteLigne(s, FormatDecimalFichier(t.totaux[k]));
  }
  return s;
}

std::optional<std::string> ExporteBalFrais(const std::filesystem::path& dossier, std::string_view nomCompta,
                                           const TotauxFraisExportes& t) {
  // An exchange file keeps no backup: the safe writer's backup of "Bal.bal" is "Bal.bal"
  // itself, so the previous file gives way only once the new one is complete on disk.
  return EcritFichierJournal(dossier / "Bal", ".bal", ".bal", ContenuBal(nomCompta, t));
}

}  // namespace qjk
