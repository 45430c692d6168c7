#ifndef QARCORE_PROPERTIES_ENUMS_FANCYLINDERENUMS_H
#define QARCORE_PROPERTIES_ENUMS_FANCYLINDERENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// The fan choices restrict one another: a rectangular fan cannot swirl, a
// swirling or circular flow rules out the rectangular type, an angled flow
// and a rotation axis exclude each other, and the faceted-hub models need
// room for the hub. The fan sheet sets the variants that say so.

// Axial or rectangular; selector non-zero rules out the rectangular type.
class FanTypeEnum : public CodedEnum<FanTypeEnum> {
public:
    FanTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(unsigned variant) { selector = variant; }
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kNoRectangularItems;
    static const EnumListSpec kNoRectangularVentilationItems;
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 0;
};

// The fan model; a selector set rules out the faceted-hub models.
class FanModelEnum : public CodedEnum<FanModelEnum> {
public:
    FanModelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 2, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool squareHubRuledOut) { selector = squareHubRuledOut; }
    bool hasFacetedHub() const { return indexIs(5) || indexIs(6); }
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumListSpec kNoSquareHubItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = false;
};

// The direction of a fan's flow. Circular flow exists only in the
// ventilation product; selector 1 (a rectangular fan) rules out swirling and
// circular flow, selector 2 (rotated as well) also angled flow. Each item
// carries a tag for the host.
class FanFlowDirectionEnum : public CodedEnum<FanFlowDirectionEnum> {
public:
    FanFlowDirectionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    bool hasItemResources() const override { return true; }
    void getItemResourceName(std::string& text, unsigned index) const override { itemTag(text, index); }
    void setVariant(unsigned variant) { selector = variant; }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumListSpec kVariants[2];
    static const EnumListSpec kVentilationItems;
    static const EnumListSpec kVentilationVariants[2];
    static const EnumCodeSpec kCodes;

private:
    unsigned selector = 0;
};

class FanFlowTypeEnum : public CodedEnum<FanFlowTypeEnum> {
public:
    FanFlowTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The swirl model. Each product offers its own speed-dependent model; the
// long list (selector set) shows the other product's one disabled, so that a
// model made with the other product still reads right.
class FanSwirlModelEnum : public EnumValue {
public:
    FanSwirlModelEnum(std::string name, unsigned id) : EnumValue(std::move(name), 0, id, kEnumTypeCode) {}
    Property* clone() const override { return new FanSwirlModelEnum(*this); }
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool longList) { selector = longList; }

    bool modelInitialiseValue(int code) { return initialise(codeToIndex(code)); }
    void modelSetValue(int code) { setModifiedValue(codeToIndex(code)); }
    bool modelGetModifiedValue(int* code) const;
    int modelGetValue() const { return indexToCode(value); }

    // The short list's translations, and the long list's code to index.
    static unsigned modelCodeToIndex(int code);
    static unsigned modelCodeToLongListIndex(int code);
    static int indexToModelCode(unsigned index);

    static const EnumListSpec kShortItems;
    static const EnumListSpec kOtherShortItems;
    static const EnumListSpec kLongItems;
    static const EnumListSpec kOtherLongItems;

private:
    unsigned codeToIndex(int code) const;
    int indexToCode(unsigned index) const;

    bool selector = false;
};

class FanSwirlDirectionEnum : public CodedEnum<FanSwirlDirectionEnum> {
public:
    FanSwirlDirectionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The axis a fan is rotated about. Its items can be explained and the axes
// disabled for this object alone (an angled flow rules rotation out).
class AxisEnum : public OwnListEnum<AxisEnum> {
public:
    AxisEnum(std::string name, unsigned id) : OwnListEnum(std::move(name), 0, id) {}
    // "none" stays available whatever the axes are.
    void setAxesEnabled(bool enabled) { setItemsEnabledFrom(1, enabled); }
    using OwnListEnum::indexToModelCode;
    using OwnListEnum::modelCodeToIndex;
    using OwnListEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class PrimitiveSideEnum : public CodedEnum<PrimitiveSideEnum> {
public:
    PrimitiveSideEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The number of facets of a cylinder; the index itself is the value kept.
class CylinderModelingLevelEnum : public CodedEnum<CylinderModelingLevelEnum> {
public:
    CylinderModelingLevelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 2, id) {}
    static const EnumListSpec kItems;

private:
    using CodedEnum::modelGetModifiedValue;
    using CodedEnum::modelInitialiseValue;
    using CodedEnum::modelSetValue;
};

// Where the holes of a holed block collapse to.
class SimpleCollapseEnum : public CodedEnum<SimpleCollapseEnum> {
public:
    explicit SimpleCollapseEnum(unsigned id) : CodedEnum("collapseTo", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
