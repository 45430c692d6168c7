/*
 * Models a plate that spans its width along x and rises in the y-z plane, and turns it into
 * primitives, records, sheets and assemblies. The shared state is data, whose slope is given
 * either by length and angle or by opposite and adjacent, as defineUsing picks. After a change to
 * data, deriveValues must recompute the other pair before validate sets the valid flag that boxes
 * and expansion test. Expansion gives one sloping primitive for a thin plate, or a staircase of
 * cuboids and prisms for a thick one. Attributes and grid constraints are then handed to those
 * children, and buildAssembly copies them into a separate assembly.
 */
#include "smartparts/GOSlopingPlate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "config/ProductConfig.h"
#include "model/objects/KeyListable.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "datasets/object/SlopingBlockDataSet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/QARVisitor.h"
#include "core/CGTransform.h"
#include "core/CGVector.h"
#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJSlopingPlate.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/SlopingPlateGeometry.h"
#include "smartparts/SmartPartTables.h"

namespace {

using smartrows::FieldType;

// The angle is held in degrees, so it passes through these factors on its way to and from the
// trigonometric functions.
constexpr double degreesToRadians = 3.141592653589793 / 180.0;
constexpr double radiansToDegrees = 180.0 / 3.141592653589793;
// The serial takes bytes 0 to 15 and the name bytes 16 to 55, so the plate's own fields start at
// 56.
constexpr std::size_t nameOffset = 16;
constexpr std::size_t nameWidth = 40;

// The first three values are compared with getObjectType(); the next five are attribute kinds
// passed to getAttribute. The two groups overlap in number (prism and material are both 2), so
// they must not be mixed.
constexpr int solidCuboidType = 1;
constexpr int solidPrismType = 2;
constexpr int slopingPrimitiveType = 66;
constexpr int materialType = 2;
constexpr int surfaceType = 3;
constexpr int thermalType = 5;
constexpr int radiationType = 8;
constexpr int exchangeType = 10;
constexpr int slopeFace = 7;

// The doubles travel as floats, the words as themselves.
struct FloatField {
    std::size_t offset;
    double GOSlopingPlateData::*member;
};
struct WordField {
    std::size_t offset;
    std::uint32_t GOSlopingPlateData::*member;
};
// Together with wordFields this covers bytes 56 to 99 without gap or overlap: eleven fields of
// four bytes. Reading and writing share both tables, so an offset changed here changes both
// directions.
constexpr FloatField floatFields[] = {
    {56, &GOSlopingPlateData::widthX0},  {60, &GOSlopingPlateData::lengthY0},
    {64, &GOSlopingPlateData::thicknessZ0}, {72, &GOSlopingPlateData::angle},
    {88, &GOSlopingPlateData::opposite}, {92, &GOSlopingPlateData::adjacent},
};
constexpr WordField wordFields[] = {
    {68, &GOSlopingPlateData::lengthUnit},    {76, &GOSlopingPlateData::angleUnit},
    {80, &GOSlopingPlateData::modelingLevel}, {84, &GOSlopingPlateData::carriedWord},
    {96, &GOSlopingPlateData::defineUsing},
};

// In the order the part takes the edits; the unit items change only what
// is shown.
constexpr std::array<smartrows::SheetRow, 10> sheetRows = {
    SMARTPART_SHEET(GOSlopingPlateData, lengthUnit, "constructionLengthUnit",
                    qardata::SlopingBlockDataSet::ConstructionLengthUnitId, FieldType::UInt32, 16, -1),
    SMARTPART_SHEET(GOSlopingPlateData, angleUnit, "angleUnit", qardata::SlopingBlockDataSet::AngleUnitId,
                    FieldType::UInt32, 16, -1),
    SMARTPART_SHEET(GOSlopingPlateData, modelingLevel, "modelingLevel",
                    qardata::SlopingBlockDataSet::ModelingLevelId, FieldType::UInt32, 0, 13),
    SMARTPART_SHEET(GOSlopingPlateData, widthX0, "widthX0", qardata::SlopingBlockDataSet::WidthX0Id,
                    FieldType::Double, 0, -1),
    SMARTPART_SHEET(GOSlopingPlateData, defineUsing, "defineUsing", qardata::SlopingBlockDataSet::DefineUsingId,
                    FieldType::UInt32, 16, -1),
    SMARTPART_SHEET(GOSlopingPlateData, lengthY0, "lengthY0Verbose", qardata::SlopingBlockDataSet::LengthY0Id,
                    FieldType::Double, 0, -1),
    SMARTPART_SHEET(GOSlopingPlateData, angle, "angle", qardata::SlopingBlockDataSet::AngleId, FieldType::Double, 0,
                    -1),
    SMARTPART_SHEET(GOSlopingPlateData, opposite, "opposite", qardata::SlopingBlockDataSet::OppositeId,
                    FieldType::Double, 0, -1),
    SMARTPART_SHEET(GOSlopingPlateData, adjacent, "adjacent", qardata::SlopingBlockDataSet::AdjacentId,
                    FieldType::Double, 0, -1),
    SMARTPART_SHEET(GOSlopingPlateData, thicknessZ0, "thicknessZ0", qardata::SlopingBlockDataSet::ThicknessZ0Id,
                    FieldType::Double, 0, -1),
};

// The two enumerated items know only 0 and 1.
std::uint32_t zeroOrOne(std::uint32_t v) { return v == 1 ? 1 : 0; }

bool widthPasses(const GOSlopingPlateData& d) { return d.widthX0 > 0.0; }
// The same check code serves both ways of defining the slope: the length is tested when
// defineUsing is 0, the opposite side otherwise. anglePasses pairs the angle with the adjacent
// side in the same way.
bool lengthPasses(const GOSlopingPlateData& d) { return d.defineUsing == 0 ? d.lengthY0 > 0.0 : d.opposite > 0.0; }
bool anglePasses(const GOSlopingPlateData& d) {
    // Both ends are excluded: at 0 degrees the opposite side vanishes and at 90 degrees the
    // adjacent side does, and a division by the cosine in applySize would break down there.
    return d.defineUsing == 0 ? d.angle > 0.0 && d.angle < 90.0 : d.adjacent > 0.0;
}
// Thickness counts at level 0 alone, so a plate of any other level may have a thickness of zero.
bool thicknessPasses(const GOSlopingPlateData& d) { return d.modelingLevel != 0 || d.thicknessZ0 > 0.0; }
// Every size must also be finite: NaN fails each "greater than" above, but
// an infinite size would pass and build nothing sensible.
bool finite(const GOSlopingPlateData& d) {
    return std::isfinite(d.widthX0) && std::isfinite(d.lengthY0) && std::isfinite(d.angle) &&
           std::isfinite(d.thicknessZ0) && std::isfinite(d.opposite) && std::isfinite(d.adjacent);
}

constexpr std::array<smartrows::CheckRow<GOSlopingPlateData>, 4> checks = {{
    {&widthPasses, GOSlopingPlate::BadWidth},
    {&lengthPasses, GOSlopingPlate::BadLength},
    {&anglePasses, GOSlopingPlate::BadAngle},
    {&thicknessPasses, GOSlopingPlate::BadThickness},
}};

// Copies the leading SlopingPlateRecord::size bytes of the larger record, so both record forms are
// read by the same code.
SlopingPlateRecord frontOf(const KindRecord& record) {
    SlopingPlateRecord front;
    front.assign(record.data());
    return front;
}

// Tells whether a prism belongs to the end family that is left without grid constraints. With
// length 5 and thickness 1 the length wins, so "HighY" and "LowY" prisms belong to it and "HighZ"
// ones do not. expand and buildAssembly must pass the same lengthWins, or the copies would be
// constrained differently from the children.
bool inEndFamily(const char* name, bool lengthWins) {
    if (!name) return false;
    if (lengthWins) return std::strstr(name, "HighY") || std::strstr(name, "LowY");
    return std::strstr(name, "HighZ") || std::strstr(name, "LowZ");
}

} // namespace

