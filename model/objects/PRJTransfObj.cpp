/*
 * Places an object inside a tree of containers: it keeps a transform relative to the container and
 * the container's own transform, and derives positions, axis and face mappings, boxes and sizes
 * from the two. The relative movers end in composeRelative, which appends a transform, resets the
 * cached box and calls onTransformChanged; the global movers reach the same path by conjugating
 * with the parent transform. Grid constraints live in the attachment table under one kind, with a
 * level name for direction and analysis. A separate single-precision box with six face flags
 * serves the grid queries and is refreshed only on request. Many remaining virtuals answer no,
 * null or nothing until a derived class overrides them.
 */
#include "model/objects/PRJTransfObj.h"

#include "model/objects/GeomGridInterface.h"
#include "model/objects/KeyListable.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJProperty.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/AttachmentTable.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"
#include "core/QARBox.h"
#include "core/PRJTransfObjRecord.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// ---- transform construction, in one place ----

CGTransform identity() { return CGTransform(); }

CGTransform translation(double x, double y, double z) { return CGTransform::makeTranslation(x, y, z); }

CGTransform axisScaling(double sx, double sy, double sz) { return CGTransform::makeAxisScaling(sx, sy, sz); }

CGTransform letterRotation(char axis, double degrees) { return CGTransform::makeRotation(axis, degrees); }

CGTransform codeRotation(int axis, double degrees) { return CGTransform::makeRotation(axis, degrees); }

CGTransform lineRotation(const CGVector& direction, const CGVector& point, double degrees)
{
    return CGTransform::makeRotationAboutLine(direction, point, degrees);
}

CGTransform reflection(const CGVector& normal, const CGVector& point)
{
    return CGTransform::makeReflection(normal, point);
}

// Applies a first and b second. The order matters throughout: a cumulative transform is
// then(relative, parent), and swapping the arguments would place objects wrongly as soon as a
// rotation or scaling is involved.
CGTransform then(const CGTransform& a, const CGTransform& b) { return CGTransform::compose(a, b); }

// The thirteen numbers of a transform: matrix row by row, scale, translation.
struct Layout {
    // Entries 0 to 8 are the matrix, 9 is the scale and 10 to 12 are the translation;
    // getGeometryRecord and getMirrorFreeFrame index the array by these positions.
    double v[13];
};

Layout layoutOf(const CGTransform& t)
{
    Layout l;
    t.toSolverLayout(l.v);
    return l;
}

CGTransform fromLayout(const double (&matrix)[9], double scale, const CGVector& translation)
{
    return CGTransform(matrix, translation, scale);
}

bool near(double a, double b) { return nearlyEqual(a, b); }

// The index counts from 0, while axis codes elsewhere in the class count from 1, so callers
// subtract 1 first. Any index other than 0 or 1 reads z, which means a bad axis has to be rejected
// before the call.
double component(const CGVector& v, int index) { return index == 0 ? v.x : (index == 1 ? v.y : v.z); }

double& componentRef(CGVector& v, int index) { return index == 0 ? v.x : (index == 1 ? v.y : v.z); }

double boxMin(const QARDoubleBox& b, int index) { return index == 0 ? b.xmin : (index == 1 ? b.ymin : b.zmin); }

double boxMax(const QARDoubleBox& b, int index) { return index == 0 ? b.xmax : (index == 1 ? b.ymax : b.zmax); }

bool allBoundsZero(const QARDoubleBox& b)
{
    return b.xmin == 0.0 && b.xmax == 0.0 && b.ymin == 0.0 && b.ymax == 0.0 && b.zmin == 0.0 && b.zmax == 0.0;
}

QARDoubleBox boxFromFloats(const float f[6])
{
    QARDoubleBox box(f[0], f[1], f[2], f[3], f[4], f[5], 0, 3);
    // A flat box keeps its bounds but is marked invalid, so callers can still read the position of
    // a plate.
    if (box.volume() < 1e-15)
        box.valid = 0;
    return box;
}

// Answers of the single-precision box query for one dimension.
bool singleBoxAnswer(const QARDoubleBox& box, int dimension)
{
    if (dimension == 3)
        return !near(box.volume(), 0.0);
    if (dimension < 0 || dimension > 2)
        return false;
    // Picks the two other axes: dimension 0 looks at face areas 2 and 3, dimension 1 at 3 and 1,
    // dimension 2 at 1 and 2. One area that is not nearly zero is enough for a yes.
    int a = (dimension + 1) % 3 + 1;
    int b = (dimension + 2) % 3 + 1;
    return !(near(box.faceArea(a), 0.0) && near(box.faceArea(b), 0.0));
}

std::uint32_t productAnalysisMask() { return getProductFeatureMasks().analysis; }

// A null text and one made only of blanks both give an empty string.
std::string trimmed(const char* text)
{
    std::string s = text ? text : "";
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

void writeIdentity(PRJTransfObjRecord& record, std::size_t offset, const PRJEntity* entity)
{
    if (!entity) {
        record.setIdentity(offset, nullptr, nullptr);
        return;
    }
    ReferenceIdentity id;
    entity->getIdentity(id);
    // The identity carries the serial in exchange order, index first.
    const std::uint32_t words[4] = {id.serial.machineId(), id.serial.userId(), id.serial.seconds(),
                                    id.serial.index()};
    // The bytes are laid out by shifting, lowest byte first, so the record does not depend on the
    // machine's byte order: the word 0x01020304 is stored as 04 03 02 01. identityOf reads the
    // same four words back, so a change to their order has to be made in both places.
    unsigned char serial[PRJTransfObjRecord::serialSize];
    for (int w = 0; w < 4; ++w)
        for (int b = 0; b < 4; ++b)
            serial[4 * w + b] = static_cast<unsigned char>((words[w] >> (8 * b)) & 0xFF);
    record.setIdentity(offset, serial, entity->getName());
}

ReferenceIdentity identityOf(const PRJTransfObjRecord& record)
{
    ReferenceIdentity id;
    std::uint32_t w[4];
    for (int i = 0; i < 4; ++i)
        w[i] = static_cast<std::uint32_t>(record.getInt32(PRJTransfObjRecord::Identity + 4 * i));
    // Lay the record's words out as the identity head holds them.
    id.serial = qarserial(w[3], w[2], w[1], w[0]);
    std::string name = record.getName(PRJTransfObjRecord::Identity);
    std::memcpy(id.name, name.data(), name.size());
    return id;
}

const char* const gridConstraintKindName = "gridconstraint";

} // namespace

// ---------------------------------------------------------------------------
// Construction and copying

PRJTransfObj::PRJTransfObj() : PRJEntity() { attachmentTable().addKind(gridConstraintKind()); }

PRJTransfObj::PRJTransfObj(const qarserial& serial) : PRJEntity(serial)
{
    // Registers the kind under which attachGridConstraint stores and getGridConstraint looks up.
    attachmentTable().addKind(gridConstraintKind());
}

PRJTransfObj::PRJTransfObj(const PRJTransfObjRecord& record) : PRJEntity(identityOf(record))
{
    using R = PRJTransfObjRecord;
    deactivated = record.getInt32(R::Deactivated);
    hidden = record.getInt32(R::Hidden);
    localizedGrid = record.getInt32(R::LocalizedGrid);
    auxiliaryState = record.getInt32(R::AuxiliaryState);
    lengthUnit = record.getInt32(R::LengthUnit);
    double matrix[9];
    for (int i = 0; i < 9; ++i)
        matrix[i] = record.getDouble(R::Matrix + 8 * i);
    CGVector t(record.getDouble(R::Translation), record.getDouble(R::Translation + 8),
               record.getDouble(R::Translation + 16));
    // The transform is stored directly, without the call to onTransformChanged that the movers
    // make: while the base part is being built, that call could not reach a derived class's
    // override.
    relativeTransform = fromLayout(matrix, record.getDouble(R::Scale), t);
    placementChanged();
    // The qualified name runs the entity's own setter, whatever a derived class may override.
    PRJEntity::setStatus(record.getInt32(R::Status));
    attachmentTable().addKind(gridConstraintKind());
}

