/*
 * Wraps the concentrations table in a sheet of its own, with one group that is rebuilt on every
 * fill.
 */
#include "datasets/setup/ConcentrationsDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

ConcentrationsDataSet::ConcentrationsDataSet(AttributeNotifierInterface* notifier)
    : table(tableId, notifier), group("concentrations", "Dialog_Concentrations", 1)
{
    insertProperty(&table);
    table.addColumns();
    // The table's hasContent returns this flag, so it reports no content until the flag is raised.
    table.setFlag(false);
}

ConcentrationsDataSet::~ConcentrationsDataSet() { group.clearMembers(); }

void ConcentrationsDataSet::fillPropertySheet(PropertySheet* sheet)
{
    group.clearMembers();
    group.addMember(&table);
    if (sheet)
        sheet->addGroup(&group);
}

DataSet* ConcentrationsDataSet::createNew() { return new ConcentrationsDataSet(table.getAttributeNotifier()); }

} // namespace qardata
