/*
 * Keeps a component, or a regular pattern of equal packages, in a data record and holds it seated
 * on its circuit board. The record is the source for sizes, counts and power, while the transform
 * is brought back to a plain position: each placement operation lets the base class act, then
 * placeOnBoard() folds the outcome into the record. Changes to the data end in revalidate(), which
 * sets the valid flag that the box and problem queries rely on. Changes that affect the primitives
 * also clear the expanded flag. The board supplies the dissipation mode and percentage, which
 * decide how the power is split between its sides.
 */
#include "smartparts/GOComponent.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "smartparts/GOPCB.h"
#include "smartparts/PCBRecord.h"

namespace cr = componentrecord;

// A single package of 0.1 in each direction, which passes the size and count checks. Pitches are
// not set, as they matter only with more than one package.
PCBComponentRecord componentrecord::defaults() {
    PCBComponentRecord r;
    r.setInt32(numberInX0, 1);
    r.setInt32(numberInY0, 1);
    r.setFloat(lengthX0, 0.1f);
    r.setFloat(widthY0, 0.1f);
    r.setFloat(heightZ0, 0.1f);
    return r;
}

namespace {

const char* const materialKind = "material";
const char* const componentLevel = "component";
constexpr int materialType = 2;
constexpr int radiationType = 8;
// The status bits every component carries.
constexpr std::int32_t componentStatus = 5;
constexpr std::size_t materialIdentityClear = 17;

// While a component seats itself, the placement operations it calls must
// not seat it again. One flag for the process: one call at a time runs in
// the library. The guard clears it however seating ends.
bool seating = false;

class SeatingGuard {
public:
    SeatingGuard() { seating = true; }
    // Sets the flag to false rather than to its former value, so guards must not be nested.
    // placeOnBoard() keeps to this by testing the flag before it makes one.
    ~SeatingGuard() { seating = false; }
    SeatingGuard(const SeatingGuard&) = delete;
    SeatingGuard& operator=(const SeatingGuard&) = delete;
};

// A size is usable when it is a positive finite number.
bool isPositiveSize(float v) { return std::isfinite(v) && !nearlyEqual(v, 0.0) && v > 0.0f; }

}  // namespace

// ---- construction ----

void GOComponent::setUp() { setStatus(componentStatus); }

// Starts from a cleared transform so that the recorded x and y are not added to an earlier move.
// If the parent is not a board, placeOnBoard() changes nothing and the component stays there with
// z at 0.
void GOComponent::seat() {
    resetTransform();
    moveTo(record_.getFloat(cr::positionX), record_.getFloat(cr::positionY), 0.0);
    placeOnBoard();
}

GOComponent::GOComponent() : record_(cr::defaults()) {
    setUp();
    seat();
    revalidate();
}

GOComponent::GOComponent(const qarserial& storedSerial) : GOGenericObject(storedSerial), record_(cr::defaults()) {
    setUp();
    seat();
    revalidate();
}

GOComponent::GOComponent(const ReferenceIdentity& identity)
    : GOGenericObject(identity.serial.reversed()), record_(cr::defaults()) {
    // The identity's name field comes from a record and need not be
    // terminated.
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, identity.name, ReferenceIdentity::nameSize);
    setName(name);
    setUp();
    seat();
    revalidate();
}

GOComponent::GOComponent(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry), record_(cr::defaults()) {
    setUp();
    seat();
    revalidate();
}

GOComponent::GOComponent(const Record& record, PRJProperty* material) : record_(record) {
    setUp();
    seat();
    // Attached before the check, because a solid component without a material counts as invalid.
    attachMaterial(material);
    revalidate();
}

GOComponent::GOComponent(const PRJTransfObjRecord& geometry, const Record& record, PRJProperty* material)
    : GOGenericObject(geometry), record_(record) {
    setUp();
    seat();
    attachMaterial(material);
    revalidate();
}

GOComponent::GOComponent(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* material)
    : GOGenericObject(geometry) {
    record_.assign(record.data());
    setUp();
    seat();
    attachMaterial(material);
    revalidate();
}

GOComponent::GOComponent(const GOComponent& other) : GOGenericObject(other), record_(other.record_) {
    setUp();
    seat();
}

GOComponent& GOComponent::operator=(const GOComponent& other) {
    if (this == &other) return *this;
    GOGenericObject::operator=(other);
    record_ = other.record_;
    // The board's settings are the board's to give again.
    boardDissipationMode_ = 1;
    dissipationPercentage_ = 0.0f;
    rotationAngle_ = other.rotationAngle_;
    return *this;
}