// The copy does not take over the parent or the parent's transform; those start at their defaults,
// and the container that receives the copy supplies them. The grid-space members are copied as
// plain links, so both objects point at the same spaces until the links are set again or cleared.
PRJTransfObj::PRJTransfObj(const PRJTransfObj& other)
    : PRJEntity(other), relativeTransform(other.relativeTransform), rotationTransform(other.rotationTransform),
      deactivated(other.deactivated), hidden(other.hidden), localizedGrid(other.localizedGrid),
      lengthUnit(other.lengthUnit), auxiliaryState(other.auxiliaryState), rangeIndex(other.rangeIndex),
      boxQuery(other.boxQuery), parentGridSpace(other.parentGridSpace), owningGridSpace(other.owningGridSpace),
      gridSpaceId(other.gridSpaceId), gridSpace(other.gridSpace), subGridSpace(other.subGridSpace),
      gridReset(other.gridReset), gridState(other.gridState)
{
}

// The target leaves its container's bookkeeping (parent and position are reset) but keeps its own
// parentTransform, so its global placement becomes the new relative transform followed by the
// container transform it already had. onTransformChanged is not called, so values a derived class
// computes from the placement stay as they were.
PRJTransfObj& PRJTransfObj::operator=(const PRJTransfObj& other)
{
    if (this == &other)
        return *this;
    PRJEntity::operator=(other);
    parent = nullptr;
    positionInParent = 0;
    deactivated = other.deactivated;
    hidden = other.hidden;
    localizedGrid = other.localizedGrid;
    lengthUnit = other.lengthUnit;
    auxiliaryState = other.auxiliaryState;
    relativeTransform = other.relativeTransform;
    placementChanged();
    rotationTransform = other.rotationTransform;
    boxQuery = other.boxQuery;
    nonKeypointedFaces = other.nonKeypointedFaces;
    rotationAxis = other.rotationAxis;
    rotationAngle = other.rotationAngle;
    parentGridSpace = other.parentGridSpace;
    gridReset = other.gridReset;
    gridState = other.gridState;
    rotationState = other.rotationState;
    rangeIndex = other.rangeIndex;
    // The global box follows the relative transform just taken over.
    resetCachedBox();
    return *this;
}

PRJTransfObj::~PRJTransfObj() { parent = nullptr; }

const std::string& PRJTransfObj::gridConstraintKind()
{
    // Built on first use, so an object constructed during static initialisation finds it ready as
    // well.
    static const std::string kind(gridConstraintKindName);
    return kind;
}

// ---------------------------------------------------------------------------
// Identity, category and capabilities

void PRJTransfObj::accept(QARVisitor& visitor)
{
    // Objects that need analysis features the running product lacks are
    // visited only by visitors that ask for them.
    if (hasProductFeatures(static_cast<std::uint32_t>(getStatus())) || visitor.visitsUnavailableObjects())
        visitor.visit(this);
}

void PRJTransfObj::onNameChanged(const char* previous)
{
    if (parent)
        parent->childRenamed(*this, previous);
}

// Looks the type up in a table of inclusive ranges. The ranges do not overlap, so their order is
// free, and a type in none of them gets category 1: type 7 gives 2, type 28 gives 3, type 5 gives
// 4, and types 19 and 33 fall through to 1.
int PRJTransfObj::getObjectCategory() const
{
    struct Range {
        int first, last, category;
    };
    static constexpr Range table[] = {
        {1, 4, 2},   {7, 8, 2},   {12, 13, 2}, {16, 18, 2}, {51, 51, 2}, {71, 71, 2},
        {20, 32, 3}, {34, 36, 3}, {40, 42, 3}, {49, 50, 3}, {75, 78, 3},
        {5, 5, 4},   {52, 54, 4}, {70, 70, 4},
    };
    int type = getObjectType();
    for (const auto& r : table)
        if (type >= r.first && type <= r.last)
            return r.category;
    return 1;
}

bool PRJTransfObj::hasVolume() const { return false; }
bool PRJTransfObj::allowsEditKindA() const { return true; }
bool PRJTransfObj::allowsEditKindB() const { return true; }
bool PRJTransfObj::allowsEditKindC() const { return true; }
bool PRJTransfObj::allowsEdit() const { return true; }
bool PRJTransfObj::isAxisAllowed(int) const { return true; }
bool PRJTransfObj::canBuildAssembly() const { return false; }

// ---------------------------------------------------------------------------
// Placement: the public operations forward to the protected slots

void PRJTransfObj::resetTransform() { doResetTransform(); }
void PRJTransfObj::scale(double sx, double sy, double sz) { doScale(sx, sy, sz); }
void PRJTransfObj::rotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees)
{
    doRotateAboutAxis(axis, point, degrees);
}
void PRJTransfObj::rotate(char axis, double degrees) { doRotate(axis, degrees); }
void PRJTransfObj::translate(const CGVector& by) { doTranslate(by); }
void PRJTransfObj::translate(double dx, double dy, double dz) { doTranslate(dx, dy, dz); }
void PRJTransfObj::mirror(const CGVector& normal, const CGVector& point) { doMirror(normal, point); }
void PRJTransfObj::transform(const CGTransform& by) { doTransform(by); }
void PRJTransfObj::moveTo(double x, double y, double z) { doMoveTo(x, y, z); }

CGVector PRJTransfObj::moveDistance(const QARDoubleBox& box, double x, double y, double z)
{
    // A target that is not a finite number (a damaged record, a bad entry)
    // would fill the transform with NaNs; that axis stays where it is.
    auto along = [](double target, double from) { return std::isfinite(target) ? target - from : 0.0; };
    // The distance runs from the low corner of the box, not from the object's origin; the two
    // differ for a mirrored or turned object. With xmin at 2, a target of 5 gives 3 and a NaN
    // gives 0.
    return CGVector(along(x, box.xmin), along(y, box.ymin), along(z, box.zmin));
}

void PRJTransfObj::moveToInGlobal(double x, double y, double z)
{
    CGVector d = moveDistance(getGlobalBox(), x, y, z);
    translateInGlobal(d.x, d.y, d.z);
}

void PRJTransfObj::composeRelative(const CGTransform& x)
{
    // The new transform acts after the present one, in the container's frame. The order of the
    // next steps counts: onTransformChanged comes last because overrides such as the tetrahedron's
    // slope plane read the cumulative transform, which must already reflect the new placement.
    relativeTransform = then(relativeTransform, x);
    placementChanged();
    // The cached global box describes the old placement.
    resetCachedBox();
    onTransformChanged();
}

void PRJTransfObj::doResetTransform()
{
    // Only the relative part is cleared; the object ends up in its container's own frame, not at
    // the global origin.
    relativeTransform = identity();
    placementChanged();
    resetCachedBox();
    onTransformChanged();
}

// Scales about the container's origin, so the position is scaled too: an object at x = 3 scaled by
// 2 ends at x = 6 with twice its extent.
void PRJTransfObj::doScale(double sx, double sy, double sz) { composeRelative(axisScaling(sx, sy, sz)); }

void PRJTransfObj::doRotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees)
{
    composeRelative(lineRotation(axis, point, degrees));
}

void PRJTransfObj::doRotate(char axis, double degrees) { composeRelative(letterRotation(axis, degrees)); }

void PRJTransfObj::doTranslate(const CGVector& by) { composeRelative(translation(by.x, by.y, by.z)); }

