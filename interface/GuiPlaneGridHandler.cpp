/*
 * Reads each grid's box, cell range, faces and centres once, then answers drawing, moving and
 * snapping queries from those stored copies. resetGrids fills the stores in step, so one grid
 * number selects the same grid in grids, boxes, cellRanges and cellData. Axes are numbered 1 to 3
 * while arrays run from 0 to 2, and conversions go through indexInArray or a plain minus one.
 * Queries touching cell data call cellSpan first, because an axis without cells has empty vectors.
 * Segments leave through the AbstractPlane receiver, and snap positions collect in a set the
 * caller supplies.
 */
#include "interface/GuiPlaneGridHandler.h"

#include "grid/PRJGrid.h"
#include "core/NearlyEqual.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace qardata {

GridSummaryGridLine::GridSummaryGridLine(const Key& keyBlock, std::uint32_t gridIndex, std::uint32_t direction,
                                         double position)
    : gridIndex(gridIndex), direction(direction), position(position) {
    // An array member cannot be initialised from another array, so the key is copied as bytes. Key
    // fixes the length at four words on both sides, which keeps sizeof key right for source and
    // target.
    std::memcpy(key, keyBlock, sizeof key);
}

GridSummaryGridLine::GridSummaryGridLine(const GridSummaryGridLine& other)
    : gridIndex(other.gridIndex), direction(other.direction), position(other.position) {
    std::memcpy(key, other.key, sizeof key);
}

} // namespace qardata

namespace qarcoreinterface {

namespace {

bool isAxis(DirectionType axis) { return axis >= 1 && axis <= 3; }

// How the handler reads a grid: its inner extent, the cells a box covers,
// and the faces and centre of cell n along an axis (between grid points
// n - 1 and n).
namespace cells {

// Declared ahead for the methods below; the definitions at the end reopen the same unnamed
// namespace.
QARDoubleBox domainBox(const PRJGrid& grid);
QARIntBox range(const PRJGrid& grid, const QARDoubleBox& box);
float low(const PRJGrid& grid, int n, DirectionType axis);
float high(const PRJGrid& grid, int n, DirectionType axis);
float centre(const PRJGrid& grid, int n, DirectionType axis);

} // namespace cells

} // namespace

GuiPlaneGridHandler::~GuiPlaneGridHandler() = default;

// The normal, local X and local Y follow each other cyclically: normal 2 gives local X 3 and local
// Y 1. localY must keep to the same cycle, or both in-plane axes could coincide.
DirectionType GuiPlaneGridHandler::localX(DirectionType normal) {
    switch (normal) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    }
    return 0;
}

DirectionType GuiPlaneGridHandler::localY(DirectionType normal) {
    switch (normal) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 2;
    }
    return 0;
}

// A bad axis gives 0, the same index as axis 1. That keeps array access in range but hides the
// error, so callers test the axis with isAxis first.
int GuiPlaneGridHandler::indexInArray(DirectionType axis) { return isAxis(axis) ? static_cast<int>(axis) - 1 : 0; }

DirectionType GuiPlaneGridHandler::directionType(int index) {
    return index >= 0 && index <= 2 ? static_cast<DirectionType>(index + 1) : 0;
}

// For two different axes this is the third one: 2 and 3 give 1. Only a is checked; when b equals
// a, the result is merely some axis other than a, such as 3 for 1 and 1.
DirectionType GuiPlaneGridHandler::missingDirection(DirectionType a, DirectionType b) {
    switch (a) {
    case 1: return b == 3 ? 2 : 3;
    case 2: return b == 3 ? 1 : 3;
    case 3: return b == 1 ? 2 : 1;
    }
    return 0;
}

// Leaves grids alone, so a caller must also replace or empty that list to keep the stores in step.
void GuiPlaneGridHandler::clearDataStores() {
    boxes.clear();
    cellRanges.clear();
    cellData.clear();
}

