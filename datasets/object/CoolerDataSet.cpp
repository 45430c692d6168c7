/*
 * Describes a cooler's sheet: a flow type, a capacity limit and the numeric inputs that each
 * choice uses. The values sit in one row table, the capacity curve is a part with its own
 * properties, and the flow type is owned here but handed to the base class.
 * refreshDependentProperties turns inputs on or off from the current choices, so it must run after
 * the flow type, the set point location, the capacity limit or a flow limit changes.
 * getFindPropertyList builds separate search criteria under the same ids.
 */
#include "datasets/object/CoolerDataSet.h"

#include "datasets/heatsink/DerivedBounds.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Positions in the proxy list that the constructor passes to values; the two orders must agree.
enum Unit { TemperatureDifference, VolumeFlow, Temperature, Power };

// maxFlowRate and minFlowRate occur twice, so the keys alone do not tell the rows apart; the ids
// do, and the constructor adds a qualifier to each pair.
constexpr rows::NumericRow valueRows[] = {
    // A 20 F difference.
    {"temperatureDifference", 164, 11.11111, TemperatureDifference, rows::none, rows::none},
    // 2900 and 1450 cfm.
    {"maxFlowRate", 166, 1.368648, VolumeFlow, rows::exclusive(0.0), rows::none},
    {"minFlowRate", 167, 0.6843238, VolumeFlow, rows::exclusive(0.0), rows::none},
    // 2900 and 1150 cfm.
    {"maxFlowRate", 169, 1.368648, VolumeFlow, rows::exclusive(0.0), rows::none},
    {"minFlowRate", 170, 0.5427396, VolumeFlow, rows::exclusive(0.0), rows::none},
    {"targetTemperature", 171, 25.0, Temperature, rows::inclusive(-273.15), rows::none},
    {"temperatureSetPointValue", 173, 11.11111, Temperature, rows::inclusive(-273.15), rows::none},
    {"power", 176, 50000.0, Power, rows::inclusive(0.0), rows::none},
    {"airflow", 178, 0.0, VolumeFlow, rows::inclusive(0.0), rows::none},
    {"airflowReferenceExponent", 179, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
};

// The flow-type codes of the cooler's flows.
constexpr unsigned fixedCode = 0;
constexpr unsigned curveCode = 3;
constexpr unsigned differenceCode = 4;
constexpr unsigned remoteRackCode = 5;

// The capacity limits.
constexpr unsigned fixedCapacity = 1;
constexpr unsigned variableCapacity = 2;

const std::string& differenceQualifier()
{
    static const std::string text("temperatureDifference");
    return text;
}

const std::string& remoteRackQualifier()
{
    static const std::string text("remoteRack");
    return text;
}

// The flow of a controlled mode lies between its minimum and maximum, both
// exclusive, as the two stand now.
void renewFlowPair(NumericValue<double>& maximum, NumericValue<double>& minimum, bool enabled)
{
    maximum.setEnabled(enabled);
    minimum.setEnabled(enabled);
    // The limits follow the stored values, even for a disabled pair. With 1.368648 and 0.6843238
    // stored, the maximum must exceed 0.6843238 and the minimum must lie between 0 and 1.368648.
    derived::setMinimum(maximum, minimum.getStoredValue(), 1);
    derived::setMinimum(minimum, 0.0, 1);
    derived::setMaximum(minimum, maximum.getStoredValue(), 1);
}
} // namespace

CoolerDataSet::CoolerDataSet(AttributeNotifierInterface* notifier)
    : RecircBaseDataSet(notifier, "Cooler"), temperatureDifferenceUnit(0),
      temperatureDifferenceProxy(&temperatureDifferenceUnit), rackInletTemperature(168), temperatureUnit(0),
      temperatureProxy(&temperatureUnit), temperatureSetPoint("temperatureSetPoint"),
      temperatureSetPointLocation(172), capactityLimitSplitter("capactityLimitSplitter"), capacityLimit(175),
      powerUnit(0), powerProxy(&powerUnit),
      capacityCurve(notifier, &powerProxy, &powerUnit, &temperatureProxy, &temperatureUnit),
      ownFlowType(std::make_unique<CoolerFlowTypeEnum>(163)),
      values(*this, valueRows, {&temperatureDifferenceProxy, &volumeFlowProxy, &temperatureProxy, &powerProxy})
{
    // ownFlowType keeps the ownership; the base class works through the raw pointer it is given
    // here.
    adoptFlowType(ownFlowType.get());
    addProperty(174, &temperatureUnit);
    addProperty(165, &temperatureDifferenceUnit);
    addProperty(177, &powerUnit);
    insertProperty(&rackInletTemperature);
    insertProperty(&temperatureSetPointLocation);
    insertProperty(&capacityLimit);
    differenceMaxFlowRate().setVariableName(differenceQualifier());
    differenceMinFlowRate().setVariableName(differenceQualifier());
    remoteRackMaxFlowRate().setVariableName(remoteRackQualifier());
    remoteRackMinFlowRate().setVariableName(remoteRackQualifier());
}

