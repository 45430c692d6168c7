#ifndef QARCORE_PROPERTIES_ENUMS_ROTATIONBOUNDARYENUMS_H
#define QARCORE_PROPERTIES_ENUMS_ROTATIONBOUNDARYENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// The axis a resistance object is rotated about. The sheet may leave one
// axis out of the list it shows; the value stored is always an index of the
// full list, so it and the model code name the same axis whatever is shown.
class RotateAxisEnum : public ShownListEnum<RotateAxisEnum> {
public:
    RotateAxisEnum(std::string name, unsigned id) : ShownListEnum(std::move(name), 0, id) {}

    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;

    // Sets the axis the shown list leaves out; 0 keeps the current one.
    void setVariant(unsigned axis);
    unsigned shownToFullIndex(unsigned shownIndex) const;
    unsigned fullToShownIndex(unsigned fullIndex) const;

    using ShownListEnum::indexToModelCode;
    using ShownListEnum::modelCodeToIndex;
    using ShownListEnum::modelGetValue;

    static const EnumListSpec kItems;
    static const EnumListSpec kWithoutAxis[3];
    static const EnumCodeSpec kCodes;

private:
    unsigned excludedAxis = 0;
};

// The boundary condition of a face of the solution domain.
class BoundaryEnum : public CodedEnum<BoundaryEnum> {
public:
    explicit BoundaryEnum(unsigned id) : CodedEnum("faces", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
