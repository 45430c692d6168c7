#ifndef QARCORE_MODEL_OBJECTS_ATTRIBUTELINK_H
#define QARCORE_MODEL_OBJECTS_ATTRIBUTELINK_H

#include "model/entity/AttachmentTable.h"
#include "model/entity/PRJEntity.h"

// The one attribute that a flow-device primitive carries for its smart part,
// kept under its kind at the level "object". The primitive never owns it:
// the attachment counts a use, and the smart part deletes the attribute.
template <typename Attribute>
class AttributeLink {
public:
    AttributeLink(const PRJEntity& owner, const char* kind) : owner_(const_cast<PRJEntity&>(owner)), kind_(kind) {}

    void declare() const { owner_.attachmentTable().addKind(kind_); }
    // Null removes the attachment.
    void attach(Attribute* attribute) const
    {
        if (!attribute) {
            detach();
            return;
        }
        owner_.attachmentTable().attach(attribute, kind_, "object");
    }
    void detach() const { owner_.attachmentTable().detach(kind_, "object"); }
    // Null when nothing, or an entity of another class, is attached.
    Attribute* get() const { return dynamic_cast<Attribute*>(owner_.attachmentTable().find(kind_, "object")); }

private:
    PRJEntity& owner_;
    const char* kind_;
};

#endif
