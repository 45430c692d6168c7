#ifndef QARCORE_PROPERTIES_ENUMS_THERMALATTRIBUTEENUMS_H
#define QARCORE_PROPERTIES_ENUMS_THERMALATTRIBUTEENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// The thermal model of a solid. Joule heating exists only in the thermal
// product, and even there it is offered only while a choice already holds
// it: a user may keep or leave it, never pick it anew.
class ThermalModelEnum : public CodedEnum<ThermalModelEnum> {
public:
    explicit ThermalModelEnum(unsigned id) : CodedEnum("thermalModel", 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    // Outside the thermal product a Joule-heating code is not taken.
    bool modelInitialiseValue(int code);

    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;

    static const EnumListSpec kItems;
    static const EnumListSpec kShortItems;
    static const EnumCodeSpec kCodes;
};

class PowerTypeEnum : public CodedEnum<PowerTypeEnum> {
public:
    PowerTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class ElectricalFlowTypeEnum : public CodedEnum<ElectricalFlowTypeEnum> {
public:
    ElectricalFlowTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class ElectricalDirectionEnum : public CodedEnum<ElectricalDirectionEnum> {
public:
    ElectricalDirectionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
