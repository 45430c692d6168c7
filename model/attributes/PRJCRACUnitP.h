#ifndef QARCORE_MODEL_ATTRIBUTES_PRJCRACUNITP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJCRACUNITP_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/attributes/DeviceSheetLinks.h"
#include "model/attributes/PRJRecircDevBaseP.h"
#include "core/PRJCapacityCurvePoint.h"

namespace qardata {
class CapacityCurveDataSet;
class CoolerDataSet;
}  // namespace qardata

// The attribute of a computer-room air-conditioning unit: a recirculating
// device whose flow is fixed (flow type 0), follows a fan curve (3), holds
// a temperature difference at a set point (4) or the temperatures at remote
// racks (5), with a cooling capacity that is unlimited, fixed or follows a
// curve of sensible capacity against return-air temperature.
//
// Several words of the record have no use in the library; they are carried
// through records and copies unchanged.
class PRJCRACUnitP : public PRJRecircDevBaseP {
public:
    static constexpr std::size_t recordSize = 232;
    using Record = RecordBuffer<recordSize>;
    static constexpr std::uint32_t thermalTypeCode = 4;
    static constexpr std::uint32_t remoteRackFlowType = 5;
    static constexpr std::uint32_t setPointFlowType = 4;

    // Flow control by the temperatures at remote racks.
    struct RemoteRackControl {
        std::uint32_t rackInletTemperature = 0;
        float maxFlowRate = 0.0f;
        std::uint32_t keptAfterMax = 0;
        float minFlowRate = 0.0f;
        std::uint32_t keptAfterMin = 0;
        float targetTemperature = 0.0f;
        // Also the unit of the set point and of the capacity curve's
        // temperature axis.
        std::uint32_t temperatureUnit = 0;
    };
    // Flow control by a temperature difference at a set point.
    struct TemperatureDifferenceControl {
        float temperatureDifference = 0.0f;
        std::uint32_t temperatureDifferenceUnit = 0;
        float maxFlowRate = 0.0f;
        std::uint32_t keptAfterMax = 0;
        float minFlowRate = 0.0f;
        std::uint32_t keptAfterMin = 0;
        std::uint32_t temperatureSetPointLocation = 0;
        float temperatureSetPointValue = 0.0f;
        std::uint32_t keptAfterSetPoint = 0;
    };

    // An empty capacity curve: records do not carry it.
    explicit PRJCRACUnitP(const Record& record);
    PRJCRACUnitP(const PRJCRACUnitP& other);
    ~PRJCRACUnitP() override;

    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    std::uint32_t getThermalType() const override { return thermalTypeCode; }
    float getPower() const override { return power; }
    // A capacity-curve sheet gets the capacity curve; any other sheet goes
    // to the fan curve.
    void getCurveData(qardata::DataSet* dataSet) override;
    // A copy under a new serial; the caller owns it.
    virtual PRJCRACUnitP* copy() const;

    // The base's part, then bytes 104..231; the capacity curve stays.
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;

    // The capacity curve, in ascending return-air temperature; a point at a
    // temperature already present replaces the points there. A point that
    // is no finite number is refused. No other value follows the curve.
    // On a cooling unit these curve edits are the capacity curve's: the fan
    // curve's are reached through the base.
    bool addCurvePoint(float temperature, float capacity);
    void removeCurvePointAt(std::size_t index);
    void removeCurvePoints(float temperature);
    void getCurvePoint(float& temperature, float& capacity, std::size_t index) const;
    void findCurvePoint(float& temperature, float& capacity, float atTemperature) const;
    std::size_t getCurvePointCount() const { return capacityCurve.size(); }
    const std::vector<PRJCapacityCurvePoint>& getCapacityCurve() const { return capacityCurve.points(); }
    // The first kept word (record byte 116) read and written as a float by
    // bit copy; the word is still never converted.
    float getKeptValue() const {
        float value = 0.0f;
        std::memcpy(&value, &keptWords[0], sizeof value);
        return value;
    }
    void setKeptValue(float value) { std::memcpy(&keptWords[0], &value, sizeof value); }
    // The curve step of setData on its own.
    void applyCapacityCurve(qardata::CapacityCurveDataSet& edited, qardata::CapacityCurveDataSet& previous);

    // Whether remote rack control agrees with another unit: units that do
    // not control by remote racks, or sit in another cooling-unit group,
    // always agree; two of one group must share their flow limits and
    // target.
    bool checkRemoteRackSettings(const PRJCRACUnitP& other) const;
    // The cooling-unit group of a unit under remote rack control.
    bool getRemoteRackGroup(ReferenceIdentity& group) const;
    // Whether the flow type suits membership of a cooling-unit group.
    bool checkGroupFlowType() const;

    std::uint32_t getCapacityLimit() const { return capacityLimit; }
    float getAirflow() const { return airflow; }
    float getAirflowReferenceExponent() const { return airflowReferenceExponent; }
    const RemoteRackControl& getRemoteRackControl() const { return remoteRackControl; }
    const TemperatureDifferenceControl& getTemperatureDifferenceControl() const {
        return temperatureDifferenceControl;
    }

private:
    static const attributefields::Field<PRJCRACUnitP> fields[];
    // The cooler sheet's part, in the sheet's order.
    devicesheet::Links sheetLinks(qardata::CoolerDataSet& sheet);

    RemoteRackControl remoteRackControl;
    TemperatureDifferenceControl temperatureDifferenceControl;
    PRJRackLimits keptLimits;
    std::uint32_t capacityLimit = 0;
    float power = 0.0f;
    std::uint32_t powerUnit = 0;
    float airflow = 0.0f;
    std::uint32_t keptAfterAirflow = 0;
    float airflowReferenceExponent = 0.0f;
    PRJCurvePointList<PRJCapacityCurvePoint> capacityCurve;
    // Bytes 116..123: kept as the record holds them; the project reads the
    // first as a float by bit copy, so they are never converted here.
    std::uint32_t keptWords[2] = {0, 0};
};

static_assert(sizeof(PRJCRACUnitP::RemoteRackControl) == 28, "remote rack control is seven words");
static_assert(sizeof(PRJCRACUnitP::TemperatureDifferenceControl) == 36, "set-point control is nine words");

#endif
