#ifndef QARCORE_INTERFACE_SOLARCALCULATOR_H
#define QARCORE_INTERFACE_SOLARCALCULATOR_H

#include "properties/SolarCalculatorInterface.h"

class Project;

namespace qarcoreinterface {

// The solar sheet's calculator over the project's solar position and
// clear-sky functions. It lives for one calculation.
class SolarCalculator : public qardata::SolarCalculatorInterface {
public:
    explicit SolarCalculator(Project* project) : project(project) {}
    ~SolarCalculator() override;

    // Intensity, azimuth and altitude (90 minus the zenith angle) of the
    // input's time, day and latitude; its intensity field is not read.
    void calculate(const qardata::SolarCalculationInput& input, double results[3]) override;

    Project* getProject() const { return project; }

private:
    Project* project;
};

} // namespace qarcoreinterface

#endif