GOComponent::~GOComponent() {
    // The primitives hold the owned attributes: they go first.
    clearPrimitives();
}

// The copy gets a serial of its own, so that the two objects can be told apart. The caller owns
// it.
PRJTransfObj* GOComponent::clone() const {
    auto* copy = new GOComponent(*this);
    copy->renewSerial();
    return copy;
}

void GOComponent::accept(QARVisitor& visitor) { visitor.visit(this); }

bool GOComponent::hasVolume() const { return record_.getInt32(cr::solidComponent) != 0; }

// A component may be aligned only along the board's normal, which is the parent's local z axis
// carried into global directions. If the parent is turned so that its z axis maps to axis 1, then
// 1 is the one axis allowed.
bool GOComponent::isAxisAllowed(int globalAxis) const {
    // Without a board the component's own z axis stands for the normal.
    if (!parent) return globalAxis == 3;
    return parent->getCumulativeTransform().mapAxis(3) == globalAxis;
}

// ---- placement: every operation ends seated ----

void GOComponent::resetTransform() {
    PRJTransfObj::resetTransform();
    placeOnBoard();
}

// On a board, a scale becomes a new recorded size: length 0.1 scaled by 2 is stored as 0.2 and the
// transform is reset. The z factor has no effect on the height there, as seating takes the height
// from the record.
void GOComponent::scale(double sx, double sy, double sz) {
    PRJTransfObj::scale(sx, sy, sz);
    placeOnBoard();
}

void GOComponent::rotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees) {
    PRJTransfObj::rotateAboutAxis(axis, point, degrees);
    placeOnBoard();
}

void GOComponent::rotate(char axis, double degrees) {
    PRJTransfObj::rotate(axis, degrees);
    placeOnBoard();
}

void GOComponent::translate(const CGVector& by) {
    PRJTransfObj::translate(by);
    placeOnBoard();
}

void GOComponent::translate(double dx, double dy, double dz) {
    PRJTransfObj::translate(dx, dy, dz);
    placeOnBoard();
}

void GOComponent::mirror(const CGVector& normal, const CGVector& point) {
    PRJTransfObj::mirror(normal, point);
    placeOnBoard();
}

void GOComponent::transform(const CGTransform& by) {
    PRJTransfObj::transform(by);
    placeOnBoard();
}

// Replaces whatever transform the component has by an upright position on the board. The footprint
// becomes the axis-parallel box around the transformed one, so a turn other than a quarter
// enlarges it: 1 by 1 turned by 45 degrees is stored as about 1.41 by 1.41. Components not
// modelled explicitly, or without a board, keep their transform.
void GOComponent::placeOnBoard() {
    // The moves and sizing below may come back here through the overridden operations; this test
    // ends that recursion.
    if (seating) return;
    SeatingGuard guard;
    const float length = getLengthX0();
    const float width = getWidthY0();
    const float height = getHeightZ0();
    // Must be computed before the transform is reset, since the box is all that remains of it.
    const QARDoubleBox seatBox = QARDoubleBox(0.0, length, 0.0, width, 0.0, height).transformed(relativeTransform);
    const CGVector m = seatBox.getMin();
    const CGVector s = seatBox.getSize();
    auto* board = dynamic_cast<GOPCB*>(parent);
    if (!isModelledExplicitly() || !board) return;

    PRJTransfObj::resetTransform();
    const PCBRecord& boardRecord = board->getRecord();
    const float thickness = boardRecord.getFloat(pcbrecord::thicknessZ0);
    const bool conducting = boardRecord.getInt32(pcbrecord::compositionMode) != 0;
    double z = 0.0;
    // Side 0 sits on the upper face and the other side hangs below z = 0. With a conducting board
    // 0.002 thick and a component 0.01 high, side 0 starts at 0.002, while the other starts at
    // -0.01 and ends at the board's lower face. Without conduction the mean component height of
    // that side takes the place of both values.
    if (getSideOfBoard() == 0)
        z = conducting ? thickness : board->getComponentMeanHeight(0);
    else
        z = conducting ? -static_cast<double>(height) : -static_cast<double>(board->getComponentMeanHeight(1));
    moveTo(m.x, m.y, z);
    record_.setFloat(cr::positionX, static_cast<float>(m.x));
    record_.setFloat(cr::positionY, static_cast<float>(m.y));
    setSize(s.x, s.y, height, 1);
    record_.setFloat(cr::lengthX0, static_cast<float>(s.x));
    record_.setFloat(cr::widthY0, static_cast<float>(s.y));
    // A quarter turn swaps length and width: the valid flag and the
    // primitives must describe the sizes now stored, not those before.
    if (getLengthX0() != length || getWidthY0() != width) {
        setExpanded(0);
        revalidate();
    }
}

