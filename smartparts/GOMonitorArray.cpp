/*
 * Places a regular grid or a fixed 14-point pattern of monitor points in a box, and moves the
 * array's settings to and from a flat record. Constructors, setFromRecord() and applySize() set
 * fields and, except for the copy constructor, pass through revalidate(), which keeps the verdict
 * of check() in the valid flag. expand(), countPrimitives() and getLocalBox() depend on that flag
 * and give nothing without it. The attribute methods all work on a single named slot in the
 * attachment table.
 */
#include "smartparts/GOMonitorArray.h"
#include "smartparts/ProblemList.h"

#include <cstring>
#include <memory>
#include <new>

#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJMonitorPoint.h"

namespace ma = monitorarrayrecord;

namespace {
constexpr int fieldComponentKind = 21;
const char* const fieldComponentName = "fieldcomponent";
const char* const objectLevel = "object";
} // namespace

void GOMonitorArray::declareKinds() { attachmentTable().addKind(fieldComponentName); }

// Layout 0 with the default counts of 1 fails check() with codes 1, 2 and 3, so a new array is not
// valid until its fields are set.
GOMonitorArray::GOMonitorArray() {
    declareKinds();
    revalidate();
}

GOMonitorArray::GOMonitorArray(const qarserial& serial) : GOGenericObject(serial) {
    declareKinds();
    revalidate();
}

GOMonitorArray::GOMonitorArray(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) {
    declareKinds();
    revalidate();
}

GOMonitorArray::GOMonitorArray(const MonitorArrayRecord& record) {
    declareKinds();
    takeFields(record.data());
    revalidate();
}

GOMonitorArray::GOMonitorArray(const PRJTransfObjRecord& geometry, const MonitorArrayRecord& record)
    : GOGenericObject(geometry) {
    declareKinds();
    takeFields(record.data());
    revalidate();
}

