#ifndef QARCORE_SOLUTION_SSSTETSLOPEITERATOR_H
#define QARCORE_SOLUTION_SSSTETSLOPEITERATOR_H

#include "core/CGVector.h"
#include "solution/SSSBoxCellIterator.h"

#include <cstdint>

class CGPlane;
class PRJGrid;
class PRJTet;

// The edge of a cell where two faces meet (faces 0 to 5: 2 x axis index
// for the low face, one more for the high face), in either order; -1 when
// the faces do not meet.
int edgeOfFaces(int f, int g);

// The walk over the cells of a box that a tetrahedron's sloping face, a
// general plane, cuts. For every cell it samples the open (fluid-side)
// fractions of the six faces and of the volume along lines through the
// cell. It keeps a pointer to the solid and reads its slope plane while it
// walks: the solid must outlive it and stay unchanged.
class SSSAbstTetSlopeIterator : public SSSBoxCellIterator {
public:
    // Takes the grid's cell counts along x and y, the global axis of the
    // solid's local z and its slope normal. A null grid or solid walks
    // nothing.
    SSSAbstTetSlopeIterator(const QARIntBox& box, PRJGrid* grid, const PRJTet* solid);
    SSSAbstTetSlopeIterator(const SSSAbstTetSlopeIterator& other);
    ~SSSAbstTetSlopeIterator() override;

    // The box walk; every cell handed out has its fractions computed.
    const SSSCellIndex* next() override;
    // The next cell that qualifies (cut for a slope iterator).
    const SSSCellIndex* nextCell() override;
    virtual void computeCell();
    virtual bool isInside() const = 0;
    virtual bool isOutside() const = 0;
    virtual bool isCut() const;
    virtual void highFaceFractions(double (&out)[3]) const;
    virtual void lowFaceFractions(double (&out)[3]) const;
    // The slope's face crossings are not tracked for a general plane.
    virtual bool crossesHighFace(int axis) const;
    virtual bool crossesLowFace(int axis) const;
    virtual int axis1() const { return axis1_; }
    virtual int axis2() const { return axis2_; }
    virtual int axis0() const { return axis0_; }

    const double* getNormal() const { return normal; }
    const PRJTet* getSolid() const { return solid; }
    double getOpenFraction() const { return openFraction; }
    // The polygon in which the plane cuts the cell last traced, in walking
    // order.
    int getCutPointCount() const { return cutPointCount; }
    const CGVector* getCutPoints() const { return cutPoints; }

protected:
    enum class EdgeState : std::uint8_t { Untested, Missed, Hit };

    bool walks() const;
    // Where the plane crosses edge k of the cell: k on a hit; -1 when the
    // edge lies wholly on the open side, -2 on the solid side; -3 for an
    // edge already found missed.
    int testEdge(int f, int g);
    void traceCutPolygon(int startEdge);
    // The blocked area of one face or slice of ten parallel sample lines.
    double blockedArea(int fixedIndex, double fixedValue, int alongIndex, int acrossIndex, double step) const;
    void setAllFractions(double value);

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

    // The current cell: low face and size by axis index.
    double lo[3] = {0.0, 0.0, 0.0};
    double size[3] = {0.0, 0.0, 0.0};
    EdgeState edges[12] = {};
    // A start point and at most one point per step of the trace.
    CGVector cutPoints[8];
    int cutPointCount = 0;
};

// The cells of a box that the slope face cuts; it traces the cut polygon.
class SSSTetSlopeIterator : public SSSAbstTetSlopeIterator {
public:
    SSSTetSlopeIterator(const QARIntBox& box, PRJGrid* grid, const PRJTet* solid);
    SSSTetSlopeIterator(const SSSTetSlopeIterator& other);
    // A copy standing at the given cell, with that cell computed.
    SSSTetSlopeIterator(const SSSTetSlopeIterator& other, const SSSCellIndex& at);
    ~SSSTetSlopeIterator() override;

    bool isInside() const override;
    bool isOutside() const override;
    virtual float slopeArea() const;
    virtual float volumeFraction() const;

    bool tracesSlopeFace() const { return tracesSlope != 0; }
};

// The cells of a box that lie (almost) wholly inside the solid.
class SSSTetCellIterator : public SSSTetSlopeIterator {
public:
    SSSTetCellIterator(const QARIntBox& box, PRJGrid* grid, const PRJTet* solid);
    SSSTetCellIterator(const SSSTetCellIterator& other);
    SSSTetCellIterator(const SSSTetCellIterator& other, const SSSCellIndex& at);
    ~SSSTetCellIterator() override;

    const SSSCellIndex* nextCell() override;
};

#endif