// ---- record exchange ----

int GOComponent::setFromRecord(const Record& record, PRJProperty* material) {
    record_ = record;
    moveTo(record_.getFloat(cr::positionX), record_.getFloat(cr::positionY), 0.0);
    placeOnBoard();
    // The board's primitives depend on its components, so it has to be expanded again as well.
    if (auto* board = dynamic_cast<GOGenericObject*>(parent)) board->setExpanded(0);
    attachMaterial(material);
    setExpanded(0);
    // Checked last, when both the sizes and the material are in place. The return value is 1 for
    // valid data and 0 otherwise.
    return revalidate();
}

// The bytes are copied into a record of the component's own type first, so that both forms take
// the same path.
int GOComponent::setFromRecord(const KindRecord& record, PRJMaterialP* material) {
    Record own;
    own.assign(record.data());
    return setFromRecord(own, material);
}

// Not const, because the stored identities are refreshed on each call: they are not kept up to
// date in between. The reference is to the component's own record, so later changes show through
// it.
const GOComponent::Record& GOComponent::getRecord() {
    identitybytes::write(record_.data() + cr::serial, this);
    if (PRJProperty* material = getMaterial())
        identitybytes::write(record_.data() + cr::material, material);
    else
        std::memset(record_.data() + cr::material, 0, materialIdentityClear);
    // Without a material the identity was cleared above, so the record does not go on naming one
    // that has been detached.
    return record_;
}

PRJProperty* GOComponent::getMaterial() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(materialKind, componentLevel));
}

// A null pointer detaches the present material, which is how detachAttribute() and the record
// exchange remove it.
void GOComponent::attachMaterial(PRJProperty* material) {
    if (material)
        attachmentTable().attach(material, materialKind, componentLevel);
    else
        attachmentTable().detach(materialKind, componentLevel);
}

// ---- data ----

int GOComponent::getSideOfBoard() const { return record_.getInt32(cr::sideOfBoard); }
int GOComponent::getNumberInX0() const { return record_.getInt32(cr::numberInX0); }
int GOComponent::getNumberInY0() const { return record_.getInt32(cr::numberInY0); }
float GOComponent::getLengthX0() const { return record_.getFloat(cr::lengthX0); }
float GOComponent::getWidthY0() const { return record_.getFloat(cr::widthY0); }
float GOComponent::getHeightZ0() const { return record_.getFloat(cr::heightZ0); }
float GOComponent::getPowerPerPackage() const { return record_.getFloat(cr::power); }
bool GOComponent::isModelledExplicitly() const { return record_.getInt32(cr::modelledExplicitly) == 1; }
bool GOComponent::isSolidComponent() const { return record_.getInt32(cr::solidComponent) == 1; }
bool GOComponent::isLumped() const { return record_.getInt32(cr::lumpComponents) == 1; }
// Only dissipation mode 1 keeps the component a full block; in other modes its heat is given to
// the board sides.
bool GOComponent::isSolidBlock() const { return isSolidComponent() && boardDissipationMode_ == 1; }

// The counts are widened to 64 bits before multiplying, so two large 32-bit counts do not
// overflow. A count of zero or less gives no packages rather than a negative product.
std::uint64_t GOComponent::packageCount() const {
    const std::int64_t nx = getNumberInX0();
    const std::int64_t ny = getNumberInY0();
    if (nx <= 0 || ny <= 0) return 0;
    return static_cast<std::uint64_t>(nx) * static_cast<std::uint64_t>(ny);
}

// The pitch runs from the start of one package to the start of the next, so the last package adds
// its full length. Three packages of 0.1 at a pitch of 0.15 span 0.1 + 2 * 0.15 = 0.4; with one
// package the pitch drops out.
double GOComponent::getPatternExtentX() const {
    return static_cast<double>(getLengthX0()) +
           (static_cast<double>(getNumberInX0()) - 1.0) * static_cast<double>(record_.getFloat(cr::pitchInX0));
}

double GOComponent::getPatternExtentY() const {
    return static_cast<double>(getWidthY0()) +
           (static_cast<double>(getNumberInY0()) - 1.0) * static_cast<double>(record_.getFloat(cr::pitchInY0));
}

float GOComponent::getTotalPower() const {
    return static_cast<float>(getNumberInX0()) * getPowerPerPackage() * static_cast<float>(getNumberInY0());
}

