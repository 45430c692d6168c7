#ifndef QARCORE_MODEL_OBJECTS_PRJSLOPINGPLATE_H
#define QARCORE_MODEL_OBJECTS_PRJSLOPINGPLATE_H

#include "model/objects/FacedSolid.h"

// The thin sloping plate (type 66): in its own frame the rectangle on the
// diagonal plane y = z of the unit cube, rising from the edge y = z = 0 to
// y = z = 1 over the whole x range, with two sides, "ZHigh" and "ZLow". It
// carries the attributes of a solid and keeps the thickness its smart part
// gives it, which none of its own operations reads.
class PRJSlopingPlate : public FacedSolid<PRJTransfObj> {
public:
    static constexpr int typeCode = 66;

    PRJSlopingPlate();
    explicit PRJSlopingPlate(const qarserial& serial);
    explicit PRJSlopingPlate(const PRJTransfObjRecord& record);
    PRJSlopingPlate(const qarserial& serial, const CGVector& position, const CGVector& size);
    PRJSlopingPlate(const PRJSlopingPlate& other);
    PRJSlopingPlate& operator=(const PRJSlopingPlate& other);
    ~PRJSlopingPlate() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    // A zero extent flattens the plate along that axis; an axis already
    // flat keeps its extent, having no scale left to undo.
    void setSize(double sx, double sy, double sz, int mode) override;
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;

    // The unit normal of the plate, towards its "ZHigh" side, in the parent
    // frame and carried into global coordinates. A mirroring placement
    // turns it to the other side.
    CGVector getSlopeNormalInParent() const;
    CGVector getSlopeNormal() const;

    double getThickness() const { return thickness; }
    void setThickness(double value) { thickness = value; }

    SolidFaceAttachments::FaceLevels faceLevels() const override;
    static const char* faceLevelName(int face);

protected:
    bool takesFaceKindsAt(int) const override { return true; }

private:
    void declareKinds();

    double thickness = 0.0;
};

#endif
