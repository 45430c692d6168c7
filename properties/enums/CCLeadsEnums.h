#ifndef QARCORE_PROPERTIES_ENUMS_CCLEADSENUMS_H
#define QARCORE_PROPERTIES_ENUMS_CCLEADSENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// A choice whose list is picked by a selector that the sheet sets from its
// other choices. Copies and clones keep the selector, and copyVariant takes
// it from another object of the class; the stored index is never touched.
template <class Derived>
class SelectedListEnum : public CodedEnum<Derived> {
public:
    void copyVariant(EnumValue* other) override {
        if (auto* o = dynamic_cast<Derived*>(other))
            selector = o->selector;
    }

protected:
    SelectedListEnum(std::string name, unsigned id, unsigned initialSelector)
        : CodedEnum<Derived>(std::move(name), 0, id), selector(initialSelector) {}

    unsigned selector;
};

// The leads of a compact component: on four, two or one side of the
// package, leaving the body at half or at full height. The sheet narrows
// what is offered from the node count and, for a peripheral package with a
// raised core, rules out full-height leads; a ruled-out item stays in the
// list at its index, disabled. Index and model code are the same number.
class CCLeadsInterconnectEnum : public SelectedListEnum<CCLeadsInterconnectEnum> {
public:
    CCLeadsInterconnectEnum(std::string name, unsigned id) : SelectedListEnum(std::move(name), id, 5) {}

    // The list of the object's selector; a new choice offers every item.
    std::vector<EnumValueItem>* getItems() const override;

    using SelectedListEnum::getIndex;
    using SelectedListEnum::modelCodeToIndex;

    bool isQuad() const { return getIndex() == 0 || getIndex() == 1; }
    bool isDual() const { return getIndex() == 2 || getIndex() == 3; }
    bool isMono() const { return getIndex() == 4 || getIndex() == 5; }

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
};

// How many nodes model the leads: 1, 2 or 4. The sheet offers fewer as the
// leads go round fewer sides; the shorter lists drop items from the end.
class CCNumberOfNodesEnum : public SelectedListEnum<CCNumberOfNodesEnum> {
public:
    CCNumberOfNodesEnum(std::string name, unsigned id) : SelectedListEnum(std::move(name), id, 0) {}

    std::vector<EnumValueItem>* getItems() const override;

    using SelectedListEnum::getIndex;
    using SelectedListEnum::indexToModelCode;
    using SelectedListEnum::modelCodeToIndex;

    bool isOne() const { return getIndex() == 0; }
    bool isTwo() const { return getIndex() == 1; }
    bool isFour() const { return getIndex() == 2; }

    void setVariantFour() { selector = 0; }
    void setVariantTwo() { selector = 1; }
    void setVariantOne() { selector = 2; }

    static const EnumListSpec kItems;
    static const EnumListSpec kUpToTwoItems;
    static const EnumListSpec kOneItem;
    static const EnumCodeSpec kCodes;
};

// How many nodes model each side of the package: 1 or 2. Two side nodes
// are offered unless the leads are dual.
class CCNumberOfSideNodesEnum : public SelectedListEnum<CCNumberOfSideNodesEnum> {
public:
    CCNumberOfSideNodesEnum(std::string name, unsigned id) : SelectedListEnum(std::move(name), id, 1) {}

    std::vector<EnumValueItem>* getItems() const override;

    using SelectedListEnum::getIndex;
    using SelectedListEnum::indexToModelCode;
    using SelectedListEnum::modelCodeToIndex;

    // Takes the leads kind of the leads choice (see getLeadsKind).
    void setVariant(int leadsKind) { selector = leadsKind == 1 ? 0 : 1; }

    static const EnumListSpec kItems;
    static const EnumListSpec kOneItem;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
