/*
 * The sun is computed in two ways: by the free functions for a site given in numbers, and by a
 * project from its own records. The first step tabulates angles, intensity and ray direction over
 * a day. The second writes the site into the model data and lets the project combine it with its
 * gravity. Times are in seconds and angles in degrees throughout.
 */
#include "DemoStep.h"

#include "model/project/Project.h"
#include "model/setup/PRJModelData.h"
#include "model/solar/SolarPosition.h"

#include <cstdio>

static DemoStep solarDay(120, "The sun over a summer day and its clear-sky light", [] {
    // A site at 51.5 degrees north on day 172; the model's y axis points
    // north and gravity acts along -z.
    const double latitude = 51.5;
    const double day = 172.0;
    std::printf("  time   zenith  azimuth  W/m2    ray direction\n");
    // Gives five rows, at 4, 8, 12, 16 and 20 hours; 4 hours becomes 14400 seconds.
    for (int hour = 4; hour <= 20; hour += 4) {
        const double t = hour * 3600.0;
        const double zenith = solarZenithAngle(t, day, latitude);
        // Takes the latitude before the day, unlike the zenith call above. Both are doubles, so
        // swapping them would still compile.
        const double azimuth = solarAzimuthAngle(t, latitude, day);
        const double intensity = clearSkySolarIntensity(zenith, day, 0.0);
        solar::SunSetup setup;
        setup.solarTime = t;
        setup.day = day;
        setup.latitude = latitude;
        setup.northAxis = 2;
        double ray[3] = {0.0, 0.0, 0.0};
        int status = 0;
        if (solar::sunVector(setup, ray, status))
            std::printf("  %02d:00 %7.2f %8.2f %7.1f  (%.3f, %.3f, %.3f)\n", hour, zenith, azimuth, intensity, ray[0],
                        ray[1], ray[2]);
        else
            std::printf("  %02d:00 %7.2f %8.2f %7.1f  none (status %d)\n", hour, zenith, azimuth, intensity, status);
    }
    return 0;
});

static DemoStep projectSun(121, "The project's sun from its model data and gravity", [] {
    Project project;
    // This is a copy, so the changes reach the project only through setData below.
    PRJModelData::Record m = project.getPRJModelData()->record();
    m.setFloat(PRJModelData::SolarTime, 10 * 3600.0f);
    m.setInt32(PRJModelData::DayOfYear, 355);
    m.setFloat(PRJModelData::Latitude, -33.9f);
    m.setInt32(PRJModelData::SolarCalculationType, 1);
    m.setFloat(PRJModelData::Cloudiness, 0.2f);
    project.getPRJModelData()->setData(m);
    // The default gravity acts along -y and x points north.
    double ray[3] = {0.0, 0.0, 0.0};
    // The status is read in the printf, after both calculations, so it is not necessarily the one
    // this call left.
    const int found = project.calculateSolarVector(ray);
    double intensity = 0.0;
    project.calculateSolarIntensity(intensity);
    std::printf("  vector %s (%.3f, %.3f, %.3f), status %d, intensity %.1f W/m2\n", found ? "found" : "not found",
                ray[0], ray[1], ray[2], static_cast<int>(project.getStatusCode()), intensity);
    return 0;
});
