#include "datasets/object/SourceCuboidDataSet.h"

#include "properties/PropertySheet.h"

#include <algorithm>

namespace qardata {

SourceCuboidDataSet::SourceCuboidDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), applySourceTo("applySourceTo", ApplySourceToId)
{
    insertProperty(&applySourceTo);
}

SourceCuboidDataSet::~SourceCuboidDataSet() = default;

void SourceCuboidDataSet::fillPropertySheet(PropertySheet* sheet)
{
    LocationDataSet::fillPropertySheet(sheet);
    if (!applySourceTo.isValid())
        return;
    LogicalGroup* group = attachments.getAttachmentsGroup();
    group->addMember(&applySourceTo);
    if (!sheet)
        return;
    // The attachments part leaves its group off a sheet when no attachment
    // applies; the choice still needs it, in its place after "location".
    std::vector<Group*> groups = sheet->getGroups();
    if (std::find(groups.begin(), groups.end(), group) != groups.end())
        return;
    auto after = std::find(groups.begin(), groups.end(), &location);
    groups.insert(after == groups.end() ? groups.end() : after + 1, group);
    sheet->clear();
    for (Group* g : groups)
        sheet->addGroup(g);
}

DataSet* SourceCuboidDataSet::createNew() { return new SourceCuboidDataSet(attachments.getAttributeNotifier()); }

void SourceCuboidDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    list.push_back(new SourceSideEnum("applySourceTo", ApplySourceToId));
}

} // namespace qardata