void GuiPlaneGridHandler::resetGrids(std::vector<const PRJGrid*>& newGrids) {
    clearDataStores();
    boxes.reserve(newGrids.size());
    cellRanges.reserve(newGrids.size());
    std::vector<const PRJGrid*> kept;
    kept.reserve(newGrids.size());
    for (const PRJGrid* grid : newGrids) {
        if (!grid)
            continue;
        // Null entries take no slot, so grid numbers count only the kept grids.
        kept.push_back(grid);
        boxes.push_back(cells::domainBox(*grid));
        cellRanges.push_back(cells::range(*grid, boxes.back()));
        // The entry is added before any axis is examined, so a grid without cells still holds its
        // place and later grids keep matching numbers.
        cellData.emplace_back();
        for (DirectionType axis = 1; axis <= 3; ++axis) {
            int first = 0;
            int last = 0;
            // The three vectors of this axis stay empty; readers repeat the cellSpan test before
            // they index them.
            if (!cellSpan(boxes.size() - 1, axis, first, last))
                continue;
            AxisCells& data = cellData.back()[axis - 1];
            // Both ends are included: cells 1 to 10 make 10 entries, with cell n at index n -
            // first.
            const std::size_t count = static_cast<std::size_t>(last - first) + 1;
            data.low.reserve(count);
            data.high.reserve(count);
            data.centre.reserve(count);
            for (int n = first; n <= last; ++n) {
                data.low.push_back(cells::low(*grid, n, axis));
                data.high.push_back(cells::high(*grid, n, axis));
                data.centre.push_back(cells::centre(*grid, n, axis));
            }
        }
    }
    grids = std::move(kept);
}

// The bad-line pointers stay, but getBadGridCells then draws none of them, as no grid index is
// below a count of zero.
void GuiPlaneGridHandler::clearGrids() {
    grids.clear();
    clearDataStores();
}

void GuiPlaneGridHandler::highlightBadGridCell(std::vector<qardata::GridSummaryGridLine*>& lines) { badLines = lines; }

// Only the first grid's box counts, so another grid reaching beyond it does not widen the range.
double GuiPlaneGridHandler::getMinimumPosition(DirectionType direction) const {
    return boxes.empty() ? 0.0 : boxes.front().getMinAlong(static_cast<int>(direction));
}

double GuiPlaneGridHandler::getMaximumPosition(DirectionType direction) const {
    return boxes.empty() ? 1.0 : boxes.front().getMaxAlong(static_cast<int>(direction));
}

// first and last are written even when the result is false, so callers must test the result before
// using them for sizes or indices.
bool GuiPlaneGridHandler::cellSpan(std::size_t i, DirectionType axis, int& first, int& last) const {
    first = cellRanges[i].getMinAlong(static_cast<int>(axis));
    last = cellRanges[i].getMaxAlong(static_cast<int>(axis));
    // Cell n lies between points n - 1 and n: there is no cell 0.
    return first >= 1 && first <= last;
}

// Both ends belong to the box, so a plane exactly on the face shared by two adjoining grids lies
// in both. The grid index is not checked here.
bool GuiPlaneGridHandler::isInGridBox(int gridIndex, DirectionType axis, double coordinate) const {
    const QARDoubleBox& box = boxes[static_cast<std::size_t>(gridIndex)];
    return box.getMinAlong(static_cast<int>(axis)) <= coordinate &&
           box.getMaxAlong(static_cast<int>(axis)) >= coordinate;
}

bool GuiPlaneGridHandler::isInGridBox(DirectionType normal, bool projected, int gridIndex,
                                      const float point[3]) const {
    for (DirectionType axis = 1; axis <= 3; ++axis) {
        // Seen along the normal, depth does not matter: the point only has to lie over the grid in
        // the two other axes.
        if (projected && axis == normal)
            continue;
        if (!isInGridBox(gridIndex, axis, static_cast<double>(point[axis - 1])))
            return false;
    }
    return true;
}

