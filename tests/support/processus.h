// Runs qjk-cli (or any program) and captures its exit status, standard output and error.
#pragma once

#include <string>
#include <vector>

namespace qjk::test {

struct Resultat {
  int code = -1;
  std::string sortie;
  std::string erreurs;
};

Resultat Execute(const std::string& programme, const std::vector<std::string>& arguments);

#ifdef QJK_CLI
inline Resultat Cli(const std::vector<std::string>& arguments) { return Execute(QJK_CLI, arguments); }
#endif

}  // namespace qjk::test
