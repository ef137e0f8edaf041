// The shape of a qjk-cli subcommand. One file per subcommand (cmd_<nom>.cpp); it declares its
// arguments on its CLI11 subcommand, bound to a plain struct, and registers itself with a
// static Enregistrement. main.cpp parses the whole command line once, then runs the chosen
// subcommand with its parsed arguments.
//
// A subcommand on a journal (the JOURNAL argument: a path without extension) receives it
// loaded by ChargeJournal, the one way every subcommand reads a journal:
//
//   int Totaux(Carnolet& c, const Contexte& ctx) {
//     EcrivainJson j(ctx.out);  // JSON is streamed, see cli/json.h
//     ...
//     j.Termine();
//     return 0;
//   }
//   const Enregistrement totaux{SurJournal("totaux", "Calcule le carnolet ... en JSON.", Lecture::Chiffres,
//                                          &Totaux)};
//
// With options of its own, a subcommand gives their struct (which has a `journal` member) and
// a function declaring them:
//
//   struct ArgumentsGrille { std::string journal; int mois = 0; ... };
//   void DeclareGrille(CLI::App& s, ArgumentsGrille& o) {
//     s.add_option("--mois", o.mois, "le mois affiché")->type_name("M")->transform(Entier(1, 12, "mois invalide"));
//   }
//   int Grille(const ArgumentsGrille& o, Carnolet& c, const Contexte& ctx);
//   const Enregistrement grille{SurJournal("grille", "...", Lecture::Ouverture, &DeclareGrille, &Grille)};
//
// A subcommand without journal uses Simple(nom, description, declare, execute).
// Statuses: 0 done; 1 (EchecTravail) the work failed or was refused, its message on standard
// error and nothing on standard output (so check everything before printing); 2
// (MauvaisArguments) bad arguments, the reason and the usage on standard error. Messages are
// French and begin "qjk-cli <nom> : ".
// Arguments are checked by the parser: a value rule is a CLI11 check or transform whose
// message is French (Entier, Parmi below); a rule between options throws ArgumentsInvalides
// from the subcommand's parse_complete_callback. The usage line and the help of a subcommand
// are built from its declarations and their French descriptions (main.cpp).
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/main/espace.h"
#include "core/workspace/champs.h"

namespace qjk::cli {

inline constexpr int EchecTravail = 1;
inline constexpr int MauvaisArguments = 2;

// Where a running subcommand writes.
struct Contexte {
  std::string_view commande;  // its name, for the messages
  std::ostream& out;          // its result
  std::ostream& err;          // its messages

  // Writes "qjk-cli <commande> : <message>" on err.
  void Signale(std::string_view message) const;
  // Signale, and the failure status.
  int Echec(std::string_view message) const {
    Signale(message);
    return EchecTravail;
  }
};

// What a subcommand reads of its JOURNAL.
enum class Lecture : std::uint8_t {
  Lignes,     // the lines file alone (it may have no other file)
  Ouverture,  // every file as opening does, computed as opening does (not when CalculAuto is off)
  Chiffres,   // every file, computed whatever CalculAuto says: for the figures a subcommand prints
};

// Reads the journal at base (a path without extension) as l says: warnings about damaged files
// go to ctx.err; nullptr (its message on ctx.err) when it cannot be read: no structure file, or
// for Lignes no lines file.
std::unique_ptr<Carnolet> ChargeJournal(const std::filesystem::path& base, Lecture l, const Contexte& ctx);

// A registered subcommand: declare adds its arguments to its CLI11 subcommand, bound to
// storage it owns; execute runs once they are parsed and returns the status.
struct Commande {
  std::string nom;
  std::string description;
  std::function<void(CLI::App&)> declare;
  std::function<int(const Contexte&)> execute;
};

struct Enregistrement {
  explicit Enregistrement(Commande c);
};
// The registered subcommands, by name.
const std::vector<Commande>& Commandes();

// Thrown by a rule between options: the French reason of a usage error.
struct ArgumentsInvalides : CLI::ValidationError {
  explicit ArgumentsInvalides(const std::string& raison) : CLI::ValidationError(raison) {}
};

// A whole number in base 10 within [min, max], else "<message> : <valeur> (<min> à <max>)".
CLI::Validator Entier(int min, int max, std::string message);
// One of the texts, else "<message> : <valeur> (A, B ou C)".
CLI::Validator Parmi(std::initializer_list<std::string_view> valeurs, std::string message);

// A flag as its file stores it (0, or -1 or 1 as vrai says): the JSON shows the stored values.
inline std::int16_t Stocke(bool b, Vrai vrai) { return b ? static_cast<std::int16_t>(vrai) : std::int16_t{0}; }

// "JOURNAL": the argument of every subcommand on a journal.
CLI::Option* ArgumentJournal(CLI::App& s, std::string& journal);

template <class Arguments>
Commande Simple(std::string nom, std::string description, void (*declare)(CLI::App&, Arguments&),
                int (*execute)(const Arguments&, const Contexte&)) {
  auto o = std::make_shared<Arguments>();
  return {std::move(nom), std::move(description), [o, declare](CLI::App& s) { declare(s, *o); },
          [o, execute](const Contexte& ctx) { return execute(*o, ctx); }};
}

template <class Arguments>
Commande SurJournal(std::string nom, std::string description, Lecture lecture, void (*declare)(CLI::App&, Arguments&),
                    int (*execute)(const Arguments&, Carnolet&, const Contexte&)) {
  auto o = std::make_shared<Arguments>();
  return {std::move(nom), std::move(description),
          [o, declare](CLI::App& s) {
            ArgumentJournal(s, o->journal);
            if (declare) declare(s, *o);
          },
          [o, lecture, execute](const Contexte& ctx) {
            auto c = ChargeJournal(o->journal, lecture, ctx);
            return c ? execute(*o, *c, ctx) : EchecTravail;
          }};
}

// A subcommand whose only argument is JOURNAL.
Commande SurJournal(std::string nom, std::string description, Lecture lecture,
                    int (*execute)(Carnolet&, const Contexte&));

}  // namespace qjk::cli
