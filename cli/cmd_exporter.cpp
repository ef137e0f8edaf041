// Subcommand exporter: the spreadsheet export of a journal, the bytes "Exporter compta au format
// tableur" writes.
#include <filesystem>
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/exchange/export_tableur.h"

namespace qjk::cli {
namespace {

struct ArgumentsExporter {
  std::string journal;
  std::string fichier;
  // This picks ',' instead of '.' as the decimal separator that ExporteTableur writes into the
  // amounts.
  bool virgule = false;
};

void DeclareExporter(CLI::App& s, ArgumentsExporter& o) {
  s.add_option("FICHIER", o.fichier, "fichier .csv à écrire (remplacé s'il existe)")->required();
  s.add_flag("--virgule", o.virgule, "virgule comme séparateur décimal des montants (un point par défaut)");
}

int Exporter(const ArgumentsExporter& o, Carnolet& c, const Contexte& ctx) {
  // The path is made absolute before exporting, so the printed path is the full path of the file
  // written.
  const std::filesystem::path fichier = std::filesystem::absolute(o.fichier);
  // On failure the message goes through Echec, and no path is printed.
  if (auto e = ExporteTableur(c.compta, fichier, o.virgule ? ',' : '.')) return ctx.Echec(*e);
  ctx.out << fichier.string() << '\n';
  return 0;
}

// The journal is read with Lecture::Ouverture before Exporter is called with it.
const Enregistrement exporter{SurJournal("exporter",
                                         "Exporte les lignes du carnolet au format tableur (CSV séparé par des "
                                         "points-virgules, Windows-1252) et affiche le chemin du fichier.",
                                         Lecture::Ouverture, &DeclareExporter, &Exporter)};

}  // namespace
}  // namespace qjk::cli