// Adds to the set without clearing it. The low faces of all cells plus the high face of the last
// one bound them: cells 1 to 3 give four locations. Exactly equal positions merge in the set.
void GuiPlaneGridHandler::getLineLocations(int gridIndex, DirectionType axis, std::set<double>& locations) {
    int first = 0;
    int last = 0;
    if (!cellSpan(static_cast<std::size_t>(gridIndex), axis, first, last))
        return;
    const AxisCells& data = cellData[static_cast<std::size_t>(gridIndex)][axis - 1];
    for (float low : data.low)
        locations.insert(static_cast<double>(low));
    locations.insert(static_cast<double>(data.high.back()));
}

void GuiPlaneGridHandler::getPlaneDefinition(DirectionType normal, double position, bool projected,
                                             AbstractPlane* receiver) {
    if (grids.empty() || !receiver || !isAxis(normal))
        return;
    const DirectionType x = localX(normal);
    const DirectionType y = localY(normal);
    const int ix = indexInArray(x);
    const int iy = indexInArray(y);
    // Prefilling all three components puts the plane's position in the normal component; the loops
    // below overwrite only the two in-plane ones.
    double a[3] = {position, position, position};
    double b[3] = {position, position, position};
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const int gi = static_cast<int>(i);
        // Without projection, a grid is drawn only where the plane cuts its box; with it, every
        // grid is drawn onto the plane.
        if (!projected && !isInGridBox(gi, normal, position))
            continue;
        // Lines at fixed local X across the grid's box along local Y, then
        // the other way round; each set is sent ascending and discarded.
        a[iy] = boxes[i].getMinAlong(static_cast<int>(y));
        b[iy] = boxes[i].getMaxAlong(static_cast<int>(y));
        std::set<double> along;
        getLineLocations(gi, x, along);
        for (double value : along) {
            a[ix] = b[ix] = value;
            receiver->addLine(a, b);
        }
        // The first loop left both X components on its last line, so the ends must be set again
        // for lines running along local X.
        a[ix] = boxes[i].getMinAlong(static_cast<int>(x));
        b[ix] = boxes[i].getMaxAlong(static_cast<int>(x));
        // getLineLocations only adds, so the X positions would otherwise be drawn as Y positions
        // too.
        along.clear();
        getLineLocations(gi, y, along);
        for (double value : along) {
            a[iy] = b[iy] = value;
            receiver->addLine(a, b);
        }
    }
}

