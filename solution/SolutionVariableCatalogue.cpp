/*
 * Answers questions about a fixed table of solution quantities, which can be reached by position,
 * id, geometry id or name. Lookups by key scan the table from the front and give a position; the
 * methods ending in At read one field at a position, and those ending in OfId chain the two steps.
 * Position 0 is the shared "not found" value: a scan without a match returns it and recordAt turns
 * it into null, so each reader falls back to its neutral answer. The table is constant and no
 * method keeps state, so calls may come in any order.
 */
#include "solution/SolutionVariableCatalogue.h"

#include <cstring>

namespace {

// The positions are fixed: sixteen "NoVariable" records keep retired
// positions free so that the later quantities keep their numbers.
constexpr SolutionVariableRecord records[SolutionVariableCatalogue::recordCount] = {
    {0, 0, "NoVariable", 0x3, 0, 43},  // 0
    {1, 0, "Pressure", 0xE46, 0, 13},  // 1
    {2, 0, "XVelocity", 0xE4E, 1, 10},  // 2
    {3, 0, "YVelocity", 0xE4E, 2, 10},  // 3
    {4, 0, "ZVelocity", 0xE4E, 3, 10},  // 4
    {5, 0, "KETurb", 0xE4E, 0, 30},  // 5
    {6, 0, "DissTurb", 0xE4E, 0, 31},  // 6
    {7, 0, "Temperature", 0xE4E, 0, 4},  // 7
    {8, 0, "Concentration1", 0x1E4E, 0, 44},  // 8
    {9, 0, "Concentration2", 0x1E4E, 0, 44},  // 9
    {10, 0, "Concentration3", 0x1E4E, 0, 44},  // 10
    {11, 0, "Concentration4", 0x1E4E, 0, 44},  // 11
    {12, 0, "Concentration5", 0x1E4E, 0, 44},  // 12
    {84, 0, "Concentration6", 0x1E4E, 0, 44},  // 13
    {85, 0, "Concentration7", 0x1E4E, 0, 44},  // 14
    {86, 0, "Concentration8", 0x1E4E, 0, 44},  // 15
    {87, 0, "Concentration9", 0x1E4E, 0, 44},  // 16
    {88, 0, "Concentration10", 0x1E4E, 0, 44},  // 17
    {89, 0, "Concentration11", 0x1E4E, 0, 44},  // 18
    {90, 0, "Concentration12", 0x1E4E, 0, 44},  // 19
    {91, 0, "Concentration13", 0x1E4E, 0, 44},  // 20
    {92, 0, "Concentration14", 0x1E4E, 0, 44},  // 21
    {93, 0, "Concentration15", 0x1E4E, 0, 44},  // 22
    {28, 0, "MeanRadTemp", 0x242, 0, 4},  // 23
    {104, 0, "Potential", 0xE46, 0, 51},  // 24
    {0, 0, "Debug1", 0x2C2, 0, 43},  // 25
    {0, 0, "PO1", 0x202, 0, 13},  // 26
    {0, 0, "UO1", 0x202, 0, 10},  // 27
    {0, 0, "VO1", 0x202, 0, 10},  // 28
    {0, 0, "WO1", 0x202, 0, 10},  // 29
    {0, 0, "KO", 0x202, 0, 30},  // 30
    {0, 0, "EPSO", 0x202, 0, 31},  // 31
    {0, 0, "HO1", 0x202, 0, 4},  // 32
    {0, 0, "FO1", 0x202, 0, 43},  // 33
    {0, 0, "FO2", 0x202, 0, 43},  // 34
    {0, 0, "FO3", 0x202, 0, 43},  // 35
    {0, 0, "FO4", 0x202, 0, 43},  // 36
    {0, 0, "FO5", 0x202, 0, 43},  // 37
    {0, 0, "FO6", 0x202, 0, 43},  // 38
    {0, 0, "FO7", 0x202, 0, 43},  // 39
    {0, 0, "FO8", 0x202, 0, 43},  // 40
    {0, 0, "FO9", 0x202, 0, 43},  // 41
    {0, 0, "FO10", 0x202, 0, 43},  // 42
    {0, 0, "FO11", 0x202, 0, 43},  // 43
    {0, 0, "FO12", 0x202, 0, 43},  // 44
    {0, 0, "FO13", 0x202, 0, 43},  // 45
    {0, 0, "FO14", 0x202, 0, 43},  // 46
    {0, 0, "FO15", 0x202, 0, 43},  // 47
    {0, 0, "DebugC", 0x2C2, 0, 43},  // 48
    {0, 0, "DebugB", 0x2C2, 0, 43},  // 49
    {0, 0, "DebugA", 0x2C2, 0, 43},  // 50
    {13, 0, "Density", 0xE52, 0, 17},  // 51
    {14, 0, "Viscosity", 0xE52, 0, 16},  // 52
    {15, 0, "TurbVis", 0xE52, 0, 16},  // 53
    {0, 11, "CellObject", 0x6A2, 0, 43},  // 54
    {0, 24, "GridMapping", 0x202, 0, 43},  // 55
    {0, 23, "FluidId", 0x6A2, 0, 43},  // 56
    {16, 0, "Generation", 0xA52, 0, 33},  // 57
    {17, 0, "FieldError", 0x242, 0, 43},  // 58
    {0, 0, "ZNAD", 0x2C2, 0, 43},  // 59
    {0, 0, "WALD", 0x2C2, 0, 43},  // 60
    {0, 0, "WZAD", 0x2C2, 0, 43},  // 61
    {30, 0, "TotalPressure", 0x2202, 0, 13},  // 62
    {0, 0, "VR63", 0x202, 0, 43},  // 63
    {0, 1, "XAreaFactor", 0x2A2, 1, 43},  // 64
    {0, 2, "YAreaFactor", 0x2A2, 2, 43},  // 65
    {0, 3, "ZAreaFactor", 0x2A2, 3, 43},  // 66
    {0, 0, "DX", 0x202, 0, 43},  // 67
    {0, 0, "DY", 0x202, 0, 43},  // 68
    {0, 0, "DZ", 0x202, 0, 43},  // 69
    {0, 4, "VolumeFactor", 0x2A2, 0, 43},  // 70
    {0, 0, "VR71", 0x202, 0, 43},  // 71
    {0, 0, "VR72", 0x202, 0, 43},  // 72
    {0, 0, "VR73", 0x202, 0, 43},  // 73
    {0, 0, "VR74", 0x202, 0, 43},  // 74
    {0, 0, "VR75", 0x202, 0, 43},  // 75
    {0, 0, "VR76", 0x202, 0, 43},  // 76
    {18, 9, "Block", 0x6A2, 0, 43},  // 77
    {0, 0, "VR78", 0x202, 0, 43},  // 78
    {0, 10, "Tag", 0x6A2, 0, 43},  // 79
    {0, 12, "XFaceObject", 0x6A2, 1, 43},  // 80
    {0, 13, "YFaceObject", 0x6A2, 2, 43},  // 81
    {0, 14, "ZFaceObject", 0x6A2, 3, 43},  // 82
    {19, 0, "Speed", 0x242, 0, 10},  // 83
    {0, 0, "VR84", 0x202, 0, 43},  // 84
    {0, 0, "VR85", 0x202, 0, 43},  // 85
    {0, 0, "VR86", 0x202, 0, 43},  // 86
    {20, 0, "XMassFlux", 0x242, 1, 15},  // 87
    {21, 0, "YMassFlux", 0x242, 2, 15},  // 88
    {22, 0, "ZMassFlux", 0x242, 3, 15},  // 89
    {24, 0, "XHeatFlux", 0x242, 1, 6},  // 90
    {25, 0, "YHeatFlux", 0x242, 2, 6},  // 91
    {26, 0, "ZHeatFlux", 0x242, 3, 6},  // 92
    {0, 0, "VR93", 0x202, 0, 43},  // 93
    {0, 0, "VR94", 0x202, 0, 43},  // 94
    {23, 0, "MagMassFlux", 0x242, 0, 15},  // 95
    {27, 0, "MagHeatFlux", 0x242, 0, 6},  // 96
    {0, 5, "XArea", 0x2A2, 1, 8},  // 97
    {0, 6, "YArea", 0x2A2, 2, 8},  // 98
    {0, 7, "ZArea", 0x2A2, 3, 8},  // 99
    {0, 8, "Volume", 0x2A2, 0, 9},  // 100
    {0, 15, "Solar", 0x2A2, 0, 43},  // 101
    {74, 0, "DeltaT", 0xE4E, 0, 41},  // 102
    {65, 0, "SolarViz", 0x242, 0, 43},  // 103
    {75, 0, "Tracer1", 0x242, 0, 44},  // 104
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 105
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 106
    {105, 0, "XCurrent", 0x242, 1, 67},  // 107
    {106, 0, "YCurrent", 0x242, 2, 67},  // 108
    {107, 0, "ZCurrent", 0x242, 3, 67},  // 109
    {108, 0, "MagCurrent", 0x242, 0, 67},  // 110
    {109, 0, "JouleHeating", 0x242, 0, 7},  // 111
    {110, 0, "ElecResistivity", 0x242, 0, 59},  // 112
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 113
    {64, 0, "vonMisesStress", 0x342, 0, 13},  // 114
    {29, 0, "FlowAngle", 0x2202, 0, 3},  // 115
    {31, 0, "ComfortTemperature", 0x2202, 0, 4},  // 116
    {32, 0, "DraftTemperature", 0x2202, 0, 41},  // 117
    {33, 0, "PercentSaturation", 0x2202, 0, 43},  // 118
    {34, 0, "PMV", 0x2202, 0, 43},  // 119
    {35, 0, "PPD", 0x2202, 0, 43},  // 120
    {0, 17, "TstarXhi", 0x6A2, 0, 4},  // 121
    {0, 18, "TstarXlo", 0x6A2, 0, 4},  // 122
    {0, 19, "TstarYhi", 0x6A2, 0, 4},  // 123
    {0, 20, "TstarYlo", 0x6A2, 0, 4},  // 124
    {0, 21, "TstarZhi", 0x6A2, 0, 4},  // 125
    {0, 22, "TstarZlo", 0x6A2, 0, 4},  // 126
    {111, 0, "MeltFraction", 0x6A2, 0, 43},  // 127
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 128
    {83, 0, "VisibilityDistance", 0x242, 0, 0},  // 129
    {82, 0, "PowerDensity", 0x242, 0, 7},  // 130
    {66, 0, "LMA", 0x2202, 0, 2},  // 131
    {67, 0, "LACI", 0x2202, 0, 43},  // 132
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 133
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 134
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 135
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 136
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 137
    {73, 0, "ConcentrationError", 0x2202, 0, 43},  // 138
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 139
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 140
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 141
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 142
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 143
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 144
    {0, 0, "NoVariable", 0x6A2, 0, 43},  // 145
    {52, 0, "PrinStress1", 0x342, 0, 13},  // 146
    {53, 0, "PrinStress2", 0x342, 0, 13},  // 147
    {54, 0, "PrinStress3", 0x342, 0, 13},  // 148
    {55, 0, "XPrinStress1", 0x6A2, 0, 13},  // 149
    {56, 0, "YPrinStress1", 0x6A2, 0, 13},  // 150
    {57, 0, "ZPrinStress1", 0x6A2, 0, 13},  // 151
    {58, 0, "XPrinStress2", 0x6A2, 0, 13},  // 152
    {59, 0, "YPrinStress2", 0x6A2, 0, 13},  // 153
    {60, 0, "ZPrinStress2", 0x6A2, 0, 13},  // 154
    {61, 0, "XPrinStress3", 0x6A2, 0, 13},  // 155
    {62, 0, "YPrinStress3", 0x6A2, 0, 13},  // 156
    {63, 0, "ZPrinStress3", 0x6A2, 0, 13},  // 157
    {113, 0, "XEField", 0x42, 1, 55},  // 158
    {114, 0, "YEField", 0x42, 2, 55},  // 159
    {115, 0, "ZEField", 0x42, 3, 55},  // 160
    {116, 0, "EField", 0x42, 0, 55},  // 161
    {117, 0, "XHField", 0x42, 1, 56},  // 162
    {118, 0, "YHField", 0x42, 2, 56},  // 163
    {119, 0, "ZHField", 0x42, 3, 56},  // 164
    {120, 0, "HField", 0x42, 0, 56},  // 165
    {121, 0, "XPoynting", 0x42, 1, 6},  // 166
    {122, 0, "YPotnting", 0x42, 2, 6},  // 167
    {123, 0, "ZPoynting", 0x42, 3, 6},  // 168
    {124, 0, "Poynting", 0x42, 0, 6},  // 169
    {125, 0, "Voltage", 0x42, 0, 51},  // 170
    {126, 0, "Current", 0x42, 0, 57},  // 171
    {128, 0, "Power", 0x42, 0, 5},  // 172
    {129, 0, "Energy", 0x42, 0, 21},  // 173
    {76, 0, "Bn", 0xE4E, 0, 43},  // 174
    {77, 0, "XGradT", 0x242, 1, 63},  // 175
    {78, 0, "YGradT", 0x242, 2, 63},  // 176
    {79, 0, "ZGradT", 0x242, 3, 63},  // 177
    {80, 0, "MagGradT", 0x242, 0, 63},  // 178
    {0, 25, "ZRPowerMap", 0x6A2, 0, 5},  // 179
    {0, 26, "ZRLayerMaterialFraction", 0x6A2, 0, 43},  // 180
    {81, 0, "Sc", 0xE4E, 0, 43},  // 181
    {0, 27, "ViaInPlane", 0x6A2, 0, 5},  // 182
    {0, 28, "ViaThruPlane", 0x6A2, 0, 43},  // 183
    {0, 29, "ZRViaMaterialFraction", 0x6A2, 0, 43},  // 184
    {0, 30, "ZRBackXCond", 0x6A2, 0, 43},  // 185
    {0, 31, "ZRBackYCond", 0x6A2, 0, 43},  // 186
    {0, 32, "ZRBackZCond", 0x6A2, 0, 43},  // 187
    {0, 33, "ZRBackDensity", 0x6A2, 0, 43},  // 188
    {0, 34, "ZRBackSpecHeat", 0x6A2, 0, 43},  // 189
    {68, 0, "LAQI1", 0x2202, 0, 43},  // 190
    {69, 0, "LAQI2", 0x2202, 0, 43},  // 191
    {70, 0, "LAQI3", 0x2202, 0, 43},  // 192
    {71, 0, "LAQI4", 0x2202, 0, 43},  // 193
    {72, 0, "LAQI5", 0x2202, 0, 43},  // 194
    {94, 0, "LAQI6", 0x2202, 0, 43},  // 195
    {95, 0, "LAQI7", 0x2202, 0, 43},  // 196
    {96, 0, "LAQI8", 0x2202, 0, 43},  // 197
    {97, 0, "LAQI9", 0x2202, 0, 43},  // 198
    {98, 0, "LAQI10", 0x2202, 0, 43},  // 199
    {99, 0, "LAQI11", 0x2202, 0, 43},  // 200
    {100, 0, "LAQI12", 0x2202, 0, 43},  // 201
    {101, 0, "LAQI13", 0x2202, 0, 43},  // 202
    {102, 0, "LAQI14", 0x2202, 0, 43},  // 203
    {103, 0, "LAQI15", 0x2202, 0, 43},  // 204
    {0, 35, "ZRBackElecRes", 0x6A2, 0, 59},  // 205
    {0, 36, "ZRBackElecResRefT", 0x6A2, 0, 4},  // 206
    {0, 37, "ZRBackElecResCoeff", 0x6A2, 0, 60},  // 207
    {0, 38, "ZRViaDrilledFraction", 0x6A2, 0, 43},  // 208
};

// The one bounds check behind the readers by position. It refuses position 0 although a record
// exists there, because that record only stands for "not found"; its own flags 0x3 and unit class
// 43 therefore never reach a caller. The last position accepted is 208.
const SolutionVariableRecord* recordAt(std::int32_t position) {
    if (position < 1 || position >= SolutionVariableCatalogue::recordCount) return nullptr;
    return &records[position];
}

}  // namespace

