/*
 * Ties the shared one-curve sheet to the heat-transfer layout and leaves the rest to the base
 * class; createNew passes on the unit and proxy pointers, so both sheets refer to the same
 * objects.
 */
#include "datasets/curves/HTCCurveDataSet.h"

#include "datasets/curves/CurveChartLayouts.h"

namespace qardata {

HTCCurveDataSet::HTCCurveDataSet(UnitProxy* firstUnitProxy_, UnitEnum* firstUnit_, UnitProxy* secondUnitProxy_,
                                 UnitEnum* secondUnit_)
    : OneCurveDataSet(curvelayouts::kHeatTransfer, "", firstUnitProxy_, firstUnit_, secondUnitProxy_,
                      secondUnit_) {}

HTCCurveDataSet::~HTCCurveDataSet() = default;

DataSet* HTCCurveDataSet::createNew() {
    return new HTCCurveDataSet(firstUnitProxy, firstUnit, secondUnitProxy, secondUnit);
}

} // namespace qardata
