/*
 * Sets up a chart from a layout record and fills its editable curve for the sheets built on this
 * class. The constructor gives the chart its axes, registers it as a property and makes the sheet
 * its owner, so edits and refill requests come back through update and notifyOwner. A refill
 * request resets the unit choices first and then runs the call registered by the owner.
 */
#include "datasets/curves/CurveDataSet.h"

#include "datasets/curves/GraphAxis.h"
#include "properties/Group.h"
#include "properties/UnitEnum.h"

namespace qardata {

namespace {
constexpr const char* kSpecifiedCurve = "specifiedCurve";
constexpr unsigned kSpecifiedDisplayKind = 3;
} // namespace

CurveDataSet::CurveDataSet(const CurveChartLayout& layout_, const std::string& chartKey,
                           UnitProxy* firstUnitProxy_, UnitEnum* firstUnit_, UnitProxy* secondUnitProxy_,
                           UnitEnum* secondUnit_)
    : layout(layout_), firstUnit(firstUnit_), firstUnitProxy(firstUnitProxy_), secondUnit(secondUnit_),
      secondUnitProxy(secondUnitProxy_), chart(chartKey.empty() ? layout_.chartKey : chartKey, layout_.chartId) {
    // The pairs keep their order whatever axis they serve: with firstPairOnX false, as in the fan
    // layout, the second pair's proxy goes on x and the first pair's on y.
    UnitProxy* xProxy = layout.firstPairOnX ? firstUnitProxy : secondUnitProxy;
    UnitProxy* yProxy = layout.firstPairOnX ? secondUnitProxy : firstUnitProxy;
    chart.setXAxis(new GraphAxis(layout.xKey, xProxy));
    chart.setYAxis(new GraphAxis(layout.yKey, yProxy));
    chart.setDialogType(layout.dialogType);
    insertProperty(&chart);
    chart.setOwner(this);
    if (layout.editorOptions) {
        chart.setGraphOption1(true);
        chart.setGraphOption2(false);
    }
}

CurveDataSet::~CurveDataSet() = default;

void CurveDataSet::resetUnitStates() {
    if (firstUnit != nullptr)
        firstUnit->resetState();
    if (secondUnit != nullptr)
        secondUnit->resetState();
}

void CurveDataSet::callOwner() const {
    if (reloadOwner)
        reloadOwner();
}

void CurveDataSet::notifyOwner() {
    resetUnitStates();
    callOwner();
}

void CurveDataSet::fillPropertySheet(PropertySheet*) {}

void CurveDataSet::setAllModified() { chart.setModified(); }

void CurveDataSet::addToGroup(Group& group) { group.addMember(&chart); }

GraphCurve* CurveDataSet::specifiedCurve() {
    GraphCurve* curve = chart.getActiveCurve();
    if (curve == nullptr) {
        // addCurve makes the curve active, so the next getActiveCurve finds it and no second one
        // is added.
        curve = chart.addCurve(kSpecifiedCurve, layout.specifiedDisplayOption, kSpecifiedDisplayKind);
        if (!layout.specifiedAutoLimits)
            curve->setAutoLimits(false);
    }
    return curve;
}

void CurveDataSet::enableCurve(bool enable) {
    chart.setEnabled(enable);
    if (enable)
        specifiedCurve();
}

bool CurveDataSet::getModifiedCurve(GraphCurve*& curve) { return chart.getModifiedActiveCurve(curve); }

void CurveDataSet::fillSpecifiedCurve(const std::vector<std::pair<double, double>>& stored, bool zeroWhenEmpty) {
    GraphCurve* curve = specifiedCurve();
    if (stored.empty() && zeroWhenEmpty)
        curve->replacePoints({{0.0, 0.0}});
    else
        curve->replacePoints(stored);
    // Has to follow the replacement, because the limits are read from the new points; with
    // automatic limits off the call changes nothing.
    curve->updateLimits();
}

} // namespace qardata
