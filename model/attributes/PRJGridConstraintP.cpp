/*
 * Keeps a grid constraint as its raw record and answers the gridder's questions by reading words
 * at fixed offsets. Besides the main rule, the record holds one inflation block for the low side
 * and one for the high side. getInflation gives a side's thickness, makeInflationBox turns a
 * thickness into the region beside the object, and makeInflationConstraint gives that region its
 * own rule. The editing methods write straight into the stored record, so later queries see their
 * effect at once.
 */
#include "model/attributes/PRJGridConstraintP.h"

#include <cmath>

#include "model/attributes/AttributeFields.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "core/QARBox.h"

namespace {
// The gridder reads these as lengths and counts: a stored value that is not
// finite would poison every grid line it touches, so the queries answer
// the value that means "no rule" instead.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
}  // namespace

PRJGridConstraintP::PRJGridConstraintP() = default;

PRJGridConstraintP::PRJGridConstraintP(const Record& record) : PRJRecordAttribute(record), stored(record) {
    setStatus(static_cast<std::int32_t>(statusFor(record)));
}

PRJGridConstraintP::PRJGridConstraintP(const PRJGridConstraintP& other)
    : PRJRecordAttribute(other), GridConstIF(other), stored(other.stored) {}

PRJGridConstraintP::~PRJGridConstraintP() = default;

// A record whose first word is 0 gets the analysis mask in place of its own status word.
// setFromRecord makes no such distinction and takes the status word as it stands.
std::uint32_t PRJGridConstraintP::statusFor(const Record& record) {
    if (record.getUInt32(0) != 0) return record.getUInt32(statusOffset);
    return getProductFeatureMasks().analysis;
}

void PRJGridConstraintP::setFromRecord(const Record& record) {
    stored = record;
    setStatus(record.getInt32(statusOffset));
}

bool PRJGridConstraintP::setFromRecord(const unsigned char* record, std::size_t length) {
    // The length must match exactly because assign is given only the pointer and cannot check it.
    // On false the constraint is unchanged.
    if (!record || length != recordSize) return false;
    Record r;
    r.assign(record);
    setFromRecord(r);
    return true;
}

PRJGridConstraintP::Record& PRJGridConstraintP::getRecord(Record& record) const {
    record = stored;
    // Taken from the stored record and put back after writeFrame, so that whatever the frame
    // writes at this offset does not replace the original word.
    const std::uint32_t reserved = stored.getUInt32(reservedOffset);
    writeFrame(record);
    record.setUInt32(reservedOffset, reserved);
    return record;
}

std::uint32_t PRJGridConstraintP::getAxis() const { return word(axisOffset); }

float PRJGridConstraintP::getMinimumCellSize() const {
    // A minimum that is switched off answers the same as one whose stored size is not finite, so
    // the caller has a single value to test for.
    if (word(minimumSizeOnOffset) == 0) return noMinimum;
    return finiteOr(real(minimumSizeOffset), noMinimum);
}

// Answers 1 only in mesh mode 2. On 0 the outputs are not written, so the caller must look at the
// result before using them; either pointer may be null.
int PRJGridConstraintP::getMaximumSize(int* kind, float* value) const {
    if (word(meshModeOffset) != 2) return 0;
    if (kind) *kind = 2;
    if (value) *value = finiteOr(real(maximumSizeOffset), noMinimum);
    return 1;
}

int PRJGridConstraintP::getMinimumNumber(int* kind, int* value) const {
    // The exact opposite of the test in getMaximumSize, so for any stored mode one of the two
    // queries answers 1 and the other 0.
    if (word(meshModeOffset) == 2) return 0;
    if (kind) *kind = 1;
    if (value) *value = stored.getInt32(minimumNumberOffset);
    return 1;
}

std::uint32_t PRJGridConstraintP::isMinimumSizeOn() const { return word(minimumSizeOnOffset); }

std::size_t PRJGridConstraintP::blockOf(int side) {
    // 0 stands for no such side, which works only as long as neither block starts at offset 0.
    return side == 0 ? lowSideBlock : side == 1 ? highSideBlock : 0;
}

// Type 1 is a fixed size that ignores the box. Type 0 is a percentage of the box's extent: an
// extent of 2 at 5 percent gives 2 / 100 * 5 = 0.1. An axis outside 1 to 3 has extent 0, so a
// percentage gives 0 there, and so does any other type.
float PRJGridConstraintP::getInflation(int side, int axis, const QARDoubleBox& box) const {
    const std::size_t block = blockOf(side);
    if (block == 0) return 0.0f;
    float inflation = 0.0f;
    switch (word(block + inflationType)) {
        case 1: inflation = real(block + inflationSize); break;
        case 0: {
            const double extent = (axis >= 1 && axis <= 3) ? box.getMaxAlong(axis) - box.getMinAlong(axis) : 0.0;
            inflation = attributefields::narrow(extent) / 100.0f * real(block + inflationPercentage);
            break;
        }
        default: break;
    }
    return finiteOr(inflation, 0.0f);
}

bool PRJGridConstraintP::hasInflation(int side, int axis, const QARDoubleBox& box) const {
    return !nearlyEqual(getInflation(side, axis, box), 0.0);
}

bool PRJGridConstraintP::isSideActive(int side, int axis, const QARDoubleBox& box) const {
    // The minimum size switch makes a side active on its own, without any inflation.
    return isMinimumSizeOn() != 0 || hasInflation(side, axis, box);
}

