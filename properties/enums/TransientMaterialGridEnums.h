#ifndef QARCORE_PROPERTIES_ENUMS_TRANSIENTMATERIALGRIDENUMS_H
#define QARCORE_PROPERTIES_ENUMS_TRANSIENTMATERIALGRIDENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// A transient attribute follows a profile or a set of functions; the model
// keeps whether it is a profile.
class TransientTimeTypeEnum : public CodedEnum<TransientTimeTypeEnum, bool> {
public:
    TransientTimeTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    bool modelGetValue() const { return value == 0; }
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How overlapping time functions combine. The model fills it with its code
// directly, which is the index.
class TransientTimeOverlapEnum : public CodedEnum<TransientTimeOverlapEnum> {
public:
    TransientTimeOverlapEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelInitialiseValue;
};

// Which time function a sub-function is. Code and index 7 stand for "no
// function type" and name no item.
class TransientSubFuncTypeEnum : public CodedEnum<TransientSubFuncTypeEnum, unsigned int> {
public:
    TransientSubFuncTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    // The function type of a given value; false (with 7 written) when it
    // names no function.
    bool modelGetCheckedValue(unsigned* code) const;
    using CodedEnum::getIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// How a conductivity, a resistivity or a viscosity is given. The selector
// says how many of the ways a property allows; lists keep the full order and
// drop items from the end.
class CVEnum : public CodedEnum<CVEnum> {
public:
    CVEnum(unsigned variant, std::string name, unsigned id)
        : CodedEnum(std::move(name), 0, id), selector(variant) {}

    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;

    bool modelInitialiseCVValue(int code) { return initialise(modelCodeToIndex(code)); }
    void modelSetCVValue(int code) { setModifiedValue(modelCodeToIndex(code)); }
    bool modelGetModifiedCVValue(int* code) const { return modelGetModifiedValue(code); }
    // An unknown code is reported on standard output and read as "constant".
    static unsigned modelCodeToIndex(int code);

    static const EnumListSpec kItems;
    static const EnumListSpec kTwoItems;
    static const EnumListSpec kThreeItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelGetModifiedValue;
    using CodedEnum::modelInitialiseValue;
    using CodedEnum::modelSetValue;

    unsigned selector;
};

// The transparency model of a transparent material; the model's code is
// the index itself.
class TransparencyModelEnum : public CodedEnum<TransparencyModelEnum, unsigned int> {
public:
    TransparencyModelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}

    bool modelInitialiseValue(unsigned code) { return initialise(code); }
    void modelSetValue(unsigned code) { setModifiedValue(code); }
    bool modelGetModifiedValue(unsigned* code) const { return code != nullptr && getModifiedValue(*code); }
    static unsigned modelCodeToIndex(unsigned code) { return code; }
    static unsigned indexToModelCode(unsigned index) { return index; }

    using CodedEnum::getIndex;
    static const EnumListSpec kItems;
};

// An inflation given as a percentage or as a size; the model keeps whether
// it is an absolute size.
class GridSizeEnum : public CodedEnum<GridSizeEnum, bool> {
public:
    GridSizeEnum(unsigned id, std::string name) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