float GOComponent::getFootprintArea() const {
    return getLengthX0() * getWidthY0() * static_cast<float>(getNumberInX0()) * static_cast<float>(getNumberInY0());
}

// In mode 1 the whole power goes to the component's own side, or nothing if it is modelled
// explicitly. In other modes the percentage goes to its own side and the rest to the opposite one:
// a total of 10 at 30 percent gives 3 and 7. An explicit component again gives its own side
// nothing, but the opposite side still gets its 7.
float GOComponent::getBoardSidePower(int side) const {
    const float total = getTotalPower();
    const bool ownSide = side == getSideOfBoard();
    if (boardDissipationMode_ == 1) return !isModelledExplicitly() && ownSide ? total : 0.0f;
    if (ownSide) return isModelledExplicitly() ? 0.0f : total * dissipationPercentage_ / 100.0f;
    return static_cast<float>((1.0 - static_cast<double>(dissipationPercentage_) / 100.0) * total);
}

// Unchanged settings return at once, which spares the primitives from being rebuilt. A change
// clears the expanded flag and repeats the check, as the mode decides which values are tested.
int GOComponent::setBoardDissipation(int mode, float percentage) {
    if (mode == boardDissipationMode_ && nearlyEqual(percentage, dissipationPercentage_)) return 1;
    boardDissipationMode_ = mode;
    dissipationPercentage_ = percentage;
    setExpanded(0);
    return revalidate();
}

void GOComponent::addRotationAngle(double degrees) {
    double angle = rotationAngle_ + degrees;
    // A turn that is no number would never come below a full turn.
    if (!std::isfinite(angle)) return;
    // Brings the sum below a full turn: 350 plus 20 gives 10. A result that is nearly 360 is then
    // taken down by one turn, so it is stored as about 0. Negative angles are kept as they are.
    if (angle >= 360.0) angle = std::fmod(angle, 360.0);
    while (nearlyEqual(angle, 360.0)) angle -= 360.0;
    rotationAngle_ = angle;
}

bool GOComponent::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>&) {
    power = getTotalPower();
    return true;
}

// ---- validity ----

int GOComponent::collectProblems(std::vector<std::uint32_t>* problems) const {
    // Serves two callers: with a null list it stops at the first problem and returns 1, with a
    // list it goes through all tests and returns how many failed.
    int count = 0;
    // Writes the code; true when the caller should stop here.
    auto fails = [&](bool failed, std::uint32_t code) {
        if (!failed) return false;
        ++count;
        if (problems) {
            // Codes are stored from index 1, with slot 0 left free, so the first problem makes the
            // list two long. The list grows but is never shortened here.
            if (problems->size() <= static_cast<std::size_t>(count)) problems->resize(count + 1, 0);
            (*problems)[count] = code;
        }
        return problems == nullptr;
    };
    const float pct = dissipationPercentage_;
    // The junction resistances are tested only where the component is an explicit solid block in
    // mode 1.
    const bool solidBlockChecks = isModelledExplicitly() && isSolidComponent() && boardDissipationMode_ == 1;
    // Written as a negated comparison so that a value that is not a number fails too; infinity
    // needs the separate test.
    auto badResistance = [](float r) { return !(r >= 0.0f) || !std::isfinite(r); };
    const int nx = getNumberInX0();
    const int ny = getNumberInY0();
    const float pitchX = record_.getFloat(cr::pitchInX0);
    const float pitchY = record_.getFloat(cr::pitchInY0);
    const float power = getPowerPerPackage();
    if (fails(record_.getInt32(cr::solidComponent) != 0 && getMaterial() == nullptr, 13)) return count;
    if (fails(boardDissipationMode_ == 0 && !(pct >= 0.0f && pct <= 100.0f), 1)) return count;
    if (fails(!(power >= 0.0f) || !std::isfinite(power), 2)) return count;
    if (fails(!isPositiveSize(getLengthX0()), 3)) return count;
    if (fails(!isPositiveSize(getWidthY0()), 4)) return count;
    if (fails(!isPositiveSize(getHeightZ0()), 5)) return count;
    if (fails(solidBlockChecks && badResistance(record_.getFloat(cr::junctionBoardResistance)), 6)) return count;
    if (fails(solidBlockChecks && badResistance(record_.getFloat(cr::junctionSidesResistance)), 7)) return count;
    if (fails(solidBlockChecks && badResistance(record_.getFloat(cr::junctionCaseTopResistance)), 8)) return count;
    if (fails(nx <= 0, 9)) return count;
    if (fails(ny <= 0, 10)) return count;
    // The pitch matters only with more than one package, and must be at least the length so that
    // neighbours do not overlap. Equal values, where packages touch, are accepted.
    if (fails(nx > 1 && !(getLengthX0() <= pitchX && std::isfinite(pitchX)), 11)) return count;
    if (fails(ny > 1 && !(getWidthY0() <= pitchY && std::isfinite(pitchY)), 12)) return count;
    return count;
}

