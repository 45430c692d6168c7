#ifndef QARCORE_PROPERTIES_ENUMS_HEATSINKENUMS_H
#define QARCORE_PROPERTIES_ENUMS_HEATSINKENUMS_H

#include "properties/enums/CodedEnum.h"
#include "properties/enums/FlagCodedEnum.h"

namespace qardata {

// Plate fins or pin fins.
class HeatSinkTypeEnum : public FlagCodedEnum<HeatSinkTypeEnum> {
public:
    HeatSinkTypeEnum(std::string name, unsigned id) : FlagCodedEnum(std::move(name), id) {}
    static const EnumListSpec kItems;
};

// Every fin resolved in the grid, or the sink as one compact block.
class HeatSinkModelingMethodEnum : public FlagCodedEnum<HeatSinkModelingMethodEnum> {
public:
    HeatSinkModelingMethodEnum(std::string name, unsigned id) : FlagCodedEnum(std::move(name), id) {}
    static const EnumListSpec kItems;
};

// The cross-section of a pin.
class HeatSinkPinShapeEnum : public FlagCodedEnum<HeatSinkPinShapeEnum> {
public:
    HeatSinkPinShapeEnum(std::string name, unsigned id) : FlagCodedEnum(std::move(name), id) {}
    static const EnumListSpec kItems;
};

// Pins in rows behind each other, or each row offset from the last.
class HeatSinkPinArrangementEnum : public FlagCodedEnum<HeatSinkPinArrangementEnum> {
public:
    HeatSinkPinArrangementEnum(std::string name, unsigned id) : FlagCodedEnum(std::move(name), id) {}
    static const EnumListSpec kItems;
};

// How many facets approximate a round pin. Its users keep the index itself,
// so the choice has no code translation; a new choice stands at eight.
class HeatSinkPinFacetEnum : public CodedEnum<HeatSinkPinFacetEnum> {
public:
    HeatSinkPinFacetEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}
    static const EnumListSpec kItems;
};

} // namespace qardata

#endif
