#ifndef QARCORE_MODEL_SOLAR_SOLARPOSITION_H
#define QARCORE_MODEL_SOLAR_SOLARPOSITION_H

// Where the sun stands and how strong its direct light is under a clear
// sky, for the solar load of a model. Times are solar seconds after
// midnight, days are day numbers of the year (1..366), latitudes degrees
// north, angles degrees.
//
// The three free functions never fail: below the horizon the zenith angle
// is 90, the azimuth 0 and the intensity 0. Input that is not finite or out
// of range is reported through the message facility (group 1000, error,
// number 999) and answered with those same "no sun" values, so that no NaN
// reaches a property sheet or the solver.

// The zenith angle in degrees, 0..90. The time is not wrapped into one day.
double solarZenithAngle(double solarTime, double day, double latitude);

// The azimuth in degrees clockwise from north, 0 up to but excluding 360;
// 0 when the sun is below the horizon. Times beyond one day are wrapped.
double solarAzimuthAngle(double solarTime, double latitude, double day);

// The direct intensity in W/m2 for a zenith angle in degrees, a day and a
// cloudiness fraction 0..1. Zenith angles of 90 and more give 0.
double clearSkySolarIntensity(double zenithAngle, double day, double cloudiness);

namespace solar {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// The sine of the obliquity of the ecliptic, taken as 23.5 degrees.
constexpr double kSinObliquity = 0.3987490689252462;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kSolarConstant = 1367.0;
constexpr double kExtraterrestrialFactor = 0.975;
constexpr double kAerosolBase = 0.8743312008529258;

// Status codes that the sun vector leaves for the project.
constexpr int kStatusDone = 0;
// No vector: gravity is not of the normal type, the vertical axis is the
// north axis, or the set-up holds an input that is not valid.
constexpr int kStatusNoVerticalFrame = 32;
constexpr int kStatusBelowHorizon = 33;
constexpr int kStatusTimeWrapped = 34;

// The solar geometry of one instant and place, shared by every solar
// calculation so that they agree on where the sun is.
struct Geometry {
    double seasonTerm;      // k * C, minus the sine of the declination
    double cosDeclination;  // cosine of the declination
    double hours;           // the solar time in hours, as given
    double latitude;        // radians
    double sinAltitude;     // s, the sine of the solar altitude
};

Geometry geometry(double solarTime, double day, double latitudeDegrees);

// The altitude in radians; the caller has already tested s against the
// horizon.
double altitude(const Geometry& g);

// The azimuth in radians, clockwise from north: pi - A before noon, pi + A
// from noon on, 0 when the sun stands at the zenith or the place at a pole.
double azimuth(const Geometry& g, double altitude);

// Reduces a solar time beyond one day into (0, 86400], as repeated
// subtraction of whole days would, but in one step, so that a huge time
// cannot keep the caller busy forever. True when the time was reduced.
// Only finite times may be passed.
bool wrapTime(double& solarTime);

// True when time, day and latitude are finite and in range (time at least
// 0, day 1..366, latitude -90..90); otherwise posts an error that names the
// caller and the value and returns false.
bool checkInputs(double solarTime, double day, double latitude, const char* caller);

// The solar set-up of a model, widened to plain values.
struct SunSetup {
    double solarTime = 0.0;
    double day = 1.0;
    double latitude = 0.0;
    int northAxis = 1;           // 1 x, 2 y, 3 z
    double northAngle = 0.0;     // degrees
    int gravityType = 1;         // 0 off, 1 normal, 2 angled
    int gravityDirection = 5;    // 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z
};

// The unit vector of the sunlight's direction of travel in model axes.
// Returns 1 and fills out, or returns 0 and leaves out alone; status gets
// one of the codes above either way.
int sunVector(const SunSetup& setup, double out[3], int& status);

// The intensity that a solar load uses: the given one for calculation type
// 0, otherwise the clear-sky intensity of the sun's zenith angle.
double solarLoadIntensity(int calculationType, double givenIntensity, double solarTime, double day,
                          double latitude, double cloudiness);

}  // namespace solar

#endif
