/*
 * Builds a click-to-edit entry whose edit flag starts off, and which reports its linked table
 * through getUnits only when one is set.
 */
#include "datasets/die/DieSourceProperty.h"

#include <utility>

namespace qardata {

DieSourceProperty::DieSourceProperty(std::string name_, unsigned id_) : ClickToEditProperty(std::move(name_), id_)
{
    setEditFlag(false);
}

DieSourceProperty::~DieSourceProperty() = default;

void DieSourceProperty::getUnits(std::vector<Property*>& units) const
{
    if (sourceTable)
        units.push_back(sourceTable);
}

} // namespace qardata
