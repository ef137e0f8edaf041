// Reading and writing the lines file of a full journal (12 x 250 lines).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/journal_plein.h"
#include "core/workspace/fichier_lignes.h"

namespace {

// Measures turning the twelve months of lines into text with ContenuLignes. The journal is filled
// once, before timing starts.
void BM_EcritLignes(benchmark::State& etat) {
  auto c = std::make_unique<qjk::Compta>();
  qjk::bench::RemplitJournal(*c);
  for (auto _ : etat) benchmark::DoNotOptimize(qjk::ContenuLignes(*c));
}
BENCHMARK(BM_EcritLignes)->Unit(benchmark::kMillisecond);

// The text is produced once, outside the loop. Each iteration resets the journal with
// InitialiseCompta before parsing the text back, so every read starts from a freshly initialised
// journal.
void BM_ChargeLignes(benchmark::State& etat) {
  auto c = std::make_unique<qjk::Compta>();
  qjk::bench::RemplitJournal(*c);
  const std::string contenu = qjk::ContenuLignes(*c);
  for (auto _ : etat) {
    qjk::InitialiseCompta(*c);
    benchmark::DoNotOptimize(qjk::LitContenuLignes(*c, contenu));
  }
}
BENCHMARK(BM_ChargeLignes)->Unit(benchmark::kMillisecond);

}  // namespace
