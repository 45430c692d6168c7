#ifndef QARCORE_DATASETS_ATTRIBUTE_GRIDCONSTRAINTINFLATIONDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_GRIDCONSTRAINTINFLATIONDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/enums/GridCollapseSolarEnums.h"
#include "properties/enums/TransientMaterialGridEnums.h"

#include <string>
#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// One inflation side of a grid constraint as a block of its sheet: how far
// the constraint reaches beyond the object on that side (as a percentage
// or as a length) and how the grid there is given (by a maximum cell size
// or a minimum number of cells). On the sheet the block opens with a
// separator that carries the side's name; every member carries the name as
// its second name string, which tells the two sides apart. Lengths are
// shown in the owner's length unit.
class GridConstraintInflationData {
public:
    enum Offset : unsigned {
        KindOffset = 0,
        PercentOffset = 1,
        SizeOffset = 2,
        MeshDefinitionOffset = 3,
        MinimumNumberOffset = 4,
        MaximumSizeOffset = 5
    };
    // The most cells a constraint may ask for.
    static constexpr int MaximumCells = 32767;

    GridConstraintInflationData(DataSet* owner, unsigned base, UnitProxy* lengthLink, std::string side);
    GridConstraintInflationData(const GridConstraintInflationData&) = delete;
    GridConstraintInflationData& operator=(const GridConstraintInflationData&) = delete;
    ~GridConstraintInflationData();

    // The separator, then the valid ones of kind, length, percentage,
    // mesh definition, minimum number and maximum size.
    void addToGroup(Group& group);
    // Opens the amount of the chosen kind; while that amount is zero the
    // side inflates nothing and its grid settings stay closed.
    void refresh();

    // Appends the side's search criteria (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base, const std::string& side);

    SplitterProperty& getSeparator() { return separator; }
    GridSizeEnum& getInflationKind() { return inflationKind; }
    NumericValue<double>& getPercentage() const { return *lengths.at(0); }
    NumericValue<double>& getSize() const { return *lengths.at(1); }
    NumericValue<double>& getMaximumSize() const { return *lengths.at(2); }
    GridSpecEnum& getMeshDefinition() { return meshDefinition; }
    NumericValue<int>& getMinimumNumber() { return minimumNumber; }

private:
    SplitterProperty separator;
    GridSizeEnum inflationKind;
    UnitProxy lengthProxy;
    rows::NumericRows lengths;
    GridSpecEnum meshDefinition;
    NumericValue<int> minimumNumber;
};

} // namespace qardata

#endif
