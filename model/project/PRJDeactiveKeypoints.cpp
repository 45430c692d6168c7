/*
 * Keeps four lists of de-activated grid positions, one for each axis and one for positions without
 * an axis. The private list lookup turns an axis code into its list, or null for an unknown code,
 * which makes the editing calls do nothing. Removal compares with a tolerance, so it also finds
 * positions that differ by rounding.
 */
#include "model/project/PRJDeactiveKeypoints.h"

#include <cmath>

#include "model/entity/QARVisitor.h"

namespace {

// The position handed out past the end of a list.
const float noPosition = 0.0f;

// Appends a run of positions to one list.
void appendRun(std::deque<float>& list, const float* positions, std::size_t n) {
    list.insert(list.end(), positions, positions + n);
}

// Erases, for each position of the run, the first same key point of the list.
void removeRun(std::deque<float>& list, const float* positions, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (!PRJDeactiveKeypoints::sameKeypoint(*it, positions[i])) continue;
            list.erase(it);
            // Stops after one erase, which also invalidated the iterator: removing 1 from 1, 2, 1
            // leaves 2, 1.
            break;
        }
    }
}

}  // namespace

void PRJDeactiveKeypoints::accept(QARVisitor& visitor) { visitor.visit(this); }

bool PRJDeactiveKeypoints::sameKeypoint(float a, float b) {
    const float difference = a - b;
    // A difference equal to the tolerance still matches; a NaN matches nothing, not even itself.
    return std::fabs(static_cast<double>(difference)) <= static_cast<double>(sameKeypointTolerance);
}

std::deque<float>* PRJDeactiveKeypoints::list(int axis) {
    if (axis >= 1 && axis <= 3) return &lists_[axis - 1];
    return axis == 0 ? &lists_[3] : nullptr;
}

const std::deque<float>* PRJDeactiveKeypoints::list(int axis) const {
    if (axis >= 1 && axis <= 3) return &lists_[axis - 1];
    return axis == 0 ? &lists_[3] : nullptr;
}

std::size_t PRJDeactiveKeypoints::count(int axis) const {
    const auto* l = list(axis);
    return l ? l->size() : 0;
}

const float& PRJDeactiveKeypoints::element(int axis, std::size_t index) const {
    const std::deque<float>& l = axis >= 1 && axis <= 3 ? lists_[axis - 1] : lists_[3];
    return index < l.size() ? l[index] : noPosition;
}

void PRJDeactiveKeypoints::add(int axis, const float* positions, std::size_t n) {
    auto* l = list(axis);
    if (!l || !positions || n == 0) return;
    appendRun(*l, positions, n);
}

void PRJDeactiveKeypoints::remove(int axis, const float* positions, std::size_t n) {
    auto* l = list(axis);
    if (!l || !positions) return;
    removeRun(*l, positions, n);
}

void PRJDeactiveKeypoints::set(int axis, const float* positions, std::size_t n) {
    // Clearing comes first, so a null or empty run leaves the axis with no positions.
    clear(axis);
    add(axis, positions, n);
}

void PRJDeactiveKeypoints::clear(int axis) {
    // Swapping with a temporary releases the storage, which a plain clear need not do.
    if (auto* l = list(axis)) std::deque<float>().swap(*l);
}

void PRJDeactiveKeypoints::forEach(Callback callback, void* userData) {
    if (!callback) return;
    static constexpr int order[4] = {1, 2, 3, 0};
    for (int axis : order) {
        const Context context{userData, axis};
        // The callback gets the stored element itself and must not add to or remove from this
        // list, as that would invalidate the loop's iterators.
        for (float& position : *list(axis)) callback(position, context);
    }
}
