/*
 * Builds the resistivity block inside a sheet it does not own: the law's type, five numbers and
 * three unit choices, all registered with the owner under fixed ids. Two independent switches act
 * on it. Validity comes from the host's product and decides what addToGroup shows, so
 * setValidFromNotifier has to run before the group is filled. The enabled state comes from the
 * stored law through refresh, which also ties the low and high temperatures to each other.
 */
#include "datasets/attribute/ElectricalResistivityData.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

#include <cmath>

namespace qardata {

namespace {

using Id = ElectricalResistivityData::Id;

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Resistivity, Coefficient, Temperature };

// In degrees Celsius, the unit in which the table's three temperatures are stored.
constexpr double absoluteZero = -273.15;
constexpr unsigned inclusive = 2;

// The fourth column is a position in the proxy list, so the Unit enum, the constructor's list and
// the one in getFindPropertyList must keep the same order. The coefficient has no limits because
// resistivity may also fall as temperature rises.
constexpr rows::NumericRow numericRows[] = {
    {"resistivity", Id::ResistivityId, 0.0, Resistivity, rows::inclusive(0.0), rows::none},
    {"resistivityCoeff", Id::CoefficientId, 0.0, Coefficient, rows::none, rows::none},
    {"resistivityTref", Id::ReferenceTemperatureId, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"resistivityTlow", Id::LowTemperatureId, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"resistivityThigh", Id::HighTemperatureId, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
};

constexpr rows::CriterionRow criteria[] = {
    {"resistivity", Id::ResistivityId, Resistivity},
    {"findResistivityCoeff", Id::CoefficientId, Coefficient},
    {"findResistivityTref", Id::ReferenceTemperatureId, Temperature},
    {"resistivityTlow", Id::LowTemperatureId, Temperature},
    {"resistivityThigh", Id::HighTemperatureId, Temperature},
};

// One object serves every block in the process, so the first notifier asked settles the answer
// even for blocks that hold another notifier.
KeptHostAnswer thermalProduct(&AttributeNotifierInterface::isThermalProduct);

} // namespace

ElectricalResistivityData::ElectricalResistivityData(DataSet* owner, AttributeNotifierInterface* host)
    : resistivityType(0, "electricalResistivity", TypeId), resistivityUnit(0), resistivityProxy(&resistivityUnit),
      coefficientUnit(0), coefficientProxy(&coefficientUnit), temperatureUnit(0),
      temperatureProxy(&temperatureUnit),
      numbers(*owner, numericRows, {&resistivityProxy, &coefficientProxy, &temperatureProxy}), notifier(host)
{
    owner->insertProperty(&resistivityType);
    owner->addProperty(ResistivityUnitId, &resistivityUnit);
    owner->addProperty(CoefficientUnitId, &coefficientUnit);
    owner->addProperty(TemperatureUnitId, &temperatureUnit);
}

ElectricalResistivityData::~ElectricalResistivityData() = default;

void ElectricalResistivityData::setValidFromNotifier()
{
    // The three unit properties keep their validity, as only the type and the numbers are switched
    // here.
    const bool shown = thermalProduct.get(notifier);
    for (Property* p : std::initializer_list<Property*>{&resistivityType, &getResistivity(), &getCoefficient(),
                                                        &getReferenceTemperature(), &getLowTemperature(),
                                                        &getHighTemperature()})
        p->setValid(shown);
}

// Code 0 is the constant law; every other stored code opens the temperature terms.
void ElectricalResistivityData::refresh() { setTemperatureDependentEnabled(resistivityType.getStoredValue() != 0); }

void ElectricalResistivityData::setTemperatureDependentEnabled(bool enabled)
{
    NumericValue<double>& low = getLowTemperature();
    NumericValue<double>& high = getHighTemperature();
    getCoefficient().setEnabled(enabled);
    getReferenceTemperature().setEnabled(enabled);
    low.setEnabled(enabled);
    high.setEnabled(enabled);

    // A pair that may meet but not cross. The model may hold values that
    // are no temperature at all; such a value bounds nothing.
    const double lowValue = low.getStoredValue();
    const double highValue = high.getStoredValue();
    // With 20 stored as low and 100 as high, low may rise to 100 and high may fall to 20, equality
    // included. If high is not finite, low keeps its earlier maximum while high still gets 20 as
    // its minimum. This happens even when the terms are disabled.
    if (std::isfinite(highValue))
        low.setMaximum(highValue, inclusive, "lowTemperatureHighTemperature");
    if (std::isfinite(lowValue))
        high.setMinimum(lowValue, inclusive, "highTemperatureLowTemperature");
}

void ElectricalResistivityData::addToGroup(Group& group)
{
    rows::appendValid(group, {&resistivityType, &getResistivity(), &getCoefficient(), &getReferenceTemperature(),
                              &getLowTemperature(), &getHighTemperature()});
}

void ElectricalResistivityData::getFindPropertyList(std::vector<Property*>& list)
{
    // Needs no sheet: the criteria are new objects with the sheet's ids, and the three
    // temperatures share one proxy.
    list.push_back(new CVEnum(0, "electricalResistivity", TypeId));
    rows::appendCriteria(list, criteria,
                         {rows::criteriaProxy<ElectricalResistanceUnit>(),
                          rows::criteriaProxy<ElectricalResistanceCoeffUnit>(),
                          rows::criteriaProxy<TemperatureUnit>()});
}

} // namespace qardata