// Starts from the whole stored record and replaces the mesh mode, maximum size and minimum number
// with the side's own, so the usual queries on the result answer the side's rule. The minimum cell
// size carries over. The caller owns the result, which is null for a side other than 0 or 1.
PRJGridConstraintP* PRJGridConstraintP::makeInflationConstraint(int side) const {
    const std::size_t block = blockOf(side);
    if (block == 0) return nullptr;
    Record record = stored;
    record.setUInt32(meshModeOffset, word(block + inflationMeshMode));
    record.setFloat(maximumSizeOffset, real(block + inflationMaximumSize));
    record.setInt32(minimumNumberOffset, stored.getInt32(block + inflationMinimumNumber));
    auto* constraint = new PRJGridConstraintP(record);
    // The region's rule is a new attribute beside this one, never a second
    // holder of its serial.
    constraint->renewSerial();
    return constraint;
}

// Replaces the box with the slab next to it on one side, keeping the other two axes. From 2 to 5
// with a distance of 0.5, side 0 gives 1.5 to 2 and side 1 gives 5 to 5.5. For another side or
// axis the bounds stay, apart from passing through single precision.
void PRJGridConstraintP::makeInflationBox(float distance, int side, int axis, QARDoubleBox& box) {
    float low[3], high[3];
    for (int a = 1; a <= 3; ++a) {
        low[a - 1] = attributefields::narrow(box.getMinAlong(a));
        high[a - 1] = attributefields::narrow(box.getMaxAlong(a));
    }
    if (axis >= 1 && axis <= 3) {
        const int i = axis - 1;
        if (side == 0) {
            // The old low bound must become the high one before it is moved outwards; swapped, the
            // slab would have no thickness.
            high[i] = low[i];
            low[i] = low[i] - distance;
        } else if (side == 1) {
            low[i] = high[i];
            high[i] = high[i] + distance;
        }
    }
    box = QARDoubleBox(low[0], high[0], low[1], high[1], low[2], high[2]);
}

// Compares the rules only: axis, status and reserved word are left out, so constraints on
// different axes can be equal. Values count even when the rule that uses them is switched off.
bool PRJGridConstraintP::equals(const PRJGridConstraintP& other) const {
    if (this == &other) return true;
    const Record& a = stored;
    const Record& b = other.stored;
    auto sameWord = [&](std::size_t offset) { return a.getUInt32(offset) == b.getUInt32(offset); };
    auto sameReal = [&](std::size_t offset) { return nearlyEqual(a.getFloat(offset), b.getFloat(offset)); };
    if (!sameWord(meshModeOffset) || !sameWord(minimumNumberOffset) || !sameWord(minimumSizeOnOffset)) return false;
    for (std::size_t block : {highSideBlock, lowSideBlock})
        if (!sameWord(block + inflationType) || !sameWord(block + inflationMeshMode) ||
            !sameWord(block + inflationMinimumNumber))
            return false;
    if (!sameReal(minimumSizeOffset) || !sameReal(maximumSizeOffset)) return false;
    for (std::size_t block : {highSideBlock, lowSideBlock})
        if (!sameReal(block + inflationSize) || !sameReal(block + inflationPercentage) ||
            !sameReal(block + inflationMaximumSize))
            return false;
    return true;
}

// Looks at the stored numbers whatever the inflation type. Since clearInflation keeps sizes and
// maximum sizes, this can still answer false after it.
bool PRJGridConstraintP::isInflationZero() const {
    for (std::size_t block : {highSideBlock, lowSideBlock}) {
        for (std::size_t field : {inflationSize, inflationPercentage, inflationMaximumSize})
            if (!nearlyEqual(real(block + field), 0.0)) return false;
        if (stored.getInt32(block + inflationMinimumNumber) != 0) return false;
    }
    return true;
}

void PRJGridConstraintP::resetInflation(float percentage, std::int32_t minimumNumber) {
    // Both sides become a percentage rule with a minimum number of cells;
    // their sizes and maximum sizes stay for when the user switches back.
    for (std::size_t block : {highSideBlock, lowSideBlock}) {
        // Type 0 is the percentage rule in getInflation, and mesh mode 1 below makes a constraint
        // built from this side answer through getMinimumNumber.
        stored.setUInt32(block + inflationType, 0);
        stored.setFloat(block + inflationPercentage, percentage);
        stored.setUInt32(block + inflationMeshMode, 1);
        stored.setInt32(block + inflationMinimumNumber, minimumNumber);
    }
}

void PRJGridConstraintP::setDefaultInflation() { resetInflation(5.0f, 1); }

// With 0 percent on both sides getInflation answers 0 for either one. The result is 1 in every
// case.
int PRJGridConstraintP::clearInflation() {
    resetInflation(0.0f, 0);
    return 1;
}

void PRJGridConstraintP::limitMinimumSize(bool apply) {
    // Only mesh mode 2 uses the maximum size, so other modes are left alone. Equal sizes are
    // adjusted too: with both at 4 the minimum becomes 2.
    if (apply && word(meshModeOffset) == 2 && !(real(minimumSizeOffset) < real(maximumSizeOffset)))
        stored.setFloat(minimumSizeOffset, real(maximumSizeOffset) / 2.0f);
}

void PRJGridConstraintP::limitMaximumSize(bool apply) {
    // The counterpart for an edited minimum: the maximum gives way instead. A minimum of 4 with a
    // maximum of 3 raises the maximum to 5, provided the minimum is switched on.
    if (apply && word(minimumSizeOnOffset) != 0 && !(real(minimumSizeOffset) < real(maximumSizeOffset)))
        stored.setFloat(maximumSizeOffset, real(minimumSizeOffset) + 1.0f);
}
