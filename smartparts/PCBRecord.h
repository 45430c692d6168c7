#ifndef QARCORE_SMARTPARTS_PCBRECORD_H
#define QARCORE_SMARTPARTS_PCBRECORD_H

#include <cstddef>

#include "core/RecordBuffer.h"

// The plain exchange record of a printed circuit board: 800 bytes,
// little-endian, lengths in metres, masses in kilograms; the unit words only
// say in which unit the sheet shows a value.
using PCBRecord = RecordBuffer<800>;

namespace pcbrecord {
constexpr std::size_t serial = 0;
constexpr std::size_t name = 16;
constexpr std::size_t lengthX0 = 56;
constexpr std::size_t widthY0 = 60;
constexpr std::size_t thicknessZ0 = 64;
constexpr std::size_t constructionLengthUnit = 68;
constexpr std::size_t thicknessUnit = 76;
constexpr std::size_t compositionMode = 80;
constexpr std::size_t compositionValue = 84;
constexpr std::size_t topRoughnessHeight = 88;
constexpr std::size_t bottomRoughnessHeight = 96;
constexpr std::size_t boardMassUnit = 104;
constexpr std::size_t keypointComponentHeight = 108;
constexpr std::size_t dielectricIdentity = 112;
constexpr std::size_t conductorIdentity = 164;
constexpr std::size_t emcIdentity = 216;
constexpr std::size_t numberOfConductingLayers = 268;
constexpr std::size_t layerThickness = 272;
constexpr std::size_t layerCoverage = 404;
constexpr std::size_t hasFileReference = 540;
constexpr std::size_t filePath = 544;
constexpr std::size_t filePathField = 256;
constexpr int maxLayers = 32;
// A missing material is a zero serial and an empty name: the serial and the
// first name byte are cleared.
constexpr std::size_t clearedIdentityBytes = 17;

// How the board is modelled and what compositionValue means.
enum Mode : int { NonConducting = 0, ByVolume = 1, ByMass = 2, Layered = 3 };

// Every byte 0 but a 1 m cube, all power to the air, roughness 0.1 on both
// sides and no file.
PCBRecord defaults();

// Layer i from 1 to 32; 0 outside.
float getLayerThickness(const PCBRecord& record, int layer);
float getLayerCoverage(const PCBRecord& record, int layer);
void setLayerThickness(PCBRecord& record, int layer, float value);
void setLayerCoverage(PCBRecord& record, int layer, float value);
}  // namespace pcbrecord

#endif
