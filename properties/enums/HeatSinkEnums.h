#ifndef QARCORE_PROPERTIES_ENUMS_HEATSINKENUMS_H
#define QARCORE_PROPERTIES_ENUMS_HEATSINKENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// The two-way choices whose model code 1 is the second item and every other
// code and index the first: heat sinks and compact-component packages.
template <class Derived>
class SecondIsOneEnum : public CodedEnum<Derived> {
public:
    using CodedEnum<Derived>::indexToModelCode;
    using CodedEnum<Derived>::modelCodeToIndex;
    using CodedEnum<Derived>::modelGetValue;

protected:
    using CodedEnum<Derived>::CodedEnum;
};

class HeatSinkTypeEnum : public SecondIsOneEnum<HeatSinkTypeEnum> {
public:
    HeatSinkTypeEnum(std::string name, unsigned id) : SecondIsOneEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class HeatSinkModelingMethodEnum : public SecondIsOneEnum<HeatSinkModelingMethodEnum> {
public:
    HeatSinkModelingMethodEnum(std::string name, unsigned id) : SecondIsOneEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class HeatSinkPinShapeEnum : public SecondIsOneEnum<HeatSinkPinShapeEnum> {
public:
    HeatSinkPinShapeEnum(std::string name, unsigned id) : SecondIsOneEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class HeatSinkPinArrangementEnum : public SecondIsOneEnum<HeatSinkPinArrangementEnum> {
public:
    HeatSinkPinArrangementEnum(std::string name, unsigned id) : SecondIsOneEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The facet count of round pins; the index itself is the value kept.
class HeatSinkPinFacetEnum : public CodedEnum<HeatSinkPinFacetEnum> {
public:
    HeatSinkPinFacetEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}
    static const EnumListSpec kItems;

private:
    using CodedEnum::modelGetModifiedValue;
    using CodedEnum::modelInitialiseValue;
    using CodedEnum::modelSetValue;
};

} // namespace qardata

#endif
