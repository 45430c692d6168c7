/*
 * Holds the sizes of one pin and picks among them by shape and style. The sizes for every case
 * exist at once in one row table; the constructor disables all but the height, and
 * refreshDependentProperties enables the family in use, so it has to run after construction and
 * after each change of shape or style. widthInUse and lengthInUse choose by the same two tests, so
 * they return an enabled size once a refresh has run.
 */
#include "datasets/heatsink/HeatSinkPinGeometryData.h"

#include "datasets/object/HeatSinkDataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

namespace qardata {

namespace {
// The accessors index by row position, so moving a row means renumbering them. The height stands
// last, despite its lower id, so that the first eight rows can be disabled as a block.
constexpr rows::NumericRow sizeRows[] = {
    {"uniformLength", 204, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"uniformWidth", 205, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"taperBaseLength", 206, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"taperBaseWidth", 207, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"taperTipWidth", 208, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"uniformDiameter", 210, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"taperBaseDiameter", 211, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"taperTipDiameter", 212, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"pinHeight", 201, 0.0, 0, rows::exclusive(0.0), rows::none},
};
// The sizes (every row but the height) start disabled until a refresh says
// which of them the pin uses.
constexpr std::size_t sizeCount = 8;

// Each criterion takes the id of the matching row above under a key of its own; the tapered sizes
// have none.
constexpr rows::CriterionRow sizeCriteria[] = {{"findPinUniformLength", 204, 0},
                                               {"findPinUniformWidth", 205, 0},
                                               {"findPinUniformDiameter", 210, 0},
                                               {"findPinHeight", 201, 0}};
} // namespace

HeatSinkPinGeometryData::HeatSinkPinGeometryData(HeatSinkDataSet* owner, UnitProxy* lengthUnit)
    : HeatSinkData(owner), pinShape("pinShape", 202), pinStyle("pinStyle", 203), facets("facets", 209),
      sizes(*owner, sizeRows, {lengthUnit})
{
    for (Property* p : std::initializer_list<Property*>{&pinShape, &pinStyle, &facets})
        owner->insertProperty(p);
    for (std::size_t i = 0; i < sizeCount; ++i)
        sizes.at(i)->setEnabled(false);
    facets.setEnabled(false);
}

NumericValue<double>& HeatSinkPinGeometryData::widthInUse()
{
    if (isRectangular())
        return isUniform() ? uniformWidth() : taperBaseWidth();
    return isUniform() ? uniformDiameter() : taperBaseDiameter();
}

// A round pin measures the same both ways, so for it this returns the same object as widthInUse,
// and a change made through one shows in the other.
NumericValue<double>& HeatSinkPinGeometryData::lengthInUse()
{
    if (isRectangular())
        return isUniform() ? uniformLength() : taperBaseLength();
    return isUniform() ? uniformDiameter() : taperBaseDiameter();
}

void HeatSinkPinGeometryData::fillGroup(LogicalGroup& group)
{
    group.clearMembers();
    rows::appendValid(group, {&pinShape, &pinStyle});
    sizes.appendValid(group);
    rows::appendValid(group, {&facets});
}

void HeatSinkPinGeometryData::refreshDependentProperties()
{
    const bool rectangular = isRectangular();
    const bool uniform = isUniform();
    // The four cases exclude one another. A tapered round pin, for example, has taperBaseDiameter,
    // taperTipDiameter and facets on and the other sizes off; the height is not touched.
    uniformLength().setEnabled(rectangular && uniform);
    uniformWidth().setEnabled(rectangular && uniform);
    taperBaseLength().setEnabled(rectangular && !uniform);
    taperBaseWidth().setEnabled(rectangular && !uniform);
    taperTipWidth().setEnabled(rectangular && !uniform);
    uniformDiameter().setEnabled(!rectangular && uniform);
    taperBaseDiameter().setEnabled(!rectangular && !uniform);
    taperTipDiameter().setEnabled(!rectangular && !uniform);
    facets.setEnabled(!rectangular);
}

void HeatSinkPinGeometryData::appendFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, sizeCriteria, {rows::criteriaProxy<LengthUnit>()});
}

} // namespace qardata
