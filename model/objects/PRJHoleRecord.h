#ifndef QARCORE_MODEL_OBJECTS_PRJHOLERECORD_H
#define QARCORE_MODEL_OBJECTS_PRJHOLERECORD_H

#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

#include <cstddef>

class PRJEntity;

// The 240-byte plain exchange record of a hole: its identity, the rectangle
// across the hole axis, what fills it (with the identities of its material
// and resistance) and how the block builds it.
class PRJHoleRecord : public RecordBuffer<240> {
public:
    enum Offset : std::size_t {
        Identity = 0,
        LengthUnit = 52,
        Length = 56,
        Width = 64,
        OffsetU = 72,
        OffsetV = 80,
        ExtraA = 88,
        ExtraB = 92,
        ReplaceWith = 96,
        Material = 100,
        Resistance = 152,
        ModelLevel = 204,
        FacePosition = 208,
        Thickness = 216,
        SlotType = 224,
        ExtraC = 228,
        ExtraD = 232
    };

    // Takes the first 240 bytes; false, leaving the record as it was, when
    // fewer are given.
    bool assignBytes(const unsigned char* bytes, std::size_t length);

    ReferenceIdentity getIdentity(std::size_t offset) const;
    void setIdentity(std::size_t offset, const PRJEntity* entity);

    // Whether every coded field lies in its table and every length is a
    // finite number, not negative; the offsets may lie anywhere finite.
    bool isValid() const;
};

#endif
