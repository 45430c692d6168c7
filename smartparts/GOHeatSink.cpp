/*
 * Holds a plate-fin or pin-fin heat sink as one flat record and derives its gaps, widths and box
 * from that. Construction, assignment and resizing all lead to setFromRecord, which stores the
 * record, recomputes the derived values, replaces the materials it is given and revalidates.
 * finGap, freeWidth, pinColumnGap and the end fin offsets therefore belong to the record last set,
 * and a direct write to a dimension in record_ has to be followed by setFromRecord.
 */
#include "smartparts/GOHeatSink.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"

namespace hs = heatsinkrecord;

namespace {

// Adhesive and fin material share one kind and are told apart by level, so each can be replaced
// without touching the other.
const char* const materialKind = "material";
const char* const adhesiveLevel = "adhesive";
const char* const finLevel = "fin";

bool isZero(double value) { return nearlyEqual(value, 0.0); }

// The mean width of a block: its root width, or the mean of root and tip
// for a tapered one.
double meanWidth(std::int32_t style, double root, double tip) {
    return style == hs::fullTaper ? (root + tip) / 2.0 : root;
}

// Recomputes the effective width and so overrides whatever value came in with the record. A full
// taper with root 2 and tip 1 gives 1.5.
void refreshEndFin(HeatSinkRecord& record, std::size_t at) {
    HeatSinkEndFin fin = record.getEndFin(at);
    fin.effectiveWidth = meanWidth(fin.finStyle, fin.finUniformWidth, fin.finTaperTipWidth);
    record.setEndFin(at, fin);
}

} // namespace

// ---- the record ------------------------------------------------------------

HeatSinkRecord HeatSinkRecord::defaults() {
    HeatSinkRecord r;
    r.setDouble(hs::WidthY0, 1.0);
    r.setDouble(hs::LengthX0, 1.0);
    // The thickness has always passed through single precision.
    r.setDouble(hs::ThicknessZ0, static_cast<double>(0.1f));
    r.setInt32(hs::CellsBetweenFins, 1);
    r.setInt32(hs::CellsWithinFins, 1);
    r.setInt32(hs::EndFinsShared, 1);
    return r;
}

// The argument is the start of a block in the record; left, right and shared end fins have the
// same inner layout. A field added here also needs its line in setEndFin, or refreshEndFin would
// lose changes to it.
HeatSinkEndFin HeatSinkRecord::getEndFin(std::size_t at) const {
    HeatSinkEndFin fin;
    fin.finStyle = getInt32(at + hs::EndFinStyle);
    fin.finHeight = getDouble(at + hs::EndFinHeight);
    fin.finUniformWidth = getDouble(at + hs::EndFinUniformWidth);
    fin.finTaperTipWidth = getDouble(at + hs::EndFinTaperTipWidth);
    fin.finBracket = getInt32(at + hs::EndFinBracket);
    fin.finFootLength = getDouble(at + hs::EndFinFootLength);
    fin.finFootThickness = getDouble(at + hs::EndFinFootThickness);
    fin.effectiveWidth = getDouble(at + hs::EndFinEffectiveWidth);
    return fin;
}

void HeatSinkRecord::setEndFin(std::size_t at, const HeatSinkEndFin& fin) {
    setInt32(at + hs::EndFinStyle, fin.finStyle);
    setDouble(at + hs::EndFinHeight, fin.finHeight);
    setDouble(at + hs::EndFinUniformWidth, fin.finUniformWidth);
    setDouble(at + hs::EndFinTaperTipWidth, fin.finTaperTipWidth);
    setInt32(at + hs::EndFinBracket, fin.finBracket);
    setDouble(at + hs::EndFinFootLength, fin.finFootLength);
    setDouble(at + hs::EndFinFootThickness, fin.finFootThickness);
    setDouble(at + hs::EndFinEffectiveWidth, fin.effectiveWidth);
}

// ---- construction ----------------------------------------------------------

void GOHeatSink::construct(const HeatSinkRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial) {
    // The kind is registered first because setFromRecord attaches the materials under it.
    attachmentTable().addKind(materialKind);
    setFromRecord(record, adhesive, finMaterial);
}

GOHeatSink::GOHeatSink() { construct(HeatSinkRecord::defaults(), nullptr, nullptr); }

GOHeatSink::GOHeatSink(const qarserial& serial) : GOGenericObject(serial) {
    construct(HeatSinkRecord::defaults(), nullptr, nullptr);
}

GOHeatSink::GOHeatSink(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) {
    construct(HeatSinkRecord::defaults(), nullptr, nullptr);
}

GOHeatSink::GOHeatSink(const HeatSinkRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial) {
    construct(record, adhesive, finMaterial);
}

