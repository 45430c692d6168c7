/*
 * Implements a pick from a list of named items, and the preset-grid pick built on it. The value in
 * use is a list index, which is checked against the item count wherever it is set, shown or turned
 * into an action. One constant table supplies both the names shown and the codes the model knows,
 * so the two cannot drift apart.
 */
#include "datasets/solver/PresetGridAction.h"

#include <utility>

namespace qardata {

namespace {
// Index order of the list, with each item's action code.
struct PresetRow {
    const char* name;
    int code;
};
// "none" has to stay first: the constructor starts at index 0 and codeToIndex falls back to it.
// Index and code differ, so Coarse is code 0 but index 1, and None is code 3 but index 0.
constexpr PresetRow kPresets[] = {
    {"none", PresetGridAction::None},
    {"coarse", PresetGridAction::Coarse},
    {"medium", PresetGridAction::Medium},
    {"fine", PresetGridAction::Fine},
};
constexpr unsigned presetCount = sizeof(kPresets) / sizeof(kPresets[0]);
}  // namespace

ActionValue::ActionValue(std::string name, unsigned id, unsigned type)
    : NumericValue<unsigned int>(std::move(name), type, id, 0u, nullptr) {
    // The numeric limits are switched off because the valid range depends on the item list, which
    // setValue checks itself.
    limits.minimumMode = NumericLimits<unsigned int>::None;
    limits.maximumMode = NumericLimits<unsigned int>::None;
}

ActionValue::~ActionValue() = default;

Property* ActionValue::clone() const { return new ActionValue(*this); }

bool ActionValue::setValue(unsigned int index) {
    // Without a list the count is 0, so every index is refused.
    if (index >= itemCount()) return false;
    return NumericValue<unsigned int>::setValue(index);
}

void ActionValue::valueToString(const unsigned int& index, std::string& text) const {
    text = index < itemCount() ? (*items)[index].name : "Invalid Index";
}

bool ActionValue::stringToValue(unsigned int& index, const std::string& text) const {
    const unsigned count = itemCount();
    for (unsigned i = 0; i < count; ++i) {
        if ((*items)[i].name == text) {
            index = i;
            return true;
        }
    }
    // The count is one past the last index, so valueToString would show it as "Invalid Index".
    index = count;
    return false;
}

const std::vector<ActionItem>& PresetGridAction::sharedItems() {
    static const std::vector<ActionItem> items = [] {
        std::vector<ActionItem> list(presetCount);
        for (unsigned i = 0; i < presetCount; ++i) list[i] = std::string(kPresets[i].name);
        return list;
    }();
    return items;
}

PresetGridAction::PresetGridAction(std::string name, unsigned id) : ActionValue(std::move(name), id, typeCode) {
    setItems(&sharedItems());
    initialise(0u);
}

PresetGridAction::~PresetGridAction() = default;

bool PresetGridAction::getModifiedAction(int& code) const {
    unsigned index = 0;
    // The code is written only after both checks pass, so a caller's default survives a false
    // return.
    if (!getModifiedValue(index) || index >= itemCount()) return false;
    code = indexToCode(index);
    return true;
}

unsigned PresetGridAction::codeToIndex(int code) {
    for (unsigned i = 0; i < presetCount; ++i)
        if (kPresets[i].code == code) return i;
    return 0;
}

int PresetGridAction::indexToCode(unsigned index) { return index < presetCount ? kPresets[index].code : None; }

}  // namespace qardata
