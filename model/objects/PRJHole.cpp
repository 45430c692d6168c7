/*
 * Keeps a rectangular hole fitted to the block that is its parent. Record fields are checked on
 * the way in, and applyGeometry places the hole from them. After a transform setGeometry works the
 * other way: it reads the rectangle back from the resulting box and places the hole anew over the
 * block's depth. The file-wide refitting flag stops that placement from starting another re-fit.
 * Attachments go through one table of codes and names, and a successful change marks the block.
 */
#include "model/objects/PRJHole.h"

#include "model/attributes/PRJProperty.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/ObjectAttachments.h"
#include "model/objects/PRJHoleRecord.h"

#include <cmath>

namespace {

constexpr ObjectAttachments::Row holeRows[] = {{PRJHole::materialCode, "material"},
                                               {PRJHole::resistanceCode, "resistance"}};

ObjectAttachments rowsOf(const PRJHole& hole) { return ObjectAttachments(hole, holeRows); }

// One re-fit at a time for the whole model: a hole's re-fit moves the hole
// through the very operations that would start another one.
bool refitting = false;

// Clears the flag on every way out of a re-fit, so that a re-fit cut short
// does not leave every later hole without its own.
class RefitGuard {
public:
    // Guards do not nest: the destructor clears the flag whatever it was before, so test refitting
    // before making one, as setGeometry does.
    RefitGuard() { refitting = true; }
    ~RefitGuard() { refitting = false; }
    RefitGuard(const RefitGuard&) = delete;
    RefitGuard& operator=(const RefitGuard&) = delete;
};

double along(const CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

// The two axes across the hole axis: U and V.
void inPlaneAxes(int axis, int& u, int& v)
{
    // u is the lower of the two remaining axes: axis 1 gives 2 and 3, axis 2 gives 1 and 3, axis 3
    // gives 1 and 2. fromAxes has to keep the same order.
    u = axis == 1 ? 2 : 1;
    v = axis == 3 ? 2 : 3;
}

// x, y, z values from the hole-axis value and the two in-plane values.
CGVector fromAxes(int axis, double a, double u, double v)
{
    if (axis == 1)
        return CGVector(a, u, v);
    if (axis == 2)
        return CGVector(u, a, v);
    return CGVector(u, v, a);
}

// Both limits are allowed. A model level of 7, with limits 0 and 2, becomes its fallback 2.
std::int32_t codeOr(const PRJHoleRecord& r, std::size_t offset, int low, int high, std::int32_t fallback)
{
    std::int32_t v = r.getInt32(offset);
    return v >= low && v <= high ? v : fallback;
}

// Zero passes; a negative, infinite or not-a-number length gives the fallback.
double lengthOr(const PRJHoleRecord& r, std::size_t offset, double fallback)
{
    double v = r.getDouble(offset);
    return std::isfinite(v) && v >= 0.0 ? v : fallback;
}

// Unlike lengthOr this lets negative values through, since an offset may lie on either side of the
// origin.
double finiteOr(const PRJHoleRecord& r, std::size_t offset, double fallback)
{
    double v = r.getDouble(offset);
    return std::isfinite(v) ? v : fallback;
}

} // namespace

PRJHole::PRJHole() { declareKinds(); }

PRJHole::PRJHole(const qarserial& serial) : PRJCuboid(serial) { declareKinds(); }

// Takes the fields and attributes but does not place the hole; applyGeometry does that.
PRJHole::PRJHole(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance)
    : PRJCuboid(record.getIdentity(PRJHoleRecord::Identity).serial.reversed())
{
    takeFields(record);
    takeSlotFields(record);
    declareKinds();
    attachGiven(material, resistance);
}

PRJHole::PRJHole(const PRJTransfObjRecord& geometry, const PRJHoleRecord& record, PRJProperty* material,
                 PRJProperty* resistance)
    : PRJCuboid(geometry)
{
    takeFields(record);
    takeSlotFields(record);
    declareKinds();
    attachGiven(material, resistance);
}

PRJHole::PRJHole(const PRJHole& other) : PRJCuboid(other)
{
    copyMembers(other);
    applyMaskRule();
    declareKinds();
}

PRJHole& PRJHole::operator=(const PRJHole& other)
{
    if (this == &other)
        return *this;
    PRJCuboid::operator=(other);
    copyMembers(other);
    applyMaskRule();
    return *this;
}

PRJHole::~PRJHole() = default;

void PRJHole::declareKinds() { rowsOf(*this).declareKinds(); }

// Shared by the copy constructor and assignment, so a new field left out here is dropped by both.
// They run applyMaskRule afterwards because the status depends on slotType.
void PRJHole::copyMembers(const PRJHole& o)
{
    extraA = o.extraA;
    extraB = o.extraB;
    replaceWith = o.replaceWith;
    modelLevel = o.modelLevel;
    facePosition = o.facePosition;
    thickness = o.thickness;
    offsetU = o.offsetU;
    offsetV = o.offsetV;
    length = o.length;
    width = o.width;
    slotType = o.slotType;
    extraC = o.extraC;
    extraD = o.extraD;
}

// A hole that is no slot loses an EM status but keeps a different one. This has to run again after
// slotType changes.
void PRJHole::applyMaskRule()
{
    // A slot exists only for the electromagnetic analysis.
    if (isSlot())
        setStatus(static_cast<std::int32_t>(ProductFeature::EM));
    else if (getStatus() == static_cast<std::int32_t>(ProductFeature::EM))
        setStatus(0);
}

// The fallbacks equal the initial values in the class, so a bad field reads as if it had not been
// set. extraA, extraB and lengthUnit are taken unchecked.
void PRJHole::takeFields(const PRJHoleRecord& r)
{
    extraA = r.getInt32(PRJHoleRecord::ExtraA);
    extraB = r.getInt32(PRJHoleRecord::ExtraB);
    replaceWith = codeOr(r, PRJHoleRecord::ReplaceWith, 0, 2, 0);
    modelLevel = codeOr(r, PRJHoleRecord::ModelLevel, 0, 2, 2);
    facePosition = codeOr(r, PRJHoleRecord::FacePosition, 1, 3, 1);
    thickness = lengthOr(r, PRJHoleRecord::Thickness, 0.0);
    offsetU = finiteOr(r, PRJHoleRecord::OffsetU, 0.0);
    offsetV = finiteOr(r, PRJHoleRecord::OffsetV, 0.0);
    length = lengthOr(r, PRJHoleRecord::Length, 1.0);
    width = lengthOr(r, PRJHoleRecord::Width, 1.0);
    lengthUnit = r.getInt32(PRJHoleRecord::LengthUnit);
}

void PRJHole::takeSlotFields(const PRJHoleRecord& r)
{
    slotType = codeOr(r, PRJHoleRecord::SlotType, 0, 2, 0);
    extraC = r.getInt32(PRJHoleRecord::ExtraC);
    extraD = r.getInt32(PRJHoleRecord::ExtraD);
    applyMaskRule();
}

void PRJHole::attachGiven(PRJProperty* material, PRJProperty* resistance)
{
    if (material)
        attachAttribute(material, 0);
    if (resistance)
        attachAttribute(resistance, 0);
}

void PRJHole::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJHole::clone() const
{
    auto* copy = new PRJHole(*this);
    copy->renewSerial();
    return copy;
}

PRJTransfObj* PRJHole::owner() const { return getParent(); }

int PRJHole::getHoleAxis() const
{
    PRJTransfObj* block = owner();
    return block ? block->getCollapseDirection() : 3;
}

bool PRJHole::isAxisAllowed(int globalAxis) const
{
    // Before it joins a block a hole has no axis yet; nothing is ruled out.
    PRJTransfObj* block = owner();
    if (!block)
        return true;
    return globalAxis == block->getCumulativeTransform().mapAxis(block->getCollapseDirection());
}

// ---- transforms: each re-fits the hole afterwards ----

void PRJHole::resetTransform()
{
    PRJTransfObj::resetTransform();
    setGeometry();
}

void PRJHole::scale(double sx, double sy, double sz)
{
    // Along the hole axis the scaling does not last, since setGeometry takes the depth from the
    // block again; across it the new length and width are kept.
    PRJTransfObj::scale(sx, sy, sz);
    setGeometry();
}

void PRJHole::rotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees)
{
    PRJTransfObj::rotateAboutAxis(axis, point, degrees);
    setGeometry();
}

