#include "model/setup/PRJGlobalSettings.h"

namespace {

// Standard atmosphere and 35 degrees for the ambient and radiant temperature.
constexpr RecordDefault globalSettingsDefaults[] = {
    floatField(0, 101325.0f), intField(4, 4), floatField(8, 35.0f), floatField(16, 35.0f),
};

}  // namespace

PRJGlobalSettings::Record PRJGlobalSettings::defaultRecord() {
    return makeDefaultRecord<recordSize>(globalSettingsDefaults);
}

void PRJGlobalSettings::setData(const Record& record, PRJProperty* first, PRJProperty* second) {
    record_ = record;
    first_ = first;
    second_ = second;
}

void PRJGlobalSettings::getEntries(std::vector<PRJProperty*>& entries) const {
    for (PRJProperty* attribute : {first_, second_})
        if (attribute) entries.push_back(attribute);
}