// Validating at once makes the valid flag agree with the data from the start; the constructors
// that take a plate record get this from setFromRecord.
GOSlopingPlate::GOSlopingPlate() { validate(); }

GOSlopingPlate::GOSlopingPlate(const qarserial& storedSerial) : GOGenericObject(storedSerial) { validate(); }

GOSlopingPlate::GOSlopingPlate(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) { validate(); }

GOSlopingPlate::GOSlopingPlate(const SlopingPlateRecord& record) { setFromRecord(record); }

GOSlopingPlate::GOSlopingPlate(const PRJTransfObjRecord& geometry, const SlopingPlateRecord& record)
    : GOGenericObject(geometry) {
    setFromRecord(record);
}

GOSlopingPlate::GOSlopingPlate(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GOGenericObject(geometry) {
    setFromRecord(frontOf(record));
}

// The two grid constraints are not copied, because each plate deletes its own in the destructor
// and a shared pointer would be deleted twice.
GOSlopingPlate::GOSlopingPlate(const GOSlopingPlate& other) : GOGenericObject(other), data(other.data) {}

GOSlopingPlate& GOSlopingPlate::operator=(const GOSlopingPlate& other) {
    if (this == &other) return *this;
    GOGenericObject::operator=(other);
    data = other.data;
    return *this;
}

GOSlopingPlate::~GOSlopingPlate() {
    // The prisms were given the grid constraint pointers in expand, so the children go before the
    // constraints they refer to.
    clearPrimitives();
    deleteGridConstraints();
}

void GOSlopingPlate::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* GOSlopingPlate::clone() const {
    auto* copy = new GOSlopingPlate(*this);
    // The copy constructor carries the base's state over, so a new serial is needed to tell the
    // clone from its source.
    copy->renewSerial();
    return copy;
}

bool GOSlopingPlate::acceptsAttachmentKind(int kind, int face) const {
    if (face == slopeFace) return false;
    return kind == materialType || kind == surfaceType || kind == thermalType || kind == radiationType ||
           kind == exchangeType;
}

// ---- Data, record, checks ----

void GOSlopingPlate::deriveValues() {
    // The pair that defineUsing selects is the input and the other pair is overwritten. Length 5
    // at 30 degrees gives opposite 2.5 and adjacent 4.33.
    GOSlopingPlateData& d = data;
    if (d.defineUsing == 0) {
        d.opposite = d.lengthY0 * std::sin(d.angle * degreesToRadians);
        d.adjacent = d.lengthY0 * std::cos(d.angle * degreesToRadians);
    } else if (d.opposite <= 0.0) {
        // A side that is zero or negative is settled before the square root, so the division by
        // the length below cannot meet zero. Such values still fail the checks when validate runs.
        d.angle = 0.0;
        d.lengthY0 = d.adjacent;
    } else if (d.adjacent <= 0.0) {
        d.angle = 90.0;
        d.lengthY0 = d.opposite;
    } else {
        // Opposite 3 and adjacent 4 give length 5 and an angle of asin(0.6), about 36.87 degrees.
        d.lengthY0 = std::sqrt(d.opposite * d.opposite + d.adjacent * d.adjacent);
        d.angle = std::asin(d.opposite / d.lengthY0) * radiansToDegrees;
    }
}

std::uint32_t GOSlopingPlate::validate() {
    // The flag is cleared first, so data that fails a check cannot keep an earlier valid state.
    setValid(0);
    if (finite(data) && smartrows::passesChecks(checks, data)) setValid(1);
    return isValid();
}

int GOSlopingPlate::checkData(std::vector<std::uint32_t>& problems) {
    return smartrows::writeProblems(checks, data, problems);
}

int GOSlopingPlate::setFromRecord(const SlopingPlateRecord& record) {
    for (const FloatField& f : floatFields) {
        float v = 0.0f;
        std::memcpy(&v, record.data() + f.offset, sizeof v);
        // The float is widened, not restored: a size of 0.1 comes back as about 0.1000000015.
        data.*f.member = v;
    }
    for (const WordField& f : wordFields) std::memcpy(&(data.*f.member), record.data() + f.offset, 4);
    // The existing children no longer match the new data, so the next expand must not take its
    // early return.
    setExpanded(0);
    // A record carries both pairs of slope values, but the pair that defineUsing does not select
    // is recomputed here, so the two cannot disagree.
    deriveValues();
    return static_cast<int>(validate());
}

int GOSlopingPlate::setFromRecord(const unsigned char* bytes, std::size_t length) {
    // A null or short buffer returns 0 and leaves the data as it was; bytes beyond the record's
    // size are ignored.
    if (!bytes || length < SlopingPlateRecord::size) return 0;
    SlopingPlateRecord record;
    record.assign(bytes);
    return setFromRecord(record);
}

bool GOSlopingPlate::setFromRecord(const KindRecord& record) { return setFromRecord(frontOf(record)) == 1; }

SlopingPlateRecord& GOSlopingPlate::getRecord(SlopingPlateRecord& record) const {
    ReferenceIdentity identity;
    getIdentity(identity);
    static_assert(sizeof identity.serial == nameOffset, "the serial fills the record's first 16 bytes");
    std::memcpy(record.data(), &identity.serial, nameOffset);
    // Zeroing the whole field ends the name and leaves no old bytes behind it. The loop below
    // stops at 39 characters, so a longer name is cut and still has its closing zero.
    std::memset(record.data() + nameOffset, 0, nameWidth);
    std::size_t n = 0;
    while (n + 1 < nameWidth && identity.name[n] != '\0') ++n;
    std::memcpy(record.data() + nameOffset, identity.name, n);
    for (const FloatField& f : floatFields) {
        const float v = static_cast<float>(data.*f.member);
        std::memcpy(record.data() + f.offset, &v, sizeof v);
    }
    for (const WordField& f : wordFields) std::memcpy(record.data() + f.offset, &(data.*f.member), 4);
    return record;
}

KindRecord& GOSlopingPlate::getRecord(KindRecord& record) const {
    // The plate fills just the front of this record, so the rest is cleared beforehand.
    record.clear();
    SlopingPlateRecord own;
    getRecord(own);
    std::memcpy(record.data(), own.data(), SlopingPlateRecord::size);
    return record;
}

// ---- Geometry ----

QARDoubleBox GOSlopingPlate::getLocalBox() const {
    // An invalid plate reports a default box, as its sizes may be negative or not finite.
    if (!isValid()) return QARDoubleBox();
    const GOSlopingPlateData& d = data;
    const double a = d.angle * degreesToRadians;
    const double t = d.thicknessZ0;
    const bool thin = d.modelingLevel == Thin;
    if (d.defineUsing == 0) {
        if (thin) return QARDoubleBox(0.0, d.widthX0, 0.0, d.lengthY0 * std::cos(a), 0.0, d.lengthY0 * std::sin(a));
        // The thickness is laid off at right angles to the slope, which moves the upper face by
        // -t*sin(a) in y and t*cos(a) in z. Length 5, angle 30 and thickness 1 give y from -0.5 to
        // 4.33 and z from 0 to 3.366.
        return QARDoubleBox(0.0, d.widthX0, -t * std::sin(a), d.lengthY0 * std::cos(a), 0.0,
                            d.lengthY0 * std::sin(a) + t * std::cos(a));
    }
    if (thin) return QARDoubleBox(0.0, d.widthX0, 0.0, d.adjacent, 0.0, d.opposite);
    const double squared = d.opposite * d.opposite + d.adjacent * d.adjacent;
    // Here opposite/h and adjacent/h stand in for the sine and cosine; h becomes 1 for a vanishing
    // slope to avoid dividing by zero. Opposite 3, adjacent 4 and thickness 1 give y from -0.6 to
    // 4 and z up to 3.8.
    const double h = squared <= 1e-15 ? 1.0 : std::sqrt(squared);
    return QARDoubleBox(0.0, d.widthX0, -d.opposite * t / h, d.adjacent, 0.0, d.opposite + d.adjacent * t / h);
}

void GOSlopingPlate::applySize(const CGVector& extents) {
    if (!std::isfinite(extents.x) || !std::isfinite(extents.y) || !std::isfinite(extents.z)) return;
    // Kept for two uses: the old angle is needed for the fit and the move, and the old inputs are
    // put back if the result is refused.
    const GOSlopingPlateData kept = data;
    const double e0 = std::fabs(extents.x), e1 = std::fabs(extents.y), e2 = std::fabs(extents.z);
    const double t = data.thicknessZ0;
    double fitted = 0.0;
    data.widthX0 = e0;
    if (data.modelingLevel == Thin) {
        // A thin box has no share from the thickness, so its y and z extents are the two sides of
        // the slope. Extents 4 and 3 give 36.87 degrees and a length of 4/0.8 = 5. Two zero
        // extents give NaN, which validate refuses.
        fitted = std::fabs(std::atan(e2 / e1));
        data.angle = fitted * radiansToDegrees;
        data.lengthY0 = e1 / std::cos(fitted);
    } else if (e1 * e1 + e2 * e2 > t * t) {
        // The box starts at -t*sin(angle) in y, so a new angle shifts its low bound. With
        // thickness 1, going from 30 to 45 degrees lowers it from -0.5 to -0.707, and the plate is
        // moved by +0.207 to make up for it.
        const double s0 = t * std::sin(kept.angle * degreesToRadians);
        data.angle = fitSlopeAngle(e1, e2, t, kept.angle);
        fitted = data.angle * degreesToRadians;
        // Inverts the y extent of the box, length*cos(a) + t*sin(a). With extent 4.83, thickness 1
        // and 30 degrees this is (4.83 - 0.5)/0.866 = 5.
        const double length = (e1 - t * std::sin(fitted)) / std::cos(fitted);
        data.lengthY0 = length;
        if (data.defineUsing == 0) {
            data.opposite = length * std::sin(fitted);
            data.adjacent = length * std::cos(fitted);
        }
        setValid(0);
        if (finite(data) && widthPasses(data) && lengthPasses(data) && anglePasses(data) && thicknessPasses(data)) {
            setValid(1);
            // Keeps the low y bound of the part's box where it was.
            const CGVector shift =
                getRelativeTransform().applyToVector(CGVector(0.0, t * std::sin(fitted) - s0, 0.0));
            translate(shift);
        }
    }
    if (data.defineUsing == 0) {
        deriveValues();
    } else {
        // In this mode deriveValues reads the two sides, so they must be set from the fitted
        // length and angle first; otherwise it would bring the old slope back.
        data.adjacent = data.lengthY0 * std::cos(fitted);
        data.opposite = data.lengthY0 * std::sin(fitted);
        deriveValues();
    }
    if (validate()) {
        setExpanded(0);
        return;
    }
    // Restoring the inputs is enough: deriveValues rebuilds the pair that defineUsing does not
    // select, and validate resets the flag to match.
    data.widthX0 = kept.widthX0;
    data.thicknessZ0 = kept.thicknessZ0;
    if (data.defineUsing == 0) {
        data.angle = kept.angle;
        data.lengthY0 = kept.lengthY0;
    } else {
        data.opposite = kept.opposite;
        data.adjacent = kept.adjacent;
    }
    deriveValues();
    validate();
}

// ---- Expansion ----

std::uint32_t GOSlopingPlate::countPrimitives() const {
    return isValid() ? static_cast<std::uint32_t>(children().size()) : 0;
}

void GOSlopingPlate::deleteGridConstraints() {
    // Nulling the pointers lets this run again, as it does at the start of makeGridConstraints and
    // in the destructor.
    delete gridConstraintZ;
    gridConstraintZ = nullptr;
    delete gridConstraintY;
    gridConstraintY = nullptr;
}

void GOSlopingPlate::makeGridConstraints(double stepWidth, double stepHeight) {
    // Prisms from an earlier expansion may still point at the old constraints, so the children
    // must be cleared before this is called, as expand does.
    deleteGridConstraints();
    PRJGridConstraintP::Record record;
    initGridConstraintRecord(record, getName(), nullptr);
    const float third = static_cast<float>(data.thicknessZ0 / 3.0);
    auto put = [&record](std::size_t offset, float value) { std::memcpy(record.data() + offset, &value, 4); };
    const std::uint32_t two = 2;
    std::memcpy(record.data() + 72, &two, 4);
    std::memcpy(record.data() + 84, &two, 4);
    float s = static_cast<float>(stepWidth / 3.0);
    // A last step of nearly no width falls back to a third of the thickness. Otherwise a width of
    // 0.3 gives 0.1 at offset 76 and a tenth of that, 0.01, at offset 64.
    if (nearlyEqual(s, 0.0)) s = third;
    put(64, 0.1f * s);
    put(76, s);
    gridConstraintZ = new PRJGridConstraintP(record);
    const float u = static_cast<float>(stepHeight / 3.0);
    put(64, 0.1f * u);
    put(76, nearlyEqual(u, 0.0) ? third : u);
    gridConstraintY = new PRJGridConstraintP(record);
}

int GOSlopingPlate::expand() {
    // With this setting a thick plate gets no children even when valid; visitGridConstraint then
    // supplies key points from its two faces instead.
    if (data.modelingLevel == Thick && ProductConfig::instance().notRealiseSlopingBlocks() == 1) return 0;
    if (!isValid()) return 0;
    // The present children are reused until something clears the expanded flag, so code that
    // changes the data has to clear it to get new ones.
    if (isExpanded()) return 1;
    clearPrimitives();
    if (data.modelingLevel == Thin) {
        auto* primitive = new PRJSlopingPlate();
        primitive->setName("SlopingPlatePrimitive");
        if (!addChild(primitive)) {
            // A refused primitive has no parent to delete it, so it is deleted here.
            delete primitive;
            clearPrimitives();
            return 0;
        }
        const double a = data.angle * degreesToRadians;
        // The scale gives the primitive the run and rise of the slope: length 5 at 30 degrees
        // becomes 4.33 in y and 2.5 in z. The thickness is set apart from it.
        primitive->scale(data.widthX0, data.lengthY0 * std::cos(a), data.lengthY0 * std::sin(a));
        primitive->setThickness(data.thicknessZ0);
        setExpanded(1);
        return 1;
    }
    SlopingPlateStaircase staircase(data.lengthY0, data.widthX0, data.thicknessZ0, data.angle);
    std::vector<PRJTransfObj*> pieces;
    if (!staircase.decompose(pieces)) return 0;
    // The step sizes are read from the staircase after decompose has run, and the constraints must
    // exist before the loop below attaches them.
    makeGridConstraints(staircase.lastStepWidth, staircase.lastStepHeight);
    const bool lengthWins = data.lengthY0 > data.thicknessZ0;
    PRJTransfObj* lowY = nullptr;
    PRJTransfObj* highY = nullptr;
    PRJTransfObj* lowZ = nullptr;
    PRJTransfObj* highZ = nullptr;
    bool yUnique = true, zUnique = true;
    for (PRJTransfObj* piece : pieces) {
        if (piece->getObjectType() != solidPrismType) continue;
        const char* name = piece->getName();
        if (!inEndFamily(name, lengthWins)) {
            piece->attachGridConstraint(gridConstraintY, 1);
            piece->attachGridConstraint(gridConstraintZ, 2);
        }
        // Remembers the prism for a name key. A second prism with the same key marks its family as
        // not unique, and that family then stays in the order it was made.
        auto note = [name, piece](const char* key, PRJTransfObj*& slot, bool& unique) {
            if (!std::strstr(name, key)) return;
            if (slot) unique = false;
            slot = piece;
        };
        note("HighZ", highZ, zUnique);
        note("LowZ", lowZ, zUnique);
        note("HighY", highY, yUnique);
        note("LowY", lowY, yUnique);
    }
    // The cuboids first, then the end prisms of each family that has one
    // pair, then the rest as made.
    std::vector<PRJTransfObj*> order;
    order.reserve(pieces.size());
    std::vector<bool> placed(pieces.size(), false);
    // The placed flags keep a piece from entering the order twice, which would add the same child
    // twice.
    auto place = [&](PRJTransfObj* piece) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i] == piece && !placed[i]) {
                placed[i] = true;
                order.push_back(piece);
            }
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->getObjectType() == solidCuboidType) {
            placed[i] = true;
            order.push_back(pieces[i]);
        }
    if (yUnique) {
        if (lowY) place(lowY);
        if (highY) place(highY);
    }
    if (zUnique) {
        if (lowZ) place(lowZ);
        if (highZ) place(highZ);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!placed[i]) order.push_back(pieces[i]);
    // The parts list hands its pieces over here: the plate takes those it accepts and the refused
    // ones are deleted.
    for (PRJTransfObj* piece : order)
        if (!addChild(piece)) delete piece;
    // The flag is set after the power has been shared out, so a failure here leaves the plate
    // unexpanded and the next call clears and rebuilds the children.
    if (distributeThermalPower() == 0) return 0;
    setExpanded(1);
    return 1;
}

