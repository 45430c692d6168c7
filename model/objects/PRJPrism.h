#ifndef QARCORE_MODEL_OBJECTS_PRJPRISM_H
#define QARCORE_MODEL_OBJECTS_PRJPRISM_H

#include "model/objects/PRJTransfObj.h"

// The base of the prism solid: in its own frame the half of the unit cube
// with x + y <= 1, a right triangular prism running along local z whose
// sloping face x + y = 1 has the outward normal (1, 1, 0). The prism keeps
// no geometry of its own: everything it answers is computed from its
// transforms when asked.
class PRJPrism : public PRJTransfObj {
public:
    PRJPrism();
    explicit PRJPrism(const qarserial& serial);
    explicit PRJPrism(const PRJTransfObjRecord& record);
    // The unit cube scaled by the size, then moved to the position.
    PRJPrism(const qarserial& serial, const CGVector& position, const CGVector& size);
    PRJPrism(const PRJPrism& other);
    PRJPrism& operator=(const PRJPrism& other);
    ~PRJPrism() override;

    void accept(QARVisitor& visitor) override;
    bool canResize() const override { return true; }
    // A nearly-zero extent keeps the current one; a negative one mirrors.
    void setSize(double sx, double sy, double sz, int mode) override;
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;

    // The unit outward normal of the sloping face in the parent frame and
    // in global coordinates; the zero vector for a degenerate placement.
    CGVector getSlopeNormalInParent() const;
    CGVector getSlopeNormal() const;
    // The normal an unrotated, unmirrored prism of the same axis scales has.
    CGVector getScaledSlopeNormal() const;
    // The sloping face, the two right-angled sides and the two ends. A
    // prism turned so that its extrusion runs along no parent axis is
    // measured through its own extents instead of its box.
    double getSurfaceArea() const;

    // The corners that fix the sloping face, in order.
    static const CGVector slopeCorners[3];
};

#endif
