#ifndef QARCORE_DATASETS_ATTRIBUTE_GRIDCONSTRAINTDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_GRIDCONSTRAINTDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/GridConstraintInflationData.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/GridCollapseSolarEnums.h"

#include <memory>
#include <vector>

namespace qardata {

// The sheet of a grid-constraint attribute: an optional minimum cell size,
// the grid given by a maximum cell size or a minimum number of cells, and
// the inflation of the constraint on the low and the high side. Every
// length of the sheet is shown in its one length unit.
class GridConstraintDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        MinimumSizeValueId = 2178,
        MinimumSizeId = 2179,
        LengthUnitId = 2180,
        MeshDefinitionId = 2181,
        MinimumNumberId = 2182,
        MaximumSizeId = 2183,
        LowSideBase = 2185,
        HighSideBase = 2191
    };

    GridConstraintDataSet();
    ~GridConstraintDataSet() override;

    // The valid ones of switch, minimum size, mesh definition, minimum number
    // and maximum size, then the low and the high side.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Opens the values that apply. With the minimum size on and the grid
    // given by a maximum size, the two sizes bound each other by the values
    // they hold now (a size that is not finite bounds nothing, the previous
    // bound stays); otherwise they get their own bounds back.
    void updateEnabledStates();

    // Appends the search criteria of grid constraints (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    Value<bool>& getMinimumSizeSwitch() { return minimumSizeSwitch; }
    NumericValue<double>& getMinimumSize() const { return *lengths.byId(MinimumSizeValueId); }
    NumericValue<double>& getMaximumSize() const { return *lengths.byId(MaximumSizeId); }
    NumericValue<int>& getMinimumNumber() { return minimumNumber; }
    GridSpecEnum& getMeshDefinition() { return meshDefinition; }
    LengthUnit& getLengthUnit() { return lengthUnit; }
    GridConstraintInflationData* getLowSide() { return lowSide.get(); }
    GridConstraintInflationData* getHighSide() { return highSide.get(); }

private:
    Value<bool> minimumSizeSwitch;
    NumericValue<int> minimumNumber;
    LengthUnit lengthUnit;
    UnitProxy lengthProxy;
    rows::NumericRows lengths;
    GridSpecEnum meshDefinition;
    std::unique_ptr<GridConstraintInflationData> lowSide;
    std::unique_ptr<GridConstraintInflationData> highSide;
};

} // namespace qardata

#endif
