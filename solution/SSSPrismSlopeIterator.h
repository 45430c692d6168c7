#ifndef QARCORE_SOLUTION_SSSPRISMSLOPEITERATOR_H
#define QARCORE_SOLUTION_SSSPRISMSLOPEITERATOR_H

#include "solution/SSSBoxCellIterator.h"

#include <cstdint>

class PRJGrid;
class PRJPrism;

// The cells of a grid along an axis (1 x, 2 y, 3 z); none for a null grid.
// Shared by the iterators of the sloping solids.
int slopeIteratorCellCount(const PRJGrid* grid, int axis);

// The walk over the cells of a box that a solid with one sloping face
// parallel to an axis (axis0, the extrusion axis) cuts. The face is a plane
// through planePoint with the outward unit normal `normal`, both global, so
// everything per cell is two-dimensional, across axis1 and axis2. The
// signed distance of a point to the face is negative inside the solid.
//
// Of a cell's four corners across axis1 and axis2, A and B are the two at
// which the distance is smallest and largest, C and D the other two; which
// corner is which follows the sign of normal[index1] x normal[index2].
class SSSAbstSlopeIterator : public SSSBoxCellIterator {
public:
    // Takes the grid's cell counts along x and y; a null grid walks nothing.
    SSSAbstSlopeIterator(const QARIntBox& box, PRJGrid* grid, int axis0);
    SSSAbstSlopeIterator(const SSSAbstSlopeIterator& other);
    ~SSSAbstSlopeIterator() override;

    // The box walk; every cell handed out has its distances computed.
    const SSSCellIndex* next() override;
    // The next cell that qualifies (cut for a slope iterator).
    const SSSCellIndex* nextCell() override;
    // The corner distances of the cell last handed out.
    virtual void computeCell();
    virtual bool isInside() const = 0;
    virtual bool isOutside() const = 0;
    virtual bool isCut() const;
    // The open (non-negative side) fraction of the cell's high (low) face
    // normal to each axis, by axis index.
    virtual void highFaceFractions(double (&out)[3]) const;
    virtual void lowFaceFractions(double (&out)[3]) const;
    // Whether the slope crosses the cell's high (low) face normal to an
    // axis; never for axis0 or a code that is no axis.
    virtual bool crossesHighFace(int axis) const;
    virtual bool crossesLowFace(int axis) const;
    // How the slope runs through the cell: (kind, axis, axis).
    virtual void cutKind(std::uint32_t (&out)[3]) const;
    virtual int axis1() const { return axis1_; }
    virtual int axis2() const { return axis2_; }
    virtual int axis0() const { return axis0_; }

    const double* getNormal() const { return normal; }
    const double* getPlanePoint() const { return planePoint; }
    bool isAntiDiagonal() const { return antiDiagonal != 0; }
    double getDistA() const { return distA; }
    double getDistB() const { return distB; }
    double getDistC() const { return distC; }
    double getDistD() const { return distD; }
    double getDistRise() const { return distRise; }

protected:
    // The distance at a corner, by its side along axis1 and along axis2.
    double corner(bool high1, bool high2) const;
    // Low and high face of the current cell along an axis, the high face
    // extrapolated by the last cell's width past the grid's end.
    void cellFaces(int axis, double& lo, double& hi) const;
    // A solid whose normal is zero or not finite has no face to cut with
    // and no inside: it yields no cell.
    bool hasUsableNormal() const;

    double normal[3] = {0.0, 0.0, 0.0};
    double planePoint[3] = {0.0, 0.0, 0.0};
    int axis0_;
    int axis1_;
    int axis2_;
    int index1;
    int index2;
    int index0;
    std::int32_t antiDiagonal = 0;
    double distA = 0.0;
    double distB = 0.0;
    double distRise = 0.0;
    double distC = 0.0;
    double distD = 0.0;
    PRJGrid* grid;
    // The current cell has its faces in order (false before the first
    // cell is computed).
    bool cellUsable = false;
};

// The cells of a box that a prism's sloping face cuts, with the open
// fractions of their faces and volume and the area of the slope in them. It
// copies what it needs of the prism (extrusion axis, slope normal, global
// box) when it is built and keeps no pointer to it.
class SSSPrismSlopeIterator : public SSSAbstSlopeIterator {
public:
    SSSPrismSlopeIterator(const QARIntBox& box, PRJGrid* grid, const PRJPrism& prism);
    SSSPrismSlopeIterator(const SSSPrismSlopeIterator& other);
    // A copy standing at the given cell, with that cell computed.
    SSSPrismSlopeIterator(const SSSPrismSlopeIterator& other, const SSSCellIndex& at);
    ~SSSPrismSlopeIterator() override;

    bool isInside() const override;
    bool isOutside() const override;
    void highFaceFractions(double (&out)[3]) const override;
    void lowFaceFractions(double (&out)[3]) const override;
    virtual double slopeArea() const;
    virtual double volumeFraction() const;
    // The open fraction of a face normal to axis0 from the low and high
    // fraction triples.
    virtual double endFaceFraction(const double (&low)[3], const double (&high)[3]) const;
};

// The cells of a box that lie wholly inside a prism.
class SSSPrismCellIterator : public SSSPrismSlopeIterator {
public:
    SSSPrismCellIterator(const QARIntBox& box, PRJGrid* grid, const PRJPrism& prism);
    SSSPrismCellIterator(const SSSPrismCellIterator& other);
    SSSPrismCellIterator(const SSSPrismCellIterator& other, const SSSCellIndex& at);
    ~SSSPrismCellIterator() override;

    const SSSCellIndex* nextCell() override;
};

#endif
