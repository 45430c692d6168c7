/*
 * Answers questions about a grid's lines and cells, passes changes on to its key-point lists, and
 * walks the tree of child grids for work that concerns the whole tree. Queries mostly go through
 * list(axis) and changes through axisList(axis) or the key points themselves, with axis 1, 2, 3
 * for x, y, z; a grid without key points is accepted and mostly gives zeros. Cells count from 1:
 * cell i lies between lines i - 1 and i, and the box conversions rest on that. Downward walks
 * follow children_, upward ones parent_, and the two links are set separately.
 */
#include "grid/PRJGrid.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ostream>

#include "grid/GridSpace.h"
#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJTransfObj.h"

namespace {

// Caps a count before it becomes signed: 3000000000 gives 2147483647, where a plain cast would not
// keep the value.
int boundedCount(unsigned n) { return n > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

// A negative index reaches no line: it is sent past the end, where the
// list answers its fixed value.
std::uint32_t lineIndex(int i) { return i < 0 ? UINT32_MAX : static_cast<std::uint32_t>(i); }

} // namespace

// Defined here because the header only forward-declares GridSpace, and the unique_ptr members need
// its full type wherever they may be destroyed, constructors included.
PRJGrid::PRJGrid() = default;

PRJGrid::PRJGrid(const PRJKeyPointList& keyPoints) : keyPoints_(std::make_unique<PRJKeyPointList>(keyPoints)) {}

PRJGrid::PRJGrid(const float* x, unsigned nx, const float* y, unsigned ny, const float* z, unsigned nz,
                 bool hasFlagsLine)
    : keyPoints_(std::make_unique<PRJKeyPointList>(x, boundedCount(nx), y, boundedCount(ny), z, boundedCount(nz),
                                                   hasFlagsLine))
{
}

PRJGrid::PRJGrid(PRJKeyPointList* keyPoints, PRJEntity* creator) : keyPoints_(keyPoints)
{
    // Without a creator the grid keeps a default creator serial and the name its base class gave
    // it.
    if (creator) {
        creatorSerial_ = creator->serial();
        setName(creator->getName());
    }
}

// The body runs before the members go, so the connectivity file is closed and the children are
// deleted while this grid's key points and grid spaces still exist.
PRJGrid::~PRJGrid()
{
    closeConnectivity();
    deleteChildren();
}

// Each child deletes its own children in its destructor, so this frees the whole subtree. Clearing
// the vector afterwards leaves no dangling pointers behind.
void PRJGrid::deleteChildren()
{
    for (PRJGrid* child : children_)
        delete child;
    children_.clear();
}

void PRJGrid::print(std::ostream& out) const
{
    if (keyPoints_)
        keyPoints_->print(out);
    out << '\n';
}

// Null means either no key points or an axis outside 1 to 3, so callers need just one test for
// both.
const PRJGridList* PRJGrid::list(int axis) const
{
    if (!keyPoints_ || axis < 1 || axis > 3)
        return nullptr;
    return &keyPoints_->list(axis);
}

PRJGridList* PRJGrid::axisList(const int& axis)
{
    if (!keyPoints_ || axis < 1 || axis > 3)
        return nullptr;
    return &keyPoints_->list(axis);
}

// ---- Smoothing ------------------------------------------------------------

void PRJGrid::limitCellSizeX(const float& percent, float spacing)
{
    if (keyPoints_)
        keyPoints_->limitCellSizeX(percent, spacing);
}

void PRJGrid::limitCellSizeY(const float& percent, float spacing)
{
    if (keyPoints_)
        keyPoints_->limitCellSizeY(percent, spacing);
}

void PRJGrid::limitCellSizeZ(const float& percent, float spacing)
{
    if (keyPoints_)
        keyPoints_->limitCellSizeZ(percent, spacing);
}

void PRJGrid::ensureCellCountX(const int& cells, float spacing)
{
    // The sign is tested before the cast, since -1 as unsigned would ask for 4294967295 cells.
    if (keyPoints_ && cells > 0)
        keyPoints_->ensureCellCountX(static_cast<unsigned>(cells), spacing);
}

void PRJGrid::ensureCellCountY(const int& cells, float spacing)
{
    if (keyPoints_ && cells > 0)
        keyPoints_->ensureCellCountY(static_cast<unsigned>(cells), spacing);
}

void PRJGrid::ensureCellCountZ(const int& cells, float spacing)
{
    if (keyPoints_ && cells > 0)
        keyPoints_->ensureCellCountZ(static_cast<unsigned>(cells), spacing);
}

// ---- Cells and lines ------------------------------------------------------

int PRJGrid::cellsOf(int axis, bool all) const
{
    const PRJGridList* l = list(axis);
    if (!l)
        return 0;
    // Signed 64-bit arithmetic makes an empty list give -1, which is raised to 0 below, instead of
    // wrapping round.
    long long cells = static_cast<long long>(l->numEntries()) - 1;
    // Each extended end takes two cells off the count. With 12 lines and both ends extended, all
    // gives 11 and the inner count is 11 - 4 = 7.
    if (!all)
        cells -= 2 * (static_cast<int>(l->isLowExtended()) + static_cast<int>(l->isHighExtended()));
    return cells < 0 ? 0 : static_cast<int>(std::min<long long>(cells, INT_MAX));
}

int PRJGrid::numCellsX(bool all) const { return cellsOf(1, all); }
int PRJGrid::numCellsY(bool all) const { return cellsOf(2, all); }
int PRJGrid::numCellsZ(bool all) const { return cellsOf(3, all); }

// An axis outside 1 to 3 is counted as x here, unlike in position(), which gives 0 for it.
int PRJGrid::numCells(const int& axis) const { return cellsOf(axis == 2 || axis == 3 ? axis : 1, true); }

float PRJGrid::position(const int& i, const int& axis) const
{
    const PRJGridList* l = list(axis);
    return l ? l->position(lineIndex(i)) : 0.0f;
}

// The line on the low side of cell i. For i = 0 the index becomes -1, which lineIndex sends past
// the end, so the answer is the list's fixed value and not a line.
float PRJGrid::positionBefore(const int& i, const int& axis) const
{
    const PRJGridList* l = list(axis);
    return l ? l->position(lineIndex(i - 1)) : 0.0f;
}

float PRJGrid::cellCentre(const int& i, const int& axis) const
{
    if (!list(axis))
        return 0.0f;
    return (position(i, axis) + positionBefore(i, axis)) * 0.5f;
}

float PRJGrid::cellCentreX(const int& i) const { return cellCentre(i, 1); }
float PRJGrid::cellCentreY(const int& i) const { return cellCentre(i, 2); }
float PRJGrid::cellCentreZ(const int& i) const { return cellCentre(i, 3); }
float PRJGrid::positionX(const int& i) const { return position(i, 1); }
float PRJGrid::positionY(const int& i) const { return position(i, 2); }
float PRJGrid::positionZ(const int& i) const { return position(i, 3); }
float PRJGrid::positionBeforeX(const int& i) const { return positionBefore(i, 1); }
float PRJGrid::positionBeforeY(const int& i) const { return positionBefore(i, 2); }
float PRJGrid::positionBeforeZ(const int& i) const { return positionBefore(i, 3); }

// Searches this grid and the whole tree below it, while maxCellSize looks at this grid alone. On a
// tie the grid met first keeps its place, because a later size must be strictly smaller.
float PRJGrid::minCellSize(const int& axis, float& at) const
{
    at = 0.0f;
    const PRJGridList* l = list(axis);
    if (axis < 1 || axis > 3)
        return 0.0f;
    bool found = false;
    float smallest = 0.0f;
    if (l) {
        smallest = l->smallestCell(at);
        found = true;
    }
    for (const PRJGrid* child : children_) {
        if (!child)
            continue;
        float childAt = 0.0f;
        const float size = child->minCellSize(axis, childAt);
        // A child with neither key points nor children returns 0, which would pass for the
        // smallest cell, so its answer is dropped.
        if (!child->keyPoints_ && child->children_.empty())
            continue;
        if (!found || size < smallest) {
            smallest = size;
            at = childAt;
            found = true;
        }
    }
    return smallest;
}

float PRJGrid::maxCellSize(const int& axis, float& at) const
{
    at = 0.0f;
    const PRJGridList* l = list(axis);
    return l ? l->largestCell(at) : 0.0f;
}

float* PRJGrid::point(float out[3], int i, int j, int k) const
{
    if (!out)
        return out;
    out[0] = out[1] = out[2] = 0.0f;
    if (!keyPoints_)
        return out;
    out[0] = position(i, 1);
    out[1] = position(j, 2);
    out[2] = position(k, 3);
    return out;
}

int PRJGrid::hasKeyPointAt(const int& axis, float position)
{
    const PRJGridList* l = list(axis);
    return l && l->hasKeyPointAt(position) ? 1 : 0;
}

QARIntBox& PRJGrid::indexBox(QARIntBox& out, const QARDoubleBox& box, int mode)
{
    // Low and high of each axis lie side by side: x in 0 and 1, y in 2 and 3, z in 4 and 5. An
    // axis without a list keeps -1 in both.
    int bounds[6] = {-1, -1, -1, -1, -1, -1};
    // 0 means that no axis is thin, so the comparison in the loop never matches.
    const int thin = box.collapsed ? static_cast<int>(box.collapseDirection) : 0;
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* l = list(axis);
        if (!l)
            continue;
        const auto lo = static_cast<float>(box.getMinAlong(axis));
        const auto hi = static_cast<float>(box.getMaxAlong(axis));
        int first = 0;
        int last = 0;
        if (axis == thin) {
            first = last = l->nearestIndex(lo);
            if (mode == 0) {
                const int cells = numCells(axis);
                // Keeps the thin index a valid cell number. With 10 cells, index 0 becomes 1 and
                // index 12 becomes 10; the inner max keeps the upper bound at 1 when there are no
                // cells.
                first = last = std::min(std::max(first, 1), std::max(cells, 1));
            }
        } else {
            const std::pair<int, int> range = l->cellRange(lo, hi);
            first = range.first;
            last = range.second;
        }
        bounds[2 * (axis - 1)] = first;
        bounds[2 * (axis - 1) + 1] = last;
    }
    out = QARIntBox(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5], 0,
                    thin ? thin : static_cast<int>(box.collapseDirection));
    // The flags are copied after the assignment, which replaces the whole box.
    out.collapsed = box.collapsed;
    out.valid = box.valid;
    return out;
}

