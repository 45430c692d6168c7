/*
 * Approximates a circular cylinder by cuboids and, if wanted, triangular prisms, and carries its
 * data to and from byte records, property sheets and assemblies. The constant tables at the top
 * drive this: one maps fields to record bytes, one lists the checks, one the sheet items, and the
 * piece tables describe each step of the approximation. New data reset the expanded flag, so the
 * next expand() rebuilds the primitives from angularStep(), effectiveRadius() and stepPoint().
 * buildAssembly() runs expand() first and then copies the resulting children.
 */
#include "smartparts/GOCylinder.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "config/ProductConfig.h"
#include "datasets/object/CylinderDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "core/CGTransform.h"
#include "core/CGVector.h"
#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"
#include "smartparts/SmartPartTables.h"

namespace {

using smartrows::FieldType;
using smartrows::PieceKind;
using smartrows::PieceRow;
namespace t = smartrows::terms;

constexpr double pi = 3.141592653589793;
// The name runs from byte 16 for 36 bytes, so it ends at byte 51, directly before the first entry
// of recordFields at 52.
constexpr std::size_t nameOffset = 16;
constexpr std::size_t nameWidth = 36;

// Offsets are fixed by the exchange format and not by the member order of GOCylinderData:
// modelingLevel sits before radius in the record, while usePrisms comes last, at 84 to 87. Reading
// and writing share this table, so a changed offset moves both together but breaks records already
// stored.
constexpr std::array<smartrows::FieldRow, 7> recordFields = {
    SMARTPART_FIELD(GOCylinderData, sizingRule, 52, FieldType::UInt32),
    SMARTPART_FIELD(GOCylinderData, recordWord, 56, FieldType::UInt32),
    SMARTPART_FIELD(GOCylinderData, modelingLevel, 60, FieldType::Int32),
    SMARTPART_FIELD(GOCylinderData, radius, 64, FieldType::Double),
    SMARTPART_FIELD(GOCylinderData, height, 72, FieldType::Double),
    SMARTPART_FIELD(GOCylinderData, constructionLengthUnit, 80, FieldType::UInt32),
    SMARTPART_FIELD(GOCylinderData, usePrisms, 84, FieldType::UInt32),
};
static_assert(smartrows::recordFits(recordFields, GOCylinderRecord::size), "cylinder fields fit the record");

// The problem codes stand beside their tests, and validate(), dataPassesChecks() and checkData()
// all run this one table, so the valid flag and the reported problems cannot disagree.
constexpr std::array<smartrows::CheckRow<GOCylinderData>, 3> checks = {{
    {&smartrows::within<&GOCylinderData::modelingLevel, 0, GOCylinder::maxModelingLevel>, GOCylinder::BadLevel},
    {&smartrows::positive<&GOCylinderData::radius>, GOCylinder::BadRadius},
    {&smartrows::positive<&GOCylinderData::height>, GOCylinder::BadHeight},
}};

// In the order the part takes the edits: the radius changes the model and
// the shape, the unit only the values shown.
constexpr std::array<smartrows::SheetRow, 4> sheetRows = {
    SMARTPART_SHEET(GOCylinderData, radius, "radius", qardata::CylinderDataSet::RadiusId, FieldType::Double, 0, 17),
    SMARTPART_SHEET(GOCylinderData, height, "lengthZo", qardata::CylinderDataSet::LengthZoId, FieldType::Double, 0,
                    -1),
    SMARTPART_SHEET(GOCylinderData, constructionLengthUnit, "constructionLengthUnit",
                    qardata::CylinderDataSet::ConstructionLengthUnitId, FieldType::UInt32, 16, -1),
    SMARTPART_SHEET(GOCylinderData, modelingLevel, "modelingLevel", qardata::CylinderDataSet::ModelingLevelId,
                    FieldType::Int32, 0, -1),
};

// The centre square of the step that straddles 45 degrees.
constexpr std::array<PieceRow, 1> centreRows = {{
    {PieceKind::SolidCuboid, "Cuboid Centre", 0, 0, {2.0 * t::c, 2.0 * t::c, t::height}, 0.0,
     {-t::c, -t::c, t::zero}, 0, 0},
}};

// The four slabs of a step, numbered 4i - 3 to 4i: top, right, bottom, left.
constexpr std::array<PieceRow, 4> slabRows = {{
    {PieceKind::SolidCuboid, "Cuboid %d", 4, -3, {2.0 * t::sPrev, t::cPrev - t::c, t::height}, 0.0,
     {-t::sPrev, t::c, t::zero}, 0, 0},
    {PieceKind::SolidCuboid, "Cuboid %d", 4, -2, {t::cPrev - t::c, 2.0 * t::sPrev, t::height}, 0.0,
     {t::c, -t::sPrev, t::zero}, 0, 0},
    {PieceKind::SolidCuboid, "Cuboid %d", 4, -1, {2.0 * t::sPrev, t::cPrev - t::c, t::height}, 0.0,
     {-t::sPrev, -t::cPrev, t::zero}, 0, 0},
    {PieceKind::SolidCuboid, "Cuboid %d", 4, 0, {t::cPrev - t::c, 2.0 * t::sPrev, t::height}, 0.0,
     {-t::cPrev, -t::sPrev, t::zero}, 0, 0},
}};

// The four prisms that fill the steps of a quarter turn each, their right
// angle at the corner nearest the axis.
constexpr std::array<PieceRow, 4> prismRows = {{
    {PieceKind::SolidPrism, "Prism %d", 4, -3, {t::s - t::sPrev, t::cPrev - t::c, t::height}, 0.0,
     {t::sPrev, t::c, t::zero}, 0, 0},
    {PieceKind::SolidPrism, "Prism %d", 4, -2, {t::cPrev - t::c, t::s - t::sPrev, t::height}, -90.0,
     {t::sPrev, -t::c, t::zero}, 0, 0},
    {PieceKind::SolidPrism, "Prism %d", 4, -1, {t::s - t::sPrev, t::cPrev - t::c, t::height}, -180.0,
     {-t::sPrev, -t::c, t::zero}, 0, 0},
    {PieceKind::SolidPrism, "Prism %d", 4, 0, {t::cPrev - t::c, t::s - t::sPrev, t::height}, -270.0,
     {-t::sPrev, t::c, t::zero}, 0, 0},
}};

// Object types and attachment kinds are numbered separately, so a prism and a material can both be
// 2. The first two are compared with getObjectType(), the other four with attachment kinds.
constexpr int solidCuboidType = 1;
constexpr int solidPrismType = 2;
constexpr int materialType = 2;
constexpr int surfaceType = 3;
constexpr int thermalType = 5;
constexpr int radiationType = 8;

// Takes the leading 88 bytes of the kind record, the part that holds the cylinder's own record, so
// that both record forms go through the same setFromRecord().
GOCylinderRecord frontOf(const KindRecord& record) {
    GOCylinderRecord front;
    front.assign(record.data());
    return front;
}

} // namespace

