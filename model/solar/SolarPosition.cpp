#include "model/solar/SolarPosition.h"

#include "io/Messenger.h"
#include "core/NearlyEqual.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int kMessageGroup = 1000;
constexpr int kError = 1;
constexpr int kWholeText = 999;

void reportBadValue(const char* caller, const char* what, double value, const char* range)
{
    std::string text = std::string(caller ? caller : "solar calculation") + ": " + what + " " + toString(value) +
                       " is not " + range;
    Messenger().message(kMessageGroup, kError, kWholeText, text.c_str());
}

// True when value is finite and within [low, high]; otherwise reports it.
bool inRange(double value, double low, double high, const char* caller, const char* what, const char* range)
{
    if (std::isfinite(value) && value >= low && value <= high)
        return true;
    reportBadValue(caller, what, value, range);
    return false;
}

constexpr double kHuge = std::numeric_limits<double>::max();

}  // namespace

namespace solar {

Geometry geometry(double solarTime, double day, double latitudeDegrees)
{
    Geometry g{};
    const double c = std::cos((day - 357.0) * 2.0 * kPi / 365.0);
    g.seasonTerm = kSinObliquity * c;
    g.cosDeclination = std::sqrt(1.0 - kSinObliquity * kSinObliquity * c * c);
    g.hours = solarTime / 3600.0;
    g.latitude = latitudeDegrees * kPi / 180.0;
    const double hourAngle = (g.hours - 12.0) * kPi / 12.0;
    g.sinAltitude = g.cosDeclination * std::cos(g.latitude) * std::cos(hourAngle) -
                    std::sin(g.latitude) * kSinObliquity * c;
    return g;
}

double altitude(const Geometry& g) { return std::asin(std::min(g.sinAltitude, 1.0)); }

double azimuth(const Geometry& g, double altitude)
{
    const double q = std::cos(g.latitude) * std::cos(altitude);
    // At a pole or with the sun overhead the azimuth has no direction.
    if (nearlyEqual(q, 0.0))
        return 0.0;
    const double c = std::clamp((g.seasonTerm + std::sin(g.latitude) * std::sin(altitude)) / q, -1.0, 1.0);
    const double a = std::acos(c);
    return g.hours < 12.0 ? kPi - a : kPi + a;
}

bool wrapTime(double& solarTime)
{
    if (!(solarTime > kSecondsPerDay))
        return false;
    // Subtracting a day at a time stops once the time is at most one day, so
    // a whole number of days lands on 86400, not on 0.
    double rest = std::fmod(solarTime, kSecondsPerDay);
    solarTime = rest == 0.0 ? kSecondsPerDay : rest;
    return true;
}

bool checkInputs(double solarTime, double day, double latitude, const char* caller)
{
    // Every input is checked, so that one call reports all that is wrong.
    const bool time = inRange(solarTime, 0.0, kHuge, caller, "solar time", "a finite number of seconds from 0");
    const bool date = inRange(day, 1.0, 366.0, caller, "day of year", "within 1..366");
    const bool place = inRange(latitude, -90.0, 90.0, caller, "latitude", "within -90..90 degrees");
    return time && date && place;
}

int sunVector(const SunSetup& setup, double out[3], int& status)
{
    const char* const caller = "sun direction";
    if (!out || !checkInputs(setup.solarTime, setup.day, setup.latitude, caller)) {
        status = kStatusNoVerticalFrame;
        return 0;
    }
    double t = setup.solarTime;
    const int timeStatus = wrapTime(t) ? kStatusTimeWrapped : kStatusDone;

    const Geometry g = geometry(t, setup.day, setup.latitude);
    if (g.sinAltitude < 0.0) {
        status = kStatusBelowHorizon;
        return 0;
    }
    status = timeStatus;
    const double a = altitude(g);
    const double az = azimuth(g, a);

    if (setup.gravityType != 1) {
        status = kStatusNoVerticalFrame;
        return 0;
    }
    // A direction outside the six axis senses or a north axis outside x, y,
    // z names no frame; computing with it would index past the vector or
    // silently take another axis as north.
    if (setup.gravityDirection < 0 || setup.gravityDirection > 5) {
        reportBadValue(caller, "gravity direction", setup.gravityDirection, "within 0..5");
        status = kStatusNoVerticalFrame;
        return 0;
    }
    if (setup.northAxis < 1 || setup.northAxis > 3) {
        reportBadValue(caller, "north axis", setup.northAxis, "within 1..3");
        status = kStatusNoVerticalFrame;
        return 0;
    }
    if (!inRange(setup.northAngle, -kHuge, kHuge, caller, "north angle", "finite")) {
        status = kStatusNoVerticalFrame;
        return 0;
    }
    const int up = setup.gravityDirection / 2;
    const double sign = setup.gravityDirection % 2 == 0 ? 1.0 : -1.0;
    const int north = setup.northAxis - 1;
    if (up == north) {
        status = kStatusNoVerticalFrame;
        return 0;
    }
    const double z = az - setup.northAngle * kPi / 180.0;

    out[up] = sign * std::sin(a);
    const int a1 = (up + 1) % 3;
    const int a2 = (up + 2) % 3;
    if (a1 == north) {
        out[a1] = -(std::cos(z) * std::cos(a));
        out[a2] = -(sign * std::cos(a) * std::sin(z));
    } else {
        out[a1] = sign * std::cos(a) * std::sin(z);
        out[a2] = -(std::cos(a) * std::cos(z));
    }
    return 1;
}

double solarLoadIntensity(int calculationType, double givenIntensity, double solarTime, double day,
                          double latitude, double cloudiness)
{
    if (calculationType == 0)
        return givenIntensity;
    return clearSkySolarIntensity(solarZenithAngle(solarTime, day, latitude), day, cloudiness);
}

}  // namespace solar

