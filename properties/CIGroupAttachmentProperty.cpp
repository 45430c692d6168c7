#include "properties/CIGroupAttachmentProperty.h"

#include "model/entity/PRJEntity.h"
#include "properties/AttributeNotifierInterface.h"

#include <algorithm>
#include <utility>

namespace qardata {

namespace {

constexpr unsigned kGroupAttachmentType = 24;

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

GroupId::GroupId(AttributeNotifierInterface* resolver_, unsigned kind_)
    : resolver(resolver_), kind(kind_) {}

GroupId::~GroupId() = default;

PRJEntity* GroupId::getObject() const {
    if (id == 0 || resolver == nullptr)
        return nullptr;
    return resolver->findGroup(kind, id, name);
}

void GroupId::setObject(PRJEntity* group) {
    if (group == nullptr || resolver == nullptr) {
        id = 0;
        name.clear();
        return;
    }
    id = resolver->getGroupId(group, kind);
    name = nameOf(group);
}

CIGroupAttachmentProperty::CIGroupAttachmentProperty(std::string name_,
                                                     AttributeNotifierInterface* resolver,
                                                     unsigned kind, unsigned id_)
    : AbstractNameChoiceProperty(std::move(name_), kGroupAttachmentType, id_, 0),
      groupId(resolver, kind) {}

CIGroupAttachmentProperty::~CIGroupAttachmentProperty() = default;

Property* CIGroupAttachmentProperty::clone() const { return new CIGroupAttachmentProperty(*this); }

bool CIGroupAttachmentProperty::merge(Property& other) {
    const auto& that = dynamic_cast<const CIGroupAttachmentProperty&>(other);
    return mergeByNumber(that, groupId.equals(that.groupId), false);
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

void CIGroupAttachmentProperty::initialiseGroup(PRJEntity* group) {
    if (state == StateSet || state == StateDiffer)
        return;
    groupId.setObject(group);
    state = StateSet;
    value = NoIndex;
}

void CIGroupAttachmentProperty::setGroup(PRJEntity* group) {
    markEdited();
    groupId.setObject(group);
}

bool CIGroupAttachmentProperty::getModifiedGroup(PRJEntity*& group) const {
    if (!valid || (state != StateDifferEdited && state != StateEdited))
        return false;
    group = groupId.getObject();
    return true;
}

} // namespace qardata
