#ifndef QARCORE_PROPERTIES_ENUMS_COMPACTCOMPONENTENUMS_H
#define QARCORE_PROPERTIES_ENUMS_COMPACTCOMPONENTENUMS_H

#include "properties/enums/HeatSinkEnums.h"

#include <cstdint>

namespace qardata {

class CCPackageTypeEnum : public SecondIsOneEnum<CCPackageTypeEnum> {
public:
    CCPackageTypeEnum(std::string name, unsigned id) : SecondIsOneEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class CCTopStyleEnum : public SecondIsOneEnum<CCTopStyleEnum> {
public:
    CCTopStyleEnum(std::string name, unsigned id) : SecondIsOneEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The network that stands for a component: the model keeps a flag, zero for
// the two-resistor model and anything else for the general network.
class CCNetworkTypeEnum : public CodedEnum<CCNetworkTypeEnum> {
public:
    CCNetworkTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class CCBallsPinsCoverageEnum : public CodedEnum<CCBallsPinsCoverageEnum> {
public:
    CCBallsPinsCoverageEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    bool isFullCoverage() const { return indexIs(0); }
    bool isPeripheralCoverage() const { return indexIs(1); }
    bool isInnerCoverage() const { return indexIs(2); }
    bool isBothCoverage() const { return indexIs(3); }
    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Where a package's leads leave it: on four, two or one side, at half or
// full height. The leads sheet disables the arrangements that its node
// counts and its package (peripheral with a raised core) rule out; each
// selector names one such set.
class CCLeadsInterconnectEnum : public CodedEnum<CCLeadsInterconnectEnum> {
public:
    CCLeadsInterconnectEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;

    bool isQuad() const { return indexIs(0) || indexIs(1); }
    bool isDual() const { return indexIs(2) || indexIs(3); }
    bool isMono() const { return indexIs(4) || indexIs(5); }
    // 0 quad and 1 dual leads at the height that fits the top (full height
    // on a flat top, half height on a raised core), 2 anything else.
    int getLeadsKind(bool raisedCore) const;

    void setVariantAll() { selector = 5; }
    void setVariantQuadDual() { selector = 1; }
    void setVariantQuad() { selector = 0; }
    void setVariantPRC() { selector = 2; }
    void setVariantQuadDualPRC() { selector = 4; }
    void setVariantQuadPRC() { selector = 3; }

    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kVariants[5];
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 5;
};

// The number of leads nodes. The variants are shorter lists: selector 1
// offers one or two nodes, selector 2 only one.
class CCNumberOfNodesEnum : public CodedEnum<CCNumberOfNodesEnum> {
public:
    CCNumberOfNodesEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    bool isOne() const { return indexIs(0); }
    bool isTwo() const { return indexIs(1); }
    bool isFour() const { return indexIs(2); }
    void setVariantFour() { selector = 0; }
    void setVariantTwo() { selector = 1; }
    void setVariantOne() { selector = 2; }
    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kUpToTwoItems;
    static const EnumListSpec kOneItem;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 0;
};

// The number of side nodes; dual leads allow only one.
class CCNumberOfSideNodesEnum : public CodedEnum<CCNumberOfSideNodesEnum> {
public:
    CCNumberOfSideNodesEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(int leadsKind) { selector = leadsKind == 1 ? 0 : 1; }
    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kOneItem;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 1;
};

// One row of a component's junction power table: the power that goes to a
// network node, the node named by its 64-bit handle (all bits set: none).
class CCJunctionPowerRow {
public:
    using NodeHandle = std::uint64_t;
    static constexpr NodeHandle kNoNode = ~NodeHandle(0);

    CCJunctionPowerRow() = default;
    CCJunctionPowerRow(NodeHandle node, double power) : node_(node), power_(power) {}

    NodeHandle getNode() const { return node_; }
    double getPower() const { return power_; }
    void setNode(NodeHandle node) { node_ = node; }
    void setPower(double power) { power_ = power; }

private:
    NodeHandle node_ = kNoNode;
    double power_ = 0.0;
};

} // namespace qardata

#endif
