#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTBALLSPINSDATA_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTBALLSPINSDATA_H

#include "datasets/SheetRows.h"
#include "datasets/compact/CompactComponentData.h"
#include "properties/SplitterProperty.h"
#include "properties/enums/CompactComponentEnums.h"

#include <vector>

namespace qardata {

class Group;
class Property;
class UnitProxy;

// How an area-array package is joined to its board: which part of the
// underside its balls or pins cover, the side nodes, the standoff areas of
// the inner and outer fields (no larger than the body's footprint), their
// resistances to the board and a calculation factor.
class CompactComponentBallsPinsData : public CompactComponentData {
public:
    enum Id : unsigned {
        CoverageId = 168,
        SideNodesId = 169,
        InnerAreaId = 170,
        OuterAreaId = 171,
        InnerResistanceId = 172,
        OuterResistanceId = 173,
        TotalResistanceId = 174,
        CalculationFactorId = 175
    };

    CompactComponentBallsPinsData(CompactComponentDataSet& owner, UnitProxy* area, UnitProxy* resistance);
    ~CompactComponentBallsPinsData();

    // Appends the valid members, separators included; the group is not emptied.
    void fillGroup(Group& group);
    void refreshDependentProperties();

    static void getFindPropertyList(std::vector<Property*>& list);

    CCBallsPinsCoverageEnum ballPinsCoverage;
    CCNumberOfSideNodesEnum numberOfSideNodes;
    SplitterProperty standoffAreaOfBallsPins;

private:
    rows::NumericRows values;

public:
    NumericValue<double>& standoffAreaInnerBallsPins;
    NumericValue<double>& standoffAreaOuterBallsPins;
    SplitterProperty interconnectResistanceToPcb;
    NumericValue<double>& interconnectInnerBallsPins;
    NumericValue<double>& interconnectOuterBallsPins;
    NumericValue<double>& interconnectTotalBallsPins;
    SplitterProperty caseTemperature;
    NumericValue<double>& calculationFactor;
};

} // namespace qardata

#endif
