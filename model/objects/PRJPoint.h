#ifndef QARCORE_MODEL_OBJECTS_PRJPOINT_H
#define QARCORE_MODEL_OBJECTS_PRJPOINT_H

#include "model/objects/PRJTransfObj.h"

struct ReferenceIdentity;

// The base of the objects that mark one location and have no extent (the
// monitor point and the wire point). Its box is the zero box at its own
// origin, so its position is the origin of its frame in the parent's
// coordinates. A point is always visited, whatever the running product.
class PRJPoint : public PRJTransfObj {
public:
    PRJPoint();
    explicit PRJPoint(const qarserial& serial);
    // A null serial gets a new one.
    explicit PRJPoint(const ReferenceIdentity& identity);
    // Placed at the position in the parent frame.
    PRJPoint(const ReferenceIdentity& identity, const CGVector& position);
    explicit PRJPoint(const PRJTransfObjRecord& record);
    PRJPoint(const PRJPoint& other);
    PRJPoint& operator=(const PRJPoint& other);
    ~PRJPoint() override;

    void accept(QARVisitor& visitor) override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;

    // The position in the parent frame, in single precision.
    void getPosition(float position[3]) const;
};

#endif
