#ifndef QARCORE_MODEL_OBJECTS_PRJFANPRIMRECTANGLE_H
#define QARCORE_MODEL_OBJECTS_PRJFANPRIMRECTANGLE_H

#include "model/objects/PRJRectangle.h"

class PRJFanP;

// The flat primitive of a fan smart part (type 61): a rectangle carrying the
// part's fan attribute under "fan". A fan may stand tilted about one of its
// axes, so its global and grid-inflation boxes are those of the tilted
// rectangle, flattened onto the side its collapse value names.
class PRJFanPrimRectangle : public PRJRectangle {
public:
    static constexpr int typeCode = 61;

    PRJFanPrimRectangle();
    explicit PRJFanPrimRectangle(const ReferenceIdentity& identity);
    explicit PRJFanPrimRectangle(const PRJTransfObjRecord& record);
    PRJFanPrimRectangle(const ReferenceIdentity& identity, const CGVector& position, const double size[2]);
    PRJFanPrimRectangle(const PRJFanPrimRectangle& other);
    PRJFanPrimRectangle& operator=(const PRJFanPrimRectangle& other) = default;
    ~PRJFanPrimRectangle() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // The box of the tilted rectangle when the fan has a rotation.
    QARDoubleBox getGlobalBox() const override;
    std::ostream& dump(std::ostream& out) const override;
    // The tilted box grown by the inflations of the sides whose flags are set.
    QARDoubleBox getHaloBox() const override;

    void attachFan(PRJFanP* fan);
    void detachFan();
    PRJFanP* getFan() const;

private:
    void declareKinds();
};

#endif
