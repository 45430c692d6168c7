#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRECIRCDEVP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRECIRCDEVP_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/DeviceSheetLinks.h"
#include "model/attributes/PRJRecircDevBaseP.h"

class PRJAmbientP;
class PRJFluidP;

namespace qardata {
class RecirculationDataSet;
}

// The attribute of a general recirculation device, which takes air out of
// the model on one side and returns it on another, changing its temperature
// on the way: by a temperature change (thermal type 0), a heat input or
// extraction rate (1), a heat exchanger with a secondary stream of a fluid
// (2) or as a cooling unit (3). It may switch by a thermostat, draw primary
// fluid from an ambient, and filter each of fifteen concentrations.
//
// The ambient of the inflow and the fluid of the secondary stream belong
// to the device smart part, which passes them in; the attribute keeps them
// linked (counted as uses while it holds them, copies included) and writes
// their identities into the record.
class PRJRecircDevP : public PRJRecircDevBaseP {
public:
    static constexpr std::size_t recordSize = 380;
    using Record = RecordBuffer<recordSize>;
    static constexpr std::size_t concentrationCount = 15;

    PRJRecircDevP(const Record& record, PRJAmbientP* ambient, PRJFluidP* fluid);
    // The same ambient and fluid, the same shown concentration.
    PRJRecircDevP(const PRJRecircDevP& other);
    ~PRJRecircDevP() override;

    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    std::ostream& dump(std::ostream& out) override;
    std::uint32_t getThermalType() const override { return thermalType; }
    float getTemperatureChange() const override { return temperatureChange; }
    // The heat input or extraction rate, whatever the thermal type.
    float getPower() const override { return heatInputExtractionRate; }
    // A copy under a new serial; the caller owns it.
    virtual PRJRecircDevP* copy() const;

    // Re-points the ambient and the fluid, then takes the kind's fields and
    // the base's part; identity and group links stay.
    void setFromRecord(const Record& record, PRJAmbientP* ambient, PRJFluidP* fluid);
    Record& getRecord(Record& record) const;
    // Only the heat exchanger's properties of a recirculation sheet.
    void applyHeatExchangerData(qardata::RecirculationDataSet& edited, qardata::RecirculationDataSet& previous,
                                qardata::DataChangeRecord* change);

    float getHeatTransferCoefficient() const { return heatTransferCoefficient; }
    std::uint32_t getFiltration() const { return filtration; }
    std::uint32_t getInflowOfPrimaryFluid() const { return inflowOfPrimaryFluid; }
    float getInflowVolumeFlowRate() const { return inflowVolumeFlowRate; }
    float getDesiredTemperature() const { return desiredTemperature; }
    float getMaximumPower() const { return maximumPower; }
    ReferenceIdentity getAmbient() const { return ambient; }
    ReferenceIdentity getFluid() const { return fluid; }
    PRJAmbientP* getAmbientAttribute() const { return ambientAttribute.get(); }
    PRJFluidP* getFluidAttribute() const { return fluidAttribute.get(); }
    // The filtration of concentration n, counted from 1; 0 for any n outside
    // 1..15.
    float getPercentageFiltration(int n) const;
    // The concentration the sheet shows (0 until a sheet has chosen one).
    std::uint32_t getConcentrationNumber() const { return concentrationNumber; }

private:
    static const attributefields::Field<PRJRecircDevP> fields[];
    void readRecord(const Record& record);
    devicesheet::Links sheetLinks(qardata::RecirculationDataSet& sheet);
    devicesheet::Links exchangerLinks(qardata::RecirculationDataSet& sheet);

    float velocity = 0.0f;
    std::uint32_t velocityUnit = 0;
    std::uint32_t thermalType = 0;
    float secondaryTemperature = 0.0f;
    std::uint32_t temperatureUnit = 0;
    std::uint32_t filtration = 0;
    std::array<float, concentrationCount> percentageFiltration{};
    std::uint32_t concentrationNumber = 0;
    std::uint32_t inflowOfPrimaryFluid = 0;
    float inflowVolumeFlowRate = 0.0f;
    std::uint32_t inflowUnit = 0;
    ReferenceIdentity ambient;
    devicerecord::CountedLink<PRJAmbientP> ambientAttribute;
    float temperatureChange = 0.0f;
    std::uint32_t temperatureChangeUnit = 0;
    float heatInputExtractionRate = 0.0f;
    std::uint32_t powerUnit = 0;
    std::uint32_t exchangerModel = 0;
    ReferenceIdentity fluid;
    devicerecord::CountedLink<PRJFluidP> fluidAttribute;
    std::uint32_t keptBeforeSecondary = 0;
    float secondaryVolumeFlowRate = 0.0f;
    float heatTransferCoefficient = 0.0f;
    std::uint32_t heatTransferCoefficientUnit = 0;
    std::uint32_t configurationType = 0;
    float maximumPower = 0.0f;
    std::uint32_t keptAfterMaximumPower = 0;
    float desiredTemperature = 0.0f;
    std::uint32_t keptAfterDesired = 0;
    float thermostatTemperature = 0.0f;
    std::uint32_t keptAfterThermostat = 0;
    std::uint32_t keptAtByte72 = 0;
    std::uint32_t applyThermostatTo = 0;
    float deadbandTemperature = 0.0f;
    std::uint32_t keptAfterDeadband = 0;
};

#endif
