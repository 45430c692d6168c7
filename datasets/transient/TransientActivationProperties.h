#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTACTIVATIONPROPERTIES_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTACTIVATIONPROPERTIES_H

#include "datasets/curves/TransientTempCurveDataSet.h"
#include "core/qarserial.h"
#include "properties/NodeNameProperty.h"
#include "properties/NodeNamePropertyParentInterface.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

#include <vector>

class AttributeNotifierInterface;
class NodeListInterface;
class PRJTransfObj;

namespace qardata {

class DataSet;
class Group;

// The temperature side of a transient attribute's sheet: the switch, the
// monitor point whose temperature drives the multiplier, and the chart of
// multiplier against temperature with its hysteresis switch.
class TransientActivationProperties {
public:
    // The object-type code of monitor points.
    static constexpr unsigned monitorPointType = 13;

    TransientActivationProperties(DataSet& sheet, AttributeNotifierInterface* notifier, NodeListInterface* nodeList);
    TransientActivationProperties(const TransientActivationProperties&) = delete;
    TransientActivationProperties& operator=(const TransientActivationProperties&) = delete;
    ~TransientActivationProperties();

    void addToGroup(Group& group);
    void updateEnabledStates();
    void resetAllStates();
    void setAllModified();
    void setAllPropertyFlags(bool flag);

    // The node of the serial as the first value; a null serial, one the node
    // list does not know, or no node list at all give no node.
    void initialiseMonitorPoint(const qarserial& serial);
    // The same as an edit.
    void setMonitorPoint(const qarserial& serial);
    // The serial of the edited choice (the null serial for none); false
    // without an edit.
    bool getModifiedMonitorPoint(qarserial& serial) const;
    PRJTransfObj* findMonitorPoint(const qarserial& serial) const;

    AttributeNotifierInterface* getNotifier() const { return notifier; }
    NodeListInterface* getNodeList() const { return monitorPointList.getNodeList(); }

    Value<bool> activateTemperature;
    TemperatureUnit temperatureUnit;

private:
    UnitProxy temperatureUnitProxy;

public:
    TransientTempCurveDataSet temperatureCurveSheet;

private:
    SimpleNodeNamePropertyParent monitorPointList;

public:
    NodeNameProperty associateMonitorPoint;

private:
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
