#ifndef QARCORE_PROPERTIES_ENUMS_PCBENUMS_H
#define QARCORE_PROPERTIES_ENUMS_PCBENUMS_H

#include "properties/enums/CodedEnum.h"

#include <map>

namespace qardata {

// Whether a board is modelled as conducting heat; the model keeps the flag.
class PCBModelingLevelEnum : public CodedEnum<PCBModelingLevelEnum, bool> {
public:
    PCBModelingLevelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    using CodedEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How the make-up of a board is given: as a share of conductor, as a board
// mass, or layer by layer. The model numbers these from 1, so code and index
// differ by one.
class PCBMaterialCompositionEnum : public CodedEnum<PCBMaterialCompositionEnum> {
public:
    PCBMaterialCompositionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;

    // The code of every index, built from the translation on first use.
    static const std::map<unsigned, int>& getModelCodeMap();

    bool isPercentageConductor() const { return indexIs(0); }
    bool isBoardMass() const { return indexIs(1); }
    bool isLayerDefinition() const { return indexIs(2); }

    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
