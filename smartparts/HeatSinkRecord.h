#ifndef QARCORE_SMARTPARTS_HEATSINKRECORD_H
#define QARCORE_SMARTPARTS_HEATSINKRECORD_H

#include <cstddef>
#include <cstdint>

#include "core/RecordBuffer.h"

// The byte offsets of a heat sink's parameter record, which is also its
// plain exchange record (584 bytes, little-endian; doubles and 32-bit signed
// integers). Every byte not listed is reserved and never read or written.
namespace heatsinkrecord {

enum Offset : std::size_t {
    Serial = 0,
    Name = 16,
    AdhesiveSerial = 52,
    AdhesiveName = 68,
    FinMaterialSerial = 104,
    FinMaterialName = 120,
    WidthY0 = 160,
    LengthX0 = 168,
    ThicknessZ0 = 176,
    LengthUnit = 184,
    ModelingMethod = 188,
    Type = 196,
    PinsInXoDirection = 200,
    NumberOfInternalFins = 204,
    LeftOffset = 208,
    RightOffset = 216,
    XoCenterGap = 224,
    CenterGap = 232,
    CellsBetweenFins = 240,
    CellsWithinFins = 244,
    PinArrangement = 248,
    PinShape = 256,
    FinStyle = 260,
    Fabrication = 264,
    FinHeight = 272,
    Width = 280,
    TipWidth = 288,
    UniformLength = 296,
    UniformDiameter = 304,
    TaperTipDiameter = 312,
    Facets = 320,
    GrooveDepth = 328,
    GrooveWidth = 336,
    EffectiveFinWidth = 344,
    LeftFinNonStandard = 352,
    LeftFin = 360,
    RightFinNonStandard = 424,
    RightFin = 432,
    EndFinsShared = 496,
    SharedEndFin = 504,
    HighSideFinInset = 568,
    LowSideFinInset = 576,
};

// The offsets inside one 64-byte end-fin block.
enum EndFinOffset : std::size_t {
    EndFinStyle = 0,
    EndFinHeight = 8,
    EndFinUniformWidth = 16,
    EndFinTaperTipWidth = 24,
    EndFinBracket = 32,
    EndFinFootLength = 40,
    EndFinFootThickness = 48,
    EndFinEffectiveWidth = 56,
};

constexpr std::size_t size = 584;
constexpr std::size_t endFinSize = 64;
// The name fields hold at most 32 characters and a terminator.
constexpr std::size_t nameField = 36;

// The codes of the choice fields.
constexpr std::int32_t plateFin = 0, pinFin = 1;
constexpr std::int32_t detailed = 0, compact = 1;
constexpr std::int32_t extruded = 0, bonded = 1;
constexpr std::int32_t uniform = 0, fullTaper = 1;
constexpr std::int32_t rectangular = 0, circular = 1;
constexpr std::int32_t inLine = 0, staggered = 1;

} // namespace heatsinkrecord

// One end-fin description as the record holds it.
struct HeatSinkEndFin {
    std::int32_t finStyle = 0;
    double finHeight = 0.0;
    double finUniformWidth = 0.0;
    double finTaperTipWidth = 0.0;
    std::int32_t finBracket = 0;
    double finFootLength = 0.0;
    double finFootThickness = 0.0;
    double effectiveWidth = 0.0;

    bool hasBracket() const { return finBracket == 1; }
};

// The parameter record of a heat sink; see heatsinkrecord for its layout.
class HeatSinkRecord : public RecordBuffer<heatsinkrecord::size> {
public:
    // Every constructor that is not handed a record starts from these: a
    // plate heat sink of 1 m by 1 m whose end fins share the all-zero shared
    // block and which has no internal fins.
    static HeatSinkRecord defaults();

    HeatSinkEndFin getEndFin(std::size_t at) const;
    void setEndFin(std::size_t at, const HeatSinkEndFin& fin);
};

#endif
