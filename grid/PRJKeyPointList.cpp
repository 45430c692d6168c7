/*
 * Keeps the x, y and z lists of one grid together, so that key points, patches, constraints and
 * cell limits given for a position, a box or an axis reach the right list. The constructors fill
 * the lists from positions, ready lists, a grid file, a domain object or a grid space. After that,
 * `list` turns an axis code into a list, and the other methods split their input by axis and leave
 * insertion and spacing to PRJGridList. Box input runs from addBoxKeyPoints through
 * addKeyPointPair into each list.
 */
#include "grid/PRJKeyPointList.h"

#include <ostream>

#include "grid/GridFileDamage.h"
#include "grid/GridSpace.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJTransfObj.h"

PRJKeyPointList::PRJKeyPointList(const float* x, int nx, const float* y, int ny, const float* z, int nz,
                                 bool hasFlagsLine)
    : x_(x, nx, 1, hasFlagsLine, 0, 0), y_(y, ny, 2, hasFlagsLine, 0, 0), z_(z, nz, 3, hasFlagsLine, 0, 0) {}

PRJKeyPointList::PRJKeyPointList(const PRJGridList& x, const PRJGridList& y, const PRJGridList& z)
    : x_(x), y_(y), z_(z) {}

// Codes other than 1 and 2 fall through to z, so 0 or 7 gives z_ as well. A method with an
// unchecked axis has to test the range first, as numEntries does.
const PRJGridList& PRJKeyPointList::list(const int& axis) const { return axis == 1 ? x_ : axis == 2 ? y_ : z_; }

PRJGridList& PRJKeyPointList::list(const int& axis) { return axis == 1 ? x_ : axis == 2 ? y_ : z_; }

std::uint32_t PRJKeyPointList::numEntries(const int& axis) const {
    return axis >= 1 && axis <= 3 ? list(axis).numEntries() : 0;
}

void PRJKeyPointList::applyGridPatch(PRJGridPatch* patch, int axis) {
    if (axis >= 1 && axis <= 3) list(axis).applyGridPatch(patch);
}

// The limit is a share of the distance between the first and last entry: with ends at 2 and 12, 25
// per cent gives 25 * 10 / 100 = 2.5. The list must have entries, since both ends are read.
void PRJKeyPointList::limitCellSize(PRJGridList& list, float percent, float spacing) {
    const float first = list.positionAt(0);
    const float last = list.positionAt(list.numEntries() - 1);
    // The arithmetic runs in double and is rounded to float once, at the end.
    const auto maxSize = static_cast<float>(percent * (static_cast<double>(last) - first) / 100.0);
    list.limitCellSize(first, last, maxSize, spacing);
}

void PRJKeyPointList::ensureCellCount(PRJGridList& list, unsigned cells, float spacing) {
    const float first = list.positionAt(0);
    const float last = list.positionAt(list.numEntries() - 1);
    list.ensureCellCount(first, last, cells, spacing);
}

void PRJKeyPointList::limitCellSizeX(const float& percent, float spacing) { limitCellSize(x_, percent, spacing); }
void PRJKeyPointList::limitCellSizeY(const float& percent, float spacing) { limitCellSize(y_, percent, spacing); }
void PRJKeyPointList::limitCellSizeZ(const float& percent, float spacing) { limitCellSize(z_, percent, spacing); }
void PRJKeyPointList::ensureCellCountX(const unsigned& cells, float spacing) { ensureCellCount(x_, cells, spacing); }
void PRJKeyPointList::ensureCellCountY(const unsigned& cells, float spacing) { ensureCellCount(y_, cells, spacing); }
void PRJKeyPointList::ensureCellCountZ(const unsigned& cells, float spacing) { ensureCellCount(z_, cells, spacing); }

void PRJKeyPointList::respaceAll() {
    x_.respaceAll();
    y_.respaceAll();
    z_.respaceAll();
}

// The temporary damage record lives until the constructor it is passed to has finished, so it
// still exists when that constructor's body gives the warning.
PRJKeyPointList::PRJKeyPointList(SysFile* file, bool hasFlagsLine, int filter)
    : PRJKeyPointList(file, hasFlagsLine, filter, GridFileDamage()) {}

PRJKeyPointList::PRJKeyPointList(SysFile* file, bool hasFlagsLine, int filter, GridFileDamage&& damage)
    : PRJKeyPointList(file, hasFlagsLine, filter, &damage) {
    // The three sections are read by now, so damage in several of them still leads to a single
    // call.
    if (file) damage.warn(*file);
}

// Members are built in the order the class declares them, not the order written here. That order
// makes x_ take the first section of the file, so reordering the members would mix up the axes.
PRJKeyPointList::PRJKeyPointList(SysFile* file, bool hasFlagsLine, int filter, GridFileDamage* damage)
    : x_(file, 1, filter, hasFlagsLine, damage), y_(file, 2, filter, hasFlagsLine, damage),
      z_(file, 3, filter, hasFlagsLine, damage) {}

