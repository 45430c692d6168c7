#include "properties/StringProperty.h"

namespace qardata {

namespace {
constexpr unsigned kStringType = 1;
} // namespace

StringProperty::StringProperty(const std::string& name_, unsigned, unsigned id_)
    : Value<std::string>(name_, kStringType, id_, std::string()) {}

StringProperty::~StringProperty() = default;

Property* StringProperty::clone() const {
    auto* copy = new StringProperty(name, type, id);
    copy->validationPattern = validationPattern;
    return copy;
}

} // namespace qardata
