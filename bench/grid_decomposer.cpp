// The decomposition of k mutually overlapping localized grids: blocks
// shifted along x, or along the diagonal, so that every pair overlaps
// partly. The pair loop is quadratic in k and every cut walks the tree; the
// overlap limit (2500 pieces by default) bounds the work, so the larger k
// end in a rejection, which is measured too (counter "rejected").
#include "bench/overlapping_decomposition.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OverlappingAlongX(benchmark::State& state) { decomposeOverlapping(state, false); }
void BM_OverlappingAlongTheDiagonal(benchmark::State& state) { decomposeOverlapping(state, true); }

}  // namespace

BENCHMARK(BM_OverlappingAlongX)->RangeMultiplier(2)->Range(2, 64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlappingAlongTheDiagonal)->RangeMultiplier(2)->Range(2, 16)->Unit(benchmark::kMillisecond);