// Ids and positions are different numbers and must not be mixed: id 104 is Potential at position
// 24, while position 104 holds Tracer1, whose id is 75.
std::int32_t SolutionVariableCatalogue::indexOfId(std::int32_t id) const {
    // The scan has to start at 0. Many records carry id 0, and record 0 must be the first of them,
    // so that a query for id 0 reads as not found and does not land on Debug1 at position 25.
    for (std::int32_t p = 0; p < recordCount; ++p)
        if (records[p].id == id) return p;
    return 0;
}

// Works like indexOfId on the second key. Geometry id 9 gives position 77, Block, whose solver id
// is 18. The two number ranges overlap, so a geometry id passed to indexOfId finds an unrelated
// quantity: id 9 is Concentration2.
std::int32_t SolutionVariableCatalogue::indexOfGeometryId(std::int32_t geometryId) const {
    // Geometry id 0 matches record 0 at once, so quantities without a geometry number, such as
    // Pressure, cannot be found this way.
    for (std::int32_t p = 0; p < recordCount; ++p)
        if (records[p].geometryId == geometryId) return p;
    return 0;
}

// The comparison is exact, including case: "Pressure" gives 1 and "pressure" gives 0. "NoVariable"
// matches record 0 first, so the reserved positions further down are not reachable by name.
std::int32_t SolutionVariableCatalogue::indexOfName(const char* name) const {
    // strcmp must not be given a null pointer, so null is answered as an unknown name.
    if (!name) return 0;
    for (std::int32_t p = 0; p < recordCount; ++p)
        if (std::strcmp(records[p].name, name) == 0) return p;
    return 0;
}

