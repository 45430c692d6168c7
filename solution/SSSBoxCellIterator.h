#ifndef QARCORE_SOLUTION_SSSBOXCELLITERATOR_H
#define QARCORE_SOLUTION_SSSBOXCELLITERATOR_H

#include <ostream>

class QARIntBox;

// One grid cell by its indices along x, y and z.
struct SSSCellIndex {
    int i = 0;
    int j = 0;
    int k = 0;

    SSSCellIndex() = default;
    SSSCellIndex(int a, int b, int c) : i(a), j(b), k(c) {}
    // i for axis 1, j for 2, k for 3; 0 for any other code.
    int component(int axis) const;
    // The index along an axis code, for writing; any other code reaches i,
    // so a bad code never addresses memory outside the triple.
    int& componentRef(int axis);
    // The same by axis index 0 to 2.
    int& componentRefByIndex(int index);
};

// Axis codes are 1 x, 2 y, 3 z (0 none); an axis index is the code minus 1.
// Face codes 1 to 6 pair the high and low faces normal to x, y and z: the
// odd code of a pair is the high face.
int axisCodeOfIndex(int index);
int axisIndexOfCode(int code);
// The axis code `steps` places further in the cycle x, y, z, x.
int cycleAxis(int code, int steps);
// (a + b) modulo 3, never negative.
int modulo3(int a, int b);
int faceIndexOfCode(int face);
int faceCodeOfIndex(int index);
int oppositeFace(int face);
// The face on the low (side 1) or high (side 3) side of an axis.
int faceOfAxisSide(int code, int side);

std::ostream& operator<<(std::ostream& out, const SSSCellIndex& cell);

// Walks every cell of an integer box once, both bounds inclusive, with i
// running fastest, then j, then k. The box is not owned and must outlive
// the iterator. The base of the iterators of sloping solids, which skip
// cells in nextCell.
class SSSBoxCellIterator {
public:
    SSSBoxCellIterator(const QARIntBox& box, int cellCount1, int cellCount2);
    SSSBoxCellIterator(const SSSBoxCellIterator& other);
    SSSBoxCellIterator& operator=(const SSSBoxCellIterator&) = delete;
    virtual ~SSSBoxCellIterator();

    virtual void reset();
    // The next cell, or null when the walk is over.
    virtual const SSSCellIndex* next();
    virtual const SSSCellIndex* nextCell();

    int getCellCount1() const { return cellCount1; }
    int getCellCount2() const { return cellCount2; }

protected:
    const QARIntBox* box;
    SSSCellIndex current;
    SSSCellIndex start;
    int end[3];
    int cellCount1;
    int cellCount2;
    SSSCellIndex cell;
};

#endif
