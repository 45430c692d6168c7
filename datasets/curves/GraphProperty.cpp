/*
 * Owns a chart's axes, curves and free points and passes edits on to the data set that owns the
 * chart. Curves are looked up by name, and the first active one in the order added is the curve
 * that edits are reported for. setCurvesModified records an edit in the state and runs the owner's
 * update; getModifiedActiveCurve answers only in that state. An import reads the file into
 * importRows, has the owner validate them, converts them to base units and replaces the curve only
 * when each row has passed.
 */
#include "datasets/curves/GraphProperty.h"

#include "datasets/curves/GraphAxis.h"
#include "io/Messenger.h"
#include "properties/DataSet.h"
#include "properties/UnitEnum.h"
#include "properties/UnitProxy.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace qardata {

namespace {

// getDialogInfo picks an entry by dialogType, so the table's order is tied to the numbers in the
// chart layouts: type 2 of "surfaceExchangeChart" has to find the third entry.
struct DialogEntry {
    unsigned flag;
    const char* helpTopic;
};

// Flag 1 marks the two graphs whose sheets show free points.
constexpr DialogEntry kDialogEntries[] = {
    {1, "Dialog_FanCurve"},         {1, "Dialog_CoolerCapacity"},
    {0, "Dialog_SurfaceExchange"},  {0, "Dialog_PowerVsTempCurve"},
    {0, "Dialog_TransTemperature"}, {0, "Dialog_TransTime"},
    {0, "Dialog_TransFunc"},        {0, "Dialog_TransSubFunc"},
};

constexpr int kImportGroup = 18000;
constexpr int kError = 1;
constexpr int kTooFewRows = 4;
constexpr int kRowRefused = 5;

// What a point value can hold: its limits are the single-precision range,
// both ends excluded.
bool isStorable(double v) { return std::isfinite(v) && std::fabs(v) < FLT_MAX; }

double toBase(double v, const GraphAxis* axis) {
    // The conversion changes its argument in place; v is a copy, so the imported row keeps its
    // number. Without a proxy the number is taken as a base-unit value.
    if (axis != nullptr && axis->getUnitProxy() != nullptr)
        axis->getUnitProxy()->convertToBaseUnit(v);
    return v;
}

} // namespace

GraphProperty::GraphProperty(std::string name_, unsigned id_)
    : ClickToEditProperty(name_, id_), graphName(name_), importProperty(0) {
    setEditFlag(false);
}

GraphProperty::~GraphProperty() {
    xAxis.reset();
    yAxis.reset();
    curves.clear();
    freePoints.clear();
}

void GraphProperty::getUnits(std::vector<Property*>& units) const { units = unitList; }

void GraphProperty::updateCurves() {}

bool GraphProperty::isValidCurve(std::string&) { return true; }

void GraphProperty::replaceAxis(std::unique_ptr<GraphAxis>& slot, GraphAxis* axis) {
    // The old unit has to be looked up before the reset below deletes its axis. Only one entry is
    // erased, so a unit shared by both axes stays listed for the other one.
    if (slot && slot->getUnit() != nullptr) {
        auto old = std::find(unitList.begin(), unitList.end(), static_cast<Property*>(slot->getUnit()));
        if (old != unitList.end())
            unitList.erase(old);
    }
    // The slot takes ownership and deletes the former axis, so the caller passes a new object or
    // null, not the axis already set.
    slot.reset(axis);
    if (axis != nullptr && axis->getUnit() != nullptr)
        unitList.push_back(axis->getUnit());
}

void GraphProperty::setXAxis(GraphAxis* axis) { replaceAxis(xAxis, axis); }

void GraphProperty::setYAxis(GraphAxis* axis) { replaceAxis(yAxis, axis); }

UnitEnum* GraphProperty::getXUnit() const { return xAxis ? xAxis->getUnit() : nullptr; }

UnitEnum* GraphProperty::getYUnit() const { return yAxis ? yAxis->getUnit() : nullptr; }

void GraphProperty::setGraphName(std::string name_) { graphName = std::move(name_); }

GraphCurve* GraphProperty::findOrCreate(const std::string& name_, unsigned displayKind,
                                        unsigned displayOption) {
    GraphCurve* curve = getCurve(name_);
    if (curve == nullptr) {
        // Each curve is its own heap object, so pointers handed out stay valid when the vector
        // grows. A curve that already exists keeps the display kind and option it was made with.
        curves.push_back(std::make_unique<GraphCurve>(name_, displayKind, this, displayOption));
        curve = curves.back().get();
    }
    return curve;
}

GraphCurve* GraphProperty::addCurve(const std::string& name_, unsigned displayOption, unsigned displayKind) {
    GraphCurve* curve = findOrCreate(name_, displayKind, displayOption);
    // Also activates a curve that was first added inactive under this name.
    curve->setActive();
    return curve;
}

GraphCurve* GraphProperty::addCurveInactive(const std::string& name_, unsigned displayKind,
                                            unsigned displayOption) {
    return findOrCreate(name_, displayKind, displayOption);
}

