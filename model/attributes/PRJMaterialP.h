#ifndef QARCORE_MODEL_ATTRIBUTES_PRJMATERIALP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJMATERIALP_H

#include <array>
#include <iosfwd>
#include <memory>
#include <vector>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJDebyeP.h"
#include "model/attributes/PRJRecordAttribute.h"
#include "model/attributes/PhaseChange.h"

class PRJSurfaceP;

namespace qardata {
class AttachmentProperty;
class ConductivityData;
class ElectricalResistivityData;
class TransparencyData;
}  // namespace qardata

// The material attribute: the solid of a block, a board layer, a die or any
// other object that carries a "material" attachment. It holds density,
// specific heat, conductivity (constant, linear in temperature or per axis),
// transparency to radiation, electrical resistivity (constant or linear in
// temperature within limits), melting, a block of electromagnetic values
// that it carries, its own list of Debye dielectric terms, and one attached
// attribute: its surface finish, under "surfacefinish" at "property".
class PRJMaterialP : public PRJRecordAttribute<PRJMaterialP, 2, 480> {
public:
    static constexpr std::size_t finishSerialOffset = 60;
    static constexpr std::size_t finishNameOffset = 76;
    static constexpr std::size_t finishNameField = 33;
    static constexpr std::size_t phaseChangeOffset = 424;

    // A material from an all-zero record: a new serial, no name, no finish.
    PRJMaterialP();
    // The finish is the attribute the record's bytes 60..111 name, resolved
    // by the caller (null for none). The status word is the record's when
    // the record carries a serial, else 0.
    explicit PRJMaterialP(const Record& record, PRJSurfaceP* finish = nullptr);
    // Shares the finish; the Debye terms are copied with new serials.
    PRJMaterialP(const PRJMaterialP& other);
    PRJMaterialP& operator=(const PRJMaterialP&) = delete;
    ~PRJMaterialP() override;

    // The Debye terms follow when the visitor walks members.
    void accept(QARVisitor& visitor) override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    // Replaces the finish and every value as the record constructor reads
    // them, then takes the record's status word; serial, name and Debye
    // terms stay.
    void setFromRecord(const Record& record, PRJSurfaceP* finish);
    // Without a finish, bytes 60..76 are zeroed and 77..111 left as they
    // were; the record's gaps are not written.
    Record& getRecord(Record& record) const;
    // The values that define a material: units, the electromagnetic block,
    // the Debye terms, names and serials are not compared.
    bool equals(const PRJMaterialP& other) const;

    PRJSurfaceP* getSurfaceFinish() const;

    float getDensity() const { return density; }
    float getSpecificHeat() const { return specificHeat; }
    std::uint32_t getSpecificHeatUnit() const { return specificHeatUnit; }
    std::uint32_t getConductivityType() const { return conductivityType; }
    // Copies the six conductivity values; returns values.
    float* getConductivityValues(float* values) const;
    bool isConductivityValid() const;
    std::uint32_t isTransparent() const { return transparent; }
    std::uint32_t getTransparencyModel() const { return transparencyModel; }
    float getAbsorptionCoefficient() const { return absorptionCoefficient; }
    float getRefractiveIndex() const { return refractiveIndex; }
    float getTransmittance() const { return transmittance; }
    float getReflectance() const { return reflectance; }
    std::uint32_t getResistivityTemperatureUnit() const { return resistivityTrefUnit; }
    // The resistivity at a temperature: linear about the reference within
    // the limits for the temperature-dependent law, else the stored value.
    float getResistivity(float temperature) const;
    bool isResistivityRangeValid() const;
    bool isResistivityPositive() const;
    bool isResistivityInRange() const;
    bool isResistivityOutOfRange() const;
    // The effective electric and magnetic conductivities, isotropic value
    // first, then x, y, z; with a loss model of 1 derived from the loss
    // tangents. Return out.
    float* getElectricConductivity(float* out) const;
    float* getMagneticConductivity(float* out) const;
    const PhaseChange& getPhaseChange() const { return phaseChange; }
    bool isPhaseChangeEnabled() const { return phaseChange.isEnabled(); }

    // Makes a term from the record, appends it and writes the term's serial
    // back into the record.
    void addDebyeTerm(PRJDebyeP::Record& record);
    bool hasDebyeTerm(const PRJDebyeP::Record& record) const;
    // Null for an index outside the list.
    PRJDebyeP* getDebyeTerm(int index) const;
    // Fills the record from the term at the index; an index outside the list
    // leaves the record as it was.
    PRJDebyeP::Record& getDebyeTermRecord(PRJDebyeP::Record& record, int index) const;
    // Removes the first term with the serial (exchange order).
    bool removeDebyeTerm(const qarserial& serial);
    int getDebyeTermCount() const { return static_cast<int>(debyeTerms.size()); }

private:
    static const attributefields::Field<PRJMaterialP> fields[];

    void readRecord(const Record& record);
    void derivedConductivity(float* out, std::size_t conductivity, std::size_t lossModel, std::size_t tangent,
                              std::size_t frequency, std::size_t relative) const;
    void applyConductivityData(qardata::ConductivityData& n, qardata::ConductivityData& o);
    void applyResistivityData(qardata::ElectricalResistivityData& n, qardata::ElectricalResistivityData& o);
    void applyTransparencyData(qardata::TransparencyData& n, qardata::TransparencyData& o,
                               qardata::DataChangeRecord* change);
    void applySurfaceFinish(qardata::AttachmentProperty& n, qardata::AttachmentProperty& o);

    float density = 0.0f;
    std::uint32_t densityUnit = 0;
    float specificHeat = 0.0f;
    std::uint32_t specificHeatUnit = 0;
    std::uint32_t conductivityType = 0;
    float conductivity[6] = {};
    std::uint32_t conductivityUnit[6] = {};
    std::uint32_t transparent = 0;
    std::uint32_t transparencyModel = 0;
    float absorptionCoefficient = 0.0f;
    std::uint32_t absorptionCoefficientUnit = 0;
    float refractiveIndex = 0.0f;
    float transmittance = 0.0f;
    float reflectance = 0.0f;
    std::array<std::uint32_t, 42> electromagnetic{};
    std::vector<std::unique_ptr<PRJDebyeP>> debyeTerms;
    std::uint32_t resistivityType = 0;
    float resistivity = 0.0f;
    std::uint32_t resistivityUnit = 0;
    float resistivityCoefficient = 0.0f;
    std::uint32_t resistivityCoefficientUnit = 0;
    float resistivityTref = 0.0f;
    std::uint32_t resistivityTrefUnit = 0;
    float resistivityTlow = 0.0f;
    std::uint32_t resistivityTlowUnit = 0;
    float resistivityThigh = 0.0f;
    std::uint32_t resistivityThighUnit = 0;
    PhaseChange phaseChange;
};

#endif
