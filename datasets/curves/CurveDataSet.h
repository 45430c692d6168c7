#ifndef QARCORE_DATASETS_CURVES_CURVEDATASET_H
#define QARCORE_DATASETS_CURVES_CURVEDATASET_H

#include "datasets/curves/CurvePoints.h"
#include "datasets/curves/GraphProperty.h"
#include "properties/DataSet.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qardata {

class Group;
class UnitEnum;
class UnitProxy;

// What tells the curve sheets apart: the chart's key, id and dialog, the
// axes' keys and which unit pair each axis shows, how the editable curve
// "specifiedCurve" is added, and whether the chart offers the editor's
// options (option 1 on, option 2 off).
struct CurveChartLayout {
    const char* chartKey;
    unsigned chartId;
    const char* xKey;
    const char* yKey;
    unsigned dialogType;
    bool firstPairOnX;
    bool editorOptions;
    unsigned specifiedDisplayOption;
    bool specifiedAutoLimits;
};

// The common body of the sheets that each carry one chart with one curve
// edited by the user. A sheet is a member of a containing data set, which
// lends it its unit choices and puts the chart into one of its own groups;
// the model object that stores the curve fills it, registers itself as the
// owner and is called back when the host asks for a refill.
class CurveDataSet : public DataSet {
public:
    ~CurveDataSet() override;

    // Resets the unit choices' states, then has the owner refill the sheet.
    void notifyOwner() override;
    // The chart reaches the host through the containing sheet's group.
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;

    void addToGroup(Group& group);
    // Enabling adds the editable curve when the chart has no active curve;
    // disabling removes nothing.
    void enableCurve(bool enable);
    // Only when the host edited the chart: the active curve, true.
    bool getModifiedCurve(GraphCurve*& curve);

    UnitEnum* getFirstUnit() const { return firstUnit; }
    UnitEnum* getSecondUnit() const { return secondUnit; }
    GraphProperty* getGraphProperty() { return &chart; }
    bool hasOwner() const { return static_cast<bool>(reloadOwner); }

protected:
    // The chart key given here replaces the layout's when not empty.
    CurveDataSet(const CurveChartLayout& layout, const std::string& chartKey, UnitProxy* firstUnitProxy,
                 UnitEnum* firstUnit, UnitProxy* secondUnitProxy, UnitEnum* secondUnit);

    // The active curve, after adding "specifiedCurve" when there is none.
    GraphCurve* specifiedCurve();
    // Replaces the editable curve's points by the stored ones (base units)
    // and renews its limits. An empty curve gets the single point (0, 0)
    // when zeroWhenEmpty is set.
    void fillSpecifiedCurve(const std::vector<std::pair<double, double>>& stored, bool zeroWhenEmpty);
    // The owner's call back, bound to the owner's own class when it
    // registers; nothing is called while it is empty.
    void setOwnerCall(std::function<void()> call) { reloadOwner = std::move(call); }
    void callOwner() const;
    void resetUnitStates();

    const CurveChartLayout& layout;
    UnitEnum* firstUnit;
    UnitProxy* firstUnitProxy;
    UnitEnum* secondUnit;
    UnitProxy* secondUnitProxy;
    GraphProperty chart;

private:
    std::function<void()> reloadOwner;
};

// The fill and owner operations of the sheets whose owner is an attribute
// called back by getCurveData with the sheet. Each operation is a template
// over the owner's own class and point type, so the sheet needs neither:
// the owner registers itself with setOwner(this) and hands over its stored
// curve as it keeps it.
template <class Sheet>
class OneCurveDataSet : public CurveDataSet {
public:
    // An empty stored curve shows as the single point (0, 0).
    template <class Points>
    void setCurvePoints(const Points& stored) {
        fillSpecifiedCurve(curvepoints::widen(stored), true);
    }
    // The fill of the sheet that records the previous values of an apply:
    // afterwards the chart counts as edited.
    template <class Points>
    void setModifiedCurvePoints(const Points& stored) {
        static_cast<Sheet*>(this)->setCurvePoints(stored);
        chart.setCurvesModified();
    }
    template <class Owner>
    void setOwner(Owner* owner) {
        Sheet* sheet = static_cast<Sheet*>(this);
        if (owner != nullptr)
            setOwnerCall([owner, sheet] { owner->getCurveData(sheet); });
        else
            setOwnerCall(nullptr);
    }

protected:
    using CurveDataSet::CurveDataSet;
};

} // namespace qardata

#endif
