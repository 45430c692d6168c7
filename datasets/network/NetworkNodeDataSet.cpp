/*
 * Sets up a network node's sheet: a capacitance with its unit and flag, and the resistance list,
 * placed in a group of their own ahead of the location groups. createNew makes a fresh sheet on
 * the same notifier, without copying values.
 */
#include "datasets/network/NetworkNodeDataSet.h"

#include "datasets/SheetRows.h"
#include "properties/PropertySheet.h"

namespace qardata {

// The unit is declared before its proxy and the proxy before the capacitance, so each address is
// handed on after its object is built.
NetworkNodeDataSet::NetworkNodeDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), capacitanceUnit(0u), capacitanceProxy(&capacitanceUnit),
      hasCapacitance("hasCapacitance", 2, HasCapacitanceId, false),
      capacitance("capacitance", rows::doubleType, CapacitanceId, 0.0, &capacitanceProxy),
      resistances(NodeResistancesId), nodeGroup("networkNodeData", "NetworkNode", 1)
{
    capacitance.setMinimum(0.0, NumericLimits<double>::Exclusive, "");
    addProperty(CapacitanceUnitId, &capacitanceUnit);
    insertProperty(&hasCapacitance);
    insertProperty(&capacitance);
    insertProperty(&resistances);
}

NetworkNodeDataSet::~NetworkNodeDataSet() = default;

void NetworkNodeDataSet::fillPropertySheet(PropertySheet* sheet)
{
    nodeGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&nodeGroup);
    rows::appendValid(nodeGroup, {&capacitanceUnit, &hasCapacitance, &capacitance, &resistances});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* NetworkNodeDataSet::createNew() { return new NetworkNodeDataSet(attachments.getAttributeNotifier()); }

} // namespace qardata
