/*
 * Keeps a number and its place on a scale in step. Changes go through the numeric base class, and
 * the position is derived by positionOf, which reads a linear scale from the limits or searches
 * the table. initialise and setModifiedValue place what getValue reports afterwards, whereas
 * setValue places its argument. valueAtPosition goes the other way, from position to number.
 */
#include "properties/BoundedDoubleValue.h"

#include "properties/ApproximatelyEqual.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qardata {

namespace {
constexpr unsigned kBoundedType = 5;
} // namespace

BoundedDoubleValue::BoundedDoubleValue(unsigned id_, std::string name_, unsigned positionCount_,
                                       unsigned scaleKind_, UnitProxy* unit_, double initial,
                                       unsigned position_)
    : NumericValue<double>(std::move(name_), kBoundedType, id_, initial, unit_),
      position(position_), positionCount(positionCount_), scaleKind(scaleKind_) {}

BoundedDoubleValue::~BoundedDoubleValue() = default;

Property* BoundedDoubleValue::clone() const { return new BoundedDoubleValue(*this); }

bool BoundedDoubleValue::initialise(double v) {
    const bool stored = NumericValue<double>::initialise(v);
    followShownValue(v);
    return stored;
}

bool BoundedDoubleValue::setValue(double v) {
    updatePosition(v);
    return NumericValue<double>::setValue(v);
}

void BoundedDoubleValue::setModifiedValue(double v) {
    NumericValue<double>::setModifiedValue(v);
    followShownValue(v);
}

bool BoundedDoubleValue::boundedQuery() const { return false; }

void BoundedDoubleValue::setBoundedValue(const double* table_, std::size_t tableLength_,
                                         double positionValue, double v, double tableScale_) {
    if (table_ == nullptr || tableLength_ == 0) {
        table_ = nullptr;
        tableLength_ = 0;
    }
    // The table must be in place before initialise, which already searches it. That search still
    // uses the previous tableScale, so the position is worked out again at the end, from
    // positionValue and the new factor.
    table = table_;
    tableLength = tableLength_;
    initialise(v);
    tableScale = tableScale_;
    position = positionOf(positionValue);
}

void BoundedDoubleValue::updatePosition(double displayed) { position = positionOf(displayed); }

double BoundedDoubleValue::valueAtPosition(unsigned p) const {
    const unsigned n = tablePositions();
    if (n > 0) {
        double v = entry(std::min(p, n - 1));
        if (unit != nullptr)
            unit->convertFromBaseUnit(v);
        return v;
    }
    const double lo = limits.getMinimum();
    if (positionCount < 2)
        return lo;
    const double hi = limits.getMaximum();
    p = std::min(p, positionCount - 1);
    // With limits 0 and 10 and 5 positions the step is 2.5, so position 3 gives 7.5.
    return lo + (hi - lo) / (positionCount - 1) * p;
}

unsigned BoundedDoubleValue::findPositionIncreasing(double v) const {
    const unsigned n = tablePositions();
    // NaN fails every comparison below and would otherwise end at the last position; n of 0 would
    // make n - 1 wrap around.
    if (n == 0 || std::isnan(v))
        return 0;
    if (v <= entry(0))
        return 0;
    if (v >= entry(n - 1))
        return n - 1;
    // A value between two entries takes the upper one: for entries 1, 2, 5 the value 3 gives
    // position 2.
    for (unsigned i = 1; i < n; ++i)
        if (v < entry(i) || isApproximatelyEqual(v, entry(i)))
            return i;
    // Only a table out of order gets here.
    return n - 1;
}

unsigned BoundedDoubleValue::findPositionDecreasing(double v) const {
    const unsigned n = tablePositions();
    if (n == 0 || std::isnan(v))
        return 0;
    if (v >= entry(0))
        return 0;
    if (v <= entry(n - 1))
        return n - 1;
    for (unsigned i = 1; i < n; ++i)
        if (v > entry(i) || isApproximatelyEqual(v, entry(i)))
            return i;
    return n - 1;
}

unsigned BoundedDoubleValue::tablePositions() const {
    if (table == nullptr)
        return 0;
    // A table shorter than the scale serves only the positions it has.
    return static_cast<unsigned>(std::min<std::size_t>(tableLength, positionCount));
}

double BoundedDoubleValue::entry(unsigned i) const { return table[i] * tableScale; }

unsigned BoundedDoubleValue::linearPosition(double v) const {
    const double lo = limits.getMinimum();
    const double hi = limits.getMaximum();
    if (positionCount < 2 || !(hi > lo))
        return 0;
    const double step = (hi - lo) / (positionCount - 1);
    // The cast below drops the fraction: with limits 0 and 10 and 5 positions, 6 gives 2.4 and so
    // position 2.
    const double q = (v - lo) / step;
    // Values off the scale (or not numbers) sit at its ends: a position is
    // always one the host can draw.
    if (!(q > 0.0))
        return 0;
    if (q >= positionCount - 1)
        return positionCount - 1;
    return static_cast<unsigned>(q);
}

unsigned BoundedDoubleValue::positionOf(double v) const {
    // The table's presence outranks scaleKind: without one the scale is linear whatever the kind,
    // and with one every kind but Decreasing is searched as increasing.
    if (table == nullptr)
        return linearPosition(v);
    if (positionCount == 0)
        return 0;
    return scaleKind == Decreasing ? findPositionDecreasing(v) : findPositionIncreasing(v);
}

void BoundedDoubleValue::followShownValue(double fallback) {
    double shownValue = fallback;
    // The fallback is assigned again so that nothing a failed getValue may have written can reach
    // the position.
    if (!getValue(shownValue))
        shownValue = fallback;
    updatePosition(shownValue);
}

} // namespace qardata
