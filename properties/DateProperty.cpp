/*
 * Sets up an integer day property whose inclusive lower bound is 1, and keeps it out of merging by
 * answering false without touching either side.
 */
#include "properties/DateProperty.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kDateType = 20;
} // namespace

DateProperty::DateProperty(std::string name_, unsigned id_)
    : NumericValue<int>(std::move(name_), kDateType, id_, 0, nullptr) {
    setMinimum(1, NumericLimits<int>::Inclusive, std::string());
}

DateProperty::~DateProperty() = default;

Property* DateProperty::clone() const { return new DateProperty(*this); }

bool DateProperty::merge(Property&) { return false; }

} // namespace qardata
