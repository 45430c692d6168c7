#include "smartparts/GOBlockWithHoles.h"

#include <cmath>
#include <memory>
#include <ostream>

#include "model/attributes/PRJProperty.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/SolidFaceAttachments.h"
#include "smartparts/PieceBoxes.h"
#include "smartparts/ProblemList.h"

namespace {

qarserial storedSerialOf(const PRJEntity& entity)
{
    qarserial serial(0, 0, 0, 0);
    return entity.getReferenceSerial(serial);
}

double& component(CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }
double component(const CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

bool takesKind(int code)
{
    return code == SolidFaceAttachments::material || code == SolidFaceAttachments::thermal ||
           code == SolidFaceAttachments::radiation || code == SolidFaceAttachments::surfaceExchange;
}

} // namespace

void GOBlockWithHoles::declareKinds()
{
    // A block with holes carries no surface finish of its own.
    attachmentTable().removeKind("surfacefinish");
}

GOBlockWithHoles::GOBlockWithHoles()
{
    declareKinds();
    validate();
}

GOBlockWithHoles::GOBlockWithHoles(const qarserial& storedSerial) : GOGenericObject(storedSerial)
{
    declareKinds();
    validate();
}

GOBlockWithHoles::GOBlockWithHoles(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry), collapseTo(1)
{
    declareKinds();
    validate();
}

GOBlockWithHoles::GOBlockWithHoles(const GOBlockWithHolesRecord& record)
{
    declareKinds();
    setFromRecord(record);
}

GOBlockWithHoles::GOBlockWithHoles(const PRJTransfObjRecord& geometry, const GOBlockWithHolesRecord& record)
    : GOGenericObject(geometry)
{
    declareKinds();
    setFromRecord(record);
}

GOBlockWithHoles::GOBlockWithHoles(const PRJSolidCuboid& cuboid) : GOGenericObject(storedSerialOf(cuboid))
{
    declareKinds();
    setName(cuboid.getName());
    setStatus(cuboid.getStatus());
    setDeactivated(cuboid.isDeactivated());
    setHidden(cuboid.isHidden());
    setLocalizedGrid(cuboid.getLocalizedGrid());
    attachBlockCorrection(cuboid.getBlockCorrection());
    if (PRJProperty* thermal = cuboid.getAttribute(SolidFaceAttachments::thermal, 0))
        attachAttribute(thermal, 0);
    if (cuboid.getAttributeState(SolidFaceAttachments::material, 0) == SolidFaceAttachments::onObject)
        if (PRJProperty* material = cuboid.getAttribute(SolidFaceAttachments::material, 0))
            attachAttribute(material, 0);
    static const int faceOrder[] = {0, 2, 1, 4, 3, 6, 5};
    for (int face : faceOrder)
        if (cuboid.getAttributeState(SolidFaceAttachments::radiation, face) == SolidFaceAttachments::onObject ||
            cuboid.getAttributeState(SolidFaceAttachments::radiation, face) == SolidFaceAttachments::atFace)
            if (PRJProperty* radiation = cuboid.getAttribute(SolidFaceAttachments::radiation, face))
                attachAttribute(radiation, face);
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (int direction = 1; direction <= 3; ++direction)
        if (PRJGridConstraintP* constraint = cuboid.getGridConstraint(direction, mask))
            attachGridConstraint(constraint, direction);
    for (int face : faceOrder)
        if (cuboid.getAttributeState(SolidFaceAttachments::surfaceExchange, face) == SolidFaceAttachments::onObject ||
            cuboid.getAttributeState(SolidFaceAttachments::surfaceExchange, face) == SolidFaceAttachments::atFace)
            if (PRJProperty* exchange = cuboid.getAttribute(SolidFaceAttachments::surfaceExchange, face))
                attachAttribute(exchange, face);
    if (PRJNotes* notes = cuboid.getNotes())
        setNotes(notes->clone());
    // The cuboid is the unit cube placed by its transform. The block takes
    // the lengths of the transformed unit edges as its size and the
    // transform without that scaling, so that it covers the same box.
    const CGTransform placement = cuboid.getRelativeTransform();
    const CGVector ex = placement.applyToVector(CGVector(1.0, 0.0, 0.0));
    const CGVector ey = placement.applyToVector(CGVector(0.0, 1.0, 0.0));
    const CGVector ez = placement.applyToVector(CGVector(0.0, 0.0, 1.0));
    size = CGVector(ex.length(), ey.length(), ez.length());
    start = CGVector(0.0, 0.0, 0.0);
    auto inverse = [](double s) { return s != 0.0 && std::isfinite(s) ? 1.0 / s : 1.0; };
    transform(CGTransform::makeAxisScaling(inverse(size.x), inverse(size.y), inverse(size.z)));
    transform(placement);
    sizeLengthUnit = static_cast<std::uint32_t>(cuboid.getLengthUnit());
    setLengthUnit(cuboid.getLengthUnit());
    if (cuboid.getCollapsedTo() != 0) {
        collapsed = 1;
        collapseTo = static_cast<std::uint32_t>(cuboid.getCollapsedTo());
        holeDirection = static_cast<std::uint32_t>(cuboid.getCollapseDirection());
    }
    validate();
}

GOBlockWithHoles::GOBlockWithHoles(const GOBlockWithHoles& other)
    : GOGenericObject(other), sizeLengthUnit(other.sizeLengthUnit), size(other.size), start(other.start),
      collapsed(other.collapsed), collapseTo(other.collapseTo), holeDirection(other.holeDirection)
{
    declareKinds();
}

GOBlockWithHoles& GOBlockWithHoles::operator=(const GOBlockWithHoles& other)
{
    if (this == &other)
        return *this;
    copyGeometryFrom(other);
    GOGenericObject::operator=(other);
    return *this;
}

GOBlockWithHoles::~GOBlockWithHoles() = default;

void GOBlockWithHoles::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* GOBlockWithHoles::clone() const
{
    auto* copy = new GOBlockWithHoles(*this);
    copy->renewSerial();
    return copy;
}

std::uint32_t GOBlockWithHoles::isEnclosureWall() const
{
    const PRJTransfObj* owner = getParent();
    return owner && owner->getObjectType() == enclosureType ? 1 : 0;
}

void GOBlockWithHoles::inPlaneAxes(int& u, int& v) const
{
    switch (holeAxis()) {
    case 1:
        u = 2;
        v = 3;
        break;
    case 2:
        u = 1;
        v = 3;
        break;
    default:
        u = 1;
        v = 2;
        break;
    }
}

// A size or start from outside that is no finite number could only give
// boxes without bounds: it counts as a zero size along its axis.
bool GOBlockWithHoles::sizeIsZero(int axis) const
{
    const double s = component(size, axis);
    return nearlyEqual(s, 0.0) || !std::isfinite(s) || !std::isfinite(component(start, axis));
}

std::uint32_t GOBlockWithHoles::validate()
{
    setValid(0);
    if (sizeIsZero(1) || sizeIsZero(2) || sizeIsZero(3))
        return 0;
    setValid(1);
    return 1;
}

int GOBlockWithHoles::checkData(std::vector<std::uint32_t>& problems)
{
    if (isValid())
        return 0;
    ProblemList list(problems);
    for (int axis = 1; axis <= 3; ++axis)
        if (sizeIsZero(axis))
            list.add(static_cast<std::uint32_t>(axis));
    return list.count();
}

void GOBlockWithHoles::cacheSingleBox()
{
    PRJComposite::cacheSingleBox();
    std::vector<PRJTransfObj*> holes;
    getMembers(holes);
    for (PRJTransfObj* hole : holes)
        hole->cacheSingleBox();
}

bool GOBlockWithHoles::acceptsAttachmentKind(int code, int face) const
{
    if (!takesKind(code) || isEnclosureWall())
        return false;
    return face != 7;
}

bool GOBlockWithHoles::attachAttribute(PRJProperty* attribute, int face)
{
    if (!attribute || !takesKind(static_cast<int>(attribute->getType())))
        return false;
    return GOGenericObject::attachAttribute(attribute, face);
}

QARDoubleBox GOBlockWithHoles::fullBox() const
{
    return QARDoubleBox(start.x, start.x + size.x, start.y, start.y + size.y, start.z, start.z + size.z, 0, 3);
}

QARDoubleBox GOBlockWithHoles::getLocalBox() const
{
    if (isValid() != 1)
        return QARDoubleBox();
    QARDoubleBox box = fullBox();
    if (collapsed == 1 && collapseTo != 0) {
        const int axis = holeAxis();
        const double low = box.getMinAlong(axis);
        const double high = box.getMaxAlong(axis);
        const double at = collapseTo == 1 ? low : (collapseTo == 2 ? 0.5 * (low + high) : high);
        CGVector lo = box.getMin();
        CGVector hi = lo;
        hi += box.getSize();
        component(lo, axis) = at;
        component(hi, axis) = at;
        box = QARDoubleBox(lo, hi, 1, axis);
    }
    return box;
}

QARDoubleBox GOBlockWithHoles::getParentBox() const { return fullBox().transformed(getRelativeTransform()); }

QARDoubleBox GOBlockWithHoles::getGlobalBox() const { return fullBox().transformed(getCumulativeTransform()); }

QARDoubleBox GOBlockWithHoles::getAngledGlobalBoxCopy() const
{
    QARDoubleBox box = PRJTransfObj::getGlobalBox();
    std::vector<PRJTransfObj*> parts;
    getChildren(parts);
    getMembers(parts);
    for (const PRJTransfObj* part : parts) {
        const QARDoubleBox halo = part->getHaloBox();
        if (halo.valid)
            box = box.unite(halo);
    }
    return box;
}

bool GOBlockWithHoles::getSingleBox(QARDoubleBox& box, int dimension) const
{
    return unitePieceSingleBoxes(*this, box, dimension);
}

void GOBlockWithHoles::setCollapse(int to, int direction)
{
    collapseTo = static_cast<std::uint32_t>(to);
    collapsed = to != 0 ? 1 : 0;
    holeDirection = static_cast<std::uint32_t>(direction);
    resetCachedBox();
    setExpanded(0);
}

void GOBlockWithHoles::clearCollapse()
{
    collapsed = 0;
    collapseTo = 0;
    resetCachedBox();
    setExpanded(0);
}

void GOBlockWithHoles::applySize(const CGVector& extents)
{
    const CGVector old = size;
    size = CGVector(std::fabs(extents.x), std::fabs(extents.y), std::fabs(extents.z));
    if (validate() == 0) {
        size = old;
        validate();
        return;
    }
    resetCachedBox();
    setExpanded(0);
    refitHoles();
}

void GOBlockWithHoles::setBlockSize(const CGVector& newSize)
{
    size = newSize;
    validate();
    resetCachedBox();
    setExpanded(0);
    refitHoles();
}

void GOBlockWithHoles::setBlockPosition(const CGVector& position)
{
    start = position;
    resetCachedBox();
    setExpanded(0);
    refitHoles();
}

void GOBlockWithHoles::refitHoles()
{
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members)
        if (auto* hole = dynamic_cast<PRJHole*>(member)) {
            hole->applyGeometry();
            hole->setGeometry();
        }
}

