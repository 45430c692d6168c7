/*
 * Sets up the capacity chart on the shared one-curve base and makes new sets with the same
 * settings.
 */
#include "datasets/curves/CapacityCurveDataSet.h"

#include "datasets/curves/CurveChartLayouts.h"

namespace qardata {

CapacityCurveDataSet::CapacityCurveDataSet(AttributeNotifierInterface* notifier_, UnitProxy* firstUnitProxy_,
                                           UnitEnum* firstUnit_, UnitProxy* secondUnitProxy_,
                                           UnitEnum* secondUnit_)
    : OneCurveDataSet(curvelayouts::kCapacity, "", firstUnitProxy_, firstUnit_, secondUnitProxy_, secondUnit_),
      notifier(notifier_) {}

CapacityCurveDataSet::~CapacityCurveDataSet() = default;

DataSet* CapacityCurveDataSet::createNew() {
    // The smart part starts as null in the new set, so setSmartPart must be called on it
    // separately.
    return new CapacityCurveDataSet(notifier, firstUnitProxy, firstUnit, secondUnitProxy, secondUnit);
}

// Called for its effect alone; the result is dropped.
void CapacityCurveDataSet::ensureDefaultCurve() { specifiedCurve(); }

} // namespace qardata
