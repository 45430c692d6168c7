/*
 * Keeps the values of all thermal models side by side on one sheet and lets the stored model
 * decide which can be edited. The constructor registers choices, units and numeric rows under
 * their ids, the fill lists them in an order of its own, and updateEnabledStates then opens the
 * values of one model at a time. Scaling goes by the stored model too and changes a single value.
 * The search criteria are separate objects that carry the sheet's ids.
 */
#include "datasets/attribute/ThermalDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Power, PowerArea, Temperature, Current, Voltage };

constexpr double absoluteZero = -273.15;

// Both powers have the key totalPower, so only the id tells these two rows apart. Powers, current
// and voltage have no bounds, which keeps negative numbers in range; the temperature alone has a
// lower limit.
constexpr rows::NumericRow numericRows[] = {
    {"totalPower", ThermalDataSet::ConductionPowerId, 0.0, Power, rows::none, rows::none},
    {"totalPower", ThermalDataSet::FixedHeatFlowPowerId, 0.0, Power, rows::none, rows::none},
    {"powerArea", ThermalDataSet::PowerAreaId, 0.0, PowerArea, rows::none, rows::none},
    {"fixedTemperature", ThermalDataSet::FixedTemperatureId, 0.0, Temperature, rows::inclusive(absoluteZero),
     rows::none},
    {"current", ThermalDataSet::CurrentId, 0.0, Current, rows::none, rows::none},
    {"voltage", ThermalDataSet::VoltageId, 0.0, Voltage, rows::none, rows::none},
};

// Thermal-model and choice indices the enabled states depend on.
constexpr unsigned conduction = 0;
constexpr unsigned fixedTemperature = 1;
constexpr unsigned fixedHeatFlow = 2;
constexpr unsigned jouleHeating = 3;
constexpr unsigned totalPowerSpecified = 1;
constexpr unsigned voltageDriven = 1;

} // namespace

// The proxies are declared before numbers, so they are finished objects when the rows are built.
// Their order must match the Unit enum, where Current (3) picks currentProxy.
ThermalDataSet::ThermalDataSet(AttributeNotifierInterface* notifier)
    : AttributeDataSet("Thermal"), thermalModel(ThermalModelId), powerUnit(0), powerProxy(&powerUnit),
      powerAreaUnit(0), powerAreaProxy(&powerAreaUnit), temperatureUnit(0), temperatureProxy(&temperatureUnit),
      currentUnit(0), currentProxy(&currentUnit), voltageUnit(0), voltageProxy(&voltageUnit),
      numbers(*this, numericRows, {&powerProxy, &powerAreaProxy, &temperatureProxy, &currentProxy, &voltageProxy}),
      powerSpecification("powerSpecification", PowerSpecificationId),
      electricalFlowType("electricalFlowType", ElectricalFlowTypeId),
      electricalFlowDirection("electricalFlowDirection", ElectricalFlowDirectionId),
      transientAttribute("transientAttribute", notifier, TransientKind, TransientAttributeId)
{
    insertProperty(&thermalModel);
    insertProperty(&powerSpecification);
    insertProperty(&electricalFlowType);
    insertProperty(&electricalFlowDirection);
    insertProperty(&transientAttribute);
    addProperty(PowerUnitId, &powerUnit);
    addProperty(PowerAreaUnitId, &powerAreaUnit);
    addProperty(TemperatureUnitId, &temperatureUnit);
    addProperty(CurrentUnitId, &currentUnit);
    addProperty(VoltageUnitId, &voltageUnit);
}

ThermalDataSet::~ThermalDataSet() = default;

void ThermalDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    // The listed order is set here and not by the row table: the power per area comes before the
    // two total powers.
    rows::appendValid(getAttributeGroup(),
                      {&thermalModel, &powerSpecification, &getPowerArea(), &getConductionPower(),
                       &getFixedHeatFlowPower(), &getFixedTemperature(), &electricalFlowType, &getCurrent(),
                       &getVoltage(), &electricalFlowDirection, &transientAttribute});
}

// The sheet keeps no notifier member of its own, so it is read back from the attachment.
DataSet* ThermalDataSet::createNew() { return new ThermalDataSet(transientAttribute.getResolver()); }

