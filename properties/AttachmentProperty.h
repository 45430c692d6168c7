#ifndef QARCORE_PROPERTIES_ATTACHMENTPROPERTY_H
#define QARCORE_PROPERTIES_ATTACHMENTPROPERTY_H

#include "properties/AbstractNameChoiceProperty.h"

#include <string>
#include <vector>

namespace qardata {

// Which attribute of one attribute type is attached to an object, a face
// or a row. The host sees a list: "noAttachment", then every attribute of
// the type by name; an attribute that reaches this level from an owner
// (inherited) comes first, in square brackets, and reads back as no
// attachment of this level's own. With the extra flag the list offers
// attributes only, for attachments that must always name one.
class AttachmentProperty : public AbstractNameChoiceProperty {
public:
    AttachmentProperty(std::string name, AttributeNotifierInterface* resolver, unsigned kind,
                       unsigned id);
    AttachmentProperty(const AttachmentProperty&) = default;
    ~AttachmentProperty() override;

    Property* clone() const override;
    // Throws std::bad_cast when other is not an attachment property.
    bool merge(Property& other) override;
    // Chooses the entry at the index of the latest list. False, with the
    // attachment kept, for an index past that list or an entry whose
    // attribute the resolver no longer offers.
    bool setValue(unsigned index) override;
    bool getChoices(unsigned& selectedIndex, std::vector<std::string>& names) override;

    // The filler's entry; refused while set or differing.
    void initialiseAttachment(PRJProperty* attribute, bool inherited = false);
    // The same without the state guard.
    void forceInitialiseAttachment(PRJProperty* attribute, bool inherited = false);
    // The attachment as an edit.
    void setAttachment(PRJProperty* attribute, bool inherited = false);
    // The choice to apply when the property was edited: null for no
    // attachment of this level's own.
    bool getModifiedAttachment(PRJProperty*& attribute) const;
    // The attribute the identifier names now, inherited or not.
    PRJProperty* getAttachment() const { return attachmentId.getObject(); }
    AttributeNotifierInterface* getResolver() const { return attachmentId.getResolver(); }
    unsigned getAttachmentKind() const { return attachmentId.getKind(); }
    const PropertyId& getPropertyId() const { return attachmentId; }
    bool isInherited() const { return inherited; }
    void setInherited(bool flag) { inherited = flag; }
    void setExtraFlag(bool flag) { extraFlag = flag; }
    bool getExtraFlag() const { return extraFlag; }
    // Used by attachment groups when their members disagree or were edited.
    void setValuesDiffer() { state = StateDiffer; }
    void setDifferingEdited() { state = StateDifferEdited; }

private:
    void buildChoices();

    PropertyId attachmentId;
    std::vector<PRJProperty*> candidates;
    std::vector<std::string> choiceNames;
    bool inherited = false;
    bool extraFlag = false;
};

// The main member of an attachment group: marking it edited does nothing
// while it names no attribute, so marking a whole sheet edited does not
// detach what the faces carry.
class TopLevelAttachmentProperty : public AttachmentProperty {
public:
    using AttachmentProperty::AttachmentProperty;
    TopLevelAttachmentProperty(const TopLevelAttachmentProperty&) = default;
    ~TopLevelAttachmentProperty() override;

    Property* clone() const override;
    void setModified() override;
};

} // namespace qardata

#endif
