// Running a program with posix_spawn, its output collected through temporary files.
#include "tests/support/processus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/fixtures.h"

// The running process's environment, passed as it is to the child.
extern char** environ;

namespace qjk::test {

Resultat Execute(const std::string& programme, const std::vector<std::string>& arguments) {
  DossierTemporaire d;
  const std::string sortie = (d / "sortie").string(), erreurs = (d / "erreurs").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input comes from /dev/null so the child can never wait on the keyboard; its output
  // and errors go to files in the throw-away folder.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programme.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  Resultat r;
  // posix_spawn does not search PATH, so programme must be a path; if the spawn fails, code keeps
  // its -1.
  if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int etat = 0;
    waitpid(pid, &etat, 0);
    // A child killed by a signal reports 128 plus the signal number, so 137 for signal 9.
    r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
  }
  posix_spawn_file_actions_destroy(&actions);
  r.sortie = LitTout(sortie);
  r.erreurs = LitTout(erreurs);
  return r;
}

}  // namespace qjk::test
