#include "properties/CIGroupAttachmentProperty.h"

#include "model/entity/PRJEntity.h"
#include "properties/AttributeNotifierInterface.h"

#include <algorithm>

// The group choice's list, the choice from it and the name a group number
// keeps: all read the groups' own names, so they sit beside the entity
// class that has them.

namespace qardata {

namespace {

std::string nameOf(const PRJEntity* group) {
    const char* name = group->getName();
    return name != nullptr ? std::string(name) : std::string();
}

std::vector<PRJEntity*> offered(AttributeNotifierInterface* resolver, unsigned kind) {
    std::vector<PRJEntity*> groups;
    if (resolver == nullptr)
        return groups;
    resolver->getGroupsOfType(kind, groups);
    groups.erase(std::remove(groups.begin(), groups.end(), nullptr), groups.end());
    return groups;
}

} // namespace

void GroupId::setObject(PRJEntity* group) {
    if (group == nullptr || resolver == nullptr) {
        id = 0;
        name.clear();
        return;
    }
    id = resolver->getGroupId(group, kind);
    name = nameOf(group);
}

bool CIGroupAttachmentProperty::setValue(unsigned index) {
    NumericValue<unsigned int>::setValue(index);
    if (index >= candidates.size())
        return false;
    PRJEntity* chosen = candidates[index];
    // A group deleted since the list was built must not reach the resolver.
    if (chosen != nullptr &&
        !detail::stillOffered(offered(groupId.getResolver(), groupId.getKind()), chosen))
        return false;
    groupId.setObject(chosen);
    return true;
}

bool CIGroupAttachmentProperty::getChoices(unsigned& selectedIndex,
                                           std::vector<std::string>& names) {
    const bool had = hasValue();
    value = 0;
    const std::vector<PRJEntity*> groups = offered(groupId.getResolver(), groupId.getKind());
    PRJEntity* current = groupId.getObject();
    candidates.assign(1, nullptr);
    choiceNames.assign(1, "noAttachment");
    for (PRJEntity* group : groups) {
        if (current != nullptr && group == current && value == 0)
            value = static_cast<unsigned>(candidates.size());
        candidates.push_back(group);
        choiceNames.push_back(nameOf(group));
    }
    selectedIndex = value;
    names = choiceNames;
    return had;
}

} // namespace qardata
