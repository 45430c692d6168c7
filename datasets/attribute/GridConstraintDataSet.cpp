/*
 * Holds the limits on grid cells: an optional minimum size, either a maximum size or a minimum
 * number of cells, and inflation settings for the low and high sides. The constructor registers
 * the sheet's own properties and hands its length proxy to both sides, so all lengths follow one
 * unit choice. After a stored switch or size changes, updateEnabledStates must run to open the
 * right values and renew the limits that the two sizes put on each other.
 */
#include "datasets/attribute/GridConstraintDataSet.h"

#include "properties/PropertySheet.h"

#include <cfloat>
#include <cmath>

namespace qardata {

namespace {

using Id = GridConstraintDataSet::Id;

constexpr unsigned boolType = 2;
constexpr unsigned intType = 3;
constexpr unsigned exclusive = 1;
constexpr unsigned inclusive = 2;
constexpr unsigned byMaximumSize = 0;

constexpr const char* lowSideName = "lowSideInflation";
constexpr const char* highSideName = "highSideInflation";

// A cell has some size: both sizes must be above zero.
constexpr rows::NumericRow lengthRows[] = {
    {"minimumSizeValue", Id::MinimumSizeValueId, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"maximumSize", Id::MaximumSizeId, 0.0, 0, rows::exclusive(0.0), rows::none},
};

// The two sizes have separate tables because the mesh definition and the minimum number are listed
// between them.
constexpr rows::CriterionRow minimumCriterion[] = {{"minimumSize", Id::MinimumSizeValueId, 0}};
constexpr rows::CriterionRow maximumCriterion[] = {{"maximumSize", Id::MaximumSizeId, 0}};

} // namespace

GridConstraintDataSet::GridConstraintDataSet()
    : AttributeDataSet("GridConstraint"), minimumSizeSwitch("minimumSize", boolType, MinimumSizeId, false),
      minimumNumber("minimumNumber", intType, MinimumNumberId, 0, nullptr), lengthUnit(0),
      lengthProxy(&lengthUnit), lengths(*this, lengthRows, {&lengthProxy}), meshDefinition(MeshDefinitionId)
{
    addProperty(LengthUnitId, &lengthUnit);
    insertProperty(&minimumSizeSwitch);
    insertProperty(&meshDefinition);
    insertProperty(&minimumNumber);
    // Each side registers under its own base and is shown through this sheet's length proxy, which
    // therefore has to exist before the sides are made.
    lowSide = std::make_unique<GridConstraintInflationData>(this, LowSideBase, &lengthProxy, lowSideName);
    highSide = std::make_unique<GridConstraintInflationData>(this, HighSideBase, &lengthProxy, highSideName);
    // At least one cell.
    minimumNumber.setMinimum(0, exclusive, "");
    // The lower limit excludes 0, so 1 is the smallest count accepted, while MaximumCells itself
    // is still allowed.
    minimumNumber.setMaximum(GridConstraintInflationData::MaximumCells, inclusive, "");
}

GridConstraintDataSet::~GridConstraintDataSet()
{
    // The sides are destroyed before any member of the sheet, so the length proxy they were given
    // is still there when they go.
    highSide.reset();
    lowSide.reset();
}

void GridConstraintDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    rows::appendValid(group,
                      {&minimumSizeSwitch, &getMinimumSize(), &meshDefinition, &minimumNumber, &getMaximumSize()});
    lowSide->addToGroup(group);
    highSide->addToGroup(group);
}

DataSet* GridConstraintDataSet::createNew() { return new GridConstraintDataSet(); }

void GridConstraintDataSet::updateEnabledStates()
{
    const bool minimumOn = minimumSizeSwitch.getStoredValue();
    // Exactly one of maximum size and minimum number is open at a time.
    const bool bySize = meshDefinition.getStoredValue() == byMaximumSize;
    NumericValue<double>& minimum = getMinimumSize();
    NumericValue<double>& maximum = getMaximumSize();
    minimum.setEnabled(minimumOn);
    maximum.setEnabled(bySize);
    minimumNumber.setEnabled(!bySize);

    if (minimumOn && bySize) {
        // The smallest cell must stay below the largest, and the other way
        // round; a size the model holds that is no length bounds nothing.
        const double largest = maximum.getStoredValue();
        const double smallest = minimum.getStoredValue();
        // With 0.01 stored as minimum and 0.1 as maximum, the minimum must stay below 0.1 and the
        // maximum above 0.01; equal sizes are refused. A non-finite size leaves the other's
        // earlier limit in place.
        if (std::isfinite(largest))
            minimum.setMaximum(largest, exclusive, "gridMinimumSize");
        if (std::isfinite(smallest))
            maximum.setMinimum(smallest, exclusive, "gridMaximumSize");
    } else {
        // Undoes the coupling, since limits persist between calls: a minimum once capped at 0.1
        // would otherwise keep that cap after the maximum size is closed. The maximum needs only
        // its lower limit restored, as its upper one is not changed here.
        minimum.setMinimum(0.0, exclusive, "");
        minimum.setMaximum(FLT_MAX, exclusive, gMaximumNumericLimit);
        maximum.setMinimum(0.0, exclusive, "");
    }
    lowSide->refresh();
    highSide->refresh();
}

void GridConstraintDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    UnitProxy* length = rows::criteriaProxy<LengthUnit>();
    // The switch and the minimum cell size are found under keys of their
    // own, with the sheet's ids.
    list.push_back(new Value<bool>("minimumSizeOn", boolType, MinimumSizeId, false));
    rows::appendCriteria(list, minimumCriterion, {length});
    list.push_back(new GridSpecEnum(MeshDefinitionId));
    // This criterion is a separate object and gets none of the cell limits that the constructor
    // puts on the sheet's own number.
    list.push_back(new NumericValue<int>("minimumNumber", intType, MinimumNumberId, 0, nullptr));
    rows::appendCriteria(list, maximumCriterion, {length});
    // The same bases and names as in the constructor keep each side's criteria in line with its
    // properties.
    GridConstraintInflationData::getFindPropertyList(list, LowSideBase, lowSideName);
    GridConstraintInflationData::getFindPropertyList(list, HighSideBase, highSideName);
}

} // namespace qardata
