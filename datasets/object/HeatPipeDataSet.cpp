/*
 * Puts a heat pipe's thermal resistance and heat flow limit in a group ahead of its placement.
 * Both numbers come from one table of rows, which the constructor binds to named references, and
 * the search criteria reuse the same ids.
 */
#include "datasets/object/HeatPipeDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Positions in the proxy lists of both the constructor and getFindPropertyList, which must keep
// this order.
enum Unit : int { Resistance = 0, Power };

constexpr rows::NumericRow pipeRows[] = {
    {"effectiveThermalResistance", HeatPipeDataSet::EffectiveThermalResistanceId, 0.0, Resistance,
     rows::exclusive(0.0), rows::none},
    {"maximumHeatFlow", HeatPipeDataSet::MaximumHeatFlowId, 0.0, Power, rows::exclusive(0.0), rows::none},
};
constexpr rows::CriterionRow pipeCriteria[] = {
    {"effectiveThermalResistance", HeatPipeDataSet::EffectiveThermalResistanceId, Resistance},
    {"maximumHeatFlow", HeatPipeDataSet::MaximumHeatFlowId, Power},
};
} // namespace

HeatPipeDataSet::HeatPipeDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), resistanceUnit(0), resistanceProxy(&resistanceUnit), powerUnit(0),
      powerProxy(&powerUnit), numbers(*this, pipeRows, {&resistanceProxy, &powerProxy}),
      effectiveThermalResistance(*numbers.at(0)), maximumHeatFlow(*numbers.at(1)),
      constructionGroup("constructionData", "HeatPipe", 1)
{
    // Only the units are registered here; the numbers receive the data set itself through the
    // table's constructor.
    addProperty(ResistanceUnitId, &resistanceUnit);
    addProperty(PowerUnitId, &powerUnit);
}

HeatPipeDataSet::~HeatPipeDataSet() { constructionGroup.clearMembers(); }

void HeatPipeDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Cleared first so that a repeated fill does not add the two numbers again.
    constructionGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionGroup);
    numbers.appendValid(constructionGroup);
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* HeatPipeDataSet::createNew() { return new HeatPipeDataSet(attachments.getAttributeNotifier()); }

void HeatPipeDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, pipeCriteria,
                         {rows::criteriaProxy<ResistanceUnit>(), rows::criteriaProxy<PowerUnit>()});
}

} // namespace qardata
