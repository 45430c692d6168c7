#ifndef QARCORE_DATASETS_OBJECT_SLOPINGBLOCKDATASET_H
#define QARCORE_DATASETS_OBJECT_SLOPINGBLOCKDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/ShapeFlowComponentEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a sloping block: a plate of a width and a thickness that
// slopes along its length, given either by that length and the angle or by
// the two sides of the slope triangle. Both sets are on the sheet; the one
// that "defineUsing" does not select is shown disabled.
class SlopingBlockDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        ModelingLevelId = 143,
        WidthX0Id = 144,
        DefineUsingId = 145,
        LengthY0Id = 146,
        ConstructionLengthUnitId = 147,
        AngleId = 148,
        AngleUnitId = 149,
        OppositeId = 150,
        AdjacentId = 151,
        ThicknessZ0Id = 152
    };

    explicit SlopingBlockDataSet(AttributeNotifierInterface* notifier);
    ~SlopingBlockDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enables the length and angle when the slope is given by its angle,
    // the two sides otherwise. The owner calls it after each fill.
    void updateDimensionStates();

    static void getFindPropertyList(std::vector<Property*>& list);

    LengthUnit constructionLengthUnit;
    UnitProxy lengthProxy;
    AngleUnit angleUnit;
    UnitProxy angleProxy;
    SlopingBlockModelingLevelEnum modelingLevel;
    SlopingBlockDimensionEnum defineUsing;

private:
    rows::NumericRows numbers;

public:
    NumericValue<double>& widthX0;
    NumericValue<double>& lengthY0Verbose;
    NumericValue<double>& angle;
    NumericValue<double>& opposite;
    NumericValue<double>& adjacent;
    NumericValue<double>& thicknessZ0;

private:
    LogicalGroup constructionGroup;
};

} // namespace qardata

#endif
