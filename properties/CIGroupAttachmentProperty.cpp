/*
 * Holds an object's group as a number and resolves it to a group pointer through the host on each
 * request, so no pointer is kept in GroupId. The model fills the property with initialiseGroup,
 * edits go through setGroup, and getModifiedGroup hands back an edited choice.
 */
#include "properties/CIGroupAttachmentProperty.h"

#include "properties/AttributeNotifierInterface.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kGroupAttachmentType = 24;
} // namespace

GroupId::GroupId(AttributeNotifierInterface* resolver_, unsigned kind_)
    : resolver(resolver_), kind(kind_) {}

GroupId::~GroupId() = default;

PRJEntity* GroupId::getObject() const {
    if (id == 0 || resolver == nullptr)
        return nullptr;
    return resolver->findGroup(kind, id, name);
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

void CIGroupAttachmentProperty::initialiseGroup(PRJEntity* group) {
    // The first group filled in stays: later calls change nothing while the state is set or
    // differing.
    if (state == StateSet || state == StateDiffer)
        return;
    groupId.setObject(group);
    state = StateSet;
    // The group is now known by its number alone, so no list index is selected.
    value = NoIndex;
}

void CIGroupAttachmentProperty::setGroup(PRJEntity* group) {
    markEdited();
    groupId.setObject(group);
}

bool CIGroupAttachmentProperty::getModifiedGroup(PRJEntity*& group) const {
    if (!valid || (state != StateDifferEdited && state != StateEdited))
        return false;
    // True can come with a null group, for instance when the number is 0, so callers must test
    // both.
    group = groupId.getObject();
    return true;
}

} // namespace qardata