QARIntBox& PRJGrid::cellBox(QARIntBox& out, const QARDoubleBox& box)
{
    indexBox(out, box, 1);
    const int thin = box.collapsed ? static_cast<int>(box.collapseDirection) : 0;
    int* lows[3] = {&out.xmin, &out.ymin, &out.zmin};
    for (int axis = 1; axis <= 3; ++axis)
        if (axis != thin)
            *lows[axis - 1] -= 1;
    return out;
}

QARDoubleBox& PRJGrid::boxOfCells(QARDoubleBox& out, const QARIntBox& cells)
{
    const int lo[3] = {cells.xmin, cells.ymin, cells.zmin};
    const int hi[3] = {cells.xmax, cells.ymax, cells.zmax};
    double bounds[6];
    for (int a = 0; a < 3; ++a) {
        bounds[2 * a] = positionBefore(lo[a], a + 1);
        bounds[2 * a + 1] = position(hi[a], a + 1);
    }
    if (cells.collapsed) {
        const int a = static_cast<int>(cells.collapseDirection) - 1;
        if (a >= 0 && a < 3) {
            const double low = bounds[2 * a];
            const double high = bounds[2 * a + 1];
            const int side = cells.collapsedTo;
            // The side picks where a flat box lies within its cell: 1 low, 2 middle, 3 high, any
            // other value low. Between 2.0 and 4.0, side 2 gives 3.0.
            const double at = side == 1 ? low : side == 2 ? (low + high) * 0.5 : side == 3 ? high : low;
            bounds[2 * a] = bounds[2 * a + 1] = at;
        }
    }
    out = QARDoubleBox(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5],
                       static_cast<int>(cells.collapsed), static_cast<int>(cells.collapseDirection));
    out.valid = cells.valid;
    return out;
}