void PRJTransfObj::doTranslate(double dx, double dy, double dz) { composeRelative(translation(dx, dy, dz)); }

void PRJTransfObj::doMirror(const CGVector& normal, const CGVector& point)
{
    composeRelative(reflection(normal, point));
}

void PRJTransfObj::doTransform(const CGTransform& by) { composeRelative(by); }

void PRJTransfObj::doMoveTo(double x, double y, double z)
{
    // The box is taken in the container's frame to match translate, which acts there as well.
    // moveToInGlobal pairs the global box with the global translation in the same way; mixing the
    // two would give a wrong distance under a turned or scaled container.
    CGVector d = moveDistance(getParentBox(), x, y, z);
    translate(d.x, d.y, d.z);
}

// With R relative and P the parent transform, the new relative transform is R, P, g, inverse P in
// order of application; following it by P cancels the last step and leaves R, P, g. Under a
// container that scales by 2, a global shift of 4 turns a point x into 2x, then 2x + 4, then x +
// 2, so the relative shift is 2. The parent transform must therefore be invertible.
void PRJTransfObj::transformInGlobal(const CGTransform& g)
{
    // Conjugating by the parent transform makes g act in global coordinates:
    // the cumulative transform becomes the old one followed by g.
    transform(then(then(parentTransform, g), parentTransform.inverse()));
}

void PRJTransfObj::scaleInGlobal(double sx, double sy, double sz) { transformInGlobal(axisScaling(sx, sy, sz)); }

void PRJTransfObj::rotateAboutAxisInGlobal(const CGVector& axis, const CGVector& point, double degrees)
{
    transformInGlobal(lineRotation(axis, point, degrees));
}

void PRJTransfObj::translateInGlobal(double dx, double dy, double dz) { transformInGlobal(translation(dx, dy, dz)); }

void PRJTransfObj::translateInGlobal(const CGVector& by) { transformInGlobal(translation(by.x, by.y, by.z)); }

void PRJTransfObj::mirrorInGlobal(const CGVector& normal, const CGVector& point)
{
    transformInGlobal(reflection(normal, point));
}

void PRJTransfObj::applyCumulativeOf(const PRJTransfObj& other) { transformInGlobal(other.getCumulativeTransform()); }

// Moves the image of the local point (0, 0, 0) to the target, whereas moveTo places the low corner
// of the box. A mirrored unit box with its origin at x = 5 spans 4 to 5: setOrigin to 5 leaves it
// there, while moveTo 5 shifts it by 1.
void PRJTransfObj::setOrigin(const CGVector& point, bool inGlobal)
{
    if (inGlobal) {
        CGVector g = getGlobalPosition();
        translateInGlobal(point.x - g.x, point.y - g.y, point.z - g.z);
    } else {
        CGVector p = getPosition();
        translate(point.x - p.x, point.y - p.y, point.z - p.z);
    }
}

void PRJTransfObj::setSizeTo(const CGVector& size, bool inGlobal)
{
    // A fan is always sized in its container's frame.
    if (inGlobal && getObjectType() != 28)
        setSizeInGlobal(size.x, size.y, size.z, 1);
    else
        setSize(size.x, size.y, size.z, 1);
}

// The rotation is kept beside the relative transform and not merged into it, so boxes and
// positions do not change here; it takes effect through getCumulativeTransformWithRotation. An
// axis code outside 1 to 3 is stored, but yields the identity.
void PRJTransfObj::setRotation(int axis, double degrees)
{
    rotationAxis = axis;
    rotationAngle = degrees;
    rebuildRotationTransform();
}

void PRJTransfObj::rebuildRotationTransform()
{
    rotationTransform = (rotationAxis >= 1 && rotationAxis <= 3) ? codeRotation(rotationAxis, rotationAngle)
                                                                 : identity();
}

void PRJTransfObj::setParentTransformFrom(const PRJTransfObj& other)
{
    setParentTransform(other.getCumulativeTransform());
}

// Called when the container's placement reaches the object. Both the derived transforms and the
// cached box depend on it and are renewed, but onTransformChanged is not called here, so a caller
// that needs a derived class's own values brought up to date has to see to that itself.
void PRJTransfObj::setParentTransform(const CGTransform& t)
{
    parentTransform = t;
    placementChanged();
    resetCachedBox();
}

void PRJTransfObj::mirrorRelativeAxis(int axis)
{
    relativeTransform.negateColumn(axis);
    placementChanged();
    resetCachedBox();
}

void PRJTransfObj::mirrorRelativeTranslation(int axis)
{
    relativeTransform.negateTranslation(axis);
    placementChanged();
    resetCachedBox();
}

// ---------------------------------------------------------------------------
// Derived transforms and mappings

CGTransform PRJTransfObj::getCumulativeTransform() const
{
    // The product is built on first demand and then served as long as its flag is set. Each write
    // to relativeTransform or parentTransform has to be followed by placementChanged, or readers
    // would go on getting the old placement.
    if (!hasCumulative_) {
        cumulative_ = then(relativeTransform, parentTransform);
        hasCumulative_ = true;
    }
    return cumulative_;
}

CGTransform PRJTransfObj::getInverseCumulativeTransform() const
{
    // Cached under its own flag, and built from the cumulative transform, which fills that cache
    // as well if needed.
    if (!hasInverse_) {
        inverseCumulative_ = getCumulativeTransform().inverse();
        hasInverse_ = true;
    }
    return inverseCumulative_;
}

CGTransform PRJTransfObj::getDecomposedCumulativeTransform() const
{
    return then(relativeTransform.decompose(), parentTransform.decompose());
}

CGTransform PRJTransfObj::decomposeRelativeTransform() const { return relativeTransform.decompose(); }

CGTransform PRJTransfObj::decomposeParentTransform() const { return parentTransform.decompose(); }

CGTransform PRJTransfObj::getCumulativeTransformWithRotation() const
{
    // The extra rotation counts only for an object collapsed to a plate with a rotation axis set.
    // It is applied first, in the object's own frame, before the relative and parent parts. Since
    // getCollapsedTo returns 0 in the base, a class that does not override it gets the plain
    // product.
    if (getCollapsedTo() != 0 && rotationAxis != 0)
        return then(then(rotationTransform, relativeTransform.decompose()), parentTransform.decompose());
    return getDecomposedCumulativeTransform();
}

CGTransform PRJTransfObj::getLocalAxisTransform() const { return getCumulativeTransformWithRotation(); }

CGVector PRJTransfObj::getPosition() const { return relativeTransform.applyToPoint(CGVector(0.0, 0.0, 0.0)); }

CGVector PRJTransfObj::getGlobalPosition() const
{
    return parentTransform.applyToPoint(relativeTransform.applyToPoint(CGVector(0.0, 0.0, 0.0)));
}

CGVector PRJTransfObj::transformPointToGlobal(const CGVector& p) const
{
    return getCumulativeTransform().applyToPoint(p);
}

CGVector PRJTransfObj::transformPointToLocal(const CGVector& p) const
{
    return getInverseCumulativeTransform().applyToPoint(p);
}

CGVector PRJTransfObj::transformPointToParent(const CGVector& p) const { return relativeTransform.applyToPoint(p); }

CGVector PRJTransfObj::transformPointByParentTransform(const CGVector& p) const
{
    return parentTransform.applyToPoint(p);
}

CGVector PRJTransfObj::transformDirectionToGlobal(const CGVector& d) const
{
    return getCumulativeTransform().applyRotationToVector(d);
}

CGVector PRJTransfObj::transformDirectionToLocal(const CGVector& d) const
{
    return getInverseCumulativeTransform().applyRotationToVector(d);
}

CGVector PRJTransfObj::transformDirectionByRelative(const CGVector& d) const
{
    return relativeTransform.applyRotationToVector(d);
}

