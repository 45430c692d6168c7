/*
 * Keeps the melting values of a material as a block that registers itself with the owning sheet.
 * One switch opens or closes the four values together through refresh. Two values use units owned
 * here and two use links lent by the caller, while the search criteria are built apart from any
 * block with fresh proxies.
 */
#include "datasets/attribute/PhaseChangeData.h"

#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {

using Id = PhaseChangeData::Id;

constexpr unsigned boolType = 2;

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { SpecificHeat, LatentHeat, Temperature, Band };

constexpr rows::NumericRow numericRows[] = {
    {"liquidSpecificHeat", Id::LiquidSpecificHeatId, 0.0, SpecificHeat, rows::inclusive(0.0), rows::none},
    {"latentHeat", Id::LatentHeatId, 0.0, LatentHeat, rows::inclusive(0.0), rows::none},
    // A melting temperature is bounded by nothing, not even absolute zero.
    {"meltTemperature", Id::MeltTemperatureId, 0.0, Temperature, rows::none, rows::none},
    // A material melts over a band of some width.
    {"meltTemperatureBand", Id::BandId, 0.0, Band, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow criteria[] = {
    {"liquidSpecificHeat", Id::LiquidSpecificHeatId, SpecificHeat},
    {"latentHeat", Id::LatentHeatId, LatentHeat},
    {"meltTemperature", Id::MeltTemperatureId, Temperature},
    {"meltTemperatureBand", Id::BandId, Band},
};

} // namespace

// The proxies must follow the order of Unit: the lent specific heat link is at 0 and the lent
// temperature link at 2. The owner must not be null, since it is dereferenced for the rows and the
// registrations.
PhaseChangeData::PhaseChangeData(DataSet* owner, UnitProxy* specificHeatLink, UnitProxy* temperatureLink)
    : enabled("phaseChangeEnabled", boolType, EnabledId, false), latentHeatUnit(0),
      latentHeatProxy(&latentHeatUnit), bandUnit(0), bandProxy(&bandUnit),
      numbers(*owner, numericRows, {specificHeatLink, &latentHeatProxy, temperatureLink, &bandProxy})
{
    owner->insertProperty(&enabled);
    // Only the block's own two units are registered here; the specific heat unit is already
    // registered by the material sheet.
    owner->addProperty(LatentHeatUnitId, &latentHeatUnit);
    owner->addProperty(BandUnitId, &bandUnit);
}

PhaseChangeData::~PhaseChangeData() = default;

void PhaseChangeData::refresh()
{
    const bool on = enabled.getStoredValue();
    for (NumericValue<double>* value :
         {&getLiquidSpecificHeat(), &getLatentHeat(), &getMeltTemperature(), &getMeltTemperatureBand()})
        value->setEnabled(on);
}

// Members are added without a validity check, so the block has the same five lines on each sheet.
void PhaseChangeData::addToGroup(Group& group)
{
    for (Property* p : std::initializer_list<Property*>{&enabled, &getLiquidSpecificHeat(), &getLatentHeat(),
                                                        &getMeltTemperature(), &getMeltTemperatureBand()})
        group.addMember(p);
}

void PhaseChangeData::getFindPropertyList(std::vector<Property*>& list)
{
    list.push_back(new Value<bool>("phaseChangeEnabled", boolType, EnabledId, false));
    // The band is a difference and has a unit type apart from the melting temperature: a width of
    // 10 K is 18 °F wide, whereas a temperature of 10 °C reads 50 °F.
    rows::appendCriteria(list, criteria,
                         {rows::criteriaProxy<SpecificHeatUnit>(), rows::criteriaProxy<SpecificEnergyUnit>(),
                          rows::criteriaProxy<TemperatureUnit>(), rows::criteriaProxy<TemperatureDifferenceUnit>()});
}

} // namespace qardata
