/*
 * Publishes the board's computed results as flagged values built from one constant table. A second
 * table with the same keys and ids supplies the search criteria. Rows name their unit by an index
 * into a list of proxies, so the tables, the unit enum and the proxy lists have to agree.
 */
#include "datasets/pcb/PCBSummaryData.h"

#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {
// Index into the proxy lists given to the constructor's values and to appendCriteria: Power 0,
// Length 1, Conductivity 2. A new unit needs the same place in both lists.
enum Unit : int { Power = 0, Length, Conductivity };
using Id = PCBSummaryData::Id;

// The values keep the framework's own bounds: the board computes them.
constexpr rows::NumericRow valueRows[] = {
    {"totalPower", Id::TotalPowerId, 0.0, Power, rows::none, rows::none},
    {"topMeanHeight", Id::TopMeanHeightId, 0.0, Length, rows::none, rows::none},
    {"topPercentageCoverage", Id::TopCoverageId, 0.0, rows::noUnit, rows::none, rows::none},
    {"bottomMeanHeight", Id::BottomMeanHeightId, 0.0, Length, rows::none, rows::none},
    {"bottomPercentageCoverage", Id::BottomCoverageId, 0.0, rows::noUnit, rows::none, rows::none},
    {"inPlaneConductivity", Id::InPlaneConductivityId, 0.0, Conductivity, rows::none, rows::none},
    {"normalConductivity", Id::NormalConductivityId, 0.0, Conductivity, rows::none, rows::none},
};

constexpr rows::CriterionRow criteria[] = {
    {"totalPower", Id::TotalPowerId, Power},
    {"topMeanHeight", Id::TopMeanHeightId, Length},
    {"topPercentageCoverage", Id::TopCoverageId, rows::noUnit},
    {"bottomMeanHeight", Id::BottomMeanHeightId, Length},
    {"bottomPercentageCoverage", Id::BottomCoverageId, rows::noUnit},
    {"inPlaneConductivity", Id::InPlaneConductivityId, Conductivity},
    {"normalConductivity", Id::NormalConductivityId, Conductivity},
};
} // namespace

// Members are initialised in declaration order: units, then the proxies that point to them, then
// the values, then the references into those values. The references go by row position: at(3) is
// bottomMeanHeight because that is the fourth row of valueRows, so reordering the table means
// renumbering here.
PCBSummaryData::PCBSummaryData(DataSet& owner)
    : powerUnit(0), summaryLengthUnit("summaryLengthUnit", 0), conductivityUnit(0), powerProxy(&powerUnit),
      lengthProxy(&summaryLengthUnit), conductivityProxy(&conductivityUnit),
      values(owner, valueRows, {&powerProxy, &lengthProxy, &conductivityProxy}), totalPower(*values.at(0)),
      topMeanHeight(*values.at(1)), topPercentageCoverage(*values.at(2)), bottomMeanHeight(*values.at(3)),
      bottomPercentageCoverage(*values.at(4)), inPlaneConductivity(*values.at(5)), normalConductivity(*values.at(6))
{
    owner.addProperty(LengthUnitId, &summaryLengthUnit);
    owner.addProperty(PowerUnitId, &powerUnit);
    owner.addProperty(ConductivityUnitId, &conductivityUnit);
    powerUnit.setFlag(true);
    summaryLengthUnit.setFlag(true);
    conductivityUnit.setFlag(true);
    for (std::size_t i = 0; i < values.size(); ++i)
        values.at(i)->setFlag(true);
}

PCBSummaryData::~PCBSummaryData() = default;

void PCBSummaryData::fillGroup(Group& group) { values.appendValid(group); }

void PCBSummaryData::appendFindPropertyList(std::vector<Property*>& list)
{
    // A static call has no board's units to refer to, so the criteria take proxies made per unit
    // type.
    rows::appendCriteria(list, criteria,
                         {rows::criteriaProxy<PowerUnit>(), rows::criteriaProxy<LengthUnit>(),
                          rows::criteriaProxy<ConductivityUnit>()});
}

} // namespace qardata