using namespace solar;

double solarZenithAngle(double solarTime, double day, double latitude)
{
    if (!checkInputs(solarTime, day, latitude, "solar zenith angle"))
        return 90.0;
    const double s = std::clamp(geometry(solarTime, day, latitude).sinAltitude, 0.0, 1.0);
    return 90.0 - std::asin(s) * 180.0 / kPi;
}

double solarAzimuthAngle(double solarTime, double latitude, double day)
{
    if (!checkInputs(solarTime, day, latitude, "solar azimuth angle"))
        return 0.0;
    wrapTime(solarTime);
    const Geometry g = geometry(solarTime, day, latitude);
    if (g.sinAltitude < 0.0)
        return 0.0;
    double az = azimuth(g, altitude(g));
    if (az >= kTwoPi)
        az = 0.0;
    return az * 180.0 / kPi;
}

double clearSkySolarIntensity(double zenithAngle, double day, double cloudiness)
{
    const char* const caller = "clear-sky solar intensity";
    const bool zenith = inRange(zenithAngle, 0.0, kHuge, caller, "zenith angle", "a finite angle from 0 degrees");
    const bool date = inRange(day, 1.0, 366.0, caller, "day of year", "within 1..366");
    const bool cloud = inRange(cloudiness, 0.0, 1.0, caller, "cloudiness", "within 0..1");
    const bool ok = zenith && date && cloud;
    // A sun at or below the horizon gives no direct light; past 90 degrees
    // the fade factor would turn negative.
    if (!ok || zenithAngle >= 90.0)
        return 0.0;

    double fade = 1.0;
    double z = zenithAngle;
    if (z > 85.0) {
        // Near the horizon the air-mass formula loses its footing, so the
        // light fades linearly from its 85-degree value to nothing at 90.
        fade = (90.0 - z) / 5.0;
        z = 85.0;
    }
    const double m = 1.0 / (std::cos(z * kPi / 180.0) + 0.15 * std::pow(93.9 - z, -1.253));
    const double p = 1013.0 * m / 1013.0;  // air mass at standard pressure
    const double x = 0.34 * m;             // ozone path
    const double rayleigh = std::exp(-0.0903 * std::pow(p, 0.84) * (1.0 + p - std::pow(p, 1.01)));
    const double ozone =
        1.0 - (0.1611 * x * std::pow(1.0 + 139.48 * x, -0.3035) - 0.002715 * x / (1.0 + 0.044 * x + 0.0003 * x * x));
    const double gases = std::exp(-0.0127 * std::pow(p, 0.26));
    const double water = 1.0 - 2.459 * m / (std::pow(1.0 + 79.034 * m, 0.6828) + 6.385 * m);
    const double aerosol = std::pow(kAerosolBase, std::pow(p, 0.9));
    return rayleigh * ozone * gases * water * aerosol * fade * (1.0 - cloudiness) *
           (1.0 + 0.034 * std::cos(kTwoPi * day / 365.0)) * kSolarConstant * kExtraterrestrialFactor;
}
