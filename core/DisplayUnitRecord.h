#ifndef QARCORE_CORE_DISPLAYUNITRECORD_H
#define QARCORE_CORE_DISPLAYUNITRECORD_H

#include <array>
#include <cstdint>

// The project's display units: one unit index (the position of the shown
// unit in its class's unit list, 0 for the base unit) per position. The
// display-unit settings say which unit class each position holds.
struct DisplayUnitRecord {
    static constexpr int kPositions = 69;
    std::array<std::int32_t, kPositions> units{};
};

#endif
