#ifndef QARCORE_CORE_AXISCODES_H
#define QARCORE_CORE_AXISCODES_H

#include <cstdint>

// Conversions between the codes of the geometry interfaces: axis codes
// 1 x, 2 y, 3 z (0 none), 0-based axis indices, face-direction codes 1 +x,
// 2 -x, 3 +y, 4 -y, 5 +z, 6 -z (0 none) and side codes 1 low, 2 middle,
// 3 high. Out-of-range input gives the "none" value of the result, so a
// result can always be checked before it is used as an index.

// 1, 2, 3 give 0, 1, 2; anything else -1.
constexpr std::int32_t axisToIndex(std::int32_t axis) { return axis >= 1 && axis <= 3 ? axis - 1 : -1; }

// 0, 1, 2 give 1, 2, 3; anything else 0.
constexpr std::int32_t indexToAxis(std::int32_t index) { return index >= 0 && index <= 2 ? index + 1 : 0; }

// (index + step) as a non-negative remainder of 3. Computed in 64 bits so
// that no step overflows.
constexpr std::int32_t stepAxisIndex(std::int32_t index, std::int32_t step)
{
    const std::int64_t r = (static_cast<std::int64_t>(index) + step) % 3;
    return static_cast<std::int32_t>(r < 0 ? r + 3 : r);
}

// The axis step positions after axis; an invalid axis counts as index -1.
constexpr std::int32_t stepAxis(std::int32_t axis, std::int32_t step)
{
    return stepAxisIndex(axisToIndex(axis), step) + 1;
}

// 1 to 6 give 0 to 5; anything else -1.
constexpr std::int32_t faceDirectionToIndex(std::int32_t face) { return face >= 1 && face <= 6 ? face - 1 : -1; }

// 0 to 5 give 1 to 6; anything else 0.
constexpr std::int32_t indexToFaceDirection(std::int32_t index) { return index >= 0 && index <= 5 ? index + 1 : 0; }

// The low side of an axis faces the negative direction, the high side the
// positive one; the middle plane and invalid codes have no face (0).
constexpr std::int32_t faceDirectionOfSide(std::int32_t axis, std::int32_t side)
{
    if (axis < 1 || axis > 3)
        return 0;
    if (side == 1)
        return 2 * axis;
    if (side == 3)
        return 2 * axis - 1;
    return 0;
}

#endif
