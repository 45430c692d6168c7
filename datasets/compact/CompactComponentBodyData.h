#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTBODYDATA_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTBODYDATA_H

#include "datasets/SheetRows.h"
#include "datasets/compact/CompactComponentData.h"
#include "properties/SplitterProperty.h"

#include <vector>

namespace qardata {

class Group;
class Property;
class UnitProxy;

// The body of a compact component: its footprint, its three layers and
// their total, and the footprints of its top and bottom cores. For the
// general model the refresh keeps the body larger than its cores, its ball
// or pin areas and its leads, and thick enough for an underfill's standoff.
class CompactComponentBodyData : public CompactComponentData {
public:
    enum Id : unsigned {
        BodyLengthId = 158,
        BodyWidthId = 159,
        TopLayerId = 160,
        MiddleLayerId = 161,
        BottomLayerId = 162,
        TotalThicknessId = 163,
        TopCoreLengthId = 164,
        TopCoreWidthId = 165,
        BottomCoreLengthId = 166,
        BottomCoreWidthId = 167
    };

    CompactComponentBodyData(CompactComponentDataSet& owner, UnitProxy* length);
    ~CompactComponentBodyData();

    // Empties the group, then appends the valid members, separators included.
    void fillGroup(Group& group);
    void refreshDependentProperties();
    void updateGeneralModelLimits();

    static void getFindPropertyList(std::vector<Property*>& list);

private:
    rows::NumericRows values;

public:
    NumericValue<double>& bodyLengthX0;
    NumericValue<double>& bodyWidthY0;
    SplitterProperty layerSeparator;
    NumericValue<double>& topLayerThicknessZ0;
    NumericValue<double>& middleLayerThicknessZ0;
    NumericValue<double>& bottomLayerThicknessZ0;
    NumericValue<double>& totalBodyThicknessZ0;
    SplitterProperty coreSeparator;
    NumericValue<double>& topCoreLengthX0;
    NumericValue<double>& topCoreWidthY0;
    NumericValue<double>& bottomCoreLengthX0;
    NumericValue<double>& bottomCoreWidthY0;
};

} // namespace qardata

#endif
