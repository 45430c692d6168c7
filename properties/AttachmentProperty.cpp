#include "properties/AttachmentProperty.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kAttachmentType = 8;
} // namespace

AttachmentProperty::AttachmentProperty(std::string name_, AttributeNotifierInterface* resolver,
                                       unsigned kind, unsigned id_)
    : AbstractNameChoiceProperty(std::move(name_), kAttachmentType, id_, 0),
      attachmentId(resolver, kind) {}

AttachmentProperty::~AttachmentProperty() = default;

Property* AttachmentProperty::clone() const { return new AttachmentProperty(*this); }

bool AttachmentProperty::merge(Property& other) {
    const auto& that = dynamic_cast<const AttachmentProperty&>(other);
    return mergeByNumber(that, attachmentId.equals(that.attachmentId), true);
}

void AttachmentProperty::initialiseAttachment(PRJProperty* attribute, bool inheritedFlag) {
    if (state == StateSet || state == StateDiffer)
        return;
    forceInitialiseAttachment(attribute, inheritedFlag);
}

void AttachmentProperty::forceInitialiseAttachment(PRJProperty* attribute, bool inheritedFlag) {
    attachmentId.setObject(attribute);
    state = StateSet;
    value = NoIndex;
    inherited = inheritedFlag;
}

void AttachmentProperty::setAttachment(PRJProperty* attribute, bool inheritedFlag) {
    markEdited();
    attachmentId.setObject(attribute);
    inherited = inheritedFlag;
}

bool AttachmentProperty::getModifiedAttachment(PRJProperty*& attribute) const {
    if (!valid || (state != StateDifferEdited && state != StateEdited))
        return false;
    attribute = inherited ? nullptr : attachmentId.getObject();
    return true;
}

TopLevelAttachmentProperty::~TopLevelAttachmentProperty() = default;

Property* TopLevelAttachmentProperty::clone() const {
    return new TopLevelAttachmentProperty(*this);
}

void TopLevelAttachmentProperty::setModified() {
    if (getAttachment() != nullptr)
        markEdited();
}

} // namespace qardata
