#include "properties/Property.h"

#include <cstdio>
#include <utility>

namespace qardata {

Property::Property(std::string name_, unsigned type_, unsigned id_)
    : name(std::move(name_)), type(type_), id(id_) {}

Property::~Property() = default;

void Property::setValid(bool v) { valid = v; }

void Property::setEnabled(bool enabled) { enabledState = enabled ? Enabled : Disabled; }

void Property::print() const {
    std::printf("Name <%s> valid <%d> ", name.c_str(), valid ? 1 : 0);
}

void Property::getUnits(std::vector<Property*>&) const {}

void Property::resetState() { state = StateUnset; }

void Property::setModified() { markEdited(); }

bool Property::hasValue() const {
    return state == StateSet || state == StateDifferEdited || state == StateEdited;
}

void Property::setFlag(bool f) { flag = f; }

void Property::getDisplayString(std::string&, unsigned&) const {}

bool Property::setFromDisplayString(const std::string&, unsigned) { return false; }

void Property::getValueString(std::string&, unsigned&) const {}

void Property::setFromValueString(const std::string&, unsigned) {}

bool Property::isModified() const { return false; }

bool Property::isLessThan(const Property&) const { return false; }

void Property::setExtraValue(unsigned code, double value) {
    extraCode = code;
    extraValue = value;
}

unsigned Property::getExtraValue(unsigned& code, double& value) const {
    code = extraCode;
    value = extraValue;
    return extraCode;
}

} // namespace qardata
