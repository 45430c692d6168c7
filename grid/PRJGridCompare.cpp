// Questions a grid tree answers without changing: whether two trees are
// the same grid, where points and cells lie, how far the cells are from
// cubes, whether a plane cuts the grid, and the grid's summary values.
#include <cmath>

#include "datasets/solver/SystemGridDataSet.h"
#include "grid/GridOverlap.h"
#include "grid/IntervalRatio.h"
#include "grid/GridSpace.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "core/CGVector.h"

namespace {

// The axes of each aspect-ratio pair: the largest cell of the first over
// the smallest of the second.
constexpr int ratioAxes[6][2] = {{3, 1}, {2, 1}, {1, 3}, {1, 2}, {3, 2}, {2, 3}};

}  // namespace

bool operator==(const PRJGrid& a, const PRJGrid& b) {
    PRJKeyPointList* ka = const_cast<PRJGrid&>(a).keyPoints();
    PRJKeyPointList* kb = const_cast<PRJGrid&>(b).keyPoints();
    // Two grids without key points are equal; if just one lacks them, the pointers differ and the
    // answer is false.
    if (!ka || !kb) return ka == kb;
    return *ka == *kb;
}

PRJGridList* axisListOf(PRJGrid* grid, const int& axis) { return grid ? grid->axisList(axis) : nullptr; }

// Builds a list from the active entries of another, so that comparing two copies ignores inactive
// lines. The end positions go to the constructor whether or not those entries are active, and an
// empty list uses 0 for both.
std::unique_ptr<PRJGridList> PRJGrid::activeCopy(const PRJGridList& list) {
    const std::uint32_t n = list.numEntries();
    const float first = n ? list.position(0) : 0.0f;
    const float last = n ? list.position(n - 1) : 0.0f;
    auto out = std::make_unique<PRJGridList>(first, last, list.defaultSpacing(), list.axis());
    for (std::uint32_t i = 0; i < n; ++i)
        if (list.isActive(i)) out->insertGridPoint(list.position(i), 1e-10f);
    return out;
}

// Compares the active lines of each axis, then the children recursively. An axis list missing on
// both sides counts as equal, one missing on a single side does not.
bool PRJGrid::sameGrid(const PRJGrid& other) {
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* a = list(axis);
        const PRJGridList* b = other.list(axis);
        if (!a || !b) {
            if (a != b) return false;
            continue;
        }
        if (*activeCopy(*a) != *activeCopy(*b)) return false;
    }
    // The matching below only looks for partners of this grid's children, so a surplus child on
    // the other side has to be caught by this count.
    if (children_.size() != other.children_.size()) return false;
    PRJGrid& tree = const_cast<PRJGrid&>(other);
    for (PRJGrid* child : children_)
        if (!child || !matchSolverSubgrid(*child, tree)) return false;
    return true;
}

// Pairs a subgrid with a direct child of the other tree by its box, so the order of the children
// does not matter. The two functions call each other down the tree.
bool PRJGrid::matchSolverSubgrid(PRJGrid& grid, PRJGrid& tree) {
    QARDoubleBox own;
    grid.box(own);
    for (PRJGrid* k : tree.children_) {
        if (!k) continue;
        QARDoubleBox theirs;
        k->box(theirs);
        // The first child with an identical box decides the answer, even if it is false; later
        // children are not tried.
        if (classifyBoxOverlap(own, theirs, nullptr, true) == gridoverlap::identical) return grid.sameGrid(*k);
    }
    return false;
}

// Gives the worst ratio of one axis pair over this grid and its descendants. An unknown pair, or a
// tree with nothing to measure, gives the neutral 1.
float PRJGrid::aspectRatio(int pair) const {
    if (pair < 1 || pair > 6) return 1.0f;
    float result = 0.0f;
    bool any = false;
    const PRJGridList* a = list(ratioAxes[pair - 1][0]);
    const PRJGridList* b = list(ratioAxes[pair - 1][1]);
    if (a && b) {
        float at = 0.0f;
        // Pair 1 takes the largest z cell over the smallest x cell: 4 over 0.5 gives 8. The
        // position that both calls store is not used here.
        const float largest = a->largestCell(at);
        const float smallest = b->smallestCell(at);
        // No cells along the second axis: no ratio to speak of, rather than
        // an infinite or undefined one.
        if (smallest > 0.0f) {
            result = largest / smallest;
            any = true;
        }
    }
    for (const PRJGrid* child : children_) {
        if (!child) continue;
        const float r = child->aspectRatio(pair);
        // Without a ratio of its own the grid takes the first child's value as it is, even one
        // below 1.
        if (!any || r > result) result = r;
        any = true;
    }
    return any ? result : 1.0f;
}