void GOBlockWithHoles::copyGeometryFrom(const GOBlockWithHoles& other)
{
    sizeLengthUnit = other.sizeLengthUnit;
    size = other.size;
    start = other.start;
    collapsed = other.collapsed;
    collapseTo = other.collapseTo;
    holeDirection = other.holeDirection;
    resetCachedBox();
}

void GOBlockWithHoles::getRecord(GOBlockWithHolesRecord& record) const
{
    using R = GOBlockWithHolesRecord;
    identitybytes::write(record.data() + R::Identity, this);
    record.setUInt32(R::LengthUnit, sizeLengthUnit);
    for (int axis = 1; axis <= 3; ++axis) {
        const std::size_t at = 8 * static_cast<std::size_t>(axis - 1);
        record.setDouble(R::SizeX + at, component(size, axis));
        record.setDouble(R::PositionX + at, component(start, axis));
    }
    record.setUInt32(R::Collapsed, collapsed);
    record.setUInt32(R::CollapseValue, collapseTo);
    record.setUInt32(R::CollapseDirection, holeDirection);
}

// Re-applies a hole's own record with its own filling, so that it takes the
// block's current geometry.
static void reapplyHoleRecord(PRJHole& hole, PRJHoleRecord& record)
{
    hole.setFromRecord(record, hole.getAttribute(PRJHole::materialCode, 0),
                       hole.getAttribute(PRJHole::resistanceCode, 0));
}

