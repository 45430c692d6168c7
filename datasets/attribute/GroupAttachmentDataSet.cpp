/*
 * Gathers the aisle and cooler attachments of an object into one sheet group and opens those the
 * model supports. Validity decides what fillPropertySheet lists, and updateGroupStates then sets
 * what can be edited, so validity changes belong before both.
 */
#include "datasets/attribute/GroupAttachmentDataSet.h"

#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

namespace qardata {

GroupAttachmentDataSet::GroupAttachmentDataSet(AttributeNotifierInterface* host)
    : hotAisleGroup("hotAisleGroup", host, 0, 1280), hotAisleSubGroup("hotAisleSubGroup", host, 2, 1281),
      coldAisleGroup("coldAisleGroup", host, 1, 1282), coldAisleSubGroup("coldAisleSubGroup", host, 3, 1283),
      coolerGroup("coolerGroup", host, 4, 1284), groups("groups", "Object", 1), notifier(host)
{
    for (Property* p : std::initializer_list<Property*>{&hotAisleGroup, &hotAisleSubGroup, &coldAisleGroup,
                                                        &coldAisleSubGroup, &coolerGroup})
        insertProperty(p);
    // The cooler group stays off the sheet until validateCoolerGroup is called.
    coolerGroup.setValid(false);
}

GroupAttachmentDataSet::~GroupAttachmentDataSet() { groups.clearMembers(); }

void GroupAttachmentDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Starting from an empty group lets the sheet be filled again without listing a member twice.
    groups.clearMembers();
    for (Property* p : std::initializer_list<Property*>{&hotAisleGroup, &coldAisleGroup, &hotAisleSubGroup,
                                                        &coldAisleSubGroup, &coolerGroup})
        if (p->isValid())
            groups.addMember(p);
    // A null sheet still gets the group rebuilt, and a group without members is not added.
    if (sheet && !groups.getMembers().empty())
        sheet->addGroup(&groups);
}

DataSet* GroupAttachmentDataSet::createNew() { return new GroupAttachmentDataSet(notifier); }

// Without a host both aisle answers stay false; a valid cooler group then opens just itself and
// the enclosing group.
void GroupAttachmentDataSet::updateGroupStates()
{
    bool cooler = coolerGroup.isValid();
    bool subGroups = false;
    bool aisles = notifier ? notifier->getAisleGroupAvailability(subGroups) : false;
    // A valid cooler group keeps the whole group editable even in a model
    // without aisle groups.
    groups.setEnabled(aisles || cooler);
    hotAisleGroup.setEnabled(aisles);
    coldAisleGroup.setEnabled(aisles);
    coolerGroup.setEnabled(cooler);
    hotAisleSubGroup.setEnabled(subGroups);
    coldAisleSubGroup.setEnabled(subGroups);
}

// The cold aisle attachments keep their validity, and the group's member list changes at the next
// fill.
void GroupAttachmentDataSet::invalidateHotAisleGroups()
{
    hotAisleGroup.setValid(false);
    hotAisleSubGroup.setValid(false);
}

} // namespace qardata
