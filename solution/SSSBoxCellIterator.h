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
};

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