CGVector PRJTransfObj::transformDirectionByParent(const CGVector& d) const
{
    return parentTransform.applyRotationToVector(d);
}

CGVector PRJTransfObj::transformDirectionRigid(const CGVector& d) const
{
    return getCumulativeTransformWithRotation().applyRotationToVector(d);
}

QARDoubleBox PRJTransfObj::transformBoxToGlobal(const QARDoubleBox& box) const
{
    return box.transformed(getCumulativeTransform());
}

QARDoubleBox PRJTransfObj::transformBoxToLocal(const QARDoubleBox& box) const
{
    return box.transformed(getInverseCumulativeTransform());
}

int PRJTransfObj::getGlobalAxis(int localAxis) const { return getCumulativeTransform().mapAxis(localAxis); }

int PRJTransfObj::getLocalAxis(int globalAxis) const { return getInverseCumulativeTransform().mapAxis(globalAxis); }

int PRJTransfObj::getGlobalAxisAndSense(int localAxis, int& sense) const
{
    return getCumulativeTransform().mapAxisWithSense(localAxis, sense);
}

int PRJTransfObj::getLocalAxisAndSense(int globalAxis, int& sense) const
{
    return getInverseCumulativeTransform().mapAxisWithSense(globalAxis, sense);
}

int PRJTransfObj::getGlobalFace(int localFace) const { return getCumulativeTransform().mapFaceDirection(localFace); }

int PRJTransfObj::getLocalFace(int globalFace) const
{
    return getInverseCumulativeTransform().mapFaceDirection(globalFace);
}

int PRJTransfObj::getGlobalSide(int side, int localAxis) const
{
    return getCumulativeTransform().mapSide(side, localAxis);
}

bool PRJTransfObj::isMirrored() const
{
    Layout l = layoutOf(relativeTransform.decompose());
    const double* m = l.v;
    // Expands the determinant along the first row. Its sign tells the handedness: one reflected
    // axis makes it negative, while two reflected axes amount to a rotation and leave it positive.
    // Only the relative transform is examined, so an object in a mirrored container is not
    // reported as mirrored on that account.
    double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
        + m[2] * (m[3] * m[7] - m[4] * m[6]);
    return det < 0.0;
}

int PRJTransfObj::getMirrorCode() const { return isMirrored() ? 2 : 0; }

CGVector PRJTransfObj::getLocalSize() const
{
    return relativeTransform.inverse().applyRotationToVector(getSize());
}

void PRJTransfObj::getMirrorFreeFrame(CGVector axes[3], CGVector& origin) const
{
    // Row i of the matrix is the image of local axis i, and the last three layout entries are the
    // origin. An object that is not mirrored returns with these as they are.
    CGTransform d = relativeTransform.decompose();
    Layout l = layoutOf(d);
    for (int i = 0; i < 3; ++i)
        axes[i] = CGVector(l.v[3 * i], l.v[3 * i + 1], l.v[3 * i + 2]);
    origin = CGVector(l.v[10], l.v[11], l.v[12]);
    if (!isMirrored())
        return;
    // A mirrored object gets a right-handed frame whose origin sits on its
    // far z face.
    axes[2] = CGVector(-axes[2].x, -axes[2].y, -axes[2].z);
    // Turning the box extents back into the local frame can produce negative components, so the
    // shift below takes the absolute z extent. Without the shift, the negated third axis would
    // point away from the body instead of through it.
    CGVector local = getLocalSize();
    CGVector shift = d.applyToVector(CGVector(0.0, 0.0, std::fabs(local.z)));
    origin = CGVector(origin.x + shift.x, origin.y + shift.y, origin.z + shift.z);
}

// Goes together with adjustFaceForMirror: this one flips the second component of a direction, the
// other exchanges faces 3 and 4, so a direction and its face stay consistent. A null direction is
// ignored.
void PRJTransfObj::adjustForMirror(double direction[3]) const
{
    if (direction && isMirrored())
        direction[1] = -direction[1];
}

int PRJTransfObj::adjustFaceForMirror(int face) const
{
    if (!isMirrored())
        return face;
    if (face == 3)
        return 4;
    if (face == 4)
        return 3;
    return face;
}

// ---------------------------------------------------------------------------
// Boxes and sizes

bool PRJTransfObj::canResize() const { return false; }
void PRJTransfObj::setSize(double, double, double, int) {}
void PRJTransfObj::setSizeInGlobal(double, double, double, int) {}
void PRJTransfObj::setGlobalSize(double sx, double sy, double sz, int mode) { setSizeInGlobal(sx, sy, sz, mode); }

// Moves one or two faces of the global box by the deltas of their axes. Nothing changes for an
// object that cannot be resized or for null deltas; otherwise the answer is true even when both
// axis codes were skipped.
bool PRJTransfObj::resizeFaces(const double deltas[3], int axisA, int sideA, int axisB, int sideB)
{
    if (!canResize() || !deltas)
        return false;
    QARDoubleBox box = getGlobalBox();
    CGVector m = box.getMin();
    CGVector s = box.getSize();
    const int axes[2] = {axisA, axisB};
    const int sides[2] = {sideA, sideB};
    for (int k = 0; k < 2; ++k) {
        // An axis code outside 1 to 3 names no face to move.
        if (axes[k] < 1 || axes[k] > 3)
            continue;
        int i = axes[k] - 1;
        double d = deltas[i];
        // Side 1 is the low face: moving it shifts the corner and shrinks the size, while any
        // other side moves the high face. With x from 2 to 6 and a delta of 1, side 1 gives 3 to 6
        // and the other side gives 2 to 7. Naming both sides of one axis cancels the size change
        // and leaves a plain shift.
        if (sides[k] == 1) {
            componentRef(s, i) -= d;
            componentRef(m, i) += d;
        } else {
            componentRef(s, i) += d;
        }
    }
    moveToInGlobal(m.x, m.y, m.z);
    setSizeInGlobal(s.x, s.y, s.z, 0);
    return true;
}

// Scales about the low corner of the global box and then offsets that corner. An object that
// cannot be resized is only moved, and the result is still true. A box at 2 with size 4, a factor
// of 0.5 and an offset of 1 ends at 3 with size 2.
bool PRJTransfObj::scaleAndOffset(const double factors[3], const double offsets[3])
{
    if (!factors || !offsets)
        return false;
    QARDoubleBox box = getGlobalBox();
    CGVector s = box.getSize();
    CGVector m = box.getMin();
    for (int i = 0; i < 3; ++i) {
        // A zero factor means keep the size, and so cannot flatten the object; the offset of that
        // axis still applies.
        if (factors[i] != 0.0)
            componentRef(s, i) *= factors[i];
        componentRef(m, i) += offsets[i];
    }
    moveToInGlobal(m.x, m.y, m.z);
    if (canResize())
        setSizeInGlobal(s.x, s.y, s.z, 0);
    return true;
}

bool PRJTransfObj::canMove() const { return true; }
bool PRJTransfObj::acceptsChildType(int) const { return false; }
bool PRJTransfObj::canDeactivate() const { return true; }

// Takes a snapshot of the current box; later moves do not update it, so it has to be called again
// before the single-precision queries are used. It also sets all six face flags to 1, which
// overwrites flags from setGridSpaceSingleBoxFlags, so those have to be set afterwards.
void PRJTransfObj::cacheSingleBox()
{
    for (auto& f : singleBoxFlags)
        f = 1;
    QARDoubleBox box = getAngledGlobalBox();
    singleBox[0] = static_cast<float>(box.xmin);
    singleBox[1] = static_cast<float>(box.xmax);
    singleBox[2] = static_cast<float>(box.ymin);
    singleBox[3] = static_cast<float>(box.ymax);
    singleBox[4] = static_cast<float>(box.zmin);
    singleBox[5] = static_cast<float>(box.zmax);
}