// The default data are level 0, radius 1 and height 1, and the valid flag is set from them here,
// because expand() and getLocalBox() answer nothing useful while it is 0.
GOCylinder::GOCylinder() { validate(); }

GOCylinder::GOCylinder(const qarserial& storedSerial) : GOGenericObject(storedSerial) { validate(); }

GOCylinder::GOCylinder(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) { validate(); }

GOCylinder::GOCylinder(const GOCylinderRecord& record) { setFromRecord(record); }

GOCylinder::GOCylinder(const PRJTransfObjRecord& geometry, const GOCylinderRecord& record) : GOGenericObject(geometry) {
    setFromRecord(record);
}

GOCylinder::GOCylinder(const PRJTransfObjRecord& geometry, const KindRecord& record) : GOGenericObject(geometry) {
    setFromRecord(frontOf(record));
}

GOCylinder::GOCylinder(const GOCylinder& other) : GOGenericObject(other), data(other.data) {}

GOCylinder& GOCylinder::operator=(const GOCylinder& other) {
    if (this == &other) return *this;
    GOGenericObject::operator=(other);
    data = other.data;
    return *this;
}

GOCylinder::~GOCylinder() = default;

void GOCylinder::accept(QARVisitor& visitor) { visitor.visit(this); }

// The copy gets a serial of its own, so that it and its source can be told apart. The caller owns
// the returned object.
PRJTransfObj* GOCylinder::clone() const {
    auto* copy = new GOCylinder(*this);
    copy->renewSerial();
    return copy;
}