float PRJGrid::maxAspectRatio() const {
    float worst = aspectRatio(1);
    // Each call walks the whole tree again, so this costs six walks.
    for (int pair = 2; pair <= 6; ++pair) worst = std::fmax(worst, aspectRatio(pair));
    return worst;
}

// An axis without a list or without entries gives 0, and innerSize gives 0 for it too, so innerBox
// is flat at the origin along that axis.
double* PRJGrid::innerMinCorner(double out[3]) const {
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* l = list(axis);
        out[axis - 1] = l && l->numEntries() ? l->firstInnerPosition() : 0.0;
    }
    return out;
}

double* PRJGrid::innerSize(double out[3]) const {
    double low[3];
    innerMinCorner(low);
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* l = list(axis);
        out[axis - 1] = l && l->numEntries() ? l->lastInnerPosition() - low[axis - 1] : 0.0;
    }
    return out;
}

QARDoubleBox& PRJGrid::innerBox(QARDoubleBox& out) const {
    double low[3], size[3];
    innerMinCorner(low);
    innerSize(size);
    // innerSize returns lengths, not upper corners, so the low corner has to be added back.
    out = QARDoubleBox(low[0], low[0] + size[0], low[1], low[1] + size[1], low[2], low[2] + size[2]);
    return out;
}

// Each of the six pointers may be null when that value is not wanted. A missing list reports 0 for
// both ends.
void PRJGrid::innerIndexRanges(int* x0, int* x1, int* y0, int* y1, int* z0, int* z1) const {
    int* ends[3][2] = {{x0, x1}, {y0, y1}, {z0, z1}};
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* l = list(axis);
        const int first = l ? static_cast<int>(l->firstInnerIndex()) : 0;
        const int last = l ? static_cast<int>(l->lastInnerIndex()) : 0;
        if (ends[axis - 1][0]) *ends[axis - 1][0] = first;
        if (ends[axis - 1][1]) *ends[axis - 1][1] = last;
    }
}

int* PRJGrid::nearestIndices(int out[3], const float point[3]) const {
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* l = list(axis);
        // A missing list gives 0, which a caller cannot tell from a real index 0.
        out[axis - 1] = l ? l->nearestIndex(point[axis - 1]) : 0;
    }
    return out;
}

int* PRJGrid::upperIndices(int out[3], const float point[3]) const {
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* l = list(axis);
        out[axis - 1] = l ? l->upperIndex(point[axis - 1]) : 0;
    }
    return out;
}

int* PRJGrid::upperIndices(int out[3], float x, float y, float z) const {
    const float point[3] = {x, y, z};
    return upperIndices(out, point);
}

float* PRJGrid::cellCentreAt(float out[3], const int index[3]) const {
    // The index is raised by one here, so index 0 asks for cell centre 1. pointAt and
    // cellCentrePoint pass their indices on unchanged, so the three do not share one numbering.
    for (int axis = 1; axis <= 3; ++axis) out[axis - 1] = cellCentre(index[axis - 1] + 1, axis);
    return out;
}

float* PRJGrid::pointAt(float out[3], const int index[3]) const {
    for (int axis = 1; axis <= 3; ++axis) out[axis - 1] = position(index[axis - 1], axis);
    return out;
}

double* PRJGrid::cellCentrePoint(double out[3], int i, int j, int k) const {
    out[0] = cellCentreX(i);
    out[1] = cellCentreY(j);
    out[2] = cellCentreZ(k);
    return out;
}

bool PRJGrid::hasKeyPointWithoutOwner() const {
    // Has to come first, because the loop uses the axis lists without testing them.
    if (!keyPoints_) return false;
    for (int axis = 1; axis <= 3; ++axis)
        if (list(axis)->hasKeyPointWithoutOwner()) return true;
    return false;
}

// The plane cuts the grid when box corners lie strictly on both sides of it. A plane along a face
// leaves four corners at zero and four on one side, so it does not cut.
bool PRJGrid::planeCutsGrid(const CGVector& point, const CGVector& normal) const {
    QARDoubleBox b;
    box(b);
    const double xs[2] = {b.xmin, b.xmax}, ys[2] = {b.ymin, b.ymax}, zs[2] = {b.zmin, b.zmax};
    int positive = 0, negative = 0;
    // Solved for the distance, the limit is about 2 to the power -46, or 1.4e-14. The value tested
    // is the dot product, so it scales with the length of the normal.
    const auto nearlyZero = [](double d) { return std::fabs(d) / (std::fabs(d) / 2 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22); };
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                const double d = CGVector::dot(CGVector{x - point.x, y - point.y, z - point.z}, normal);
                if (nearlyZero(d)) continue;
                if (d > 0) ++positive;
                else if (d < 0) ++negative;
                if (positive && negative) return true;
            }
    return false;
}

