/*
 * Registers a step that writes a solution part to a temporary directory and reads it back through
 * a second part object. The grid is stored first because its cell counts size the result field.
 * The field, its range and the header follow, and the step passes when the last value read equals
 * the highest one written. Each failure has its own return code.
 */
#include "DemoStep.h"

#include "grid/PRJGrid.h"
#include "solution/PDDirectory.h"
#include "solution/PDMsp.h"
#include "solution/PSDArray.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Returns n evenly spaced positions from 0; lines(5, 0.1f) gives 0 to 0.4. Multiplying by the
// index, not adding the step each time, keeps rounding errors from piling up.
std::vector<float> lines(int n, float step) {
    std::vector<float> p;
    for (int i = 0; i < n; ++i)
        p.push_back(step * static_cast<float>(i));
    return p;
}

}  // namespace

static DemoStep solutionParts(160, "A solution part: its grid, a result field and its range, read back", [] {
    char pattern[] = "/tmp/qarhost-solution-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) return 1;
    PDDirectory solution(made, 0, -1);
    solution.updatePath();
    solution.build();
    auto* part = new PDMsp(0, 0, nullptr);
    solution.appendChild(part);
    part->build();
    std::printf("  built %s\n", part->path());

    const std::vector<float> x = lines(5, 0.1f), y = lines(4, 0.1f), z = lines(3, 0.1f);
    PRJGrid grid(x.data(), 5, y.data(), 4, z.data(), 3, false);
    if (!part->storeGrid(&grid)) return 2;
    std::printf("  stored a grid of %d x %d x %d cells\n", part->cellCountX(), part->cellCountY(), part->cellCountZ());

    const std::int32_t temperature = 7;
    PSDArray values(static_cast<std::uint32_t>(part->cellCountX()), static_cast<std::uint32_t>(part->cellCountY()),
                    static_cast<std::uint32_t>(part->cellCountZ()));
    // Both start values lie far outside what the loop writes, so the first cell replaces them.
    float lowest = 1e30f, highest = -1e30f;
    for (std::uint32_t n = 0; n < values.size(); ++n) {
        // A rising ramp: cell 0 holds 20, cell 3 holds 21.5. The highest value therefore sits in
        // the last cell, which the final comparison relies on.
        values.data()[n] = 20.0f + 0.5f * static_cast<float>(n);
        lowest = std::min(lowest, values.data()[n]);
        highest = std::max(highest, values.data()[n]);
    }
    if (!part->writeResultField(temperature, values, 1)) return 3;
    part->addRange(temperature, lowest, highest);
    part->writeHeader();
    std::printf("  wrote %s with range %g to %g\n", PDMsp::variableName(temperature), lowest, highest);

    // A fresh part object reads everything back from the disk.
    solution.clearChildren();
    auto* again = new PDMsp(0, 0, nullptr);
    solution.appendChild(again);
    again->build();
    double lo = 0, hi = 0;
    again->getRange(temperature, lo, hi);
    std::unique_ptr<PSDField> back = again->resultField(1, temperature);
    if (!back) return 4;
    std::printf("  read back: %d x %d x %d cells, range %g to %g, last value %g\n", again->cellCountX(),
                again->cellCountY(), again->cellCountZ(), lo, hi, back->data()[back->size() - 1]);
    solution.remove();
    // The field is held by back, so it is read here after the directory has gone. The comparison
    // is exact: the float must come back unchanged.
    return back->data()[back->size() - 1] == highest ? 0 : 5;
});
