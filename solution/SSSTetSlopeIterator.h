#ifndef QARCORE_SOLUTION_SSSTETSLOPEITERATOR_H
#define QARCORE_SOLUTION_SSSTETSLOPEITERATOR_H

#include "solution/SSSBoxCellIterator.h"

#include <cstdint>

class PRJGrid;
class PRJTet;

// The walk over the cells of a box that a tetrahedron's sloping face, a
// general plane, cuts. It keeps a pointer to the solid and reads its slope
// plane while it walks: the solid must outlive it and stay unchanged.
class SSSAbstTetSlopeIterator : public SSSBoxCellIterator {
public:
    // Takes the grid's cell counts along x and y (none for a null grid),
    // the global axis of the solid's local z and its slope normal.
    SSSAbstTetSlopeIterator(const QARIntBox& box, PRJGrid* grid, const PRJTet* solid);
    SSSAbstTetSlopeIterator(const SSSAbstTetSlopeIterator& other);
    ~SSSAbstTetSlopeIterator() override;

    const SSSCellIndex* nextCell() override;

    int axis0() const { return axis0_; }
    int axis1() const { return axis1_; }
    int axis2() const { return axis2_; }
    const double* getNormal() const { return normal; }
    const PRJTet* getSolid() const { return solid; }

protected:
    int axis0_;
    int axis1_;
    int axis2_;
    int index1;
    int index2;
    int index0;
    PRJGrid* grid;
    double highFractions[3] = {0.0, 0.0, 0.0};
    double lowFractions[3] = {0.0, 0.0, 0.0};
    double openFraction = 0.0;
    double cutArea = 0.0;
    double normal[3] = {0.0, 0.0, 0.0};
    const PRJTet* solid;
    std::uint32_t tracesSlope = 0;
};

// The cells of a box that the slope face cuts; it traces the cut polygon.
class SSSTetSlopeIterator : public SSSAbstTetSlopeIterator {
public:
    SSSTetSlopeIterator(const QARIntBox& box, PRJGrid* grid, const PRJTet* solid);
    SSSTetSlopeIterator(const SSSTetSlopeIterator& other);
    ~SSSTetSlopeIterator() override;

    bool tracesSlopeFace() const { return tracesSlope != 0; }
};

// The cells of a box that lie (almost) wholly inside the solid.
class SSSTetCellIterator : public SSSTetSlopeIterator {
public:
    SSSTetCellIterator(const QARIntBox& box, PRJGrid* grid, const PRJTet* solid);
    SSSTetCellIterator(const SSSTetCellIterator& other);
    ~SSSTetCellIterator() override;
};

#endif
