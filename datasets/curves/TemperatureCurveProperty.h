#ifndef QARCORE_DATASETS_CURVES_TEMPERATURECURVEPROPERTY_H
#define QARCORE_DATASETS_CURVES_TEMPERATURECURVEPROPERTY_H

#include "datasets/curves/GraphProperty.h"
#include "properties/Value.h"

#include <string>

namespace qardata {

class UnitProxy;

// The graph of a multiplier against the temperature at a monitor point:
// "increasingCurve" while the temperature rises and, with hysteresis on,
// "decreasingCurve" while it falls. The hysteresis switch is shown among
// the graph's units, behind the temperature unit.
class TemperatureCurveProperty : public GraphProperty {
public:
    TemperatureCurveProperty(unsigned id, UnitProxy* temperatureUnitProxy);
    ~TemperatureCurveProperty() override;

    // The switch's flag follows the graph's.
    void setFlag(bool flag) override;
    // After the host switched hysteresis: switching it on seeds a decreasing
    // curve that holds a single point with the increasing curve's points;
    // the decreasing curve is enabled exactly while the switch is on.
    void updateCurves() override;
    // No two points of a curve in use may share a temperature once it is
    // rounded to single precision: "nonUniqueTemperatureValues".
    bool isValidCurve(std::string& messageKey) override;

    GraphCurve* getIncreasingCurve() const;
    GraphCurve* getDecreasingCurve() const;
    Value<bool>* getHysteresisProperty() { return &enableHysteresis; }
    // Creates whichever of the two curves is missing, increasing first.
    void ensureCurves();
    // Only while the graph is edited (state 4): both curves (null when
    // missing) and the switch's current value, true.
    bool getModifiedCurves(GraphCurve*& increasing, GraphCurve*& decreasing, bool& hysteresis) const;

private:
    Value<bool> enableHysteresis;
};

} // namespace qardata

#endif
