/*
 * Holds the five ratings of one characterisation point and builds the matching search criteria.
 * Both tables are generated from a base id, so the same code serves two points on one sheet. The
 * constructor registers the values with the owner and labels them, value and fillGroup give access
 * to them, and the static appendFindPropertyList works without an instance.
 */
#include "datasets/object/TECHotSideData.h"

#include "properties/DataSet.h"
#include "properties/Group.h"

#include <array>

namespace qardata {

namespace {
// Unit positions in the proxy lists below.
enum Unit : int { Current = 0, Power, Temperature, TemperatureDifference, Voltage };

// Absolute zero in the base unit of temperatures, degrees Celsius.
constexpr double absoluteZero = -273.15;

// The row order must match Offset, because value uses the offset as an index. A base of 156 gives
// ids 156 to 160, so the next point can start at 161.
std::array<rows::NumericRow, 5> hotSideRows(unsigned base)
{
    return {{
        {"hotSideTemperature", base, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
        {"powerMax", base + 1, 0.0, Power, rows::inclusive(0.0), rows::none},
        {"deltaTempMax", base + 2, 0.0, TemperatureDifference, rows::inclusive(0.0), rows::none},
        {"currentMax", base + 3, 0.0, Current, rows::inclusive(0.0), rows::none},
        {"voltageMax", base + 4, 0.0, Voltage, rows::inclusive(0.0), rows::none},
    }};
}

// The unit column indexes the proxy list in appendFindPropertyList, which has to keep the order of
// Unit.
std::array<rows::CriterionRow, 5> hotSideCriteria(unsigned base)
{
    return {{
        {"hotSideTemperature", base, Temperature},
        {"hotSidePowerMax", base + 1, Power},
        {"hotSideDeltaTempMax", base + 2, TemperatureDifference},
        {"hotSideCurrentMax", base + 3, Current},
        {"hotSideVoltageMax", base + 4, Voltage},
    }};
}

// In the order of the units array in the constructor; the numbers equal the sheet's own unit ids.
constexpr unsigned unitIds[] = {148, 149, 150, 151, 152};
} // namespace

TECHotSideData::TECHotSideData(DataSet& owner, unsigned baseId, std::string label_, UnitProxy* current,
                               UnitProxy* power, UnitProxy* temperature, UnitProxy* temperatureDifference,
                               UnitProxy* voltage)
    : currentUnit(0), powerUnit(0), temperatureUnit(0), temperatureDifferenceUnit(0), voltageUnit(0),
      label(std::move(label_)),
      values(owner, hotSideRows(baseId).data(), 5, {current, power, temperature, temperatureDifference, voltage})
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values.at(i)->setVariableName(label);
    // Offered under the sheet's unit ids, which the sheet has taken already.
    Property* units[] = {&currentUnit, &powerUnit, &temperatureUnit, &temperatureDifferenceUnit, &voltageUnit};
    for (unsigned i = 0; i < 5; ++i)
        owner.addProperty(unitIds[i], units[i]);
}

TECHotSideData::~TECHotSideData() = default;

void TECHotSideData::fillGroup(Group& group) const { values.appendValid(group); }

void TECHotSideData::appendFindPropertyList(std::vector<Property*>& list, unsigned baseId, std::string label)
{
    // Marks where this point's criteria begin, so that the label goes on those alone: with 12
    // entries already present, indexes 12 to 16 are labelled.
    const std::size_t first = list.size();
    rows::appendCriteria(list, hotSideCriteria(baseId).data(), 5,
                         {rows::criteriaProxy<CurrentUnit>(), rows::criteriaProxy<PowerUnit>(),
                          rows::criteriaProxy<TemperatureUnit>(), rows::criteriaProxy<TemperatureDifferenceUnit>(),
                          rows::criteriaProxy<VoltageUnit>()});
    for (std::size_t i = first; i < list.size(); ++i)
        list[i]->setVariableName(label);
}

} // namespace qardata