// ---- Attributes ----

void GOSlopingPlate::applyFaceKind(int kind) {
    for (PRJTransfObj* child : children()) {
        const int type = child->getObjectType();
        if (type != solidCuboidType && type != solidPrismType && type != slopingPrimitiveType) continue;
        child->attachAttribute(getAttribute(kind, 0), 0);
        if (type == slopingPrimitiveType) {
            // The sloping primitive uses the plate's own numbers for faces 5 and 6, so no
            // renumbering is needed, unlike the solids below.
            child->attachAttribute(getAttribute(kind, 6), 6);
            child->attachAttribute(getAttribute(kind, 5), 5);
            continue;
        }
        // The solids number their faces differently: the plate's face 1 is face 6 of a piece, and
        // its face 2 is face 5.
        child->attachAttribute(getAttribute(kind, 1), 6);
        child->attachAttribute(getAttribute(kind, 2), 5);
        if (type != solidPrismType) continue;
        const char* name = child->getName();
        // The name tells which plate face an end prism belongs to, and the prism carries it on its
        // own face 1. A "HighY" prism thus gets the attribute of plate face 3; a prism with none
        // of the keys gets nothing there.
        const int face = std::strstr(name, "HighY") ? 3
                         : std::strstr(name, "LowY") ? 4
                         : std::strstr(name, "HighZ") ? 5
                         : std::strstr(name, "LowZ") ? 6
                                                     : 0;
        if (face != 0) child->attachAttribute(getAttribute(kind, face), 1);
    }
}

