#ifndef QARCORE_PROPERTIES_ENUMS_CCLEADSENUMS_H
#define QARCORE_PROPERTIES_ENUMS_CCLEADSENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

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

#endif
