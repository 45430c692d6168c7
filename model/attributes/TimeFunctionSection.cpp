/*
 * Gives the time functions access to sheet properties by key, with three kinds of operation:
 * initialise fills a property from the model, store writes a value as an edit, and apply takes an
 * edit back into the model. All of them look the property up through findAs, and apply calls store
 * to save the previous value. Numbers are floats in the model and doubles in the sheet, so they
 * are narrowed on the way back.
 */
#include "model/attributes/TimeFunctionSection.h"

#include <cstring>
#include <vector>

#include "model/attributes/PRJTransientSubFunction.h"
#include "properties/DataSet.h"
#include "properties/Value.h"
#include "properties/enums/TransientMaterialGridEnums.h"

namespace timefunctionsection {

namespace {

// A dynamic_cast of null is null, so a missing key and a property of another type look the same to
// callers, which need a single null test.
template <class V>
V* findAs(qardata::DataSet& section, const char* key) {
    return dynamic_cast<V*>(find(section, key));
}

// Unit codes travel as signed words; an index that no choice could have
// shows as the first unit rather than as a huge index.
unsigned unitIndex(std::int32_t unit) { return unit < 0 ? 0u : static_cast<unsigned>(unit); }

}  // namespace

// The property list is fetched anew on each call and searched in order; the first match wins, and
// null entries are skipped.
qardata::Property* find(qardata::DataSet& section, const char* key) {
    std::vector<qardata::Property*> properties;
    section.getProperties(properties);
    for (qardata::Property* p : properties)
        if (p != nullptr && p->getName() == key) return p;
    return nullptr;
}

void initialiseNumber(qardata::DataSet& section, const char* key, float value) {
    if (auto* p = findAs<qardata::Value<double>>(section, key)) p->initialise(static_cast<double>(value));
}

void initialiseUnit(qardata::DataSet& section, const char* key, std::int32_t unit) {
    if (auto* p = findAs<qardata::Value<unsigned>>(section, key)) p->initialise(unitIndex(unit));
}

void initialiseType(qardata::DataSet& section, std::uint32_t code) {
    // Codes 0 to 6 pass unchanged; 7 and anything larger become kindCount, so an arbitrary word
    // from a record cannot select an item past the end.
    if (auto* p = findAs<qardata::TransientSubFuncTypeEnum>(section, "subFunctionType"))
        p->modelInitialiseValue(code < PRJTransientSubFunction::kindCount ? code : PRJTransientSubFunction::kindCount);
}

void applyNumber(qardata::DataSet& newSection, qardata::DataSet& oldSection, const char* key, float& field) {
    auto* p = findAs<qardata::Value<double>>(newSection, key);
    double edited = 0.0;
    if (p == nullptr || !p->getModifiedValue(edited)) return;
    // Must come before the assignment below, or the old section would receive the new value. If
    // the old section lacks the key, the store does nothing and the field still changes.
    storeNumber(oldSection, key, field);
    field = narrowToFloat(edited);
}

void applyUnit(qardata::DataSet& newSection, qardata::DataSet& oldSection, const char* key, std::int32_t& field) {
    auto* p = findAs<qardata::Value<unsigned>>(newSection, key);
    unsigned edited = 0;
    if (p == nullptr || !p->getModifiedValue(edited)) return;
    // The previous unit passes through unitIndex, so a negative code is saved as 0.
    storeUnit(oldSection, key, field);
    field = static_cast<std::int32_t>(edited);
}

void storeNumber(qardata::DataSet& section, const char* key, float value) {
    if (auto* p = findAs<qardata::Value<double>>(section, key)) p->setModifiedValue(static_cast<double>(value));
}

void storeUnit(qardata::DataSet& section, const char* key, std::int32_t unit) {
    if (auto* p = findAs<qardata::Value<unsigned>>(section, key)) p->setModifiedValue(unitIndex(unit));
}

}  // namespace timefunctionsection
