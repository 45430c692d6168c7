#ifndef QARCORE_SMARTPARTS_GONETWORKRECORD_H
#define QARCORE_SMARTPARTS_GONETWORKRECORD_H

#include "core/ReferenceIdentity.h"

#include <cstddef>
#include <cstdint>

// The package record of a compact thermal network part: the part's plain
// exchange record of 256 bytes behind its identity. The part keeps it as
// these fields; the network object the part owns keeps a whole copy. Values
// are in base units; the unit fields only choose the units a sheet shows.
// Every field starts at 0, which is a flat-topped area-array package with
// the two-resistor model: a valid package with no resistances yet.
struct GONetworkRecord {
    static constexpr std::size_t size = 256;

    ReferenceIdentity identity;
    // Carried unchanged; nothing in the library gives them a meaning.
    std::uint32_t reserved52 = 0;
    std::int32_t constructionLengthUnit = 0;
    // 0 area array (balls or pins under the body), 1 peripheral (leads).
    std::int32_t packageType = 0;
    // 0 full, 1 peripheral, 2 inner, 3 inner and outer coverage.
    std::int32_t ballPinsCoverage = 0;
    // 0 flat top, 1 raised core.
    std::int32_t topStyle = 0;
    // 0 the two-resistor model, 1 the general model; 2 is met in stored
    // records and means the general model.
    std::int32_t modelType = 0;
    std::uint32_t reserved76 = 0;
    // 0 quad leads at half height, 1 quad at full height, 2 dual at half,
    // 3 dual at full, 4 mono at half, 5 mono at full.
    std::int32_t leadsInterconnect = 0;
    float junctionPower = 0.0f;
    std::int32_t powerUnit = 0;
    std::int32_t radiationOn = 0;
    float bodyLengthX0 = 0.0f;
    float topCoreLengthX0 = 0.0f;
    float bottomCoreLengthX0 = 0.0f;
    float bodyWidthY0 = 0.0f;
    float topCoreWidthY0 = 0.0f;
    float bottomCoreWidthY0 = 0.0f;
    // The general model's three layers and the two-resistor body's case
    // (top) and junction (bottom) parts.
    float topLayerThicknessZ0 = 0.0f;
    float twoRTopThickness = 0.0f;
    float middleLayerThicknessZ0 = 0.0f;
    float standoffThickness = 0.0f;
    float bottomLayerThicknessZ0 = 0.0f;
    float twoRBottomThickness = 0.0f;
    // How far the leads reach beyond the body.
    float xoExtent = 0.0f;
    float yoExtent = 0.0f;
    float standoffAreaInnerBallsPins = 0.0f;
    float standoffAreaOuterBallsPins = 0.0f;
    std::int32_t areaUnit = 0;
    std::int32_t resistanceUnit = 0;
    // Inner (or total) balls/pins resistance, or that of the side leads;
    // outer balls/pins resistance, or that of the end leads.
    float interconnectInner = 0.0f;
    float interconnectOuter = 0.0f;
    std::uint32_t reserved176 = 0;
    // 1, 2 or 4 lead nodes; 1 or 2 side nodes.
    std::int32_t numberOfLeadsNodes = 0;
    std::int32_t numberOfSideNodes = 0;
    float junctionToCaseResistance = 0.0f;
    float junctionToBoardResistance = 0.0f;
    // The underfill material's identity.
    ReferenceIdentity fillMaterial;
    // 1-based index of the junction the sheet shows.
    std::int32_t displayedJunction = 0;
    float calculationFactor = 0.0f;

    // Reads the 256 bytes at `bytes`; names that arrive without a
    // terminator are cut to 32 characters.
    static GONetworkRecord read(const unsigned char* bytes);
    // Writes the 256 bytes (padding as 0) to `bytes`.
    void write(unsigned char* bytes) const;
};

#endif
