/*
 * Implements an object that is a bare location: its local box is the single point at its origin,
 * and the inherited transform alone decides where that point lies.
 */
#include "model/objects/PRJPoint.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityName.h"

PRJPoint::PRJPoint() = default;

PRJPoint::PRJPoint(const qarserial& serial) : PRJTransfObj(serial) {}

PRJPoint::PRJPoint(const ReferenceIdentity& identity) : PRJTransfObj(identity.serial.reversed())
{
    takeIdentityName(*this, identity);
}

PRJPoint::PRJPoint(const ReferenceIdentity& identity, const CGVector& position) : PRJPoint(identity)
{
    // The delegated constructor has already set serial and name, so only the placement is left to
    // do.
    moveTo(position.x, position.y, position.z);
}

PRJPoint::PRJPoint(const PRJTransfObjRecord& record) : PRJTransfObj(record) {}

PRJPoint::PRJPoint(const PRJPoint& other) = default;

PRJPoint& PRJPoint::operator=(const PRJPoint& other)
{
    if (this != &other)
        PRJTransfObj::operator=(other);
    return *this;
}

PRJPoint::~PRJPoint() = default;

void PRJPoint::accept(QARVisitor& visitor) { visitor.visit(this); }

QARDoubleBox PRJPoint::getLocalBox() const
{
    QARDoubleBox box(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 3);
    // Set by hand, so the flag does not depend on how the constructor treats a box without extent.
    box.valid = 1;
    return box;
}

std::ostream& PRJPoint::dump(std::ostream& out) const { return PRJTransfObj::dump(out); }

void PRJPoint::getPosition(float position[3]) const
{
    // Minimum and maximum coincide for a point, so the low corner is the position itself.
    const QARDoubleBox box = getParentBox();
    position[0] = static_cast<float>(box.xmin);
    position[1] = static_cast<float>(box.ymin);
    position[2] = static_cast<float>(box.zmin);
}