// The box is filled in even when the answer is false; the return value only says whether it has
// the extent that the dimension asks for.
bool PRJTransfObj::getCachedSingleBox(QARDoubleBox& box, int dimension) const
{
    box = boxFromFloats(singleBox);
    return singleBoxAnswer(box, dimension);
}

bool PRJTransfObj::getSingleBox(QARDoubleBox& box, int dimension) const { return getCachedSingleBox(box, dimension); }

bool PRJTransfObj::getGridSpaceSingleBox(QARDoubleBox& box, int dimension) const
{
    // The innermost space wins: the sub-space if linked, else the space, else the object's own
    // bounds.
    const PRJTransfObj* source = subGridSpace ? subGridSpace : (gridSpace ? gridSpace : this);
    box = boxFromFloats(source->singleBox);
    return singleBoxAnswer(box, dimension);
}

float PRJTransfObj::getSingleBoxBound(int axis, int end) const
{
    if (axis < 1 || axis > 3 || end < 0 || end > 1)
        return 0.0f;
    // Bounds are stored as low and high for each axis in turn, so axis 2 with end 1 reads entry 3,
    // the high y bound. The 0 returned for a bad argument cannot be told from a real bound at 0.
    return singleBox[2 * (axis - 1) + end];
}

void PRJTransfObj::setSingleBox(const float bounds[6])
{
    if (bounds)
        std::copy(bounds, bounds + 6, singleBox);
}

QARDoubleBox PRJTransfObj::getAngledGlobalBox() const { return getGlobalBox(); }
QARDoubleBox PRJTransfObj::getGlobalBoxCopy() const { return getGlobalBox(); }
QARDoubleBox PRJTransfObj::getAngledGlobalBoxCopy() const { return getAngledGlobalBox(); }

QARDoubleBox PRJTransfObj::getParentBox() const { return getLocalBox().transformed(relativeTransform); }

QARDoubleBox PRJTransfObj::getGlobalBox() const { return getLocalBox().transformed(getCumulativeTransform()); }

QARDoubleBox PRJTransfObj::getCachedGlobalBox()
{
    // Bounds that are all zero stand for "not computed yet", the state resetCachedBox restores. A
    // box that really has all bounds at zero is simply worked out again on each call.
    if (allBoundsZero(cachedGlobalBox))
        cachedGlobalBox = getLocalBox().transformed(getCumulativeTransform());
    return cachedGlobalBox;
}

void PRJTransfObj::resetCachedBox() { cachedGlobalBox = QARDoubleBox(); }

CGVector PRJTransfObj::getLocalBoxSizeInParent() const
{
    return getLocalBox().transformed(relativeTransform).getSize();
}

CGVector PRJTransfObj::getLocalBoxSizeInGlobal() const
{
    // Boxes the object twice, once in the container and once globally, so a turned object can come
    // out larger than in getGlobalSize. A unit square turned by 45 degrees in each transform
    // measures 1 by 1 when boxed once after the full 90 degrees, but here it grows to about 1.414
    // and then to 2.
    return getLocalBox().transformed(relativeTransform).transformed(parentTransform).getSize();
}

CGVector PRJTransfObj::getSize() const { return getParentBox().getSize(); }
CGVector PRJTransfObj::getGlobalSize() const { return getGlobalBox().getSize(); }

// ---------------------------------------------------------------------------
// Attachments and links: the base supports none of them

bool PRJTransfObj::acceptsAttachmentKind(int, int) const { return false; }
bool PRJTransfObj::attachAttribute(PRJProperty*, int) { return false; }
bool PRJTransfObj::detachAttribute(int, int) { return false; }
PRJProperty* PRJTransfObj::getAttribute(int, int) const { return nullptr; }
int PRJTransfObj::getAttributeState(int, int) const { return 0; }
PRJProperty* PRJTransfObj::getAttributeForGlobalFace(int, int) const { return nullptr; }
bool PRJTransfObj::canLinkBlockCorrection() const { return false; }
void PRJTransfObj::attachBlockCorrection(Interface::IEntity*) {}
void PRJTransfObj::detachBlockCorrection() {}
PRJEntity* PRJTransfObj::getBlockCorrection() const { return nullptr; }
bool PRJTransfObj::canLinkColdAisle() const { return false; }
void PRJTransfObj::setColdAisle(Interface::IEntity*) {}
void PRJTransfObj::clearColdAisle() {}
PRJEntity* PRJTransfObj::getColdAisle() const { return nullptr; }
bool PRJTransfObj::canLinkColdAisleSub() const { return false; }
void PRJTransfObj::setColdAisleSub(Interface::IEntity*) {}
void PRJTransfObj::clearColdAisleSub() {}
PRJEntity* PRJTransfObj::getColdAisleSub() const { return nullptr; }
bool PRJTransfObj::canLinkHotAisle() const { return false; }
void PRJTransfObj::setHotAisle(Interface::IEntity*) {}
void PRJTransfObj::clearHotAisle() {}
PRJEntity* PRJTransfObj::getHotAisle() const { return nullptr; }
bool PRJTransfObj::canLinkHotAisleSub() const { return false; }
void PRJTransfObj::setHotAisleSub(Interface::IEntity*) {}
void PRJTransfObj::clearHotAisleSub() {}
PRJEntity* PRJTransfObj::getHotAisleSub() const { return nullptr; }
bool PRJTransfObj::canLinkBothAisles() const { return false; }
bool PRJTransfObj::canLinkBothAisleSubs() const { return false; }
bool PRJTransfObj::canLinkCracGroup() const { return false; }
void PRJTransfObj::setCracGroup(Interface::IEntity*) {}
void PRJTransfObj::clearCracGroup() {}
PRJEntity* PRJTransfObj::getCracGroup() const { return nullptr; }

bool PRJTransfObj::allowsPlacement() const
{
    int type = getObjectType();
    if (type == 13)
        return false; // a monitor point
    if (type == 27 && parent && parent->getObjectType() == 26)
        return false; // a block with holes inside an enclosure
    return true;
}

bool PRJTransfObj::canCollapse() const { return false; }
void PRJTransfObj::setCollapse(int, int) {}
void PRJTransfObj::clearCollapse() {}
int PRJTransfObj::getCollapsedTo() const { return 0; }
int PRJTransfObj::getCollapseDirection() const { return 1; }
int PRJTransfObj::getGlobalCollapseDirection() const { return 1; }
bool PRJTransfObj::isComposite() const { return false; }
void PRJTransfObj::collectChildren(std::vector<PRJTransfObj*>&) const {}
void PRJTransfObj::copyDataFilesToTemp(const char*) {}
void PRJTransfObj::reservedHook113() {}
void PRJTransfObj::visitJunctionNodes(QARVisitor&) {}
void PRJTransfObj::propagateMaterial() {}
void PRJTransfObj::setMaterial(PRJProperty*) {}
void PRJTransfObj::onTransformChanged() {}
int PRJTransfObj::getSolidTypeCode() const { return 1; }
void PRJTransfObj::addGridConstraints(GridSpace*, void*) {}
bool PRJTransfObj::hasLocalizedGrid() const { return localizedGrid != 0; }
bool PRJTransfObj::gridSpaceFlag() const { return true; }
PRJGridConstraintP* PRJTransfObj::getGridConstraintOverride(int, int) const { return nullptr; }

bool PRJTransfObj::toggleLocalizedGrid()
{
    // Any stored value other than 1 becomes 1, so 0 and 2 both switch the localized grid on, and 1
    // switches it off.
    localizedGrid = (localizedGrid != 1) ? 1 : 0;
    return true;
}

// ---------------------------------------------------------------------------
// Grid constraints