GOHeatSink::GOHeatSink(const PRJTransfObjRecord& geometry, const HeatSinkRecord& record, PRJMaterialP* adhesive,
                       PRJMaterialP* finMaterial)
    : GOGenericObject(geometry) {
    construct(record, adhesive, finMaterial);
}

GOHeatSink::GOHeatSink(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* adhesive,
                       PRJMaterialP* finMaterial)
    : GOGenericObject(geometry) {
    HeatSinkRecord own;
    own.assign(record.data());
    construct(own, adhesive, finMaterial);
}

GOHeatSink::GOHeatSink(const GOHeatSink& other) : GOGenericObject(other) {
    // The copy attaches the same material objects as the source and does not duplicate them.
    construct(other.record_, other.getAdhesiveMaterial(), other.getFinMaterial());
}

GOHeatSink& GOHeatSink::operator=(const GOHeatSink& other) {
    if (this == &other) return *this;
    GOGenericObject::operator=(other);
    setFromRecord(other.record_, other.getAdhesiveMaterial(), other.getFinMaterial());
    return *this;
}

GOHeatSink::~GOHeatSink() {
    releaseCompactAttributes();
    GOGenericObject::clearPrimitives();
}

PRJTransfObj* GOHeatSink::clone() const {
    // Only a failed allocation gives null; an exception thrown by the copy constructor still
    // reaches the caller.
    auto* copy = new (std::nothrow) GOHeatSink(*this);
    if (copy) copy->renewSerial();
    return copy;
}

void GOHeatSink::accept(QARVisitor& visitor) { visitor.visit(this); }

// ---- record exchange ---------------------------------------------------------

int GOHeatSink::setFromRecord(const HeatSinkRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial) {
    record_ = record;
    // Derived values come before revalidate, so that the check runs against the gaps and widths of
    // the new record.
    updateDerivedValues();
    // Null means keep the present material, which lets applySize set a new size without naming the
    // materials again.
    if (adhesive) replaceMaterial(adhesiveLevel, adhesive);
    if (finMaterial) replaceMaterial(finLevel, finMaterial);
    // Primitives from an earlier expansion no longer match the new record.
    setExpanded(0);
    return revalidate();
}

int GOHeatSink::setFromRecord(const KindRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial) {
    HeatSinkRecord own;
    own.assign(record.data());
    return setFromRecord(own, adhesive, finMaterial);
}

int GOHeatSink::revalidate() {
    // The part counts as invalid while the check runs and becomes valid only on a result of 0. The
    // return value is 1 for valid, which is what applySize tests.
    setValid(0);
    if (check(nullptr) == 0) setValid(1);
    return static_cast<int>(isValid());
}

void GOHeatSink::replaceMaterial(const char* level, PRJMaterialP* material) {
    // Detaching first leaves one material per level; a null material just empties the level.
    attachmentTable().detach(materialKind, level);
    if (material) attachmentTable().attach(material, materialKind, level);
}

PRJMaterialP* GOHeatSink::getAdhesiveMaterial() const {
    return dynamic_cast<PRJMaterialP*>(attachmentTable().find(materialKind, adhesiveLevel));
}

PRJMaterialP* GOHeatSink::getFinMaterial() const {
    return dynamic_cast<PRJMaterialP*>(attachmentTable().find(materialKind, finLevel));
}

const HeatSinkRecord* GOHeatSink::getRecord() {
    // The identities are written on each request, because materials can be replaced after the
    // record was stored. The pointer returned refers to the member itself, so its contents change
    // with the next setFromRecord.
    identitybytes::write(record_.data() + hs::Serial, this);
    identitybytes::write(record_.data() + hs::AdhesiveSerial, getAdhesiveMaterial());
    identitybytes::write(record_.data() + hs::FinMaterialSerial, getFinMaterial());
    return &record_;
}

void GOHeatSink::getRecord(KindRecord& out) {
    // Clearing first keeps old bytes from surviving beyond the heat sink's part of the larger
    // record, which must hold at least hs::size bytes.
    out.clear();
    std::memcpy(out.data(), getRecord()->data(), hs::size);
}

// ---- derived values ---------------------------------------------------------

