/*
 * Holds the temperature properties of a transient attribute and enters the switch, the temperature
 * unit and the monitor point into the sheet it is given. The stored value of the switch decides
 * whether the monitor point and the curve are enabled. A monitor point arrives as a serial, is
 * looked up in the host's node list and is passed to the node property either as first value or as
 * edit. State, modified and flag calls made here reach only the curve sheet.
 */
#include "datasets/transient/TransientActivationProperties.h"

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/NodeListInterface.h"

namespace qardata {

namespace {
// Equality is built from the ordering alone: two serials are the same when neither is less than
// the other.
bool isNullSerial(const qarserial& s)
{
    const qarserial none{0, 0, 0, 0};
    return !(s < none) && !(none < s);
}
} // namespace

// The initialisers depend on the declaration order: the proxy points to the unit, and the curve
// sheet takes the addresses of both, so these members must not be reordered.
TransientActivationProperties::TransientActivationProperties(DataSet& sheet, AttributeNotifierInterface* notifier_,
                                                             NodeListInterface* nodeList)
    : activateTemperature("activateTemperature", 2, 2181, false), temperatureUnit(0u),
      temperatureUnitProxy(&temperatureUnit), temperatureCurveSheet(&temperatureUnitProxy, &temperatureUnit),
      monitorPointList(monitorPointType, nodeList), associateMonitorPoint("associateMonitorPoint"), notifier(notifier_)
{
    associateMonitorPoint.setNodeContext(&monitorPointList);
    monitorPointList.setExclusive(false);
    sheet.insertProperty(&activateTemperature);
    sheet.insertProperty(&temperatureUnit);
    sheet.insertProperty(&associateMonitorPoint);
}

TransientActivationProperties::~TransientActivationProperties() = default;

void TransientActivationProperties::addToGroup(Group& group)
{
    // A property that is not valid is left out of the group, while the curve sheet is always asked
    // to add its own.
    if (activateTemperature.isValid())
        group.addMember(&activateTemperature);
    if (associateMonitorPoint.isValid())
        group.addMember(&associateMonitorPoint);
    temperatureCurveSheet.addToGroup(group);
}

void TransientActivationProperties::updateEnabledStates()
{
    // The switch itself is not disabled here, so it can be turned on again.
    const bool on = activateTemperature.getStoredValue();
    associateMonitorPoint.setEnabled(on);
    temperatureCurveSheet.enableCurve(on);
}

void TransientActivationProperties::resetAllStates() { temperatureCurveSheet.resetAllStates(); }
void TransientActivationProperties::setAllModified() { temperatureCurveSheet.setAllModified(); }
void TransientActivationProperties::setAllPropertyFlags(bool flag) { temperatureCurveSheet.setAllPropertyFlags(flag); }

PRJTransfObj* TransientActivationProperties::findMonitorPoint(const qarserial& serial) const
{
    // The list is fetched anew at each lookup; a null serial or a missing list ends the search
    // before the list is used.
    NodeListInterface* list = monitorPointList.getNodeList();
    if (isNullSerial(serial) || !list)
        return nullptr;
    return list->findNodeBySerial(serial);
}

void TransientActivationProperties::initialiseMonitorPoint(const qarserial& serial)
{
    // A serial that is not found passes a null node on, which stands for no monitor point.
    associateMonitorPoint.initialiseNode(findMonitorPoint(serial), notifier);
}

void TransientActivationProperties::setMonitorPoint(const qarserial& serial)
{
    associateMonitorPoint.setNode(findMonitorPoint(serial), notifier);
}

} // namespace qardata
