#include "model/solar/SolarPosition.h"

#include "tests/io/objectstream/MessageRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Vec = std::array<double, 3>;

Vec axisVector(int axis, double sense)
{
    Vec v{0.0, 0.0, 0.0};
    v[axis] = sense;
    return v;
}

Vec cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A morning in Sydney at midsummer: the sun stands at altitude 61.83 degrees
// and azimuth 76.25 degrees (see the azimuth tests).
solar::SunSetup sydneyMorning()
{
    solar::SunSetup s;
    s.solarTime = 36000.0;
    s.day = 355.0;
    s.latitude = -33.9;
    return s;
}

constexpr double kDeg = 3.141592653589793 / 180.0;

// The vector is refused with status 32, the out array is left alone and
// the given number of errors is posted.
void expectRefused(const solar::SunSetup& s, std::size_t messages)
{
    double out[3] = {7.0, 7.0, 7.0};
    int status = -1;
    MessageRecorder recorder;
    EXPECT_EQ(solar::sunVector(s, out, status), 0);
    EXPECT_EQ(status, 32);
    EXPECT_EQ(out[0], 7.0);
    EXPECT_EQ(out[1], 7.0);
    EXPECT_EQ(out[2], 7.0);
    EXPECT_EQ(recorder.entries.size(), messages);
}

}  // namespace

// In every frame that gravity and a north axis make, the ray travels down
// along gravity and away from the sun's compass direction. Up, north and
// east (north x up) are built here from the frame alone.
TEST(SunVector, TravelsAwayFromTheSunInEveryFrame)
{
    const solar::SunSetup base = sydneyMorning();
    const double altitude = (90.0 - solarZenithAngle(base.solarTime, base.day, base.latitude)) * kDeg;
    for (double northAngle : {0.0, 30.0, -90.0}) {
        const double compass = solarAzimuthAngle(base.solarTime, base.latitude, base.day) * kDeg - northAngle * kDeg;
        for (int gravity = 0; gravity < 6; ++gravity) {
            for (int northAxis = 1; northAxis <= 3; ++northAxis) {
                if (northAxis - 1 == gravity / 2)
                    continue;
                solar::SunSetup s = base;
                s.gravityDirection = gravity;
                s.northAxis = northAxis;
                s.northAngle = northAngle;
                Vec out{};
                int status = -1;
                ASSERT_EQ(solar::sunVector(s, out.data(), status), 1) << gravity << " " << northAxis;
                EXPECT_EQ(status, 0);
                const Vec up = axisVector(gravity / 2, gravity % 2 == 0 ? -1.0 : 1.0);
                const Vec north = axisVector(northAxis - 1, 1.0);
                const Vec east = cross(north, up);
                EXPECT_NEAR(dot(out, out), 1.0, 1e-12);
                EXPECT_NEAR(dot(out, up), -std::sin(altitude), 1e-12) << gravity << " " << northAxis;
                EXPECT_NEAR(dot(out, north), -std::cos(altitude) * std::cos(compass), 1e-12)
                    << gravity << " " << northAxis;
                EXPECT_NEAR(dot(out, east), -std::cos(altitude) * std::sin(compass), 1e-12)
                    << gravity << " " << northAxis;
            }
        }
    }
}

TEST(SunVector, AnEasternSunSendsLightWestAndDown)
{
    // Gravity along -z, north along +y: x points east.
    solar::SunSetup s;
    s.solarTime = 9 * 3600.0;
    s.day = 265.75;
    s.latitude = 0.0;
    s.northAxis = 2;
    double out[3] = {};
    int status = -1;
    ASSERT_EQ(solar::sunVector(s, out, status), 1);
    EXPECT_NEAR(out[0], -std::cos(45.0 * kDeg), 1e-9);
    EXPECT_NEAR(out[1], 0.0, 1e-9);
    EXPECT_NEAR(out[2], -std::sin(45.0 * kDeg), 1e-9);
}

