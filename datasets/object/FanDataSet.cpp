/*
 * Runs the sheet of a fan that is either axial, with hub and outer diameters, or rectangular, with
 * two side lengths. Numbers sit in one table addressed by row position, choices are separate
 * members, and the fan curve is a part of its own to which whole-sheet operations are passed on.
 * refreshDependentProperties is the centre: from the current choices it sets variants, diameter
 * bounds and which properties are enabled, in an order where later steps read or override earlier
 * ones. Incoming sizes go to the properties of both shapes, and the getters for modified values
 * pick by shape.
 */
#include "datasets/object/FanDataSet.h"

#include "datasets/heatsink/DerivedBounds.h"
#include "datasets/object/FanDataSetHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

#include <cmath>

namespace qardata {

namespace {
// These are positions in the proxy list that the constructor hands to the table, so both must keep
// the same order: Length is 0 and takes lengthProxy, Noise is 6 and takes noiseProxy.
enum Unit { Length, Angle, VolumeFlow, Pressure, AngularVelocity, Power, Noise };

constexpr const char* unseen = "UNSEEN_STRING";

// Rows are found by position, not by id: the getters for modified values use 0 to 4, and
// swirlAngle, id 178, stands after jetAngle, id 188. A new row put anywhere but at the end shifts
// those behind it. The outer diameter has no bound here, as updateDiameterLimits derives one from
// the hub.
constexpr rows::NumericRow valueRows[] = {
    {"hubDiameter", 149, 0.08, Length, rows::exclusive(0.0), rows::none},
    {"outerDiameter", 150, 0.1, Length, rows::none, rows::none},
    {"fanDepth", 151, 0.1, Length, rows::exclusive(0.0), rows::none},
    {"lengthX0", 153, 0.08, Length, rows::exclusive(0.0), rows::none},
    {"lengthY0", 154, 0.1, Length, rows::exclusive(0.0), rows::none},
    {"fanAngle", 159, 0.0, Angle, rows::inclusive(-90.0), rows::inclusive(90.0)},
    {"deratingFactor", 161, 1.0, rows::noUnit, rows::exclusive(0.0), rows::none},
    {"flowRate", 164, 0.0, VolumeFlow, rows::exclusive(0.0), rows::none},
    {"pressureAtStagnation", 165, 0.0, Pressure, rows::exclusive(0.0), rows::none},
    {unseen, 166, 0.0, rows::noUnit, rows::none, rows::none},
    {unseen, 167, 0.0, rows::noUnit, rows::none, rows::none},
    {unseen, 168, 0.0, rows::noUnit, rows::none, rows::none},
    {unseen, 169, 0.0, rows::noUnit, rows::none, rows::none},
    {"xFlowDirection", 171, 0.0, rows::noUnit, rows::none, rows::none},
    {"yFlowDirection", 172, 0.0, rows::noUnit, rows::none, rows::none},
    {"zFlowDirection", 173, 0.0, rows::noUnit, rows::exclusive(0.0), rows::none},
    {"swirlSpeed", 176, 0.0, AngularVelocity, rows::inclusive(0.0), rows::none},
    {"power", 181, 0.0, Power, rows::inclusive(0.0), rows::none},
    {"deratedPower", 182, 0.0, Power, rows::none, rows::none},
    {"fanNoise", 184, 0.0, Noise, rows::none, rows::none},
    {"deratedNoise", 185, 0.0, Noise, rows::none, rows::none},
    {"jetAngle", 188, 90.0, Angle, rows::inclusive(10.0), rows::inclusive(90.0)},
    {"swirlAngle", 178, 90.0, Angle, rows::inclusive(0.0), rows::inclusive(90.0)},
    {"twistAngle", 179, 0.0, Angle, rows::inclusive(0.0), rows::inclusive(80.0)},
    {"freeAreaRatio", 189, 1.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
};

// Choice codes.
constexpr unsigned axialType = 0;
constexpr int noAxis = 0;
constexpr int fixedVolume = 0;
constexpr int linearFan = 1;
constexpr int nonLinearFan = 2;
constexpr int angledFlow = 1;
constexpr int circularFlow = 2;
constexpr int swirlFlow = 3;
constexpr int constantSpeed = 1;
// Models without a hub of their own ("simple2D") and without depth
// ("simple2D", "hub2D").
constexpr int firstModelWithHub = 1;
constexpr int firstModelWithDepth = 2;

// A square's diagonal is sqrt2 times its side, and a circle's area is quarterPi times its diameter
// squared.
constexpr double sqrt2 = 1.4142135623730951;
constexpr double quarterPi = 0.7853981633974483;

ExtendedOptionsAnswer sheetAnswer;
ExtendedOptionsAnswer criteriaAnswer;

// A size counts once the model or the user gave it a value.
bool usable(const NumericValue<double>& size)
{
    // A size still at its default, such as the hub's 0.08, therefore puts no bound on the other
    // diameter.
    const unsigned state = size.getState();
    return size.isValid() && (state == StateSet || state == StateDifferEdited || state == StateEdited);
}
} // namespace

namespace testing {
void resetFanAnswers()
{
    sheetAnswer = ExtendedOptionsAnswer();
    criteriaAnswer = ExtendedOptionsAnswer();
}
} // namespace testing

FanDataSet::FanDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionLengthUnit("constructionLengthUnit", 0),
      lengthProxy(&constructionLengthUnit), angleUnit(0), angleProxy(&angleUnit), fanType("fanType", 148),
      fanModel("fanModel", 155), fanRotatedAbout("fanRotatedAbout", 156), flowSpecification("flowSpecification", 160),
      pressureUnit(0), pressureProxy(&pressureUnit), volRateUnit(0), volumeFlowProxy(&volRateUnit),
      flowType("flowType", 170), swirlModel("swirlModel", 174), swirlDirection("swirlDirection", 175),
      angularVelocityUnit(0), angularVelocityProxy(&angularVelocityUnit), powerOn("powerOn", 2, 180, false),
      powerUnit(0), powerProxy(&powerUnit), noiseUnit(0), noiseProxy(&noiseUnit),
      fanFailed("fanFailed", 2, 186, false),
      fanCurve(notifier, &pressureProxy, &pressureUnit, &volumeFlowProxy, &volRateUnit),
      constructionData("constructionData", "Fan", 1), primitiveLocation("primitiveLocation", 187),
      values(*this, valueRows,
             {&lengthProxy, &angleProxy, &volumeFlowProxy, &pressureProxy, &angularVelocityProxy, &powerProxy,
              &noiseProxy})
{
    addProperty(152, &constructionLengthUnit);
    addProperty(158, &angleUnit);
    addProperty(163, &pressureUnit);
    addProperty(162, &volRateUnit);
    addProperty(177, &angularVelocityUnit);
    addProperty(183, &powerUnit);
    for (Property* p : std::initializer_list<Property*>{&fanType, &fanModel, &fanRotatedAbout, &flowSpecification,
                                                        &flowType, &swirlModel, &swirlDirection, &powerOn,
                                                        &fanFailed, &primitiveLocation})
        insertProperty(p);
    // The derated values are the fan attribute's results.
    deratedPower().setFlag(true);
    deratedNoise().setFlag(true);
    // The noise is kept in its one unit, never shown.
    noiseUnit.initialise(0u);
    noiseUnit.setFlag(true);
    attachments.validateTransientAttachment();
    fanRotatedAbout.setItemsMessageKey("rotatedAboutAngled");
}

// The group points at properties of this sheet, so it is emptied while they still exist.
FanDataSet::~FanDataSet() { constructionData.clearMembers(); }

bool FanDataSet::merge(DataSet* other)
{
    // Another kind of sheet has no fan curve, so only the location part is merged then. Both
    // merges run before their results are joined, since || on the calls themselves could skip the
    // second.
    bool curves = false;
    if (auto* fan = dynamic_cast<FanDataSet*>(other))
        curves = fanCurve.merge(&fan->fanCurve);
    const bool location = LocationDataSet::merge(other);
    return curves || location;
}

void FanDataSet::resetAllStates()
{
    LocationDataSet::resetAllStates();
    fanCurve.resetAllStates();
}

void FanDataSet::setAllModified()
{
    fanCurve.setAllModified();
    LocationDataSet::setAllModified();
}

void FanDataSet::setAllPropertyFlags(bool flag)
{
    fanCurve.setAllPropertyFlags(flag);
    LocationDataSet::setAllPropertyFlags(flag);
}

Property* FanDataSet::getProperty(unsigned id)
{
    if (Property* own = DataSet::getProperty(id))
        return own;
    return fanCurve.getProperty(id);
}

DataSet* FanDataSet::createNew() { return new FanDataSet(attachments.getAttributeNotifier()); }

void FanDataSet::fillPropertySheet(PropertySheet* sheet)
{
    constructionData.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionData);
    rows::appendValid(constructionData,
                      {&fanType, &fanModel, &primitiveLocation, &hubDiameter(), &outerDiameter(), &fanDepth(),
                       &lengthX0(), &lengthY0(), &fanRotatedAbout, &fanAngle(), &freeAreaRatio(), &deratingFactor(),
                       &flowSpecification, &flowRate(), &pressureAtStagnation()});
    fanCurve.addToGroup(constructionData);
    rows::appendValid(constructionData,
                      {&flowType, &xFlowDirection(), &yFlowDirection(), &zFlowDirection(), &swirlModel,
                       &swirlDirection, &swirlSpeed(), &swirlAngle(), &twistAngle(), &jetAngle(), &powerOn, &power(),
                       &deratedPower(), &fanNoise(), &deratedNoise(), &fanFailed});
    LocationDataSet::fillPropertySheet(sheet);
}

bool FanDataSet::extendedOptionsWithheld() const { return sheetAnswer.get(attachments.getAttributeNotifier()); }

void FanDataSet::refreshDependentProperties()
{
    // The variants follow the current choices afresh on every refresh.
    fanType.setVariant(0);
    const bool axial = fanType.getIndex() == axialType;
    if (axial) {
        flowType.setVariant(0);
    } else if (fanRotatedAbout.modelGetValue() == noAxis) {
        // For a rectangular fan, power and rotation exclude each other: a chosen axis changes the
        // state of the power switch here, and refreshRotationAxes closes the axes while the power
        // is on.
        powerOn.setEnabledState(Property::Enabled);
        flowType.setVariant(1);
    } else {
        powerOn.setEnabledState(Property::EnabledWithReason);
        flowType.setVariant(2);
    }
    freeAreaRatio().setEnabled(!extendedOptionsWithheld());
    // The limits come before the axial step because they may change the model's variant, and that
    // step reads the model choice.
    updateDiameterLimits();
    enableAxialProperties(axial);
    enableRectangularProperties(!axial);
    refreshFlowSpecification();
    refreshFlowDirection();
    refreshPower();
    refreshRotationAxes();
}

// Keeps the hub inside the outer circle. A round hub needs only the smaller diameter; a faceted
// one is a square of equal area whose corners must fit too. For a hub of 0.08 the square's side is
// about 0.0709 and its corner circle about 0.1003, so the faceted hub needs an outer diameter
// above 0.1003.
void FanDataSet::updateDiameterLimits()
{
    NumericValue<double>& hub = hubDiameter();
    NumericValue<double>& outer = outerDiameter();
    const double o = outer.getStoredValue();
    const double h = hub.getStoredValue();
    // The outer circle of a faceted hub's square: the square has the hub
    // circle's area, so its side is sqrt(pi/4) times the hub diameter.
    const double squareHubOuter = sqrt2 * std::sqrt(quarterPi * h * h);
    if (!fanModel.hasFacetedHub()) {
        if (usable(outer))
            derived::setMaximum(hub, o, 1, "hubDiameterOuterDiameter");
        if (usable(hub))
            derived::setMinimum(outer, h, 1, "outerDiameterHubDiameter");
        // With hub 0.08, an outer diameter of 0.1 is within 0.1003 and selects variant 1, while
        // 0.11 selects variant 0. The stored values decide, even where a size is not usable.
        fanModel.setVariant(o <= squareHubOuter);
    } else if (usable(outer) && usable(hub)) {
        // Despite its name this is the side of the largest square in the outer circle. An outer
        // diameter of 0.1 gives 0.0707, and the circle of the same area has a diameter of about
        // 0.0798, which the hub must stay below.
        const double half = o / sqrt2;
        derived::setMaximum(hub, std::sqrt(half * half / quarterPi), 1);
        derived::setMinimum(outer, squareHubOuter, 1);
    }
}

void FanDataSet::enableAxialProperties(bool axial)
{
    for (Property* p : std::initializer_list<Property*>{&hubDiameter(), &outerDiameter(), &fanDepth(), &fanModel})
        p->setEnabled(axial);
    primitiveLocation.setEnabled(axial && !extendedOptionsWithheld());
    if (!axial)
        return;
    // Model 0 loses both depth and hub, model 1 the depth alone, and from 2 on both stay. This
    // narrows what the loop above enabled, so it must follow it.
    const int model = fanModel.modelGetValue();
    if (model < firstModelWithDepth)
        fanDepth().setEnabled(false);
    if (model < firstModelWithHub)
        hubDiameter().setEnabled(false);
}

void FanDataSet::enableRectangularProperties(bool rectangular)
{
    for (Property* p : std::initializer_list<Property*>{&lengthX0(), &lengthY0(), &fanRotatedAbout, &fanAngle()})
        p->setEnabled(rectangular);
    // Without an axis there is nothing to turn about, so the angle the loop has just enabled is
    // switched off again.
    if (rectangular && fanRotatedAbout.modelGetValue() == noAxis)
        fanAngle().setEnabled(false);
}

void FanDataSet::refreshFlowSpecification()
{
    // At most one of the three calls gets true. The first two do nothing on false, so they cannot
    // undo each other; the last acts on false as well, to switch the curve off.
    const int flowKind = flowSpecification.modelGetValue();
    applyFixedVolume(flowKind == fixedVolume);
    applyLinearFan(flowKind == linearFan);
    applyNonLinearFan(flowKind == nonLinearFan);
}

void FanDataSet::applyFixedVolume(bool fixed)
{
    if (!fixed)
        return;
    // A fixed volume is entered by the user and needs no pressure. The flag is cleared because the
    // non-linear choice may have set it before.
    flowRate().setFlag(false);
    pressureAtStagnation().setEnabled(false);
}

void FanDataSet::applyLinearFan(bool linear)
{
    if (!linear)
        return;
    pressureAtStagnation().setEnabled(true);
    pressureAtStagnation().setFlag(false);
    flowRate().setFlag(false);
}

void FanDataSet::applyNonLinearFan(bool nonLinear)
{
    if (nonLinear) {
        // The values then come from the curve.
        pressureAtStagnation().setEnabled(true);
        pressureAtStagnation().setFlag(true);
        flowRate().setFlag(true);
    }
    fanCurve.enableCurve(nonLinear);
}

void FanDataSet::refreshFlowDirection()
{
    const int direction = flowType.modelGetValue();
    enableAngledFlow(direction == angledFlow);
    enableSwirlFlow(direction == swirlFlow);
    enableCircularFlow(direction == circularFlow);
    // Overrides the variant 0 set at the start of the refresh. Once another flow direction is
    // chosen, the next refresh leaves variant 0 in place.
    if (direction == swirlFlow || direction == circularFlow)
        fanType.setVariant(1);
}

void FanDataSet::enableAngledFlow(bool angled)
{
    xFlowDirection().setEnabled(angled);
    yFlowDirection().setEnabled(angled);
    zFlowDirection().setEnabled(angled);
}

void FanDataSet::enableSwirlFlow(bool swirl)
{
    swirlModel.setEnabled(swirl);
    swirlDirection.setEnabled(swirl);
    // With the extended options withheld the speed is the one swirl number offered, whichever
    // swirl model is stored.
    if (extendedOptionsWithheld()) {
        swirlSpeed().setEnabled(swirl);
        swirlAngle().setEnabled(false);
        twistAngle().setEnabled(false);
        return;
    }
    // Speed and swirl angle are alternatives picked by the swirl model; the twist angle goes with
    // either.
    const bool constant = swirlModel.modelGetValue() == constantSpeed;
    swirlSpeed().setEnabled(swirl && constant);
    swirlAngle().setEnabled(swirl && !constant);
    twistAngle().setEnabled(swirl);
}

void FanDataSet::enableCircularFlow(bool circular) { jetAngle().setEnabled(circular); }

void FanDataSet::refreshPower()
{
    const bool on = powerOn.getStoredValue();
    power().setEnabled(on);
    deratedPower().setEnabled(on);
}

void FanDataSet::refreshRotationAxes()
{
    // A powered fan, or one blowing at an angle, cannot also be rotated.
    fanRotatedAbout.setAxesEnabled(!powerOn.getStoredValue() && flowType.modelGetValue() != angledFlow);
}

// One number serves as hub diameter or X length. Both properties take it, so the value is in place
// whichever fan type is chosen.
void FanDataSet::initialiseHubOrLengthX0(double value)
{
    hubDiameter().initialise(value);
    lengthX0().initialise(value);
}

void FanDataSet::initialiseOuterOrLengthY0(double value)
{
    outerDiameter().initialise(value);
    lengthY0().initialise(value);
}

// Marks both properties as modified although a shape uses just one of them;
// getModifiedHubOrLengthX0 then reads the one for the shape it is told.
void FanDataSet::setHubOrLengthX0(double value)
{
    hubDiameter().setModifiedValue(value);
    lengthX0().setModifiedValue(value);
}

void FanDataSet::setOuterOrLengthY0(double value)
{
    outerDiameter().setModifiedValue(value);
    lengthY0().setModifiedValue(value);
}

bool FanDataSet::getModifiedHubOrLengthX0(double& value, int rectangular) const
{
    // Rows 3 and 0 are lengthX0 and hubDiameter; nonzero means rectangular.
    return (rectangular ? values.at(3) : values.at(0))->getModifiedValue(value);
}

bool FanDataSet::getModifiedOuterOrLengthY0(double& value, int rectangular) const
{
    return (rectangular ? values.at(4) : values.at(1))->getModifiedValue(value);
}

void FanDataSet::initialiseFanDepth(double value) { fanDepth().initialise(value); }

void FanDataSet::setFanDepth(double value) { fanDepth().setModifiedValue(value); }

bool FanDataSet::getModifiedFanDepth(double& value) const { return values.at(2)->getModifiedValue(value); }

// Criteria reuse the ids of the sheet's properties, though some keys differ and the sizes start at
// 0 instead of the sheet's defaults. They are new objects, appended to the list as raw pointers.
void FanDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    const bool withheld = criteriaAnswer.get(notifier);
    UnitProxy* length = rows::criteriaProxy<LengthUnit>();
    UnitProxy* angle = rows::criteriaProxy<AngleUnit>();
    UnitProxy* power = rows::criteriaProxy<PowerUnit>();
    UnitProxy* noise = rows::criteriaProxy<NoiseUnit>();
    auto add = [&list](const char* key, unsigned id, double value, UnitProxy* unit) {
        list.push_back(new NumericValue<double>(key, rows::doubleType, id, value, unit));
    };
    list.push_back(new FanTypeEnum("fanType", 148));
    add("hubDiameter", 149, 0.0, length);
    add("outerDiameter", 150, 0.0, length);
    add("fanDepth", 151, 0.0, length);
    list.push_back(new FanModelEnum("fanModel", 155));
    if (!withheld)
        list.push_back(new PrimitiveSideEnum("primitiveLocation", 187));
    add("findFanlengthX0", 153, 0.0, length);
    add("findFanlengthY0", 154, 0.0, length);
    list.push_back(new AxisEnum("fanRotatedAbout", 156));
    add("fanAngle", 159, 0.0, angle);
    if (!withheld)
        add("freeAreaRatio", 189, 1.0, nullptr);
    add("deratingFactor", 161, 1.0, nullptr);
    list.push_back(new FanFlowTypeEnum("flowSpecification", 160));
    add("openVolumeFlowRate", 164, 0.0, rows::criteriaProxy<VolRateUnit>());
    add("pressureAtStagnation", 165, 0.0, rows::criteriaProxy<PressureUnit>());
    list.push_back(new FanFlowDirectionEnum("flowType", 170));
    add("findxFlowDirection", 171, 0.0, nullptr);
    add("findyFlowDirection", 172, 0.0, nullptr);
    add("findzFlowDirection", 173, 0.0, nullptr);
    list.push_back(new FanSwirlModelEnum("swirlModel", 174));
    list.push_back(new FanSwirlDirectionEnum("swirlDirection", 175));
    // Swirl angle, twist angle and jet angle are left out together when the extended options are
    // withheld.
    if (!withheld) {
        add("swirlAngle", 178, 90.0, angle);
        add("twistAngle", 179, 0.0, angle);
        add("jetAngle", 188, 90.0, angle);
    }
    add("swirlSpeed", 176, 0.0, rows::criteriaProxy<AngularVelocityUnit>());
    list.push_back(new Value<bool>("powerOn", 2, 180, false));
    add("power", 181, 0.0, power);
    add("deratedPower", 182, 0.0, power);
    add("fanNoise", 184, 0.0, noise);
    add("deratedNoise", 185, 0.0, noise);
    list.push_back(new Value<bool>("fanFailed", 2, 186, false));
}

} // namespace qardata