void GuiPlaneGridHandler::getOutlineDefinition(DirectionType normal, double position, AbstractPlane* receiver) {
    if (grids.empty() || !receiver || !isAxis(normal))
        return;
    const QARDoubleBox& box = boxes.front();
    const int x = static_cast<int>(localX(normal));
    const int y = static_cast<int>(localY(normal));
    const int ix = indexInArray(static_cast<DirectionType>(x));
    const int iy = indexInArray(static_cast<DirectionType>(y));
    // A tenth of the domain's extent of margin on every side.
    const double mx = 0.1 * (box.getMaxAlong(x) - box.getMinAlong(x));
    const double my = 0.1 * (box.getMaxAlong(y) - box.getMinAlong(y));
    // With an extent of 0 to 10 the margin is 1, and the outline runs from -1 to 11.
    const double x0 = box.getMinAlong(x) - mx;
    const double x1 = box.getMaxAlong(x) + mx;
    const double y0 = box.getMinAlong(y) - my;
    const double y1 = box.getMaxAlong(y) + my;
    double corners[4][3];
    // The corners go round the rectangle, so neighbours share an edge and (c + 1) % 4 closes the
    // loop. Another order would draw diagonals.
    const double local[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    for (int c = 0; c < 4; ++c) {
        corners[c][0] = corners[c][1] = corners[c][2] = position;
        corners[c][ix] = local[c][0];
        corners[c][iy] = local[c][1];
    }
    for (int c = 0; c < 4; ++c)
        receiver->addLine(corners[c], corners[(c + 1) % 4]);
}

void GuiPlaneGridHandler::getBadGridCells(DirectionType normal, double position, AbstractPlane* receiver) {
    if (!receiver || !isAxis(normal))
        return;
    // One line measured along the normal suppresses the whole drawing. Past this test, placeable
    // lines have one of the two in-plane axes as direction.
    for (const qardata::GridSummaryGridLine* line : badLines)
        if (line && line->getDirection() == normal)
            return;
    // A line of no axis, or of a grid no longer listed, cannot be placed:
    // it neither draws nor ends another line's segment.
    std::vector<const qardata::GridSummaryGridLine*> lines;
    for (const qardata::GridSummaryGridLine* line : badLines)
        if (line && isAxis(line->getDirection()) && line->getGridIndex() < grids.size())
            lines.push_back(line);
    double p[3] = {position, position, position};
    double q[3] = {position, position, position};
    // Each line is fixed along its own axis k and runs along the other in-plane axis e, between
    // the lines measured along e. For normal 3, a line at 2 along axis 1 with lines at 5 and 6
    // along axis 2 is drawn from (2, 5) to (2, 6).
    for (const qardata::GridSummaryGridLine* line : lines) {
        const DirectionType k = line->getDirection();
        const DirectionType e = missingDirection(normal, k);
        const int ie = indexInArray(e);
        std::size_t count = 0;
        // The first crossing line sets the start and each later one overwrites the end, so with
        // more than two the last in the list decides.
        for (const qardata::GridSummaryGridLine* other : lines) {
            if (other->getDirection() != e)
                continue;
            (count++ == 0 ? p : q)[ie] = other->getPosition();
        }
        // Nothing crosses this line, so it spans its own grid's box. The filter above has already
        // checked the grid index.
        if (count == 0) {
            const QARDoubleBox& box = boxes[line->getGridIndex()];
            p[ie] = box.getMinAlong(static_cast<int>(e));
            q[ie] = box.getMaxAlong(static_cast<int>(e));
        } else if (count == 1) {
            // A single line across gives no second end: the segment stays
            // on that line instead of reaching for an earlier segment's end.
            q[ie] = p[ie];
        }
        const int ik = indexInArray(k);
        // With this, both in-plane components of p and q are fresh, and nothing of the previous
        // segment remains.
        p[ik] = q[ik] = line->getPosition();
        receiver->addLine(p, q);
    }
}

// Each grid offers its nearest centre in the move direction that is not nearly equal to the
// position, and the closest offer over all grids wins.
double GuiPlaneGridHandler::moveWorkplane1Cell(DirectionType direction, double position, bool positive) {
    if (!isAxis(direction))
        return position;
    // Stays at this maximum until some grid offers a centre; the test after the loop relies on it.
    double best = std::numeric_limits<double>::max();
    double result = 0.0;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        int first = 0;
        int last = 0;
        if (!cellSpan(i, direction, first, last))
            continue;
        const std::vector<float>& centres = cellData[i][direction - 1].centre;
        // Takes a cell number, not an index, and n must lie within first to last.
        auto centreAt = [&](int n) { return static_cast<double>(centres[static_cast<std::size_t>(n - first)]); };
        // The centres ascend with n: a binary search finds the first beyond
        // the position, and the tolerance then skips a centre the plane
        // already sits on.
        int n = 0;
        bool found = false;
        if (positive) {
            // Grids wholly beyond or before the position answer at once.
            int lo = first + 1;
            // When neither shortcut applies, the first centre is not beyond the position and the
            // last one is, so the answer lies in first + 1 to last. With centres 0.5, 1.5 and 2.5
            // and the position at 1.5, the search ends on 2.5.
            int hi = last;
            if (centreAt(first) > position)
                lo = hi = first;
            else if (!(centreAt(last) > position))
                lo = hi = last + 1;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (centreAt(mid) > position)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            for (n = lo; n <= last; ++n)
                if (!nearlyEqual(centreAt(n), position)) {
                    found = true;
                    break;
                }
        } else {
            // Here lo ends on the first centre not below the position, or on last + 1 if all are
            // below.
            int lo = first + 1;
            int hi = last;
            if (!(centreAt(first) < position))
                lo = hi = first;
            else if (centreAt(last) < position)
                lo = hi = last + 1;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (centreAt(mid) < position)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            // The cell before lo is the last one below the position. From 1.5 among 0.5, 1.5 and
            // 2.5, lo is the second cell and the result is 0.5.
            for (n = lo - 1; n >= first; --n)
                if (!nearlyEqual(centreAt(n), position)) {
                    found = true;
                    break;
                }
        }
        if (!found)
            continue;
        const double candidate = centreAt(n);
        const double distance = std::fabs(candidate - position);
        if (distance < best) {
            best = distance;
            result = candidate;
        }
    }
    // A position that is not a number fails every comparison, finds no centre and so also ends at
    // the bound below.
    if (best != std::numeric_limits<double>::max())
        return result;
    if (positive)
        return grids.empty() ? 1.0 : boxes.front().getMaxAlong(static_cast<int>(direction));
    return grids.empty() ? 0.0 : boxes.front().getMinAlong(static_cast<int>(direction));
}

