#ifndef QARCORE_PROPERTIES_PROPERTYINTERNALS_H
#define QARCORE_PROPERTIES_PROPERTYINTERNALS_H

#include "properties/Value.h"

#include <string>
#include <utility>

namespace qardata {
namespace detail {

// The merge of items whose value nothing can disagree on (groups,
// click-to-edit entries): an invalid or disabled other spreads to this one,
// and two available items agree. Only this item's own enabled state is
// touched, never that of members.
inline bool mergeAvailability(Property& self, const Property& other) {
    if (!self.isValid())
        return false;
    if (!other.isValid()) {
        self.setValid(false);
        return false;
    }
    if (!other.isEnabled()) {
        self.Property::setEnabled(false);
        return false;
    }
    return true;
}

} // namespace detail
} // namespace qardata

#endif
