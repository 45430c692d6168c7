#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTLEADSDATA_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTLEADSDATA_H

#include "datasets/SheetRows.h"
#include "datasets/compact/CompactComponentData.h"
#include "properties/SplitterProperty.h"
#include "properties/enums/CompactComponentEnums.h"

#include <vector>

namespace qardata {

class Group;
class Property;
class UnitProxy;

// How a peripheral package is joined to its board: the arrangement of its
// leads, the leads and side nodes, how far the leads reach beyond the body
// (less than the body itself) and their resistances to the board. The
// refresh offers only the arrangements and node counts that fit together.
class CompactComponentLeadsData : public CompactComponentData {
public:
    enum Id : unsigned {
        InterconnectId = 176,
        LeadsNodesId = 177,
        SideNodesId = 178,
        XoExtentId = 179,
        YoExtentId = 180,
        AlongXoId = 181,
        AlongYoId = 182,
        LeadsResistanceId = 183,
        CalculationFactorId = 184
    };

    CompactComponentLeadsData(CompactComponentDataSet& owner, UnitProxy* length, UnitProxy* resistance);
    virtual ~CompactComponentLeadsData();

    // Appends the valid members, separators included; the group is not emptied.
    void fillGroup(Group& group);
    void refreshDependentProperties();
    void updateExtentLimits(bool quad);

    // Leads add no search criterion.
    static void getFindPropertyList(std::vector<Property*>& list);

    CCLeadsInterconnectEnum leadsInterconnect;
    CCNumberOfNodesEnum numberOfLeadsNodes;
    CCNumberOfSideNodesEnum numberOfSideNodes;
    SplitterProperty leadsOffsetBeyondBody;

private:
    rows::NumericRows values;

public:
    NumericValue<double>& xoExtent;
    NumericValue<double>& yoExtent;
    SplitterProperty interconnectResistanceToPcb;
    NumericValue<double>& leadsAlongXo;
    NumericValue<double>& leadsAlongYo;
    NumericValue<double>& leadsResistance;
    SplitterProperty caseTemperature;
    NumericValue<double>& calculationFactor;
};

} // namespace qardata

#endif
