/*
 * Describes the inner fins of a plate-fin sink through counts, lengths and a style that selects
 * between one width and a base and tip pair. The constructor registers the counts and the style
 * and then bounds the counts, while the lengths take their bounds from a table. The stored style
 * drives both refreshDependentProperties and widthInUse, so the width handed out is the one the
 * refresh enables, provided the refresh has run since the style changed.
 */
#include "datasets/heatsink/HeatSinkInternalFinsData.h"

#include "datasets/heatsink/HeatSinkBounds.h"
#include "datasets/object/HeatSinkDataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

namespace qardata {

namespace {
// The position in this table is what the accessors use, finHeight at 0 through tipWidth at 6, so a
// new row in the middle would shift the later ones.
constexpr rows::NumericRow lengthRows[] = {
    {"finHeight", 155, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"centerGap", 156, 0.0, 0, rows::inclusive(0.0), rows::none},
    {"highSideFinInset", 157, 0.0, 0, rows::inclusive(0.0), rows::none},
    {"lowSideFinInset", 158, 0.0, 0, rows::inclusive(0.0), rows::none},
    {"width", 160, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"baseWidth", 161, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"tipWidth", 162, 0.0, 0, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow lengthCriteria[] = {{"findFinHeight", 155, 0}, {"findFinUniformWidth", 160, 0}};

// The gridding counts: the grid cells between two fins and across one fin
// stay within a 16-bit count.
constexpr rows::Bound cellsMinimum = rows::exclusive(0.0);
// Both limits are exclusive, so the accepted cell counts run from 1 to 32767.
constexpr rows::Bound cellsMaximum = rows::exclusive(32768.0);
} // namespace

HeatSinkInternalFinsData::HeatSinkInternalFinsData(HeatSinkDataSet* owner, UnitProxy* lengthUnit)
    : HeatSinkData(owner), numberOfInternalFins("numberOfInternalFins", heatsink::countType, 154, 0, nullptr),
      finStyle("finStyle", 159), cellsBetweenFins("cellsBetweenFins", heatsink::countType, 163, 0, nullptr),
      cellsWithinFins("cellsWithinFins", heatsink::countType, 164, 1, nullptr),
      lengths(*owner, lengthRows, {lengthUnit})
{
    for (Property* p : std::initializer_list<Property*>{&numberOfInternalFins, &finStyle, &cellsBetweenFins,
                                                        &cellsWithinFins})
        owner->insertProperty(p);
    // Zero internal fins is a valid count, leaving only the end fins, and no upper bound is set
    // here.
    heatsink::boundCount(numberOfInternalFins, rows::inclusive(0.0), rows::none);
    heatsink::boundCount(cellsBetweenFins, cellsMinimum, cellsMaximum);
    heatsink::boundCount(cellsWithinFins, cellsMinimum, cellsMaximum);
}

void HeatSinkInternalFinsData::fillGroup(LogicalGroup& group)
{
    // The group is emptied first, so that filling it again does not list entries twice.
    group.clearMembers();
    rows::appendValid(group, {&numberOfInternalFins, &finHeight(), &centerGap(), &highSideFinInset(),
                              &lowSideFinInset(), &finStyle, &width(), &baseWidth(), &tipWidth(), &cellsBetweenFins,
                              &cellsWithinFins});
}

void HeatSinkInternalFinsData::refreshDependentProperties()
{
    // The two kinds of width are exact opposites: style value 0 enables width alone, and other
    // values enable baseWidth and tipWidth together.
    const bool uniform = isUniform();
    width().setEnabled(uniform);
    baseWidth().setEnabled(!uniform);
    tipWidth().setEnabled(!uniform);
}

void HeatSinkInternalFinsData::appendFindPropertyList(std::vector<Property*>& list)
{
    // The fin count is an int, so it is built by hand beside the table of length criteria. The ids
    // 154, 155 and 160 repeat those of the sheet's entries; tapered widths have no criterion.
    list.push_back(new NumericValue<int>("findNumberOfInternalFins", heatsink::countType, 154, 0, nullptr));
    rows::appendCriteria(list, lengthCriteria, {rows::criteriaProxy<LengthUnit>()});
}

} // namespace qardata
