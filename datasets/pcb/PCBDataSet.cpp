/*
 * Splits the board's sheet between a construction part and a summary part, forwards calls to them,
 * and lists their properties through one group per part. The parts own the properties and the
 * groups refer to them, so each fill rebuilds the groups.
 */
#include "datasets/pcb/PCBDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

PCBDataSet::PCBDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionGroup("constructionData", "PCB", 1),
      construction(std::make_unique<PCBConstructionData>(*this, notifier)), summaryGroup("summaryData", "PCB", 1),
      summary(std::make_unique<PCBSummaryData>(*this))
{
}

PCBDataSet::~PCBDataSet()
{
    // Each part is destroyed before the group that lists it, so the groups are emptied while the
    // properties still exist.
    summaryGroup.clearMembers();
    constructionGroup.clearMembers();
}

void PCBDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Starts empty so that members of an earlier fill are not carried over.
    constructionGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionGroup);
    summaryGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&summaryGroup);
    construction->fillGroup(constructionGroup);
    summary->fillGroup(summaryGroup);
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* PCBDataSet::createNew() { return new PCBDataSet(attachments.getAttributeNotifier()); }

void PCBDataSet::refreshDependentProperties(double minimumMass, double maximumMass)
{
    construction->refreshDependentProperties(minimumMass, maximumMass);
}

void PCBDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    PCBConstructionData::appendFindPropertyList(list, notifier);
    PCBSummaryData::appendFindPropertyList(list);
}

} // namespace qardata