std::string PRJTransfObj::makeGridConstraintLevel(int direction, int analysisMask)
{
    // For direction 2, mask 2 gives "em_diry", while masks 1 and 3 both give "thermal_diry" and so
    // share one level. Finding, attaching and detaching all build the name here, which keeps them
    // on the same entry; renaming a level would lose touch with entries stored under the old name.
    static const char* const thermal[] = {"thermal_dirx", "thermal_diry", "thermal_dirz"};
    static const char* const em[] = {"em_dirx", "em_diry", "em_dirz"};
    if (direction < 1 || direction > 3)
        return std::string();
    // Only a constraint of the electromagnetic analysis alone has levels of
    // its own; every other one is stored with the thermal levels.
    return analysisMask == 2 ? em[direction - 1] : thermal[direction - 1];
}

PRJGridConstraintP* PRJTransfObj::getGridConstraint(int direction, int analysisMask) const
{
    // A constraint supplied by a derived class takes precedence over the one in the table. An
    // entry of another type under the same level fails the cast and reads as absent.
    if (PRJGridConstraintP* own = getGridConstraintOverride(direction, analysisMask))
        return own;
    if (attachmentTable().empty())
        return nullptr;
    Interface::IEntity* found = attachmentTable().find(
        gridConstraintKind(), makeGridConstraintLevel(direction, analysisMask));
    return dynamic_cast<PRJGridConstraintP*>(found);
}

void PRJTransfObj::attachGridConstraint(PRJGridConstraintP* constraint, int direction)
{
    if (!constraint)
        return;
    // Only the two lowest status bits choose the level; a status of 6 reduces to 2 and goes to the
    // electromagnetic levels.
    int mask = 3 & constraint->getStatus();
    attachmentTable().attach(constraint, gridConstraintKind(), makeGridConstraintLevel(direction, mask));
}

void PRJTransfObj::detachGridConstraint(int direction, int analysisMask)
{
    attachmentTable().detach(gridConstraintKind(), makeGridConstraintLevel(direction, analysisMask));
}

void PRJTransfObj::replaceGridConstraint(PRJGridConstraintP* constraint, int direction)
{
    if (!constraint)
        return;
    int status = constraint->getStatus();
    bool present = getGridConstraintOverride(direction, status) != nullptr
        || attachmentTable().find(gridConstraintKind(), makeGridConstraintLevel(direction, status)) != nullptr;
    if (present)
        detachGridConstraint(direction, status);
    attachGridConstraint(constraint, direction);
}

// Fills in the directions that have a constraint, keyed 1 to 3 along the object's own axes. The
// map is not cleared first, so entries already there for other directions survive; pass an empty
// one for a clean result.
bool PRJTransfObj::collectGridConstraints(std::map<int, PRJGridConstraintP*>& out) const
{
    bool any = false;
    int mask = static_cast<int>(productAnalysisMask());
    for (int d = 1; d <= 3; ++d)
        if (PRJGridConstraintP* c = getGridConstraint(d, mask)) {
            out[d] = c;
            any = true;
        }
    return any;
}

// Asks for the levels 0 to 7 in turn and, like collectGridConstraints, adds to the map without
// clearing it.
bool PRJTransfObj::collectAttributesByLevel(int kind, std::map<int, PRJProperty*>& out) const
{
    bool any = false;
    for (int level = 0; level <= 7; ++level)
        if (PRJProperty* a = getAttribute(kind, level)) {
            out[level] = a;
            any = true;
        }
    return any;
}

bool PRJTransfObj::hasAttributeAtAnyLevel(int kind) const
{
    for (int level = 0; level <= 7; ++level)
        if (acceptsAttachmentKind(kind, level) && getAttribute(kind, level))
            return true;
    return false;
}

// True as soon as one of the three directions has no constraint for the running product's
// analyses, not only when all are missing.
bool PRJTransfObj::lacksGridConstraint() const
{
    int mask = static_cast<int>(productAnalysisMask());
    return !(getGridConstraint(1, mask) && getGridConstraint(2, mask) && getGridConstraint(3, mask));
}

bool PRJTransfObj::getGridConstraintsInGlobalOrder(PRJGridConstraintP* global[3]) const
{
    int mask = static_cast<int>(productAnalysisMask());
    PRJGridConstraintP* local[3] = {getGridConstraint(1, mask), getGridConstraint(2, mask), getGridConstraint(3, mask)};
    // Constraints are stored by local axis, but the grid wants them by global axis. For an object
    // turned by 90 degrees about z, the slot for global x receives the constraint of local y. The
    // range check guards the array index, and an axis without a counterpart gets null.
    for (int g = 1; g <= 3; ++g) {
        int a = getLocalAxis(g);
        global[g - 1] = (a >= 1 && a <= 3) ? local[a - 1] : nullptr;
    }
    return local[0] || local[1] || local[2];
}

void PRJTransfObj::visitGridConstraint(KeyListable* receiver, TransientTimeCollector*)
{
    // Complements visitGridConstraints, which acts when at least one constraint exists. An object
    // with none contributes key points only, one with all three contributes constraints only, and
    // one with one or two contributes both.
    if (receiver && lacksGridConstraint())
        receiver->addBoxKeyPoints(getAngledGlobalBox(), this);
}

void PRJTransfObj::visitGridConstraints(KeyListable* receiver)
{
    PRJGridConstraintP* global[3] = {nullptr, nullptr, nullptr};
    if (!receiver || !getGridConstraintsInGlobalOrder(global))
        return;
    const QARDoubleBox box = getLocalBox().transformed(getCumulativeTransform());
    receiver->applyGridConstraints(box, global[0], global[1], global[2], owningGridSpace, nullptr);
}

float PRJTransfObj::getGridConstraintValue(int side, int globalAxis, const QARDoubleBox& box) const
{
    int sense = 0;
    int a = getLocalAxisAndSense(globalAxis, sense);
    PRJGridConstraintP* c = getGridConstraint(a, static_cast<int>(productAnalysisMask()));
    if (!c)
        return 0.0f;
    // A nonzero sense means that the local axis runs against the global one, so the global low
    // side is the local high side and the index is exchanged: side 0 becomes 1. The axis handed to
    // getInflation stays global, to match the box.
    int s = sense ? 1 - side : side;
    return c->getInflation(s, globalAxis, box);
}

// Grows the global box by the inflation of the grid constraints, face by face. Which faces take
// part depends on singleBoxFlags, so the result follows the last call that set them.
QARDoubleBox PRJTransfObj::getHaloBox() const
{
    QARDoubleBox start = getAngledGlobalBoxCopy();
    // Only an inflated face needs the reference box: most objects have none.
    QARDoubleBox reference;
    bool hasReference = false;
    CGVector lo = start.getMin();
    CGVector size = start.getSize();
    double bounds[6] = {lo.x, lo.x + size.x, lo.y, lo.y + size.y, lo.z, lo.z + size.z};
    int mask = static_cast<int>(productAnalysisMask());
    for (int f = 0; f < 6; ++f) {
        // A face whose flag is 0 keeps its place without looking for a constraint.
        if (singleBoxFlags[f] == 0)
            continue;
        // Even entries are low faces and odd ones high: f = 3 gives axis 2 and its high face.
        int g = f / 2 + 1;
        bool low = (f % 2) == 0;
        int sense = 0;
        int a = getLocalAxisAndSense(g, sense);
        PRJGridConstraintP* c = getGridConstraint(a, mask);
        double width = 0.0;
        if (c) {
            if (!hasReference) {
                reference = getGlobalBoxCopy();
                hasReference = true;
            }
            // The same exchange of sides for a reversed axis as in getGridConstraintValue.
            int side = low ? (sense ? 1 : 0) : (sense ? 0 : 1);
            width = c->getInflation(side, g, reference);
        }
        // Both signs move the face outwards. A range of 2 to 5 with widths 0.5 and 1 becomes 1.5
        // to 6.
        bounds[f] += low ? -width : width;
    }
    return QARDoubleBox(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5], 0, 3);
}

