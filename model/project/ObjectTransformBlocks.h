#ifndef QARCORE_MODEL_PROJECT_OBJECTTRANSFORMBLOCKS_H
#define QARCORE_MODEL_PROJECT_OBJECTTRANSFORMBLOCKS_H

#include <cstddef>

#include "core/RecordBuffer.h"

// The argument blocks of the host's interactive placement edits (plain,
// little-endian; axis codes 1 x, 2 y, 3 z).

// Point, axis code and angle in degrees.
class RotateBlock : public RecordBuffer<40> {
public:
    enum Offset : std::size_t { Point = 0, Axis = 24, Angle = 32 };
};

// The plane through the point normal to the axis.
class MirrorBlock : public RecordBuffer<28> {
public:
    enum Offset : std::size_t { Point = 0, Axis = 24 };
};

// Offsets per axis and up to two faces, each an axis and a side (1 the low
// face, any other value the high face).
class MoveFacesBlock : public RecordBuffer<56> {
public:
    enum Offset : std::size_t { Offsets = 0, SideA = 40, SideB = 44, AxisA = 48, AxisB = 52 };
};

// A coordinate on the axis to which the low side (mode 1), the centre (2)
// or the high side (3) of the object's global box is brought.
class AlignBlock : public RecordBuffer<44> {
public:
    enum Offset : std::size_t { Value = 0, Axis = 24, Mode = 40 };
};

#endif
