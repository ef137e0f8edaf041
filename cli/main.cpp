// qjk-cli: dispatches to the registered subcommands.
#include <algorithm>
#include <iostream>

#include "cli/commande.h"

namespace qjk::cli {

namespace {
std::vector<Commande>& Registre() {
  static std::vector<Commande> r;
  return r;
}
}  // namespace

Enregistrement::Enregistrement(Commande c) { Registre().push_back(std::move(c)); }

const std::vector<Commande>& Commandes() {
  auto& r = Registre();
  std::sort(r.begin(), r.end(), [](const Commande& a, const Commande& b) { return a.nom < b.nom; });
  return r;
}

int Usage(std::string_view nom, std::ostream& err) {
  for (const auto& c : Commandes())
    if (c.nom == nom) err << "usage : qjk-cli " << c.nom << ' ' << c.usage << '\n';
  return MauvaisArguments;
}

std::optional<std::string> ExtraitOption(Arguments& args, std::string_view nom) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == nom) {
      std::optional<std::string> v = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      return v;
    }
  }
  return std::nullopt;
}

std::unique_ptr<Compta> NouvelleCompta() { return std::make_unique<Compta>(); }

void Imprime(std::ostream& out, const Json& j) { out << j.dump(2, ' ', false, Json::error_handler_t::replace) << '\n'; }

}  // namespace qjk::cli

namespace {

void Aide(std::ostream& out) {
  out << "usage : qjk-cli COMMANDE [ARGUMENTS]\n"
         "JOURNAL est le chemin d'un carnolet sans son extension (ex. /home/moi/Documents/QJK/Compta2026).\n\n"
         "Commandes :\n";
  for (const auto& c : qjk::cli::Commandes())
    out << "  " << c.nom << ' ' << c.usage << "\n      " << c.description << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
    Aide(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? qjk::cli::MauvaisArguments : 0;
  }
  const std::string nom = argv[1];
  for (const auto& c : qjk::cli::Commandes()) {
    if (c.nom == nom) {
      qjk::cli::Arguments args(argv + 2, argv + argc);
      try {
        return c.executer(args, std::cout, std::cerr);
      } catch (const std::exception& e) {
        std::cerr << "qjk-cli " << nom << " : " << e.what() << '\n';
        return qjk::cli::EchecTravail;
      }
    }
  }
  std::cerr << "qjk-cli : commande inconnue « " << nom << " » (qjk-cli --help pour la liste)\n";
  return qjk::cli::MauvaisArguments;
}
