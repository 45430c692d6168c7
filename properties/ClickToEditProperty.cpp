/*
 * Implements a clickable entry as a Value<bool> that starts false, replacing the inherited merge
 * with the shared mergeAvailability helper and giving null instead of a copy.
 */
#include "properties/ClickToEditProperty.h"

#include "properties/PropertyInternals.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kClickToEditType = 14;
} // namespace

ClickToEditProperty::ClickToEditProperty(std::string name_, unsigned id_)
    : Value<bool>(std::move(name_), kClickToEditType, id_, false) {}

ClickToEditProperty::~ClickToEditProperty() = default;

Property* ClickToEditProperty::clone() const { return nullptr; }

bool ClickToEditProperty::merge(Property& other) { return detail::mergeAvailability(*this, other); }

} // namespace qardata
