// Which grid of the tree holds a box, a point or an object.
#include "grid/PRJGrid.h"

#include <functional>

#include "grid/PRJGridList.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJTransfObj.h"

namespace {

// Axes are numbered 1 to 3 in this code, so 0 is free to mean that the box has no thin axis.
// Callers test the result for truth before using it as an axis.
int thinAxisOf(const QARDoubleBox& box) { return box.collapsed ? static_cast<int>(box.collapseDirection) : 0; }

int low(const QARIntBox& b, int axis) { return axis == 1 ? b.xmin : axis == 2 ? b.ymin : b.zmin; }
int high(const QARIntBox& b, int axis) { return axis == 1 ? b.xmax : axis == 2 ? b.ymax : b.zmax; }

// The axis must be 1 to 3, because it indexes the two tables directly. A thin axis of 0 must never
// get here.
void widen(QARIntBox& b, int axis, int by)
{
    int* lo[3] = {&b.xmin, &b.ymin, &b.zmin};
    int* hi[3] = {&b.xmax, &b.ymax, &b.zmax};
    *lo[axis - 1] -= by;
    *hi[axis - 1] += by;
}

} // namespace

// Answers with a grid as deep in the tree as the point reaches. A grid that does not contain the
// point cuts off its whole branch, and among overlapping children the first in list order wins.
PRJGrid* PRJGrid::findGridAt(const float point[3])
{
    if (!point || !keyPoints_)
        return nullptr;
    QARDoubleBox extent;
    box(extent);
    for (int axis = 1; axis <= 3; ++axis) {
        const double p = point[axis - 1];
        // Both bounds count as inside. The test is written as a negated "inside", so a NaN
        // coordinate fails it and gives null.
        if (!(p >= extent.getMinAlong(axis) && p <= extent.getMaxAlong(axis)))
            return nullptr;
    }
    for (PRJGrid* child : children_)
        if (child)
            if (PRJGrid* found = child->findGridAt(point))
                return found;
    return this;
}

void PRJGrid::cellBoxes(const QARDoubleBox& box, QARDoubleBox& extent, QARIntBox& own, QARIntBox& cells)
{
    // The parameter hides the method of the same name, hence the explicit this.
    this->box(extent);
    cellBox(own, extent);
    cellBox(cells, box);
}

// Compares cell ranges, ends included, so a box that fills the grid exactly is held. A side of 1
// or 3 adds a test for flat boxes only; other values leave the cell test to decide alone.
bool PRJGrid::holdsCellsOf(const QARDoubleBox& box, int side)
{
    if (!keyPoints_)
        return false;
    QARDoubleBox extent;
    QARIntBox own;
    QARIntBox cells;
    cellBoxes(box, extent, own, cells);
    for (int axis = 1; axis <= 3; ++axis)
        if (low(cells, axis) < low(own, axis) || high(cells, axis) > high(own, axis))
            return false;
    const int thin = thinAxisOf(box);
    if (thin && (side == 1 || side == 3)) {
        const double at = box.getMinAlong(thin);
        const double bound = side == 1 ? extent.getMinAlong(thin) : extent.getMaxAlong(thin);
        // A flat box on the named bound is turned down. With a grid from 0 to 10 along the thin
        // axis and a box at 0, side 1 answers false, while side 3 compares with 10 and answers
        // true.
        if (nearlyEqual(at, bound))
            return false;
    }
    return true;
}

// Stricter than holdsCellsOf: the cells must lie between the inner indices, and at an extended end
// they may not even touch the inner index.
bool PRJGrid::holdsInterior(const QARDoubleBox& box)
{
    if (!keyPoints_)
        return false;
    QARIntBox cells;
    cellBox(cells, box);
    const int thin = thinAxisOf(box);
    if (thin)
        for (int axis = 1; axis <= 3; ++axis)
            if (axis != thin)
                widen(cells, axis, 1);
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList& l = keyPoints_->list(axis);
        const auto first = static_cast<int>(l.firstInnerIndex());
        const auto last = static_cast<int>(l.lastInnerIndex());
        const int lo = low(cells, axis);
        const int hi = high(cells, axis);
        // With a first inner index of 2, a low cell of 2 passes at a plain end and fails at an
        // extended one, where 3 is the lowest accepted.
        if (lo < first || (lo == first && l.isLowExtended()))
            return false;
        if (hi > last || (hi == last && l.isHighExtended()))
            return false;
    }
    return true;
}

bool PRJGrid::overlapsCells(const QARDoubleBox& box, int mode)
{
    if (!keyPoints_)
        return false;
    QARDoubleBox extent;
    QARIntBox own;
    QARIntBox cells;
    cellBoxes(box, extent, own, cells);
    const int thin = thinAxisOf(box);
    // The thin axis of a flat box is left out of the cell comparison. With a nonzero mode, a box
    // that is not flat also has its collapse direction left out, and that axis then gets no test
    // whatever.
    const int skipped = thin ? thin : mode != 0 ? static_cast<int>(box.collapseDirection) : 0;
    for (int axis = 1; axis <= 3; ++axis) {
        if (axis == skipped) {
            // The plane of a flat box must still cross the grid.
            if (thin && !containsCoordinate(axis, static_cast<float>(box.getMinAlong(axis))))
                return false;
            continue;
        }
        // Strict comparisons, so ranges that only touch do not overlap: 0 to 4 against 4 to 8
        // fails on 4 < 4. A flat box could fail here along its thin axis for the same reason,
        // which is why that axis is handled above.
        if (!(low(cells, axis) < high(own, axis) && low(own, axis) < high(cells, axis)))
            return false;
    }
    return true;
}

