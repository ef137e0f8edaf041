// The central computation on a full journal, single practitioner and group of ten associates.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/journal_groupe.h"
#include "bench/journal_plein.h"
#include "core/compute/calcul_compta.h"

namespace {

void BM_CalculeComptaGroupe(benchmark::State& etat) {
  auto c = std::make_unique<qjk::Compta>();
  qjk::bench::RemplitJournalGroupe(*c);
  for (auto _ : etat) {
    qjk::CalculeCompta(*c);
    benchmark::DoNotOptimize(c->Resultats.SoldeLigneMedecin[12][250][10]);
  }
}
BENCHMARK(BM_CalculeComptaGroupe)->Unit(benchmark::kMicrosecond);

void BM_CalculeComptaSeul(benchmark::State& etat) {
  auto c = std::make_unique<qjk::Compta>();
  qjk::bench::RemplitJournal(*c);
  for (auto _ : etat) {
    qjk::CalculeCompta(*c);
    benchmark::DoNotOptimize(c->Resultats.SoldeLigne[12][250]);
  }
}
BENCHMARK(BM_CalculeComptaSeul)->Unit(benchmark::kMicrosecond);

}  // namespace