void PRJHole::rotate(char axis, double degrees)
{
    // The turn itself is not kept, just the box around the result: a 4 by 2 hole turned by 90
    // degrees about its axis ends up 2 by 4.
    PRJTransfObj::rotate(axis, degrees);
    setGeometry();
}

void PRJHole::translate(const CGVector& by)
{
    // With hole axis 3, a move by (1, 2, 5) adds 1 to offsetU and 2 to offsetV; the 5 is lost
    // because place puts the hole at 0 along its axis.
    PRJTransfObj::translate(by);
    setGeometry();
}

void PRJHole::translate(double dx, double dy, double dz)
{
    PRJTransfObj::translate(dx, dy, dz);
    setGeometry();
}

void PRJHole::mirror(const CGVector& normal, const CGVector& point)
{
    PRJTransfObj::mirror(normal, point);
    setGeometry();
}

void PRJHole::transform(const CGTransform& by)
{
    PRJTransfObj::transform(by);
    setGeometry();
}

// ---- placement ----

void PRJHole::place(int axis, double depth)
{
    // Expects a freshly reset transform, which both callers see to.
    CGVector extents = fromAxes(axis, depth, length, width);
    CGVector corner = fromAxes(axis, 0.0, offsetU, offsetV);
    setSize(extents.x, extents.y, extents.z, 1);
    moveTo(corner.x, corner.y, corner.z);
}

