/*
 * Times four box operations, each over a fixed run of calls: intersection and face contact of
 * double boxes, intersection of integer boxes, and transformation of a box. The inputs are built
 * before the timed loop, which then walks them by index, and the pair tests take their second box
 * from a scattered index.
 */
#include "core/CGTransform.h"
#include "core/QARBox.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// A field of overlapping, touching and separate boxes like the ones the
// gridder compares.
std::vector<QARDoubleBox> boxField(std::size_t n)
{
    std::vector<QARDoubleBox> boxes;
    boxes.reserve(n);
    // The periods 17, 13 and 7 share no factor, so low corners repeat only after 1547 boxes. Every
    // fifth box is flat in z: i = 5 gives x 3.75 to 4.75, y 2.5 to 3.25, z 5 to 5.
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i % 17) * 0.75;
        const double y = static_cast<double>(i % 13) * 0.5;
        const double z = static_cast<double>(i % 7);
        boxes.emplace_back(x, x + 1.0, y, y + 0.75, z, z + (i % 5 == 0 ? 0.0 : 1.0), i % 5 == 0 ? 1 : 0, 3);
    }
    return boxes;
}

// A power of two keeps the index remainder cheap inside the timed loops.
constexpr std::size_t kField = 1024;
constexpr benchmark::IterationCount kOperations = 10000000;

void BM_BoxIntersection(benchmark::State& state)
{
    const std::vector<QARDoubleBox> boxes = boxField(kField);
    QARDoubleBox out;
    std::size_t i = 0;
    for (auto _ : state) {
        const QARDoubleBox& a = boxes[i % kField];
        // Since 7 is odd, the partner index reaches every box; since kField is even, it never
        // equals a's own. For example, i = 1 pairs box 1 with box 10.
        const QARDoubleBox& b = boxes[(i * 7 + 3) % kField];
        benchmark::DoNotOptimize(a.intersection(out, b));
        benchmark::ClobberMemory();
        ++i;
    }
}
BENCHMARK(BM_BoxIntersection)->Iterations(kOperations);

void BM_BoxTouchesFace(benchmark::State& state)
{
    const std::vector<QARDoubleBox> boxes = boxField(kField);
    QARDoubleBox out;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boxes[i % kField].touchesFace(out, boxes[(i * 7 + 3) % kField]));
        // Nothing reads out after the call, so the barrier stands in for a reader.
        benchmark::ClobberMemory();
        ++i;
    }
}
BENCHMARK(BM_BoxTouchesFace)->Iterations(kOperations);

void BM_IntBoxIntersection(benchmark::State& state)
{
    std::vector<QARIntBox> boxes;
    for (int i = 0; i < static_cast<int>(kField); ++i)
        boxes.emplace_back(i % 17, i % 17 + 4, i % 13, i % 13 + 3, i % 7, i % 7 + 2);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boxes[i % kField].intersection(boxes[(i * 7 + 3) % kField]));
        ++i;
    }
}
BENCHMARK(BM_IntBoxIntersection)->Iterations(kOperations);

void BM_BoxTransformed(benchmark::State& state)
{
    const std::vector<QARDoubleBox> boxes = boxField(kField);
    // Composed once here, so only the box transformation is timed.
    const CGTransform t = CGTransform::compose(CGTransform::makeRotation(3, 90.0), CGTransform::makeTranslation(1, 2, 3));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boxes[i % kField].transformed(t));
        ++i;
    }
}
BENCHMARK(BM_BoxTransformed)->Iterations(kOperations);

} // namespace