// Members are destroyed before the base part, so ownFlowType frees the enum while flowType would
// still point to it. Clearing the pointer keeps the base destructor from reaching a dead object.
CoolerDataSet::~CoolerDataSet() { flowType = nullptr; }

void CoolerDataSet::resetAllStates() { RecircBaseDataSet::resetAllStates(); }

void CoolerDataSet::setAllModified()
{
    RecircBaseDataSet::setAllModified();
    // The capacity curve is applied with the rest of the sheet; left out, a
    // sheet applied as a whole would drop the unit's curve.
    capacityCurve.setAllModified();
}

Property* CoolerDataSet::getProperty(unsigned id)
{
    // The curve is asked only when the base finds nothing, so a base property wins if an id is in
    // both.
    if (Property* found = RecircBaseDataSet::getProperty(id))
        return found;
    return capacityCurve.getProperty(id);
}

void CoolerDataSet::fillPropertySheet(PropertySheet* sheet)
{
    openConstructionGroup(sheet);
    rows::appendValid(constructionData,
                      {&temperatureDifference(), &differenceMaxFlowRate(), &differenceMinFlowRate(),
                       &rackInletTemperature, &remoteRackMaxFlowRate(), &remoteRackMinFlowRate(),
                       &targetTemperature(), &temperatureSetPoint, &temperatureSetPointLocation,
                       &temperatureSetPointValue(), &capactityLimitSplitter, &capacityLimit, &power(), &airflow(),
                       &airflowReferenceExponent()});
    capacityCurve.addToGroup(constructionData);
    // This goes straight to LocationDataSet, past the RecircBaseDataSet level, so the construction
    // group has to be opened and filled above.
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* CoolerDataSet::createNew() { return new CoolerDataSet(attachments.getAttributeNotifier()); }

void CoolerDataSet::refreshDependentProperties()
{
    const unsigned code = getFlowTypeCode();
    // The two flags are true and false for code 0, both true for code 3, and both false for codes
    // 4 and 5.
    refreshFlowInputs(code, code == fixedCode || code == curveCode, code == curveCode);

    temperatureDifference().setEnabled(code == differenceCode);
    renewFlowPair(differenceMaxFlowRate(), differenceMinFlowRate(), code == differenceCode);
    renewFlowPair(remoteRackMaxFlowRate(), remoteRackMinFlowRate(), code == remoteRackCode);
    targetTemperature().setEnabled(code == remoteRackCode);
    rackInletTemperature.setEnabled(code == remoteRackCode);

    // Only the supply side can steer a set-point controlled flow, and a set
    // point at the return rules those flows out.
    temperatureSetPointLocation.setVariant(code != fixedCode && code != curveCode);
    // The cast gives null, and the step is skipped, when flowType is null or points to another
    // kind of enum.
    if (auto* coolerChoice = dynamic_cast<CoolerFlowTypeEnum*>(flowType))
        coolerChoice->setVariant(temperatureSetPointLocation.getIndex() == 1);

    const unsigned limit = capacityLimit.getIndex();
    // Index 1 enables only the power, index 2 the airflow, its exponent and the curve; any other
    // index disables all four.
    power().setEnabled(limit == fixedCapacity);
    airflow().setEnabled(limit == variableCapacity);
    airflowReferenceExponent().setEnabled(limit == variableCapacity);
    capacityCurve.enableCurve(limit == variableCapacity);
}

// The criteria are new objects with starting values of their own, so filling them in does not
// touch a sheet. Their flow keys spell out the control mode, where the sheet tells the pairs apart
// by qualifier.
void CoolerDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface*)
{
    RecircBaseDataSet::getFindPropertyList(list);
    UnitProxy* difference = rows::criteriaProxy<TemperatureDifferenceUnit>();
    UnitProxy* flow = rows::criteriaProxy<VolRateUnit>();
    UnitProxy* temperature = rows::criteriaProxy<TemperatureUnit>();
    auto add = [&list](const char* key, unsigned id, double value, UnitProxy* unit) {
        list.push_back(new NumericValue<double>(key, rows::doubleType, id, value, unit));
    };
    list.push_back(new CoolerFlowTypeEnum(163));
    add("temperatureDifference", 164, 11.11111, difference);
    add("temperatureDifferenceSetPointMaxFlowRate", 166, 1.368648, flow);
    add("temperatureDifferenceSetPointMinFlowRate", 167, 0.6843238, flow);
    list.push_back(new RackInletTempPointTypeEnum(168));
    add("remoteRackTemperatureControlMaxFlowRate", 169, 1.368648, flow);
    add("remoteRackTemperatureControlMinFlowRate", 170, 0.5427396, flow);
    add("targetTemperature", 171, 25.0, temperature);
    list.push_back(new CRACChildUnitTypeEnum(172));
    add("temperatureSetPointValue", 173, 11.11111, temperature);
    list.push_back(new CapacityLimitTypeEnum(175));
    add("power", 176, 50000.0, rows::criteriaProxy<PowerUnit>());
    add("airflow", 178, 0.0, flow);
    add("airflowReferenceExponent", 179, 0.0, nullptr);
}

} // namespace qardata
