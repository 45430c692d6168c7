#ifndef QARCORE_PROPERTIES_ATTACHMENTPROPERTYGROUP_H
#define QARCORE_PROPERTIES_ATTACHMENTPROPERTYGROUP_H

#include "properties/AttachmentProperty.h"
#include "properties/PropertyGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace qardata {

class DataSet;

// One kind of attachment for an object as a whole and for each of its
// parts (the faces of a block, the axes of a grid constraint). The model
// fills the parts; the group then lets the main attachment show what all
// valid parts share, or that they differ.
class AttachmentPropertyGroup : public PropertyGroup {
public:
    // The main attachment takes id + 1, part i id + 2 + i.
    AttachmentPropertyGroup(unsigned kind, AttributeNotifierInterface* resolver, unsigned id,
                            std::string name, const std::vector<std::string>& partNames);
    ~AttachmentPropertyGroup() override;

    Property* clone() const override;
    void getUnits(std::vector<Property*>& units) const override;
    // Throws std::bad_cast when other is not an attachment group.
    bool merge(Property& other) override;
    bool hasValue() const override;
    void getSubProperties(std::vector<Property*>& out) const override;
    Property* getMainProperty() const override;

    // Registers the main attachment and every part with the data set.
    void collectProperties(DataSet* dataSet);
    TopLevelAttachmentProperty* getAttachmentProperty() const { return main.get(); }
    std::size_t getPartCount() const { return parts.size(); }
    AttachmentProperty* getPart(unsigned index) const;

    void setAttachment(PRJProperty* attribute);
    bool getModifiedAttachment(PRJProperty*& attribute) const;

    // Per-part operations; an index past the parts is ignored (false).
    void initialisePartAttachment(unsigned index, PRJProperty* attribute, bool inherited);
    void setPartAttachment(unsigned index, PRJProperty* attribute);
    void setPartDifferingEdited(unsigned index);
    void setSubPropertyValid(unsigned index, bool valid);
    bool isSubPropertyValid(unsigned index) const;
    bool getModifiedPartAttachment(unsigned index, PRJProperty*& attribute) const;

    // Lets the main attachment show the valid parts' common attachment
    // (with its inherited flag when keepInherited) or mark them differing.
    // A common attribute is then shown on every part as inherited.
    void updateMainAttachment(bool keepInherited);
    // True when the valid parts agree; writes the first valid part's
    // attachment and inherited flag (null and nothing when none is valid).
    bool getCommonPartAttachment(PRJProperty*& attribute, bool& inherited) const;
    // Whether the main attachment or a valid part names the attribute; for
    // null, whether none of them names any.
    bool containsAttachment(PRJProperty* attribute) const;
    void initialiseAll(PRJProperty* attribute, bool inherited);
    void setAllPartsInherited(bool inherited);

private:
    std::unique_ptr<TopLevelAttachmentProperty> main;
    std::vector<std::unique_ptr<AttachmentProperty>> parts;
};

// An attachment for a block as a whole and each of its seven faces (the
// six of the box and the sloping face); part i belongs to face i + 1.
class FaceAttachmentProperty : public AttachmentPropertyGroup {
public:
    FaceAttachmentProperty(unsigned kind, std::string name, AttributeNotifierInterface* resolver,
                           unsigned id);
    ~FaceAttachmentProperty() override;

    // The face names of an attribute type: surface, surface exchange and
    // ambient have their own, every other type the radiation names.
    static const std::vector<std::string>& getFaceAttachmentNames(unsigned kind);
};

// The grid-constraint attachment as a whole and per axis (x, y, z).
class GridConstraintProperty : public AttachmentPropertyGroup {
public:
    GridConstraintProperty(AttributeNotifierInterface* resolver, unsigned id);
    ~GridConstraintProperty() override;

    static const std::vector<std::string>& getDirectionNames();
};

namespace detail {
namespace testing {
// Empties the shared face and axis name lists so the next use rebuilds them.
void resetAttachmentNameLists();
} // namespace testing
} // namespace detail

} // namespace qardata

#endif
