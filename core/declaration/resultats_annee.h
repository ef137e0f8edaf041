// The annual results: the year's expenses column by column, as a statement of the journal (its
// deductible part and its whole amount) or, in a group journal, of the group and of one
// associate (their deductible share). Every total is brought to whole euros, a half going to the
// even euro, before it is shown, added up or exported. Each statement carries the totals its
// "&Exporter" writes to "Bal.bal" and the message a successful export shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/compute/resultats.h"
#include "core/declaration/bal_frais.h"
#include "core/workspace/compta.h"

namespace qjk {

struct EtatResultats {
  std::string texte;  // lines ended by CR LF
  TotauxFraisExportes exportes;
  std::string messageExport;
};

// FrmResultat's statement (groupe false), or the group statement of "&Résultat du groupe".
EtatResultats ResultatsCompta(const Compta& c, bool groupe);
// The statement of associate a (1..10) of a group journal.
EtatResultats ResultatsMedecin(const Compta& c, const ResultatsCalcul& r, int a);

// "Résultats annuels de " and the journal's name.
std::string TitreResultats(const Compta& c);
// "  Calculs sur HT." or "  Calculs sur TTC.".
std::string_view LegendeCalculResultats(const Compta& c);
// " Toutes opérations. Calculs sur HT." or its TTC form.
std::string_view LegendeCalculResultatsMedecin(const Compta& c);
// "1  Dupont": the associate's entry in the list of names.
std::string EntreeListeMedecin(const Compta& c, int a);

// Exporting the last statement shown (none yet: nullptr) to dossier/Bal.bal: the message to show
// and whether the file was written. Without a statement nothing is written and the existing
// file stays.
struct ResultatExport {
  bool ecrit = false;
  std::string message;
};
ResultatExport ExporteResultats(const std::filesystem::path& dossier, const Compta& c, const EtatResultats* etat);

inline constexpr std::string_view MessageExportSansEtat =
    "Cliquer d'abord sur le nom d'un médecin ou sur \"Résultat du groupe\" : aucun total n'est encore affiché.";

}  // namespace qjk