bool GOCylinder::acceptsAttachmentKind(int kind, int face) const {
    // Face 0 stands for the whole part: a material at face 3 is accepted, radiation at face 3 is
    // refused.
    if (kind == materialType || kind == thermalType) return true;
    return (kind == surfaceType || kind == radiationType) && face == 0;
}

// ---- Data, record, checks ----

std::uint32_t GOCylinder::validate() {
    // The flag is dropped first, so data that fail a check leave the part invalid even if it was
    // valid before.
    setValid(0);
    if (smartrows::passesChecks(checks, data)) setValid(1);
    return isValid();
}

bool GOCylinder::dataPassesChecks() const { return smartrows::passesChecks(checks, data); }

int GOCylinder::checkData(std::vector<std::uint32_t>& problems) {
    return smartrows::writeProblems(checks, data, problems);
}

// Data that fail the checks stay in the part, which is then merely marked invalid; unlike
// applySize(), nothing is rolled back. The expanded flag is reset because expand() would otherwise
// keep the primitives of the old data.
int GOCylinder::setFromRecord(const GOCylinderRecord& record) {
    smartrows::readFields(recordFields, record.data(), GOCylinderRecord::size, &data);
    setExpanded(0);
    return static_cast<int>(validate());
}

int GOCylinder::setFromRecord(const unsigned char* bytes, std::size_t length) {
    // A longer buffer is accepted and its bytes after the 88th are ignored.
    if (!bytes || length < GOCylinderRecord::size) return 0;
    GOCylinderRecord record;
    record.assign(bytes);
    return setFromRecord(record);
}

bool GOCylinder::setFromRecord(const KindRecord& record) { return setFromRecord(frontOf(record)) == 1; }

GOCylinderRecord& GOCylinder::getRecord(GOCylinderRecord& record) const {
    ReferenceIdentity identity;
    getIdentity(identity);
    static_assert(sizeof identity.serial == nameOffset, "the serial fills the record's first 16 bytes");
    std::memcpy(record.data(), &identity.serial, nameOffset);
    // At most 35 characters are copied, which leaves room for the terminator. A name of 40
    // characters stops at n = 35 and the zero goes to byte 51, so the data from byte 52 on are not
    // touched.
    const char* name = identity.name;
    std::size_t n = 0;
    while (n + 1 < nameWidth && name[n] != '\0') ++n;
    std::memcpy(record.data() + nameOffset, name, n);
    record.data()[nameOffset + n] = 0;
    smartrows::writeFields(recordFields, &data, record.data(), GOCylinderRecord::size);
    return record;
}

// Only bytes 52 to 87 are written; the zero serial and the empty name are those of a fresh record.
GOCylinderRecord GOCylinder::recordOf(const GOCylinderData& data) {
    GOCylinderRecord record;
    smartrows::writeFields(recordFields, &data, record.data(), GOCylinderRecord::size);
    return record;
}

KindRecord& GOCylinder::getRecord(KindRecord& record) const {
    // The whole record is cleared first, since the cylinder fills only its front and what an
    // earlier use left behind it would otherwise go along.
    record.clear();
    GOCylinderRecord own;
    getRecord(own);
    std::memcpy(record.data(), own.data(), GOCylinderRecord::size);
    return record;
}

// ---- Geometry ----

double GOCylinder::angularStep() const { return pi / (2.0 * (data.modelingLevel + 1.0)); }