void PRJGrid::fillGridDataSet(qardata::DataSet* dataSet) {
    // Any other kind of data set, or null, is left untouched.
    if (auto* sheet = dynamic_cast<qardata::SystemGridDataSet*>(dataSet)) {
        sheet->getMaximumAspectRatio().initialise(maxAspectRatio());
        sheet->getTotalNoOfCells().initialise(static_cast<double>(numCells_));
    }
}

// Sets both links together, since the tree is walked down through children_ and up through
// parent_. An earlier parent's list is not changed, nor is a second adoption of the same child
// noticed.
void PRJGrid::adoptChild(PRJGrid* child) {
    if (!child) return;
    child->parent_ = this;
    children_.push_back(child);
}

// Same search as the interface version, with the result converted back to PRJGrid pointers in the
// same order.
void PRJGrid::gridsCovering(const QARDoubleBox& box, int side, std::vector<PRJGrid*>& out) {
    std::vector<GeomGridInterface*> found;
    gridsCovering(box, side, found);
    out.clear();
    for (GeomGridInterface* g : found)
        if (auto* grid = dynamic_cast<PRJGrid*>(g)) out.push_back(grid);
}

void PRJGrid::setTolerancesFrom(const QARDoubleBox& box) {
    const CGVector size = box.getSize();
    // The call names the list class rather than one of this grid's lists, so the tolerances are
    // not set for this grid alone.
    PRJGridList::setTolerances(static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.z));
}

// Appends without clearing, each parent ahead of its descendants. worstAspectRatios relies on this
// order when ratios tie.
void PRJGrid::collectGrids(std::vector<PRJGrid*>& out) {
    out.push_back(this);
    for (PRJGrid* child : children_)
        if (child) child->collectGrids(out);
}

void PRJGrid::nestSubspaces(std::deque<GridSpace*>& spaces) {
    // The leading colons are needed: inside the class the plain name finds this member and hides
    // the free function.
    if (keyPoints_) ::nestSubspaces(*keyPoints_, spaces);
}

void PRJGrid::visitLiveSpaces(std::deque<GridSpace*>& spaces, const QARDoubleBox& limit) {
    if (keyPoints_) ::visitLiveSpaces(*keyPoints_, spaces, limit);
}

void PRJGrid::reactivateSpaceKeyPoints(const std::deque<GridSpace*>& spaces) {
    if (keyPoints_) ::reactivateSpaceKeyPoints(*keyPoints_, spaces);
}

IntervalRatio* PRJGrid::worstAspectRatios(IntervalRatio out[6]) const {
    // Maps output slots to rows of ratioAxes so that opposite ratios sit side by side. Slot 0 uses
    // pair 4, x over y, and slot 1 uses pair 2, y over x.
    static constexpr int order[6] = {4, 2, 3, 1, 6, 5};
    std::vector<PRJGrid*> grids;
    const_cast<PRJGrid*>(this)->collectGrids(grids);
    for (int k = 0; k < 6; ++k) {
        const int first = ratioAxes[order[k] - 1][0], second = ratioAxes[order[k] - 1][1];
        out[k] = IntervalRatio();
        bool set = false;
        for (PRJGrid* g : grids) {
            const PRJGridList* a = g->list(first);
            const PRJGridList* b = g->list(second);
            if (!a || !b) continue;
            float lowA = 0.0f, lowB = 0.0f;
            const float largest = a->largestCell(lowA);
            const float smallest = b->smallestCell(lowB);
            IntervalRatio candidate;
            // Each interval starts at the position the list reported for the cell and runs for the
            // cell's length, so the result says where the worst cells are, not just how bad they
            // are.
            candidate.set(static_cast<std::uint32_t>(first), lowA, lowA + largest, static_cast<std::uint32_t>(second),
                          lowB, lowB + smallest);
            candidate.setGrid(g);
            // The first candidate is taken whatever its ratio. After that only a larger one
            // replaces it, so on a tie the grid nearer the top stays.
            if (!set || candidate.ratio() > out[k].ratio()) {
                out[k] = candidate;
                set = true;
            }
        }
    }
    return out;
}
