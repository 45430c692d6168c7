#ifndef QARCORE_TESTS_DATASETS_OBJECTS_SHEETPROBE_H
#define QARCORE_TESTS_DATASETS_OBJECTS_SHEETPROBE_H

#include "properties/Group.h"
#include "properties/Property.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"

#include <memory>
#include <string>
#include <vector>

// Reads a filled sheet back the way the host shows it: group keys in order,
// a group's member keys ("|" for a separator) and owned find lists.
inline std::vector<std::string> groupNames(const qardata::PropertySheet& sheet)
{
    std::vector<std::string> names;
    for (qardata::Group* g : sheet.getGroups())
        names.push_back(g->getName());
    return names;
}

inline std::vector<std::string> memberKeys(qardata::Group* g)
{
    std::vector<std::string> keys;
    for (qardata::Property* p : g->getMembers())
        keys.push_back(dynamic_cast<qardata::SplitterProperty*>(p) ? "|" : p->getName());
    return keys;
}

inline qardata::Group* groupNamed(const qardata::PropertySheet& sheet, const std::string& name)
{
    for (qardata::Group* g : sheet.getGroups())
        if (g->getName() == name)
            return g;
    return nullptr;
}

// A find list that deletes its criteria, as the find engine does.
struct FindList {
    std::vector<qardata::Property*> list;
    ~FindList()
    {
        for (qardata::Property* p : list)
            delete p;
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> k;
        for (qardata::Property* p : list)
            k.push_back(p->getName());
        return k;
    }
    qardata::Property* byId(unsigned id) const
    {
        for (qardata::Property* p : list)
            if (p->getId() == id)
                return p;
        return nullptr;
    }
};

#endif