void GOHeatSink::updateDerivedValues() {
    HeatSinkRecord& r = record_;
    const double width = r.getDouble(hs::Width);
    const double tipWidth = r.getDouble(hs::TipWidth);
    const std::int32_t style = r.getInt32(hs::FinStyle);
    const double W = r.getDouble(hs::WidthY0);
    const double centerGap = r.getDouble(hs::CenterGap);

    if (r.getInt32(hs::Type) == hs::plateFin) {
        const double t = meanWidth(style, width, tipWidth);
        r.setDouble(hs::EffectiveFinWidth, t);
        // All three end fin blocks are refreshed, whichever is in use, since the code below reads
        // effectiveWidth from the selected one.
        for (std::size_t at : {std::size_t(hs::LeftFin), std::size_t(hs::RightFin), std::size_t(hs::SharedEndFin)})
            refreshEndFin(r, at);
        const double n = r.getInt32(hs::NumberOfInternalFins);
        // Two free widths are tracked side by side: a subtracts mean fin widths and ends up as
        // finGap, while b subtracts root widths and ends up as freeWidth. They differ only for
        // tapered fins.
        double a = W - n * t - r.getDouble(hs::LeftOffset) - r.getDouble(hs::RightOffset);
        double b = W - n * width - r.getDouble(hs::LeftOffset) - r.getDouble(hs::RightOffset);
        pinColumnGap = 0.0;
        if (r.getInt32(hs::EndFinsShared) == 1) {
            // Both sides point at the same block, whose width is therefore subtracted twice.
            leftEndFinAt = rightEndFinAt = hs::SharedEndFin;
            const HeatSinkEndFin shared = r.getEndFin(hs::SharedEndFin);
            a -= 2.0 * shared.effectiveWidth;
            b -= 2.0 * shared.finUniformWidth;
        } else {
            auto end = [&](std::int32_t nonStandard, std::size_t block, std::size_t& at) {
                if (nonStandard == 1) {
                    at = block;
                    const HeatSinkEndFin fin = r.getEndFin(block);
                    a -= fin.effectiveWidth;
                    b -= fin.finUniformWidth;
                } else {
                    // Offset 0 marks an end fin without a block of its own, so it takes the width
                    // of an internal fin. getLeftEndFin and getRightEndFin then return false.
                    at = 0;
                    a -= t;
                    b -= width;
                }
            };
            end(r.getInt32(hs::LeftFinNonStandard), hs::LeftFin, leftEndFinAt);
            end(r.getInt32(hs::RightFinNonStandard), hs::RightFin, rightEndFinAt);
        }
        if (n >= 1) {
            a -= centerGap;
            b -= centerGap;
            // Four internal fins and two end fins leave five gaps. With W = 10, all fins 0.2 wide
            // and no offsets, a is 8.8 and the gap 1.76. A centre gap of 2 takes one of the five,
            // leaving 6.8 / 4 = 1.7.
            finGap = isZero(centerGap) ? a / (n + 1) : a / n;
        } else {
            // Without internal fins there is a single gap between the end fins, and the centre gap
            // is not applied.
            finGap = a;
        }
        freeWidth = b;
        return;
    }

    // Every other type is a pin field.
    leftEndFinAt = rightEndFinAt = 0;
    const bool rectangularPins = r.getInt32(hs::PinShape) == hs::rectangular;
    const double diameter = r.getDouble(hs::UniformDiameter);
    const double t = rectangularPins ? meanWidth(style, width, tipWidth)
                                     : meanWidth(style, diameter, r.getDouble(hs::TaperTipDiameter));
    // Round pins have the same extent in both directions, while rectangular ones use their own
    // length along x, without taper.
    const double extentX = rectangularPins ? r.getDouble(hs::UniformLength) : t;
    r.setDouble(hs::EffectiveFinWidth, t);

    const double nx = r.getInt32(hs::PinsInXoDirection);
    const double ny = r.getInt32(hs::NumberOfInternalFins);
    const double x = r.getDouble(hs::LengthX0) - nx * extentX;
    const double xoCenterGap = r.getDouble(hs::XoCenterGap);
    // Five pins 1 long on a length of 10 leave 5 for four gaps, or 1.25 each. A centre gap of 2
    // replaces one of them, so (5 - 2) / 3 = 1. The divisor stays at least 1, which avoids
    // dividing by zero for one or two pins.
    if (nx >= 1 && !isZero(xoCenterGap))
        pinColumnGap = (x - xoCenterGap) / (nx > 2 ? nx - 2 : 1);
    else
        pinColumnGap = x / (nx > 1 ? nx - 1 : 1);

    const double y = W - ny * t;
    // As for plates, the free width counts root widths or diameters, while y counts mean ones.
    const double rest = W - ny * (rectangularPins ? width : diameter);
    // With no pins across the width, the whole width is free and the centre gap is left out.
    if (ny < 1) {
        finGap = y;
        freeWidth = rest;
    } else if (isZero(centerGap)) {
        finGap = y / (ny > 1 ? ny - 1 : 1);
        freeWidth = rest;
    } else {
        finGap = (y - centerGap) / (ny > 2 ? ny - 2 : 1);
        freeWidth = rest - centerGap;
    }
}

