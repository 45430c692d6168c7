/*
 * Builds the sheet of a surface attribute from a table of numeric rows, a colour and two drawing
 * scales. Rows refer to their unit by position, so the Unit enum, the proxies handed over in the
 * constructor and those given to the search criteria must keep the same order. fillPropertySheet
 * lets the base class work first and then adds the members to the attribute group in display
 * order.
 */
#include "datasets/attribute/SurfaceDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Length, Resistance, ElectricalResistance };

// The last two columns bound the value: emissivity and solarReflectivity must lie from 0 to 1,
// both ends included, while roughness has no bound at all.
constexpr rows::NumericRow numericRows[] = {
    {"roughness", SurfaceDataSet::RoughnessId, 0.0, Length, rows::none, rows::none},
    {"surfaceFluidresistance", SurfaceDataSet::SurfaceFluidResistanceId, 0.0, Resistance, rows::inclusive(0.0),
     rows::none},
    {"surfaceSolidresistance", SurfaceDataSet::SurfaceSolidResistanceId, 0.0, Resistance, rows::inclusive(0.0),
     rows::none},
    {"emissivity", SurfaceDataSet::EmissivityId, 1.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"areaFactor", SurfaceDataSet::AreaFactorId, 1.0, rows::noUnit, rows::inclusive(0.0), rows::none},
    {"solarReflectivity", SurfaceDataSet::SolarReflectivityId, 0.0, rows::noUnit, rows::inclusive(0.0),
     rows::inclusive(1.0)},
    {"electricalResistance", SurfaceDataSet::ElectricalResistanceId, 0.0, ElectricalResistance,
     rows::inclusive(0.0), rows::none},
};

// Repeats the keywords, ids and units of numericRows without the bounds. A new numeric row needs a
// row here too before it can be searched for.
constexpr rows::CriterionRow criteria[] = {
    {"roughness", SurfaceDataSet::RoughnessId, Length},
    {"surfaceFluidresistance", SurfaceDataSet::SurfaceFluidResistanceId, Resistance},
    {"surfaceSolidresistance", SurfaceDataSet::SurfaceSolidResistanceId, Resistance},
    {"emissivity", SurfaceDataSet::EmissivityId, rows::noUnit},
    {"areaFactor", SurfaceDataSet::AreaFactorId, rows::noUnit},
    {"solarReflectivity", SurfaceDataSet::SolarReflectivityId, rows::noUnit},
    {"electricalResistance", SurfaceDataSet::ElectricalResistanceId, ElectricalResistance},
};

constexpr unsigned colourType = 15;
// One position of the drawing scales per unit between 0 and 100.
constexpr unsigned scalePositions = 101;
// Tied to scalePositions: 100 / (101 - 1) gives steps of exactly 1, and changing one constant
// alone would make them fractional.
constexpr double scaleTop = 100.0;
constexpr unsigned inclusive = 2;

// Shared by shininess and brightness, so both scales keep the same range.
void bindScale(BoundedDoubleValue& scale)
{
    scale.setMinimum(0.0, inclusive, "");
    scale.setMaximum(scaleTop, inclusive, "");
    scale.setDisplayFlag(false);
}

} // namespace

// The proxies are passed in Unit order: length 0, resistance 1, electrical resistance 2. The fluid
// and solid resistances share one proxy, so a single unit choice governs both.
SurfaceDataSet::SurfaceDataSet()
    : AttributeDataSet("Surface"), lengthUnit(0), lengthProxy(&lengthUnit), resistanceUnit(0),
      resistanceProxy(&resistanceUnit), electricalResistanceUnit(0),
      electricalResistanceProxy(&electricalResistanceUnit),
      numbers(*this, numericRows, {&lengthProxy, &resistanceProxy, &electricalResistanceProxy}),
      color("color", colourType, ColorId, Colour()),
      shininess(ShininessId, "shininess", scalePositions, BoundedDoubleValue::Linear, nullptr, 0.0, 0),
      brightness(BrightnessId, "brightness", scalePositions, BoundedDoubleValue::Linear, nullptr, 0.0, 0)
{
    bindScale(shininess);
    bindScale(brightness);
    // The unit choices receive their ids on being added, whereas the colour and the scales already
    // got theirs when constructed.
    addProperty(LengthUnitId, &lengthUnit);
    addProperty(ResistanceUnitId, &resistanceUnit);
    addProperty(ElectricalResistanceUnitId, &electricalResistanceUnit);
    insertProperty(&color);
    insertProperty(&shininess);
    insertProperty(&brightness);
}

SurfaceDataSet::~SurfaceDataSet() = default;

void SurfaceDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    // The surface lists its values whatever their valid flags say.
    LogicalGroup& group = getAttributeGroup();
    // The order here is the display order, with the splitter between the seven surface values and
    // the three drawing properties. A property that is registered but missing from this list is
    // not added to the group here.
    for (Property* p : std::initializer_list<Property*>{
             &getRoughness(), &getSurfaceFluidResistance(), &getSurfaceSolidResistance(), &getEmissivity(),
             &getAreaFactor(), &getSolarReflectivity(), &getElectricalResistance(), &splitter, &color, &shininess,
             &brightness})
        group.addMember(p);
}

// The new sheet starts with the constructor's defaults and takes over none of this sheet's values.
DataSet* SurfaceDataSet::createNew() { return new SurfaceDataSet(); }

void SurfaceDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    // The proxies follow the Unit order again; the second one serves both the fluid and the solid
    // resistance criterion.
    rows::appendCriteria(list, criteria,
                         {rows::criteriaProxy<LengthUnit>(),
                          rows::criteriaProxy<ReciprocalOfHeatTransferCoefficientUnit>(),
                          rows::criteriaProxy<ElectricalResistanceAreaUnit>()});
}

} // namespace qardata
