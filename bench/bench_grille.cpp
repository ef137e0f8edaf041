// The content of the ledger grid for a full month (250 lines): built on every redraw, it must
// stay far under one frame (16 ms). Layout 0 of the professional template shows 55 columns;
// with the content kept from one build to the next, as the window does.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/journal_plein.h"
#include "core/compute/calcul_compta.h"
#include "core/ledger/grille.h"
#include "core/main/espace.h"
#include "core/workspace/modeles.h"

namespace {

std::unique_ptr<qjk::Carnolet> JournalAffiche() {
  auto j = std::make_unique<qjk::Carnolet>();
  qjk::Compta& c = j->compta;
  qjk::bench::RemplitJournal(c);
  qjk::ChargeModele(c, qjk::Modele::Professionnel);
  qjk::ChoisitPresentation(c, 0);
  c.CalculAuto = true;
  c.Couleurs = qjk::ModeCouleurs::EnCouleur;
  c.MoisCourant = 6;
  qjk::CalculeCompta(c, j->resultats);
  return j;
}

void BM_GrilleMoisPlein(benchmark::State& etat) {
  auto j = JournalAffiche();
  qjk::VueTableau v;
  v.ModeAffichage = etat.range(0) ? qjk::Vue::Depenses : qjk::Vue::Tout;
  qjk::ContenuGrille g;
  qjk::OptionsGrille o;
  for (auto _ : etat) {
    qjk::ConstruitGrille(j->compta, j->resultats, v, o, g);
    benchmark::DoNotOptimize(g.cellules.data());
  }
}
BENCHMARK(BM_GrilleMoisPlein)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first build of a window, buffers included.
void BM_GrilleMoisPleinPremiere(benchmark::State& etat) {
  auto j = JournalAffiche();
  const qjk::VueTableau v;
  qjk::OptionsGrille o;
  for (auto _ : etat) {
    qjk::ContenuGrille g;
    qjk::ConstruitGrille(j->compta, j->resultats, v, o, g);
    benchmark::DoNotOptimize(g.cellules.data());
  }
}
BENCHMARK(BM_GrilleMoisPleinPremiere)->Unit(benchmark::kMicrosecond);

void BM_RecapitulatifAnnee(benchmark::State& etat) {
  auto j = JournalAffiche();
  qjk::VueTableau v;
  v.VueTotaux = true;
  qjk::ContenuGrille g;
  qjk::OptionsGrille o;
  for (auto _ : etat) {
    qjk::ConstruitGrille(j->compta, j->resultats, v, o, g);
    benchmark::DoNotOptimize(g.cellules.data());
  }
}
BENCHMARK(BM_RecapitulatifAnnee)->Unit(benchmark::kMicrosecond);

}  // namespace
