/*
 * Holds two intervals as four ends, the first interval at indices 0 and 1, the second at 2 and 3,
 * low before high. The ratio needs only these ends, while the key-point test and the point boxes
 * also need a grid set beforehand. Printing goes through the same ratio, so an invalid record
 * prints 1.
 */
#include "grid/IntervalRatio.h"

#include <ostream>

#include "grid/PRJGrid.h"
#include "core/qarserial.h"
#include "core/QARBox.h"

void IntervalRatio::set(const std::uint32_t& firstAxis, float firstLow, float firstHigh,
                        const std::uint32_t& secondAxis, float secondLow, float secondHigh) {
    points[0] = Point(firstAxis, firstLow);
    points[1] = Point(firstAxis, firstHigh);
    points[2] = Point(secondAxis, secondLow);
    points[3] = Point(secondAxis, secondHigh);
    valid = 1;
}

int IntervalRatio::gridId() const { return gridOf ? gridOf->gridId() : 0; }

// A first interval from 2 to 5 and a second from 1 to 3 give 3 / 2 = 1.5. Only the divisor is
// checked, so a first interval with its ends reversed gives a negative ratio.
float IntervalRatio::ratio() const {
    if (!valid) return 1.0f;
    const float d = points[3].position - points[2].position;
    // Written so that a NaN length also gives 1.
    if (!(d > 0.0f)) return 1.0f;
    return (points[1].position - points[0].position) / d;
}

bool IntervalRatio::secondOnGrid() const {
    if (!gridOf) return false;
    // Stops at the first end without an owner. The serials only receive the lookup's results and
    // are dropped.
    for (int end = 2; end < 4; ++end) {
        qarserial creator;
        qarserial owner;
        const int axis = static_cast<int>(points[end].axis);
        if (!gridOf->findKeyPointOwner(axis, points[end].position, creator, owner, nullptr)) return false;
    }
    return true;
}

IntervalRatio::PointBox* IntervalRatio::getPointBoxes(PointBox out[4]) const {
    // The caller's pointer comes back either way, so the return value does not tell whether
    // anything was filled in.
    if (!valid || !gridOf || !out) return out;
    QARDoubleBox box;
    gridOf->box(box);
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    // All four entries repeat the same box, narrowed from double to float; only axis and position
    // differ.
    for (int i = 0; i < 4; ++i) {
        out[i].origin[0] = static_cast<float>(min.x);
        out[i].origin[1] = static_cast<float>(min.y);
        out[i].origin[2] = static_cast<float>(min.z);
        out[i].extent[0] = static_cast<float>(size.x);
        out[i].extent[1] = static_cast<float>(size.y);
        out[i].extent[2] = static_cast<float>(size.z);
        out[i].axis = points[i].axis;
        out[i].position = points[i].position;
    }
    return out;
}

std::string IntervalRatio::axisName(std::uint32_t axis) {
    switch (axis) {
        case 1: return "X";
        case 2: return "Y";
        case 3: return "Z";
        default: return "???";
    }
}

std::ostream& operator<<(std::ostream& out, const IntervalRatio& ratio) {
    const IntervalRatio::Point* const ends[4] = {&ratio.firstLow(), &ratio.firstHigh(), &ratio.secondLow(),
                                                 &ratio.secondHigh()};
    for (const IntervalRatio::Point* p : ends) out << IntervalRatio::axisName(p->axis) << "=" << p->position << " ";
    return out << "=> " << ratio.ratio();
}
