#ifndef QARCORE_TESTS_DATASETS_ATTRIBUTES1_SHEETPROBE_H
#define QARCORE_TESTS_DATASETS_ATTRIBUTES1_SHEETPROBE_H

#include "datasets/SheetRows.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/PropertySheet.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// Reading a filled property sheet and a sheet's ids the way the host does.
namespace probe {

inline qardata::LogicalGroup* groupAt(const qardata::PropertySheet& sheet, std::size_t i)
{
    return i < sheet.getGroups().size() ? dynamic_cast<qardata::LogicalGroup*>(sheet.getGroups()[i]) : nullptr;
}

// The keys of a group's members, in order, with the id after each: "key:id".
inline std::vector<std::string> memberKeys(const qardata::Group& group)
{
    std::vector<std::string> keys;
    for (const qardata::Property* p : group.getMembers())
        keys.push_back(p->getName() + ":" + std::to_string(p->getId()));
    return keys;
}

// The ids among the given ones whose property is enabled.
inline std::set<unsigned> enabledAmong(qardata::DataSet& data, std::initializer_list<unsigned> ids)
{
    std::set<unsigned> on;
    for (unsigned id : ids)
        if (qardata::Property* p = data.getProperty(id); p && p->isEnabled())
            on.insert(id);
    return on;
}

// A find list that deletes its criteria, as the find engine does.
struct FindList {
    std::vector<qardata::Property*> items;
    ~FindList()
    {
        for (qardata::Property* p : items)
            delete p;
        qardata::rows::testing::resetCriteriaUnits();
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> out;
        for (const qardata::Property* p : items)
            out.push_back(p->getName() + ":" + std::to_string(p->getId()));
        return out;
    }
    // The unit class code a numeric criterion is shown in; -1 for none.
    int unitTypeAt(std::size_t i) const
    {
        auto* numeric = dynamic_cast<qardata::NumericValue<double>*>(items.at(i));
        if (!numeric || !numeric->getUnitProxy())
            return -1;
        return static_cast<int>(numeric->getUnitProxy()->getUnit()->getUnitType());
    }
};

} // namespace probe

#endif
