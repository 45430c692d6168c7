#ifndef QARCORE_PROPERTIES_PROPERTYINTERNALS_H
#define QARCORE_PROPERTIES_PROPERTYINTERNALS_H

#include "properties/Value.h"

#include <string>
#include <utility>

namespace qardata {
namespace detail {

// A few composite properties must reach into a member property beyond what
// the value operations allow: a choice group names its part choices and
// marks its main choice as differing, and a graph point or a triplet reads the stored base-unit value
// whatever the state. These helpers name the protected fields through a
// derived class, which yields ordinary member pointers usable on any
// property of the base class.
struct PropertyStateAccess : Property {
    static unsigned Property::*field() { return &PropertyStateAccess::state; }
};

struct PropertyNameAccess : Property {
    static std::string Property::*field() { return &PropertyNameAccess::name; }
};

template <typename T>
struct StoredValueAccess : Value<T> {
    static T Value<T>::*field() { return &StoredValueAccess::value; }
};

inline void setState(Property& p, unsigned state) { p.*PropertyStateAccess::field() = state; }

inline void setName(Property& p, std::string name) { p.*PropertyNameAccess::field() = std::move(name); }

// The stored value itself (base unit for numbers), with no state or
// validity test.
template <typename T>
const T& storedValue(const Value<T>& v) {
    return v.*StoredValueAccess<T>::field();
}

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
