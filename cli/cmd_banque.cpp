// Subcommand banque: the lines of a bank statement file as the bank window reads them, in JSON.
#include <filesystem>
#include <string>

#include "cli/commande.h"
#include "cli/json.h"
#include "core/bank/releve_banque.h"

namespace qjk::cli {
namespace {

struct ArgumentsBanque {
  std::string fichier;
  // Both flags default to false, and that reads as day before month.
  bool francaise = false;
  bool americaine = false;
};

// The file is the only positional argument; this command works on a statement, not on a journal.
void DeclareBanque(CLI::App& s, ArgumentsBanque& o) {
  s.add_option("FICHIER", o.fichier, "le relevé : .ofx, .ofc, .dat, .qfx, .qif ou .csv")->required();
  auto* f = s.add_flag("--date-francaise", o.francaise,
                       "dates QIF ambiguës lues jour puis mois (réponse « Oui » de la fenêtre ; par défaut)");
  auto* a = s.add_flag("--date-americaine", o.americaine, "dates QIF ambiguës lues mois puis jour");
  // The two date flags exclude each other in both directions, so giving both is an argument error.
  // Giving neither keeps the day-first order.
  f->excludes(a);
  a->excludes(f);
}

// Rejects the file by its extension before reading anything, then reads the statement and prints
// its header and lines as JSON.
int Banque(const ArgumentsBanque& o, const Contexte& ctx) {
  const std::filesystem::path chemin(o.fichier);
  if (FormatDuFichier(chemin.filename().string()) == FormatBanque::Aucun)
    return ctx.Echec(o.fichier + " : fichier non lu (extensions lues : .ofx, .ofc, .dat, .qfx, .qif, .csv)");
  // Only --date-americaine changes the order; --date-francaise just confirms the default.
  const OrdreDates ordre = o.americaine ? OrdreDates::MoisDAbord : OrdreDates::JourDAbord;
  // The reader asks for the date order through a callback; here the callback always returns the
  // order fixed from the flags.
  const ReleveBanque r = LitReleveBanque(chemin, [ordre] { return ordre; });
  // A reading error prints its message and, when present, where it happened. The line number is
  // shown only when positive and the offending text only when non-empty, for example "r.csv, ligne
  // 4 : raison : texte". The command then exits with EchecTravail.
  if (r.erreur) {
    ctx.Signale(*r.erreur);
    if (r.diagnostic) {
      const DiagnosticBanque& d = *r.diagnostic;
      ctx.Signale(o.fichier + (d.ligne > 0 ? ", ligne " + std::to_string(d.ligne) : std::string()) + " : " + d.raison +
                  (d.texte.empty() ? std::string() : " : " + d.texte));
    }
    return EchecTravail;
  }
  // A CSV line that ended the reading keeps the lines before it, as the window does; say where.
  if (r.diagnostic)
    ctx.Signale(o.fichier + ", ligne " + std::to_string(r.diagnostic->ligne) + " : " + r.diagnostic->raison);

  // Amounts are written as DecritReleve formats them, while credit is written as a JSON boolean.
  const DescriptionReleve d = DecritReleve(r);
  EcrivainJson j(ctx.out);
  j.Objet([&] {
    j.Cle("entete").Objet([&] {
      j.Membre("Date", d.entete.Date);
      j.Membre("Banque", d.entete.Banque);
      j.Membre("Agence", d.entete.Agence);
      j.Membre("Compte", d.entete.Compte);
      j.Membre("Solde", d.entete.Solde);
    });
    j.Cle("lignes").Tableau([&] {
      for (const LigneDecrite& l : d.lignes) {
        j.Objet([&] {
          j.Membre("jour", l.jour);
          j.Membre("mois", l.mois);
          j.Membre("annee", l.annee);
          j.Membre("libelle", l.libelle);
          j.Membre("montant", l.montant);
          j.Cle("credit").Booleen(l.credit);
        });
      }
    });
  });
  j.Termine();
  return 0;
}

const Enregistrement banque{Simple("banque",
                                   "Lit un relevé de banque (OFX, OFC, QIF, CSV) comme la fenêtre Banque et "
                                   "affiche son en-tête et ses lignes en JSON (montant tel que la fenêtre l'affiche).",
                                   &DeclareBanque, &Banque)};

}  // namespace
}  // namespace qjk::cli
