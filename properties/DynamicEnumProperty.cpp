/*
 * Translates between the model's codes and the host's list positions for a choice whose list can
 * change. Writes from the model pass through indexOfCode and reads back through getCodeAt, and the
 * value held in between is an index. The derived class supplies rebuildItems, which refreshes the
 * codes that both lookups use.
 */
#include "properties/DynamicEnumProperty.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kChoiceType = 6;
} // namespace

DynamicEnumProperty::DynamicEnumProperty(std::string name_, AttributeNotifierInterface* owner_,
                                         unsigned id_, bool rebuildOnRead_)
    : EnumValue(std::move(name_), 0, id_, kChoiceType), owner(owner_),
      rebuildOnRead(rebuildOnRead_) {}

DynamicEnumProperty::~DynamicEnumProperty() = default;

bool DynamicEnumProperty::initialise(unsigned code) {
    // A value already set or marked as differing is kept, so a later initialise cannot overwrite
    // it while that state lasts.
    if (state == StateSet || state == StateDiffer)
        return false;
    value = indexOfCode(code);
    state = StateSet;
    return true;
}

bool DynamicEnumProperty::setValue(unsigned index) {
    if (limits.check(index) != 0)
        return false;
    markEdited();
    value = index;
    return true;
}

void DynamicEnumProperty::setModifiedValue(unsigned code) {
    value = indexOfCode(code);
    setModified();
}

bool DynamicEnumProperty::getModifiedValue(unsigned& code) const {
    if (!isModified())
        return false;
    code = getCodeAt(value);
    return true;
}

std::vector<EnumValueItem>* DynamicEnumProperty::getItems() const {
    if (rebuildOnRead)
        rebuildItems();
    return &items;
}

bool DynamicEnumProperty::selectValidCode(unsigned code, unsigned& validCode) {
    rebuildItems();
    if (codes.empty()) {
        validCode = 0;
        return false;
    }
    // With codes 3 and 7, asking for 7 gives 7; asking for 9 gives index 2, which is not below the
    // size, so the result is 3.
    validCode = indexOfCode(code) < codes.size() ? code : codes.front();
    return true;
}

unsigned DynamicEnumProperty::indexOfCode(unsigned code) const {
    unsigned index = 0;
    for (unsigned c : codes) {
        if (c == code)
            break;
        ++index;
    }
    return index;
}

} // namespace qardata
