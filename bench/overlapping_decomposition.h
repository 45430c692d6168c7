/*
 * Times GridDecomposer on a fresh set of overlapping blocks in each iteration, so no run starts
 * from a tree that an earlier one has decomposed. The clock stands still while the blocks are
 * built and destroyed. Rejected runs and intersections are added up over the loop and reported as
 * averages per iteration.
 */
#ifndef QARCORE_BENCH_OVERLAPPING_DECOMPOSITION_H
#define QARCORE_BENCH_OVERLAPPING_DECOMPOSITION_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/overlapping_blocks.h"
#include "grid/GridDecomposer.h"

// The decomposition of range(0) mutually overlapping spaces; building and
// deleting them is not timed.
inline void decomposeOverlapping(benchmark::State& state, bool diagonal) {
    const int k = static_cast<int>(state.range(0));
    int rejected = 0;
    std::uint32_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto blocks = std::make_unique<OverlappingBlocks>(k, diagonal);
        const std::uint32_t before = GridDecomposer::intersectionCount();
        state.ResumeTiming();
        try {
            GridDecomposer decomposer(blocks->root.get(), blocks->project.get());
            decomposer.decompose();
        } catch (const GridDecomposer::V11GridRejected&) {
            ++rejected;
        }
        state.PauseTiming();
        // The count is a static tally, so only its growth since "before" belongs to this
        // iteration, rejected runs included.
        made += GridDecomposer::intersectionCount() - before;
        blocks.reset();
        state.ResumeTiming();
    }
    state.counters["rejected"] = benchmark::Counter(rejected, benchmark::Counter::kAvgIterations);
    state.counters["intersections"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
#endif
