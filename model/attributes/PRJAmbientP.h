#ifndef QARCORE_MODEL_ATTRIBUTES_PRJAMBIENTP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJAMBIENTP_H

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"
#include "core/CGVector.h"

class PRJTransientP;

// The conditions of the surroundings where the model is open to the
// outside: gauge pressure, temperature, turbulence, a heat-transfer
// coefficient, the wind, fifteen concentrations, a radiant temperature and
// a solar flag. Two transients may vary it in time: one for the ambient
// values, one for the radiant temperature.
class PRJAmbientP : public PRJRecordAttribute<PRJAmbientP, 9, 304> {
public:
    static constexpr std::size_t concentrationCount = 15;

    explicit PRJAmbientP(const Record& record);
    // The same with the transients the caller looked up (either may be null).
    PRJAmbientP(const Record& record, PRJTransientP* ambient, PRJTransientP* radiant);
    PRJAmbientP(const PRJAmbientP& other);
    PRJAmbientP& operator=(const PRJAmbientP&) = delete;
    ~PRJAmbientP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    // The values of the record, dropping both transients.
    void setFromRecord(const Record& record);
    void setFromRecord(const Record& record, PRJTransientP* ambient, PRJTransientP* radiant);
    Record& getRecord(Record& record) const;
    bool equals(const PRJAmbientP& other) const;

    PRJTransientP* getAmbientTransient() const;
    PRJTransientP* getRadiantTransient() const;
    void setAmbientTransient(PRJTransientP* transient);
    void setRadiantTransient(PRJTransientP* transient);
    void collectTransients(std::vector<PRJTransientP*>& out) const;

    float getPressure() const { return pressure; }
    float getTemperature() const { return temperature; }
    float getTurbulentKineticEnergy() const { return kineticEnergy; }
    float getTurbulentDissipationRate() const { return dissipationRate; }
    float getHeatTransferCoefficient() const { return heatTransferCoefficient; }
    const CGVector& getWindVelocity() const { return wind; }
    // Concentration n, counted from 1; 0 for any n outside 1..15.
    float getConcentration(int n) const;
    float getRadiantTemperature() const { return radiantTemperature; }
    std::uint32_t getConcentrationNumber() const { return concentrationNumber; }

private:
    static const attributefields::Field<PRJAmbientP> fields[];
    void readRecord(const Record& record);

    float pressure = 0.0f;
    std::uint32_t pressureUnit = 0;
    float temperature = 0.0f;
    std::uint32_t temperatureUnit = 0;
    float kineticEnergy = 0.0f;
    std::uint32_t kineticEnergyUnit = 0;
    float dissipationRate = 0.0f;
    std::uint32_t dissipationRateUnit = 0;
    float heatTransferCoefficient = 0.0f;
    std::uint32_t heatTransferCoefficientUnit = 0;
    CGVector wind;
    std::array<std::uint32_t, 3> windUnits{};
    std::array<float, concentrationCount> concentrations{};
    std::uint32_t concentrationNumber = 0;
    std::uint32_t concentrationUnit = 0;
    float radiantTemperature = 0.0f;
    std::uint32_t radiantTemperatureUnit = 0;
    std::uint32_t solarActive = 0;
};

#endif