bool GuiPlaneGridHandler::getGridHighFace(DirectionType normal, bool projected, const float point[3],
                                          float out[3]) const {
    if (!point || !out)
        return false;
    int holder = -1;
    // Going backwards lets the last listed grid win where boxes overlap. The test comes before the
    // decrement, so the unsigned index ends cleanly at 0 and an empty list is skipped.
    for (std::size_t i = grids.size(); i-- > 0;)
        if (isInGridBox(normal, projected, static_cast<int>(i), point)) {
            holder = static_cast<int>(i);
            break;
        }
    if (holder < 0)
        return false;
    const std::size_t i = static_cast<std::size_t>(holder);
    float faces[3];
    for (DirectionType axis = 1; axis <= 3; ++axis) {
        const double q = static_cast<double>(point[axis - 1]);
        // Stands when no high face lies above the point, as for a point on the box's upper face.
        double face = boxes[i].getMaxAlong(static_cast<int>(axis));
        int first = 0;
        int last = 0;
        if (cellSpan(i, axis, first, last)) {
            // The high faces ascend with n: the first one above q.
            const std::vector<float>& highs = cellData[i][axis - 1].high;
            int lo = first;
            // One past the last cell means that no face was found. The comparison is strict, so a
            // point on a face belongs to the next cell: with high faces 1, 2 and 3, the point 2
            // yields 3.
            int hi = last + 1;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (static_cast<double>(highs[static_cast<std::size_t>(mid - first)]) > q)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            if (lo <= last)
                face = static_cast<double>(highs[static_cast<std::size_t>(lo - first)]);
        }
        faces[axis - 1] = static_cast<float>(face);
    }
    std::copy(faces, faces + 3, out);
    return true;
}

void GuiPlaneGridHandler::getSolverGridSnapLocations(DirectionType normal, double position, bool projected,
                                                     const GuiSnapSpec& spec, std::set<double>& locations) {
    const DirectionType move = spec.getDirectionToMove();
    // The normal matters only for the cut test below, so a projected query accepts any normal.
    if (!isAxis(move) || (!projected && !isAxis(normal)))
        return;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const int gi = static_cast<int>(i);
        if (!projected && !isInGridBox(gi, normal, position))
            continue;
        // Only grids whose box meets the interval on the intersect axis contribute; their faces
        // join whatever the set already holds.
        if (!spec.intersectsBox(boxes[i]))
            continue;
        getLineLocations(gi, move, locations);
    }
}

namespace {
namespace cells {

QARDoubleBox domainBox(const PRJGrid& grid) {
    QARDoubleBox out;
    return grid.box(out);
}

QARIntBox range(const PRJGrid& grid, const QARDoubleBox& box) {
    // The cell look-up keeps no state; the grid is not changed by it.
    QARIntBox out;
    const_cast<PRJGrid&>(grid).indexBox(out, box, 1);
    return out;
}

float low(const PRJGrid& grid, int n, DirectionType axis) { return grid.positionBefore(n, static_cast<int>(axis)); }
float high(const PRJGrid& grid, int n, DirectionType axis) { return grid.position(n, static_cast<int>(axis)); }
float centre(const PRJGrid& grid, int n, DirectionType axis) { return grid.cellCentre(n, static_cast<int>(axis)); }

} // namespace cells
} // namespace

} // namespace qarcoreinterface