std::uint32_t GOBlockWithHoles::setFromRecord(const GOBlockWithHolesRecord& record)
{
    using R = GOBlockWithHolesRecord;
    sizeLengthUnit = record.getUInt32(R::LengthUnit);
    for (int axis = 1; axis <= 3; ++axis) {
        const std::size_t at = 8 * static_cast<std::size_t>(axis - 1);
        const double s = record.getDouble(R::SizeX + at);
        const double p = record.getDouble(R::PositionX + at);
        component(size, axis) = std::fabs(s);
        component(start, axis) = s < 0.0 ? p + s : p;
    }
    collapsed = record.getUInt32(R::Collapsed);
    collapseTo = record.getUInt32(R::CollapseValue);
    holeDirection = record.getUInt32(R::CollapseDirection);
    resetCachedBox();
    setExpanded(0);
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members)
        if (auto* hole = dynamic_cast<PRJHole*>(member)) {
            PRJHoleRecord own;
            hole->getRecord(own);
            reapplyHoleRecord(*hole, own);
        }
    return validate();
}

bool GOBlockWithHoles::addMember(PRJTransfObj* member)
{
    if (!GOGenericObject::addMember(member))
        return false;
    auto* hole = dynamic_cast<PRJHole*>(member);
    if (!hole)
        return true;
    PRJHoleRecord record;
    hole->getRecord(record);
    if (record.getInt32(PRJHoleRecord::ModelLevel) == 2)
        record.setDouble(PRJHoleRecord::Thickness, component(size, holeAxis()));
    reapplyHoleRecord(*hole, record);
    hole->applyGeometry();
    hole->setGeometry();
    return true;
}

