#ifndef QARCORE_DATASETS_OBJECT_RECIRCBASEDATASET_H
#define QARCORE_DATASETS_OBJECT_RECIRCBASEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/DoubleTriplet.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/SupplyRecircEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace qardata {

// What the sheets of the three recirculating devices (cooler, rack,
// recirculation device) share: a flow type of each device's own, the volume
// flow rate and pressure with their units, where the thermostat's sensor
// sits, a fan curve, and the construction group the device's sheet fills.
// The device attribute writes the flow values and the curve; the smart part
// writes the sensor and the location part and then refreshes the sheet.
class RecircBaseDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        VolumeFlowRateId = 149,
        VolRateUnitId = 150,
        PressureId = 151,
        PressureUnitId = 152,
        ThermostatLocationId = 154,
        ThermostatLocationXoId = 155,
        ThermostatLocationYoId = 156,
        ThermostatLocationZoId = 157,
        SensorLengthUnitId = 158
    };

    RecircBaseDataSet(AttributeNotifierInterface* notifier, const std::string& tabTitle);
    ~RecircBaseDataSet() override;

    void resetAllStates() override;
    void setAllModified() override;
    DataSet* createNew() override = 0;
    // The sheet's own map, then the fan curve's.
    Property* getProperty(unsigned id) override;
    void setAllPropertyFlags(bool flag) override;
    // Enabled states, bounds and choice variants after a fill; each device
    // has its own.
    virtual void refreshDependentProperties();

    // Two criteria that all three devices share: the open volume flow rate
    // and the stagnation pressure, the first and last points of the curve
    // that the sheet's flow rate and pressure stand for.
    static void getFindPropertyList(std::vector<Property*>& list);

    NumericValue<double>& volumeFlowRate() { return *flow.at(0); }
    NumericValue<double>& pressure() { return *flow.at(1); }
    // The code of the chosen flow type, shared by the three devices' lists
    // (0 when no choice is set).
    unsigned getFlowTypeCode() const;

    // Owned by the device's own sheet, which makes and deletes it.
    RecircBaseFlowTypeEnum* flowType = nullptr;
    VolRateUnit volRateUnit;
    UnitProxy volumeFlowProxy;
    PressureUnit pressureUnit;
    UnitProxy pressureProxy;
    LengthUnit sensorLengthUnit;
    UnitProxy sensorProxy;
    DoubleTriplet thermostatLocation;
    FanCurveDataSet fanCurve;
    LogicalGroup constructionData;
    SplitterProperty separator;

protected:
    // The common frame of the devices' refreshes: the volume flow rate and
    // pressure enabled as the device's table says, both flagged and the fan
    // curve on exactly for the curve flow type.
    void refreshFlowInputs(unsigned code, bool flowEnabled, bool pressureEnabled);
    // Empties the construction group, puts it on the sheet and appends the
    // valid flow inputs and the fan curve, which open the cooler's and the
    // recirculation device's groups.
    void openConstructionGroup(PropertySheet* sheet);
    // Registers the device's flow-type choice.
    void adoptFlowType(RecircBaseFlowTypeEnum* choice);

private:
    rows::NumericRows flow;
};

namespace recirc {
// A process-wide unit of the devices' search criteria that is not the
// default of its class (another name or another shown unit). Tag names the
// unit class (Tag::Unit) and makes it (Tag::make); built on first use and
// released with the other criteria units.
template <class Tag>
UnitProxy* criteriaProxyOf()
{
    static std::unique_ptr<typename Tag::Unit> unit;
    static std::unique_ptr<UnitProxy> proxy;
    static bool registered = false;
    if (!proxy) {
        if (!registered) {
            registered = true;
            rows::detail::registerCriteriaReset([] {
                proxy.reset();
                unit.reset();
            });
        }
        unit.reset(Tag::make());
        proxy = std::make_unique<UnitProxy>(unit.get());
    }
    return proxy.get();
}
} // namespace recirc

} // namespace qardata

#endif
