#include "smartparts/GOBlockWithHoles.h"

#include <cmath>
#include <memory>

#include "model/attributes/PRJProperty.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJHole.h"
#include "model/objects/SolidFaceAttachments.h"

namespace {

// A block has no sloping face: index 7 is a second name for all faces.
const char* const blockFaceLevels[8] = {"AllFaces", "XHigh", "XLow", "YHigh", "YLow", "ZHigh", "ZLow", "AllFaces"};

SolidFaceAttachments faces(const GOBlockWithHoles& block)
{
    return SolidFaceAttachments(const_cast<GOBlockWithHoles&>(block), blockFaceLevels);
}

qarserial storedSerialOf(const PRJEntity& entity)
{
    qarserial serial(0, 0, 0, 0);
    return entity.getReferenceSerial(serial);
}

double component(const CGVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

} // namespace

GOBlockWithHoles::GOBlockWithHoles() { SolidFaceAttachments::declareKinds(*this); }

GOBlockWithHoles::GOBlockWithHoles(const PRJTransfObjRecord& geometry, const GOBlockWithHolesRecord& record)
    : GOGenericObject(geometry)
{
    SolidFaceAttachments::declareKinds(*this);
    setFromRecord(record);
}

GOBlockWithHoles::GOBlockWithHoles(const PRJSolidCuboid& cuboid) : GOGenericObject(storedSerialOf(cuboid))
{
    SolidFaceAttachments::declareKinds(*this);
    setName(cuboid.getName());
    setStatus(cuboid.getStatus());
    setDeactivated(cuboid.isDeactivated());
    setHidden(cuboid.isHidden());
    setLocalizedGrid(cuboid.getLocalizedGrid());
    // The cuboid is the unit cube placed by its transform; so is the block
    // with its default size and position.
    transform(cuboid.getRelativeTransform());
    if (cuboid.getCollapsedTo() != 0)
        setCollapse(cuboid.getCollapsedTo(), cuboid.getCollapseDirection());
    attachBlockCorrection(cuboid.getBlockCorrection());
    if (cuboid.getAttributeState(SolidFaceAttachments::material, 0) == SolidFaceAttachments::onObject)
        if (PRJProperty* material = cuboid.getAttribute(SolidFaceAttachments::material, 0))
            attachAttribute(material, 0);
    if (PRJProperty* thermal = cuboid.getAttribute(SolidFaceAttachments::thermal, 0))
        attachAttribute(thermal, 0);
    for (int face = 0; face <= 6; ++face)
        for (int code : {SolidFaceAttachments::surface, SolidFaceAttachments::radiation,
                         SolidFaceAttachments::surfaceExchange})
            if (cuboid.getAttributeState(code, face) == SolidFaceAttachments::onObject)
                if (PRJProperty* attribute = cuboid.getAttribute(code, face))
                    attachAttribute(attribute, face);
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (int direction = 1; direction <= 3; ++direction)
        if (PRJGridConstraintP* constraint = cuboid.getGridConstraint(direction, mask))
            attachGridConstraint(constraint, direction);
    if (PRJNotes* notes = cuboid.getNotes())
        setNotes(notes->clone());
}

GOBlockWithHoles::GOBlockWithHoles(const GOBlockWithHoles& other)
    : GOGenericObject(other), blockSize(other.blockSize), blockPosition(other.blockPosition),
      collapsedTo(other.collapsedTo), collDirn(other.collDirn)
{
    SolidFaceAttachments::declareKinds(*this);
}

GOBlockWithHoles::~GOBlockWithHoles() = default;

PRJTransfObj* GOBlockWithHoles::clone() const
{
    auto* copy = new GOBlockWithHoles(*this);
    copy->renewSerial();
    return copy;
}

int GOBlockWithHoles::expand()
{
    // The holes keep themselves fitted to the block; the block has nothing
    // more to build before it is used.
    if (!isExpanded())
        setExpanded(1);
    return 1;
}

std::uint32_t GOBlockWithHoles::countPrimitives() const { return 0; }

QARDoubleBox GOBlockWithHoles::getLocalBox() const
{
    return QARDoubleBox(blockPosition.x, blockPosition.x + blockSize.x, blockPosition.y, blockPosition.y + blockSize.y,
                        blockPosition.z, blockPosition.z + blockSize.z, 0, 3);
}

void GOBlockWithHoles::setCollapse(int to, int direction)
{
    collapsedTo = to;
    collDirn = direction;
    resetCachedBox();
    refitHoles();
}

void GOBlockWithHoles::clearCollapse()
{
    collapsedTo = 0;
    resetCachedBox();
    refitHoles();
}

bool GOBlockWithHoles::acceptsChildType(int type) const { return type == PRJHole::typeCode; }

bool GOBlockWithHoles::acceptsAttachmentKind(int code, int face) const
{
    if (code == SolidFaceAttachments::material || code == SolidFaceAttachments::thermal)
        return true;
    return (code == SolidFaceAttachments::surface || code == SolidFaceAttachments::radiation ||
            code == SolidFaceAttachments::surfaceExchange) &&
           face != 7;
}

bool GOBlockWithHoles::attachAttribute(PRJProperty* attribute, int face)
{
    if (attribute && static_cast<int>(attribute->getType()) == SolidFaceAttachments::material)
        return GOGenericObject::attachAttribute(attribute, face);
    return faces(*this).attach(attribute, face);
}

bool GOBlockWithHoles::detachAttribute(int code, int face)
{
    if (code == SolidFaceAttachments::material)
        return GOGenericObject::detachAttribute(code, face);
    return faces(*this).detach(code, face);
}

PRJProperty* GOBlockWithHoles::getAttribute(int code, int face) const { return faces(*this).get(code, face); }

int GOBlockWithHoles::getAttributeState(int code, int face) const
{
    if (code == SolidFaceAttachments::material)
        return GOGenericObject::getAttributeState(code, face);
    return faces(*this).origin(code, face);
}

void GOBlockWithHoles::attachBlockCorrection(Interface::IEntity* group) { faces(*this).attachBlockCorrection(group); }

void GOBlockWithHoles::detachBlockCorrection() { faces(*this).attachBlockCorrection(nullptr); }

PRJEntity* GOBlockWithHoles::getBlockCorrection() const { return faces(*this).blockCorrection(); }

void GOBlockWithHoles::setBlockSize(const CGVector& size)
{
    blockSize = size;
    resetCachedBox();
    refitHoles();
}

void GOBlockWithHoles::setBlockPosition(const CGVector& position)
{
    blockPosition = position;
    resetCachedBox();
    refitHoles();
}

void GOBlockWithHoles::refitHoles()
{
    std::vector<PRJTransfObj*> holes;
    getMembers(holes);
    for (PRJTransfObj* member : holes)
        if (auto* hole = dynamic_cast<PRJHole*>(member)) {
            hole->applyGeometry();
            hole->setGeometry();
        }
    setExpanded(0);
}

void GOBlockWithHoles::getRecord(GOBlockWithHolesRecord& record) const
{
    identitybytes::write(record.data() + GOBlockWithHolesRecord::Identity, this);
    for (int i = 0; i < 3; ++i) {
        record.setDouble(GOBlockWithHolesRecord::SizeX + 8 * i, component(blockSize, i));
        record.setDouble(GOBlockWithHolesRecord::PositionX + 8 * i, component(blockPosition, i));
    }
    record.setInt32(GOBlockWithHolesRecord::Collapsed, collapsedTo != 0 ? 1 : 0);
    record.setInt32(GOBlockWithHolesRecord::CollapseValue, collapsedTo);
    record.setInt32(GOBlockWithHolesRecord::CollapseDirection, collDirn);
}

bool GOBlockWithHoles::setFromRecord(const GOBlockWithHolesRecord& record)
{
    using R = GOBlockWithHolesRecord;
    double size[3];
    double position[3];
    for (int i = 0; i < 3; ++i) {
        size[i] = record.getDouble(R::SizeX + 8 * static_cast<std::size_t>(i));
        position[i] = record.getDouble(R::PositionX + 8 * static_cast<std::size_t>(i));
        if (!std::isfinite(size[i]) || size[i] < 0.0 || !std::isfinite(position[i]))
            return false;
    }
    const int direction = record.getInt32(R::CollapseDirection);
    blockSize = CGVector(size[0], size[1], size[2]);
    blockPosition = CGVector(position[0], position[1], position[2]);
    collDirn = direction >= 1 && direction <= 3 ? direction : 3;
    collapsedTo = record.getInt32(R::Collapsed) == 1 ? record.getInt32(R::CollapseValue) : 0;
    resetCachedBox();
    refitHoles();
    return true;
}

PRJHole* GOBlockWithHoles::addHole(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance)
{
    auto hole = std::make_unique<PRJHole>();
    if (!hole->setFromRecord(record, material, resistance))
        return nullptr;
    ReferenceIdentity identity = record.getIdentity(0);
    if (!identity.serial.isNull())
        hole->serial() = identity.serial.reversed();
    hole->setName(identity.name);
    PRJHole* added = hole.release();
    addMember(added);
    added->applyGeometry();
    added->setGeometry();
    return added;
}
