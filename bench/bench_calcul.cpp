// The central computation on a full journal, single practitioner and group of ten associates.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/journal_groupe.h"
#include "bench/journal_plein.h"
#include "core/compute/calcul_compta.h"
#include "core/main/espace.h"

namespace {

// Times CalculeCompta on the group journal. Reading one cell of SoldeLigneMedecin through
// DoNotOptimize keeps the results in use, so the computation cannot be dropped from the loop.
void BM_CalculeComptaGroupe(benchmark::State& etat) {
  // The journal and its results stay in one Carnolet across iterations, so each run writes its
  // results over the previous run's.
  auto c = std::make_unique<qjk::Carnolet>();
  qjk::bench::RemplitJournalGroupe(c->compta);
  for (auto _ : etat) {
    qjk::CalculeCompta(c->compta, c->resultats);
    benchmark::DoNotOptimize(c->resultats.SoldeLigneMedecin[12][250][10]);
  }
}
BENCHMARK(BM_CalculeComptaGroupe)->Unit(benchmark::kMicrosecond);

// The same measure on the single-practitioner journal, touching SoldeLigne instead of the
// per-associate balances.
void BM_CalculeComptaSeul(benchmark::State& etat) {
  auto c = std::make_unique<qjk::Carnolet>();
  qjk::bench::RemplitJournal(c->compta);
  for (auto _ : etat) {
    qjk::CalculeCompta(c->compta, c->resultats);
    benchmark::DoNotOptimize(c->resultats.SoldeLigne[12][250]);
  }
}
BENCHMARK(BM_CalculeComptaSeul)->Unit(benchmark::kMicrosecond);

}  // namespace
