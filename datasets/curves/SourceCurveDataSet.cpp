/*
 * Ties the shared one-curve sheet to the source layout and adds a notifier, which the sheet only
 * keeps for getNotifier and for createNew, where the new sheet receives the same notifier, unit
 * and proxy pointers.
 */
#include "datasets/curves/SourceCurveDataSet.h"

#include "datasets/curves/CurveChartLayouts.h"

namespace qardata {

SourceCurveDataSet::SourceCurveDataSet(AttributeNotifierInterface* notifier_, UnitProxy* firstUnitProxy_,
                                       UnitEnum* firstUnit_, UnitProxy* secondUnitProxy_, UnitEnum* secondUnit_)
    : OneCurveDataSet(curvelayouts::kSource, "", firstUnitProxy_, firstUnit_, secondUnitProxy_, secondUnit_),
      notifier(notifier_) {}

SourceCurveDataSet::~SourceCurveDataSet() = default;

DataSet* SourceCurveDataSet::createNew() {
    return new SourceCurveDataSet(notifier, firstUnitProxy, firstUnit, secondUnitProxy, secondUnit);
}

} // namespace qardata
