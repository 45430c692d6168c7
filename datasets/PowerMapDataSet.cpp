/*
 * Builds the sheet of a power-map net by placing one disabled file name in a group of its own
 * ahead of the location groups.
 */
#include "datasets/PowerMapDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

PowerMapDataSet::PowerMapDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), dataFileName("dataFileName", 1, DataFileNameId, std::string()),
      powerMapGroup("powerMapData", "PowerMap", 1)
{
    // Shown, never edited: the file of a net is chosen by the net.
    dataFileName.setEnabled(false);
    addProperty(DataFileNameId, &dataFileName);
}

PowerMapDataSet::~PowerMapDataSet() { powerMapGroup.clearMembers(); }

void PowerMapDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // The group outlives each fill, so without this a second fill would list the file name twice.
    powerMapGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&powerMapGroup);
    // Filled even when the sheet is null.
    powerMapGroup.addMember(&dataFileName);
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* PowerMapDataSet::createNew() { return new PowerMapDataSet(attachments.getAttributeNotifier()); }

} // namespace qardata