GraphCurve* GraphProperty::getCurve(const std::string& name_) const {
    for (const auto& curve : curves)
        if (curve->getName() == name_)
            return curve.get();
    return nullptr;
}

void GraphProperty::removeCurve(const std::string& name_) {
    GraphCurve* curve = getCurve(name_);
    if (curve == nullptr)
        return;
    // Compares addresses, so just the curve found above goes. Erasing it destroys its points too,
    // and pointers to either become invalid.
    curves.erase(std::remove_if(curves.begin(), curves.end(),
                                [curve](const std::unique_ptr<GraphCurve>& c) { return c.get() == curve; }),
                 curves.end());
}

void GraphProperty::getCurves(std::list<GraphCurve*>& out) const {
    out.clear();
    for (const auto& curve : curves)
        out.push_back(curve.get());
}

GraphCurve* GraphProperty::getActiveCurve() const {
    for (const auto& curve : curves)
        if (curve->isActive())
            return curve.get();
    return nullptr;
}

// Appends to the caller's list, whereas getCurves and getFreePoints clear it first.
void GraphProperty::getActiveCurves(std::list<GraphCurve*>& out) const {
    for (const auto& curve : curves)
        if (curve->isActive())
            out.push_back(curve.get());
}

bool GraphProperty::getModifiedActiveCurve(GraphCurve*& curve) const {
    if (getState() != StateEdited)
        return false;
    // The result is true for any edited chart, so curve can come back null when none is active. In
    // other states the argument is left as it was.
    curve = getActiveCurve();
    return true;
}

void GraphProperty::setCurvesModified() {
    // Set before the call, so the owner's update already sees an edited chart. An update that
    // changed points through insertPoint, setPoint or removePoint would come back here and
    // recurse; replacePoints does not.
    state = StateEdited;
    if (ownerDataSet != nullptr)
        ownerDataSet->update();
}

void GraphProperty::notifyOwner() {
    if (ownerDataSet != nullptr)
        ownerDataSet->notifyOwner();
}

void GraphProperty::addFreePoint(NumericValue<double>* x, NumericValue<double>* y) {
    freePoints.push_back(std::make_unique<GraphPoint>(x, y));
}

void GraphProperty::clearFreePoints() { freePoints.clear(); }

void GraphProperty::getFreePoints(std::list<GraphPoint*>& out) const {
    out.clear();
    for (const auto& point : freePoints)
        out.push_back(point.get());
}

bool GraphProperty::importCurve(const std::string& fileName, GraphCurve* curve) {
    if (ownerDataSet == nullptr || curve == nullptr)
        return false;
    importProperty.setFileName(fileName);
    // The owner reads the rows through getImportRows, so they are filled first; a file that cannot
    // be read skips the validation.
    bool accepted = importProperty.importNumbers(importRows, 0) && ownerDataSet->validate();
    std::vector<std::pair<double, double>> pairs;
    // A file without rows holds no curve to take.
    if (accepted && importRows.empty()) {
        Messenger().message(kImportGroup, kError, kTooFewRows, nullptr);
        accepted = false;
    }
    if (accepted) {
        // The reader only makes every line as long as the first, and an
        // owner may accept any row: a row without an x and a y, or with a
        // number no point value can hold, refuses the file here.
        pairs.reserve(importRows.size());
        // Stops at the first refused row, so one message names it. Rows are counted from 1 there:
        // index 2 is reported as row 3.
        for (std::size_t row = 0; row < importRows.size() && accepted; ++row) {
            const std::vector<double>& numbers = importRows[row];
            if (numbers.size() >= 2) {
                pairs.emplace_back(toBase(numbers[0], xAxis.get()), toBase(numbers[1], yAxis.get()));
                // Tested after the conversion, which can push a number out of range: 1e38 with a
                // unit factor of 1000 becomes 1e41, beyond the single-precision limit of about
                // 3.4e38.
                accepted = isStorable(pairs.back().first) && isStorable(pairs.back().second);
            } else {
                accepted = false;
            }
            if (!accepted)
                Messenger().message(kImportGroup, kError, kRowRefused, std::to_string(row + 1).c_str());
        }
    }
    // Cleared on success and refusal alike, as pairs already holds what the curve needs.
    importRows.clear();
    if (!accepted)
        return false;
    // The curve is untouched up to here, so a refused file leaves its old points in place. The
    // owner is told last, when points and limits already agree.
    curve->replacePoints(pairs);
    curve->updateLimits();
    setCurvesModified();
    return true;
}

void GraphProperty::setGraphOption3() {
    option3 = true;
    setFlag(true);
}

void GraphProperty::getDialogInfo(unsigned& dialogFlag, std::string& helpTopic) const {
    constexpr unsigned count = sizeof(kDialogEntries) / sizeof(kDialogEntries[0]);
    // The eight entries serve types 0 to 7; a higher type gets flag 0 and an empty help topic.
    if (dialogType < count) {
        dialogFlag = kDialogEntries[dialogType].flag;
        helpTopic = kDialogEntries[dialogType].helpTopic;
    } else {
        dialogFlag = 0;
        helpTopic.clear();
    }
}

} // namespace qardata
