/*
 * Times applying a transform to points, with the full transform and with its rotation call, and
 * composing two transforms and inverting the result. The point benchmarks cycle through a prepared
 * list under one fixed placement, so building either is not timed.
 */
#include "core/CGTransform.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// Must stay the length of the list from points(), because the loops wrap their index with it.
constexpr std::size_t kPoints = 4096;
constexpr benchmark::IterationCount kOperations = 10000000;

std::vector<CGVector> points()
{
    std::vector<CGVector> p;
    p.reserve(kPoints);
    // The three periods share no factor, so all 4096 points differ: i = 40 gives (9, 5.5, 17).
    for (std::size_t i = 0; i < kPoints; ++i)
        p.emplace_back(static_cast<double>(i % 31), static_cast<double>(i % 29) * 0.5, static_cast<double>(i % 23));
    return p;
}

// A placement as the model chains it: relative, then parent.
CGTransform placement()
{
    // Unequal scale factors make the result more than a rotation and a shift.
    const CGTransform relative = CGTransform::compose(CGTransform::makeAxisScaling(2, 3, 4),
                                                      CGTransform::makeRotationAboutLine({1, 1, 1}, {0, 0, 0}, 30));
    return CGTransform::compose(relative, CGTransform::makeTranslation(5, -2, 1));
}

void BM_ApplyToPoint(benchmark::State& state)
{
    const std::vector<CGVector> p = points();
    const CGTransform t = placement();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.applyToPoint(p[i % kPoints]));
        ++i;
    }
}
BENCHMARK(BM_ApplyToPoint)->Iterations(kOperations);

void BM_ApplyRotationToPoint(benchmark::State& state)
{
    const std::vector<CGVector> p = points();
    const CGTransform t = placement();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.applyRotationToPoint(p[i % kPoints]));
        ++i;
    }
}
BENCHMARK(BM_ApplyRotationToPoint)->Iterations(kOperations);

void BM_ComposeAndInverse(benchmark::State& state)
{
    const CGTransform a = placement();
    const CGTransform b = CGTransform::makeRotation('z', 90.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CGTransform::compose(a, b).inverse());
}
// No fixed iteration count here: the library chooses one, unlike the point benchmarks.
BENCHMARK(BM_ComposeAndInverse);

} // namespace
