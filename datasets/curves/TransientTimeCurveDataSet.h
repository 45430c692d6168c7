#ifndef QARCORE_DATASETS_CURVES_TRANSIENTTIMECURVEDATASET_H
#define QARCORE_DATASETS_CURVES_TRANSIENTTIMECURVEDATASET_H

#include "datasets/curves/CurveDataSet.h"

#include <list>
#include <string>
#include <utility>

namespace qardata {

// A dimensionless multiplier against time, for a transient attribute, under
// a chart key and dialog type chosen by the sheet that creates it. The time
// unit belongs to that sheet. The owner is the transient attribute, called
// back through its fillTimeCurveDataSet(TransientTimeCurveDataSet&) unless
// the chart's flag is set.
class TransientTimeCurveDataSet : public OneCurveDataSet<TransientTimeCurveDataSet> {
public:
    TransientTimeCurveDataSet(std::string chartKey, UnitProxy* timeUnitProxy, UnitEnum* timeUnit,
                              unsigned dialogType);
    ~TransientTimeCurveDataSet() override;

    // While the chart's flag is set the sheet is not refilled.
    void notifyOwner() override;
    // The creators build their own sheets: null.
    DataSet* createNew() override;

    UnitEnum* getUnit() const { return firstUnit; }

    // The owner's stored profile points; an empty profile shows as (0, 0).
    using OneCurveDataSet::setCurvePoints;
    // Computed (time, value) pairs, taken as they are: an empty list leaves
    // the curve without points.
    void setCurvePoints(const std::list<std::pair<double, double>>& computed);

    template <class Owner>
    void setOwner(Owner* owner) {
        TransientTimeCurveDataSet* sheet = this;
        if (owner != nullptr)
            setOwnerCall([owner, sheet] { owner->fillTimeCurveDataSet(*sheet); });
        else
            setOwnerCall(nullptr);
    }

    void setGraphOption3() { chart.setGraphOption3(); }
    // Adds the editable curve when the chart has no active curve.
    void ensureSpecifiedCurve();
    // The same, and the active curve loses its points.
    void resetSpecifiedCurve();
};

} // namespace qardata

#endif