// A conduction power of 50 scaled by 2 is set to 100. A fixed heat flow sheet returns early,
// although its power has the same key.
void ThermalDataSet::scalePower(double factor)
{
    if (thermalModel.getStoredValue() != conduction)
        return;
    NumericValue<double>& power = getConductionPower();
    power.setModifiedValue(power.getStoredValue() * factor);
}

// With model 2 and power choice 1, the power choice and the fixed heat flow power open and the
// power per area closes; with choice 0 the two values swap. With model 3, the direction and the
// flow type open, and flow type 1 opens the voltage, any other the current.
void ThermalDataSet::updateEnabledStates()
{
    const unsigned model = thermalModel.getStoredValue();
    // A model that this product does not offer (Joule heating outside the
    // thermal product) is not taken into the sheet: the choice stays unset
    // while the attribute filled the rest. The values of no model are then
    // open to edits, so that none is written under a model the attribute
    // does not have; picking a model opens them again on the next fill.
    const bool modelTaken = thermalModel.getState() != StateUnset || powerSpecification.getState() == StateUnset;
    // modelTaken is false only when the model is unset while the power choice is set. On an empty
    // sheet both are unset, so it is true and the stored model decides.
    const bool heatFlow = modelTaken && model == fixedHeatFlow;
    const bool joule = modelTaken && model == jouleHeating;
    const bool totalSpecified = powerSpecification.getStoredValue() == totalPowerSpecified;
    const bool voltage = electricalFlowType.getStoredValue() == voltageDriven;

    // The model choice and the transient attachment are left out below, so this method does not
    // close them even when modelTaken is false.
    getConductionPower().setEnabled(modelTaken && model == conduction);
    getFixedTemperature().setEnabled(modelTaken && model == fixedTemperature);
    powerSpecification.setEnabled(heatFlow);
    getFixedHeatFlowPower().setEnabled(heatFlow && totalSpecified);
    getPowerArea().setEnabled(heatFlow && !totalSpecified);
    electricalFlowDirection.setEnabled(joule);
    electricalFlowType.setEnabled(joule);
    getVoltage().setEnabled(joule && voltage);
    getCurrent().setEnabled(joule && !voltage);
}

void ThermalDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    UnitProxy* power = rows::criteriaProxy<PowerUnit>();
    UnitProxy* powerArea = rows::criteriaProxy<PowerAreaUnit>();
    UnitProxy* temperature = rows::criteriaProxy<TemperatureUnit>();
    UnitProxy* current = rows::criteriaProxy<CurrentUnit>();
    UnitProxy* voltage = rows::criteriaProxy<VoltageUnit>();
    // The order must be that of the Unit enum, which the rows below use as an index. As a named
    // local, the list keeps its array alive until the method returns, so all three appendCriteria
    // calls can read it.
    const std::initializer_list<UnitProxy*> proxies = {power, powerArea, temperature, current, voltage};

    // The criteria keep the sheet's ids, so that a constraint on one tests
    // the property of that id; the choices sit between the values.
    static constexpr rows::CriterionRow modelValues[] = {
        {"findConductionTotalPower", ConductionPowerId, Power}, {"fixedTemperature", FixedTemperatureId, Temperature}};
    static constexpr rows::CriterionRow heatFlowValues[] = {
        {"findPowerArea", PowerAreaId, PowerArea}, {"findFixedHeatFlowTotalPower", FixedHeatFlowPowerId, Power}};
    static constexpr rows::CriterionRow electricalValues[] = {{"findCurrent", CurrentId, Current},
                                                              {"findVoltage", VoltageId, Voltage}};

    list.push_back(new ThermalModelEnum(ThermalModelId));
    rows::appendCriteria(list, modelValues, proxies);
    list.push_back(new PowerTypeEnum("findPowerSpecification", PowerSpecificationId));
    rows::appendCriteria(list, heatFlowValues, proxies);
    list.push_back(new ElectricalFlowTypeEnum("findElectricalFlowType", ElectricalFlowTypeId));
    rows::appendCriteria(list, electricalValues, proxies);
    list.push_back(new ElectricalDirectionEnum("findElectricalFlowDirection", ElectricalFlowDirectionId));
}

} // namespace qardata
