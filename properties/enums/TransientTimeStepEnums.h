#ifndef QARCORE_PROPERTIES_ENUMS_TRANSIENTTIMESTEPENUMS_H
#define QARCORE_PROPERTIES_ENUMS_TRANSIENTTIMESTEPENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// How the number of time steps of a time patch is given.
class TransientTimeStepsEnum : public CodedEnum<TransientTimeStepsEnum> {
public:
    TransientTimeStepsEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How the time steps are spread over a time patch.
class TransientTimeStepDistributionEnum : public CodedEnum<TransientTimeStepDistributionEnum> {
public:
    TransientTimeStepDistributionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
