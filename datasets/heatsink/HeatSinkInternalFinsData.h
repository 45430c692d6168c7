#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKINTERNALFINSDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKINTERNALFINSDATA_H

#include "datasets/SheetRows.h"
#include "datasets/heatsink/HeatSinkData.h"
#include "properties/enums/HeatSinkStyleEnums.h"

#include <vector>

namespace qardata {

class LogicalGroup;

// The fins of a plate-fin heat sink between its two end fins: their count,
// height and widths (one width, or a root and a tip width for tapered fins),
// where the row sits on the base, and how finely the grid resolves them.
class HeatSinkInternalFinsData : public HeatSinkData {
public:
    HeatSinkInternalFinsData(HeatSinkDataSet* owner, UnitProxy* lengthUnit);

    void fillGroup(LogicalGroup& group);
    // Enables the widths of the chosen style.
    void refreshDependentProperties();

    static void appendFindPropertyList(std::vector<Property*>& list);

    NumericValue<double>& finHeight() { return *lengths.at(0); }
    NumericValue<double>& centerGap() { return *lengths.at(1); }
    NumericValue<double>& highSideFinInset() { return *lengths.at(2); }
    NumericValue<double>& lowSideFinInset() { return *lengths.at(3); }
    NumericValue<double>& width() { return *lengths.at(4); }
    NumericValue<double>& baseWidth() { return *lengths.at(5); }
    NumericValue<double>& tipWidth() { return *lengths.at(6); }

    bool isUniform() const { return finStyle.getStoredValue() == 0; }
    // The fin's width at the base: the one width, or the root of a taper.
    NumericValue<double>& widthInUse() { return isUniform() ? width() : baseWidth(); }

    NumericValue<int> numberOfInternalFins;
    HeatSinkFinStyleEnum finStyle;
    NumericValue<int> cellsBetweenFins;
    NumericValue<int> cellsWithinFins;

private:
    rows::NumericRows lengths;
};

} // namespace qardata

#endif
