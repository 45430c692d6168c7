/*
 * Keeps a box of flow resistance that may be collapsed to a sheet and turned about an axis, and
 * answers box, size, move and drag requests for either form. Plain forms fall through to PRJCuboid
 * or PRJTransfObj, while an inclined sheet is measured by transforming its corners and resized by
 * solving for its length and angle. Dragging a face builds on both: it reads the angled box,
 * adjusts origin and size, and hands the result to setSizeInGlobal. The resistance lives in the
 * attachment table with a cached pointer beside it, which must be dropped whenever the attachment
 * changes.
 */
#include "model/objects/PRJResistanceCuboid.h"

#include "datasets/object/ResistanceObjectDataSet.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "core/PRJTransfObjRecord.h"
#include "properties/AttributeNotifierInterface.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const resistanceKind = "resistance";
const char* const objectLevel = "object";

// 2^-22 and 2^-24: the relative tolerance and its guard near zero.
constexpr double relativeTolerance = 1.0 / 4194304.0;
constexpr double zeroGuard = 1.0 / 16777216.0;
constexpr double pi = 3.141592653589793;

double get(const CGVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
double& ref(CGVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Compares the difference with the mean magnitude, so the tolerance grows with the coordinates:
// near 1000 it allows about 0.00024. The guard matters when a value is exactly 0: two zeros would
// otherwise give 0/0, which compares false and would count as no match.
bool coincide(double o, double m)
{
    double e = (o == 0.0 || m == 0.0) ? zeroGuard : 0.0;
    return std::fabs(o - m) / ((std::fabs(o) + std::fabs(m)) / 2.0 + e) <= relativeTolerance;
}

QARDoubleBox boundsOf(const CGVector& lo, const CGVector& hi)
{
    return QARDoubleBox(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z, 0, 3);
}

} // namespace

PRJResistanceCuboid::PRJResistanceCuboid() { declareKinds(); }

PRJResistanceCuboid::PRJResistanceCuboid(const qarserial& serial) : PRJCuboid(serial) { declareKinds(); }

PRJResistanceCuboid::PRJResistanceCuboid(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJCuboid(serial, position, size)
{
    declareKinds();
}

PRJResistanceCuboid::PRJResistanceCuboid(const PRJTransfObjRecord& record) : PRJCuboid(record)
{
    setRotation(record.getInt32(PRJTransfObjRecord::RotationAxis), record.getDouble(PRJTransfObjRecord::RotationAngle));
    rotationState = record.getInt32(PRJTransfObjRecord::RotationState);
    declareKinds();
}

PRJResistanceCuboid::PRJResistanceCuboid(const PRJResistanceCuboid& other) : PRJCuboid(other)
{
    setRotation(other.rotationAxis, other.rotationAngle);
    rotationState = other.rotationState;
    declareKinds();
}

PRJResistanceCuboid& PRJResistanceCuboid::operator=(const PRJResistanceCuboid& other)
{
    if (this == &other)
        return *this;
    PRJCuboid::operator=(other);
    cachedResistance = nullptr;
    return *this;
}

PRJResistanceCuboid::~PRJResistanceCuboid() = default;

void PRJResistanceCuboid::declareKinds()
{
    setStatus(1);
    attachmentTable().addKind(resistanceKind);
}

void PRJResistanceCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJResistanceCuboid::clone() const
{
    auto* copy = new PRJResistanceCuboid(*this);
    copy->renewSerial();
    return copy;
}

// ---- attachment ----

bool PRJResistanceCuboid::acceptsAttachmentKind(int code, int) const { return code == resistanceCode; }

bool PRJResistanceCuboid::attachAttribute(PRJProperty* attribute, int)
{
    if (!attribute || static_cast<int>(attribute->getType()) != resistanceCode)
        return false;
    setResistance(attribute);
    return true;
}

bool PRJResistanceCuboid::detachAttribute(int code, int)
{
    if (code != resistanceCode)
        return false;
    removeResistance();
    return true;
}

PRJProperty* PRJResistanceCuboid::getAttribute(int code, int) const
{
    return code == resistanceCode ? getResistance() : nullptr;
}

int PRJResistanceCuboid::getAttributeState(int code, int) const
{
    return code == resistanceCode && getResistance() ? 3 : 0;
}

PRJProperty* PRJResistanceCuboid::getResistance() const
{
    return dynamic_cast<PRJProperty*>(attachmentTable().find(resistanceKind, objectLevel));
}

PRJProperty* PRJResistanceCuboid::getCachedResistance()
{
    // A null result is not remembered: while nothing is attached, each call searches the table
    // again.
    if (!cachedResistance)
        cachedResistance = getResistance();
    return cachedResistance;
}

void PRJResistanceCuboid::setResistance(PRJProperty* attribute)
{
    // The replaced attribute may be freed once its use is released.
    cachedResistance = nullptr;
    attachmentTable().detach(resistanceKind, objectLevel);
    if (attribute)
        attachmentTable().attach(attribute, resistanceKind, objectLevel);
}

void PRJResistanceCuboid::removeResistance()
{
    cachedResistance = nullptr;
    attachmentTable().detach(resistanceKind, objectLevel);
}

void PRJResistanceCuboid::resetCachedBox()
{
    PRJCuboid::resetCachedBox();
    cachedResistance = nullptr;
    cellBox = QARIntBox();
}

// ---- the inclined sheet ----

bool PRJResistanceCuboid::hasTurningAxis() const { return rotationAxis >= 1 && rotationAxis <= 3; }

// Divides the angle by its own half plus a guard, which avoids 0/0 at exactly 0. The quotient is
// close to 2 for ordinary angles (45 gives about 45/22.5) and falls to the tolerance only around
// 1.4e-14 degrees, so even very small angles count as inclined.
bool PRJResistanceCuboid::angleIsNonZero() const
{
    double a = std::fabs(rotationAngle);
    return a / (a * 0.5 + zeroGuard) > relativeTolerance;
}

// The collapse is not part of this test; operations meant only for a collapsed sheet, such as
// moving, check collapsedTo themselves.
bool PRJResistanceCuboid::inclinedForBoxes() const { return hasTurningAxis() && angleIsNonZero(); }

CGVector PRJResistanceCuboid::extents() const { return getRelativeTransform().getAxisScales(); }

CGVector PRJResistanceCuboid::origin() const { return getGlobalPosition(); }

QARDoubleBox PRJResistanceCuboid::getAngledGlobalBox() const
{
    if (!inclinedForBoxes())
        return PRJTransfObj::getGlobalBox();
    CGVector lo(0.0, 0.0, 0.0);
    CGVector hi = extents();
    // Flattens the box along the collapse axis: 1 brings the high side down to the low one, 3 the
    // low side up to the high one, and 2 takes both to the middle. With an extent of 4 the sides
    // meet at 0, 4 and 2 respectively.
    if (collDirn >= 1 && collDirn <= 3) {
        int c = collDirn - 1;
        if (collapsedTo == 1)
            ref(hi, c) = get(lo, c);
        else if (collapsedTo == 3)
            ref(lo, c) = get(hi, c);
        else if (collapsedTo == 2)
            ref(lo, c) = ref(hi, c) = (get(lo, c) + get(hi, c)) / 2.0;
    }
    // The rotation is applied before the object's own placement and its parent's, so the sheet
    // turns about the zero corner of its own frame. The corners already carry the extents, not
    // unit lengths.
    CGTransform m = CGTransform::compose(CGTransform::compose(getRotationTransform(), decomposeRelativeTransform()),
                                         decomposeParentTransform());
    CGVector first = m.applyToPoint(lo);
    CGVector mn = first;
    CGVector mx = first;
    for (int corner = 1; corner < 8; ++corner) {
        // The bits of corner pick a side for each axis: corner 5 is binary 101 and gives hi.x,
        // lo.y, hi.z. Corner 0 has already seeded the minimum and maximum, so the loop starts at
        // 1.
        CGVector p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
        CGVector q = m.applyToPoint(p);
        for (int i = 0; i < 3; ++i) {
            ref(mn, i) = std::min(get(mn, i), get(q, i));
            ref(mx, i) = std::max(get(mx, i), get(q, i));
        }
    }
    return boundsOf(mn, mx);
}

QARDoubleBox PRJResistanceCuboid::getGlobalBoxCopy() const
{
    return inclinedForBoxes() ? getAngledGlobalBox() : PRJCuboid::getGlobalBox();
}

void PRJResistanceCuboid::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    // An angle of 0 does not lead to plain sizing: a collapsed sheet with a rotation axis other
    // than its collapse direction can gain its inclination from the size request below.
    if (collapsedTo == 0 || !hasTurningAxis() || collDirn == rotationAxis || collDirn < 1 || collDirn > 3) {
        PRJCuboid::setSizeInGlobal(sx, sy, sz, mode);
        return;
    }
    const int a = rotationAxis - 1;
    const int c = collDirn - 1;
    // The three zero-based indices add up to 3, so this is the remaining axis: rotation axis 3 and
    // collapse direction 1 give a = 2, c = 0 and b = 1.
    const int b = 3 - a - c;
    CGTransform o = getDecomposedCumulativeTransform();
    CGVector v = o.inverse().applyToVector(CGVector(sx, sy, sz));
    CGVector s = extents();
    CGVector p = s;
    // A size that cannot be applied keeps what the sheet has, as the plain
    // sizing keeps an axis given 0: along the rotation axis, that extent;
    // across the sheet, its length and its angle.
    double along = get(v, a);
    if (std::isfinite(along) && std::fabs(along) > 0.0)
        ref(p, a) = along;
    double vb = get(v, b);
    double vc = get(v, c);
    // The sheet is the diagonal of the requested rectangle: 4 along b and 3 along c give a length
    // of 5 and an angle of about 36.87 degrees.
    double across = std::sqrt(vb * vb + vc * vc);
    if (std::isfinite(across) && across > 0.0) {
        ref(p, b) = across;
        double theta = std::atan2(std::fabs(vc), std::fabs(vb)) * 180.0 / pi;
        // The angle comes from magnitudes, which lose the direction of the lean, so a negative old
        // angle passes its sign on; an old angle of 0 gives a positive one.
        setRotation(rotationAxis, rotationAngle < 0.0 ? -theta : theta);
    }
    CGVector q = o.applyToVector(p);
    CGVector pivot = origin();
    CGVector full = PRJCuboid::getGlobalBox().getSize();
    // Brings the pivot to the global zero point so that the scaling leaves the sheet's origin in
    // place; the last translation puts it back.
    translateInGlobal(-pivot.x, -pivot.y, -pivot.z);
    // Dividing by the plain box size and then multiplying by the wanted extent scales by their
    // ratio: 2 now and 5 wanted give a factor of 2.5.
    scaleInGlobal(1.0 / full.x, 1.0 / full.y, 1.0 / full.z);
    scaleInGlobal(std::fabs(q.x), std::fabs(q.y), std::fabs(q.z));
    translateInGlobal(pivot.x, pivot.y, pivot.z);
}

void PRJResistanceCuboid::moveToInGlobal(double x, double y, double z)
{
    if (collapsedTo == 0 || !inclinedForBoxes()) {
        PRJCuboid::moveToInGlobal(x, y, z);
        return;
    }
    CGVector p = origin();
    translateInGlobal(x - p.x, y - p.y, z - p.z);
}

bool PRJResistanceCuboid::resizeFaces(const double deltas[3], int axisA, int sideA, int axisB, int sideB)
{
    if (collapsedTo == 0)
        return PRJTransfObj::resizeFaces(deltas, axisA, sideA, axisB, sideB);
    if (!deltas)
        return false;
    QARDoubleBox box = getAngledGlobalBox();
    CGVector start = origin();
    CGVector o = start;
    CGVector size = box.getSize();
    CGVector min = box.getMin();
    const int axes[2] = {axisA, axisB};
    const int sides[2] = {sideA, sideB};
    for (int k = 0; k < 2; ++k) {
        if (axes[k] < 1 || axes[k] > 3)
            continue;
        int i = axes[k] - 1;
        double d = deltas[i];
        // Tells which end of the box the origin sits on, because the origin must follow only the
        // face it lies on. For a box from 0 to 4 with origin 0, dragging the low face by 1 gives
        // size 3 and origin 1; dragging the high face by 1 gives size 5 and leaves the origin at
        // 0.
        bool atMin = coincide(get(o, i), get(min, i));
        if (sides[k] == 1) {
            ref(size, i) -= d;
            if (atMin)
                ref(o, i) += d;
        } else {
            ref(size, i) += d;
            if (!atMin)
                ref(o, i) += d;
        }
    }
    // The origin has to be in its final place before sizing, since an inclined sheet is scaled
    // about it.
    translateInGlobal(o.x - start.x, o.y - start.y, o.z - start.z);
    setSizeInGlobal(size.x, size.y, size.z, 1);
    return true;
}

void PRJResistanceCuboid::getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const
{
    PRJTransfObj::getGeometryRecord(record, inGlobal);
    // The base class has filled the record; only its three sizes are replaced, and only for a
    // global request. They lie 8 apart, the width of a double.
    if (inGlobal && collapsedTo != 0 && collDirn != rotationAxis && inclinedForBoxes()) {
        CGVector s = getAngledGlobalBox().getSize();
        for (int i = 0; i < 3; ++i)
            record.setDouble(PRJTransfObjRecord::Size + 8 * i, get(s, i));
    }
}

// ---- property sheet ----

void PRJResistanceCuboid::getData(qardata::DataSet* dataSet)
{
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        qardata::AttachmentDataSet& sheet = location->getAttachments();
        sheet.invalidateSurfaceAttachment();
        sheet.invalidateSurfaceExchangeAttachment();
        sheet.invalidateThermalAttachment();
        sheet.invalidateRadiationAttachment();
        sheet.invalidateMaterialAttachment();
        sheet.validateResistanceAttachment();
        sheet.initResistanceAttachment(getResistance(), false);
    }
    auto* resistanceSheet = dynamic_cast<qardata::ResistanceObjectDataSet*>(dataSet);
    if (resistanceSheet) {
        resistanceSheet->rotate.initialise(rotationAngle);
        resistanceSheet->about.initialise(hasTurningAxis() ? static_cast<unsigned>(rotationAxis) : 0u);
        resistanceSheet->angleUnit.initialise(static_cast<unsigned>(rotationState));
    }
    PRJTransfObj::getData(dataSet);
    if (resistanceSheet)
        resistanceSheet->setRotationState(static_cast<unsigned>(collDirn), collapsedTo != 0 ? 1u : 0u);
}

