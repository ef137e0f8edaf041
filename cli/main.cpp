// qjk-cli: parses the whole command line once (CLI11, French help and messages), then runs the
// chosen subcommand.
#include <iostream>
#include <string>

#include "cli/commande.h"

namespace qjk::cli {
namespace {

// A flag takes no value, so its usage form shows no type name.
bool EstDrapeau(const CLI::Option& o) { return o.get_expected_max() == 0; }

// How an argument shows in a usage line: "JOURNAL", "--vers AUTRE", "--tva".
std::string Forme(const CLI::Option& o, bool tousLesNoms) {
  // A positional shows as its name alone; an option with type name AUTRE shows as "--vers AUTRE",
  // and a flag as "--tva".
  if (!o.nonpositional()) return o.get_name(true);
  std::string t = o.get_name(false, tousLesNoms);
  if (!EstDrapeau(o)) t += ' ' + o.get_type_name();
  return t;
}

// The arguments of a subcommand as its usage line shows them, from what it declared:
// "JOURNAL --vers AUTRE", "DOSSIER [--annee N]".
std::string Usage(const CLI::App& s) {
  std::string u;
  for (const CLI::Option* o : s.get_options()) {
    // Help is left out of usage lines; AideCommande adds it last.
    if (o == s.get_help_ptr()) continue;
    const std::string t = Forme(*o, false);
    if (!u.empty()) u += ' ';
    // Required and positional arguments are shown bare, and optional options in brackets.
    u += o->get_required() || !o->nonpositional() ? t : '[' + t + ']';
  }
  return u;
}

std::string AideGenerale(const CLI::App& app) {
  std::string a =
      "usage : qjk-cli COMMANDE [ARGUMENTS]\n"
      "JOURNAL est le chemin d'un carnolet sans son extension (ex. /home/moi/Documents/QJK/Compta2026).\n"
      "qjk-cli COMMANDE --help décrit les arguments d'une commande.\n\n"
      "Commandes :\n";
  // The always-true predicate lists every declared subcommand, not just the chosen one, in
  // registry name order.
  for (const CLI::App* s : app.get_subcommands([](const CLI::App*) { return true; }))
    a += "  " + s->get_name() + ' ' + Usage(*s) + "\n      " + s->get_description() + '\n';
  return a;
}

std::string AideCommande(const CLI::App& s) {
  std::string a = "usage : qjk-cli " + s.get_name() + ' ' + Usage(s) + '\n' + s.get_description() + "\n\n";
  std::vector<std::pair<std::string, std::string>> lignes;
  // largeur is the widest form, so every description starts two spaces past it; forms of 7 and 12
  // characters get 7 and 2 spaces of padding.
  std::size_t largeur = 0;
  auto ajoute = [&](const CLI::Option& o) {
    lignes.emplace_back(Forme(o, true), o.get_description());
    largeur = std::max(largeur, lignes.back().first.size());
  };
  for (const CLI::Option* o : s.get_options())
    if (o != s.get_help_ptr()) ajoute(*o);
  if (s.get_help_ptr()) ajoute(*s.get_help_ptr());
  for (const auto& [t, description] : lignes)
    a += "  " + t + std::string(largeur - t.size() + 2, ' ') + description + '\n';
  return a;
}

// The formatter serves both the top app and the subcommands; only a subcommand has a parent.
std::string Aide(const CLI::App* a) { return a->get_parent() ? AideCommande(*a) : AideGenerale(*a); }

// The French reason of a parse error, from what the parser knows of the command line (its own
// messages are English).
std::string Raison(const CLI::App& app, const CLI::App& s, const CLI::Error& e) {
  // Matching relies on the parser's message for an option starting with "<name>:".
  const std::string quoi = e.what();
  // The option the parser's message begins with.
  const CLI::Option* option = nullptr;
  for (const CLI::Option* o : s.get_options()) {
    const std::string nom = o->get_name();
    // If several option names prefix the message, the last one in declaration order is kept.
    if (!nom.empty() && quoi.compare(0, nom.size() + 1, nom + ":") == 0) option = o;
  }
  // Order matters: ArgumentsInvalides derives from ValidationError, so it is tested first and its
  // French text returned whole, while other validation errors drop the "<name>: " prefix to keep
  // the validator's French message.
  if (dynamic_cast<const ArgumentsInvalides*>(&e)) return quoi;
  if (dynamic_cast<const CLI::ValidationError*>(&e) && option) return quoi.substr(option->get_name().size() + 2);
  // When no required option is missing, this falls through to the checks below.
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    std::string manquants;
    for (const CLI::Option* o : s.get_options())
      if (o->get_required() && o->count() == 0) manquants += (manquants.empty() ? "" : ", ") + o->get_name();
    if (!manquants.empty()) return "il manque " + manquants;
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    std::string restes;
    // remaining(true) also gives the words left over by the subcommands.
    for (const std::string& r : app.remaining(true)) restes += (restes.empty() ? "" : " ") + r;
    return "argument inattendu : " + restes;
  }
  // A missing value after an option comes first, then any other error tied to an option, then a
  // generic reason.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && option) return "valeur manquante après " + option->get_name();
  if (option) return "valeur refusée pour " + option->get_name();
  return "arguments invalides";
}

int MauvaisUsage(const CLI::App& app, const CLI::Error& e) {
  // With no subcommand chosen, an empty remainder prints the general help, otherwise the first
  // leftover word is named as an unknown command.
  const auto choisies = app.get_subcommands();
  if (choisies.empty()) {
    const auto restes = app.remaining();
    if (restes.empty()) {
      std::cerr << AideGenerale(app);
    } else {
      std::cerr << "qjk-cli : commande inconnue « " << restes.front() << " » (qjk-cli --help pour la liste)\n";
    }
    return MauvaisArguments;
  }
  const CLI::App& s = *choisies.front();
  std::cerr << "qjk-cli " << s.get_name() << " : " << Raison(app, s, e) << '\n'
            << "usage : qjk-cli " << s.get_name() << ' ' << Usage(s) << '\n';
  return MauvaisArguments;
}

}  // namespace
}  // namespace qjk::cli

