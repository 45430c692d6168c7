#ifndef QARCORE_MODEL_ATTRIBUTES_SHEETEXCHANGE_H
#define QARCORE_MODEL_ATTRIBUTES_SHEETEXCHANGE_H

#include <cstdint>

#include "model/attributes/AttributeFields.h"
#include "properties/Value.h"

// The apply step every attribute's setData repeats: when the user changed
// a property of the edited sheet, the old sheet's same property first takes
// the member's current value (so that the host keeps it as the undo state)
// and then the member takes the new value. True when it applied.
namespace sheetexchange {

inline bool apply(qardata::Value<double>& edited, qardata::Value<double>& previous, float& member) {
    double v = 0.0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(member);
    member = attributefields::narrow(v);
    return true;
}

inline bool apply(qardata::Value<double>& edited, qardata::Value<double>& previous, double& member) {
    double v = 0.0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(member);
    member = v;
    return true;
}

inline bool apply(qardata::Value<unsigned>& edited, qardata::Value<unsigned>& previous, std::uint32_t& member) {
    unsigned v = 0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(member);
    member = v;
    return true;
}

inline bool apply(qardata::Value<int>& edited, qardata::Value<int>& previous, std::int32_t& member) {
    int v = 0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(member);
    member = v;
    return true;
}

inline bool apply(qardata::Value<bool>& edited, qardata::Value<bool>& previous, bool& member) {
    bool v = false;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(member);
    member = v;
    return true;
}

}  // namespace sheetexchange

#endif
