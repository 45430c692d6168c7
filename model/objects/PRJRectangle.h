#ifndef QARCORE_MODEL_OBJECTS_PRJRECTANGLE_H
#define QARCORE_MODEL_OBJECTS_PRJRECTANGLE_H

#include "model/objects/PRJTransfObj.h"

struct ReferenceIdentity;

// The base of the flat rectangular objects (the fan, fixed-flow, extract,
// supply and region rectangles): the unit square x, y in [0, 1] at z = 0 of
// the object's frame, placed by its transforms. Resizing never changes the
// extent across the square's plane. A rectangle carries the collapse value
// and direction of a cuboid, which its smart part uses to flatten a tilted
// primitive onto one side; new rectangles have value 1 and direction 0.
class PRJRectangle : public PRJTransfObj {
public:
    PRJRectangle();
    explicit PRJRectangle(const qarserial& serial);
    explicit PRJRectangle(const ReferenceIdentity& identity);
    explicit PRJRectangle(const PRJTransfObjRecord& record);
    // The square scaled to size[0] by size[1] and moved to the position, so
    // that it spans position to position plus size in x and y.
    PRJRectangle(const qarserial& serial, const CGVector& position, const double size[2]);
    PRJRectangle(const ReferenceIdentity& identity, const CGVector& position, const double size[2]);
    PRJRectangle(const PRJRectangle& other);
    PRJRectangle& operator=(const PRJRectangle& other);
    ~PRJRectangle() override;

    void accept(QARVisitor& visitor) override;
    bool canResize() const override { return true; }
    // The two in-plane extents; a nearly-zero request keeps its extent.
    void setSize(double sx, double sy, double sz, int mode) override;
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    QARDoubleBox getLocalBox() const override;
    bool canCollapse() const override { return true; }
    void setCollapse(int collapsedTo, int direction) override;
    void clearCollapse() override;
    int getCollapsedTo() const override { return collapsedTo; }
    int getCollapseDirection() const override { return collDirn; }
    std::ostream& dump(std::ostream& out) const override;

    // The area of the face across the flat axis of the box in the parent
    // frame; 0 in a de-activated container.
    float getArea() const;

protected:
    static QARDoubleBox unitSquare();
    void placeSquare(const CGVector& position, const double size[2]);

    std::int32_t collapsedTo = 1;
    std::int32_t collDirn = 0;
};

#endif
