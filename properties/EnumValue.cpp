#include "properties/EnumValue.h"

#include <utility>

namespace qardata {

EnumValue::EnumValue(std::string name_, unsigned initialIndex, unsigned id_, unsigned type_)
    : NumericValue<unsigned int>(std::move(name_), type_, id_, initialIndex, nullptr) {}

EnumValue::EnumValue(const EnumValue& other)
    : NumericValue<unsigned int>(other), matchesGroup(other.matchesGroup) {}

EnumValue::~EnumValue() = default;

bool EnumValue::setValue(unsigned index) {
    const std::vector<EnumValueItem>* items = getItems();
    if (items == nullptr || index >= items->size())
        return false;
    // A selection outside the limits changes nothing and is reported as
    // refused, whatever the item that stays selected.
    if (limits.check(index) != 0)
        return false;
    value = index;
    markEdited();
    // A disabled item is stored all the same: the false answer tells the
    // caller that the current item is not one the user may select, so the
    // host can show why (the item's message) instead of losing the choice.
    return (*items)[index].enabled;
}

void EnumValue::valueToString(const unsigned& index, std::string& text) const {
    const std::vector<EnumValueItem>* items = getItems();
    if (items == nullptr || index >= items->size())
        text = "Invalid Index";
    else
        text = (*items)[index].keyword;
}

bool EnumValue::stringToValue(unsigned& index, const std::string& text) const {
    const std::vector<EnumValueItem>* items = getItems();
    index = 0;
    if (items == nullptr)
        return false;
    for (const EnumValueItem& item : *items) {
        if (item.keyword == text)
            return true;
        ++index;
    }
    return false;
}

bool EnumValue::hasItemResources() const { return false; }

void EnumValue::getItemResourceName(std::string& text, unsigned) const { text.clear(); }

bool EnumValue::isEnumeration() const { return true; }

void EnumValue::copyVariant(EnumValue*) {}

void EnumValue::fillItems(std::vector<EnumValueItem>& items, const char* const* keywords,
                          unsigned count) {
    if (!items.empty())
        return;
    items.resize(count);
    for (unsigned i = 0; i < count; ++i)
        items[i].keyword = keywords[i];
}

} // namespace qardata
