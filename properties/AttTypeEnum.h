#ifndef QARCORE_PROPERTIES_ATTTYPEENUM_H
#define QARCORE_PROPERTIES_ATTTYPEENUM_H

#include "properties/EnumValue.h"

#include <vector>

namespace qardata {

// The attribute type as a choice, for searches over attributes. The thermal
// product offers no "occupancy". The list is shared by the whole program
// and built by the first caller; every choice of one run is built with the
// same product flag.
class AttTypeEnum : public EnumValue {
public:
    explicit AttTypeEnum(bool calvaneProduct);
    AttTypeEnum(const AttTypeEnum&) = default;
    ~AttTypeEnum() override;

    Property* clone() const override;
    std::vector<EnumValueItem>* getItems() const override;
    bool isCalvaneProduct() const { return calvaneProduct; }

private:
    bool calvaneProduct;
};

namespace detail {
namespace testing {
// Empties the shared list so that the next choice builds it again.
void resetAttributeTypeList();
} // namespace testing
} // namespace detail

} // namespace qardata

#endif
