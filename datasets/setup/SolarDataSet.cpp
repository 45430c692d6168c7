/*
 * Collects the inputs of a sun calculation, checks them, passes them to a calculator and keeps its
 * three results as properties. The constructor builds the numeric inputs from a table that also
 * supplies the limits for the check, so range and property stay in step. fillPropertySheet puts
 * the inputs on a sheet through a group owned here; the results have an append method of their
 * own. calculate works on stored values and changes the results only after inputsUsable has
 * accepted the inputs.
 */
#include "datasets/setup/SolarDataSet.h"

#include "properties/PropertySheet.h"

#include <cmath>
#include <initializer_list>

namespace qardata {

namespace {
enum Unit { Angle, Time, Intensity };

constexpr rows::NumericRow numberRows[] = {
    {"angle", 9092, 0.0, Angle, rows::none, rows::none},
    {"latitude", 9091, 0.0, Angle, rows::inclusive(-90.0), rows::inclusive(90.0)},
    {"solarIntensity", 9098, 0.0, Intensity, rows::inclusive(0.0), rows::none},
    {"cloudiness", 9100, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
};
// Each value indexes both numberRows and the built numbers, so it must match the row order, not
// the ids: Latitude is 1 although its id, 9091, is lower than the angle's 9092.
enum Number { AngleValue, Latitude, GivenIntensity, Cloudiness };


constexpr unsigned angleUnitId = 9093;
constexpr unsigned timeUnitId = 9096;
constexpr unsigned intensityUnitId = 9099;
constexpr unsigned timeId = 9095;
constexpr unsigned hours = 3;
constexpr unsigned axisCount = 3;
constexpr unsigned fromCloudiness = 0;

// The seconds a time holds, whatever its state.
double storedSeconds(const TimeProperty& time) { return static_cast<const Value<double>&>(time).getStoredValue(); }

// A mode of 0 means no limit on that side. Both comparisons let the limit itself pass: a latitude
// of 90.0 is accepted, 90.5 is not.
bool within(double v, const rows::NumericRow& row)
{
    // Needed because NaN compares false with everything and would slip past the minimum; the
    // intensity has no maximum that could stop NaN or infinity afterwards.
    if (!std::isfinite(v))
        return false;
    if (row.minimum.mode != 0 && v < row.minimum.value)
        return false;
    return row.maximum.mode == 0 || v <= row.maximum.value;
}
} // namespace

SolarDataSet::SolarDataSet(ModelSetupNotifier* context_)
    : solarRadiation("solarRadiation", 2, 9088, false), angleMeasuredFrom("angleMeasuredFrom", 9090), angleUnit(0),
      timeUnit(hours), solarCalculationType(9097), powerAreaUnit(0), angleProxy(&angleUnit), timeProxy(&timeUnit),
      intensityProxy(&powerAreaUnit), numbers(*this, numberRows, {&angleProxy, &timeProxy, &intensityProxy}),
      angle(*numbers.at(AngleValue)), latitude(*numbers.at(Latitude)), solarDay("solarDay", 9094),
      solarTime("solarTime", timeId, &timeProxy), solarIntensity(*numbers.at(GivenIntensity)),
      cloudiness(*numbers.at(Cloudiness)), calculatedSolarIntensity("calculatedSolarIntensity", rows::doubleType, 9101, 0.0, &intensityProxy),
      azimuthAngle("azimuthAngle", rows::doubleType, 9102, 0.0, &angleProxy),
      solarAltitude("solarAltitude", rows::doubleType, 9103, 0.0, &angleProxy),
      group("UNSEEN_STRING", "SolarConfig", 1), context(context_)
{
    insertProperty(&solarRadiation);
    insertProperty(&angleMeasuredFrom);
    addProperty(angleUnitId, &angleUnit);
    insertProperty(&solarDay);
    insertProperty(&solarTime);
    addProperty(timeUnitId, &timeUnit);
    insertProperty(&solarCalculationType);
    addProperty(intensityUnitId, &powerAreaUnit);
}

// The group points at properties of this object, so it is emptied while they still exist; members
// are destroyed only after this body.
SolarDataSet::~SolarDataSet() { group.clearMembers(); }

bool SolarDataSet::merge(DataSet*) { return false; }

void SolarDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Clearing first keeps a second fill from listing the properties twice. The group is rebuilt
    // even when no sheet is given.
    group.clearMembers();
    appendRadiationSwitch(group);
    appendAngleSettings(group);
    group.addMember(&angleUnit);
    appendPositionAndIntensity(group);
    if (sheet) {
        sheet->clear();
        sheet->addGroup(&group);
    }
}

DataSet* SolarDataSet::createNew() { return new SolarDataSet(context); }

void SolarDataSet::setAllPropertyFlags(bool flag)
{
    DataSet::setAllPropertyFlags(flag);
    allPropertyFlags = flag;
}

// Intensity and cloudiness are both checked whichever calculation type is chosen, because both are
// passed on. Day 0 is refused and a time of 0 seconds accepted. The angle plays no part.
bool SolarDataSet::inputsUsable() const
{
    return within(latitude.getStoredValue(), numberRows[Latitude]) && solarDay.getStoredValue() >= 1
        && std::isfinite(storedSeconds(solarTime)) && storedSeconds(solarTime) >= 0.0
        && within(cloudiness.getStoredValue(), numberRows[Cloudiness])
        && within(solarIntensity.getStoredValue(), numberRows[GivenIntensity]);
}

bool SolarDataSet::calculate(SolarCalculatorInterface& calculator)
{
    // On false the earlier results stay as they were and the calculator is not called.
    if (!inputsUsable())
        return false;
    SolarCalculationInput input;
    input.latitude = latitude.getStoredValue();
    input.day = solarDay.getStoredValue();
    input.time = storedSeconds(solarTime);
    input.cloudiness = cloudiness.getStoredValue();
    input.intensity = solarIntensity.getStoredValue();
    double results[3] = {0.0, 0.0, 0.0};
    calculator.calculate(input, results);
    // The order is the contract with the calculator: result 0 is the intensity, 1 the azimuth and
    // 2 the altitude. A result it leaves unwritten shows as 0.
    NumericValue<double>* outputs[3] = {&calculatedSolarIntensity, &azimuthAngle, &solarAltitude};
    for (unsigned i = 0; i < 3; ++i) {
        outputs[i]->resetState();
        outputs[i]->initialise(results[i]);
    }
    return true;
}

void SolarDataSet::updateEnabledStates()
{
    // Stored values 0 to 2 stand for an axis and enable the angle; from 3 on it is
    // EnabledWithReason.
    angle.setEnabledState(angleMeasuredFrom.getStoredValue() < axisCount ? Property::Enabled
                                                                       : Property::EnabledWithReason);
    // The given intensity and the cloudiness exclude each other: index 0 opens cloudiness and
    // closes the intensity, any other index does the reverse.
    const bool derived = solarCalculationType.getIndex() == fromCloudiness;
    calculatedSolarIntensity.setEnabledState(derived ? Property::Enabled : Property::EnabledWithReason);
    solarIntensity.setEnabled(!derived);
    cloudiness.setEnabled(derived);
    for (Property* p : {&calculatedSolarIntensity, &azimuthAngle, &solarAltitude})
        p->setFlag(true);
}

void SolarDataSet::appendRadiationSwitch(Group& target) { target.addMember(&solarRadiation); }

void SolarDataSet::appendAngleSettings(Group& target)
{
    target.addMember(&angleMeasuredFrom);
    target.addMember(&angle);
}

void SolarDataSet::appendPositionAndIntensity(Group& target)
{
    for (Property* p : {static_cast<Property*>(&latitude), static_cast<Property*>(&solarDay),
                        static_cast<Property*>(&solarTime), static_cast<Property*>(&solarCalculationType),
                        static_cast<Property*>(&solarIntensity), static_cast<Property*>(&cloudiness)})
        target.addMember(p);
}

void SolarDataSet::appendCalculatedValues(Group& target)
{
    for (Property* p : {&calculatedSolarIntensity, &azimuthAngle, &solarAltitude})
        target.addMember(p);
}

void SolarDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    // A new property under the sheet's own time id, built without a unit proxy. No pointer to it
    // is kept here, so whoever takes the list has to delete it.
    list.push_back(new TimeProperty("time", timeId, nullptr));
}

} // namespace qardata