// Finds the distance r from the axis to the corner points, which lie at the angles (i + 0.5) *
// step. Each rule equates a measure of the approximation with that of the circle and solves for r.
// At level 0 the shape is a square: with radius 1 and rule 0, r is 1.2533, the half side r *
// cos(45 degrees) is 0.8862, and the area is pi again.
double GOCylinder::effectiveRadius(double step) const {
    const double n1 = data.modelingLevel + 1.0;
    const double r = data.radius;
    switch (data.sizingRule) {
    case 0: {
        // A polygon of 4 * n1 sides has the area 2 * n1 * r * r * sin(step). Level 1 with radius 1
        // gives a factor of 1.0539.
        if (data.usePrisms != 0) return r * std::sqrt(pi / (2.0 * std::sin(step) * n1));
        // The staircase's quarter area for a unit corner radius.
        double area = 0.0;
        double sinBefore = 0.0;
        // Sums upright strips: strip i reaches from the previous sine to sin(a) and is cos(a)
        // high. For level 1 that is 0.3536 + 0.2071 = 0.5607, which gives a factor of 1.1836, more
        // than with prisms because the notches are left open.
        for (std::int32_t i = 0; i <= data.modelingLevel; ++i) {
            const double a = (i + 0.5) * step;
            area += (std::sin(a) - sinBefore) * std::cos(a);
            sinBefore = std::sin(a);
        }
        return area > 0.0 ? r * std::sqrt(pi / (4.0 * area)) : 0.0;
    }
    // The polygon's perimeter is 8 * n1 * r * sin(step / 2). A staircase is as long around as its
    // enclosing square, 8 * r * cos(step / 2), whatever the number of steps, hence the two
    // formulas.
    case 1:
        if (data.usePrisms != 0) return pi * r / (4.0 * n1 * std::sin(step / 2.0));
        return pi * r / (4.0 * std::cos(step / 2.0));
    // The outermost flat faces lie at r * cos(step / 2), so the division puts them exactly at the
    // radius.
    case 2: return r / std::cos(step / 2.0);
    default: return 0.0;
    }
}

void GOCylinder::stepPoint(int i, double r, double step, double& s, double& c) const {
    // Step 0 has no step before it. expand() still asks for that point, but the one table it can
    // use at step 0, centreRows, does not read it.
    if (i < 0) {
        s = c = 0.0;
        return;
    }
    const double a = (i + 0.5) * step;
    s = r * std::sin(a);
    c = r * std::cos(a);
}

QARDoubleBox GOCylinder::getLocalBox() const {
    if (!isValid()) return QARDoubleBox();
    const double step = angularStep();
    // The first step's cosine point is the outermost face, so this is the half width of what
    // expand() builds. For rule 2 the product would come back to the radius, which is taken
    // directly and so without rounding.
    const double e = data.sizingRule == 2 ? data.radius : effectiveRadius(step) * std::cos(step / 2.0);
    return QARDoubleBox(-e, e, -e, e, 0.0, data.height);
}

QARDoubleBox GOCylinder::getAngledGlobalBox() const { return getGlobalBox(); }

std::uint32_t GOCylinder::countPrimitives() const {
    if (!isValid()) return 0;
    const auto n = static_cast<std::uint32_t>(data.modelingLevel);
    // Level 2 with prisms gives 11 here, while expand() makes 13: one centre square, four slabs
    // and eight prisms.
    return data.usePrisms == 1 ? 5 * n + 1 : n + 1;
}

