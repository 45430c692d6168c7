#ifndef QARCORE_MODEL_ATTRIBUTES_TIMEFUNCTIONSECTION_H
#define QARCORE_MODEL_ATTRIBUTES_TIMEFUNCTIONSECTION_H

#include <cstdint>

namespace qardata {
class DataSet;
class Property;
}  // namespace qardata

// The time functions' side of the transient attribute sheet: the section's
// properties are found by key among those the sheet registers, so that a
// function needs no knowledge of how the sheet is assembled. A key that the
// sheet lacks, or whose property is of another kind, is passed over.
namespace timefunctionsection {

qardata::Property* find(qardata::DataSet& section, const char* key);

// A numeric value in base units, a display-unit choice by index.
void initialiseNumber(qardata::DataSet& section, const char* key, float value);
void initialiseUnit(qardata::DataSet& section, const char* key, std::int32_t unit);
// The sub-function type choice; a code outside the kinds shows as "none".
void initialiseType(qardata::DataSet& section, std::uint32_t code);

// When the new section reports the value edited: the field's previous value
// goes into the old section as an edit, and the field takes the new value.
void applyNumber(qardata::DataSet& newSection, qardata::DataSet& oldSection, const char* key, float& field);
void applyUnit(qardata::DataSet& newSection, qardata::DataSet& oldSection, const char* key, std::int32_t& field);

// The value written as an edit.
void storeNumber(qardata::DataSet& section, const char* key, float value);
void storeUnit(qardata::DataSet& section, const char* key, std::int32_t unit);

}  // namespace timefunctionsection

#endif
