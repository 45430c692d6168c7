#ifndef QARCORE_PROPERTIES_ENUMS_HEATSINKSTYLEENUMS_H
#define QARCORE_PROPERTIES_ENUMS_HEATSINKSTYLEENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// How a heat sink is made. "bonded" is unavailable when the grooves would be
// too deep or the fins or pins too thin; the item then carries the reason as
// a message key and the limiting value as its condition. The item is shared,
// so it is rewritten for whichever object asks.
class HeatSinkFabricationEnum : public CodedEnum<HeatSinkFabricationEnum> {
public:
    HeatSinkFabricationEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    // Copies only whether each limit applies; the values stay this object's.
    void copyVariant(EnumValue* other) override;

    void setGrooveDepthCondition(bool limited, const double& value);
    void setWidthDiameterCondition(bool limited, const double& value);

    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumListSpec kLimitedItems;
    static const EnumCodeSpec kCodes;

private:
    bool grooveDepthLimited = false;
    bool widthDiameterLimited = false;
    double grooveDepthValue = 0.0;
    double widthDiameterValue = 0.0;
};

// The cross-section of fins or pins. "fullTaper" is unavailable below a
// minimum fin width, pin width or pin diameter; the item's message is then
// the finished sentence naming that minimum.
class HeatSinkFinStyleEnum : public CodedEnum<HeatSinkFinStyleEnum> {
public:
    enum LimitKind : unsigned { NoLimit = 0, FinWidth = 1, PinWidth = 2, PinDiameter = 3 };

    HeatSinkFinStyleEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    // Copies only the kind of limit; the value stays this object's.
    void copyVariant(EnumValue* other) override;

    void setLimit(unsigned kind, const double& value);

    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumListSpec kLimitedItems;
    static const EnumCodeSpec kCodes;

private:
    unsigned limitKind = NoLimit;
    double limitValue = 0.0;
};

} // namespace qardata

#endif