// A result of 0 has two meanings: the name is unknown, or the quantity exists without a solver id.
// "DX" is found at position 67 and still gives 0; use indexOfName to tell the cases apart.
std::int32_t SolutionVariableCatalogue::idOfName(const char* name) const { return idAt(indexOfName(name)); }

// Inverse of indexOfId for quantities with a non-zero id: position 13 gives 84, and indexOfId(84)
// gives 13 again.
std::int32_t SolutionVariableCatalogue::idAt(std::int32_t position) const {
    const SolutionVariableRecord* r = recordAt(position);
    return r ? r->id : 0;
}

// Gives 0 for an invalid position and also for a valid one without a geometry number, such as
// position 1.
std::int32_t SolutionVariableCatalogue::geometryIdAt(std::int32_t position) const {
    const SolutionVariableRecord* r = recordAt(position);
    return r ? r->geometryId : 0;
}

// The pointer refers to a string literal in the table, so it stays valid for the whole run and
// must not be freed. Callers have to expect null for position 0 and for positions out of range.
const char* SolutionVariableCatalogue::nameAt(std::int32_t position) const {
    const SolutionVariableRecord* r = recordAt(position);
    return r ? r->name : nullptr;
}

// Id 0 and unknown ids end at position 0, so the result is null and not the text "NoVariable".
const char* SolutionVariableCatalogue::nameOfId(std::int32_t id) const { return nameAt(indexOfId(id)); }