std::uint32_t PRJTransfObj::faceBit(int axis, bool first, bool second)
{
    if (axis < 1 || axis > 3)
        return 0;
    // Each axis has two neighbouring bits, low face first: 1 and 2 for axis 1, 4 and 8 for axis 2,
    // 16 and 32 for axis 3. The low bit is chosen only for first without second; every other
    // combination selects the high face.
    std::uint32_t lowBit = 1u << (2 * (axis - 1));
    return (first && !second) ? lowBit : (lowBit << 1);
}

void PRJTransfObj::markNonKeypointedFace(int axis, bool first, bool second, float cellSize)
{
    if (axis < 1 || axis > 3)
        return;
    // Faces whose cells are coarse compared with the object get no key
    // points; the threshold is fixed.
    const float threshold = 0.0f;
    CGVector size = getGlobalSize();
    float extent = static_cast<float>(component(size, axis - 1));
    // With the threshold at zero, a positive cell size over a positive extent is enough to mark
    // the face. A zero extent gives infinity and marks it too, whereas zero over zero gives NaN,
    // which compares false and leaves the mask alone. Bits are only added here, never taken away.
    float ratio = cellSize / extent;
    if (ratio > threshold)
        nonKeypointedFaces |= faceBit(axis, first, second);
}

bool PRJTransfObj::anyNonKeypointedFaces() const { return nonKeypointedFaces != 0; }

// All the requested bits have to be set. With the mask at 5, asking for 1 is true and asking for 3
// is false; asking for no bits is true for any mask.
bool PRJTransfObj::areFacesNonKeypointed(std::uint32_t bits) const { return (nonKeypointedFaces & bits) == bits; }

// Gives the slab between one side of the object and the matching side of its grid space, with the
// object's own extent in the other two directions. For an object from 2 to 5 in a space from 0 to
// 10, side 0 gives 0 to 2 and side 1 gives 5 to 10. The output box is written only on success, and
// the axis index counts from 0.
bool PRJTransfObj::getGapBox(QARDoubleBox& box, int side, int axisIndex) const
{
    const PRJTransfObj* space = subGridSpace ? subGridSpace : gridSpace;
    if (!space || axisIndex < 0 || axisIndex > 2)
        return false;
    QARDoubleBox own;
    // The answer is ignored on purpose of the bounds alone: a plate has no volume and would answer
    // no, yet its faces still limit a gap.
    getSingleBox(own, 3);
    QARDoubleBox outer = boxFromFloats(space->singleBox);
    double lo[3] = {own.xmin, own.ymin, own.zmin};
    double hi[3] = {own.xmax, own.ymax, own.zmax};
    if (side == 0) {
        lo[axisIndex] = boxMin(outer, axisIndex);
        hi[axisIndex] = boxMin(own, axisIndex);
    } else if (side == 1) {
        lo[axisIndex] = boxMax(own, axisIndex);
        hi[axisIndex] = boxMax(outer, axisIndex);
    }
    // An object that touches the side of its space leaves no gap there.
    if (lo[axisIndex] == hi[axisIndex] || near(lo[axisIndex], hi[axisIndex]))
        return false;
    QARDoubleBox slab(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, 3);
    if (!slab.valid)
        return false;
    box = slab;
    return true;
}

void* PRJTransfObj::queryBoxObject() const
{
    if (!boxQuery)
        return nullptr;
    QARDoubleBox box = getLocalBox().transformed(getCumulativeTransform());
    void* found = boxQuery->queryObject(box, 0);
    // When nothing is found at the box, the query object itself is returned, so null means only
    // that no query was set. Callers receive an untyped pointer and must allow for both kinds of
    // result.
    return found ? found : static_cast<void*>(boxQuery);
}

std::vector<void*> PRJTransfObj::queryBoxItems() const
{
    std::vector<void*> items;
    if (boxQuery)
        boxQuery->queryItems(getLocalBox().transformed(getCumulativeTransform()), 0, items);
    return items;
}

bool PRJTransfObj::isAmongBoxItems(const void* item) const
{
    std::vector<void*> items = queryBoxItems();
    return std::find(items.begin(), items.end(), item) != items.end();
}

void PRJTransfObj::setGridLinks(GridSpace* parentSpace, GridSpace* owningSpace, int spaceId, PRJTransfObj* space,
                               PRJTransfObj* subSpace)
{
    parentGridSpace = parentSpace;
    owningGridSpace = owningSpace;
    gridSpaceId = spaceId;
    gridSpace = space;
    subGridSpace = subSpace;
    // Links count as current from here on; clearGridLinks sets the flag back to 1.
    gridReset = 0;
}

// The links are plain pointers that getGridSpaceSingleBox and getGapBox follow without a further
// check, so they have to be cleared before the spaces are destroyed. gridSpaceId and gridState
// keep their last values.
void PRJTransfObj::clearGridLinks()
{
    parentGridSpace = nullptr;
    owningGridSpace = nullptr;
    gridSpace = nullptr;
    subGridSpace = nullptr;
    gridReset = 1;
}

// The flags follow the order of singleBox, low then high for each axis, and a zero exempts that
// face from the growth in getHaloBox. Null leaves them unchanged.
void PRJTransfObj::setGridSpaceSingleBoxFlags(const int flags[6])
{
    if (flags)
        for (int i = 0; i < 6; ++i)
            singleBoxFlags[i] = flags[i];
}

// ---------------------------------------------------------------------------
// Geometry record and dump

void PRJTransfObj::fillGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const
{
    getGeometryRecord(record, inGlobal);
}

void PRJTransfObj::getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const
{
    using R = PRJTransfObjRecord;
    writeIdentity(record, R::Identity, this);
    record.setInt32(R::Zero, 0);
    record.setInt32(R::ObjectType, getObjectType());
    record.setInt32(R::CollapseDirection, getCollapseDirection());
    record.setInt32(R::CollapsedTo, getCollapsedTo());
    // Any state other than 1 is written as 0, while the hidden and localized-grid states go out as
    // stored.
    record.setInt32(R::Deactivated, deactivated == 1 ? 1 : 0);
    record.setInt32(R::Hidden, hidden);
    record.setInt32(R::LocalizedGrid, localizedGrid);
    record.setInt32(R::AuxiliaryState, auxiliaryState);
    record.setInt32(R::LengthUnit, lengthUnit);
    // Position, size and transform are all taken in the same frame, chosen by inGlobal; mixing
    // frames would give a record whose parts contradict each other.
    CGVector position = inGlobal ? getGlobalPosition() : getPosition();
    CGVector size = inGlobal ? getGlobalSize() : getSize();
    for (int i = 0; i < 3; ++i) {
        record.setDouble(R::Position + 8 * i, component(position, i));
        record.setDouble(R::Size + 8 * i, component(size, i));
    }
    // An object without such a link writes an empty identity, so the slot does not keep what an
    // earlier use of the record left there. The same holds for the aisle and group links below.
    writeIdentity(record, R::BlockCorrection, getBlockCorrection());
    Layout l = layoutOf(inGlobal ? getCumulativeTransform() : relativeTransform);
    for (int i = 0; i < 9; ++i)
        record.setDouble(R::Matrix + 8 * i, l.v[i]);
    record.setDouble(R::Scale, l.v[9]);
    for (int i = 0; i < 3; ++i)
        record.setDouble(R::Translation + 8 * i, l.v[10 + i]);
    record.setInt32(R::Status, getStatus());
    record.setInt32(R::RotationAxis, rotationAxis);
    record.setDouble(R::RotationAngle, rotationAngle);
    record.setInt32(R::RotationState, rotationState);
    writeIdentity(record, R::ColdAisle, getColdAisle());
    writeIdentity(record, R::HotAisle, getHotAisle());
    writeIdentity(record, R::ColdAisleSub, getColdAisleSub());
    writeIdentity(record, R::HotAisleSub, getHotAisleSub());
    writeIdentity(record, R::CracGroup, getCracGroup());
}

