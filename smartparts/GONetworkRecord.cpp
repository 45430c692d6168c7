/*
 * Converts the 256-byte package record to and from GONetworkRecord with a single table. Each row
 * pairs a place and type in the bytes with a place in the struct, and read and write both go
 * through that table, so the two directions cannot drift apart. A check at compile time guards the
 * table's layout.
 */
#include "smartparts/GONetworkRecord.h"

#include "smartparts/SmartPartTables.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

using R = GONetworkRecord;
using smartrows::field;
using T = smartrows::FieldType;

// The struct's side of each row comes from offsetof, so members can be reordered without changing
// the bytes of a record.
constexpr std::size_t identityAt = offsetof(R, identity);
constexpr std::size_t fillAt = offsetof(R, fillMaterial);
// Added to identityAt or fillAt, these reach into a nested identity, so the part and its fill
// material are described in the same way.
constexpr std::size_t serialAt = offsetof(ReferenceIdentity, serial);
constexpr std::size_t nameAt = offsetof(ReferenceIdentity, name);
constexpr std::size_t nameSize = ReferenceIdentity::nameSize;

// The serial words of an identity as the record carries them, then its
// name.
constexpr smartrows::FieldRow serialWord(std::size_t offset, std::size_t identity, std::size_t word)
{
    // Word w lies 4 * w bytes past the start on both sides: word 2 of the fill material's serial
    // is at 196 + 8 = 204 in the record.
    return field(offset + 4 * word, T::UInt32, identity + serialAt + 4 * word, 4);
}

// The length is stated, so a new row has to raise it. The reserved words have rows too; without
// them read would drop their values and write would leave 0 in their place.
constexpr std::array<smartrows::FieldRow, 48> fields = {{
    serialWord(0, identityAt, 0),
    serialWord(0, identityAt, 1),
    serialWord(0, identityAt, 2),
    serialWord(0, identityAt, 3),
    field(16, T::Text, identityAt + nameAt, nameSize, nameSize),
    field(52, T::UInt32, offsetof(R, reserved52), 4),
    field(56, T::Int32, offsetof(R, constructionLengthUnit), 4),
    field(60, T::Int32, offsetof(R, packageType), 4),
    field(64, T::Int32, offsetof(R, ballPinsCoverage), 4),
    field(68, T::Int32, offsetof(R, topStyle), 4),
    field(72, T::Int32, offsetof(R, modelType), 4),
    field(76, T::UInt32, offsetof(R, reserved76), 4),
    field(80, T::Int32, offsetof(R, leadsInterconnect), 4),
    field(84, T::Float, offsetof(R, junctionPower), 4),
    field(88, T::Int32, offsetof(R, powerUnit), 4),
    field(92, T::Int32, offsetof(R, radiationOn), 4),
    field(96, T::Float, offsetof(R, bodyLengthX0), 4),
    field(100, T::Float, offsetof(R, topCoreLengthX0), 4),
    field(104, T::Float, offsetof(R, bottomCoreLengthX0), 4),
    field(108, T::Float, offsetof(R, bodyWidthY0), 4),
    field(112, T::Float, offsetof(R, topCoreWidthY0), 4),
    field(116, T::Float, offsetof(R, bottomCoreWidthY0), 4),
    field(120, T::Float, offsetof(R, topLayerThicknessZ0), 4),
    field(124, T::Float, offsetof(R, twoRTopThickness), 4),
    field(128, T::Float, offsetof(R, middleLayerThicknessZ0), 4),
    field(132, T::Float, offsetof(R, standoffThickness), 4),
    field(136, T::Float, offsetof(R, bottomLayerThicknessZ0), 4),
    field(140, T::Float, offsetof(R, twoRBottomThickness), 4),
    field(144, T::Float, offsetof(R, xoExtent), 4),
    field(148, T::Float, offsetof(R, yoExtent), 4),
    field(152, T::Float, offsetof(R, standoffAreaInnerBallsPins), 4),
    field(156, T::Float, offsetof(R, standoffAreaOuterBallsPins), 4),
    field(160, T::Int32, offsetof(R, areaUnit), 4),
    field(164, T::Int32, offsetof(R, resistanceUnit), 4),
    field(168, T::Float, offsetof(R, interconnectInner), 4),
    field(172, T::Float, offsetof(R, interconnectOuter), 4),
    field(176, T::UInt32, offsetof(R, reserved176), 4),
    field(180, T::Int32, offsetof(R, numberOfLeadsNodes), 4),
    field(184, T::Int32, offsetof(R, numberOfSideNodes), 4),
    field(188, T::Float, offsetof(R, junctionToCaseResistance), 4),
    field(192, T::Float, offsetof(R, junctionToBoardResistance), 4),
    serialWord(196, fillAt, 0),
    serialWord(196, fillAt, 1),
    serialWord(196, fillAt, 2),
    serialWord(196, fillAt, 3),
    field(212, T::Text, fillAt + nameAt, nameSize, nameSize),
    field(248, T::Int32, offsetof(R, displayedJunction), 4),
    field(252, T::Float, offsetof(R, calculationFactor), 4),
}};

// A row whose offset or size makes it meet its neighbour or run past byte 256 stops the build
// here.
static_assert(smartrows::recordFits(fields, GONetworkRecord::size), "the package record's fields fit and do not overlap");

} // namespace

GONetworkRecord GONetworkRecord::read(const unsigned char* bytes)
{
    // Starts from the default member values, so null input gives the empty default record and not
    // a failure.
    GONetworkRecord r;
    if (bytes)
        smartrows::readFields(fields, bytes, size, &r);
    return r;
}

// The caller provides room for all 256 bytes; a null destination is ignored.
void GONetworkRecord::write(unsigned char* bytes) const
{
    if (!bytes)
        return;
    // Clears the bytes that no row covers, such as any gap between the end of the name that starts
    // at 16 and the field at 52. Without this, old contents of the buffer would end up in the
    // record.
    std::memset(bytes, 0, size);
    smartrows::writeFields(fields, this, bytes, size);
}