// An invalid position gives 0, the same answer as for a scalar, so check the position first where
// the difference matters.
std::int32_t SolutionVariableCatalogue::componentAt(std::int32_t position) const {
    const SolutionVariableRecord* r = recordAt(position);
    return r ? r->component : 0;
}

std::int32_t SolutionVariableCatalogue::componentOfId(std::int32_t id) const { return componentAt(indexOfId(id)); }

// The fallback cannot be 0 here as it is for the other numbers, because 0 is a real unit class in
// the table: VisibilityDistance at position 129 uses it. The value 70 occurs in no record.
std::int32_t SolutionVariableCatalogue::unitClassAt(std::int32_t position) const {
    const SolutionVariableRecord* r = recordAt(position);
    return r ? r->unitClass : unknownUnitClass;
}

// Id 104 leads to position 24 and unit class 51; an unknown id leads to position 0 and so to
// unknownUnitClass.
std::int32_t SolutionVariableCatalogue::unitClassOfId(std::int32_t id) const { return unitClassAt(indexOfId(id)); }

// The modulo keeps the shift below the width of the type, since shifting by 32 or more is
// undefined. Bit 12 gives 0x1000, and so does bit 44. A negative bit wraps through the unsigned
// cast, so -1 selects bit 31.
std::uint32_t SolutionVariableCatalogue::flagMask(int bit) {
    return std::uint32_t{1} << (static_cast<unsigned>(bit) % 32u);
}

