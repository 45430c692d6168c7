#ifndef QARCORE_MODEL_OBJECTS_PRJCUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJCUBOID_H

#include "model/objects/PRJTransfObj.h"

// The base of every box-shaped object. In its own frame the object is the
// unit cube; the relative transform scales it to the object's extents and
// moves it into place. A cuboid can be collapsed onto a face or its middle
// plane along one axis, which makes it a plate.
class PRJCuboid : public PRJTransfObj {
public:
    PRJCuboid();
    explicit PRJCuboid(const qarserial& serial);
    explicit PRJCuboid(const PRJTransfObjRecord& record);
    // The unit cube scaled by `size` and moved to `position`.
    PRJCuboid(const qarserial& serial, const CGVector& position, const CGVector& size);
    // The serial and name of an exchange identity, whose name field need
    // not be terminated.
    explicit PRJCuboid(const ReferenceIdentity& identity);
    PRJCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size);
    PRJCuboid(const PRJCuboid& other);
    PRJCuboid& operator=(const PRJCuboid& other);
    ~PRJCuboid() override;

    void accept(QARVisitor& visitor) override;
    void moveTo(double x, double y, double z) override;
    void moveToInGlobal(double x, double y, double z) override;
    bool canResize() const override;
    void setSize(double sx, double sy, double sz, int mode) override;
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    bool acceptsChildType(int type) const override;
    QARDoubleBox getLocalBox() const override;
    QARDoubleBox getParentBox() const override;
    QARDoubleBox getGlobalBox() const override;
    bool canCollapse() const override;
    void setCollapse(int collapsedTo, int direction) override;
    void clearCollapse() override;
    int getCollapsedTo() const override;
    int getCollapseDirection() const override;
    int getGlobalCollapseDirection() const override;
    std::ostream& dump(std::ostream& out) const override;
    bool scaleByArea(double& value) const override;

protected:
    static QARDoubleBox unitCube();
    void takeName(const ReferenceIdentity& identity);
    void resize(double sx, double sy, double sz, int mode, bool global);

    std::int32_t collapsedTo = 0;
    std::int32_t collDirn = 1;
};

#endif
