#ifndef QARCORE_PROPERTIES_ENUMS_SHAPEFLOWCOMPONENTENUMS_H
#define QARCORE_PROPERTIES_ENUMS_SHAPEFLOWCOMPONENTENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// How the walls of an enclosure or a holed block are modelled. An enclosure
// offers only thick or thin walls; a holed block may also use the
// enclosure's own set. The model code reads the same whichever list shows.
class EnclosureWallModelLevelEnum : public CodedEnum<EnclosureWallModelLevelEnum> {
public:
    EnclosureWallModelLevelEnum(bool shortList, unsigned id)
        : CodedEnum("modelingLevel", 1, id), selector(shortList) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kShortItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector;
};

// Whether an enclosure's size is measured inside or outside its walls.
class SizeTypeEnum : public CodedEnum<SizeTypeEnum> {
public:
    explicit SizeTypeEnum(unsigned id) : CodedEnum("sizeDefinition", 1, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The common form of the two sloping-block choices: the smart part
// converts codes itself with the static conversions, so the model side
// passes indices through unchanged.
template <class Derived>
class PassThroughEnum : public CodedEnum<Derived> {
public:
    bool modelInitialiseValue(int index) { return this->initialise(static_cast<unsigned>(index)); }
    void modelSetValue(int index) { this->setModifiedValue(static_cast<unsigned>(index)); }
    bool modelGetModifiedValue(int* index) const {
        unsigned stored = 0;
        if (index == nullptr || !this->getModifiedValue(stored))
            return false;
        *index = static_cast<int>(stored);
        return true;
    }
    using CodedEnum<Derived>::getIndex;
    using CodedEnum<Derived>::indexToModelCode;
    using CodedEnum<Derived>::modelCodeToIndex;

protected:
    using CodedEnum<Derived>::CodedEnum;
};

class SlopingBlockDimensionEnum : public PassThroughEnum<SlopingBlockDimensionEnum> {
public:
    SlopingBlockDimensionEnum(std::string name, unsigned id) : PassThroughEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class SlopingBlockModelingLevelEnum : public PassThroughEnum<SlopingBlockModelingLevelEnum> {
public:
    SlopingBlockModelingLevelEnum(std::string name, unsigned id) : PassThroughEnum(std::move(name), 0, id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The fixed-flow choices. The attribute fills them with its codes, which
// are the indices, so they take no model code in.
class FixedFlowDirectionTypeEnum : public CodedEnum<FixedFlowDirectionTypeEnum> {
public:
    FixedFlowDirectionTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelInitialiseValue;
    using CodedEnum::modelSetValue;
};

class FixedFlowAngleEnum : public CodedEnum<FixedFlowAngleEnum> {
public:
    FixedFlowAngleEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelInitialiseValue;
};

class FixedFlowTypeEnum : public CodedEnum<FixedFlowTypeEnum> {
public:
    FixedFlowTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 1, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelInitialiseValue;
};

// How a component on a board is modelled. One choice stands for two model
// fields: a representation code and whether the component is solid.
class PCBCompModelingOptionEnum : public CodedEnum<PCBCompModelingOptionEnum> {
public:
    PCBCompModelingOptionEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    void modelInitialiseValue(int code, bool solid) { initialise(modelCodeToIndex(code, solid)); }
    void modelSetValue(int code, bool solid) { setModifiedValue(modelCodeToIndex(code, solid)); }
    // Writes both fields of an edit, or neither.
    bool modelGetModifiedValue(int* code, bool* solid) const;
    static unsigned modelCodeToIndex(int code, bool solid);
    bool isApplyOverBoard() const { return indexIs(0); }
    bool isDiscreteFootprint() const { return indexIs(1); }
    bool isSolidComponent() const { return indexIs(2); }
    using CodedEnum::getIndex;
    static const EnumListSpec kItems;
};

// The side of the board a component sits on. Filling counts every non-zero
// code as the bottom; the static conversion knows only the two codes.
class PCBCompSideOfBoardEnum : public CodedEnum<PCBCompSideOfBoardEnum> {
public:
    PCBCompSideOfBoardEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    static unsigned modelCodeToIndex(int code) { return code == 1 ? 1 : 0; }
    using CodedEnum::getIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
