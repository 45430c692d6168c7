#ifndef QARCORE_MODEL_ATTRIBUTES_PRJFLUIDP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJFLUIDP_H

#include <cstdint>
#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

// The fluid attribute: the fluid that fills the domain or a region. Its
// density is constant or follows the ideal-gas law; conductivity and
// viscosity are each constant or linear in temperature about a reference
// temperature (0 constant, 1 linear). The density and viscosity models
// decide whether the solver keeps density and viscosity fields. A fluid
// always belongs to thermal analysis.
class PRJFluidP : public PRJRecordAttribute<PRJFluidP, 1, 156> {
public:
    // A fluid from an all-zero record: a new serial, no name, constant laws.
    PRJFluidP();
    explicit PRJFluidP(const Record& record);
    PRJFluidP(const PRJFluidP& other);
    PRJFluidP& operator=(const PRJFluidP&) = delete;
    ~PRJFluidP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    // Every value; serial, name and status stay.
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    // Same laws and nearly equal values; units are not compared.
    bool equals(const PRJFluidP& other) const;

    std::uint32_t getConductivityType() const { return conductivityType; }
    float* getConductivityValues(float* values) const;
    std::uint32_t getViscosityType() const { return viscosityType; }
    std::uint32_t getDensityType() const { return densityType; }
    float* getViscosityValues(float* values) const;
    float getDensity() const { return density; }
    float getMolecularWeight() const { return molecularWeight; }
    float getSpecificHeat() const { return specificHeat; }
    float getExpansivity() const { return expansivity; }
    float getDiffusivity() const { return diffusivity; }
    // The density at a pressure and a temperature in degrees Celsius.
    // The ideal-gas law answers 0 where it has no meaning: a molecular
    // weight that is not positive, or a temperature at or below absolute
    // zero.
    float getDensity(float pressure, float temperature) const;
    float getViscosity(float temperature) const;
    float getConductivity(float temperature) const;

    void setDensityType(std::uint32_t type) { densityType = type; }
    void setViscosityType(std::uint32_t type) { viscosityType = type; }

private:
    static const attributefields::Field<PRJFluidP> fields[];

    std::uint32_t conductivityType = 0;
    float conductivity[3] = {};
    std::uint32_t conductivityUnit[3] = {};
    std::uint32_t viscosityType = 0;
    float viscosity[3] = {};
    std::uint32_t viscosityUnit[3] = {};
    std::uint32_t densityType = 0;
    float density = 0.0f;
    std::uint32_t densityUnit = 0;
    float molecularWeight = 0.0f;
    float specificHeat = 0.0f;
    std::uint32_t specificHeatUnit = 0;
    float expansivity = 0.0f;
    std::uint32_t expansivityUnit = 0;
    float diffusivity = 0.0f;
    std::uint32_t diffusivityUnit = 0;
};

#endif
