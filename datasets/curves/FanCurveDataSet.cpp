/*
 * Keeps a fan chart's derived curves in step with the user's curve and checks imported rows before
 * the chart takes them. An edit arrives at update, which has the notifier work out the modified
 * curve and then, when a factor is set, rebuilds the derated pair. A fill from stored points runs
 * the same update before it refreshes the operating point. Derived curves are added inactive, so
 * getActiveCurve does not pick them as the user's curve.
 */
#include "datasets/curves/FanCurveDataSet.h"

#include "datasets/curves/CurveChartLayouts.h"
#include "io/Messenger.h"
#include "properties/AttributeNotifierInterface.h"

#include <cmath>
#include <string>
#include <vector>

namespace qardata {

namespace {

constexpr const char* kModifiedCurve = "modifiedCurve";
constexpr const char* kDeratedCurve = "deratedCurve";
constexpr const char* kDeratedModifiedCurve = "deratedModifiedCurve";
constexpr unsigned kModifiedKind = 1;
constexpr unsigned kDeratedKind = 0;
constexpr unsigned kDeratedModifiedKind = 2;
constexpr unsigned kDerivedOption = 0;

constexpr unsigned kNumericType = 4;

constexpr int kValidationGroup = 18000;
constexpr int kError = 1;
constexpr int kTooFewRows = 4;
constexpr int kRowRefused = 5;

// Zero within the relative single-precision tolerance of the editor.
bool isNearZero(double v) {
    // For larger values the quotient nears 2, as with 0.001, so only magnitudes up to about
    // 1.4e-14 pass. A NaN fails the comparison and does not count as zero.
    const double a = std::fabs(v);
    return a / (0.5 * a + 5.9604644775390625e-8) <= 2.384185791015625e-7;
}

bool refuseRow(std::size_t row) {
    Messenger().message(kValidationGroup, kError, kRowRefused, std::to_string(row).c_str());
    return false;
}

} // namespace

FanCurveDataSet::FanCurveDataSet(AttributeNotifierInterface* notifier_, UnitProxy* firstUnitProxy_,
                                 UnitEnum* firstUnit_, UnitProxy* secondUnitProxy_, UnitEnum* secondUnit_)
    : CurveDataSet(curvelayouts::kFan, "", firstUnitProxy_, firstUnit_, secondUnitProxy_, secondUnit_),
      notifier(notifier_) {}

FanCurveDataSet::~FanCurveDataSet() = default;

DataSet* FanCurveDataSet::createNew() {
    return new FanCurveDataSet(notifier, firstUnitProxy, firstUnit, secondUnitProxy, secondUnit);
}

NumericValue<double>* FanCurveDataSet::defaultDeratingFactor() {
    // One object serves all fan sheets, so changing its value would reach each sheet that uses it.
    static NumericValue<double> factor("UNSEENSTRING", kNumericType, 0, 1.0, nullptr);
    return &factor;
}

GraphCurve* FanCurveDataSet::getOrCreateCurve() { return specifiedCurve(); }

void FanCurveDataSet::update() {
    rebuildModifiedCurve();
    if (deratingFactor != nullptr)
        rebuildDeratedCurves(deratingFactor);
}

void FanCurveDataSet::fillAndRebuild(const std::vector<std::pair<double, double>>& stored) {
    if (!stored.empty())
        fillSpecifiedCurve(stored, false);
    update();
    refreshOperatingPoint();
}

GraphCurve* FanCurveDataSet::freshDerivedCurve(const char* name, unsigned displayKind) {
    GraphCurve* curve = chart.getCurve(name);
    // addCurveInactive takes the display kind before the option, the reverse of addCurve; both are
    // unsigned, so a swap would compile unnoticed.
    if (curve == nullptr)
        return chart.addCurveInactive(name, displayKind, kDerivedOption);
    curve->clearPoints();
    return curve;
}

void FanCurveDataSet::rebuildModifiedCurve() {
    GraphCurve* target = freshDerivedCurve(kModifiedCurve, kModifiedKind);
    if (notifier != nullptr)
        notifier->calculateModifiedCurve(chart.getActiveCurve(), target);
}

void FanCurveDataSet::rebuildDeratedCurves(NumericValue<double>* factor) {
    // A factor of 1 would only repeat the undamped curves, so the derated pair is removed.
    // Pointers to those curves taken earlier are then invalid.
    if (factor == nullptr || factor->isEqual(1.0)) {
        chart.removeCurve(kDeratedCurve);
        chart.removeCurve(kDeratedModifiedCurve);
        return;
    }
    GraphCurve* derated = freshDerivedCurve(kDeratedCurve, kDeratedKind);
    const double f = factor->getStoredValue();
    // Without an active curve there is nothing to derate: the derated
    // curves stay empty.
    if (const GraphCurve* active = chart.getActiveCurve()) {
        std::vector<std::pair<double, double>> scaled;
        scaled.reserve(active->getNumberOfPoints());
        // With a factor of 0.9 a stored point (2, 100) becomes (1.8, 81).
        for (const GraphPoint* point : active->getPoints())
            scaled.emplace_back(point->getStoredX() * f, point->getStoredY() * f * f);
        derated->replacePoints(scaled);
    }
    // Comes after derated is filled, since the notifier starts from that curve. The pointer
    // derated outlives this addition because the chart holds each curve as its own heap object.
    GraphCurve* deratedModified = freshDerivedCurve(kDeratedModifiedCurve, kDeratedModifiedKind);
    if (notifier != nullptr)
        notifier->calculateModifiedCurve(derated, deratedModified);
}

bool FanCurveDataSet::validate() {
    // importCurve calls this while the rows still hold the file's own numbers, before their
    // conversion to base units.
    const std::vector<std::vector<double>>& rows = chart.getImportRows();
    const std::size_t n = rows.size();
    if (n < 2) {
        Messenger().message(kValidationGroup, kError, kTooFewRows, nullptr);
        return false;
    }
    // Rows are counted from 1; a row without a flow and a pressure breaks
    // every rule.
    const std::vector<double>& last = rows[n - 1];
    // The last row is tested before the first, so a file that breaks both rules is reported by its
    // last row. Writing !(x > 0) also refuses a NaN flow.
    if (last.size() < 2 || !isNearZero(last[1]) || !(last[0] > 0.0))
        return refuseRow(n);
    const std::vector<double>& first = rows[0];
    if (first.size() < 2 || !isNearZero(first[0]) || !(first[1] > 0.0))
        return refuseRow(1);
    for (std::size_t k = 2; k <= n; ++k) {
        const std::vector<double>& row = rows[k - 1];
        // The previous row is known to have a flow, from the test of row 1 or the last pass. Flows
        // 0, 2, 2, 5 pass, while 0, 3, 2 is refused at row 3. The k < n part spares the last row,
        // whose pressure has to be zero.
        if (row.size() < 2 || row[0] < rows[k - 2][0] || (k < n && isNearZero(row[1])))
            return refuseRow(k);
    }
    return true;
}

} // namespace qardata