// The flag is cleared first and set again only if no problem is found.
int GOComponent::revalidate() {
    setValid(0);
    if (collectProblems(nullptr) != 0) return 0;
    setValid(1);
    return 1;
}

// Relies on the flag from the last revalidate(): a valid component returns 0 and leaves the
// caller's list as it was.
int GOComponent::checkData(std::vector<std::uint32_t>& problems) {
    if (isValid()) return 0;
    return collectProblems(&problems);
}

// ---- size and boxes ----

void GOComponent::applySize(const CGVector& extents) {
    if (!isModelledExplicitly()) return;
    const float oldLength = getLengthX0();
    const float oldWidth = getWidthY0();
    const float oldHeight = getHeightZ0();
    // Reverses getPatternExtentX(): an extent of 0.4 with three packages at a pitch of 0.15 leaves
    // a length of 0.1. The pitch stays fixed, so too small an extent gives a length of zero or
    // less, which the check below turns down.
    const double length = std::fabs(extents.x) - (static_cast<double>(getNumberInX0()) - 1.0) *
                                                     static_cast<double>(record_.getFloat(cr::pitchInX0));
    const double width = std::fabs(extents.y) - (static_cast<double>(getNumberInY0()) - 1.0) *
                                                    static_cast<double>(record_.getFloat(cr::pitchInY0));
    record_.setFloat(cr::lengthX0, static_cast<float>(length));
    record_.setFloat(cr::widthY0, static_cast<float>(width));
    // A zero z extent means that the height is not being changed.
    if (!nearlyEqual(std::fabs(extents.z), 0.0)) record_.setFloat(cr::heightZ0, static_cast<float>(std::fabs(extents.z)));
    // A size that makes the component invalid is undone as a whole. The second check is needed
    // because the first has already cleared the valid flag.
    if (revalidate() == 0) {
        record_.setFloat(cr::lengthX0, oldLength);
        record_.setFloat(cr::widthY0, oldWidth);
        record_.setFloat(cr::heightZ0, oldHeight);
        revalidate();
        return;
    }
    setExpanded(0);
}

// Gives the box of the whole pattern in local coordinates, or a default box if the component is
// invalid or not modelled explicitly. The height is zero unless it is solid and the mode is not 0,
// so the box is then a flat plate.
QARDoubleBox GOComponent::getLocalBox() const {
    if (!isValid() || !isModelledExplicitly()) return QARDoubleBox();
    const double h = isSolidComponent() && boardDissipationMode_ != 0 ? getHeightZ0() : 0.0;
    return QARDoubleBox(0.0, getPatternExtentX(), 0.0, getPatternExtentY(), 0.0, h);
}

QARDoubleBox GOComponent::getAngledGlobalBox() const { return getLocalBox().transformed(getCumulativeTransform()); }

// ---- attachments ----

bool GOComponent::acceptsAttachmentKind(int kind, int) const { return kind == materialType || kind == radiationType; }

// Returns true when the type is one the component can hold. The face counts for radiation alone; a
// material belongs to the component as a whole.
bool GOComponent::attachAttribute(PRJProperty* attribute, int face) {
    if (!attribute) return false;
    if (attribute->getType() == materialType) {
        attachMaterial(attribute);
        return true;
    }
    if (attribute->getType() == radiationType) {
        attachRadiation(attribute, static_cast<std::uint32_t>(face));
        return true;
    }
    return false;
}

// True means that the kind is supported, not that something was attached before.
bool GOComponent::detachAttribute(int kind, int face) {
    if (kind == materialType) {
        attachMaterial(nullptr);
        return true;
    }
    if (kind == radiationType) {
        detachRadiation(static_cast<std::uint32_t>(face));
        return true;
    }
    return false;
}

PRJProperty* GOComponent::getAttribute(int kind, int face) const {
    if (kind == materialType) return getMaterial();
    if (kind == radiationType) return getRadiation(static_cast<std::uint32_t>(face));
    return nullptr;
}

int GOComponent::getAttributeState(int kind, int face) const {
    if (kind == materialType) return getMaterial() ? 3 : 0;
    if (kind == radiationType) return getRadiationOrigin(static_cast<std::uint32_t>(face));
    return 0;
}