void GOSlopingPlate::applySurfaceFinish() { applyFaceKind(surfaceType); }
void GOSlopingPlate::applySurfaceExchange() { applyFaceKind(exchangeType); }
void GOSlopingPlate::applyRadiation() { applyFaceKind(radiationType); }

void GOSlopingPlate::applyThermal() {
    // A thick plate gets its thermal attributes from distributeThermalPower, which expand and
    // buildAssembly call, so the common method is left to thin plates.
    if (data.modelingLevel == Thin) GOGenericObject::applyThermal();
}

// ---- Sheets ----

void GOSlopingPlate::getData(qardata::DataSet* dataSet) {
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!location) return;
    // The location's size and collapse are marked invalid before the common values are filled.
    location->collapse.setValid(false);
    for (unsigned axis = 0; axis < 3; ++axis) location->size.getMember(axis)->setValid(false);
    PRJTransfObj::getData(dataSet);
    if (auto* sheet = dynamic_cast<qardata::SlopingBlockDataSet*>(dataSet)) {
        // Works on a copy, so that filling a sheet does not change the stored level or definition;
        // a stored value of 2 is shown as 0.
        GOSlopingPlateData shown = data;
        shown.modelingLevel = zeroOrOne(shown.modelingLevel);
        shown.defineUsing = zeroOrOne(shown.defineUsing);
        smartrows::fillSheet(sheetRows, &shown, *dataSet);
        // Runs after the rows are filled, since the sheet's values must be in place first.
        sheet->updateDimensionStates();
    }
}