// Returns 1 when the primitives stand, 0 when nothing usable was built. Steps run from the y axis
// towards the x axis; the slabs stop at the step that holds the centre square, because by symmetry
// the left and right slabs already cover the steps beyond it, while the prisms go on to the last
// step.
int GOCylinder::expand() {
    if (ProductConfig::instance().notRealiseCylinders() == 1) return 0;
    // The sheet path does not re-validate, so data that fail the checks are
    // refused here as well: they would build nothing sensible.
    if (!isValid() || !dataPassesChecks()) return 0;
    if (isExpanded()) return 1;
    const double step = angularStep();
    const double r = effectiveRadius(step);
    // Primitives of earlier data may still be there, since a change of data resets only the flag.
    if (!children().empty()) clearPrimitives();
    // The window from 45 degrees to half a step beyond holds exactly one step angle: at level 2
    // the angles are 15, 45 and 75 and 45 is taken, at level 1 they are 22.5 and 67.5 and 67.5 is
    // taken. The factors 400/401 and 400/399 widen it by about 0.11 degrees at each end against
    // rounding. That must stay below half a step, which is 0.1131 degrees at level 397.
    const double t1 = (pi / 4.0) * 400.0 / 401.0;
    const double t2 = step / 2.0 + (pi / 4.0) * 400.0 / 399.0;
    for (int i = 0; i <= data.modelingLevel; ++i) {
        const double a = (i + 0.5) * step;
        double s = 0.0, c = 0.0, sPrev = 0.0, cPrev = 0.0;
        stepPoint(i, r, step, s, c);
        stepPoint(i - 1, r, step, sPrev, cPrev);
        const smartrows::StepValues values(s, c, sPrev, cPrev, 0.0, data.height);
        bool made = true;
        if (a >= t1 && a <= t2) made = smartrows::appendPieces(*this, centreRows, values, i);
        if (made && i >= 1 && a <= t2) made = smartrows::appendPieces(*this, slabRows, values, i);
        if (made && i >= 1 && data.usePrisms == 1) made = smartrows::appendPieces(*this, prismRows, values, i);
        // A piece that cannot be added takes all the others with it, so that no partly built
        // cylinder is left.
        if (!made) {
            clearPrimitives();
            return 0;
        }
    }
    // Power is shared out over the primitives, so they must all exist by now. On failure the
    // expanded flag stays unset and the next call clears and builds anew.
    if (distributeThermalPower() == 0) return 0;
    setExpanded(1);
    return 1;
}

void GOCylinder::applySize(const CGVector& extents) {
    // Infinite or undefined extents are refused before any data change.
    if (!std::isfinite(extents.x) || !std::isfinite(extents.y) || !std::isfinite(extents.z)) return;
    const double keptRadius = data.radius;
    const double keptHeight = data.height;
    // A circle can follow only one of the two extents. With radius 1 the diameter is 2: extents of
    // 2 and 3 give 3, the changed one; 3 and 4 give 3, the smaller of two changed ones; 2 and 1
    // give 1.
    const double d = 2.0 * keptRadius;
    const bool xSame = nearlyEqual(extents.x, d);
    const bool ySame = nearlyEqual(extents.y, d);
    double chosen = extents.x;
    if (std::fabs(extents.x) < std::fabs(extents.y)) {
        if (xSame && !ySame) chosen = extents.y;
    } else if (!ySame) {
        chosen = extents.y;
    }
    data.radius = std::fabs(chosen) / 2.0;
    data.height = std::fabs(extents.z);
    // The failed check has cleared the valid flag, so after the old sizes are back validate() must
    // run again to restore it.
    if (!validate()) {
        data.radius = keptRadius;
        data.height = keptHeight;
        validate();
        return;
    }
    // The origin lies on the axis, so a new radius alone would grow the part to all sides. The
    // shift moves the axis to the middle of the requested extents, measured from the low corner of
    // the old circle's enclosing square: extents of 2 and 3 at radius 1 move it by 0 and 0.5 along
    // the part's own axes, turned into global ones.
    const CGTransform turn = getCumulativeTransform();
    const CGVector shift = turn.applyToVector(
        CGVector(std::fabs(extents.x) / 2.0 - keptRadius, std::fabs(extents.y) / 2.0 - keptRadius, 0.0));
    translateInGlobal(shift);
    setExpanded(0);
}

// ---- Conversion ----

