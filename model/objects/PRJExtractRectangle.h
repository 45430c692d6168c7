#ifndef QARCORE_MODEL_OBJECTS_PRJEXTRACTRECTANGLE_H
#define QARCORE_MODEL_OBJECTS_PRJEXTRACTRECTANGLE_H

#include "model/objects/PRJRectangle.h"

class PRJGridConstraintP;
class PRJSupplyRectangleP;

// The extract opening of a flow device (type 64): a plain rectangle that
// carries no attribute. Its localized grid is never nested or cut.
class PRJExtractRectangle : public PRJRectangle {
public:
    static constexpr int typeCode = 64;

    PRJExtractRectangle() = default;
    explicit PRJExtractRectangle(const ReferenceIdentity& identity) : PRJRectangle(identity) {}
    explicit PRJExtractRectangle(const PRJTransfObjRecord& record) : PRJRectangle(record) {}
    PRJExtractRectangle(const ReferenceIdentity& identity, const CGVector& position, const double size[2])
        : PRJRectangle(identity, position, size)
    {
    }
    PRJExtractRectangle(const PRJExtractRectangle& other) = default;
    PRJExtractRectangle& operator=(const PRJExtractRectangle& other) = default;
    ~PRJExtractRectangle() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;
    bool gridSpaceFlag() const override { return false; }
};

// The supply opening of a flow device (type 65). It links the supply
// attribute of its smart part directly, without an attachment; the part
// owns the attribute. Copies share the link; assignment keeps the target's.
class PRJSupplyRectangle : public PRJRectangle {
public:
    static constexpr int typeCode = 65;

    PRJSupplyRectangle() = default;
    explicit PRJSupplyRectangle(const ReferenceIdentity& identity) : PRJRectangle(identity) {}
    explicit PRJSupplyRectangle(const PRJTransfObjRecord& record) : PRJRectangle(record) {}
    PRJSupplyRectangle(const ReferenceIdentity& identity, const CGVector& position, const double size[2])
        : PRJRectangle(identity, position, size)
    {
    }
    PRJSupplyRectangle(const PRJSupplyRectangle& other) = default;
    PRJSupplyRectangle& operator=(const PRJSupplyRectangle& other);
    ~PRJSupplyRectangle() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;
    bool gridSpaceFlag() const override { return false; }
    // The grid constraint of the rectangle's localized grid space, if any.
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;

    void setSupplyAttribute(PRJSupplyRectangleP* attribute) { supplyAttribute = attribute; }
    PRJSupplyRectangleP* getSupplyAttribute() const { return supplyAttribute; }

private:
    PRJSupplyRectangleP* supplyAttribute = nullptr;
};

#endif