void GOSlopingPlate::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    if (dynamic_cast<qardata::SlopingBlockDataSet*>(newSet) && dynamic_cast<qardata::SlopingBlockDataSet*>(oldSet)) {
        smartrows::takeSheet(sheetRows, &data, *newSet, *oldSet, record);
        // The sheet's values are brought to 0 or 1 before deriveValues and validate, which both
        // branch on them.
        data.modelingLevel = zeroOrOne(data.modelingLevel);
        data.defineUsing = zeroOrOne(data.defineUsing);
        deriveValues();
        validate();
    }
    GOGenericObject::setData(newSet, oldSet, record);
}

// ---- Conversion and gridding ----

void GOSlopingPlate::buildAssembly(AssemblyConversion& result) {
    // Resetting the result first means that the early returns hand back an empty conversion.
    result = AssemblyConversion();
    if (expand() != 1 || data.modelingLevel == Thin) return;
    distributeThermalPower();
    auto* assembly = new PRJAssembly(static_cast<const PRJComposite&>(*this));
    std::vector<PRJProperty*> array;
    // The first two entries are the y and z constraints in that order, null when absent, so the
    // indexes used below stay fixed and the thermal attributes start at index 2.
    array.push_back(gridConstraintY ? gridConstraintY->duplicate() : nullptr);
    array.push_back(gridConstraintZ ? gridConstraintZ->duplicate() : nullptr);
    std::vector<PRJThermalP*> thermals;
    PRJThermalP* own = getThermal();
    const bool lengthWins = data.lengthY0 > data.thicknessZ0;
    for (const PRJTransfObj* child : children()) {
        PRJTransfObj* copy = child->clone();
        if (!copy) {
            clearPrimitives();
            delete assembly;
            // The duplicated thermals are entries of this array too, so deleting it frees them,
            // and the thermals list must not be deleted as well.
            for (PRJProperty* entry : array) delete entry;
            return;
        }
        if (copy->getObjectType() == solidPrismType && !inEndFamily(copy->getName(), lengthWins)) {
            // The copies are given the duplicated constraints, because the plate deletes its own
            // while the assembly may live on.
            copy->attachGridConstraint(static_cast<PRJGridConstraintP*>(array[0]), 1);
            copy->attachGridConstraint(static_cast<PRJGridConstraintP*>(array[1]), 2);
        }
        auto* share = dynamic_cast<PRJThermalP*>(child->getAttribute(thermalType, 0));
        if (share && share == own) {
            copy->attachAttribute(share, 0);
        } else if (share) {
            PRJThermalP* match = nullptr;
            // Pieces of thermal model 0 share one duplicate when their powers nearly agree in
            // single precision; other models get one for each piece. Powers of 10, 10 and 5 make
            // two duplicates, so the array ends with 2 + 2 = 4 entries.
            if (share->getThermalModel() == 0)
                for (PRJThermalP* earlier : thermals)
                    if (nearlyEqual(static_cast<float>(earlier->getTotalPower()),
                                    static_cast<float>(share->getTotalPower())))
                        match = earlier;
            if (!match) {
                match = share->duplicate();
                thermals.push_back(match);
                array.push_back(match);
            }
            copy->attachAttribute(match, 0);
        }
        if (!assembly->addChild(copy)) delete copy;
    }
    // The assembly and the attribute array pass to the result together; the count is taken before
    // the array is moved from.
    result.assembly = assembly;
    result.count = static_cast<std::uint32_t>(array.size());
    result.attributes = std::move(array);
}

