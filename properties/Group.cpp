/*
 * Treats a list of owned properties as one property. Enabling, printing and state resets are
 * passed on to the members, whereas merging concerns the group's availability alone. LogicalGroup
 * adds a title and a kind, and can flatten its members into a list for callers that want the
 * single values.
 */
#include "properties/Group.h"

#include "properties/PropertyInternals.h"

#include <cstdio>
#include <utility>

namespace qardata {

namespace {
constexpr unsigned kGroupType = 0;
constexpr unsigned kGroupId = 5;
} // namespace

Group::Group(std::string name_) : Property(std::move(name_), kGroupType, kGroupId) {}

Group::~Group() {
    for (Property* member : members)
        delete member;
}

Property* Group::clone() const { return nullptr; }

void Group::setEnabled(bool enabled) {
    for (Property* member : members)
        if (member != nullptr)
            member->setEnabled(enabled);
    Property::setEnabled(enabled);
}

void Group::print() const {
    Property::print();
    std::printf("\n\n<%s> Sub Properties Start\n\n", name.c_str());
    for (const Property* member : members)
        if (member != nullptr)
            member->print();
    std::printf("\n<%s> Sub Properties End\n", name.c_str());
}

// Replaces the caller's list instead of appending to it, and copies null entries too.
void Group::getUnits(std::vector<Property*>& units) const { units = members; }

bool Group::merge(Property& other) {
    // The members are merged by their data set; disabling them here would
    // pre-empt their own merge.
    return detail::mergeAvailability(*this, other);
}

// Resets the members only; the group's own state is left as it is.
void Group::resetState() {
    for (Property* member : members)
        if (member != nullptr)
            member->resetState();
}

LogicalGroup::LogicalGroup(std::string name_, std::string title_, unsigned kind_)
    : Group(std::move(name_)), title(std::move(title_)), kind(kind_) {}

// This body runs before ~Group, which deletes whatever is still in the member list.
LogicalGroup::~LogicalGroup() { clearMembers(); }

std::string LogicalGroup::getQualifiedName() const { return name + "_" + title; }

void LogicalGroup::getLeafMembers(std::vector<Property*>& out) const {
    for (Property* member : members) {
        if (member == nullptr)
            continue;
        if (member->getType() != kGroupType) {
            out.push_back(member);
            continue;
        }
        // A separate list is needed because Group::getUnits assigns to its argument and would wipe
        // what out already holds. Only one level is opened: a group found inside the inner list is
        // appended as it stands.
        std::vector<Property*> inner;
        member->getUnits(inner);
        out.insert(out.end(), inner.begin(), inner.end());
    }
}

} // namespace qardata
