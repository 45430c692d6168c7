#ifndef QARCORE_PROPERTIES_ENUMS_PCBENUMS_H
#define QARCORE_PROPERTIES_ENUMS_PCBENUMS_H

#include "properties/enums/CodedEnum.h"

#include <map>

namespace qardata {

// Whether a board is modelled as conducting; the model keeps a flag.
class PCBModelingLevelEnum : public CodedEnum<PCBModelingLevelEnum, bool> {
public:
    PCBModelingLevelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How a board's material make-up is given; the first item is code 1.
class PCBMaterialCompositionEnum : public CodedEnum<PCBMaterialCompositionEnum> {
public:
    PCBMaterialCompositionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    bool isPercentageConductor() const { return indexIs(0); }
    bool isBoardMass() const { return indexIs(1); }
    bool isLayerDefinition() const { return indexIs(2); }
    // The index-to-code table, for callers that walk it.
    static const std::map<unsigned, int>& getModelCodeMap();
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
