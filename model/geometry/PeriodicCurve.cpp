/*
 * Reads a list of time-value points as one endlessly repeating curve. Single values come from
 * folding a time into the first period and interpolating between the two neighbours that a shared
 * walk finds. Windows are filled the other way round: the whole list is shifted by multiples of
 * the period and clipped to the window, between two interpolated end values. The points belong to
 * the caller and are read afresh on every call.
 */
#include "model/geometry/PeriodicCurve.h"

#include "core/NearlyEqual.h"

#include <cmath>

namespace {

// Beyond this many periods from the curve's start, shifted times are no
// longer distinct doubles and a copy counter could not advance.
constexpr double kMaxCopyIndex = 4503599627370496.0; // 2^52

} // namespace

PeriodicCurve::Point PeriodicCurve::front() const { return empty() ? Point() : m_points->front(); }

PeriodicCurve::Point PeriodicCurve::back() const { return empty() ? Point() : m_points->back(); }

double PeriodicCurve::period() const { return back().first - front().first; }

double PeriodicCurve::wrap(double t) const
{
    // Written as a negated test so that a NaN period is turned away along with zero and negative
    // ones.
    const double p = period();
    if (!(p > 0.0))
        return 0.0;
    double r = std::fmod(t - front().first, p);
    // fmod keeps the sign of its first argument, so times before the start need one more period.
    // With start 0 and period 4, t = -1 gives -1 and then 3.
    if (r < 0.0)
        r += p;
    return front().first + r;
}

// Keeps the last point not after u in lo and stops at the first later one. Of several points at
// one time the last wins. Before the first point both ends are the first point; past the last,
// both are the last.
bool PeriodicCurve::walk(double u, Point& lo, Point& hi) const
{
    lo = front();
    hi = back();
    if (empty())
        return false;
    for (const Point& p : *m_points) {
        if (p.first < u || nearlyEqual(p.first, u)) {
            lo = p;
            continue;
        }
        hi = p;
        return true;
    }
    return false;
}

double PeriodicCurve::valueAt(double t) const
{
    Point lo, hi;
    const double u = wrap(t);
    walk(u, lo, hi);
    // Equal ends would divide by zero, so they yield lo's value. For points (0, 10) and (4, 30), t
    // = 5 folds to 1 and gives 10 + 20 * 1 / 4 = 15.
    if (hi.first > lo.first && !nearlyEqual(lo.first, hi.first))
        return lo.second + (hi.second - lo.second) * (u - lo.first) / (hi.first - lo.first);
    return lo.second;
}

bool PeriodicCurve::bracket(double t, Point& lo, Point& hi) const { return walk(t, lo, hi); }

void PeriodicCurve::appendShifted(double offset, double t0, double t1, PointList& out) const
{
    if (empty())
        return;
    for (const Point& p : *m_points) {
        const double x = p.first + offset;
        if ((x > t0 || nearlyEqual(x, t0)) && (x < t1 || nearlyEqual(x, t1)))
            out.emplace_back(x, p.second);
    }
}

bool PeriodicCurve::sampleWindow(double t0, double t1, PointList& out) const
{
    out.clear();
    // Fewer than two points count as success with an empty result.
    if (empty() || m_points->size() < 2)
        return true;
    if (!std::isfinite(t0) || !std::isfinite(t1))
        return false;
    out.emplace_back(t0, valueAt(t0));
    const double p = period();
    const double start = front().first;
    bool expanded = false;
    if (p > 0.0 && std::isfinite(p)) {
        // trunc rounds towards zero, which is too high for negative quotients; the extra step back
        // corrects that. With start 0, period 4 and t0 = -5, trunc gives -1, and copy -2, spanning
        // -8 to -4, is still included.
        const double firstCopy = std::trunc((t0 - start) / p) - 1.0;
        const double lastCopy = std::ceil((t1 - start) / p);
        const double copies = lastCopy - firstCopy + 1.0;
        const double points = copies * static_cast<double>(m_points->size());
        // These limits must be checked before the casts below, because converting an out-of-range
        // double to an integer is undefined.
        if (std::fabs(firstCopy) < kMaxCopyIndex && std::fabs(lastCopy) < kMaxCopyIndex &&
            !(points > static_cast<double>(kMaxWindowPoints))) {
            // Copy k spans [start + k*p, back + k*p]; every copy that begins
            // before t1 can contribute.
            const auto last = static_cast<long long>(lastCopy) + 1;
            // Neighbouring copies both emit their shared seam time, so a curve whose end values
            // differ keeps its jump as two points.
            for (auto k = static_cast<long long>(firstCopy); k <= last && start + static_cast<double>(k) * p < t1; ++k)
                appendShifted(static_cast<double>(k) * p, t0, t1, out);
            expanded = true;
        }
    }
    out.emplace_back(t1, valueAt(t1));
    return expanded;
}
