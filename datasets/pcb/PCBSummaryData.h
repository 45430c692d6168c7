#ifndef QARCORE_DATASETS_PCB_PCBSUMMARYDATA_H
#define QARCORE_DATASETS_PCB_PCBSUMMARYDATA_H

#include "datasets/SheetRows.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// What a board works out from its components and materials and shows for
// information only: total power, mean component height and area covered on
// each side, and the effective conductivities. The board fills it and never
// reads it back; every member carries the property flag that tells the host
// so.
class PCBSummaryData {
public:
    enum Id : unsigned {
        TotalPowerId = 161,
        TopMeanHeightId = 162,
        TopCoverageId = 163,
        BottomMeanHeightId = 164,
        BottomCoverageId = 165,
        InPlaneConductivityId = 166,
        NormalConductivityId = 167,
        LengthUnitId = 168,
        PowerUnitId = 169,
        ConductivityUnitId = 170
    };

    explicit PCBSummaryData(DataSet& owner);
    PCBSummaryData(const PCBSummaryData&) = delete;
    PCBSummaryData& operator=(const PCBSummaryData&) = delete;
    ~PCBSummaryData();

    // Appends the seven valid values; the unit choices stay off.
    void fillGroup(Group& group);

    static void appendFindPropertyList(std::vector<Property*>& list);

    PowerUnit powerUnit;
    LengthUnit summaryLengthUnit;
    ConductivityUnit conductivityUnit;

private:
    UnitProxy powerProxy;
    UnitProxy lengthProxy;
    UnitProxy conductivityProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& totalPower;
    NumericValue<double>& topMeanHeight;
    NumericValue<double>& topPercentageCoverage;
    NumericValue<double>& bottomMeanHeight;
    NumericValue<double>& bottomPercentageCoverage;
    NumericValue<double>& inPlaneConductivity;
    NumericValue<double>& normalConductivity;
};

} // namespace qardata

#endif