TEST(SunVector, TimesBeyondOneDayAreWrappedWithStatus34)
{
    solar::SunSetup s;
    s.day = 174.5;
    s.latitude = 80.0;  // polar summer: the sun is up at one in the morning
    s.solarTime = 3600.0;
    double expected[3] = {};
    int status = -1;
    ASSERT_EQ(solar::sunVector(s, expected, status), 1);
    EXPECT_EQ(status, 0);
    for (double t : {90000.0, 3600.0 + 10 * 86400.0}) {
        s.solarTime = t;
        double out[3] = {};
        ASSERT_EQ(solar::sunVector(s, out, status), 1) << t;
        EXPECT_EQ(status, 34) << t;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(out[i], expected[i], 1e-9) << t;
    }
}

TEST(SunVector, AHugeTimeEndsWithAUnitVector)
{
    solar::SunSetup s;
    s.day = 174.5;
    s.latitude = 89.0;  // the sun never sets, whatever the wrapped time is
    s.solarTime = 3.0e38;
    double out[3] = {};
    int status = -1;
    ASSERT_EQ(solar::sunVector(s, out, status), 1);
    EXPECT_EQ(status, 34);
    EXPECT_NEAR(out[0] * out[0] + out[1] * out[1] + out[2] * out[2], 1.0, 1e-12);
}

TEST(SunVector, RefusesFramesWithoutANormalVertical)
{
    struct Row {
        int gravityType, gravityDirection, northAxis;
        bool reported;
    } rows[] = {
        {0, 5, 2, false},   // gravity off
        {2, 5, 2, false},   // angled gravity
        {1, 5, 3, false},   // north axis is the vertical
        {1, 0, 1, false},
        {1, 6, 2, true},    // directions outside the six axis senses
        {1, -1, 2, true},
        {1, 5, 0, true},    // north axes outside x, y, z
        {1, 5, 4, true},
    };
    for (const Row& r : rows) {
        solar::SunSetup s = sydneyMorning();
        s.gravityType = r.gravityType;
        s.gravityDirection = r.gravityDirection;
        s.northAxis = r.northAxis;
        SCOPED_TRACE(::testing::Message() << r.gravityType << " " << r.gravityDirection << " " << r.northAxis);
        expectRefused(s, r.reported ? 1u : 0u);
    }
}

TEST(SunVector, BelowTheHorizonGivesNoVectorAndStatus33)
{
    solar::SunSetup s = sydneyMorning();
    s.solarTime = 2 * 3600.0;
    double out[3] = {7.0, 7.0, 7.0};
    int status = -1;
    EXPECT_EQ(solar::sunVector(s, out, status), 0);
    EXPECT_EQ(status, 33);
    EXPECT_EQ(out[2], 7.0);
    // The horizon is tested before the frame.
    s.gravityType = 0;
    EXPECT_EQ(solar::sunVector(s, out, status), 0);
    EXPECT_EQ(status, 33);
}

TEST(SunVector, BadInputIsReportedAndGivesNoVector)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double time, day, latitude, northAngle;
    } rows[] = {
        {inf, 355.0, -33.9, 0.0}, {nan, 355.0, -33.9, 0.0}, {36000.0, 0.0, -33.9, 0.0},
        {36000.0, 355.0, 91.0, 0.0}, {36000.0, 355.0, -33.9, nan},
    };
    for (const Row& r : rows) {
        solar::SunSetup s = sydneyMorning();
        s.solarTime = r.time;
        s.day = r.day;
        s.latitude = r.latitude;
        s.northAngle = r.northAngle;
        SCOPED_TRACE(::testing::Message() << r.time << " " << r.day << " " << r.latitude << " " << r.northAngle);
        expectRefused(s, 1u);
    }
    int status = -1;
    EXPECT_EQ(solar::sunVector(sydneyMorning(), nullptr, status), 0);
    EXPECT_EQ(status, 32);
}
