#ifndef QARCORE_SOLUTION_SSSPRISMSLOPEITERATOR_H
#define QARCORE_SOLUTION_SSSPRISMSLOPEITERATOR_H

#include "solution/SSSBoxCellIterator.h"

class PRJGrid;
class PRJPrism;

// The cells of a grid along an axis (1 x, 2 y, 3 z): one fewer than its
// grid lines; none for a null grid. Shared by the iterators of the sloping
// solids.
int slopeIteratorCellCount(PRJGrid* grid, int axis);

// The walk over the cells of a box that a solid with one sloping face
// parallel to an axis (axis0, the extrusion axis) cuts. The face is a plane
// through planePoint with the outward unit normal `normal`, both global;
// everything per cell is two-dimensional, across axis1 and axis2.
class SSSAbstSlopeIterator : public SSSBoxCellIterator {
public:
    // Takes the grid's cell counts along x and y; a null grid has none.
    SSSAbstSlopeIterator(const QARIntBox& box, PRJGrid* grid, int axis0);
    SSSAbstSlopeIterator(const SSSAbstSlopeIterator& other);
    ~SSSAbstSlopeIterator() override;

    const SSSCellIndex* nextCell() override;

    int axis0() const { return axis0_; }
    int axis1() const { return axis1_; }
    int axis2() const { return axis2_; }
    const double* getNormal() const { return normal; }
    const double* getPlanePoint() const { return planePoint; }
    bool isAntiDiagonal() const { return antiDiagonal != 0; }

protected:
    double normal[3] = {0.0, 0.0, 0.0};
    double planePoint[3] = {0.0, 0.0, 0.0};
    int axis0_;
    int axis1_;
    int axis2_;
    int index1;
    int index2;
    int index0;
    int antiDiagonal = 0;
    double distA = 0.0;
    double distB = 0.0;
    double distRise = 0.0;
    double distC = 0.0;
    double distD = 0.0;
    PRJGrid* grid;
};

// The cells of a box that a prism's sloping face cuts. It copies what it
// needs of the prism (extrusion axis, slope normal, global box) when it is
// built and keeps no pointer to it.
class SSSPrismSlopeIterator : public SSSAbstSlopeIterator {
public:
    SSSPrismSlopeIterator(const QARIntBox& box, PRJGrid* grid, const PRJPrism& prism);
    SSSPrismSlopeIterator(const SSSPrismSlopeIterator& other);
    ~SSSPrismSlopeIterator() override;
};

// The cells of a box that lie wholly inside a prism.
class SSSPrismCellIterator : public SSSPrismSlopeIterator {
public:
    SSSPrismCellIterator(const QARIntBox& box, PRJGrid* grid, const PRJPrism& prism);
    SSSPrismCellIterator(const SSSPrismCellIterator& other);
    ~SSSPrismCellIterator() override;
};

#endif
