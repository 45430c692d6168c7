#ifndef QARCORE_PROPERTIES_ENUMS_MODELSETUPENUMS_H
#define QARCORE_PROPERTIES_ENUMS_MODELSETUPENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// Joule heating off or on; the model keeps a flag.
class JouleHeatingEnum : public CodedEnum<JouleHeatingEnum, bool> {
public:
    explicit JouleHeatingEnum(unsigned id) : CodedEnum("jouleHeating", 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class ModelRadiationTypeEnum : public CodedEnum<ModelRadiationTypeEnum> {
public:
    explicit ModelRadiationTypeEnum(unsigned id) : CodedEnum("typeOfRadiation", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Two- or three-dimensional; every code but 0 means three dimensions.
class ModelDimensionalityTypeEnum : public CodedEnum<ModelDimensionalityTypeEnum> {
public:
    explicit ModelDimensionalityTypeEnum(unsigned id) : CodedEnum("typeOfDimensionality", 1, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class ModelSolutionTypeEnum : public CodedEnum<ModelSolutionTypeEnum> {
public:
    explicit ModelSolutionTypeEnum(unsigned id) : CodedEnum("typeOfSolution", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// A value found automatically or given by the user.
class AutoUserTypeEnum : public CodedEnum<AutoUserTypeEnum> {
public:
    AutoUserTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The direction of gravity along the axes. A selector 0 to 5 disables that
// one direction (so that gravity cannot be made to point along an axis that
// the sheet has ruled out); any other selector offers all six.
class GravityDirectionEnum : public CodedEnum<GravityDirectionEnum> {
public:
    explicit GravityDirectionEnum(unsigned id) : CodedEnum("gravityDirection", 3, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(unsigned variant) { selector = variant; }

    // Upper case for the positive, lower case for the negative direction.
    bool getDirectionLetter(char* letter) const;
    static char indexToDirectionLetter(unsigned index);

    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumListSpec kVariants[6];
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 6;
};

class GravityTypeEnum : public CodedEnum<GravityTypeEnum> {
public:
    explicit GravityTypeEnum(unsigned id) : CodedEnum("gravityType", 1, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The turbulence model. Each product names its algebraic models its own
// way; the list is fixed by the product running when it is first built.
class TurbulenceModelEnum : public CodedEnum<TurbulenceModelEnum> {
public:
    explicit TurbulenceModelEnum(unsigned id) : CodedEnum("turbulenceModel", 1, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kOtherProductItems;
    static const EnumCodeSpec kCodes;
};

// Turbulent or laminar flow. Both turbulent codes read as "turbulent"; an
// edit writes back the one the running product uses.
class TurbulenceTypeEnum : public CodedEnum<TurbulenceTypeEnum> {
public:
    explicit TurbulenceTypeEnum(unsigned id) : CodedEnum("turbulenceType", 0, id) {}
    bool modelGetModifiedValue(int* code) const;
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class SpecificExtinctionCoefficientTypeEnum : public CodedEnum<SpecificExtinctionCoefficientTypeEnum> {
public:
    SpecificExtinctionCoefficientTypeEnum(std::string name, unsigned id)
        : CodedEnum(std::move(name), 1, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class ProportionalityConstantTypeEnum : public CodedEnum<ProportionalityConstantTypeEnum> {
public:
    ProportionalityConstantTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
