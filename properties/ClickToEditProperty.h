#ifndef QARCORE_PROPERTIES_CLICKTOEDITPROPERTY_H
#define QARCORE_PROPERTIES_CLICKTOEDITPROPERTY_H

#include "properties/Value.h"

#include <string>

namespace qardata {

// An entry the user edits by clicking it (it opens an editor of its own,
// such as a curve or a set-up dialog). Its value says nothing the objects
// of a multiple selection could disagree on, so merging combines only
// validity and the disabled state.
class ClickToEditProperty : public Value<bool> {
public:
    ClickToEditProperty(std::string name, unsigned id);
    ~ClickToEditProperty() override;

    // Not copied: gives null.
    Property* clone() const override;
    // Accepts any kind of property; never compares values or changes state.
    bool merge(Property& other) override;

    bool getEditFlag() const { return editFlag; }
    void setEditFlag(bool flag) { editFlag = flag; }

private:
    bool editFlag = true;
};

} // namespace qardata

#endif
