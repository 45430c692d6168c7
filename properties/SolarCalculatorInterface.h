#ifndef QARCORE_PROPERTIES_SOLARCALCULATORINTERFACE_H
#define QARCORE_PROPERTIES_SOLARCALCULATORINTERFACE_H

#include <cstdint>

namespace qardata {

// What the solar data set hands its calculator, in base units.
struct SolarCalculationInput {
    double latitude = 0.0;   // degrees north
    std::int32_t day = 1;    // day of the year
    double time = 0.0;       // seconds from midnight
    double cloudiness = 0.0; // fraction 0 to 1
    double intensity = 0.0;  // W/m^2
};

// Computes sun-position values for the solar data set. The model layer
// implements it around one call; the data set only calls it and writes the
// three results into its properties.
class SolarCalculatorInterface {
public:
    // Positions of the results.
    enum Result : unsigned { Intensity = 0, Azimuth = 1, Altitude = 2 };

    virtual ~SolarCalculatorInterface() = default;
    // Fills results with the calculated intensity (W/m^2), the azimuth and
    // the altitude (degrees).
    virtual void calculate(const SolarCalculationInput& input, double results[3]) = 0;
};

} // namespace qardata

#endif
