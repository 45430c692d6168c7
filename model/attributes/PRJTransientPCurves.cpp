/*
 * Edits, looks up and copies the curves of a transient attribute, and interpolates its time
 * profile. Points pass a check on the way in: the profile stays ascending with no two nearly equal
 * times, and the temperature curves take finite, unrepeated temperatures. The index and value
 * lookups answer (0, 0) on a miss, so a caller that must tell a miss from a stored origin point
 * compares the index with the point count. profileValue relies on the order and spacing that
 * insertTimePoint keeps.
 */
#include <cmath>
#include <iterator>
#include <string>

#include "io/Messenger.h"
#include "model/attributes/PRJTransientP.h"
#include "core/NearlyEqual.h"
#include "core/NumberText.h"

namespace {

constexpr int kProfileGroup = 19000;
constexpr int kErrorLevel = 1;
constexpr int kDuplicateTime = 20;

// Stepping with std::next lets one template serve the profile and the temperature curves, whether
// or not their iterators allow random access.
template <class Curve>
PRJTransientP::Point pointAt(const Curve& curve, std::size_t index) {
    if (index >= curve.size()) return {0.0f, 0.0f};
    const auto& p = *std::next(curve.begin(), static_cast<std::ptrdiff_t>(index));
    return {p.x, p.y};
}

// An index at or past the end changes nothing. After an erase the later points move down by one,
// so a caller removing several should go from the highest index down.
template <class Curve>
void eraseAt(Curve& curve, std::size_t index) {
    if (index < curve.size()) curve.erase(std::next(curve.begin(), static_cast<std::ptrdiff_t>(index)));
}

// A temperature curve holds each temperature once; an abscissa that is not
// a number would break its ordering, so none is ever stored or looked up.
bool addTemperaturePoint(PRJTransientP::TemperatureCurve& curve, float x, float y) {
    if (!std::isfinite(x)) return false;
    return curve.insert(PRJTemperatureCurvePoint(x, y)).second;
}

// The key's y of 0 is a filler; the lookup relies on the curve being ordered by temperature alone.
PRJTransientP::TemperatureCurve::const_iterator findTemperature(const PRJTransientP::TemperatureCurve& curve, float x) {
    if (!std::isfinite(x)) return curve.end();
    return curve.find(PRJTemperatureCurvePoint(x, 0.0f));
}

}  // namespace

bool PRJTransientP::addTimePoint(float time, float multiplier) {
    return insertTimePoint(PRJTransCurvePoint(time, multiplier));
}

bool PRJTransientP::insertTimePoint(const PRJTransCurvePoint& point) {
    if (!std::isfinite(point.x)) return false;
    // The whole profile is scanned because nearness, not equality, is the test. Two times this
    // close would leave profileValue dividing by a difference near zero. This refusal is reported,
    // while a time that is not finite is refused silently.
    for (const PRJTransCurvePoint& q : profile_) {
        if (nearlyEqual(q.x, point.x)) {
            const std::string text = " <" + toString(static_cast<double>(point.x)) + "> <" + getName() + ">";
            Messenger().message(kProfileGroup, kErrorLevel, kDuplicateTime, text.c_str());
            return false;
        }
    }
    // The point goes before the first one that is not less than it, so points may be added in any
    // order.
    auto at = profile_.begin();
    while (at != profile_.end() && *at < point) ++at;
    profile_.insert(at, point);
    return true;
}

bool PRJTransientP::addIncreasingPoint(float temperature, float multiplier) {
    return addTemperaturePoint(increasing_, temperature, multiplier);
}

bool PRJTransientP::addDecreasingPoint(float temperature, float multiplier) {
    return addTemperaturePoint(decreasing_, temperature, multiplier);
}

void PRJTransientP::removePoint(float x, int curve) {
    switch (curve) {
    case TimeProfile: {
        const PRJTransCurvePoint key(x, 0.0f);
        // The scan continues after a match, taking the iterator that erase returns, because the
        // old one is no longer valid.
        for (auto it = profile_.begin(); it != profile_.end();) it = (*it == key) ? profile_.erase(it) : std::next(it);
        break;
    }
    case IncreasingCurve: {
        auto it = findTemperature(increasing_, x);
        if (it != increasing_.end()) increasing_.erase(it);
        break;
    }
    case DecreasingCurve: {
        auto it = findTemperature(decreasing_, x);
        if (it != decreasing_.end()) decreasing_.erase(it);
        break;
    }
    default: break;
    }
}

void PRJTransientP::removeAt(std::size_t index, int curve) {
    switch (curve) {
    case TimeProfile: eraseAt(profile_, index); break;
    case IncreasingCurve: eraseAt(increasing_, index); break;
    case DecreasingCurve: eraseAt(decreasing_, index); break;
    default: break;
    }
}

std::size_t PRJTransientP::getPointCount(int curve) const {
    switch (curve) {
    case TimeProfile: return profile_.size();
    case IncreasingCurve: return increasing_.size();
    case DecreasingCurve: return decreasing_.size();
    default: return 0;
    }
}

PRJTransientP::Point PRJTransientP::getTimePoint(std::size_t index) const { return pointAt(profile_, index); }

PRJTransientP::Point PRJTransientP::findTimePoint(float time) const {
    const PRJTransCurvePoint key(time, 0.0f);
    for (const PRJTransCurvePoint& p : profile_)
        if (p == key) return {p.x, p.y};
    return {0.0f, 0.0f};
}

PRJTransientP::Point PRJTransientP::getIncreasingPoint(std::size_t index) const { return pointAt(increasing_, index); }

PRJTransientP::Point PRJTransientP::findIncreasingPoint(float temperature) const {
    auto it = findTemperature(increasing_, temperature);
    return it == increasing_.end() ? Point(0.0f, 0.0f) : Point(it->x, it->y);
}

PRJTransientP::Point PRJTransientP::getDecreasingPoint(std::size_t index) const { return pointAt(decreasing_, index); }

void PRJTransientP::copyCurve(const PRJTransientP& source, int curve) {
    if (&source == this) return;
    if (curve == TimeProfile)
        profile_ = source.profile_;
    else if (curve == IncreasingCurve)
        increasing_ = source.increasing_;
}

// Interpolates linearly between neighbours and holds the end values outside the span; fewer than
// two points give 0. For points (0, 1) and (10, 3), t = 5 gives 1 + 2 * 5 / 10 = 2, and t = 12
// gives 3.
float PRJTransientP::profileValue(float t) const {
    const std::size_t n = profile_.size();
    if (n < 2) return 0.0f;
    const PRJTransCurvePoint& first = profile_.front();
    const PRJTransCurvePoint& last = profile_.back();
    if (t < first.x || nearlyEqual(t, first.x)) return first.y;
    if (t > last.x || nearlyEqual(t, last.x)) return last.y;
    float value = 0.0f;
    // The loop ends by itself after the segment that contains t, because the next point is then no
    // longer below t.
    for (std::size_t i = 0; i + 1 < n && t > profile_[i].x; ++i) {
        const PRJTransCurvePoint& a = profile_[i];
        const PRJTransCurvePoint& b = profile_[i + 1];
        if (b.x >= t) value = a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x);
    }
    return value;
}