bool GOHeatSink::getLeftEndFin(HeatSinkEndFin& out) const {
    // On false the output is left untouched, so callers must test the result before reading the
    // fin.
    if (leftEndFinAt == 0) return false;
    out = record_.getEndFin(leftEndFinAt);
    return true;
}

bool GOHeatSink::getRightEndFin(HeatSinkEndFin& out) const {
    if (rightEndFinAt == 0) return false;
    out = record_.getEndFin(rightEndFinAt);
    return true;
}

// ---- box and size -------------------------------------------------------------

void GOHeatSink::bracketOverhang(double& below, double& above) const {
    below = 0.0;
    above = 0.0;
    HeatSinkEndFin fin;
    // A bracket foot longer than the offset sticks out beyond the base: offset 1 and foot 3 give
    // -2, while foot 0.5 gives 0. The lower value is never positive and the upper one never
    // negative.
    if (getLeftEndFin(fin) && fin.hasBracket())
        below = std::min(record_.getDouble(hs::LeftOffset) - fin.finFootLength, 0.0);
    if (getRightEndFin(fin) && fin.hasBracket())
        above = std::max(fin.finFootLength - record_.getDouble(hs::RightOffset), 0.0);
}

QARDoubleBox GOHeatSink::getLocalBox() const {
    if (!isValid()) return QARDoubleBox();
    // The tallest fin sets the height, as an end fin may rise above the internal ones.
    double h = record_.getDouble(hs::FinHeight);
    HeatSinkEndFin fin;
    if (getLeftEndFin(fin)) h = std::max(h, fin.finHeight);
    if (getRightEndFin(fin)) h = std::max(h, fin.finHeight);
    double below = 0.0;
    double above = 0.0;
    bracketOverhang(below, above);
    return QARDoubleBox(0.0, record_.getDouble(hs::LengthX0), below, record_.getDouble(hs::WidthY0) + above, 0.0,
                        record_.getDouble(hs::ThicknessZ0) + h);
}

void GOHeatSink::setGlobalSize(double sx, double sy, double sz, int mode) {
    // This has to precede the resize, because applySize subtracts the thickness from the z extent
    // to get the fin height. An sy of 20 gives 1.
    record_.setDouble(hs::ThicknessZ0, 0.05 * std::fabs(sy));
    GOGenericObject::setSizeInGlobal(sx, sy, sz, mode);
}

void GOHeatSink::applySize(const CGVector& extents) {
    const double oldLength = record_.getDouble(hs::LengthX0);
    const double oldWidth = record_.getDouble(hs::WidthY0);
    const double oldHeight = record_.getDouble(hs::FinHeight);
    double below = 0.0;
    double above = 0.0;
    bracketOverhang(below, above);
    record_.setDouble(hs::LengthX0, std::fabs(extents.x));
    // The extent is that of the whole box, so the bracket overhang is taken off to get the base
    // width: 12 with below = -2 and above = 0 gives 10.
    record_.setDouble(hs::WidthY0, std::fabs(extents.y) - (above - below));
    record_.setDouble(hs::FinHeight, std::fabs(extents.z) - record_.getDouble(hs::ThicknessZ0));
    const HeatSinkRecord wanted = record_;
    if (setFromRecord(wanted, nullptr, nullptr) == 1) return;
    // The new size failed the check, so the old dimensions go back in. setFromRecord must run
    // again, since the derived values and the validity still describe the rejected size.
    record_.setDouble(hs::LengthX0, oldLength);
    record_.setDouble(hs::WidthY0, oldWidth);
    record_.setDouble(hs::FinHeight, oldHeight);
    const HeatSinkRecord kept = record_;
    setFromRecord(kept, nullptr, nullptr);
}

bool GOHeatSink::acceptsAttachmentKind(int kind, int) const {
    // These are the codes for material, thermal, radiation and surface exchange; surface finish
    // (3) and ambient (9) are refused.
    return kind == 2 || kind == 5 || kind == 8 || kind == 10;
}

bool GOHeatSink::getPowerValue(double&, std::map<qarserial, std::pair<double, bool>>&) { return false; }

bool GOHeatSink::gridSpaceFlag() const {
    // getRecord writes identities into record_ and so is not const, hence the cast. The modeling
    // method itself is not altered by the call.
    const_cast<GOHeatSink*>(this)->getRecord();
    return record_.getInt32(hs::ModelingMethod) != hs::compact;
}

PRJGridConstraintP* GOHeatSink::getGridConstraintOverride(int direction, int analysisMask) const {
    PRJTransfObj* space = getOwnGridSpace();
    // Without a separate grid space there is no override, and a heat sink that is its own grid
    // space is not asked about itself.
    if (!space || space == this) return nullptr;
    return space->getGridConstraint(direction, analysisMask);
}