// The null test must come first, as it guards the access to the flags. For Density at position 51
// the flags 0xE52 contain 0x400, so StoredFlag is set, but not 0x4, so SolvedFlag is not.
bool SolutionVariableCatalogue::hasFlagAt(std::int32_t position, int bit) const {
    const SolutionVariableRecord* r = recordAt(position);
    return r && (r->flags & flagMask(bit)) != 0;
}

// Takes an id, where hasFlagAt takes a position; both are plain integers, so the compiler does not
// catch a mix-up.
bool SolutionVariableCatalogue::hasFlag(std::int32_t id, int bit) const { return hasFlagAt(indexOfId(id), bit); }

// Counts in positions because the ids have a gap: n = 4 gives position 12 and id 12, while n = 5
// gives position 13 and id 84. This relies on the concentrations standing in one unbroken run,
// positions 8 to 22, in the order of their numbers.
std::int32_t SolutionVariableCatalogue::concentrationId(std::int32_t n) const {
    const std::int32_t first = indexOfId(8);
    // Widen before adding so that an extreme n cannot overflow.
    const std::int64_t p = static_cast<std::int64_t>(first) + n;
    // Testing the wide value before the cast ensures that the narrowing below cannot change it.
    if (p < 1 || p >= recordCount) return 0;
    const auto position = static_cast<std::int32_t>(p);
    // The flag marks both ends of the run. n = 15 reaches MeanRadTemp at position 23 and n = -1
    // reaches Temperature at position 7; neither has the flag, so both give 0.
    return hasFlagAt(position, ConcentrationFlag) ? idAt(position) : 0;
}

// Undoes concentrationId: id 84 is at position 13, and 13 - 8 gives 5. The answer 0 stands for the
// first concentration as well as for an id that is no concentration, so test ConcentrationFlag
// first where that matters.
std::int32_t SolutionVariableCatalogue::concentrationNumber(std::int32_t id) const {
    const std::int32_t p = indexOfId(id);
    if (!isValidIndex(p) || !hasFlagAt(p, ConcentrationFlag)) return 0;
    return p - indexOfId(8);
}
