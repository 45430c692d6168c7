#ifndef QARCORE_PROPERTIES_ENUMS_SOLVERGRIDENUMS_H
#define QARCORE_PROPERTIES_ENUMS_SOLVERGRIDENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// How the initial values of all solver variables are set at once. The last
// item stands for variables set one by one: it is shown, so the sheet can
// say so, but it can only be reached from the model side.
class InitialValueToAllEnum : public CodedEnum<InitialValueToAllEnum> {
public:
    InitialValueToAllEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    // Marks the variables' own initial-value types as differing.
    bool initialiseIndividually();
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How the initial value of one solver variable is set.
class InitialValueTypeEnum : public CodedEnum<InitialValueTypeEnum> {
public:
    InitialValueTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    void setFromCode(int code) { CodedEnum::modelSetValue(code); }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelSetValue;
};

// How a die dissipates its power.
class DiePowerDissipationTypeEnum : public CodedEnum<DiePowerDissipationTypeEnum> {
public:
    DiePowerDissipationTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How the non-uniform power of a die is given.
class DieNonUniformDissipationSourceTypeEnum : public CodedEnum<DieNonUniformDissipationSourceTypeEnum> {
public:
    DieNonUniformDissipationSourceTypeEnum(std::string name, unsigned id)
        : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The solver's coupling option.
class CouplingTypeEnum : public CodedEnum<CouplingTypeEnum> {
public:
    explicit CouplingTypeEnum(unsigned id) : CodedEnum("solverOption", 1, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// A direction of the system grid: all axes at once, or one axis. Where the
// sheet allows only single axes, "overrideAll" is shown disabled.
class DirectionEnum : public CodedEnum<DirectionEnum> {
public:
    explicit DirectionEnum(unsigned id) : CodedEnum("direction", 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void setVariant(bool allowAll) { selector = allowAll; }
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kSingleAxisItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = true;
};

// The grid version; the model keeps whether it is the newer one.
class GridVersionEnum : public CodedEnum<GridVersionEnum, bool> {
public:
    explicit GridVersionEnum(unsigned id) : CodedEnum("version", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
