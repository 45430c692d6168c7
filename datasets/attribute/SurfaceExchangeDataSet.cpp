/*
 * Builds the sheet of a surface exchange, on which four stored choices decide what can be edited.
 * The constructor registers the choices, units and numeric rows under their ids; the curve is kept
 * beside them, so the bulk operations are overridden to reach it as well. After a fill,
 * updateEnabledStates has to run to bring the enabled flags in line with the choices. The search
 * criteria are separate new objects that reuse the sheet's ids.
 */
#include "datasets/attribute/SurfaceExchangeDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Htc, Temperature, Length, InverseLength };

using Id = SurfaceExchangeDataSet::Id;

// Lower bound of the specified temperature, in degrees Celsius; it is used as an inclusive bound,
// so -273.15 itself is in range.
constexpr double absoluteZero = -273.15;

// The fourth column is a position in the constructor's proxy list, so Length (2) picks
// lengthProxy; the enum and that list must change together. The header's getters look values up by
// id, so an id they use needs a row here.
constexpr rows::NumericRow numericRows[] = {
    {"specifiedCoeffValue", Id::SpecifiedCoeffValueId, 0.0, Htc, rows::inclusive(0.0), rows::none},
    {"specifiedTempValue", Id::SpecifiedTempValueId, 0.0, Temperature, rows::inclusive(absoluteZero),
     rows::none},
    {"extentOfHeatTransferDelta", Id::ExtentOfHeatTransferDeltaId, 0.0, Length, rows::inclusive(0.0),
     rows::none},
    {"constantCoeffValue", Id::ConstantCoeffValueId, 0.0, Htc, rows::inclusive(0.0), rows::none},
    // A volume must wet some area: the ratio stays above 0.
    {"wettedAreaVolumeTransferRatio", Id::WettedAreaVolumeTransferRatioId, 1.0, InverseLength,
     rows::exclusive(0.0), rows::none},
};

// Three criteria are keyed apart from the sheet's properties of the same id.
constexpr rows::CriterionRow coefficientCriteria[] = {
    {"specifiedSurfaceCoefficient", Id::SpecifiedCoeffValueId, Htc},
    {"constantVolumeCoefficient", Id::ConstantCoeffValueId, Htc}};
constexpr rows::CriterionRow temperatureCriteria[] = {
    {"specifiedReferenceTemperature", Id::SpecifiedTempValueId, Temperature},
    {"extentOfHeatTransferDelta", Id::ExtentOfHeatTransferDeltaId, Length}};

// Stored indices of the choices: the first two belong to the method, constantCoefficient to the
// volume type, and specified to both the surface type and the reference temperature type.
constexpr unsigned surfaceMethod = 0;
constexpr unsigned volumeMethod = 1;
constexpr unsigned constantCoefficient = 0;
constexpr unsigned specified = 1;

} // namespace

// The proxies and units are declared before numbers and curve, so they are already built when
// their addresses are passed on. The velocity and resistance units go to the curve alone and get
// no id on this sheet.
SurfaceExchangeDataSet::SurfaceExchangeDataSet()
    : AttributeDataSet("SurfaceExchange"), heatTransferMethod(HeatTransferMethodId),
      surfaceCoefficientType("surfaceCoefficientType", SurfaceCoefficientTypeId),
      volumeCoefficientType("volumeCoefficientType", VolumeCoefficientTypeId), htcUnit(0), htcProxy(&htcUnit),
      referenceTemperatureType("referenceTemperatureType", ReferenceTemperatureTypeId), temperatureUnit(0),
      temperatureProxy(&temperatureUnit), lengthUnit(0), lengthProxy(&lengthUnit), inverseLengthUnit(0),
      inverseLengthProxy(&inverseLengthUnit), velocityUnit(0), velocityProxy(&velocityUnit), resistanceUnit(0),
      resistanceProxy(&resistanceUnit),
      numbers(*this, numericRows, {&htcProxy, &temperatureProxy, &lengthProxy, &inverseLengthProxy}),
      curve(&velocityProxy, &velocityUnit, &resistanceProxy, &resistanceUnit)
{
    insertProperty(&heatTransferMethod);
    insertProperty(&surfaceCoefficientType);
    insertProperty(&volumeCoefficientType);
    insertProperty(&referenceTemperatureType);
    addProperty(HtcUnitId, &htcUnit);
    addProperty(TemperatureUnitId, &temperatureUnit);
    addProperty(LengthUnitId, &lengthUnit);
    addProperty(InverseLengthUnitId, &inverseLengthUnit);
}

