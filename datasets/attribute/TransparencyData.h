#ifndef QARCORE_DATASETS_ATTRIBUTE_TRANSPARENCYDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_TRANSPARENCYDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/TransientMaterialGridEnums.h"

#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// The optics of a material that lets radiation through, as one block of
// the material sheet: whether it is transparent, and either an absorption
// coefficient with a refractive index or a transmittance with a
// reflectance, by the chosen model.
class TransparencyData {
public:
    enum Id : unsigned {
        TransparentId = 2194,
        ModelId = 2195,
        AbsorptionId = 2196,
        AbsorptionUnitId = 2197,
        RefractiveIndexId = 2198,
        TransmittanceId = 2199,
        ReflectanceId = 2200
    };

    explicit TransparencyData(DataSet* owner);
    TransparencyData(const TransparencyData&) = delete;
    TransparencyData& operator=(const TransparencyData&) = delete;
    ~TransparencyData();

    // Opens the model choice for a transparent material and the values of
    // the chosen model; the switch itself stays open.
    void refresh();
    void setAbsorptionModelEnabled(bool enabled);
    void setTransmissionModelEnabled(bool enabled);
    // The valid ones of the switch, the model and the four values.
    void addToGroup(Group& group);

    // Appends the block's search criteria (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    Value<bool>& getTransparent() { return transparent; }
    TransparencyModelEnum& getModel() { return model; }
    NumericValue<double>& getRefractiveIndex() const { return *numbers.byId(RefractiveIndexId); }
    NumericValue<double>& getTransmittance() const { return *numbers.byId(TransmittanceId); }
    NumericValue<double>& getReflectance() const { return *numbers.byId(ReflectanceId); }
    NumericValue<double>& getAbsorptionCoefficient() const { return *numbers.byId(AbsorptionId); }
    InverseLengthUnit& getAbsorptionUnit() { return absorptionUnit; }

private:
    Value<bool> transparent;
    TransparencyModelEnum model;
    InverseLengthUnit absorptionUnit;
    UnitProxy absorptionProxy;
    rows::NumericRows numbers;
};

} // namespace qardata

#endif
