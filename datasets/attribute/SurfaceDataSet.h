#ifndef QARCORE_DATASETS_ATTRIBUTE_SURFACEDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_SURFACEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "properties/BoundedDoubleValue.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

#include <vector>

namespace qardata {

// The sheet of a surface attribute, the finish of a surface: its roughness,
// its thermal resistances on the fluid and the solid side, its radiative
// values (emissivity, area factor, solar reflectivity), an electrical
// resistance per area, and how it is drawn (colour, shininess, brightness).
class SurfaceDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        LengthUnitId = 2178,
        RoughnessId = 2179,
        ResistanceUnitId = 2180,
        SurfaceFluidResistanceId = 2181,
        SurfaceSolidResistanceId = 2182,
        EmissivityId = 2183,
        AreaFactorId = 2184,
        SolarReflectivityId = 2185,
        ElectricalResistanceUnitId = 2186,
        ElectricalResistanceId = 2187,
        ColorId = 2188,
        ShininessId = 2189,
        BrightnessId = 2190
    };

    SurfaceDataSet();
    ~SurfaceDataSet() override;

    // Lists every value, valid or not, with a separator before the colour.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Appends the search criteria of surface attributes (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    LengthUnit& getLengthUnit() { return lengthUnit; }
    ReciprocalOfHeatTransferCoefficientUnit& getResistanceUnit() { return resistanceUnit; }
    ElectricalResistanceAreaUnit& getElectricalResistanceUnit() { return electricalResistanceUnit; }
    NumericValue<double>& getRoughness() { return value(RoughnessId); }
    NumericValue<double>& getSurfaceFluidResistance() { return value(SurfaceFluidResistanceId); }
    NumericValue<double>& getSurfaceSolidResistance() { return value(SurfaceSolidResistanceId); }
    NumericValue<double>& getEmissivity() { return value(EmissivityId); }
    NumericValue<double>& getAreaFactor() { return value(AreaFactorId); }
    NumericValue<double>& getSolarReflectivity() { return value(SolarReflectivityId); }
    NumericValue<double>& getElectricalResistance() { return value(ElectricalResistanceId); }
    Value<Colour>& getColor() { return color; }
    BoundedDoubleValue& getShininess() { return shininess; }
    BoundedDoubleValue& getBrightness() { return brightness; }
    SplitterProperty& getSplitter() { return splitter; }

private:
    NumericValue<double>& value(unsigned id) const { return *numbers.byId(id); }

    SplitterProperty splitter;
    LengthUnit lengthUnit;
    UnitProxy lengthProxy;
    ReciprocalOfHeatTransferCoefficientUnit resistanceUnit;
    UnitProxy resistanceProxy;
    ElectricalResistanceAreaUnit electricalResistanceUnit;
    UnitProxy electricalResistanceProxy;
    rows::NumericRows numbers;
    Value<Colour> color;
    BoundedDoubleValue shininess;
    BoundedDoubleValue brightness;
};

} // namespace qardata

#endif
