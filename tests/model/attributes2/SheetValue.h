#ifndef QARCORE_TESTS_MODEL_ATTRIBUTES2_SHEETVALUE_H
#define QARCORE_TESTS_MODEL_ATTRIBUTES2_SHEETVALUE_H

#include "properties/Value.h"

// The value a sheet property holds, whatever its edit state.
template <class T>
T valueOf(const qardata::Value<T>& property) {
    T v{};
    property.getValue(v);
    return v;
}

#endif
