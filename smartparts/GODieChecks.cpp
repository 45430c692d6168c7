// The checks of a die: its own data, and the source rectangles its sheet
// hands it while the user edits the discrete source table.
#include "smartparts/GODie.h"

#include <algorithm>
#include <stdexcept>

#include "core/NearlyEqual.h"
#include "smartparts/ProblemList.h"
#include "model/objects/IdentityBytes.h"

namespace {

// A rectangle as a box over the die's thickness. An axis whose start is
// above its end, or that is not a number, has no extent.
struct Extent {
    double lo[3];
    double hi[3];
};

Extent extentOf(double xs, double xe, double ys, double ye, double zs, double ze)
{
    Extent e{{xs, ys, zs}, {xe, ye, ze}};
    for (int a = 0; a < 3; ++a)
        if (!(e.lo[a] <= e.hi[a]))
            e.lo[a] = e.hi[a] = 0.0;
    return e;
}

Extent extentOf(const QARDoubleBox& box)
{
    return extentOf(box.xmin, box.xmax, box.ymin, box.ymax, box.zmin, box.zmax);
}

// Touching faces give an empty extent; the boxes overlap when the common
// box has a volume that is not nearly 0.
bool overlap(const Extent& a, const Extent& b)
{
    double volume = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        double low = std::max(a.lo[axis], b.lo[axis]);
        const double high = std::min(a.hi[axis], b.hi[axis]);
        if (nearlyEqual(low, high))
            low = std::min(low, high);
        if (high < low)
            return false;
        volume *= high - low;
    }
    return !nearlyEqual(volume, 0.0);
}

bool startFails(double start, double size) { return start < 0.0 || start > size; }

bool endFails(double end, double size) { return end < 0.0 || (end > size && !nearlyEqual(end, size)); }

// Rules of the bounds for one rectangle; the two checks differ only in what
// they take for a degenerate rectangle.
int boundsFailures(double xs, double xe, double ys, double ye, double sizeX, double sizeY, bool strictShape)
{
    int failures = 0;
    failures += startFails(xs, sizeX) ? 1 : 0;
    failures += endFails(xe, sizeX) ? 1 : 0;
    failures += startFails(ys, sizeY) ? 1 : 0;
    failures += endFails(ye, sizeY) ? 1 : 0;
    const bool degenerate = strictShape ? !(xs < xe) || !(ys < ye) : xs == xe || ys == ye;
    failures += degenerate ? 1 : 0;
    return failures;
}

// For each extent whether it overlaps any other. Sorted by the low x bound,
// an extent can only overlap those that start before it ends, so the rest
// need not be looked at: large tables stay fast.
std::vector<bool> overlapsAny(const std::vector<Extent>& extents)
{
    std::vector<std::size_t> order(extents.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return extents[a].lo[0] < extents[b].lo[0] || (extents[a].lo[0] == extents[b].lo[0] && a < b);
    });
    std::vector<bool> flagged(extents.size(), false);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Extent& a = extents[order[k]];
        for (std::size_t m = k + 1; m < order.size() && extents[order[m]].lo[0] < a.hi[0]; ++m)
            if (overlap(a, extents[order[m]])) {
                flagged[order[k]] = true;
                flagged[order[m]] = true;
            }
    }
    return flagged;
}

} // namespace

int GODie::checkData(std::vector<std::uint32_t>& problems)
{
    if (isValid() == 1)
        return 0;
    ProblemList list(problems);
    auto add = [&](std::uint32_t code) { list.add(code); };
    auto notPositive = [](double s) { return nearlyEqual(s, 0.0) || !(s > 0.0); };
    if (notPositive(sizeX))
        add(1);
    if (notPositive(sizeY))
        add(2);
    if (notPositive(sizeZ))
        add(3);
    if (dissipationCode == 1 && sourceCode == 0) {
        int failures = 0;
        std::vector<Extent> extents;
        extents.reserve(discreteSources.size());
        for (const DieSource& s : discreteSources) {
            failures += boundsFailures(s.xStart, s.xEnd, s.yStart, s.yEnd, sizeX, sizeY, false);
            extents.push_back(extentOf(s.xStart, s.xEnd, s.yStart, s.yEnd, 0.0, sizeZ));
        }
        if (failures > 0)
            add(4);
        for (bool flagged : overlapsAny(extents))
            failures += flagged ? 1 : 0;
        if (failures > 0)
            add(5);
    }
    // The record carries the serial in exchange order, index first: turned
    // back to the stored order, the null test reads the index word.
    if (identitybytes::read(kept_.data() + DieRecord::Material).serial.reversed().isNull())
        add(6);
    return list.count();
}

int GODie::checkHook(const SourceRectangles& rectangles, std::vector<std::uint32_t>& flags)
{
    int failures = 0;
    std::vector<Extent> extents;
    extents.reserve(rectangles.size());
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        const std::vector<double>& r = rectangles[i];
        int own = 0;
        if (r.size() < 4) {
            own = 1;
            extents.push_back(extentOf(0, 0, 0, 0, 0, 0));
        } else {
            own = boundsFailures(r[0], r[1], r[2], r[3], sizeX, sizeY, true);
            extents.push_back(extentOf(r[0], r[1], r[2], r[3], 0.0, sizeZ));
        }
        failures += own;
        flags.at(i) = own > 0 ? 1 : 0;
    }
    int overlaps = 0;
    const std::vector<bool> flagged = overlapsAny(extents);
    for (std::size_t i = 0; i < flagged.size(); ++i)
        if (flagged[i]) {
            ++overlaps;
            flags.at(i) = 1;
        }
    return (failures > 0 ? 1 : 0) + (failures + overlaps > 0 ? 1 : 0);
}

int GODie::findOverlappingSource(const QARDoubleBox& box, int& index) const
{
    const Extent given = extentOf(box);
    for (std::size_t i = 0; i < discreteSources.size(); ++i) {
        if (static_cast<int>(i) == index)
            continue;
        const DieSource& s = discreteSources[i];
        if (overlap(given, extentOf(s.xStart, s.xEnd, s.yStart, s.yEnd, 0.0, sizeZ))) {
            index = static_cast<int>(i);
            return 0;
        }
    }
    return 1;
}

int GODie::findOverlappingRectangle(const SourceRectangles& rectangles, const QARDoubleBox& box, int& index) const
{
    const Extent given = extentOf(box);
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        const std::vector<double>& r = rectangles[i];
        if (static_cast<int>(i) == index || r.size() < 4)
            continue;
        if (overlap(given, extentOf(r[0], r[1], r[2], r[3], 0.0, sizeZ))) {
            index = static_cast<int>(i);
            return 0;
        }
    }
    return 1;
}
