/*
 * Declares a sheet of group attachments whose members callers may reach directly, with switches
 * for the validity of the hot aisle and cooler groups.
 */
#ifndef QARCORE_DATASETS_ATTRIBUTE_GROUPATTACHMENTDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_GROUPATTACHMENTDATASET_H

#include "properties/CIGroupAttachmentProperty.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

class AttributeNotifierInterface;

namespace qardata {

// The aisle and cooler groups a data-centre object belongs to. The host
// tells which kinds of aisle group the model has.
class GroupAttachmentDataSet : public DataSet {
public:
    // The notifier may be null; the aisle groups are then closed by updateGroupStates.
    explicit GroupAttachmentDataSet(AttributeNotifierInterface* notifier);
    ~GroupAttachmentDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    AttributeNotifierInterface* getAttributeNotifier() const { return notifier; }
    void updateGroupStates();
    // Lasts until the next updateGroupStates, which sets the flag afresh.
    void disableGroups() { groups.setEnabled(false); }
    void invalidateHotAisleGroups();
    void validateCoolerGroup() { coolerGroup.setValid(true); }
    bool isCoolerGroupValid() const { return coolerGroup.isValid(); }
    LogicalGroup* getGroupsGroup() { return &groups; }

    CIGroupAttachmentProperty hotAisleGroup;
    CIGroupAttachmentProperty hotAisleSubGroup;
    CIGroupAttachmentProperty coldAisleGroup;
    CIGroupAttachmentProperty coldAisleSubGroup;
    CIGroupAttachmentProperty coolerGroup;

private:
    // Points at the attachments above and is refilled by fillPropertySheet.
    LogicalGroup groups;
    // Not deleted here, and handed on to the sheets that createNew makes.
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