PRJHole* GOBlockWithHoles::addHole(const PRJHoleRecord& given, PRJProperty* material, PRJProperty* resistance)
{
    PRJHoleRecord record = given;
    if (record.getInt32(PRJHoleRecord::ModelLevel) == 2)
        record.setDouble(PRJHoleRecord::Thickness, component(size, holeAxis()));
    auto hole = std::make_unique<PRJHole>();
    if (!hole->setFromRecord(record, material, resistance))
        return nullptr;
    ReferenceIdentity identity = record.getIdentity(PRJHoleRecord::Identity);
    if (!identity.serial.reversed().isNull())
        hole->serial() = identity.serial.reversed();
    hole->setName(identity.name);
    if (!addMember(hole.get()))
        return nullptr;
    PRJHole* added = hole.release();
    added->applyGeometry();
    added->setGeometry();
    return added;
}

void GOBlockWithHoles::dumpGridLists(std::ostream& out, const BlockGridLists& lists)
{
    out << "-------------------------------" << '\n';
    out << "         X Grid List -" << "\n\n";
    for (double value : lists.u)
        out << "             " << value << "\n\n";
    out << '\n';
    out << "         -------------" << '\n';
    out << "         Y Grid List -" << "\n\n";
    for (double value : lists.v)
        out << "             " << value << "\n\n";
    out << "-------------------------------" << '\n';
}
