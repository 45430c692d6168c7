#ifndef QARCORE_MODEL_OBJECTS_PRJTET_H
#define QARCORE_MODEL_OBJECTS_PRJTET_H

#include "model/objects/AnchoredResize.h"
#include "model/objects/PRJTransfObj.h"

#include <memory>
#include <vector>

class CGPlane;
class PRJGrid;

// The base of the two tetrahedral solids. In its own frame the solid is the
// part of the unit cube on the inner side of a slope plane through three
// cube corners: x + y + z <= 1 for the solid tetrahedron (type 7, and any
// code but 8), x + y + z <= 2 for the inverted one (type 8). Both slope
// normals point along local (1, 1, 1), out of the solid.
//
// The slope plane is kept in global coordinates and brought up to date
// after every change of the solid's placement; the cell iterators read it.
// A solid made without a placement has the empty plane until it is first
// moved or placed in a container.
class PRJTet : public PRJTransfObj {
public:
    static constexpr int solidTetType = 7;
    static constexpr int invertedTetType = 8;

    PRJTet();
    explicit PRJTet(const qarserial& serial);
    // The type is the record's object-type word.
    explicit PRJTet(const PRJTransfObjRecord& record);
    // The unit cube scaled by the size, then moved to the position; the
    // slope plane is valid on return.
    PRJTet(const qarserial& serial, const CGVector& position, const CGVector& size, int type);
    // The slope plane is copied; the grid crossings are not.
    PRJTet(const PRJTet& other);
    // Copies the type and the placement; the plane stays as it was.
    PRJTet& operator=(const PRJTet& other);
    ~PRJTet() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return objectType; }
    bool canResize() const override { return true; }
    // A nearly-zero extent keeps the current one; a negative one mirrors.
    void setSize(double sx, double sy, double sz, int mode) override;
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    // The face index is carried into the solid's frame for the per-face
    // kinds; material and thermal attribute belong to the whole solid.
    PRJProperty* getAttributeForGlobalFace(int code, int globalFace) const override;
    // Null without a grid that is a project grid.
    void makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                          GeomGridInterface* grid) const override;
    void makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                           GeomGridInterface* grid) const override;
    QARDoubleBox getLocalBox() const override;
    // Recomputes the slope plane.
    void onTransformChanged() override;

    // Two values that the library stores, copies and hands out for the
    // host; the concrete solids keep them.
    virtual void setFirstValue(float value);
    virtual float getFirstValue() const;
    virtual void setSecondValue(float value);
    virtual float getSecondValue() const;
    virtual PRJProperty* getMaterial() const;

    // The unit outward normal of the slope face in global coordinates and
    // in the parent frame; reversed back when the placement mirrors.
    CGVector getSlopeNormal() const { return normalUnder(getCumulativeTransform()); }
    CGVector getSlopeNormalInParent() const { return normalUnder(getRelativeTransform()); }
    // The slope plane in global coordinates, as of the last placement.
    const CGPlane& slopePlane() const { return *slopePlane_; }
    void updateSlopePlane();
    // The slope face and the faces on the box's sides.
    double getSurfaceArea() const;
    // Where the slope plane crosses the grid lines over the solid's index
    // box: one value per z line (j outer, i inner), per x line (j outer, k
    // inner) and per y line (i outer, k inner); -1e10 where a line misses.
    // False, with all three lists empty, when the index box does not lie in
    // the grid or the lists would be too long to hold.
    bool computeGridIntersections(PRJGrid& grid);
    const std::vector<double>& getXLineCrossings() const { return xCrossings; }
    const std::vector<double>& getYLineCrossings() const { return yCrossings; }
    const std::vector<double>& getZLineCrossings() const { return zCrossings; }

    // The slope corners of a type, in order p0, p1, p2.
    static void slopeCorners(int type, CGVector (&corners)[3])
    {
        const bool inverted = type == invertedTetType;
        corners[0] = inverted ? CGVector(0.0, 1.0, 1.0) : CGVector(1.0, 0.0, 0.0);
        corners[1] = inverted ? CGVector(1.0, 0.0, 1.0) : CGVector(0.0, 1.0, 0.0);
        corners[2] = inverted ? CGVector(1.0, 1.0, 0.0) : CGVector(0.0, 0.0, 1.0);
    }

protected:
    std::int32_t objectType = solidTetType;

private:
    CGVector normalUnder(const CGTransform& t) const
    {
        CGVector corners[3];
        slopeCorners(getObjectType(), corners);
        return slopeNormalOf(t, corners[0], corners[1], corners[2], true);
    }

    std::unique_ptr<CGPlane> slopePlane_;
    std::vector<double> xCrossings;
    std::vector<double> yCrossings;
    std::vector<double> zCrossings;
};

#endif
