#ifndef QARCORE_PROPERTIES_DYNAMICENUMPROPERTY_H
#define QARCORE_PROPERTIES_DYNAMICENUMPROPERTY_H

#include "properties/EnumValue.h"
#include "properties/EnumValueItem.h"

#include <string>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// A choice whose items depend on what the model offers at the time: each
// object keeps its own list, rebuilt on demand, and each item stands for a
// model code that need not equal its position. The model side speaks codes
// (initialise, setModifiedValue, getModifiedValue); the host side speaks
// indices into the current list.
class DynamicEnumProperty : public EnumValue {
public:
    DynamicEnumProperty(std::string name, AttributeNotifierInterface* owner, unsigned id,
                        bool rebuildOnRead);
    DynamicEnumProperty(const DynamicEnumProperty&) = default;
    ~DynamicEnumProperty() override;

    Property* clone() const override = 0;
    // Selects the item of the model code; a code not in the list selects
    // past its end, which reads back as code 0 and "Invalid Index".
    bool initialise(unsigned code) override;
    // A host selection by index, checked against the limits only.
    bool setValue(unsigned index) override;
    void setModifiedValue(unsigned code) override;
    // Writes the model code of the selected item (0 past the list).
    bool getModifiedValue(unsigned& code) const override;
    std::vector<EnumValueItem>* getItems() const override;

    // Rebuilds the list, then writes the code back when it is still offered
    // and the first offered code otherwise; false (and 0) when nothing is.
    virtual bool selectValidCode(unsigned code, unsigned& validCode);
    // Refills codes and items together from what the owner reports. The
    // list is a cache of the model's state, so it may be refreshed from a
    // const read.
    virtual void rebuildItems() const = 0;

    AttributeNotifierInterface* getOwner() const { return owner; }
    unsigned getCodeCount() const { return static_cast<unsigned>(codes.size()); }
    unsigned getSelectedCode() const { return getCodeAt(value); }
    unsigned getCodeAt(unsigned index) const { return index < codes.size() ? codes[index] : 0; }
    // The first position of the code, or the code count when absent.
    unsigned indexOfCode(unsigned code) const;

protected:
    mutable std::vector<unsigned> codes;
    mutable std::vector<EnumValueItem> items;

private:
    AttributeNotifierInterface* owner;
    bool rebuildOnRead;
};

} // namespace qardata

#endif
