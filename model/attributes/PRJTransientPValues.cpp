/*
 * Computes the attribute's value at a time and turns it into curves for charts. getValue folds a
 * periodic time into the base span, then reads the interpolated profile or combines the functions.
 * The sampling methods merge break times with evenly spaced times in an ordered set and call
 * getValue for each, while the window methods shift break times or profile points by whole
 * periods. A false result from a window method means that the list is not complete. The attribute
 * itself is not changed by any of this.
 */
#include <cmath>
#include <set>
#include <vector>

#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "model/attributes/PRJTransientP.h"
#include "core/NearlyEqual.h"
#include "model/geometry/PeriodicCurve.h"

namespace {

constexpr double kLowerAdmission = 0.9999;
constexpr double kUpperAdmission = 1.00001;
constexpr int kFoldingAttempts = 11;
constexpr int kSamples = 500;
constexpr int kPeriodicSamples = 100;
constexpr int kRepetitions = 4;
constexpr int kWindowSamples = 1000;
// Beyond this many periods from the start, shifted times are no longer
// distinct doubles and a copy counter could not advance.
constexpr double kMaxCopyIndex = 4503599627370496.0;  // 2^52

bool inWindow(double x, double t0, double t1) {
    return (x > t0 || nearlyEqual(x, t0)) && (x < t1 || nearlyEqual(x, t1));
}

// Times that are not numbers have no place in a time line; keeping them out
// of the ordered sets also keeps the sets' ordering sound.
void insertTime(std::set<double>& times, double t) {
    if (!std::isnan(t)) times.insert(t);
}

// Ascending, with anything that is not a number last.
bool timeBefore(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

void sortUnique(std::list<double>& times) {
    // Sorting must come first, as unique() removes only equal neighbours. Times that are merely
    // close to each other all stay.
    times.sort(timeBefore);
    times.unique();
}

// The combination of one more function's value, stopping at the limit.
float combine(float v, float f, std::int32_t overlap) {
    // A value that has reached the limit takes no further part, so a later negative term cannot
    // bring a sum back down from it.
    if (std::fabs(v) < PRJTransientP::valueLimit) {
        if (overlap == 0)
            v = v + f;
        else if (overlap == 1)
            v = v * f;
    }
    if (std::fabs(v) >= PRJTransientP::valueLimit) v = v > 0.0f ? PRJTransientP::valueLimit : -PRJTransientP::valueLimit;
    return v;
}

}  // namespace

float PRJTransientP::getValue(float t) const {
    float u = t;
    const float period = getPeriod();
    if (period > 0.0f && periodic_ != 0) {
        const float s = getStartTime();
        // fmod keeps the sign of its first argument, so times before the start still need a shift.
        // With start 0 and period 10, t = 23 gives 3 directly, while t = -3 gives -3 and the loop
        // below moves it to 7.
        u = s + static_cast<float>(std::fmod(static_cast<double>(t) - s, static_cast<double>(period)));
        const float middle = (getStartTime() + getEndTime()) * 0.5f;
        // The count is limited because a time in a gap between functions may never land inside the
        // span and would swing back and forth without end.
        for (int i = 0; i < kFoldingAttempts && !isWithinTimeSpan(u); ++i) u = u > middle ? u - period : u + period;
    }
    // A profile point may carry any multiplier; what leaves the attribute
    // stays within the limit like every function value.
    if (timeType_ != 0) return PRJTransientSubFunction::clampValue(profileValue(u));
    return functionValue(t, u);
}

float PRJTransientP::functionValue(float t, float u) const {
    const bool multiply = overlap_ == 1;
    const float startValue = multiply ? 1.0f : 0.0f;
    if (functions_.empty()) return startValue;
    if (periodic_ == 0) {
        const double time = t;
        // The span is widened slightly in proportion to its ends: 10 to 20 admits 9.999 to
        // 20.0002. Outside it the result is the neutral value, 0 for a sum and 1 for a product.
        if (!(static_cast<double>(tStart_) * kLowerAdmission <= time && time <= static_cast<double>(tEnd_) * kUpperAdmission))
            return startValue;
    }
    float v = startValue;
    bool active = false;
    for (const PRJTransientSubFunction* f : functions_) {
        if (!f->isActive(u)) continue;
        active = true;
        if (std::fabs(v) < valueLimit) v = combine(v, f->getValue(u), overlap_);
    }
    // Inside the span, a product with no active function is 0 and not the neutral 1.
    if (multiply && !active) v = 0.0f;
    // The activity test leaves out each function's own start instant; at the
    // attribute's start the functions that begin there come in here.
    if (nearlyEqual(u, tStart_)) {
        // The product starts again from 1, because the line above has set it to 0 when nothing was
        // active. Two functions starting here with values 2 and 3 then give 6.
        if (multiply) v = 1.0f;
        for (const PRJTransientSubFunction* f : functions_)
            if (nearlyEqual(f->getTStart(), tStart_) && std::fabs(v) < valueLimit)
                v = combine(v, f->getValue(u), overlap_);
    }
    return v;
}

bool PRJTransientP::isWithinTimeSpan(float t) const {
    if (timeType_ == 0) {
        for (const PRJTransientSubFunction* f : functions_)
            if (f->isActive(t)) return true;
        return false;
    }
    if (profile_.empty()) return false;
    const double time = t;
    // The first instant is left out and the last is let in. getValue therefore moves a time that
    // folds exactly onto the start of a profile one period further on.
    return time > static_cast<double>(profile_.front().x) * kUpperAdmission &&
           static_cast<double>(profile_.back().x) * kUpperAdmission >= time;
}

// Adds to the list and then sorts all of it, including what the caller had put there. The start
// and end are pushed even without functions, so the result is not empty.
void PRJTransientP::getBreakTimes(std::list<double>& out) const {
    out.push_back(getStartTime());
    for (const PRJTransientSubFunction* f : functions_) {
        out.push_back(f->getTStart());
        out.push_back(f->getTEnd());
    }
    out.push_back(getEndTime());
    sortUnique(out);
}

void PRJTransientP::sampleCurve(TimeValueList& out, const std::list<double>& breakTimes) const {
    const int n = periodic_ != 0 ? kPeriodicSamples : kSamples;
    double a = getStartTime();
    double b = getEndTime();
    if (periodic_ != 0) {
        // The length must be taken before a is set to 0. The even samples then run over one period
        // counted from 0, and getValue folds them.
        b = b - a;
        a = 0.0;
    }
    std::set<double> times;
    for (double t : breakTimes) insertTime(times, t);
    for (int i = 0; i <= n; ++i) insertTime(times, a + i * (b - a) / n);
    // Remembers where this curve begins, so that entries already in the list are not repeated
    // below.
    const std::size_t first = out.size();
    for (double s : times) out.emplace_back(s, static_cast<double>(getValue(narrowToFloat(s))));
    if (periodic_ == 0) return;
    // The repeats read from a copy because the list grows during the loop. With a period of 10, a
    // sample at 2 returns at 12, 22, 32 and 42.
    const TimeValueList once(std::next(out.begin(), static_cast<std::ptrdiff_t>(first)), out.end());
    for (int k = 1; k <= kRepetitions; ++k)
        for (const auto& p : once) out.emplace_back(p.first + k * (b - a), p.second);
}

bool PRJTransientP::functionWindowTimes(std::list<double>& out, double t0, double t1) const {
    std::list<double> times;
    getBreakTimes(times);
    out.clear();
    bool complete = true;
    if (periodic_ == 0) {
        for (double x : times)
            if (inWindow(x, t0, t1)) out.push_back(x);
    } else {
        const double s = getStartTime();
        const double period = static_cast<double>(getEndTime()) - s;
        if (period > 0.0 && std::isfinite(period) && std::isfinite(t0) && std::isfinite(t1) && std::isfinite(s)) {
            // Every copy that begins inside the window can contribute; the
            // copies start from the earliest of the times, which may lie
            // below the attribute's start.
            const double lowest = times.front();
            // One spare copy is kept at each side against rounding. For times 0 and 10, period 10
            // and window 15 to 32, the copies run from 0 to 5; the loop stops at copy 4, which
            // begins at 40, and the result is 20 and 30.
            const double firstCopy = std::trunc((t0 - s) / period) - 1.0;
            const double lastCopy = std::ceil((t1 - std::fmin(lowest, s)) / period) + 1.0;
            const double count = (lastCopy - firstCopy + 1.0) * static_cast<double>(times.size());
            // These limits come before the casts, since converting a double that does not fit into
            // long long is undefined, and they also bound the work and the size of the list.
            if (std::fabs(firstCopy) < kMaxCopyIndex && std::fabs(lastCopy) < kMaxCopyIndex &&
                !(count > static_cast<double>(kMaxWindowTimes))) {
                const auto last = static_cast<long long>(lastCopy);
                for (auto k = static_cast<long long>(firstCopy); k <= last; ++k) {
                    const double shift = static_cast<double>(k) * period;
                    const double begin = lowest + shift;
                    if (begin > t1 && !nearlyEqual(begin, t1)) break;
                    for (double x : times)
                        if (inWindow(x + shift, t0, t1)) out.push_back(x + shift);
                }
            } else {
                complete = false;
            }
        } else if (period > 0.0) {
            complete = false;
        }
    }
    sortUnique(out);
    return complete;
}

bool PRJTransientP::getWindowBreakTimes(std::list<double>& out, double t0, double t1) const {
    // A profile contributes only its two end points as break times. They are appended to the list,
    // whereas functionWindowTimes empties it first.
    if (timeType_ == 1) {
        if (profile_.empty()) return true;
        const std::list<PRJTransCurvePoint> ends{profile_.front(), profile_.back()};
        TimeValueList curve;
        const bool complete = periodicWindowCurve(ends, t0, t1, curve);
        for (const auto& p : curve) out.push_back(p.first);
        return complete;
    }
    return functionWindowTimes(out, t0, t1);
}

void PRJTransientP::fillWindowChart(qardata::TransientTimeCurveDataSet& chart, double t0, double t1) const {
    TimeValueList pairs;
    if (timeType_ == 1) {
        profileWindowCurve(t0, t1, pairs);
    } else if (!functions_.empty()) {
        std::list<double> times;
        functionWindowTimes(times, t0, t1);
        if (!times.empty()) {
            std::set<double> samples;
            // The break times are sampled besides the 1001 even steps, so that a function's start
            // or end between two steps still shows in the chart.
            for (double x : times)
                if (inWindow(x, t0, t1)) insertTime(samples, x);
            for (int i = 0; i <= kWindowSamples; ++i) insertTime(samples, t0 + i * (t1 - t0) / kWindowSamples);
            for (double s : samples) pairs.emplace_back(s, static_cast<double>(getValue(narrowToFloat(s))));
        }
    }
    chart.setCurvePoints(pairs);
}

bool PRJTransientP::profileWindowCurve(double t0, double t1, TimeValueList& out) const {
    out.clear();
    if (!(t0 < t1)) return true;
    if (periodic_ != 0) return periodicWindowCurve(std::list<PRJTransCurvePoint>(profile_.begin(), profile_.end()), t0, t1, out);
    for (const PRJTransCurvePoint& p : profile_)
        if (inWindow(p.x, t0, t1)) out.emplace_back(p.x, p.y);
    // With no point inside the window both ends become t0, so the steps below draw a flat line at
    // 0 from t0 to t1.
    const double first = out.empty() ? t0 : out.front().first;
    const double last = out.empty() ? t0 : out.back().first;
    // Outside its span the profile shows as 0, with steps at its ends.
    if (t0 < first) {
        // Added from the inside outwards. Points (2, 5) and (4, 7) in a window of 0 to 10 become
        // (0, 0), (2, 0), (2, 5), (4, 7), (4, 0), (10, 0).
        out.emplace_front(first, 0.0);
        out.emplace_front(t0, 0.0);
    }
    if (last < t1) {
        out.emplace_back(last, 0.0);
        out.emplace_back(t1, 0.0);
    }
    return true;
}

bool PRJTransientP::periodicWindowCurve(const std::list<PRJTransCurvePoint>& points, double t0, double t1,
                                        TimeValueList& out) const {
    out.clear();
    if (points.size() < 2) return true;
    TimeValueList pairs;
    for (const PRJTransCurvePoint& p : points) pairs.emplace_back(p.x, p.y);
    // Without a period the points are returned as they are, not cut to the window.
    if (periodic_ == 0) {
        out.swap(pairs);
        return true;
    }
    return PeriodicCurve(&pairs).sampleWindow(t0, t1, out);
}
