#ifndef QARCORE_PROPERTIES_ENUMS_COMPACTCOMPONENTENUMS_H
#define QARCORE_PROPERTIES_ENUMS_COMPACTCOMPONENTENUMS_H

#include "properties/enums/CodedEnum.h"
#include "properties/enums/FlagCodedEnum.h"

namespace qardata {

// Balls or pins under the whole package, or leads around its edge. The
// leads choices read it (with the top style) to decide what they offer.
class CCPackageTypeEnum : public FlagCodedEnum<CCPackageTypeEnum> {
public:
    CCPackageTypeEnum(std::string name, unsigned id) : FlagCodedEnum(std::move(name), id) {}
    static const EnumListSpec kItems;
};

// A flat package top or a core raised above the leads.
class CCTopStyleEnum : public FlagCodedEnum<CCTopStyleEnum> {
public:
    CCTopStyleEnum(std::string name, unsigned id) : FlagCodedEnum(std::move(name), id) {}
    static const EnumListSpec kItems;
};

// The resistance network that stands for the component. The model keeps a
// flag: zero for the two-resistor model, anything else for the general
// network, which is also where a new choice stands.
class CCNetworkTypeEnum : public CodedEnum<CCNetworkTypeEnum> {
public:
    CCNetworkTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}

    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Which area of the package the balls or pins cover.
class CCBallsPinsCoverageEnum : public CodedEnum<CCBallsPinsCoverageEnum> {
public:
    CCBallsPinsCoverageEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;

    bool isFullCoverage() const { return indexIs(0); }
    bool isPeripheralCoverage() const { return indexIs(1); }
    bool isInnerCoverage() const { return indexIs(2); }
    bool isBothCoverage() const { return indexIs(3); }

    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
