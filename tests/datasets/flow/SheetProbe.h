#ifndef QARCORE_TESTS_DATASETS_FLOW_SHEETPROBE_H
#define QARCORE_TESTS_DATASETS_FLOW_SHEETPROBE_H

#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"

#include <memory>
#include <string>
#include <vector>

// The keys of a group's members, a separator shown as "|" followed by its
// name when it has one.
inline std::vector<std::string> memberKeys(const qardata::Group* g)
{
    std::vector<std::string> keys;
    for (qardata::Property* p : g->getMembers())
        keys.push_back(dynamic_cast<qardata::SplitterProperty*>(p) ? "|" + p->getName() : p->getName());
    return keys;
}

inline std::vector<std::string> groupKeys(const qardata::PropertySheet& sheet)
{
    std::vector<std::string> keys;
    for (qardata::Group* g : sheet.getGroups())
        keys.push_back(g->getName());
    return keys;
}

// Whether the limits let a value (in the unit shown) pass.
inline bool accepts(const qardata::NumericValue<double>& v, double x) { return v.getLimits().check(x) == 0; }

// A find list that owns what the builders append.
struct Criteria {
    std::vector<qardata::Property*> list;
    ~Criteria()
    {
        for (qardata::Property* p : list)
            delete p;
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> out;
        for (qardata::Property* p : list)
            out.push_back(p->getName());
        return out;
    }
    std::vector<unsigned> ids() const
    {
        std::vector<unsigned> out;
        for (qardata::Property* p : list)
            out.push_back(p->getId());
        return out;
    }
};

#endif
