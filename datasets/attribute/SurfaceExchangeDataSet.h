#ifndef QARCORE_DATASETS_ATTRIBUTE_SURFACEEXCHANGEDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_SURFACEEXCHANGEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/curves/HTCCurveDataSet.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/OccupancyExchangeEnums.h"

#include <vector>

namespace qardata {

// The sheet of a surface-exchange attribute: how heat passes between a
// solid and the fluid, over its surface with a calculated or specified
// coefficient, or through its volume with a constant coefficient or one
// that follows a profile over the flow speed (the curve); in both cases
// against a calculated or specified reference temperature. Every property
// stays listed; the four choices enable and disable them.
//
// The curve keeps its own map: it is not found by id on this sheet, but it
// is reset, marked edited and flagged with the sheet's own properties.
class SurfaceExchangeDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        HeatTransferMethodId = 148,
        SurfaceCoefficientTypeId = 149,
        VolumeCoefficientTypeId = 150,
        SpecifiedCoeffValueId = 151,
        ConstantCoeffValueId = 152,
        ReferenceTemperatureTypeId = 154,
        SpecifiedTempValueId = 155,
        ExtentOfHeatTransferDeltaId = 156,
        WettedAreaVolumeTransferRatioId = 157,
        HtcUnitId = 158,
        TemperatureUnitId = 159,
        LengthUnitId = 160,
        InverseLengthUnitId = 161
    };

    SurfaceExchangeDataSet();
    ~SurfaceExchangeDataSet() override;

    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    // Flags the curve's chart too, so that an attribute whose name is
    // reserved leaves no part of its sheet editable.
    void setAllPropertyFlags(bool flag) override;
    // Derives the enabled states from the four choices; the attribute calls
    // it after filling the sheet.
    void updateEnabledStates();

    // Appends the search criteria of surface-exchange attributes (owned by
    // the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    HeatTransferMethodTypeEnum& getHeatTransferMethod() { return heatTransferMethod; }
    SurfaceExchangeTypeEnum& getSurfaceCoefficientType() { return surfaceCoefficientType; }
    SurfaceVolumeExchangeTypeEnum& getVolumeCoefficientType() { return volumeCoefficientType; }
    SurfaceExchangeTypeEnum& getReferenceTemperatureType() { return referenceTemperatureType; }
    NumericValue<double>& getSpecifiedCoeffValue() { return value(SpecifiedCoeffValueId); }
    NumericValue<double>& getConstantCoeffValue() { return value(ConstantCoeffValueId); }
    NumericValue<double>& getSpecifiedTempValue() { return value(SpecifiedTempValueId); }
    NumericValue<double>& getExtentOfHeatTransferDelta() { return value(ExtentOfHeatTransferDeltaId); }
    NumericValue<double>& getWettedAreaVolumeTransferRatio() { return value(WettedAreaVolumeTransferRatioId); }
    HeatXFerCoeffUnit& getHtcUnit() { return htcUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }
    LengthUnit& getLengthUnit() { return lengthUnit; }
    InverseLengthUnit& getInverseLengthUnit() { return inverseLengthUnit; }
    VelocityUnit& getVelocityUnit() { return velocityUnit; }
    ResistanceUnit& getResistanceUnit() { return resistanceUnit; }
    HTCCurveDataSet& getCurveDataSet() { return curve; }

private:
    NumericValue<double>& value(unsigned id) const { return *numbers.byId(id); }

    HeatTransferMethodTypeEnum heatTransferMethod;
    SurfaceExchangeTypeEnum surfaceCoefficientType;
    SurfaceVolumeExchangeTypeEnum volumeCoefficientType;
    HeatXFerCoeffUnit htcUnit;
    UnitProxy htcProxy;
    SurfaceExchangeTypeEnum referenceTemperatureType;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    LengthUnit lengthUnit;
    UnitProxy lengthProxy;
    InverseLengthUnit inverseLengthUnit;
    UnitProxy inverseLengthProxy;
    VelocityUnit velocityUnit;
    UnitProxy velocityProxy;
    ResistanceUnit resistanceUnit;
    UnitProxy resistanceProxy;
    rows::NumericRows numbers;
    HTCCurveDataSet curve;
    SplitterProperty splitter;
};

} // namespace qardata

#endif
