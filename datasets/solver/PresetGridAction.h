#ifndef QARCORE_DATASETS_SOLVER_PRESETGRIDACTION_H
#define QARCORE_DATASETS_SOLVER_PRESETGRIDACTION_H

#include <string>
#include <vector>

#include "properties/NumericValue.h"

namespace qardata {

// One entry of an action list: the name shown and parsed, and whether it
// may be picked.
class ActionItem {
public:
    ActionItem() = default;
    ActionItem(const ActionItem&) = default;
    ActionItem& operator=(const ActionItem&) = default;
    // Renames the item; the enabled flag stays.
    ActionItem& operator=(const std::string& text) {
        name = text;
        return *this;
    }
    // Enabled exactly when the flag is 0.
    void setFlag(unsigned flag) { enabled = flag == 0; }

    std::string name;
    bool enabled = true;
};

// A one-shot action the host picks from a list of named items: the value
// is the index of the item, its text the item's name. Nothing in the model
// stores it; the model's apply carries out an edited action. The item list
// belongs to whoever set it and must outlive the value.
class ActionValue : public NumericValue<unsigned int> {
public:
    ActionValue(std::string name, unsigned id, unsigned type);
    ActionValue(const ActionValue&) = default;
    ~ActionValue() override;

    // A copy that refers to the same item list.
    Property* clone() const override;
    // An index past the list is no action: refused, nothing changed.
    bool setValue(unsigned int index) override;
    // The item's name, or "Invalid Index".
    void valueToString(const unsigned int& index, std::string& text) const override;
    // Exact, case-sensitive match on a whole name; without one, false and
    // the item count as the index.
    bool stringToValue(unsigned int& index, const std::string& text) const override;

    void setItems(const std::vector<ActionItem>* list) { items = list; }
    const std::vector<ActionItem>* getItems() const { return items; }
    unsigned itemCount() const { return items ? static_cast<unsigned>(items->size()) : 0; }

private:
    const std::vector<ActionItem>* items = nullptr;
};

// The choice of a preset grid: "none" (the loosest constraints, no
// smoothing), "coarse", "medium" or "fine". Every instance shows one list,
// built once per process. The model's grid-smoothing records know a preset
// by its action code, which differs from the index.
class PresetGridAction : public ActionValue {
public:
    enum Code : int { Coarse = 0, Medium = 1, Fine = 2, None = 3 };
    static constexpr unsigned typeCode = 12;

    // Starts set at "none", so that only a pick is an edit.
    PresetGridAction(std::string name, unsigned id);
    ~PresetGridAction() override;

    // The action code of an edited pick; false (code untouched) when the
    // value is no edit or names no item, so that an unusable value never
    // sets the grid.
    bool getModifiedAction(int& code) const;

    // Any other code gives index 0; any other index code 3 ("none").
    static unsigned codeToIndex(int code);
    static int indexToCode(unsigned index);
    static const std::vector<ActionItem>& sharedItems();
};

}  // namespace qardata

#endif
