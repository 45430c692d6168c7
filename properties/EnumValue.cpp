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
    if (limits.check(index) != 0)
        return false;
    // A disabled item is shown but cannot be chosen by the user; the model
    // side (initialise, setModifiedValue) may still store it.
    if (!(*items)[index].enabled)
        return false;
    value = index;
    markEdited();
    return true;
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