// The chain stops at the first section that fails: when y fails, z is not attempted.
bool PRJKeyPointList::write(SysFile& file) const { return x_.write(file) && y_.write(file) && z_.write(file); }

void PRJKeyPointList::print(std::ostream& out) const {
    const char* const labels[3] = {"x grid ", "y grid ", "z grid "};
    const PRJGridList* const lists[3] = {&x_, &y_, &z_};
    for (int a = 0; a < 3; ++a) {
        out << labels[a] << '\n';
        lists[a]->print(out);
        out << '\n';
    }
}

namespace {
// Without a domain object the list spans a default-constructed box and has no owner. The axis must
// be 1 to 3, as it indexes the arrays below.
PRJGridList domainList(PRJTransfObj* domain, int axis, float spacing) {
    const QARDoubleBox box = domain ? domain->getGlobalBox() : QARDoubleBox();
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    const double lo[3] = {min.x, min.y, min.z};
    const double extent[3] = {size.x, size.y, size.z};
    const auto start = static_cast<float>(lo[axis - 1]);
    // The end is summed in double before it is narrowed, so it does not pick up the rounding of
    // start.
    const auto end = static_cast<float>(lo[axis - 1] + extent[axis - 1]);
    return PRJGridList(start, end, domain, spacing, static_cast<unsigned>(axis), false);
}
}  // namespace

PRJKeyPointList::PRJKeyPointList(PRJTransfObj* domain, const float& spacingX, const float& spacingY,
                                 const float& spacingZ)
    : x_(domainList(domain, 1, spacingX)), y_(domainList(domain, 2, spacingY)), z_(domainList(domain, 3, spacingZ)) {}

PRJKeyPointList::PRJKeyPointList(const GridSpace& space, bool hasFlagsLine)
    : x_(space.lineSet(1), 1, hasFlagsLine), y_(space.lineSet(2), 2, hasFlagsLine), z_(space.lineSet(3), 3, hasFlagsLine) {}

void PRJKeyPointList::addKeyPoints(const float position[3], PRJTransfObj* owner, const PRJGridConstraintP* x,
                                   const PRJGridConstraintP* y, const PRJGridConstraintP* z) {
    if (!position) return;
    const PRJGridConstraintP* constraints[3] = {x, y, z};
    for (int axis = 1; axis <= 3; ++axis) {
        PRJGridList& l = list(axis);
        if (const PRJGridConstraintP* c = constraints[axis - 1])
            l.insertKeyPoint(owner, position[axis - 1], c->getMinimumCellSize());
        else
            l.insertKeyPoint(owner, position[axis - 1]);
    }
}

// These key points have no owner and leave the spacing to the list.
void PRJKeyPointList::addKeyPoints(const float position[3]) {
    if (!position) return;
    for (int axis = 1; axis <= 3; ++axis) list(axis).insertKeyPoint(nullptr, position[axis - 1]);
}

// The box gives a corner and a size, so a minimum of 2 and an extent of 3 become the pair 2 and 5
// on that axis.
void PRJKeyPointList::addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner, float spacing) {
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    const double lo[3] = {min.x, min.y, min.z};
    const double extent[3] = {size.x, size.y, size.z};
    for (int axis = 1; axis <= 3; ++axis) {
        const auto low = static_cast<float>(lo[axis - 1]);
        const auto high = static_cast<float>(lo[axis - 1] + extent[axis - 1]);
        addKeyPointPair(owner, low, high, axis, spacing);
    }
}

void PRJKeyPointList::addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner) { addBoxKeyPoints(box, owner, 0.0f); }

void PRJKeyPointList::addKeyPointPair(PRJTransfObj* owner, const float& low, const float& high, const int& axis,
                                      float spacing) {
    // Without this test `list` would put the points of a bad axis code into z.
    if (axis < 1 || axis > 3) return;
    PRJGridList& l = list(axis);
    l.insertKeyPoint(owner, low, spacing, 0);
    l.insertKeyPoint(owner, high, spacing, 1);
}

bool operator==(const PRJKeyPointList& a, const PRJKeyPointList& b) {
    for (int axis = 1; axis <= 3; ++axis)
        if (a.list(axis) != b.list(axis)) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const PRJKeyPointList& keyPoints) {
    keyPoints.print(out);
    return out;
}

std::ostream& operator<<(std::ostream& out, const PRJGridList& list) {
    list.print(out);
    return out;
}

std::ostream& operator<<(std::ostream& out, const PRJBasePoint& point) {
    point.print(out);
    return out;
}

// The leading :: is needed: inside the class the plain name finds this member, which hides the
// free function, and the call would not compile.
void PRJKeyPointList::applyGridConstraints(const QARBox<double>& box, const PRJGridConstraintP* x,
                                           const PRJGridConstraintP* y, const PRJGridConstraintP* z, GridSpace* space,
                                           const QARBox<double>* reference) {
    ::applyGridConstraints(*this, box, x, y, z, space, reference);
}
