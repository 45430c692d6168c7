#ifndef QARCORE_CORE_PRJTRANSFOBJRECORD_H
#define QARCORE_CORE_PRJTRANSFOBJRECORD_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The 600-byte geometry record through which a placeable object is exported,
// snapshotted into a property sheet and rebuilt. The layout is fixed and
// little-endian whatever the host; every field is read and written through
// the bounded helpers below, never by casting the bytes to a structure.
class PRJTransfObjRecord {
public:
    static constexpr std::size_t size = 600;

    // Byte offsets of the fields.
    enum Offset : std::size_t {
        Identity = 0,             // 52-byte identity block of the object
        Zero = 52,                // int32, always 0
        ObjectType = 56,          // int32
        CollapseDirection = 60,   // int32, 1 to 3, or 0 for no axis
        CollapsedTo = 64,         // int32, 0 to 3
        Deactivated = 68,         // int32, 1 when de-activated
        Hidden = 72,              // int32
        LocalizedGrid = 76,       // int32
        AuxiliaryState = 80,      // int32
        LengthUnit = 84,          // int32
        Position = 88,            // 3 doubles
        Size = 112,               // 3 doubles
        BlockCorrection = 136,    // identity block
        Matrix = 192,             // 9 doubles, row by row
        Scale = 264,              // double
        Translation = 272,        // 3 doubles
        Status = 320,             // int32
        RotationAxis = 324,       // int32
        RotationAngle = 328,      // double
        RotationState = 336,      // int32
        ColdAisle = 340,          // identity block
        HotAisle = 392,           // identity block
        ColdAisleSub = 444,       // identity block
        HotAisleSub = 496,        // identity block
        CracGroup = 548           // identity block
    };

    // An identity block: 16 bytes of serial, the name in 33 zero-padded
    // bytes (at most 32 characters and a terminating zero), 3 spare bytes.
    static constexpr std::size_t identitySize = 52;
    static constexpr std::size_t serialSize = 16;
    static constexpr std::size_t nameOffset = 16;
    static constexpr std::size_t nameField = 33;
    static constexpr std::size_t maxNameLength = 32;

    // All 600 bytes zero.
    PRJTransfObjRecord() = default;

    // Takes exactly `size` bytes; any other length is refused (false) and
    // leaves the record as it was.
    bool assign(const unsigned char* data, std::size_t length);

    const unsigned char* data() const { return bytes.data(); }
    unsigned char* data() { return bytes.data(); }

    void clear() { bytes.fill(0); }
    void clearSerial() { clearRange(Identity, serialSize); }

    // Field access. An offset whose field would end beyond the record reads
    // 0 and writes nothing.
    std::int32_t getInt32(std::size_t offset) const;
    void setInt32(std::size_t offset, std::int32_t value);
    double getDouble(std::size_t offset) const;
    void setDouble(std::size_t offset, double value);
    float getFloat(std::size_t offset) const;

    // Identity blocks. The serial bytes are copied as they stand; the name is
    // cut to 32 characters and always terminated.
    void setIdentity(std::size_t offset, const unsigned char* serial, const char* name);
    void getSerialBytes(std::size_t offset, unsigned char* serial) const;
    // The name of an identity block, read no further than its 33 bytes. When
    // the field holds no terminating zero, the first 32 characters are given.
    std::string getName(std::size_t offset) const;
    // Whether the name field of the block at `offset` is terminated in bounds.
    bool isNameTerminated(std::size_t offset) const;

    // Checks what an imported record must satisfy before an object is built
    // from it: finite numbers (below); non-negative sizes; a non-zero
    // transform scale; a collapse direction of 0 to 3 (the rectangles hold
    // 0: they have no collapse axis of their own) and a collapsed-to code
    // of 0 to 3; a rotation axis of 0 to 3; every name field terminated.
    // Every record filled from an object passes. Returns false with the
    // reason in `why`.
    bool check(std::string* why = nullptr) const;
    // Whether the position, size, transform and rotation angle are finite
    // numbers: what a record applied to an existing object must carry.
    bool hasFiniteNumbers(std::string* why = nullptr) const;

private:
    bool fits(std::size_t offset, std::size_t width) const { return offset <= size && width <= size - offset; }
    void clearRange(std::size_t offset, std::size_t width);

    std::array<unsigned char, size> bytes{};
};

#endif
