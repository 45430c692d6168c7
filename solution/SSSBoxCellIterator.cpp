/*
 * Walks the cells of an integer box in order, and converts between axis, face and index codes,
 * mostly by forwarding to the geometry code functions. The walk keeps two positions: `current` is
 * the cell still to come, `cell` the one handed out last. reset() puts `current` back to `start`,
 * and an i below 0 marks the walk as over.
 */
#include "solution/SSSBoxCellIterator.h"

#include "core/AxisCodes.h"
#include "core/QARBox.h"

int SSSCellIndex::component(int axis) const
{
    switch (axis) {
    case 1: return i;
    case 2: return j;
    case 3: return k;
    default: return 0;
    }
}

int& SSSCellIndex::componentRef(int axis)
{
    switch (axis) {
    case 2: return j;
    case 3: return k;
    default: return i;
    }
}

int& SSSCellIndex::componentRefByIndex(int index) { return componentRef(axisCodeOfIndex(index)); }

// The conversions are those of the geometry codes, under the names the
// cell iterators use.
int axisCodeOfIndex(int index) { return indexToAxis(index); }

int axisIndexOfCode(int code) { return axisToIndex(code); }

int modulo3(int a, int b) { return stepAxisIndex(a, b); }

int cycleAxis(int code, int steps) { return stepAxis(code, steps); }

int faceIndexOfCode(int face) { return faceDirectionToIndex(face); }

int faceCodeOfIndex(int index) { return indexToFaceDirection(index); }

// The codes pair up as 1-2, 3-4 and 5-6, so 3 gives 4 and 4 gives 3; anything outside 1 to 6 gives
// 0.
int oppositeFace(int face)
{
    if (face < 1 || face > 6)
        return 0;
    return face % 2 == 1 ? face + 1 : face - 1;
}

int faceOfAxisSide(int code, int side) { return faceDirectionOfSide(code, side); }

std::ostream& operator<<(std::ostream& out, const SSSCellIndex& c)
{
    return out << '(' << c.i << ',' << c.j << ',' << c.k << ')';
}

SSSBoxCellIterator::SSSBoxCellIterator(const QARIntBox& b, int count1, int count2)
    : box(&b), end{b.xmax, b.ymax, b.zmax}, cellCount1(count1), cellCount2(count2)
{
    // An invalid box has no cells.
    start = b.valid ? SSSCellIndex(b.xmin, b.ymin, b.zmin) : SSSCellIndex(-1, -1, -1);
    current = start;
}

SSSBoxCellIterator::SSSBoxCellIterator(const SSSBoxCellIterator& other)
    : box(other.box), current(other.current), start(other.start), end{other.end[0], other.end[1], other.end[2]},
      cellCount1(other.cellCount1), cellCount2(other.cellCount2)
{
}

SSSBoxCellIterator::~SSSBoxCellIterator() = default;

void SSSBoxCellIterator::reset() { current = start; }

const SSSCellIndex* SSSBoxCellIterator::next()
{
    if (current.i < 0)
        return nullptr;
    // The copy must come before the step: the returned pointer refers to it, and the next call
    // overwrites it. A box from (1,1,1) to (2,2,1) gives (1,1,1), (2,1,1), (1,2,1), (2,2,1), then
    // null.
    cell = current;
    if (current.i != end[0]) {
        ++current.i;
    } else if (current.j != end[1]) {
        current.i = start.i;
        ++current.j;
    } else if (current.k != end[2]) {
        current.i = start.i;
        current.j = start.j;
        ++current.k;
    } else {
        current = SSSCellIndex(-1, -1, -1);
    }
    return &cell;
}

const SSSCellIndex* SSSBoxCellIterator::nextCell() { return next(); }
