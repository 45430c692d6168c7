/*
 * Feeds the project's settings to the solar routines and hands back what they compute. The
 * direction is worked out from the model data and gravity records together, the load intensity
 * from the model data alone. Both methods read the records afresh on each call, so a changed
 * setting counts at once, and the only thing kept on the project is the status code of the
 * direction calculation.
 */
#include "model/project/Project.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJSetupRecord.h"
#include "model/solar/SolarPosition.h"

namespace {

// Offsets of the gravity record: its type, then its direction.
constexpr std::size_t kGravityType = 0;
// The direction lies right behind the four-byte integer type at offset 0; both are read with
// getInt32.
constexpr std::size_t kGravityDirection = 4;

solar::SunSetup sunSetupOf(const PRJModelData::Record& model, const PRJGravity::Record& gravity)
{
    solar::SunSetup s;
    s.solarTime = model.getFloat(PRJModelData::SolarTime);
    s.day = model.getInt32(PRJModelData::DayOfYear);
    s.latitude = model.getFloat(PRJModelData::Latitude);
    s.northAxis = model.getInt32(PRJModelData::NorthAxis);
    s.northAngle = model.getFloat(PRJModelData::NorthAngle);
    s.gravityType = gravity.getInt32(kGravityType);
    s.gravityDirection = gravity.getInt32(kGravityDirection);
    return s;
}

}  // namespace

std::int32_t Project::calculateSolarVector(double direction[3])
{
    // Preset so that setStatusCode gets a defined value even if the calculation leaves the status
    // alone.
    int status = solar::kStatusDone;
    const int result =
        solar::sunVector(sunSetupOf(getPRJModelData()->record(), getPRJGravity()->record()), direction, status);
    setStatusCode(status);
    return result;
}

void Project::calculateSolarIntensity(double& intensity)
{
    const PRJModelData::Record& m = getPRJModelData()->record();
    intensity = solar::solarLoadIntensity(m.getInt32(PRJModelData::SolarCalculationType),
                                          m.getFloat(PRJModelData::SolarIntensity), m.getFloat(PRJModelData::SolarTime),
                                          m.getInt32(PRJModelData::DayOfYear), m.getFloat(PRJModelData::Latitude),
                                          m.getFloat(PRJModelData::Cloudiness));
}
