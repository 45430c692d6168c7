#include "model/solar/SolarPosition.h"

#include "tests/io/objectstream/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Days on which the declination is 0 (the term C vanishes), +23.5 and -23.5
// degrees in this model of the sun's path.
constexpr double kEquinox = 265.75;
constexpr double kNorthSummer = 174.5;
constexpr double kNorthWinter = 357.0;

// The angular distance of two azimuths, so that 359.9999 and 0 are close.
double azimuthDistance(double a, double b)
{
    double d = std::fabs(std::fmod(a - b, 360.0));
    return std::min(d, 360.0 - d);
}

}  // namespace

// At solar noon the zenith angle is the distance between latitude and
// declination; these follow from the geometry, not from the code.
TEST(SolarZenithAngle, AtNoonIsTheDistanceFromTheDeclination)
{
    struct Row {
        double day, latitude, zenith;
    } rows[] = {
        {kEquinox, 0.0, 0.0},        {kEquinox, 45.0, 45.0},      {kEquinox, -30.0, 30.0},
        {kNorthWinter, -23.5, 0.0},  {kNorthWinter, 0.0, 23.5},   {kNorthWinter, 50.0, 73.5},
        {kNorthSummer, 23.5, 0.0},   {kNorthSummer, 50.0, 26.5},  {kNorthSummer, -60.0, 83.5},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(solarZenithAngle(43200.0, r.day, r.latitude), r.zenith, 1e-5)
            << "day " << r.day << " latitude " << r.latitude;
}

TEST(SolarZenithAngle, IsNinetyFromSunsetToSunrise)
{
    // At the equinox the sun sets at 18:00 everywhere but at the poles.
    EXPECT_NEAR(solarZenithAngle(6 * 3600.0, kEquinox, 40.0), 90.0, 1e-9);
    EXPECT_EQ(solarZenithAngle(0.0, kEquinox, 40.0), 90.0);
    EXPECT_EQ(solarZenithAngle(22 * 3600.0, kNorthWinter, 51.5), 90.0);
    // Polar night: the sun stays below the horizon even at noon.
    EXPECT_EQ(solarZenithAngle(43200.0, kNorthWinter, 80.0), 90.0);
}

// A few dates and places across the year, from an independent evaluation of
// the same model; the zenith of the first agrees with the textbook noon
// altitude of London at midsummer.
TEST(SolarPosition, DatesAndPlacesAcrossTheYear)
{
    struct Row {
        double time, day, latitude, zenith, azimuth;
    } rows[] = {
        {43200.0, 172.0, 51.5, 28.02306447288764, 180.0},
        {36000.0, 355.0, -33.9, 28.171801946507713, 76.24709607731141},
        {54000.0, 80.0, 40.7, 58.573193509404774, 235.9409046152422},
        {30600.0, 265.0, 60.0, 72.01096663947635, 123.4758741939271},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(solarZenithAngle(r.time, r.day, r.latitude), r.zenith, 1e-9) << r.time << " " << r.day;
        EXPECT_NEAR(solarAzimuthAngle(r.time, r.latitude, r.day), r.azimuth, 1e-4) << r.time << " " << r.day;
    }
}

TEST(SolarAzimuthAngle, FollowsTheSunFromEastToWest)
{
    // On the equator at the equinox the sun rises due east and sets due west.
    EXPECT_NEAR(solarAzimuthAngle(9 * 3600.0, 0.0, kEquinox), 90.0, 1e-6);
    EXPECT_NEAR(solarAzimuthAngle(15 * 3600.0, 0.0, kEquinox), 270.0, 1e-6);
    // North of the tropics the noon sun stands in the south, south of them
    // in the north, where the azimuth wraps to 0 rather than reaching 360.
    EXPECT_NEAR(solarAzimuthAngle(43200.0, 45.0, kEquinox), 180.0, 1e-4);
    double southern = solarAzimuthAngle(43200.0, -45.0, kEquinox);
    EXPECT_GE(southern, 0.0);
    EXPECT_LT(southern, 360.0);
    EXPECT_LT(azimuthDistance(southern, 0.0), 1e-4);
    // An hour later it has moved west of north.
    double later = solarAzimuthAngle(46800.0, -45.0, kEquinox);
    EXPECT_GT(later, 270.0);
    EXPECT_LT(later, 360.0);
    // A midsummer morning sun in the north rises north of east.
    double morning = solarAzimuthAngle(6 * 3600.0, 60.0, kNorthSummer);
    EXPECT_GT(morning, 0.0);
    EXPECT_LT(morning, 90.0);
}

TEST(SolarAzimuthAngle, IsZeroBelowTheHorizonAtThePoleAndOverhead)
{
    EXPECT_EQ(solarAzimuthAngle(2 * 3600.0, 45.0, kEquinox), 0.0);
    // At the pole the sun circles the sky but has no azimuth.
    for (double t : {0.0, 21600.0, 43200.0, 64800.0})
        EXPECT_EQ(solarAzimuthAngle(t, 90.0, kNorthSummer), 0.0) << t;
    // Sun in the zenith.
    EXPECT_EQ(solarAzimuthAngle(43200.0, 0.0, kEquinox), 0.0);
}

TEST(SolarAzimuthAngle, WrapsTimesBeyondOneDay)
{
    EXPECT_DOUBLE_EQ(solarAzimuthAngle(90000.0, 51.5, 172.0), solarAzimuthAngle(3600.0, 51.5, 172.0));
    EXPECT_NEAR(solarAzimuthAngle(36000.0 + 5 * 86400.0, -33.9, 355.0), 76.24709607731141, 1e-4);
}

TEST(SolarAzimuthAngle, AHugeTimeEndsAndGivesAnAzimuth)
{
    // Subtracting a day at a time from such a time never changes it.
    double az = solarAzimuthAngle(1e30, 80.0, kNorthSummer);
    EXPECT_GE(az, 0.0);
    EXPECT_LT(az, 360.0);
}

TEST(SolarTime, WrapsIntoOneDayAndKeepsAWholeDay)
{
    struct Row {
        double in, out;
        bool wrapped;
    } rows[] = {
        {3600.0, 3600.0, false}, {86400.0, 86400.0, false}, {90000.0, 3600.0, true},
        {172800.0, 86400.0, true}, {86400.5, 0.5, true},    {0.0, 0.0, false},
    };
    for (const Row& r : rows) {
        double t = r.in;
        EXPECT_EQ(solar::wrapTime(t), r.wrapped) << r.in;
        EXPECT_DOUBLE_EQ(t, r.out) << r.in;
    }
    double huge = 3.0e38;
    EXPECT_TRUE(solar::wrapTime(huge));
    EXPECT_GT(huge, 0.0);
    EXPECT_LE(huge, 86400.0);
}

// Values from an independent evaluation of the air-mass and transmittance
// formulas; they catch a changed coefficient or sign.
TEST(ClearSkySolarIntensity, MatchesTheClearSkyModel)
{
    struct Row {
        double zenith, day, cloudiness, intensity;
    } rows[] = {
        {0.0, 1.0, 0.0, 969.8325678180628},
        {30.0, 172.0, 0.0, 874.7580487124144},
        {60.0, 80.0, 0.2, 609.0902901378647},
        {85.0, 200.0, 0.0, 201.4136798642614},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(clearSkySolarIntensity(r.zenith, r.day, r.cloudiness), r.intensity, 1e-9) << r.zenith;
}

TEST(ClearSkySolarIntensity, FadesToNothingAtTheHorizon)
{
    const double at85 = clearSkySolarIntensity(85.0, 100.0, 0.0);
    EXPECT_DOUBLE_EQ(clearSkySolarIntensity(87.5, 100.0, 0.0), 0.5 * at85);
    EXPECT_EQ(clearSkySolarIntensity(90.0, 100.0, 0.0), 0.0);
    // Below the horizon there is no light, not a negative amount.
    EXPECT_EQ(clearSkySolarIntensity(95.0, 100.0, 0.0), 0.0);
    EXPECT_EQ(clearSkySolarIntensity(180.0, 100.0, 0.0), 0.0);
    // Lower suns give less light.
    double previous = clearSkySolarIntensity(0.0, 100.0, 0.0);
    for (double z = 5.0; z <= 89.0; z += 5.0) {
        double now = clearSkySolarIntensity(z, 100.0, 0.0);
        EXPECT_LT(now, previous) << z;
        previous = now;
    }
}

TEST(ClearSkySolarIntensity, ScalesWithCloudAndTheEarthsDistance)
{
    const double clear = clearSkySolarIntensity(20.0, 100.0, 0.0);
    EXPECT_EQ(clearSkySolarIntensity(20.0, 100.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(clearSkySolarIntensity(20.0, 100.0, 0.25), 0.75 * clear);
    // The sun is nearest at the turn of the year: 1.034 against 0.966.
    EXPECT_NEAR(clearSkySolarIntensity(20.0, 365.0, 0.0) / clearSkySolarIntensity(20.0, 182.5, 0.0), 1.034 / 0.966,
                1e-12);
}

// Input that names no place or instant gets an error and the "no sun"
// answer, never a NaN or a hang.
TEST(SolarPosition, BadInputIsReportedAndGivesNoSun)
{
    struct Row {
        double time, day, latitude;
        const char* what;
    } rows[] = {
        {kInf, 100.0, 45.0, "solar time"},   {kNaN, 100.0, 45.0, "solar time"},
        {-1.0, 100.0, 45.0, "solar time"},   {43200.0, kNaN, 45.0, "day of year"},
        {43200.0, 0.0, 45.0, "day of year"}, {43200.0, 367.0, 45.0, "day of year"},
        {43200.0, 100.0, 90.5, "latitude"},  {43200.0, 100.0, -kInf, "latitude"},
        {43200.0, 100.0, kNaN, "latitude"},
    };
    for (const Row& r : rows) {
        MessageRecorder recorder;
        EXPECT_EQ(solarZenithAngle(r.time, r.day, r.latitude), 90.0) << r.what;
        EXPECT_EQ(solarAzimuthAngle(r.time, r.latitude, r.day), 0.0) << r.what;
        ASSERT_EQ(recorder.entries.size(), 2u) << r.what;
        for (const auto& e : recorder.entries) {
            EXPECT_EQ(e.group, 1000);
            EXPECT_EQ(e.level, 1);
            EXPECT_EQ(e.number, 999);
            EXPECT_NE(e.text.find(r.what), std::string::npos) << e.text;
        }
    }
}

TEST(ClearSkySolarIntensity, BadInputIsReportedAndGivesNoLight)
{
    struct Row {
        double zenith, day, cloudiness;
        const char* what;
    } rows[] = {
        {kNaN, 100.0, 0.0, "zenith angle"},  {-1.0, 100.0, 0.0, "zenith angle"},
        {kInf, 100.0, 0.0, "zenith angle"},  {30.0, kInf, 0.0, "day of year"},
        {30.0, 400.0, 0.0, "day of year"},   {30.0, 100.0, 1.5, "cloudiness"},
        {30.0, 100.0, -0.1, "cloudiness"},   {30.0, 100.0, kNaN, "cloudiness"},
    };
    for (const Row& r : rows) {
        MessageRecorder recorder;
        EXPECT_EQ(clearSkySolarIntensity(r.zenith, r.day, r.cloudiness), 0.0) << r.what;
        ASSERT_EQ(recorder.entries.size(), 1u) << r.what;
        EXPECT_NE(recorder.entries[0].text.find(r.what), std::string::npos) << recorder.entries[0].text;
    }
}

TEST(SolarLoadIntensity, TakesTheGivenIntensityOrTheClearSkyOne)
{
    // Type 0 keeps the user's value whatever the sun does, even at night.
    EXPECT_EQ(solar::solarLoadIntensity(0, 640.5, 0.0, kNorthWinter, 80.0, 0.0), 640.5);
    EXPECT_NEAR(solar::solarLoadIntensity(1, 640.5, 36000.0, 355.0, -33.9, 0.3),
                clearSkySolarIntensity(28.171801946507713, 355.0, 0.3), 1e-9);
    EXPECT_EQ(solar::solarLoadIntensity(1, 640.5, 0.0, 100.0, 45.0, 0.0), 0.0);
}
