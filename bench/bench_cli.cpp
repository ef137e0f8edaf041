// The whole qjk-cli process, as a script calling it waits for it: "qjk-cli totaux" on a full
// group journal (ten associates, 12 x 250 lines, about 1.8 MB of JSON), its standard output to
// /dev/null. Wall time per run, and the process's peak memory (maximum resident set of the
// child, from wait4) as the counter pic_Mio. The journal is written once to a temporary folder.
// qjk-cli is taken from $QJK_CLI, else from the same build as this program (build/cli/).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/journal_groupe.h"
#include "core/main/journal.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Programme() {
  if (const char* p = std::getenv("QJK_CLI")) return p;
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "cli" / "qjk-cli";
}

// The group journal in a folder of its own, removed with the object.
class JournalSurDisque {
 public:
  JournalSurDisque() {
    std::string modele = (fs::temp_directory_path() / "qjk_bench_cli_XXXXXX").string();
    if (!::mkdtemp(modele.data())) return;
    dossier_ = modele;
    auto c = std::make_unique<qjk::Compta>();
    qjk::bench::RemplitJournalGroupe(*c);
    c->NomCompta = (dossier_ / "Groupe").string();
    if (qjk::EnregistreCompta(*c)) dossier_.clear();
  }
  ~JournalSurDisque() {
    std::error_code ec;
    if (!dossier_.empty()) fs::remove_all(dossier_, ec);
  }
  JournalSurDisque(const JournalSurDisque&) = delete;
  JournalSurDisque& operator=(const JournalSurDisque&) = delete;
  bool pret() const { return !dossier_.empty(); }
  fs::path base() const { return dossier_ / "Groupe"; }

 private:
  fs::path dossier_;
};

struct Execution {
  bool reussie = false;
  long picKio = 0;
};

Execution Lance(const std::vector<std::string>& arguments) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Execution e;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int etat = 0;
    rusage usage{};
    if (::wait4(pid, &etat, 0, &usage) == pid) {
      e.reussie = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
      e.picKio = usage.ru_maxrss;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return e;
}

void BM_CliTotauxGroupe(benchmark::State& etat) {
  static const JournalSurDisque journal;
  if (!journal.pret()) {
    etat.SkipWithError("journal de groupe non écrit");
    return;
  }
  const std::vector<std::string> arguments{Programme().string(), "totaux", journal.base().string()};
  long pic = 0;
  for (auto _ : etat) {
    const Execution e = Lance(arguments);
    if (!e.reussie) {
      etat.SkipWithError(("échec de " + arguments[0] + " totaux").c_str());
      break;
    }
    pic = std::max(pic, e.picKio);
  }
  etat.counters["pic_Mio"] = static_cast<double>(pic) / 1024.0;
}
BENCHMARK(BM_CliTotauxGroupe)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
