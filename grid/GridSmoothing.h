#ifndef QARCORE_GRID_GRIDSMOOTHING_H
#define QARCORE_GRID_GRIDSMOOTHING_H

#include <cstdint>

// The limits of one smoothing level: neighbouring cells may differ by at
// most `ratio`, a cell may be at most `aspect` times the smallest cell of
// another axis, and cells at or below `minimum` (a share of the axis's
// extent) are never split.
struct SmoothingLimits {
    double ratio;
    double aspect;
    double minimum;
};

namespace qarcore::smoothing {
constexpr std::uint32_t levelCount = 51;
// The row of the level in the table of the grid version ("v3" when
// version3, else "v2"); levels above the last row read the last row.
const SmoothingLimits& levelRow(bool version3, std::uint32_t level);
}  // namespace qarcore::smoothing

#endif
