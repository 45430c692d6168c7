/*
 * Builds and maintains the area and resistance values for a ball or pin connection between a
 * package and its board. A constant table of rows creates the numeric values, and the references
 * in the class give them names. On refresh, the chosen coverage decides which areas and
 * resistances are enabled, and the body part supplies the footprint that caps both areas. A
 * refresh is needed after the coverage or the body size changes, because nothing here recomputes
 * the limits by itself.
 */
#include "datasets/compact/CompactComponentBallsPinsData.h"

#include "datasets/compact/CompactBounds.h"
#include "datasets/compact/CompactComponentBodyData.h"
#include "datasets/compact/CompactComponentDataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

namespace qardata {

namespace {
using Id = CompactComponentBallsPinsData::Id;
// These are positions in the unit lists given to the constructor and to getFindPropertyList, area
// first. Changing the order in one place alone would attach areas to resistance units.
enum Unit : int { Area = 0, Resistance };

// The constructor binds its references by row position, so a row inserted in the middle shifts
// each later at() index. Only the last row has an upper limit and no unit: its factor stays
// between 0 and 1, both included.
constexpr rows::NumericRow valueRows[] = {
    {"standoffAreaInnerBallsPins", Id::InnerAreaId, 0.0, Area, rows::inclusive(0.0), rows::none},
    {"standoffAreaOuterBallsPins", Id::OuterAreaId, 0.0, Area, rows::inclusive(0.0), rows::none},
    {"interconnectInnerBallsPins", Id::InnerResistanceId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"interconnectOuterBallsPins", Id::OuterResistanceId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"interconnectTotalBallsPins", Id::TotalResistanceId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"calculationFactor", Id::CalculationFactorId, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
};

// The total resistance and the calculation factor have no row here and so cannot be searched for.
constexpr rows::CriterionRow criteria[] = {{"verboseStandoffAreaInnerBallsPins", Id::InnerAreaId, Area},
                                           {"verboseStandoffAreaOuterBallsPins", Id::OuterAreaId, Area},
                                           {"verboseInterconnectInnerBallsPins", Id::InnerResistanceId, Resistance},
                                           {"verboseInterconnectOuterBallsPins", Id::OuterResistanceId, Resistance}};

// Coverage codes: the index itself, with an index past the list read as
// both areas.
constexpr int fullCoverage = 0;
constexpr int peripheralCoverage = 1;
constexpr int innerCoverage = 2;
constexpr int bothCoverage = 3;
} // namespace

// The references are bound from values.at(), so values must stay declared ahead of them in the
// class: members are initialised in declaration order, not in the order of this list.
CompactComponentBallsPinsData::CompactComponentBallsPinsData(CompactComponentDataSet& owner, UnitProxy* area,
                                                             UnitProxy* resistance)
    : CompactComponentData(owner), ballPinsCoverage("ballPinsCoverage", CoverageId),
      numberOfSideNodes("numberOfSideNodes", SideNodesId), standoffAreaOfBallsPins("standoffAreaOfBallsPins"),
      values(owner, valueRows, {area, resistance}),
      standoffAreaInnerBallsPins(*values.at(0)), standoffAreaOuterBallsPins(*values.at(1)),
      interconnectResistanceToPcb("interconnectResistanceToPcb"), interconnectInnerBallsPins(*values.at(2)),
      interconnectOuterBallsPins(*values.at(3)), interconnectTotalBallsPins(*values.at(4)),
      caseTemperature("caseTemperature"), calculationFactor(*values.at(5))
{
    owner.insertProperty(&ballPinsCoverage);
    owner.insertProperty(&numberOfSideNodes);
}

CompactComponentBallsPinsData::~CompactComponentBallsPinsData() = default;

void CompactComponentBallsPinsData::fillGroup(Group& group)
{
    rows::appendValid(group, {&ballPinsCoverage, &numberOfSideNodes, &standoffAreaOfBallsPins,
                              &standoffAreaInnerBallsPins, &standoffAreaOuterBallsPins, &interconnectResistanceToPcb,
                              &interconnectInnerBallsPins, &interconnectOuterBallsPins, &interconnectTotalBallsPins,
                              &caseTemperature, &calculationFactor});
}

// Full coverage (0) enables the single total resistance and hides the areas with their separator.
// Code 3 makes both inner and outer true, so both areas and both resistances open while the total
// closes.
void CompactComponentBallsPinsData::refreshDependentProperties()
{
    const int coverage = CCBallsPinsCoverageEnum::indexToModelCode(ballPinsCoverage.getIndex());
    const bool full = coverage == fullCoverage;
    const bool inner = coverage == innerCoverage || coverage == bothCoverage;
    const bool outer = coverage == peripheralCoverage || coverage == bothCoverage;
    // Without a body part the footprint stays 0, which limits both areas to 0. A body of 0.1 by
    // 0.05 gives a maximum of 0.005 for each area on its own; their sum is not checked.
    double footprint = 0.0;
    if (const CompactComponentBodyData* body = getBodyData())
        footprint = body->bodyLengthX0.getStoredValue() * body->bodyWidthY0.getStoredValue();
    standoffAreaOfBallsPins.setEnabled(!full);
    standoffAreaInnerBallsPins.setEnabled(inner);
    compact::setDerivedMaximum(standoffAreaInnerBallsPins, footprint, 2);
    standoffAreaOuterBallsPins.setEnabled(outer);
    compact::setDerivedMaximum(standoffAreaOuterBallsPins, footprint, 2);
    interconnectInnerBallsPins.setEnabled(inner);
    interconnectOuterBallsPins.setEnabled(outer);
    interconnectTotalBallsPins.setEnabled(full);
}

// No sheet exists in a static call, so the unit proxies come from criteriaProxy, listed in the
// order of Unit.
void CompactComponentBallsPinsData::getFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, criteria, {rows::criteriaProxy<AreaUnit>(), rows::criteriaProxy<ResistanceUnit>()});
}

} // namespace qardata
