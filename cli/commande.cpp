// The registry of subcommands, the journal loader they share and the French value checks.
#include "cli/commande.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "core/compute/calcul_compta.h"
#include "core/workspace/fichiers.h"

namespace qjk::cli {

namespace {

// A function-local static, so Enregistrement objects built during other files' static
// initialisation find the vector already constructed, whatever order the files initialise in.
std::vector<Commande>& Registre() {
  static std::vector<Commande> r;
  return r;
}

}  // namespace

// Each registration appends; two commands with the same name would both stay in the registry.
Enregistrement::Enregistrement(Commande c) { Registre().push_back(std::move(c)); }

const std::vector<Commande>& Commandes() {
  auto& r = Registre();
  // Sorted on every call, so registration order does not matter; main both lists and matches
  // subcommands in name order.
  std::sort(r.begin(), r.end(), [](const Commande& a, const Commande& b) { return a.nom < b.nom; });
  return r;
}

void Contexte::Signale(std::string_view message) const { err << "qjk-cli " << commande << " : " << message << '\n'; }

std::unique_ptr<Carnolet> ChargeJournal(const std::filesystem::path& base, Lecture l, const Contexte& ctx) {
  // Made absolute first, so NomCompta and every message carry the full path.
  const std::filesystem::path chemin = std::filesystem::absolute(base);
  auto c = std::make_unique<Carnolet>();
  // Lignes needs only the lines file: no structure file is opened and nothing is computed, so
  // resultats keeps its default values.
  if (l == Lecture::Lignes) {
    if (!FichierJournalExiste(chemin, ".qjk")) {
      ctx.Signale("fichier introuvable : " + chemin.string() + ".qjk");
      return nullptr;
    }
    InitialiseCompta(c->compta);
    c->compta.NomCompta = chemin.string();
    const RapportLignes r = ChargeLignes(c->compta, chemin);
    for (const auto& a : AvertissementsLignes(r, chemin.filename().string() + ".qjk")) ctx.Signale(a);
    return c;
  }
  // Every other reading opens all files; an error stops with nullptr, while warnings are reported
  // and reading goes on.
  const RapportOuverture r = OuvreCompta(c->compta, chemin);
  if (r.erreur) {
    ctx.Signale(*r.erreur);
    return nullptr;
  }
  for (const auto& a : r.avertissements) ctx.Signale(a);
  // Chiffres forces the computation; Ouverture computes only as opening does.
  if (l == Lecture::Chiffres) {
    CalculeComptaForce(c->compta, c->resultats);
  } else {
    CalculeCompta(c->compta, c->resultats);
  }
  return c;
}

// CLI11 runs this as a transform: a non-empty returned string is the error message, and an empty
// one accepts the value as rewritten.
CLI::Validator Entier(int min, int max, std::string message) {
  // The value is rewritten in plain decimals: the parser would read "09" as octal.
  return CLI::Validator(
      [min, max, message](std::string& valeur) -> std::string {
        int n = 0;
        // The whole text must be consumed: "12a" stops at 'a' and is refused, as are an empty
        // string and a value beyond int range. For example, "09" reads as 9 and is rewritten "9".
        const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), n);
        if (erreur != std::errc{} || fin != valeur.data() + valeur.size() || n < min || n > max)
          return message + " : " + valeur + " (" + std::to_string(min) + " à " + std::to_string(max) + ")";
        valeur = std::to_string(n);
        return {};
      },
      "");
}

CLI::Validator Parmi(std::initializer_list<std::string_view> valeurs, std::string message) {
  std::string liste;
  std::size_t i = 0;
  for (std::string_view v : valeurs) {
    // No separator goes before the first value, " ou " before the last and ", " between the
    // others, so A, B, C gives "A, B ou C" and a single value gives just "A".
    liste += i == 0 ? "" : i + 1 == valeurs.size() ? " ou " : ", ";
    liste += v;
    ++i;
  }
  // Copied into strings so the validator keeps no views into the initializer list, which ends with
  // this call.
  std::vector<std::string> permises(valeurs.begin(), valeurs.end());
  return CLI::Validator(
      [permises, liste, message](const std::string& valeur) -> std::string {
        if (std::find(permises.begin(), permises.end(), valeur) != permises.end()) return {};
        return message + " : " + valeur + " (" + liste + ")";
      },
      "");
}

CLI::Option* ArgumentJournal(CLI::App& s, std::string& journal) {
  return s.add_option("JOURNAL", journal, "chemin du carnolet sans son extension")->required();
}

Commande SurJournal(std::string nom, std::string description, Lecture lecture,
                    int (*execute)(Carnolet&, const Contexte&)) {
  // The string is shared by both lambdas: declare binds the parser to it and execute reads what
  // the parser wrote there, so declare must run before parsing and execute after.
  auto journal = std::make_shared<std::string>();
  return {std::move(nom), std::move(description), [journal](CLI::App& s) { ArgumentJournal(s, *journal); },
          [journal, lecture, execute](const Contexte& ctx) {
            auto c = ChargeJournal(*journal, lecture, ctx);
            // A load failure has already been reported on ctx.err, so only the status is returned
            // here.
            return c ? execute(*c, ctx) : EchecTravail;
          }};
}

}  // namespace qjk::cli
