#ifndef QARCORE_PROPERTIES_ENUMS_SOURCERESISTANCEENUMS_H
#define QARCORE_PROPERTIES_ENUMS_SOURCERESISTANCEENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// How the source of one solver variable is given. Which options a variable
// allows decides the list shown; the stored value is always an index of the
// full list. The potential list has no linear source: its last shown item
// is the full list's "fixedValue".
class SourceOptionEnum : public ShownListEnum<SourceOptionEnum, int, unsigned int> {
public:
    SourceOptionEnum(std::string name, unsigned id) : ShownListEnum(std::move(name), 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;

    // Chooses the list by the solution-variable id of the source.
    void setVariableId(int variableId);
    unsigned getVariant() const { return selector; }

    using ShownListEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumListSpec kFiveItems;
    static const EnumListSpec kPressureItems;
    static const EnumListSpec kPotentialItems;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 2;
};

// The axis of a planar resistance (also the direction of the holes of a
// holed block): two spellings of the same three axes.
class DirectionFromOriginEnum : public CodedEnum<DirectionFromOriginEnum, int, unsigned int> {
public:
    DirectionFromOriginEnum(unsigned variant, std::string name, unsigned id)
        : CodedEnum(std::move(name), 0, id), selector(variant) {}

    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;

    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumListSpec kPlainItems;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector;
};

// Normal or angled flow through a resistance; the model keeps a flag.
class ExternalAngledResistanceTypeEnum : public CodedEnum<ExternalAngledResistanceTypeEnum, bool> {
public:
    explicit ExternalAngledResistanceTypeEnum(unsigned id)
        : CodedEnum("externalAngledResistance", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Standard or advanced resistance formula; the model keeps whether it is
// the standard one.
class ResistanceFormulaTypeEnum : public CodedEnum<ResistanceFormulaTypeEnum, bool> {
public:
    explicit ResistanceFormulaTypeEnum(unsigned id) : CodedEnum("formulaType", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The velocity a loss coefficient refers to.
class LossCoefficientTypeEnum : public CodedEnum<LossCoefficientTypeEnum, int, unsigned int> {
public:
    explicit LossCoefficientTypeEnum(unsigned id) : CodedEnum("lossCoefficientBasedOn", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Planar or volume resistance; the model keeps whether it is planar.
class ResistanceTypeEnum : public CodedEnum<ResistanceTypeEnum, bool> {
public:
    explicit ResistanceTypeEnum(unsigned id) : CodedEnum("resistanceType", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How a surface takes part in radiation.
class RadiationTypeEnum : public CodedEnum<RadiationTypeEnum, int, unsigned int> {
public:
    explicit RadiationTypeEnum(unsigned id) : CodedEnum("surface", 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