QARDoubleBox& PRJGrid::snapBox(QARDoubleBox& out, const QARDoubleBox& box)
{
    QARIntBox cells;
    indexBox(cells, box, 1);
    return boxOfCells(out, cells);
}

void PRJGrid::deactivateKeyPoint(const int& axis, const float* position)
{
    if (pointSelection_ != 0)
        return;
    if (PRJGridList* l = axisList(axis))
        l->deactivate(position);
}

// Null in place of a position addresses the axis as a whole. The children are visited even when
// this grid's point selection protects its own points, because each grid tests its own selection.
void PRJGrid::deactivateAxis(const int& axis)
{
    if (pointSelection_ == 0)
        if (PRJGridList* l = axisList(axis))
            l->deactivate(nullptr);
    for (PRJGrid* child : children_)
        if (child)
            child->deactivateAxis(axis);
}

// The result 1 says that the patch was handed to the key points, not that any line changed; 0
// means no patch, no key points or a direction outside 1 to 3.
int PRJGrid::applyGridPatch(const PRJGridPatch* patch)
{
    if (!patch || !keyPoints_)
        return 0;
    const int direction = patch->getDirection();
    if (direction < 1 || direction > 3)
        return 0;
    // The list records what it placed in the patch.
    keyPoints_->applyGridPatch(const_cast<PRJGridPatch*>(patch), direction);
    return 1;
}