GOMonitorArray::GOMonitorArray(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GOGenericObject(geometry) {
    declareKinds();
    takeFields(record.data());
    revalidate();
}

// The fields are listed by hand: one left out would silently take its default in the copy. A new
// field also belongs in takeFields() and getRecord() if it is to be stored.
GOMonitorArray::GOMonitorArray(const GOMonitorArray& other)
    : GOGenericObject(other), sizeX(other.sizeX), sizeY(other.sizeY), sizeZ(other.sizeZ),
      pointLayout(other.pointLayout), useCounts(other.useCounts), countX(other.countX), countY(other.countY),
      countZ(other.countZ), extraWord(other.extraWord) {
    declareKinds();
}

GOMonitorArray::~GOMonitorArray() = default;

// Returns null when memory runs out, so callers must test the result.
PRJTransfObj* GOMonitorArray::clone() const {
    auto* copy = new (std::nothrow) GOMonitorArray(*this);
    if (copy) copy->renewSerial();
    return copy;
}

void GOMonitorArray::accept(QARVisitor& visitor) { visitor.visit(this); }

// The pointer must lead to at least 92 bytes, as CountZ ends there. Serial and name are passed
// over, and the valid flag is not touched, so callers run revalidate() afterwards.
void GOMonitorArray::takeFields(const unsigned char* record) {
    MonitorArrayRecord r;
    r.assign(record);
    extraWord = r.getUInt32(ma::ExtraWord);
    sizeX = r.getFloat(ma::SizeX);
    sizeY = r.getFloat(ma::SizeY);
    sizeZ = r.getFloat(ma::SizeZ);
    pointLayout = r.getUInt32(ma::PointLayout);
    useCounts = r.getUInt32(ma::UseCounts);
    countX = r.getInt32(ma::CountX);
    countY = r.getInt32(ma::CountY);
    countZ = r.getInt32(ma::CountZ);
}

void GOMonitorArray::getRecord(MonitorArrayRecord& out) const {
    qarserial serial;
    getSerial(serial);
    // The serial has to fit in the 16 bytes before the name field, which is written next.
    std::memcpy(out.data(), &serial, sizeof serial);
    out.setText(ma::Name, ma::nameField, getName());
    out.setUInt32(ma::ExtraWord, extraWord);
    out.setFloat(ma::SizeX, sizeX);
    out.setFloat(ma::SizeY, sizeY);
    out.setFloat(ma::SizeZ, sizeZ);
    out.setUInt32(ma::PointLayout, pointLayout);
    out.setUInt32(ma::UseCounts, useCounts);
    out.setInt32(ma::CountX, countX);
    out.setInt32(ma::CountY, countY);
    out.setInt32(ma::CountZ, countZ);
}

int GOMonitorArray::setFromRecord(const MonitorArrayRecord& record) {
    takeFields(record.data());
    // Clearing the flag makes the next expand() build points from the new fields instead of
    // returning early.
    setExpanded(0);
    return revalidate();
}

// The flag must be cleared first, because check() returns 0 at once for a part already marked
// valid.
int GOMonitorArray::revalidate() {
    setValid(0);
    if (check(nullptr) == 0) setValid(1);
    return static_cast<int>(isValid());
}

std::int64_t GOMonitorArray::pointCount() const {
    // Casting the first factor makes both multiplications 64-bit: 2000 x 2000 x 2000 is
    // 8,000,000,000, too large for 32 bits.
    return static_cast<std::int64_t>(countX) * countY * countZ;
}

int GOMonitorArray::checkData(std::vector<std::uint32_t>& problems) { return check(&problems); }

// Returns the number of problems found; the list may be null when only that number matters. The
// fixed pattern ignores the counts and passes untested. Otherwise 200 x 200 x 200 yields code 4,
// while 100 x 200 x 200 meets the limit exactly and passes.
int GOMonitorArray::check(std::vector<std::uint32_t>* problems) const {
    if (isValid()) return 0;
    if (fixedPattern()) return 0;
    ProblemList list(problems);
    auto add = [&list](std::uint32_t code) { list.add(code); };
    if (countX < 2) add(1);
    if (countY < 2) add(2);
    if (countZ < 2) add(3);
    // Counts whose product no model could hold; only the pattern of
    // corners (a layout past 1 without counts) places a fixed number.
    if (list.count() == 0 && (pointLayout == 0 || useCounts != 0) && pointCount() > maxPoints) add(4);
    return list.count();
}

std::uint32_t GOMonitorArray::countPrimitives() const {
    if (!isValid()) return 0;
    // Eight corners plus six face centres.
    if (fixedPattern()) return 14;
    const std::int64_t n = pointCount();
    return n > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<std::uint32_t>(n);
}

QARDoubleBox GOMonitorArray::getLocalBox() const {
    if (!isValid()) return QARDoubleBox();
    return QARDoubleBox(0.0, sizeX, 0.0, sizeY, 0.0, sizeZ);
}

// Assigning an empty result also drops whatever the caller's object held before.
void GOMonitorArray::buildAssembly(AssemblyConversion& result) { result = AssemblyConversion(); }

// The new sizes stay only if the array is valid with them. check() looks at layout and counts, not
// sizes, so an array with unusable counts gets its old sizes back.
void GOMonitorArray::applySize(const CGVector& extents) {
    const float old[3] = {sizeX, sizeY, sizeZ};
    sizeX = static_cast<float>(extents.x);
    sizeY = static_cast<float>(extents.y);
    sizeZ = static_cast<float>(extents.z);
    if (revalidate() == 1) {
        setExpanded(0);
        return;
    }
    sizeX = old[0];
    sizeY = old[1];
    sizeZ = old[2];
    revalidate();
}

int GOMonitorArray::expand() {
    if (!isValid()) return 0;
    if (isExpanded()) return 1;
    // Points may remain from an earlier expansion whose flag was cleared since; without this they
    // would mix with the new ones.
    if (!children().empty()) clearPrimitives();
    // Layout 0 uses the counts whatever the switch says; other layouts without counts take two
    // points per axis, the corners.
    const bool counted = pointLayout == 0 || useCounts != 0;
    const std::int32_t n[3] = {counted ? countX : 2, counted ? countY : 2, counted ? countZ : 2};
    const float size[3] = {sizeX, sizeY, sizeZ};
    double step[3];
    double start[3];
    for (int a = 0; a < 3; ++a) {
        if (pointLayout == 0) {
            // Cell centres: size 10 with 5 cells gives step 2 and start 1, so 1, 3, 5, 7, 9.
            step[a] = static_cast<double>(size[a] / static_cast<float>(n[a]));
            start[a] = 0.5 * step[a];
        } else if (useCounts == 0) {
            step[a] = static_cast<double>(size[a] / 1.0f);
            start[a] = 0.0;
        } else {
            // Face to face, 5 points have 4 gaps: size 10 gives 0, 2.5, 5, 7.5, 10. The test keeps
            // a count of 1 from dividing by zero.
            step[a] = n[a] >= 2 ? static_cast<double>(size[a] / static_cast<float>(n[a] - 1)) : 0.0;
            start[a] = 0.0;
        }
    }
    auto place = [&](double x, double y, double z) {
        // The pointer owns the point until release() hands it to the array, so an early exit does
        // not leak it.
        std::unique_ptr<PRJMonitorPoint> point(new (std::nothrow) PRJMonitorPoint());
        if (!point) return false;
        point->resetTransform();
        point->translate(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        point->setName("Point");
        addChild(point.release());
        return true;
    };
    double z = start[2];
    // Points are added with x running fastest, then y, then z. With counts 2, 3, 4 the point i =
    // 1, j = 2, k = 3 is number 1 + 2 * (2 + 3 * 3) = 23, the last from zero.
    for (std::int32_t k = 0; k < n[2]; ++k, z += step[2]) {
        double y = start[1];
        for (std::int32_t j = 0; j < n[1]; ++j, y += step[1]) {
            double x = start[0];
            for (std::int32_t i = 0; i < n[0]; ++i, x += step[0]) {
                if (!place(x, y, z)) {
                    // No partial array is left behind: the points placed so far are removed.
                    clearPrimitives();
                    return 0;
                }
            }
        }
    }
    if (fixedPattern()) {
        // In this pattern a step spans the whole side, so half a step is the middle: sizes 4, 6, 8
        // put the first centre at (0, 3, 4).
        const double h[3] = {0.5 * step[0], 0.5 * step[1], 0.5 * step[2]};
        const double centres[6][3] = {{0.0, h[1], h[2]},     {sizeX, h[1], h[2]}, {h[0], 0.0, h[2]},
                                      {h[0], sizeY, h[2]},   {h[0], h[1], 0.0},   {h[0], h[1], sizeZ}};
        for (const auto& c : centres) {
            if (!place(c[0], c[1], c[2])) {
                clearPrimitives();
                return 0;
            }
        }
    }
    setExpanded(1);
    return 1;
}

// ---- the field-component attribute ------------------------------------------------

bool GOMonitorArray::attachFieldComponent(PRJProperty* attribute) {
    // Refused before the detach, so a null or wrong attribute leaves the current one attached.
    if (!attribute || attribute->getType() != fieldComponentKind) return false;
    attachmentTable().detach(fieldComponentName, objectLevel);
    attachmentTable().attach(attribute, fieldComponentName, objectLevel);
    return true;
}

// Returns true even if nothing was attached.
bool GOMonitorArray::detachFieldComponent() {
    attachmentTable().detach(fieldComponentName, objectLevel);
    return true;
}

PRJProperty* GOMonitorArray::getFieldComponent() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(fieldComponentName, objectLevel));
}

// The face is ignored here and in the methods below, as the attribute belongs to the whole object.
bool GOMonitorArray::acceptsAttachmentKind(int kind, int) const { return kind == fieldComponentKind; }

bool GOMonitorArray::attachAttribute(PRJProperty* attribute, int) { return attachFieldComponent(attribute); }

bool GOMonitorArray::detachAttribute(int kind, int) {
    return kind == fieldComponentKind ? detachFieldComponent() : false;
}

PRJProperty* GOMonitorArray::getAttribute(int kind, int) const {
    return kind == fieldComponentKind ? getFieldComponent() : nullptr;
}

// The answer depends on the kind alone, not on whether an attribute is attached.
int GOMonitorArray::getAttributeState(int kind, int) const { return kind == fieldComponentKind ? 3 : 0; }
