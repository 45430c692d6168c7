#ifndef QARCORE_DATASETS_CURVES_CAPACITYCURVEDATASET_H
#define QARCORE_DATASETS_CURVES_CAPACITYCURVEDATASET_H

#include "datasets/curves/CurveDataSet.h"

class AttributeNotifierInterface;
class GOGenericObject;

namespace qardata {

// The capacity curve of a computer-room cooling unit: sensible cooling
// capacity (the first unit pair, power) against return-air temperature (the
// second pair), under the chart "capacityCurve". The unit's present cooling
// load, which the host reports for the unit's extract rectangles, is shown
// as a free point of the chart. The owner is the cooling-unit attribute,
// called back through its getCurveData(DataSet*); the smart part is the
// cooling unit itself.
class CapacityCurveDataSet : public OneCurveDataSet<CapacityCurveDataSet> {
public:
    CapacityCurveDataSet(AttributeNotifierInterface* notifier, UnitProxy* firstUnitProxy, UnitEnum* firstUnit,
                         UnitProxy* secondUnitProxy, UnitEnum* secondUnit);
    ~CapacityCurveDataSet() override;

    // Same notifier, units and proxies; no curve, owner or smart part.
    DataSet* createNew() override;

    // The fill renews the load marker too.
    template <class Points>
    void setCurvePoints(const Points& stored) {
        OneCurveDataSet::setCurvePoints(stored);
        refreshCoolerLoad();
    }

    void setSmartPart(GOGenericObject* part) { smartPart = part; }
    GOGenericObject* getSmartPart() const { return smartPart; }
    // Replaces the load marker by the host's present load, if it has one.
    void refreshCoolerLoad();
    // Adds the editable curve when the chart has no active curve.
    void ensureDefaultCurve();

    AttributeNotifierInterface* getNotifier() const { return notifier; }

private:
    AttributeNotifierInterface* notifier;
    GOGenericObject* smartPart = nullptr;
};

} // namespace qardata

#endif