// The old list is released first because reset alone would delete it. A caller that still needs it
// must have taken its pointer from keyPoints() beforehand, as nothing is handed back here.
void PRJGrid::setKeyPoints(PRJKeyPointList* keyPoints)
{
    (void)keyPoints_.release();
    keyPoints_.reset(keyPoints);
}

void PRJGrid::addObject(PRJTransfObj* object)
{
    if (!object)
        return;
    objects_.push_back(object);
    // The cast selects the GeomGridInterface base of this grid, the type under which objects keep
    // their link.
    object->setGridLink(static_cast<GeomGridInterface*>(this));
}

// Sets no parent link: topGrid and liesWithin climb through parent_, which the caller sets with
// setParent. A child must be added once only, since deleteChildren deletes each entry.
void PRJGrid::addChild(PRJGrid* child)
{
    if (child)
        children_.push_back(child);
}

// Empties the records of the whole tree but leaves the grid links that addObject set in the
// objects.
void PRJGrid::clearObjects()
{
    objects_.clear();
    for (PRJGrid* child : children_)
        if (child)
            child->clearObjects();
}

bool PRJGrid::isLowExtended(int axis) const
{
    const PRJGridList* l = list(axis);
    return l && l->isLowExtended();
}

bool PRJGrid::isHighExtended(int axis) const
{
    const PRJGridList* l = list(axis);
    return l && l->isHighExtended();
}

void PRJGrid::insertGridLine(int axis, float position)
{
    if (PRJGridList* l = axisList(axis))
        l->insertGridPoint(position, 1e-9f);
    for (PRJGrid* child : children_)
        if (child)
            child->insertGridLine(axis, position);
}

// Once the vector is emptied the destructor no longer reaches the children, so the caller must
// have copied children() first if it is to delete them.
void PRJGrid::clearChildren() { children_.clear(); }

// The top grid falls back to itself when it has no unlocalized grid; a grid with another id gives
// null in that case, so callers must test the result.
PRJGrid* PRJGrid::gridForSolution()
{
    if (gridId_ != 0)
        return unlocalizedGrid_.get();
    return unlocalizedGrid_ ? unlocalizedGrid_.get() : this;
}

PRJGrid* PRJGrid::findByName(const char* name)
{
    if (!name)
        return nullptr;
    if (std::strcmp(getName(), name) == 0)
        return this;
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins when names repeat.
    for (PRJGrid* child : children_)
        if (child)
            if (PRJGrid* found = child->findByName(name))
                return found;
    return nullptr;
}

// Copies the stored box whether or not one was ever set; hasCentreCell() tells the two apart.
QARIntBox& PRJGrid::centreCell(QARIntBox& out) const
{
    out = centreCell_;
    return out;
}

void PRJGrid::setCentreCell(const QARIntBox& cell)
{
    centreCell_ = cell;
    hasCentreCell_ = 1;
}

// The parent links must end in null, or the climb does not end.
PRJGrid* PRJGrid::topGrid()
{
    PRJGrid* grid = this;
    while (grid->parent_)
        grid = grid->parent_;
    return grid;
}

