#ifndef QARCORE_PROPERTIES_ENUMS_GRIDCOLLAPSESOLARENUMS_H
#define QARCORE_PROPERTIES_ENUMS_GRIDCOLLAPSESOLARENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// A grid constraint given by a maximum cell size or by a minimum number of
// cells; the model keeps whether it is the maximum size. The choice goes by
// one of two fixed names.
class GridSpecEnum : public CodedEnum<GridSpecEnum, bool> {
public:
    enum Name { minNoMaxSize, defineMeshBy };

    explicit GridSpecEnum(unsigned id, Name name = minNoMaxSize)
        : CodedEnum(name == defineMeshBy ? "defineMeshBy" : "minNoMaxSize", 0, id) {}

    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Constant density or the ideal gas law; the model keeps whether it is
// constant.
class DensityEnum : public CodedEnum<DensityEnum, bool> {
public:
    explicit DensityEnum(unsigned id) : CodedEnum("densityType", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Whether an object is collapsed onto a face or the mid-plane of its box,
// and along which axis. The model keeps two codes, the axis (1 x, 2 y, 3 z)
// and the position (0 none, 1 low face, 2 mid-plane, 3 high face), which
// make one choice.
class CollapseEnum : public CodedEnum<CollapseEnum> {
public:
    explicit CollapseEnum(unsigned id) : CodedEnum("collapse", 0, id) {}

    bool modelInitialiseValue(int axis, int position) { return initialise(modelCodeToIndex(axis, position)); }
    void modelSetValue(int axis, int position) { setModifiedValue(modelCodeToIndex(axis, position)); }
    // Writes both codes of an edit, or neither.
    bool modelGetModifiedValue(unsigned* axis, unsigned* position) const;

    static unsigned modelCodeToIndex(int axis, int position);

    static const EnumListSpec kItems;
};

// Solar load from cloudiness or from a given intensity; the model keeps
// whether it is cloudiness.
class SolarCalculationTypeEnum : public CodedEnum<SolarCalculationTypeEnum, bool> {
public:
    explicit SolarCalculationTypeEnum(unsigned id) : CodedEnum("solarCalculationType", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The axis the north angle is measured from. An object may carry its own
// copy of the list, so that its items can be disabled or explained without
// touching the list every other object shares.
class AngleMeasuredFromEnum : public OwnListEnum<AngleMeasuredFromEnum, int, unsigned int> {
public:
    AngleMeasuredFromEnum(std::string name, unsigned id) : OwnListEnum(std::move(name), 0, id) {}

    void setItemsEnabled(bool enabled) { setItemsEnabledFrom(0, enabled); }

    using OwnListEnum::indexToModelCode;
    using OwnListEnum::modelCodeToIndex;
    using OwnListEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
