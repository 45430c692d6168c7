/*
 * Checks how a project turns its stored model data and gravity into a sun direction and an
 * intensity. A helper writes the inputs into the project's records, the project computes, and the
 * results are held against the free solar functions called with the same values. The direction
 * call also leaves a status code that explains a refusal or a wrapped time.
 */
#include "model/project/Project.h"
#include "model/solar/SolarPosition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A project whose model data place the sun over Sydney on a midsummer
// morning, with y north and gravity along -z.
void placeSun(Project& p, float time, std::int32_t northAxis = 2, std::int32_t gravityDirection = 5)
{
    // The record is edited as a local copy, so nothing reaches the project until setData hands it
    // back.
    PRJModelData::Record m = p.getPRJModelData()->record();
    m.setFloat(PRJModelData::SolarTime, time);
    m.setInt32(PRJModelData::DayOfYear, 355);
    m.setFloat(PRJModelData::Latitude, -33.9f);
    m.setInt32(PRJModelData::NorthAxis, northAxis);
    m.setFloat(PRJModelData::NorthAngle, 0.0f);
    p.getPRJModelData()->setData(m);
    PRJGravity::Record g = p.getPRJGravity()->record();
    g.setInt32(0, 1);
    g.setInt32(4, gravityDirection);
    p.getPRJGravity()->setData(g);
}

}  // namespace

TEST(ProjectSolar, TheVectorComesFromTheModelDataAndGravity)
{
    Project p;
    placeSun(p, 36000.0f);
    double out[3] = {};
    ASSERT_EQ(p.calculateSolarVector(out), 1);
    EXPECT_EQ(p.getStatusCode(), 0);
    const double deg = 3.141592653589793 / 180.0;
    const double alt = (90.0 - solarZenithAngle(36000.0, 355.0, -33.9f)) * deg;
    const double az = solarAzimuthAngle(36000.0, -33.9f, 355.0) * deg;
    // The azimuth runs clockwise from north, here y, and the vector points from the sun to the
    // ground, hence the minus signs. The result is about (-0.46, -0.11, -0.88).
    EXPECT_NEAR(out[0], -std::cos(alt) * std::sin(az), 1e-9);
    EXPECT_NEAR(out[1], -std::cos(alt) * std::cos(az), 1e-9);
    EXPECT_NEAR(out[2], -std::sin(alt), 1e-9);
}

TEST(ProjectSolar, StatusCodesTellWhyThereIsNoVector)
{
    struct Row {
        float time;
        std::int32_t northAxis, gravityDirection;
        std::int32_t result, status;
    } rows[] = {
        {36000.0f + 86400.0f, 2, 5, 1, 34},  // wrapped into one day
        {7200.0f, 2, 5, 0, 33},              // night
        {36000.0f, 3, 5, 0, 32},             // north is the vertical
        {36000.0f, 2, 9, 0, 32},             // no such gravity direction
    };
    for (const Row& r : rows) {
        Project p;
        placeSun(p, r.time, r.northAxis, r.gravityDirection);
        // A value that no row expects, so a code left unwritten would show.
        p.setStatusCode(-1);
        double out[3] = {};
        EXPECT_EQ(p.calculateSolarVector(out), r.result) << r.time;
        EXPECT_EQ(p.getStatusCode(), r.status) << r.time;
    }
}

TEST(ProjectSolar, TheIntensityIsTheGivenOrTheClearSkyOne)
{
    Project p;
    placeSun(p, 36000.0f);
    PRJModelData::Record m = p.getPRJModelData()->record();
    m.setInt32(PRJModelData::SolarCalculationType, 0);
    m.setFloat(PRJModelData::SolarIntensity, 512.25f);
    m.setFloat(PRJModelData::Cloudiness, 0.5f);
    p.getPRJModelData()->setData(m);
    double intensity = -1.0;
    p.calculateSolarIntensity(intensity);
    EXPECT_EQ(intensity, 512.25);

    m.setInt32(PRJModelData::SolarCalculationType, 1);
    p.getPRJModelData()->setData(m);
    // The given 512.25 is still stored, but type 1 must ignore it and use time, day, latitude and
    // cloudiness.
    p.calculateSolarIntensity(intensity);
    EXPECT_DOUBLE_EQ(intensity,
                     clearSkySolarIntensity(solarZenithAngle(36000.0, 355.0, -33.9f), 355.0, 0.5));
}
