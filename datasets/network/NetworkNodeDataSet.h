#ifndef QARCORE_DATASETS_NETWORK_NETWORKNODEDATASET_H
#define QARCORE_DATASETS_NETWORK_NETWORKNODEDATASET_H

#include "datasets/network/NodeResistancesProperty.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a network node: its location part and, on the tab
// "NetworkNode", whether the node has a thermal capacitance, the
// capacitance (stored in J/K, shown in the unit chosen) and the
// resistances to the other nodes of its assembly.
class NetworkNodeDataSet : public LocationDataSet {
public:
    // Outside the location part's ids.
    enum Id : unsigned {
        HasCapacitanceId = 160,
        CapacitanceId = 161,
        CapacitanceUnitId = 162,
        NodeResistancesId = 163
    };

    explicit NetworkNodeDataSet(AttributeNotifierInterface* notifier);
    ~NetworkNodeDataSet() override;

    // The node's group, then the location part's groups.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    ThermalCapacitanceUnit capacitanceUnit;

private:
    UnitProxy capacitanceProxy;

public:
    Value<bool> hasCapacitance;
    // Greater than 0 when given.
    NumericValue<double> capacitance;
    NodeResistancesProperty resistances;

private:
    LogicalGroup nodeGroup;
};

} // namespace qardata

#endif
