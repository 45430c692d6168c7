#ifndef QARCORE_SMARTPARTS_PCBCOMPONENTRECORD_H
#define QARCORE_SMARTPARTS_PCBCOMPONENTRECORD_H

#include <cstddef>

#include "core/RecordBuffer.h"

// The plain exchange record of a component on a board: 192 bytes, lengths
// in metres, power in watts, resistances in kelvin per watt; the unit words
// only say in which unit the sheet shows a value.
using PCBComponentRecord = RecordBuffer<192>;

namespace componentrecord {
constexpr std::size_t serial = 0;
constexpr std::size_t name = 16;
constexpr std::size_t nameField = 33;
constexpr std::size_t positionX = 56;
constexpr std::size_t positionY = 60;
constexpr std::size_t sideOfBoard = 64;
constexpr std::size_t numberInX0 = 68;
constexpr std::size_t numberInY0 = 72;
constexpr std::size_t pitchInX0 = 76;
constexpr std::size_t pitchInY0 = 80;
constexpr std::size_t lumpComponents = 84;
constexpr std::size_t lengthUnit = 88;
constexpr std::size_t lengthX0 = 92;
constexpr std::size_t widthY0 = 96;
constexpr std::size_t heightZ0 = 100;
constexpr std::size_t modelledExplicitly = 104;
constexpr std::size_t solidComponent = 108;
constexpr std::size_t junctionBoardResistance = 112;
constexpr std::size_t junctionSidesResistance = 116;
constexpr std::size_t junctionCaseTopResistance = 120;
constexpr std::size_t resistanceUnit = 128;
constexpr std::size_t material = 132;
constexpr std::size_t power = 184;
constexpr std::size_t powerUnit = 188;

// All zero but one package of 0.1 m on each side.
PCBComponentRecord defaults();
}  // namespace componentrecord

#endif