void PRJResistanceCuboid::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                  qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    // A set that is not a location sheet ends everything here, including the rotation fields and
    // the base class's setData.
    if (!next)
        return;
    if (old) {
        old->getAttachments().validateResistanceAttachment();
        PRJProperty* chosen = nullptr;
        if (next->getAttachments().getChangedResistanceAttachment(chosen)) {
            old->getAttachments().setResistanceAttachment(getResistance(), false);
            dispatchAttach(chosen, resistanceCode, next->getAttachments().getAttributeNotifier(), 0);
            record.addChangedAttributeType(resistanceCode);
        }
    }
    auto* nextRotation = dynamic_cast<qardata::ResistanceObjectDataSet*>(newSet);
    auto* oldRotation = dynamic_cast<qardata::ResistanceObjectDataSet*>(oldSet);
    if (nextRotation && oldRotation) {
        double angle = 0.0;
        if (nextRotation->rotate.getModifiedValue(angle)) {
            oldRotation->rotate.setModifiedValue(rotationAngle);
            setRotation(rotationAxis, angle);
            record.setModelChanged();
        }
        unsigned axis = 0;
        if (nextRotation->about.getModifiedValue(axis)) {
            oldRotation->about.setModifiedValue(hasTurningAxis() ? static_cast<unsigned>(rotationAxis) : 0u);
            // An axis above 3 is passed on as 0, which turns nothing.
            setRotation(axis <= 3 ? static_cast<int>(axis) : 0, rotationAngle);
            record.setModelChanged();
        }
        unsigned unit = 0;
        if (nextRotation->angleUnit.getModifiedValue(unit)) {
            oldRotation->angleUnit.setModifiedValue(static_cast<unsigned>(rotationState));
            // A new unit leaves the number stored as the angle untouched, so this records changed
            // values and not a changed model.
            rotationState = static_cast<std::int32_t>(unit);
            record.setValuesChanged();
        }
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}