SurfaceExchangeDataSet::~SurfaceExchangeDataSet() = default;

// The base class covers what is registered on this sheet, so the curve needs a call of its own;
// without it, its states would outlast the reset.
void SurfaceExchangeDataSet::resetAllStates()
{
    AttributeDataSet::resetAllStates();
    curve.resetAllStates();
}

void SurfaceExchangeDataSet::setAllModified()
{
    curve.setAllModified();
    AttributeDataSet::setAllModified();
}

void SurfaceExchangeDataSet::setAllPropertyFlags(bool flag)
{
    curve.setAllPropertyFlags(flag);
    AttributeDataSet::setAllPropertyFlags(flag);
}

void SurfaceExchangeDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    rows::appendValid(group, {&heatTransferMethod});
    // The separator and the chart stand in their places whatever the method.
    group.addMember(&splitter);
    rows::appendValid(group, {&surfaceCoefficientType, &getExtentOfHeatTransferDelta(), &volumeCoefficientType,
                              &getSpecifiedCoeffValue(), &getConstantCoeffValue()});
    curve.addToGroup(group);
    rows::appendValid(group,
                      {&getWettedAreaVolumeTransferRatio(), &referenceTemperatureType, &getSpecifiedTempValue()});
}

DataSet* SurfaceExchangeDataSet::createNew() { return new SurfaceExchangeDataSet(); }

// With method 1 and volume type 0, constant is true: the volume type, extent, constant
// coefficient, wetted-area ratio and reference type open, and the curve closes. With method 0 and
// surface type 0, only the surface type opens; the reference choice stays closed because the
// coefficient is not specified.
void SurfaceExchangeDataSet::updateEnabledStates()
{
    const bool surface = heatTransferMethod.getStoredValue() == surfaceMethod;
    const bool volume = heatTransferMethod.getStoredValue() == volumeMethod;
    const bool constant = volume && volumeCoefficientType.getStoredValue() == constantCoefficient;
    const bool surfaceSpecified = surface && surfaceCoefficientType.getStoredValue() == specified;

    surfaceCoefficientType.setEnabled(surface);
    volumeCoefficientType.setEnabled(!surface);
    getExtentOfHeatTransferDelta().setEnabled(!surface);
    getConstantCoeffValue().setEnabled(constant);
    getWettedAreaVolumeTransferRatio().setEnabled(constant);
    // Enabling the profile adds its editable curve when it has none.
    curve.enableCurve(volume && !constant);
    const bool referenceOpen = surfaceSpecified || constant;
    referenceTemperatureType.setEnabled(referenceOpen);
    // The reference type's index is read even while that choice is closed, so referenceOpen is
    // tested too; otherwise a stored 1 would leave the temperature editable.
    getSpecifiedTempValue().setEnabled(referenceOpen && referenceTemperatureType.getStoredValue() == specified);
    getSpecifiedCoeffValue().setEnabled(surfaceSpecified);
}

void SurfaceExchangeDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    // These follow the Unit order, because the criterion rows pick their proxy with the same enum
    // as the sheet's rows.
    const std::initializer_list<UnitProxy*> proxies = {
        rows::criteriaProxy<HeatXFerCoeffUnit>(), rows::criteriaProxy<TemperatureUnit>(),
        rows::criteriaProxy<LengthUnit>(), rows::criteriaProxy<InverseLengthUnit>()};
    list.push_back(new HeatTransferMethodTypeEnum(HeatTransferMethodId));
    list.push_back(new SurfaceExchangeTypeEnum("surfaceCoefficientType", SurfaceCoefficientTypeId));
    list.push_back(new SurfaceVolumeExchangeTypeEnum("volumeCoefficientType", VolumeCoefficientTypeId));
    rows::appendCriteria(list, coefficientCriteria, proxies);
    list.push_back(new SurfaceExchangeTypeEnum("referenceTemperatureType", ReferenceTemperatureTypeId));
    rows::appendCriteria(list, temperatureCriteria, proxies);
    // The ratio's criterion starts where the sheet's value does.
    list.push_back(new NumericValue<double>("wettedAreaVolumeTransferRatio", rows::doubleType,
                                            WettedAreaVolumeTransferRatioId, 1.0,
                                            rows::criteriaProxy<InverseLengthUnit>()));
}

} // namespace qardata
