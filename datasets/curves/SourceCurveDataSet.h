#ifndef QARCORE_DATASETS_CURVES_SOURCECURVEDATASET_H
#define QARCORE_DATASETS_CURVES_SOURCECURVEDATASET_H

#include "datasets/curves/CurveDataSet.h"

class AttributeNotifierInterface;

namespace qardata {

// The power-temperature curve of a source attribute: power (the first unit
// pair) against temperature (the second pair), under the chart
// "powerTemperatureChart". The owner is the attribute, called back through
// its getCurveData(SourceCurveDataSet*).
class SourceCurveDataSet : public OneCurveDataSet<SourceCurveDataSet> {
public:
    SourceCurveDataSet(AttributeNotifierInterface* notifier, UnitProxy* firstUnitProxy, UnitEnum* firstUnit,
                       UnitProxy* secondUnitProxy, UnitEnum* secondUnit);
    ~SourceCurveDataSet() override;

    // Same notifier, units and proxies; no curve and no owner.
    DataSet* createNew() override;

    AttributeNotifierInterface* getNotifier() const { return notifier; }

private:
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
