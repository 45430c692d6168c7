/*
 * Carries the temperature chart as a property of its own sheet and reaches the transient attribute
 * through a stored callback. The fills all end in fillBoth, which reads the hysteresis switch to
 * enable the decreasing curve, so a fill that changes the switch must set it first.
 */
#include "datasets/curves/TransientTempCurveDataSet.h"

#include "datasets/curves/CurveDataSet.h"
#include "properties/Group.h"
#include "properties/UnitEnum.h"

namespace qardata {

TransientTempCurveDataSet::TransientTempCurveDataSet(UnitProxy* temperatureUnitProxy_, UnitEnum* temperatureUnit_)
    : temperatureUnit(temperatureUnit_), temperatureUnitProxy(temperatureUnitProxy_),
      chart(chartId, temperatureUnitProxy_) {
    insertProperty(&chart);
    // This is the data set the chart reports to, not the attribute that the template setOwner
    // records.
    chart.setOwner(this);
}

TransientTempCurveDataSet::~TransientTempCurveDataSet() = default;

void TransientTempCurveDataSet::notifyOwner() {
    // Unit and callback are tested separately, so either step runs without the other.
    if (temperatureUnit != nullptr)
        temperatureUnit->resetState();
    if (reloadOwner)
        reloadOwner();
}

void TransientTempCurveDataSet::fillPropertySheet(PropertySheet*) {}

void TransientTempCurveDataSet::setAllModified() { chart.setModified(); }

DataSet* TransientTempCurveDataSet::createNew() {
    return new TransientTempCurveDataSet(temperatureUnitProxy, temperatureUnit);
}

void TransientTempCurveDataSet::addToGroup(Group& group) { group.addMember(&chart); }

void TransientTempCurveDataSet::enableCurve(bool enable) {
    // Disabling leaves existing curves and their points in place.
    chart.setEnabled(enable);
    if (enable)
        chart.ensureCurves();
}

void TransientTempCurveDataSet::fillBoth(const std::vector<std::pair<double, double>>& increasing,
                                         const std::vector<std::pair<double, double>>& decreasing) {
    // Must come first: both lookups below would otherwise give null, and falling is dereferenced.
    chart.ensureCurves();
    CurveDataSet::fillCurve(chart.getIncreasingCurve(), increasing, true);
    GraphCurve* falling = chart.getDecreasingCurve();
    CurveDataSet::fillCurve(falling, decreasing, true);
    falling->setCurveEnabled(chart.getHysteresisProperty()->getStoredValue());
}

} // namespace qardata
