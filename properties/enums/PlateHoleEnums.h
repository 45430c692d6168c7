#ifndef QARCORE_PROPERTIES_ENUMS_PLATEHOLEENUMS_H
#define QARCORE_PROPERTIES_ENUMS_PLATEHOLEENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// What a perforated plate's loss coefficients are based on.
class PerforatedPlateLossCoefOptionEnum : public CodedEnum<PerforatedPlateLossCoefOptionEnum, int, unsigned int> {
public:
    explicit PerforatedPlateLossCoefOptionEnum(unsigned id) : CodedEnum("lossCoefficientsBasedOn", 0, id) {}
    bool isApproachVelocity() const { return modelCodeIs(0); }
    bool isDeviceVelocity() const { return modelCodeIs(1); }
    bool isAccelerated() const { return modelCodeIs(2); }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Whether a plate's free-area coverage is calculated (model code 1) or
// defined. Calculation is ruled out while holes or pitches exceed the plate
// and the resistance model is automatic.
class PerforatedPlateCoverageOptionEnum : public CodedEnum<PerforatedPlateCoverageOptionEnum, int, unsigned int> {
public:
    explicit PerforatedPlateCoverageOptionEnum(unsigned id) : CodedEnum("coverage", 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool calculateRuledOut) { selector = calculateRuledOut; }
    // Any index but "define" counts as calculated, as the model code says.
    bool isCalculate() const { return modelCodeIs(1); }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumListSpec kDefineOnlyItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = false;
};

// The shape of a plate's holes. Shapes that would not fit the pitch are
// shown disabled: selector 1 rules out hexagons, 2 squares and hexagons.
class PerforatedPlateHoleTypeEnum : public CodedEnum<PerforatedPlateHoleTypeEnum, int, unsigned int> {
public:
    explicit PerforatedPlateHoleTypeEnum(unsigned id) : CodedEnum("holeType", 0, id) {}
    // Any selector but 1 and 2 offers every shape.
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(unsigned variant) { selector = variant; }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumListSpec kNoHexagonItems;
    static const EnumListSpec kRoundOnlyItems;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 0;
};

// A plate's resistance model; the list order is not the code order.
class PerforatedPlateResistanceTypeEnum : public CodedEnum<PerforatedPlateResistanceTypeEnum, int, unsigned int> {
public:
    explicit PerforatedPlateResistanceTypeEnum(unsigned id) : CodedEnum("resistanceModel", 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool automaticRuledOut) { selector = automaticRuledOut; }
    bool isStandard() const { return modelCodeIs(0); }
    bool isAdvanced() const { return modelCodeIs(1); }
    bool isAutomatic() const { return modelCodeIs(2); }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumListSpec kNoAutomaticItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = false;
};

// The side of an object a source applies to.
class SourceSideEnum : public CodedEnum<SourceSideEnum, int, unsigned int> {
public:
    SourceSideEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Where a hole lies across the thickness of its block (codes 1 to 3).
class HolePositionEnum : public CodedEnum<HolePositionEnum> {
public:
    HolePositionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class HoleModelLevelEnum : public CodedEnum<HoleModelLevelEnum> {
public:
    HoleModelLevelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    bool isThick() const { return indexIs(0); }
    bool isThin() const { return indexIs(1); }
    bool isBlockSet() const { return indexIs(2); }
    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// What fills a hole; open space switches off every dependent property.
class HoleReplaceWithEnum : public CodedEnum<HoleReplaceWithEnum> {
public:
    HoleReplaceWithEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    bool isOpenSpace() const { return indexIs(0); }
    bool isMaterial() const { return indexIs(1); }
    bool isResistance() const { return indexIs(2); }
    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
