#ifndef QARCORE_DATASETS_CURVES_FANCURVEDATASET_H
#define QARCORE_DATASETS_CURVES_FANCURVEDATASET_H

#include "datasets/curves/CurveDataSet.h"

class AttributeNotifierInterface;
class GOGenericObject;

namespace qardata {

// The characteristic of a fan or a recirculating device: pressure (the
// first unit pair) against volume flow rate (the second pair), under the
// chart "fanChart". Besides the user's curve the chart shows what the host
// derives from it ("modifiedCurve"), the curve derated by the fan's factor
// (flow times the factor, pressure times its square) with the host's
// modification of that, and the operating point the host reports. A CSV
// import is checked before the chart takes it. The owner is the smart part,
// called back through its emptyHook.
class FanCurveDataSet : public CurveDataSet {
public:
    FanCurveDataSet(AttributeNotifierInterface* notifier, UnitProxy* firstUnitProxy, UnitEnum* firstUnit,
                    UnitProxy* secondUnitProxy, UnitEnum* secondUnit);
    ~FanCurveDataSet() override;

    // Rebuilds the derived curves after an edit of the user's curve.
    void update() override;
    // Checks the rows of a CSV import under way: at least two rows, from
    // zero flow with a positive pressure to a positive flow at zero
    // pressure, flows never falling, no zero pressure in between.
    bool validate() override;
    // Same notifier, units and proxies; no curve, factor or owner.
    DataSet* createNew() override;

    void setOwner(GOGenericObject* owner);
    GOGenericObject* getOwner() const { return owner; }

    // Fills the user's curve from the owner's stored curve (an empty one
    // leaves the chart's curves as they are), then rebuilds the derived
    // curves and the operating point. The second form first takes the
    // factor (not owned) that derates from now on.
    template <class Points>
    void setCurvePoints(const Points& stored) {
        fillAndRebuild(curvepoints::widen(stored));
    }
    template <class Points>
    void setCurvePoints(const Points& stored, NumericValue<double>* factor) {
        deratingFactor = factor;
        setCurvePoints(stored);
    }
    // The fill of the sheet that records the previous values: no derating,
    // and the chart counts as edited.
    template <class Points>
    void setModifiedCurvePoints(const Points& stored) {
        setCurvePoints(stored, defaultDeratingFactor());
        chart.setCurvesModified();
    }

    // The active curve, after adding "specifiedCurve" when there is none.
    GraphCurve* getOrCreateCurve();
    void rebuildModifiedCurve();
    void rebuildDeratedCurves(NumericValue<double>* factor);
    void refreshOperatingPoint();

    NumericValue<double>* getDeratingFactor() const { return deratingFactor; }
    AttributeNotifierInterface* getNotifier() const { return notifier; }

    // The factor 1 shared by every fan sheet.
    static NumericValue<double>* defaultDeratingFactor();

private:
    void fillAndRebuild(const std::vector<std::pair<double, double>>& stored);
    // Emptied or created inactive.
    GraphCurve* freshDerivedCurve(const char* name, unsigned displayKind);

    NumericValue<double>* deratingFactor = nullptr;
    AttributeNotifierInterface* notifier;
    GOGenericObject* owner = nullptr;
};

} // namespace qardata

#endif
