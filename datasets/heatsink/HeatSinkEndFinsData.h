#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKENDFINSDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKENDFINSDATA_H

#include "datasets/SheetRows.h"
#include "datasets/heatsink/HeatSinkData.h"
#include "datasets/heatsink/HeatSinkNonStandardFinData.h"
#include "properties/SplitterProperty.h"
#include "properties/Value.h"

#include <memory>
#include <vector>

namespace qardata {

class LogicalGroup;

// The two end fins of a plate-fin heat sink: how far each is set in from
// its edge of the base, and for each side a switch that gives that end fin
// dimensions of its own instead of those of the internal fins.
class HeatSinkEndFinsData : public HeatSinkData {
public:
    HeatSinkEndFinsData(HeatSinkDataSet* owner, UnitProxy* lengthUnit);
    ~HeatSinkEndFinsData();

    void fillGroup(LogicalGroup& group);
    // Refreshes each fin with its side's switch.
    void refreshDependentProperties();

    static void appendFindPropertyList(std::vector<Property*>& list);

    NumericValue<double>& leftOffset() { return *offsets.at(0); }
    NumericValue<double>& rightOffset() { return *offsets.at(1); }
    HeatSinkNonStandardFinData& leftFin() { return *leftFinData; }
    HeatSinkNonStandardFinData& rightFin() { return *rightFinData; }

    SplitterProperty leftSplitter;
    Value<bool> leftFinNonStandard;
    SplitterProperty rightSplitter;
    Value<bool> rightFinNonStandard;

private:
    rows::NumericRows offsets;
    std::unique_ptr<HeatSinkNonStandardFinData> leftFinData;
    std::unique_ptr<HeatSinkNonStandardFinData> rightFinData;
};

} // namespace qardata

#endif
