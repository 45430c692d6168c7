#ifndef QARCORE_DATASETS_DIE_DIESOURCEPROPERTY_H
#define QARCORE_DATASETS_DIE_DIESOURCEPROPERTY_H

#include "properties/ClickToEditProperty.h"

#include <string>
#include <vector>

namespace qardata {

// The entry of a die sheet through which the host opens one of the two
// source tables: a click-to-edit entry that knows its table. Its own value
// carries nothing.
class DieSourceProperty : public ClickToEditProperty {
public:
    DieSourceProperty(std::string name, unsigned id);
    ~DieSourceProperty() override;

    // Appends the linked table, where a number appends its unit.
    void getUnits(std::vector<Property*>& units) const override;

    Property* getSourceTable() const { return sourceTable; }
    void setSourceTable(Property* table) { sourceTable = table; }

private:
    Property* sourceTable = nullptr;
};

} // namespace qardata

#endif