namespace {

// Finds the box of one sloping face, moving the lower face at right angles to the slope to reach
// the upper one. Length 5, angle 30 and thickness 1 give a bottom of y 0 to 4.33 and z 0 to 2.5,
// and a top of y -0.5 to 3.83 and z 0.866 to 3.366.
QARDoubleBox faceBox(const GOSlopingPlateData& d, bool top) {
    const double t = d.thicknessZ0;
    double y0, y1, z0, z1;
    if (d.defineUsing == 0) {
        const double a = d.angle * degreesToRadians;
        y0 = 0.0;
        y1 = d.lengthY0 * std::cos(a);
        z0 = 0.0;
        z1 = d.lengthY0 * std::sin(a);
        if (top) {
            y0 -= t * std::sin(a);
            y1 -= t * std::sin(a);
            z0 += t * std::cos(a);
            z1 += t * std::cos(a);
        }
    } else {
        const double squared = d.opposite * d.opposite + d.adjacent * d.adjacent;
        const double h = squared <= 1e-15 ? 1.0 : std::sqrt(squared);
        y0 = 0.0;
        y1 = d.adjacent;
        z0 = 0.0;
        z1 = d.opposite;
        if (top) {
            y0 -= d.opposite * t / h;
            y1 -= d.opposite * t / h;
            z0 += d.adjacent * t / h;
            z1 += d.adjacent * t / h;
        }
    }
    return QARDoubleBox(0.0, d.widthX0, y0, y1, z0, z1);
}

} // namespace