// Cutting means overlapping without being held, so a box wholly inside the grid does not cut it.
bool PRJGrid::boxCutsGrid(const QARDoubleBox& box, int side) { return overlapsCells(box, 0) && !holdsCellsOf(box, side); }

// Looks at this grid and its direct children, no deeper. A grid with id 0 leaves itself out but
// still asks its children.
bool PRJGrid::boxCutsTree(const QARDoubleBox& box)
{
    if (gridId_ != 0 && boxCutsGrid(box, 0))
        return true;
    for (PRJGrid* child : children_)
        if (child && child->boxCutsGrid(box, 0))
            return true;
    return false;
}

bool PRJGrid::mayHoldObject(PRJTransfObj* object)
{
    if (!object || !object->getGridLink())
        return false;
    const auto* objectGrid = dynamic_cast<const PRJGrid*>(object->getGridLink());
    if (!objectGrid || !liesWithin(objectGrid))
        return false;
    // The grid with id 0 accepts the object without comparing boxes; the others need an overlap.
    return gridId_ == 0 || overlapsCells(object->getGlobalBox(), 1);
}

// Searches below this grid only and never returns this grid, so null means that no child holds the
// box. There is no early exit: if several children hold it, the last one in the list wins.
PRJGrid* PRJGrid::findChildFor(const QARDoubleBox& box, int side)
{
    PRJGrid* result = nullptr;
    for (PRJGrid* child : children_) {
        if (!child || !child->holdsCellsOf(box, side))
            continue;
        PRJGrid* deeper = child->findChildFor(box, side);
        result = deeper ? deeper : child;
    }
    return result;
}

PRJGrid* PRJGrid::gridForObject(PRJTransfObj* object)
{
    if (!object || !keyPoints_)
        return nullptr;
    const QARDoubleBox own = object->getGlobalBox();
    QARDoubleBox target = own;
    bool allExtended = true;
    for (int axis = 1; axis <= 3; ++axis)
        allExtended = allExtended && isLowExtended(axis) && isHighExtended(axis);
    // Unless this grid is extended at all six ends, the object is judged by the part inside the
    // top grid. Otherwise an object sticking out of the top grid would fail the cell test below.
    // If the two boxes do not intersect, the whole box is kept.
    if (!allExtended) {
        QARDoubleBox top;
        topGrid()->box(top);
        QARDoubleBox cut;
        if (own.intersection(cut, top))
            target = cut;
    }
    if (!holdsCellsOf(target, 0))
        return nullptr;
    PRJGrid* result = this;
    for (PRJGrid* child : children_) {
        if (!child)
            continue;
        PRJGrid* answer = child->gridForObject(object);
        // A child's answer counts only if the target also lies in that grid's interior. Later
        // children replace earlier answers, and this grid remains the result when none qualifies.
        if (answer && answer->holdsInterior(target))
            result = answer;
    }
    return result;
}

GeomGridInterface* PRJGrid::findGridFor(const QARDoubleBox& box, int side, GeomGridInterface** out)
{
    PRJGrid* found = findChildFor(box, side);
    GeomGridInterface* result = found ? static_cast<GeomGridInterface*>(found) : nullptr;
    if (out)
        *out = result;
    return result;
}

// Starts from the deepest grid found for the box, or from this grid. The output is cleared first
// and ends up with at least one grid; the return value is 0 in every case.
int PRJGrid::gridsCovering(const QARDoubleBox& box, int side, std::vector<GeomGridInterface*>& out)
{
    out.clear();
    PRJGrid* found = findChildFor(box, side);
    PRJGrid* start = found ? found : this;
    bool any = false;
    QARDoubleBox covered;
    // Depth first, children before their parent, until the collected
    // grids' boxes, each cut to the box, cover it.
    const std::function<bool(PRJGrid*)> collect = [&](PRJGrid* grid) {
        for (PRJGrid* child : grid->children_)
            if (child && collect(child))
                return true;
        // A grid that misses the box, or holds it whole, is not collected. The start grid can
        // therefore be left out here and come back through the fallback below.
        if (!grid->boxCutsGrid(box, side))
            return false;
        out.push_back(static_cast<GeomGridInterface*>(grid));
        QARDoubleBox extent;
        grid->box(extent);
        QARDoubleBox cut;
        if (extent.intersection(cut, box)) {
            covered = any ? covered.unite(cut) : cut;
            any = true;
        }
        // For a box from 0 to 10 along one axis, cuts of 0 to 6 and 4 to 10 unite to the full box,
        // and the true result stops the whole walk.
        return any && covered == box;
    };
    // A partial cover is thrown away and the start grid alone stands for the box.
    if (!collect(start)) {
        out.clear();
        out.push_back(static_cast<GeomGridInterface*>(start));
    }
    return 0;
}
