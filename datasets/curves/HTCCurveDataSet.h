#ifndef QARCORE_DATASETS_CURVES_HTCCURVEDATASET_H
#define QARCORE_DATASETS_CURVES_HTCCURVEDATASET_H

#include "datasets/curves/CurveDataSet.h"

namespace qardata {

// The heat-transfer curve of a surface-exchange attribute: thermal
// resistance (the second unit pair) against speed (the first pair), under
// the chart "surfaceExchangeChart". The owner is the attribute, called back
// through its getCurveData(HTCCurveDataSet*).
class HTCCurveDataSet : public OneCurveDataSet<HTCCurveDataSet> {
public:
    HTCCurveDataSet(UnitProxy* firstUnitProxy, UnitEnum* firstUnit, UnitProxy* secondUnitProxy,
                    UnitEnum* secondUnit);
    ~HTCCurveDataSet() override;

    // Same units and proxies; no curve and no owner.
    DataSet* createNew() override;
};

} // namespace qardata

#endif
