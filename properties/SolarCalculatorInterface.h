#ifndef QARCORE_PROPERTIES_SOLARCALCULATORINTERFACE_H
#define QARCORE_PROPERTIES_SOLARCALCULATORINTERFACE_H

namespace qardata {

// Computes sun-position values for the solar data set. The model layer
// implements it around one call; the data set only calls it and writes the
// three results into its properties. The layout of the inputs is agreed
// between the solar data set and its calculator, so it passes here opaque.
class SolarCalculatorInterface {
public:
    virtual ~SolarCalculatorInterface() = default;
    virtual void calculate(const void* inputs, double results[3]) = 0;
};

} // namespace qardata

#endif