QARDoubleBox& PRJGrid::box(QARDoubleBox& out) const
{
    // An axis without a list keeps the extent 0 to 0.
    double bounds[6] = {0, 0, 0, 0, 0, 0};
    for (int axis = 1; axis <= 3; ++axis)
        if (const PRJGridList* l = list(axis)) {
            bounds[2 * (axis - 1)] = l->firstInnerPosition();
            bounds[2 * (axis - 1) + 1] = l->lastInnerPosition();
        }
    out = QARDoubleBox(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
    return out;
}

// Compares ids and not addresses, so a grid lies within itself and ids must be unique in the tree
// for the answer to mean anything.
bool PRJGrid::liesWithin(const PRJGrid* other) const
{
    if (!other)
        return false;
    for (const PRJGrid* grid = this; grid; grid = grid->parent_)
        if (grid->gridId_ == other->gridId_)
            return true;
    return false;
}

qarserial& PRJGrid::creatorSerial(qarserial& out) const
{
    out = creatorSerial_;
    return out;
}

bool PRJGrid::containsCoordinate(int axis, float value) const
{
    if (axis < 1 || axis > 3 || !list(axis))
        return false;
    QARDoubleBox extent;
    box(extent);
    const double v = value;
    const double lo = extent.getMinAlong(axis);
    const double hi = extent.getMaxAlong(axis);
    // The tolerance on both ends keeps a coordinate on the boundary inside despite rounding.
    return (v >= lo || nearlyEqual(v, lo)) && (v <= hi || nearlyEqual(v, hi));
}

// This grid's own list is asked before the children, and the first hit ends the search. The grid
// creator and the id come from the grid that holds the point; gridId may be null.
bool PRJGrid::findKeyPointOwner(const int& axis, float position, qarserial& gridCreator, qarserial& pointOwner,
                                int* gridId)
{
    const PRJGridList* l = list(axis);
    if (l && l->keyPointSerialAt(position, pointOwner)) {
        gridCreator = creatorSerial_;
        if (gridId)
            *gridId = gridId_;
        return true;
    }
    for (PRJGrid* child : children_)
        if (child && child->findKeyPointOwner(axis, position, gridCreator, pointOwner, gridId))
            return true;
    return false;
}

void PRJGrid::innerPositions(int axis, std::vector<float>& out) const
{
    // The list appends, so earlier content has to go first; without a list the result is empty.
    out.clear();
    if (const PRJGridList* l = list(axis))
        l->appendInnerPositions(out);
}

// Throws a string literal, which a handler for std::exception does not catch.
void PRJGrid::notImplemented() { throw "Not Implemented"; }

// ---- Cell count -----------------------------------------------------------

std::uint32_t PRJGrid::countCells()
{
    // The first factor is a long double, so the products are formed in that type and cannot
    // overflow int.
    const auto product = static_cast<long double>(numCellsX(false)) * numCellsY(false) * numCellsZ(false);
    long double cells = product;
    for (PRJGrid* child : children_) {
        // A child without key points has no box to take off, and the grids below it are not
        // counted either.
        if (!child || !child->keyPoints_)
            continue;
        QARDoubleBox childBox;
        child->box(childBox);
        QARIntBox covered;
        indexBox(covered, childBox, 1);
        // The cells under the child give way to the child's own. For 1000 cells and a child over
        // cells 3 to 5 on each axis, 27 go; if the child counts 216, the sum is 1189. Siblings
        // must not overlap, or shared cells are taken off twice.
        cells -= static_cast<long double>(covered.xmax - covered.xmin + 1) * (covered.ymax - covered.ymin + 1) *
                 (covered.zmax - covered.zmin + 1);
        cells += child->countCells();
    }
    if (cells < 0)
        cells = 0;
    // The bound is tested before the cast, as converting a floating value too large for the
    // integer type is undefined.
    numCells_ = cells > static_cast<long double>(UINT32_MAX) ? UINT32_MAX : static_cast<std::uint32_t>(cells);
    return numCells_;
}

// ---- Diagnostics ----------------------------------------------------------

namespace {
// Without key points the labels and brackets are still written, so the three columns stay in
// place.
void writeAxes(std::ostream& out, const PRJKeyPointList* keyPoints)
{
    const char* const labels[3] = {"[X : ", "[Y : ", "[Z : "};
    for (int axis = 1; axis <= 3; ++axis) {
        out << labels[axis - 1];
        if (keyPoints)
            keyPoints->list(axis).print(out);
        out << "] ";
    }
}
} // namespace

void PRJGrid::dumpIndented(std::ostream& out, int level) const
{
    for (int i = 0; i < level; ++i)
        out << "    ";
    writeAxes(out, keyPoints_.get());
    out << '\n';
    for (const PRJGrid* child : children_)
        if (child)
            child->dumpIndented(out, level + 1);
}

// Children are written without indentation and grandchildren one step in, with dumpIndented taking
// over from there. The subgrid count includes null entries, which the loop skips.
void PRJGrid::dumpTree(std::ostream& out) const
{
    out << "still writing grid" << '\n';
    out << "keypoints ";
    if (keyPoints_)
        keyPoints_->print(out);
    out << '\n';
    out << "subgrids " << children_.size() << '\n';
    for (const PRJGrid* child : children_) {
        if (!child)
            continue;
        writeAxes(out, child->keyPoints_.get());
        out << '\n';
        for (const PRJGrid* grandChild : child->children_)
            if (grandChild)
                grandChild->dumpIndented(out, 1);
        out << '\n';
    }
    // Objects appear as addresses, so this part of the output differs between runs.
    out << "objects " << objects_.size() << '\n';
    for (const PRJTransfObj* object : objects_)
        out << static_cast<const void*>(object) << '\n';
}

std::ostream& operator<<(std::ostream& out, const PRJGrid& grid)
{
    grid.dumpIndented(out, 0);
    return out;
}
