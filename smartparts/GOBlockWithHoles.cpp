#include "smartparts/GOBlockWithHoles.h"

#include "model/attributes/PRJProperty.h"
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

double component(const CGVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

} // namespace

GOBlockWithHoles::GOBlockWithHoles() { SolidFaceAttachments::declareKinds(*this); }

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
