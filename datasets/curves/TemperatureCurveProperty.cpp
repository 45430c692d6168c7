/*
 * Sets up a temperature graph with two named curves and a hysteresis switch, and decides when the
 * second curve counts. The curves are not kept in members: each access looks them up by exact name
 * in the base graph and gives null until ensureCurves has created them. The switch drives the
 * rest, since updateCurves seeds and enables the decreasing curve by it and isValidCurve checks
 * that curve only while it is on.
 */
#include "datasets/curves/TemperatureCurveProperty.h"

#include "datasets/curves/GraphAxis.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace qardata {

namespace {

const std::string kIncreasingCurve = "increasingCurve";
const std::string kDecreasingCurve = "decreasingCurve";
constexpr unsigned kCurveDisplayOption = 1;
constexpr unsigned kIncreasingDisplayKind = 1;
constexpr unsigned kDecreasingDisplayKind = 0;
constexpr unsigned kTemperatureDialog = 4;

// A temperature as a single-precision consumer keeps it. Values beyond the
// float range become infinities rather than an undefined conversion.
float narrowed(double t) {
    if (std::isnan(t))
        return std::numeric_limits<float>::quiet_NaN();
    // Two different values beyond the range, such as 1e39 and 2e39, both become infinity and so
    // count as the same temperature.
    if (t > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (t < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    // Close values may merge here: 20.0 and 20.0000001 give the same float.
    return static_cast<float>(t);
}

// Ascending with every NaN equal to every other and behind every number,
// so that a set of narrowed temperatures stays well ordered.
struct NarrowedLess {
    // With a plain a < b, NaN would be equivalent to every number, which breaks the ordering
    // std::set requires. Here (5, NaN) is true, while (NaN, 5) and (NaN, NaN) are false.
    bool operator()(float a, float b) const { return !std::isnan(a) && (std::isnan(b) || a < b); }
};

bool hasDistinctTemperatures(const GraphCurve* curve) {
    // A missing curve has no duplicates to object to, and a curve without points passes as well,
    // as 0 equals 0.
    if (curve == nullptr)
        return true;
    std::set<float, NarrowedLess> seen;
    for (const GraphPoint* point : curve->getPoints())
        seen.insert(narrowed(point->getStoredX()));
    return seen.size() == curve->getNumberOfPoints();
}

} // namespace

TemperatureCurveProperty::TemperatureCurveProperty(unsigned id_, UnitProxy* temperatureUnitProxy)
    : GraphProperty("transientTemperatureChart", id_), enableHysteresis("enableHysteresis", 2, 0, false) {
    setXAxis(new GraphAxis("temperature", temperatureUnitProxy));
    setYAxis(new GraphAxis("multiplier", nullptr));
    setDialogType(kTemperatureDialog);
    setGraphOption1(true);
    setGraphOption2(false);
    appendUnit(&enableHysteresis);
}

TemperatureCurveProperty::~TemperatureCurveProperty() = default;

void TemperatureCurveProperty::setFlag(bool flag_) {
    GraphProperty::setFlag(flag_);
    enableHysteresis.setFlag(flag_);
}

GraphCurve* TemperatureCurveProperty::getIncreasingCurve() const { return getCurve(kIncreasingCurve); }

GraphCurve* TemperatureCurveProperty::getDecreasingCurve() const { return getCurve(kDecreasingCurve); }

void TemperatureCurveProperty::ensureCurves() {
    // Creation order decides which curve getCurves lists first and, when both are active, which
    // one getActiveCurve returns. An existing curve is skipped, so its limit setting stays as it
    // is.
    if (getIncreasingCurve() == nullptr)
        addCurve(kIncreasingCurve, kCurveDisplayOption, kIncreasingDisplayKind)->setAutoLimits(false);
    if (getDecreasingCurve() == nullptr)
        addCurve(kDecreasingCurve, kCurveDisplayOption, kDecreasingDisplayKind)->setAutoLimits(false);
}

bool TemperatureCurveProperty::getModifiedCurves(GraphCurve*& increasing, GraphCurve*& decreasing,
                                                 bool& hysteresis) const {
    // On false the three outputs keep whatever the caller put in them.
    if (getState() != StateEdited)
        return false;
    increasing = getIncreasingCurve();
    decreasing = getDecreasingCurve();
    hysteresis = enableHysteresis.getStoredValue();
    return true;
}

void TemperatureCurveProperty::updateCurves() {
    bool on = false;
    if (!enableHysteresis.getModifiedValue(on))
        return;
    GraphCurve* decreasing = getDecreasingCurve();
    if (decreasing == nullptr)
        return;
    // A decreasing curve of one point was never shaped by the user: it
    // starts as a copy of the increasing curve.
    if (on && decreasing->getNumberOfPoints() == 1) {
        // Without an increasing curve this list stays empty, and the single point is replaced by
        // nothing.
        std::vector<std::pair<double, double>> copied;
        if (const GraphCurve* increasing = getIncreasingCurve())
            increasing->getStoredPoints(copied);
        decreasing->replacePoints(copied);
        decreasing->updateLimits();
    }
    // Switching off only disables the curve. Its points stay, so switching on again finds more
    // than one point and keeps the shape.
    decreasing->setCurveEnabled(on);
}

bool TemperatureCurveProperty::isValidCurve(std::string& messageKey) {
    // The decreasing curve is looked at only when the increasing one passed; messageKey is written
    // only on failure.
    bool valid = hasDistinctTemperatures(getIncreasingCurve());
    if (valid && enableHysteresis.getStoredValue())
        valid = hasDistinctTemperatures(getDecreasingCurve());
    if (!valid)
        messageKey = "nonUniqueTemperatureValues";
    return valid;
}

} // namespace qardata
