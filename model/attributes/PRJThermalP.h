#ifndef QARCORE_MODEL_ATTRIBUTES_PRJTHERMALP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJTHERMALP_H

#include "model/attributes/PRJProperty.h"

#include <cstddef>

// The thermal attribute: how a solid object or face takes part in heat
// transfer. The model says which of the values applies: 0 conduction with a
// total power, 1 a fixed temperature, 2 a fixed heat flow as a total power,
// 3 a fixed heat flow per unit area, 4 Joule heating by a current or a
// voltage.
class PRJThermalP : public PRJProperty {
public:
    static constexpr std::size_t recordSize = 168;
    static constexpr std::uint32_t typeCode = 5;

    // Conduction with no power.
    PRJThermalP();
    PRJThermalP(const PRJThermalP& other);
    ~PRJThermalP() override;

    std::uint32_t getType() const override;
    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;

    // Takes the values of a plain exchange record; a record of another
    // length is refused and changes nothing.
    bool setFromRecord(const unsigned char* record, std::size_t length);

    virtual std::uint32_t getThermalModel() const;
    // The total power of conduction, written only for that model.
    virtual bool getConductionPower(double& power) const;
    // The value the model stands for: the total power (models 0 and 2), the
    // power per area as stored (3), the current or voltage (4); else 0.
    float getTotalPower() const;
    float getFixedTemperature() const { return fixedTemperature; }

private:
    std::uint32_t thermalModel = 0;
    float powerPerArea = 0.0f;
    float totalPower = 0.0f;
    float fixedTemperature = 0.0f;
    std::uint32_t powerPerAreaUnit = 0;
    std::uint32_t powerUnit = 0;
    std::uint32_t temperatureUnit = 0;
    std::uint32_t electricalFlowType = 0;
    float current = 0.0f;
    std::uint32_t currentUnit = 0;
    float voltage = 0.0f;
    std::uint32_t voltageUnit = 0;
    std::uint32_t electricalFlowDirection = 0;
};

#endif
