#include "properties/PropertySheet.h"

namespace qardata {

PropertySheet::PropertySheet() = default;

PropertySheet::~PropertySheet() = default;

void PropertySheet::addGroup(Group* group) {
    if (group != nullptr)
        groups.push_back(group);
}

void PropertySheet::removeFirstGroup() {
    if (!groups.empty())
        groups.erase(groups.begin());
}

void PropertySheet::clear() { groups.clear(); }

} // namespace qardata
