/*
 * Holds the part of the sheet that recirculating devices have in common: volume flow rate,
 * pressure, thermostat sensor position and fan curve. A derived sheet passes its flow-type choice
 * to adoptFlowType() and, when refreshing, its code to refreshFlowInputs(). The fan curve is a
 * data set of its own inside this one, so lookups and state changes over the whole sheet are
 * forwarded to it as well.
 */
#include "datasets/object/RecircBaseDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// The flow-type code of a fan curve: the only flow that the curve drives.
constexpr unsigned curveFlowType = 3;

// The fourth column picks the proxy from the list given to flow in the constructor: 0 is volume
// flow, 1 is pressure. Zero itself is outside both ranges.
constexpr rows::NumericRow flowRows[] = {
    {"volumeFlowRate", RecircBaseDataSet::VolumeFlowRateId, 0.008, 0, rows::exclusive(0.0), rows::none},
    {"pressure", RecircBaseDataSet::PressureId, 0.008, 1, rows::exclusive(0.0), rows::none},
};

constexpr rows::CriterionRow flowCriteria[] = {{"openVolumeFlowRate", RecircBaseDataSet::VolumeFlowRateId, 0},
                                               {"pressureAtStagnation", RecircBaseDataSet::PressureId, 1}};
} // namespace

RecircBaseDataSet::RecircBaseDataSet(AttributeNotifierInterface* notifier, const std::string& tabTitle)
    : LocationDataSet(notifier), volRateUnit(0), volumeFlowProxy(&volRateUnit), pressureUnit(0),
      pressureProxy(&pressureUnit), sensorLengthUnit("sensorLengthUnit", 0), sensorProxy(&sensorLengthUnit),
      thermostatLocation("thermostatLocationXo", "thermostatLocationYo", "thermostatLocationZo", 0.0, 0.0, 0.0,
                         &sensorProxy),
      fanCurve(notifier, &pressureProxy, &pressureUnit, &volumeFlowProxy, &volRateUnit),
      constructionData("constructionData", tabTitle, 1), flow(*this, flowRows, {&volumeFlowProxy, &pressureProxy})
{
    addProperty(VolRateUnitId, &volRateUnit);
    addProperty(PressureUnitId, &pressureUnit);
    addProperty(SensorLengthUnitId, &sensorLengthUnit);
    addProperty(ThermostatLocationId, &thermostatLocation);
    // The coordinates are also registered one by one, so i = 0, 1, 2 gives the ids 155, 156 and
    // 157, which have to stay consecutive.
    for (unsigned i = 0; i < 3; ++i)
        addProperty(ThermostatLocationXoId + i, thermostatLocation.getMember(i));
    // Every recirculating device belongs to aisle and cooler groups.
    createGroupAttachmentDataSet();
}

// flow and separator are declared after constructionData and so are destroyed before it; emptying
// the group here drops its pointers to them in time.
RecircBaseDataSet::~RecircBaseDataSet() { constructionData.clearMembers(); }

void RecircBaseDataSet::resetAllStates()
{
    LocationDataSet::resetAllStates();
    fanCurve.resetAllStates();
}

void RecircBaseDataSet::setAllModified()
{
    fanCurve.setAllModified();
    LocationDataSet::setAllModified();
}

Property* RecircBaseDataSet::getProperty(unsigned id)
{
    // The sheet's own map is asked first, so an id present in both resolves to the sheet's
    // property.
    if (Property* own = DataSet::getProperty(id))
        return own;
    return fanCurve.getProperty(id);
}

void RecircBaseDataSet::setAllPropertyFlags(bool flag)
{
    fanCurve.setAllPropertyFlags(flag);
    LocationDataSet::setAllPropertyFlags(flag);
}

void RecircBaseDataSet::refreshDependentProperties() {}

// The fallback 0 is also the code of the fixed flow rate in the rack and recirculation sheets.
unsigned RecircBaseDataSet::getFlowTypeCode() const { return flowType ? flowType->modelGetValue() : 0; }

void RecircBaseDataSet::adoptFlowType(RecircBaseFlowTypeEnum* choice)
{
    flowType = choice;
    insertProperty(choice);
}

void RecircBaseDataSet::refreshFlowInputs(unsigned code, bool flowEnabled, bool pressureEnabled)
{
    // Pressure can be enabled without the curve: the recirculation device's code 2 enables both
    // inputs, yet only code 3 sets the flags and turns the curve on.
    const bool curve = code == curveFlowType;
    volumeFlowRate().setEnabled(flowEnabled);
    pressure().setEnabled(pressureEnabled);
    volumeFlowRate().setFlag(curve);
    pressure().setFlag(curve);
    fanCurve.enableCurve(curve);
}

void RecircBaseDataSet::openConstructionGroup(PropertySheet* sheet)
{
    // Emptying first keeps a second fill from listing the members twice.
    constructionData.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionData);
    rows::appendValid(constructionData, {flowType, &volumeFlowRate(), &pressure()});
    fanCurve.addToGroup(constructionData);
}

void RecircBaseDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    // The proxies must follow the last column of flowCriteria, volume flow first and pressure
    // second.
    rows::appendCriteria(list, flowCriteria, {rows::criteriaProxy<VolRateUnit>(), rows::criteriaProxy<PressureUnit>()});
}

} // namespace qardata
