#ifndef QARCORE_DATASETS_CURVES_TRANSIENTTEMPCURVEDATASET_H
#define QARCORE_DATASETS_CURVES_TRANSIENTTEMPCURVEDATASET_H

#include "datasets/curves/CurvePoints.h"
#include "datasets/curves/TemperatureCurveProperty.h"
#include "properties/DataSet.h"

#include <functional>
#include <utility>
#include <vector>

namespace qardata {

class Group;
class UnitEnum;
class UnitProxy;

// The sheet that carries a transient attribute's multiplier against the
// temperature at a monitor point. It belongs to the activation part of the
// transient attribute's sheet, which lends it the temperature unit and
// shows the chart in its own group. The owner is the transient attribute,
// called back through its fillTemperatureCurveDataSet(TransientTempCurveDataSet&).
class TransientTempCurveDataSet : public DataSet {
public:
    static constexpr unsigned chartId = 2178;

    TransientTempCurveDataSet(UnitProxy* temperatureUnitProxy, UnitEnum* temperatureUnit);
    ~TransientTempCurveDataSet() override;

    // Resets the unit's state, then has the owner refill the sheet.
    void notifyOwner() override;
    // The chart reaches the host through the containing sheet's group.
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    // Same unit and proxy; no curves and no owner.
    DataSet* createNew() override;

    void addToGroup(Group& group);
    // Enabling creates the two curves when missing.
    void enableCurve(bool enable);
    UnitEnum* getUnit() const { return temperatureUnit; }
    Value<bool>* getHysteresisProperty() { return chart.getHysteresisProperty(); }
    TemperatureCurveProperty* getGraphProperty() { return &chart; }

    // The fill from the attribute: the switch as given (state 1), both
    // curves from the owner's point sets; an empty set shows as (0, 0).
    template <class Points>
    void setCurvePoints(const Points& increasing, const Points& decreasing, bool hysteresis) {
        Value<bool>* h = chart.getHysteresisProperty();
        h->resetState();
        h->initialise(hysteresis);
        fillBoth(curvepoints::widen(increasing), curvepoints::widen(decreasing));
    }
    // The fill of the sheet that records the previous values: the switch
    // and the chart count as edited.
    template <class Points>
    void setModifiedCurvePoints(const Points& increasing, const Points& decreasing, bool hysteresis) {
        chart.getHysteresisProperty()->setModifiedValue(hysteresis);
        fillBoth(curvepoints::widen(increasing), curvepoints::widen(decreasing));
        chart.setCurvesModified();
    }
    // Both curves refilled; the switch is not touched.
    template <class Points>
    void setCurves(const Points& increasing, const Points& decreasing) {
        fillBoth(curvepoints::widen(increasing), curvepoints::widen(decreasing));
    }
    bool getModifiedCurves(GraphCurve*& increasing, GraphCurve*& decreasing, bool& hysteresis) const {
        return chart.getModifiedCurves(increasing, decreasing, hysteresis);
    }

    template <class Owner>
    void setOwner(Owner* owner) {
        TransientTempCurveDataSet* sheet = this;
        if (owner != nullptr)
            reloadOwner = [owner, sheet] { owner->fillTemperatureCurveDataSet(*sheet); };
        else
            reloadOwner = nullptr;
    }
    bool hasOwner() const { return static_cast<bool>(reloadOwner); }

private:
    // Creates the curves when missing, fills both and lets the decreasing
    // curve follow the switch.
    void fillBoth(const std::vector<std::pair<double, double>>& increasing,
                  const std::vector<std::pair<double, double>>& decreasing);

    UnitEnum* temperatureUnit;
    UnitProxy* temperatureUnitProxy;
    TemperatureCurveProperty chart;
    std::function<void()> reloadOwner;
};

} // namespace qardata

#endif
