#ifndef QARCORE_PROPERTIES_ENUMS_COMPACTCOMPONENTENUMS_H
#define QARCORE_PROPERTIES_ENUMS_COMPACTCOMPONENTENUMS_H

#include "properties/enums/CodedEnum.h"
#include "properties/enums/FlagCodedEnum.h"

#include <cstdint>

namespace qardata {

// The choices of the compact-component sheet: the package and its network,
// and the leads and node counts, which offer only what fits the package.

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

// The leads of a compact component: on four, two or one side of the
// package, leaving the body at half or at full height. The sheet narrows
// what is offered from the node count and, for a peripheral package with a
// raised core, rules out full-height leads; a ruled-out item stays in the
// list at its index, disabled. Index and model code are the same number.
class CCLeadsInterconnectEnum : public CodedEnum<CCLeadsInterconnectEnum> {
public:
    CCLeadsInterconnectEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    // The list of the object's selector; a new choice offers every item.
    std::vector<EnumValueItem>* getItems() const override;
    // Copies the selector; the stored index stays.
    void copyVariant(EnumValue* other) override;

    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;

    bool isQuad() const { return indexIs(0) || indexIs(1); }
    bool isDual() const { return indexIs(2) || indexIs(3); }
    bool isMono() const { return indexIs(4) || indexIs(5); }

    // 0 for quad and 1 for dual leads at the height that matters (full
    // height on a flat package, half height under a raised core), 2 for
    // every other arrangement.
    int getLeadsKind(bool raisedCore) const;

    void setVariantQuad() { selector = 0; }
    void setVariantQuadDual() { selector = 1; }
    void setVariantPRC() { selector = 2; }
    void setVariantQuadPRC() { selector = 3; }
    void setVariantQuadDualPRC() { selector = 4; }
    void setVariantAll() { selector = 5; }

    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 5;
};

// How many nodes model the leads: 1, 2 or 4. The sheet offers fewer as the
// leads go round fewer sides; the shorter lists drop items from the end,
// and a count stored before the list was shortened stays stored.
class CCNumberOfNodesEnum : public CodedEnum<CCNumberOfNodesEnum> {
public:
    CCNumberOfNodesEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    // Copies the selector; the stored index stays.
    void copyVariant(EnumValue* other) override;

    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;

    bool isOne() const { return indexIs(0); }
    bool isTwo() const { return indexIs(1); }
    bool isFour() const { return indexIs(2); }

    void setVariantFour() { selector = 0; }
    void setVariantTwo() { selector = 1; }
    void setVariantOne() { selector = 2; }

    static const EnumListSpec kItems;
    static const EnumListSpec kUpToTwoItems;
    static const EnumListSpec kOneItem;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 0;
};

// How many nodes model each side of the package: 1 or 2. Two side nodes
// are offered unless the leads are dual.
class CCNumberOfSideNodesEnum : public CodedEnum<CCNumberOfSideNodesEnum> {
public:
    CCNumberOfSideNodesEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    // Copies the selector; the stored index stays.
    void copyVariant(EnumValue* other) override;

    using CodedEnum::getIndex;
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;

    // Takes the leads kind of the leads choice (see getLeadsKind).
    void setVariant(int leadsKind) { selector = leadsKind == 1 ? 0 : 1; }

    static const EnumListSpec kItems;
    static const EnumListSpec kOneItem;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 1;
};

} // namespace qardata

// One row of a compact component's junction power table: the power that
// goes to one node of its network. The node is the handle by which the
// table's node cell names it; all bits set means no node is chosen yet.
class CCJunctionPowerRow {
public:
    using NodeHandle = std::uint64_t;
    static constexpr NodeHandle kNoNode = ~NodeHandle(0);

    CCJunctionPowerRow() = default;
    CCJunctionPowerRow(NodeHandle n, double p) : node(n), power(p) {}

    NodeHandle getNode() const { return node; }
    double getPower() const { return power; }
    void setNode(NodeHandle n) { node = n; }
    void setPower(double p) { power = p; }

private:
    NodeHandle node = kNoNode;
    double power = 0.0;
};

#endif
