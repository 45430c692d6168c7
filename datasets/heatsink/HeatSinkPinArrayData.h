#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKPINARRAYDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKPINARRAYDATA_H

#include "datasets/SheetRows.h"
#include "datasets/heatsink/HeatSinkData.h"
#include "properties/enums/HeatSinkEnums.h"

namespace qardata {

class LogicalGroup;

// How the pins of a pin-fin heat sink stand on the base: in line or
// staggered, how many along Xo and Yo (at least two each way), the gap left
// at the centre each way, and how finely the grid resolves the pins.
class HeatSinkPinArrayData : public HeatSinkData {
public:
    HeatSinkPinArrayData(HeatSinkDataSet* owner, UnitProxy* lengthUnit);

    void fillGroup(LogicalGroup& group);
    // The array has no state of its own to refresh; the sheet bounds it.
    void refreshDependentProperties() {}

    NumericValue<double>& xoCenterGap() { return *gaps.at(0); }
    NumericValue<double>& yoCenterGap() { return *gaps.at(1); }

    HeatSinkPinArrangementEnum pinArrangement;
    NumericValue<int> pinsInXoDirection;
    NumericValue<int> pinsInYoDirection;
    NumericValue<int> cellsBetweenPins;
    NumericValue<int> cellsWithinPins;

private:
    rows::NumericRows gaps;
};

} // namespace qardata

#endif
