#ifndef QARCORE_PROPERTIES_CIGROUPATTACHMENTPROPERTY_H
#define QARCORE_PROPERTIES_CIGROUPATTACHMENTPROPERTY_H

#include "properties/AbstractNameChoiceProperty.h"

#include <string>
#include <vector>

class PRJEntity;

namespace qardata {

// Refers to a group (an aisle, an aisle sub-group, a cooling-unit group)
// by the number the host's resolver gave it, with the group's name as it
// was when chosen, which the resolver receives back on every look-up.
class GroupId {
public:
    // Group kinds: 0 hot aisle, 1 cold aisle, 2 hot-aisle sub-group,
    // 3 cold-aisle sub-group, 4 cooling-unit group.
    GroupId(AttributeNotifierInterface* resolver, unsigned kind);
    GroupId(const GroupId&) = default;
    GroupId& operator=(const GroupId&) = default;
    virtual ~GroupId();

    // Null for number 0 or without a resolver, which is then not asked.
    PRJEntity* getObject() const;
    void setObject(PRJEntity* group);
    std::string getName() const { return name; }
    bool equals(const GroupId& other) const { return id == other.id; }
    unsigned getKind() const { return kind; }
    unsigned getId() const { return id; }
    AttributeNotifierInterface* getResolver() const { return resolver; }

private:
    unsigned id = 0;
    AttributeNotifierInterface* resolver;
    unsigned kind;
    std::string name;
};

// Which group of one kind an object belongs to: "noAttachment", then every
// group of the kind by name.
class CIGroupAttachmentProperty : public AbstractNameChoiceProperty {
public:
    CIGroupAttachmentProperty(std::string name, AttributeNotifierInterface* resolver,
                              unsigned kind, unsigned id);
    CIGroupAttachmentProperty(const CIGroupAttachmentProperty&) = default;
    ~CIGroupAttachmentProperty() override;

    Property* clone() const override;
    // Compares numbers even while this property is unset or differing.
    // Throws std::bad_cast when other is not a group property.
    bool merge(Property& other) override;
    // False, with the group kept, for an index past the latest list or a
    // group the resolver no longer offers.
    bool setValue(unsigned index) override;
    bool getChoices(unsigned& selectedIndex, std::vector<std::string>& names) override;

    void initialiseGroup(PRJEntity* group);
    void setGroup(PRJEntity* group);
    bool getModifiedGroup(PRJEntity*& group) const;
    PRJEntity* getGroup() const { return groupId.getObject(); }
    const GroupId& getGroupId() const { return groupId; }
    void setValuesDiffer() { state = StateDiffer; }
    void setDifferingEdited() { state = StateDifferEdited; }

private:
    GroupId groupId;
    std::vector<PRJEntity*> candidates;
    std::vector<std::string> choiceNames;
};

} // namespace qardata

#endif