std::ostream& PRJTransfObj::dump(std::ostream& out) const
{
    printOn(out);
    out << "Relative Transform - ";
    relativeTransform.print(out);
    // The label is what diagnostic dumps have always carried for the
    // container's cumulative transform.
    out << "Cumulative Transform - ";
    parentTransform.print(out);
    out << "DeActive Status - " << deactivated << '\n';
    out << "Hidden Status - " << hidden << '\n';
    out << "Localized Grid Status - " << localizedGrid << '\n';
    return out;
}

// The index counts from 1 and names the high face of each axis first, the opposite of the bounds
// and flag arrays, where the low face comes first. Index 1 is " X High", while entry 0 of those
// arrays is x low. Labels are padded to one width, and a bad index gives an empty text.
const char* PRJTransfObj::faceLabel(int index)
{
    static const char* const labels[] = {" X High", " X Low ", " Y High", " Y Low ", " Z High", " Z Low "};
    return (index >= 1 && index <= 6) ? labels[index - 1] : "";
}

// ---------------------------------------------------------------------------
// Names and small services

std::string PRJTransfObj::getHierarchicalName() const { return getHierarchicalName(this); }

// Joins the trimmed names from the enclosing assembly down to the object. A fan in a block in an
// assembly in a cabinet reads "Assembly->Block->Fan"; the walk includes the assembly and stops
// there. An object that is an assembly itself gives only its own name.
std::string PRJTransfObj::getHierarchicalName(const PRJTransfObj* object)
{
    if (!object)
        return std::string();
    std::string result = trimmed(object->getName());
    if (object->getObjectType() == 5)
        return result;
    // Walk up to the nearest enclosing assembly, or to the top.
    for (const PRJTransfObj* p = object->parent; p; p = p->parent) {
        result = trimmed(p->getName()) + "->" + result;
        if (p->getObjectType() == 5)
            break;
    }
    return result;
}

// Splits a trailing number off the name: "Fan:12" leaves "Fan" in the buffer and returns 12, and
// "A:B:3" is cut at the last colon only. Without a colon, or with anything but digits behind it,
// the result is -1 and the copied name stays whole. A colon with nothing after it is removed and
// returns 0. The copy is shortened to fit first, so only a suffix that fits in the buffer is seen.
int PRJTransfObj::copyUnqualifiedName(const PRJTransfObj& object, char* buffer, std::size_t bufferSize)
{
    if (!buffer || bufferSize == 0)
        return -1;
    const char* name = object.getName();
    std::size_t n = 0;
    while (name && name[n] != '\0' && n + 1 < bufferSize)
        ++n;
    if (n)
        std::memcpy(buffer, name, n);
    buffer[n] = '\0';
    char* colon = std::strrchr(buffer, ':');
    if (!colon)
        return -1;
    long long value = 0;
    for (const char* c = colon + 1; *c; ++c) {
        // The buffer is not cut until the whole suffix has proved to be digits, so a name such as
        // "Fan:1a" keeps its colon.
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return -1;
        // A run of digits too long for an int reads as the largest int.
        value = std::min<long long>(value * 10 + (*c - '0'), INT_MAX);
    }
    *colon = '\0';
    return static_cast<int>(value);
}

// Appends to the list without clearing it: the object's own serial comes first, then those of the
// children that collectChildren reports, with null children skipped.
void PRJTransfObj::collectSerials(std::vector<qarserial>& serials) const
{
    std::vector<PRJTransfObj*> children;
    collectChildren(children);
    if (serials.capacity() < serials.size() + children.size() + 1)
        serials.reserve(serials.size() + children.size() + 1);
    qarserial s;
    const_cast<PRJTransfObj*>(this)->getSerial(s);
    serials.push_back(s);
    for (PRJTransfObj* child : children) {
        if (!child)
            continue;
        qarserial c;
        child->getSerial(c);
        serials.push_back(c);
    }
}

// The index has the same meaning as in hasLinkState below, from 0 for the hot aisle to 4 for the
// group; a link added to one switch has to get the same number in the other.
PRJEntity* PRJTransfObj::getLinkedObject(int index, const PRJTransfObj& object)
{
    switch (index) {
    case 0: return object.getHotAisle();
    case 1: return object.getColdAisle();
    case 2: return object.getHotAisleSub();
    case 3: return object.getColdAisleSub();
    case 4: return object.getCracGroup();
    default: return nullptr;
    }
}

bool PRJTransfObj::hasLinkState(int index, const PRJTransfObj& object)
{
    switch (index) {
    case 0: return object.canLinkHotAisle();
    case 1: return object.canLinkColdAisle();
    case 2: return object.canLinkHotAisleSub();
    case 3: return object.canLinkColdAisleSub();
    case 4: return object.canLinkCracGroup();
    default: return false;
    }
}

// Reads the heat from the thermal attribute at level 0. Without one, or with thermal model 1 or 4,
// the answer is false and power keeps the caller's value.
bool PRJTransfObj::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>&)
{
    auto* thermal = dynamic_cast<PRJThermalP*>(getAttribute(5, 0));
    if (!thermal)
        return false;
    int model = thermal->getThermalModel();
    if (model == 1 || model == 4)
        return false;
    power = thermal->getTotalPower();
    if (model != 3)
        return true;
    // A power per unit area becomes a total over the object's surface.
    return scaleByArea(power);
}

bool PRJTransfObj::scaleByArea(double& value) const
{
    // The base knows no surface area, so it clears the value and refuses. A thermal model 3
    // therefore yields no power unless a derived class overrides this and multiplies by its own
    // area.
    value = 0.0;
    return false;
}

bool PRJTransfObj::getAttachedValue(double& value) const
{
    auto* thermal = dynamic_cast<PRJThermalP*>(getAttribute(5, 0));
    return thermal ? thermal->getConductionPower(value) : false;
}

// ---------------------------------------------------------------------------
// Attachment states

namespace {
bool isOwnState(int state) { return state == 1 || state == 2; }
} // namespace

// The state is written only when an attribute exists, and also when that attribute is then
// withheld for not being the object's own, so a null result may come with a changed or an
// untouched state.
PRJProperty* PRJTransfObj::getOwnAttribute(int kind, int level, int& state) const
{
    PRJProperty* attribute = getAttribute(kind, level);
    if (!attribute)
        return nullptr;
    state = getAttributeState(kind, level);
    return isOwnState(state) ? attribute : nullptr;
}

// Looks at level 0 only. State 4 marks a material taken from a container; for every other kind
// inherited is false, whatever its state.
PRJProperty* PRJTransfObj::getAttributeAndInheritance(int kind, bool& inherited) const
{
    PRJProperty* attribute = getAttribute(kind, 0);
    // Only the material is handed down from containers.
    inherited = kind == 2 && attribute && getAttributeState(kind, 0) == 4;
    return attribute;
}

PRJProperty* PRJTransfObj::getAttributeWithState(int kind, int level, bool& inherited, int& state) const
{
    PRJProperty* attribute = getAttribute(kind, level);
    state = getAttributeState(kind, level);
    // Anything but states 1 and 2 counts as inherited, including state 0, which the base reports
    // for an absent attribute. Check the returned pointer before relying on this flag.
    inherited = !isOwnState(state);
    return attribute;
}

