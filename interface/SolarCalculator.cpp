/*
 * Turns one solar input into intensity, azimuth and altitude. The zenith angle comes first because
 * both the intensity and the altitude are derived from it.
 */
#include "interface/SolarCalculator.h"

#include "model/solar/SolarPosition.h"

namespace qarcoreinterface {

SolarCalculator::~SolarCalculator() = default;

void SolarCalculator::calculate(const qardata::SolarCalculationInput& input, double results[3]) {
    const double day = static_cast<double>(input.day);
    const double zenith = solarZenithAngle(input.time, day, input.latitude);
    results[Intensity] = clearSkySolarIntensity(zenith, day, input.cloudiness);
    results[Azimuth] = solarAzimuthAngle(input.time, input.latitude, day);
    // A zenith of 30 gives 60.
    results[Altitude] = 90.0 - zenith;
}

} // namespace qarcoreinterface
