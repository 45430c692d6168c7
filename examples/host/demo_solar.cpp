#include "DemoStep.h"

#include "model/solar/SolarPosition.h"

#include <cstdio>

static DemoStep solarDay(120, "The sun over a summer day and its clear-sky light", [] {
    // A site at 51.5 degrees north on day 172; the model's y axis points
    // north and gravity acts along -z.
    const double latitude = 51.5;
    const double day = 172.0;
    std::printf("  time   zenith  azimuth  W/m2    ray direction\n");
    for (int hour = 4; hour <= 20; hour += 4) {
        const double t = hour * 3600.0;
        const double zenith = solarZenithAngle(t, day, latitude);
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
