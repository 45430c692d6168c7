/*
 * Implements a flat rectangle as the unit square in local z = 0, sized and placed by its
 * transform. Both resize calls first find the axis on which the rectangle is flat and hand it to
 * AnchoredResize as the fixed one. The area is read from the box in the parent frame. A collapse
 * value and direction are stored alongside, without touching the geometry.
 */
#include "model/objects/PRJRectangle.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/AnchoredResize.h"
#include "model/objects/IdentityName.h"

namespace {

// The flat axis of a box, 0 when it is not flat.
int flatAxisOf(const QARDoubleBox& box) { return box.collapsed ? static_cast<int>(box.collapseDirection) : 0; }

void resizeFlat(PRJRectangle& rectangle, double sx, double sy, double sz, int mode, bool global)
{
    AnchoredResize resize;
    // The flat axis must come from the same frame as the sizes: under a turned parent, a rectangle
    // flat in x there may be flat in y globally.
    resize.fixedAxis = flatAxisOf(global ? rectangle.getGlobalBox() : rectangle.getParentBox());
    resize.apply(rectangle, sx, sy, sz, mode, global);
}

} // namespace

PRJRectangle::PRJRectangle() = default;

PRJRectangle::PRJRectangle(const qarserial& serial) : PRJTransfObj(serial) {}

PRJRectangle::PRJRectangle(const ReferenceIdentity& identity) : PRJTransfObj(identity.serial.reversed())
{
    takeIdentityName(*this, identity);
}

PRJRectangle::PRJRectangle(const PRJTransfObjRecord& record) : PRJTransfObj(record) {}

PRJRectangle::PRJRectangle(const qarserial& serial, const CGVector& position, const double size[2])
    : PRJTransfObj(serial)
{
    placeSquare(position, size);
}

PRJRectangle::PRJRectangle(const ReferenceIdentity& identity, const CGVector& position, const double size[2])
    : PRJRectangle(identity)
{
    placeSquare(position, size);
}

PRJRectangle::PRJRectangle(const PRJRectangle& other) = default;

PRJRectangle& PRJRectangle::operator=(const PRJRectangle& other)
{
    if (this == &other)
        return *this;
    PRJTransfObj::operator=(other);
    // The base assignment knows nothing of these two fields, so they are copied here.
    collapsedTo = other.collapsedTo;
    collDirn = other.collDirn;
    return *this;
}

PRJRectangle::~PRJRectangle() = default;

void PRJRectangle::placeSquare(const CGVector& position, const double size[2])
{
    // The z scale stays 1 because the square is already flat; a 0 would make the transform
    // singular.
    transform(CGTransform::compose(CGTransform::makeAxisScaling(size[0], size[1], 1.0),
                                   CGTransform::makeTranslation(position)));
}

void PRJRectangle::accept(QARVisitor& visitor) { visitor.visit(this); }

void PRJRectangle::setSize(double sx, double sy, double sz, int mode) { resizeFlat(*this, sx, sy, sz, mode, false); }

void PRJRectangle::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    resizeFlat(*this, sx, sy, sz, mode, true);
}

QARDoubleBox PRJRectangle::unitSquare() { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 1, 3); }

QARDoubleBox PRJRectangle::getLocalBox() const { return unitSquare(); }

void PRJRectangle::setCollapse(int value, int direction)
{
    collapsedTo = value;
    collDirn = direction;
}

// The direction keeps its last value; only the collapse value goes back to 0.
void PRJRectangle::clearCollapse() { collapsedTo = 0; }

std::ostream& PRJRectangle::dump(std::ostream& out) const { return PRJTransfObj::dump(out); }

float PRJRectangle::getArea() const
{
    const PRJTransfObj* container = getParent();
    // A rectangle in a deactivated container counts as having no area, whatever its size.
    if (container && container->isDeactivated() == 1)
        return 0.0f;
    const QARDoubleBox box = getParentBox();
    const int axis = flatAxisOf(box);
    // A rectangle of 2 by 0.5 facing y has a box of 2 by 0 by 0.5, so axis 2 gives an area of 1. A
    // box with no flat axis is measured across axis 3.
    return static_cast<float>(box.faceArea(axis == 0 ? 3 : axis));
}
