#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRECIRCDEVBASEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRECIRCDEVBASEP_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/FanCurvePoint.h"
#include "model/attributes/PRJProperty.h"
#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

namespace qardata {
class DataChangeRecord;
class DataSet;
class FanCurveDataSet;
}  // namespace qardata

// The rack's limits of airflow adjustment: a switch kept inverted (1 when
// the adjustment is off), a critical temperature with its unit, a volume
// flow rate and a temperature difference with their units that the
// attribute only carries, and a factor. A plain record of eight words laid
// out as in the device records; the cooling unit carries one unchanged.
struct PRJRackLimits {
    std::uint32_t noAirflowAdjustment = 0;
    float criticalTemperature = 0.0f;
    std::uint32_t temperatureUnit = 0;
    float keptFlowRate = 0.0f;
    std::uint32_t keptFlowRateUnit = 0;
    float keptTemperatureDifference = 0.0f;
    std::uint32_t keptTemperatureDifferenceUnit = 0;
    float factor = 0.0f;
};
static_assert(sizeof(PRJRackLimits) == 32, "the rack's limits are eight words");

// What the three recirculating devices of a data-centre model (cooling
// unit, rack, recirculation device) share: how the flow through the device
// is given (a flow-type code, a volume flow rate, a pressure and a fan
// curve), an operating pressure, a thermostat switch, and the device's
// links to its aisle and cooling-unit groups.
//
// The device smart part owns the attribute and shares its plain exchange
// record with it; the attribute reads and writes its own fields only (from
// byte 56 this family keeps the flow type, not a status word). A record
// carries the curve only by its two ends: the pressure at zero flow and
// the flow at zero pressure. The group links are not in the record: the
// smart part sets them from its own attachments.
//
// The device's own sheet (not an attribute sheet) carries the values; the
// name and notes there are the device's, so they are not exchanged here.
class PRJRecircDevBaseP : public PRJProperty {
public:
    // The flow type with a linear two-point fan curve.
    static constexpr std::uint32_t linearCurveFlowType = 3;
    // Bytes 0..103 are the base's part of every kind's record.
    static constexpr std::size_t baseRecordSize = 104;

    ~PRJRecircDevBaseP() override;

    // The visit of an attribute; each kind visits as its own class.
    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override = 0;
    // The base's part of a device sheet: the flow type, the volume flow rate
    // and the pressure, and (unless the sheet was asked for those alone)
    // their units and the fan curve. Any other sheet is left alone.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    // The identity head only.
    virtual std::ostream& dump(std::ostream& out);
    // 0 to 3 a recirculation device's thermal model, 4 a cooling unit, 5 a
    // rack.
    virtual std::uint32_t getThermalType() const = 0;
    virtual float getTemperatureChange() const;
    virtual float getPower() const;
    // The fan-curve sheet's call back: its units and the points.
    virtual void getCurveData(qardata::DataSet* dataSet);

    // Curve edits; a point whose flow or pressure is no finite number is
    // refused. After each edit that leaves points, the volume flow rate is
    // the last point's flow and the pressure the first point's pressure.
    bool addCurvePoint(float flow, float pressureAtFlow);
    void removeCurvePointAt(std::size_t index);
    void removeCurvePoints(float flow);
    std::size_t getCurvePointCount() const { return fanCurve.size(); }
    void getCurvePoint(float& flow, float& pressureAtFlow, std::size_t index) const;
    void findCurvePoint(float& flow, float& pressureAtFlow, float atFlow) const;
    const FanCurve& getFanCurve() const { return fanCurve; }
    // Moves the curve's last point to a new flow rate, dropping the points
    // that the move passes.
    void adjustCurveToFlowRate(double flow);
    // The curve step of setData on its own.
    void applyFanCurve(qardata::FanCurveDataSet& edited, qardata::FanCurveDataSet& previous);

    void setColdAisle(const ReferenceIdentity& identity) { coldAisle = identity; }
    void setHotAisle(const ReferenceIdentity& identity) { hotAisle = identity; }
    void setColdAisleSub(const ReferenceIdentity& identity) { coldAisleSub = identity; }
    void setHotAisleSub(const ReferenceIdentity& identity) { hotAisleSub = identity; }
    void setCRACGroup(const ReferenceIdentity& identity) { cracGroup = identity; }
    ReferenceIdentity getColdAisle() const { return coldAisle; }
    ReferenceIdentity getHotAisle() const { return hotAisle; }
    ReferenceIdentity getColdAisleSub() const { return coldAisleSub; }
    ReferenceIdentity getHotAisleSub() const { return hotAisleSub; }
    ReferenceIdentity getCRACGroup() const { return cracGroup; }

    float getVolumeFlowRate() const { return volumeFlowRate; }
    float getPressure() const { return pressure; }
    float getOperatingPressure() const { return operatingPressure; }
    void setOperatingPressure(float value) { operatingPressure = value; }
    std::uint32_t getFlowType() const { return flowType; }
    std::uint32_t getThermostatTransientSolutionOnly() const { return thermostatTransientSolutionOnly; }

protected:
    // From the base's part of a kind's record: empty group links and the
    // two-point curve of the record's ends, whatever the flow type.
    template <std::size_t N>
    explicit PRJRecircDevBaseP(const RecordBuffer<N>& record) : PRJProperty(record.data()) {
        static_assert(N >= baseRecordSize, "a device record holds the base's part");
        readBase(record.data(), N);
        fanCurve.buildFromEnds(volumeFlowRate, pressure);
    }
    PRJRecircDevBaseP(const PRJRecircDevBaseP& other);
    PRJRecircDevBaseP& operator=(const PRJRecircDevBaseP&) = delete;

    // Re-applies bytes 56..103; identity, links and status stay. A linear
    // curve takes the record's ends as its first and last points.
    template <std::size_t N>
    void setBaseFromRecord(const RecordBuffer<N>& record) {
        static_assert(N >= baseRecordSize, "a device record holds the base's part");
        readBase(record.data(), N);
        if (flowType == linearCurveFlowType) fanCurve.reshapeEnds(volumeFlowRate, pressure);
    }
    // The serial, the name with its NUL and bytes 56..103.
    template <std::size_t N>
    void getBaseRecord(RecordBuffer<N>& record) const {
        static_assert(N >= baseRecordSize, "a device record holds the base's part");
        writeBase(record.data(), N);
    }

    std::uint32_t thermostatTransientSolutionOnly = 0;

private:
    static const attributefields::Field<PRJRecircDevBaseP> fields[];

    void readBase(const unsigned char* record, std::size_t length);
    void writeBase(unsigned char* record, std::size_t length) const;
    void takeCurveEnds();

    ReferenceIdentity coldAisle;
    ReferenceIdentity hotAisle;
    ReferenceIdentity coldAisleSub;
    ReferenceIdentity hotAisleSub;
    ReferenceIdentity cracGroup;
    float volumeFlowRate = 0.0f;
    std::uint32_t volumeFlowRateUnit = 0;
    std::uint32_t flowType = 0;
    float pressure = 0.0f;
    std::uint32_t pressureUnit = 0;
    float operatingPressure = 0.0f;
    FanCurve fanCurve;
};

#endif