int main(int argc, char** argv) {
  using namespace qjk::cli;
  // Unties the C++ streams from C stdio; everything here writes through std::cout and std::cerr.
  std::ios::sync_with_stdio(false);
  CLI::App app{"", "qjk-cli"};
  // Every help text, general or per subcommand, is built by Aide rather than by CLI11's formatter.
  app.formatter_fn([](const CLI::App* a, std::string, CLI::AppFormatMode) { return Aide(a); });
  app.set_help_flag("-h,--help", "affiche cette aide");
  // Exactly one subcommand is required; a line without one becomes a parse error handled by
  // MauvaisUsage.
  app.require_subcommand(1);
  for (const Commande& c : Commandes()) {
    CLI::App* s = app.add_subcommand(c.nom, c.description);
    // declare binds each subcommand's options to storage held by the Commande's lambdas, so parsed
    // values are there before execute runs.
    c.declare(*s);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::Error& e) {
    return MauvaisUsage(app, e);
  }

  // A successful parse with require_subcommand(1) guarantees that front() exists.
  const std::string nom = app.get_subcommands().front()->get_name();
  const Contexte ctx{nom, std::cout, std::cerr};
  int statut = EchecTravail;
  // Matched by name in the registry; statut stays EchecTravail if no command matches.
  for (const Commande& c : Commandes()) {
    if (c.nom != nom) continue;
    try {
      statut = c.execute(ctx);
    } catch (const std::exception& e) {
      return ctx.Echec(e.what());
    }
  }
  // A failed write to standard output makes the run fail, even when the subcommand returned 0.
  if (!std::cout.flush()) return ctx.Echec("impossible d'écrire le résultat");
  return statut;
}