void GOCylinder::buildAssembly(AssemblyConversion& result) {
    // Emptied first, so a cylinder that does not expand hands back no assembly and no attributes.
    result = AssemblyConversion();
    if (expand() != 1) return;
    // expand() returns early when the primitives already stand and then shares out no power, so it
    // is done again here for the attribute as it is now.
    distributeThermalPower();
    PRJThermalP* own = getThermal();
    auto* assembly = new PRJAssembly(static_cast<const PRJComposite&>(*this));
    std::vector<PRJThermalP*> copies;
    for (const PRJTransfObj* primitive : children()) {
        const int type = primitive->getObjectType();
        if (type != solidCuboidType && type != solidPrismType) continue;
        PRJTransfObj* copy = primitive->clone();
        if (!copy) continue;
        auto* share = dynamic_cast<PRJThermalP*>(primitive->getAttribute(thermalType, 0));
        // A primitive that carries the cylinder's own attribute passes it on as it is; only shares
        // made for single primitives are duplicated.
        if (share == own && share) {
            copy->attachAttribute(share, 0);
        } else if (share) {
            // Shares of thermal model 0 with nearly equal power use one copy: powers of 2, 1, 1, 1
            // and 1 give two copies. Shares of another model get a copy each, as equal power alone
            // does not make them alike.
            PRJThermalP* match = nullptr;
            if (share->getThermalModel() == 0)
                for (PRJThermalP* earlier : copies)
                    if (nearlyEqual(earlier->getTotalPower(), share->getTotalPower())) match = earlier;
            if (!match) {
                match = share->duplicate();
                copies.push_back(match);
            }
            copy->attachAttribute(match, 0);
        }
        // A copy the assembly refuses has no other owner and is deleted here.
        if (!assembly->addChild(copy)) delete copy;
    }
    result.assembly = assembly;
    result.attributes.assign(copies.begin(), copies.end());
    result.count = static_cast<std::uint32_t>(copies.size());
}

// ---- Sheets ----

void GOCylinder::hideLocationItems(qardata::LocationDataSet& sheet) {
    // The extents of a cylinder follow from its radius and height, so the general size items are
    // hidden.
    sheet.collapse.setValid(false);
    for (unsigned axis = 0; axis < 3; ++axis) sheet.size.getMember(axis)->setValid(false);
    sheet.getAttachments().invalidateFaceAttachments();
    sheet.getAttachments().invalidateSurfaceExchangeAttachment();
}

void GOCylinder::hideFaceAttachments(qardata::LocationDataSet& sheet) {
    sheet.getAttachments().invalidateFaceAttachments();
}

void GOCylinder::getData(qardata::DataSet* dataSet) {
    // The cylinder's items are filled only on its own kind of sheet; another location sheet just
    // has the unsuitable items hidden. The base class fills in the rest either way.
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        hideLocationItems(*location);
        if (dynamic_cast<qardata::CylinderDataSet*>(dataSet)) smartrows::fillSheet(sheetRows, &data, *dataSet);
    }
    GOGenericObject::getData(dataSet);
}

void GOCylinder::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    auto* next = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    // Changes are found by comparing the two sheets, so both must be of the expected kind. Face
    // attachments are hidden on both before the base class sees them.
    if (next && old) {
        hideFaceAttachments(*next);
        hideFaceAttachments(*old);
        if (dynamic_cast<qardata::CylinderDataSet*>(newSet) && dynamic_cast<qardata::CylinderDataSet*>(oldSet))
            smartrows::takeSheet(sheetRows, &data, *newSet, *oldSet, record);
    }
    GOGenericObject::setData(newSet, oldSet, record);
}

void GOCylinder::getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const {
    getAttachmentProperty(kind, property);
    // Radiation given face by face is shown, and kept, as one for the part.
    if (kind == radiationType) const_cast<GOCylinder*>(this)->setAttachmentAllFaces(kind, property);
}

bool GOCylinder::setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                           qardata::AttachmentPropertyGroup& oldProperty) {
    // The face is not passed on, so the property applies to the part as a whole.
    return setAttachmentProperty(kind, newProperty, oldProperty);
}
