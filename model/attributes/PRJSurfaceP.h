#ifndef QARCORE_MODEL_ATTRIBUTES_PRJSURFACEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJSURFACEP_H

#include <iosfwd>
#include <memory>

#include "core/Colour.h"
#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

// The surface attribute, the finish of a solid's surface: roughness,
// thermal contact resistances towards fluid and solid, area factor,
// emissivity, solar reflectivity, electrical resistance, two display values
// and a display colour. Faces and objects hold it as "surfacefinish", and a
// material carries one as its finish. Every constructor marks it as a
// thermal-analysis attribute.
class PRJSurfaceP : public PRJRecordAttribute<PRJSurfaceP, 3, 152> {
public:
    // Colour type of a record that carries no colour.
    static constexpr std::uint32_t noColour = 0xFFFFFFFFu;

    explicit PRJSurfaceP(const Record& record);
    PRJSurfaceP(const PRJSurfaceP& other);
    PRJSurfaceP& operator=(const PRJSurfaceP&) = delete;
    ~PRJSurfaceP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    // The kind's fields; serial, name and status stay. Colour components
    // outside 0..1 and a negative type leave the colour as it was.
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    // Same values by the nearly-equal rule, and equal colours; units and
    // the colour's type are not compared.
    bool equals(const PRJSurfaceP& other) const;

    float getRoughnessHeight() const { return roughnessHeight; }
    float getRSurfFluid() const { return fluidResistance; }
    float getRSurfSolid() const { return solidResistance; }
    float getAreaFactor() const { return areaFactor; }
    float getEmissivity() const { return emissivity; }
    float getDisplayAbsorptivity() const { return displayAbsorptivity; }
    float getDisplayReflectivity() const { return displayReflectivity; }
    float getSolarReflectivity() const { return solarReflectivity; }
    double getElectricalResistance() const { return electricalResistance; }
    // The owned colour itself.
    Colour* getColour() const { return colour.get(); }

private:
    static const attributefields::Field<PRJSurfaceP> fields[];

    float roughnessHeight = 0.0f;
    std::uint32_t roughnessUnit = 0;
    float fluidResistance = 0.0f;
    std::uint32_t fluidResistanceUnit = 0;
    float solidResistance = 0.0f;
    std::uint32_t solidResistanceUnit = 0;
    float areaFactor = 0.0f;
    float emissivity = 0.0f;
    float displayAbsorptivity = 0.0f;
    float displayReflectivity = 0.0f;
    float solarReflectivity = 0.0f;
    double electricalResistance = 0.0;
    std::uint32_t electricalResistanceUnit = 0;
    std::unique_ptr<Colour> colour;
};

#endif