QARDoubleBox GOSlopingPlate::getBottomFaceBox() const {
    // An invalid or thin plate has no separate faces here, so a default box goes through the
    // transform.
    const QARDoubleBox local = isValid() && data.modelingLevel == Thick ? faceBox(data, false) : QARDoubleBox();
    return local.transformed(getCumulativeTransform());
}

QARDoubleBox GOSlopingPlate::getTopFaceBox() const {
    const QARDoubleBox local = isValid() && data.modelingLevel == Thick ? faceBox(data, true) : QARDoubleBox();
    return local.transformed(getCumulativeTransform());
}

void GOSlopingPlate::visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) {
    // This is the setting under which expand refuses a thick plate, so the key points come from
    // the face boxes rather than from children.
    if (receiver && ProductConfig::instance().notRealiseSlopingBlocks() == 1) {
        receiver->addBoxKeyPoints(getBottomFaceBox(), this);
        receiver->addBoxKeyPoints(getTopFaceBox(), this);
        return;
    }
    GOGenericObject::visitGridConstraint(receiver, times);
}

CGTransform GOSlopingPlate::getLocalAxisTransform() const {
    // makeRotation is given the angle as stored, in degrees, so it must not go through
    // degreesToRadians as the sines and cosines do. The turn about x is combined with the plate's
    // cumulative transform.
    return CGTransform::compose(CGTransform::makeRotation('x', static_cast<float>(data.angle)),
                                getCumulativeTransformWithRotation());
}

PRJGridConstraintP* GOSlopingPlate::getGridConstraintOverride(int direction, int analysisMask) const {
    // A plate without a grid space of its own has no override and returns null, which the caller
    // must allow for.
    const PRJTransfObj* space = getOwnGridSpace();
    return space ? space->getGridConstraint(direction, analysisMask) : nullptr;
}
