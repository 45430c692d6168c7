/*
 * Specialises the one-curve sheet for a multiplier over time. Owner calls pass through a check of
 * the chart's flag, and the curve methods work on whatever specifiedCurve returns, which creates
 * the editable curve when needed.
 */
#include "datasets/curves/TransientTimeCurveDataSet.h"

#include "datasets/curves/CurveChartLayouts.h"

#include <vector>

namespace qardata {

TransientTimeCurveDataSet::TransientTimeCurveDataSet(std::string chartKey, UnitProxy* timeUnitProxy,
                                                     UnitEnum* timeUnit, unsigned dialogType)
    : OneCurveDataSet(curvelayouts::kTransientTime, chartKey, timeUnitProxy, timeUnit, nullptr, nullptr) {
    chart.setDialogType(dialogType);
}

TransientTimeCurveDataSet::~TransientTimeCurveDataSet() = default;

void TransientTimeCurveDataSet::notifyOwner() {
    // Returning here also skips the unit reset, so the units keep their state along with the
    // curve.
    if (chart.getFlag())
        return;
    resetUnitStates();
    callOwner();
}

DataSet* TransientTimeCurveDataSet::createNew() { return nullptr; }

void TransientTimeCurveDataSet::setCurvePoints(const std::list<std::pair<double, double>>& computed) {
    fillSpecifiedCurve(std::vector<std::pair<double, double>>(computed.begin(), computed.end()), false);
}

// Called only for its side effect of creating the curve; the returned pointer is not needed.
void TransientTimeCurveDataSet::ensureSpecifiedCurve() { specifiedCurve(); }

void TransientTimeCurveDataSet::resetSpecifiedCurve() {
    GraphCurve* curve = specifiedCurve();
    if (curve->getNumberOfPoints() != 0)
        curve->clearPoints();
}

} // namespace qardata
