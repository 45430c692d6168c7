#ifndef QARCORE_PROPERTIES_ENUMS_GEOMTYPEENUM_H
#define QARCORE_PROPERTIES_ENUMS_GEOMTYPEENUM_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// The geometry type a find query looks for. The thermal product knows more
// types than the others; the first object to ask decides which list the run
// uses (in one run every object carries the same product switch). The find
// engine maps each index to its own node type, so the order is fixed.
class GeomTypeEnum : public CodedEnum<GeomTypeEnum> {
public:
    explicit GeomTypeEnum(bool fullList) : CodedEnum("geometryType", 0, 2), full(fullList) {}
    std::vector<EnumValueItem>* getItems() const override;
    bool isFullList() const { return full; }

    static const EnumListSpec kItems;
    static const EnumListSpec kShortItems;

private:
    bool full;
};

} // namespace qardata

#endif
