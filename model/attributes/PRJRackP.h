#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRACKP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRACKP_H

#include <cstddef>
#include <cstdint>

#include "model/attributes/DeviceSheetLinks.h"
#include "model/attributes/PRJRecircDevBaseP.h"

// The attribute of an equipment rack: a recirculating device whose flow
// follows from a fixed volume flow rate, from the power it dissipates times
// a flow per unit of power, from a temperature change across it, or from a
// fan curve, optionally adjusted above a critical temperature.
//
// The rack's own temperature change and dissipation are values of its
// sheet; as a recirculating device it reports neither (getTemperatureChange
// and getPower stay 0).
namespace qardata {
class RackDataSet;
}

class PRJRackP : public PRJRecircDevBaseP {
public:
    static constexpr std::size_t recordSize = 160;
    using Record = RecordBuffer<recordSize>;
    static constexpr std::uint32_t thermalTypeCode = 5;

    explicit PRJRackP(const Record& record);
    PRJRackP(const PRJRackP& other);
    ~PRJRackP() override;

    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    std::uint32_t getThermalType() const override { return thermalTypeCode; }
    // A copy under a new serial; the caller owns it.
    virtual PRJRackP* copy() const;

    // The base's part, then bytes 104..159.
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;

    const PRJRackLimits& getRackLimits() const { return rackLimits; }
    float getPowerDisipation() const { return powerDisipation; }
    float getRackTemperatureChange() const { return temperatureChange; }
    float getVolumeFlowRatePower() const { return volumeFlowRatePower; }

private:
    static const attributefields::Field<PRJRackP> fields[];
    // The rack sheet's part, in the sheet's order.
    devicesheet::Links sheetLinks(qardata::RackDataSet& sheet);

    PRJRackLimits rackLimits;
    float powerDisipation = 0.0f;
    std::uint32_t powerUnit = 0;
    float temperatureChange = 0.0f;
    std::uint32_t temperatureChangeUnit = 0;
    float volumeFlowRatePower = 0.0f;
    std::uint32_t volumeFlowRatePowerUnit = 0;
};

#endif