void PRJHole::applyGeometry()
{
    int axis = getHoleAxis();
    // At model level 2 an owned hole takes its depth from the block and stores it as its
    // thickness; otherwise the thickness stays as given.
    double depth = thickness;
    if (owner() && modelLevel == 2)
        depth = ownerRecordDepth(axis);
    // The base version is named because the hole's own resetTransform would start a re-fit from
    // the reset box and overwrite the offsets, length and width.
    PRJTransfObj::resetTransform();
    thickness = depth;
    place(axis, depth);
}

void PRJHole::setGeometry()
{
    if (refitting)
        return;
    RefitGuard guard;
    PRJTransfObj* block = owner();
    markOwner();
    int axis = getHoleAxis();
    double depth = 0.0;
    if (block) {
        // The block's box is carried back through the inverse of its own transform, so the depth
        // is measured in the frame the hole lives in.
        QARDoubleBox own = block->getParentBox().transformed(block->getRelativeTransform().inverse());
        depth = along(own.getSize(), axis);
    }
    // Read before the reset below, which would discard what the transform produced.
    QARDoubleBox box = getParentBox();
    CGVector s = box.getSize();
    CGVector m = box.getMin();
    PRJTransfObj::resetTransform();
    int u = 0, v = 0;
    inPlaneAxes(axis, u, v);
    offsetU = along(m, u);
    offsetV = along(m, v);
    length = along(s, u);
    width = along(s, v);
    place(axis, depth);
    // Without a block the depth is 0, the axis is 3 and the collapse setting is not touched.
    if (!block)
        return;
    if (isOwnerCollapsed())
        setCollapse(block->getCollapsedTo(), axis);
    else
        clearCollapse();
}

// ---- attachments ----

bool PRJHole::acceptsAttachmentKind(int code, int) const { return rowsOf(*this).accepts(code); }

bool PRJHole::attachAttribute(PRJProperty* attribute, int)
{
    if (!rowsOf(*this).attach(attribute))
        return false;
    markOwner();
    return true;
}

bool PRJHole::detachAttribute(int code, int)
{
    if (!rowsOf(*this).detach(code))
        return false;
    markOwner();
    return true;
}

PRJProperty* PRJHole::getAttribute(int code, int) const { return rowsOf(*this).get(code); }

int PRJHole::getAttributeState(int code, int) const { return rowsOf(*this).origin(code); }

PRJProperty* PRJHole::getMaterial() const { return rowsOf(*this).get(materialCode); }

PRJProperty* PRJHole::getResistance() const { return rowsOf(*this).get(resistanceCode); }

// ---- record ----

bool PRJHole::setFromRecord(const PRJHoleRecord& record, PRJProperty* material, PRJProperty* resistance)
{
    if (!record.isValid())
        return false;
    attachGiven(material, resistance);
    takeFields(record);
    setName(record.getIdentity(PRJHoleRecord::Identity).name);
    // The order matters: applyGeometry lays out the record's rectangle, and setGeometry then reads
    // it back and adds the block's depth and collapse. Run alone, setGeometry would replace the
    // new offsets and sizes with those of the old placement.
    applyGeometry();
    setGeometry();
    takeSlotFields(record);
    return true;
}

// The counterpart of takeFields and takeSlotFields. The slot end-point flags are not written, so a
// record does not carry them.
void PRJHole::getRecord(PRJHoleRecord& record) const
{
    record.setUInt32(PRJHoleRecord::LengthUnit, static_cast<std::uint32_t>(lengthUnit));
    record.setIdentity(PRJHoleRecord::Identity, this);
    record.setDouble(PRJHoleRecord::Length, length);
    record.setDouble(PRJHoleRecord::Width, width);
    record.setDouble(PRJHoleRecord::OffsetU, offsetU);
    record.setDouble(PRJHoleRecord::OffsetV, offsetV);
    record.setInt32(PRJHoleRecord::ExtraA, extraA);
    record.setInt32(PRJHoleRecord::ExtraB, extraB);
    record.setInt32(PRJHoleRecord::ReplaceWith, replaceWith);
    record.setInt32(PRJHoleRecord::ModelLevel, modelLevel);
    record.setInt32(PRJHoleRecord::FacePosition, facePosition);
    record.setDouble(PRJHoleRecord::Thickness, thickness);
    record.setInt32(PRJHoleRecord::SlotType, slotType);
    record.setInt32(PRJHoleRecord::ExtraC, extraC);
    record.setInt32(PRJHoleRecord::ExtraD, extraD);
    record.setIdentity(PRJHoleRecord::Material, getMaterial());
    record.setIdentity(PRJHoleRecord::Resistance, getResistance());
}
