/*
 * Translates between the system grid record and its sheet, in both directions. The sheet shows
 * sizes as lengths while the record keeps maximum sizes in per cent of the axis's extent, so
 * filling and applying a whole sheet both refuse extents that are not positive and finite.
 * Applying first expands an edited preset, then takes the common settings and the three axes in
 * turn; each edited value replaces the record's, and the former sheet receives what the record
 * held. The scales of offered values are built once and shared by all axes.
 */
#include "model/setup/PRJGridSmooth.h"

#include <array>
#include <cmath>
#include <limits>

#include "datasets/solver/GridConstraintPropertyList.h"
#include "datasets/solver/SystemGridDataSet.h"
#include "model/attributes/AttributeFields.h"
#include "model/objects/DataChangeRecord.h"
#include "model/setup/RecordInitialisers.h"

namespace {

using Sheet = qardata::SystemGridDataSet;
using List = qardata::GridConstraintPropertyList;

// What a new record holds beside zeros.
constexpr RecordDefault newRecordFields[] = {
    intField(PRJGridSmooth::SmoothingOn, 1), intField(PRJGridSmooth::Version, 1),
    intField(PRJGridSmooth::axisGroup(1) + PRJGridSmooth::SpacingByMaximumSize, 1),
    intField(PRJGridSmooth::axisGroup(2) + PRJGridSmooth::SpacingByMaximumSize, 1),
    intField(PRJGridSmooth::axisGroup(3) + PRJGridSmooth::SpacingByMaximumSize, 1),
};

// The cell numbers fill exactly this many slots: 20 ones, 25 twos and 6 fives make 51. A change to
// a loop bound there needs the same change here, or the loop writes past the array or leaves zeros
// at its end.
constexpr std::size_t offeredCount = 51;
using Offered = std::array<double, offeredCount>;

double roundToDecimals(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

double roundToSignificant(double v, int digits) {
    if (v == 0.0) return 0.0;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    // For 100 the magnitude is 2, so ten digits leave 7 decimals; for 1.6 it is 0, which leaves 9.
    return roundToDecimals(v, digits - 1 - magnitude);
}

// The minimum sizes offered, in per cent of the extent: a geometric scale
// from 1.35 down to 0.005, between a coarse first and a fine last value.
const Offered& offeredMinimumSizes() {
    // Built on the first call and then kept, so the pointer handed to the sheet stays valid while
    // the program runs.
    static const Offered values = [] {
        Offered v{};
        v[0] = 1.49;
        for (std::size_t k = 1; k < 50; ++k)
            v[k] = roundToDecimals(1.35 * std::pow(0.005 / 1.35, static_cast<double>(k - 1) / 49.0), 9);
        // Goes through float, so the last entry is the float nearest to 0.0009 widened to double,
        // not the double 0.0009 itself.
        v[50] = static_cast<double>(0.0009f);
        return v;
    }();
    return values;
}

// The maximum sizes offered, in per cent of the extent: a geometric scale
// from the whole extent down to 1.6 per cent, then 1.5.
const Offered& offeredMaximumSizes() {
    static const Offered values = [] {
        Offered v{};
        // The exponent k / 49 runs from 0 to 1, so k = 0 gives 100 and k = 49 gives 1.6.
        for (std::size_t k = 0; k < 50; ++k)
            v[k] = roundToSignificant(100.0 * std::pow(0.016, static_cast<double>(k) / 49.0), 10);
        v[50] = 1.5;
        return v;
    }();
    return values;
}

// The minimum numbers of cells offered: ones, then twos, then fives.
const Offered& offeredMinimumNumbers() {
    static const Offered values = [] {
        Offered v{};
        std::size_t k = 0;
        for (int n = 1; n <= 20; ++n) v[k++] = n;
        for (int n = 22; n <= 70; n += 2) v[k++] = n;
        for (int n = 75; n <= 100; n += 5) v[k++] = n;
        return v;
    }();
    return values;
}

bool usableExtent(double e) { return std::isfinite(e) && e > 0.0; }

bool usableExtents(const double* extents) {
    return extents && usableExtent(extents[0]) && usableExtent(extents[1]) && usableExtent(extents[2]);
}

// The whole part of a sheet number for a count field of the record, held
// between 0 and the limit (a value that is no number counts as 0).
std::uint32_t wholePart(double v, double limit) {
    if (!(v > 0.0)) return 0;
    // The limit is applied before the conversion, because converting a double beyond the 32-bit
    // range to an unsigned integer is undefined. With a limit of 50, 12.7 gives 12 and 73.2 gives
    // 50.
    return static_cast<std::uint32_t>(std::trunc(std::min(v, limit)));
}

}  // namespace

PRJGridSmooth::PRJGridSmooth() { record_ = makeDefaultRecord<recordSize>(newRecordFields); }

PRJGridSmooth::PRJGridSmooth(const Record& record) { record_ = record; }

PRJGridSmooth::PRJGridSmooth(const Record& record, const double* extents, int dimensionality)
    : PRJGridSmooth(record) {
    if (extents)
        for (int i = 0; i < 3; ++i) extents_[i] = extents[i];
    dimensionality_ = dimensionality;
}

PRJGridSmooth::~PRJGridSmooth() = default;

PRJGridSmooth::Record PRJGridSmooth::defaultRecord() {
    Record record;
    initGridSmoothRecord(record);
    return record;
}

PRJGridSmooth::Record PRJGridSmooth::defaultRecord(std::int32_t productBit) {
    // The product the record smooths for is the project's to say; the
    // factory record leaves it 0.
    Record record = defaultRecord();
    record.setInt32(ProductMask, productBit);
    return record;
}

// Expects an axis from 1 to 3 and does not check it. For axis 2 the group starts at byte 48, so
// the value is read at 52.
double PRJGridSmooth::maximumSize(int axis) const {
    return static_cast<double>(record_.getFloat(axisGroup(axis) + MaximumSize));
}

std::uint32_t PRJGridSmooth::getLevel(int axis) const {
    if (axis < 1 || axis > 3) return 0;
    return std::min(record_.getUInt32(axisGroup(axis) + SmoothingLevel), maximumLevel);
}

// ---------------------------------------------------------------------------
// The system grid sheet

void PRJGridSmooth::initialiseMaximumSize(int axis, List& list, double extent) {
    // The record holds a share and the sheet shows a length: 10 per cent of an extent of 2 is 0.2.
    // The offered scale is in per cent too, so extent / 100, the length of one per cent, goes
    // along with it.
    const double shown = maximumSize(axis) * extent / 100.0;
    list.getMaximumSize().setBoundedValue(offeredMaximumSizes().data(), offeredCount, shown, shown, extent / 100.0);
}

void PRJGridSmooth::initialiseMinimumNumber(int axis, List& list) {
    const double n = record_.getUInt32(axisGroup(axis) + MinimumNumber);
    list.getMinimumNumber().setBoundedValue(offeredMinimumNumbers().data(), offeredCount, n, n, 1.0);
}

void PRJGridSmooth::initialiseMinimumSize(int axis, List& list, double extent) {
    // Already a length in the record, unlike the maximum size, so it is not multiplied by the
    // extent.
    const double size = static_cast<double>(record_.getFloat(axisGroup(axis) + MinimumSize));
    list.getMinimumSize().setBoundedValue(offeredMinimumSizes().data(), offeredCount, size, size, extent / 100.0);
}

void PRJGridSmooth::initialiseSmoothingLevel(int axis, List& list) {
    const double level = getLevel(axis);
    list.getSmoothingValue().setBoundedValue(nullptr, level, level, 1.0);
}

void PRJGridSmooth::initialiseAxisDataSet(int axis, List& list, double extent) {
    // Axis 4 would start at byte 88, which is the length unit, so anything but the three axes is
    // turned away.
    if (axis < 1 || axis > 3) return;
    list.getSizeChoice().modelInitialiseValue(record_.getInt32(axisGroup(axis) + SpacingByMaximumSize) != 0);
    initialiseMinimumSize(axis, list, extent);
    initialiseMinimumNumber(axis, list);
    initialiseMaximumSize(axis, list, extent);
    initialiseSmoothingLevel(axis, list);
    list.updateSizeLimits();
}

bool PRJGridSmooth::initialiseSystemGridDataSet(qardata::DataSet* dataSet, const double extents[3]) {
    auto* sheet = dynamic_cast<Sheet*>(dataSet);
    // Both tests come before the first write, so a refused call leaves the sheet as it was.
    if (!sheet || !usableExtents(extents)) return false;
    sheet->getLengthUnit().initialise(record_.getUInt32(LengthUnitIndex));
    sheet->getDirection().modelInitialiseValue(record_.getInt32(EditedAxis));
    sheet->getSmoothingOn().initialise(isSmoothingOn());
    sheet->getVersion().modelInitialiseValue(isVersion3());
    for (int axis = 1; axis <= 3; ++axis) initialiseAxisDataSet(axis, *sheet->getList(axis), extents[axis - 1]);
    sheet->updateEnabledStates();
    return true;
}

bool PRJGridSmooth::applyPreset(qardata::DataSet* dataSet, int code, const double extents[3]) {
    auto* sheet = dynamic_cast<Sheet*>(dataSet);
    return sheet && sheet->writePreset(code, extents);
}

// Takes the edited values of one axis into the record. Each block keeps the same order: read the
// edit, hand the record's present value to the former sheet, then overwrite the record. Swapping
// the last two steps would put the new value on the former sheet and lose the old one.
void PRJGridSmooth::applyAxisValues(List& edited, List& former, int axis, qardata::DataChangeRecord* change,
                                    double extent) {
    if (axis < 1 || axis > 3 || !usableExtent(extent)) return;
    const std::size_t group = axisGroup(axis);
    const auto length = [&](std::size_t field) { return static_cast<double>(record_.getFloat(group + field)); };
    const auto percentAsLength = [&] { return length(MaximumSize) * extent / 100.0; };
    bool applied = false;

    bool bySize = false;
    if (edited.getSizeChoice().modelGetModifiedValue(&bySize)) {
        former.getSizeChoice().modelSetValue(record_.getInt32(group + SpacingByMaximumSize) != 0);
        record_.setInt32(group + SpacingByMaximumSize, bySize ? 1 : 0);
        // Spaced by a maximum size now, the axis needs one above its
        // minimum size.
        if (bySize && !(length(MinimumSize) < percentAsLength())) {
            former.getMaximumSize().setModifiedValue(percentAsLength());
            // Twice the minimum size, as a share: with an extent of 10, a minimum of 0.5 and a
            // maximum of 3 per cent (0.3), the record gets 2 * 0.5 * 100 / 10 = 10 per cent. An
            // edited maximum size further down still replaces it.
            record_.setFloat(group + MaximumSize, attributefields::narrow(2.0 * length(MinimumSize) * 100.0 / extent));
        }
        applied = true;
    }
    double v = 0.0;
    if (edited.getMinimumSize().getModifiedValue(v)) {
        former.getMinimumSize().setModifiedValue(length(MinimumSize));
        record_.setFloat(group + MinimumSize, static_cast<float>(v));
        applied = true;
    }
    if (edited.getMinimumNumber().getModifiedValue(v)) {
        former.getMinimumNumber().setModifiedValue(record_.getUInt32(group + MinimumNumber));
        record_.setUInt32(group + MinimumNumber, wholePart(v, std::numeric_limits<std::uint32_t>::max()));
        applied = true;
    }
    if (edited.getMaximumSize().getModifiedValue(v)) {
        former.getMaximumSize().setModifiedValue(percentAsLength());
        // A share of a tiny extent can pass the float range.
        record_.setFloat(group + MaximumSize, attributefields::narrow(v * 100.0 / extent));
        applied = true;
    }
    if (edited.getSmoothingValue().getModifiedValue(v)) {
        former.getSmoothingValue().setModifiedValue(getLevel(axis));
        // Only levels that have a row in the level tables are kept.
        record_.setUInt32(group + SmoothingLevel, wholePart(v, maximumLevel));
        applied = true;
    }
    if (applied && change) change->setSystemGridChanged();
}

bool PRJGridSmooth::applySystemGridValues(qardata::DataSet* newSheet, qardata::DataSet* oldSheet,
                                          qardata::DataChangeRecord* change, const double extents[3],
                                          bool presetApplied) {
    auto* edited = dynamic_cast<Sheet*>(newSheet);
    auto* former = dynamic_cast<Sheet*>(oldSheet);
    if (!edited || !former || !usableExtents(extents)) return false;
    // The mark matters when this sheet is later applied itself: ownAxes below then selects each
    // axis's own list instead of the x list.
    former->setFormerSheet(true);

    // A new unit or edited axis is stored without raising the system grid flag; smoothing, version
    // and the axis values do raise it.
    unsigned unit = 0;
    if (edited->getLengthUnit().getModifiedValue(unit)) {
        former->getLengthUnit().setModifiedValue(record_.getUInt32(LengthUnitIndex));
        record_.setUInt32(LengthUnitIndex, unit);
    }
    int direction = 0;
    if (edited->getDirection().modelGetModifiedValue(&direction)) {
        former->getDirection().modelSetValue(record_.getInt32(EditedAxis));
        record_.setInt32(EditedAxis, direction);
    }
    bool on = false;
    if (edited->getSmoothingOn().getModifiedValue(on)) {
        former->getSmoothingOn().setModifiedValue(isSmoothingOn());
        record_.setInt32(SmoothingOn, on ? 1 : 0);
        if (change) change->setSystemGridChanged();
    }
    bool version3 = false;
    if (edited->getVersion().modelGetModifiedValue(&version3)) {
        former->getVersion().modelSetValue(isVersion3());
        record_.setInt32(Version, version3 ? 1 : 0);
        if (change) change->setSystemGridChanged();
    }
    applyAxisValues(edited->getXList(), former->getXList(), 1, change, extents[0]);
    // With all axes edited alike the x constraints stand for every axis;
    // a former sheet, a preset or a single edited axis carries each axis's
    // own.
    const bool ownAxes = record_.getInt32(EditedAxis) != 0 || edited->isFormerSheet() || presetApplied;
    // The sizes are lengths, so a shared x list still yields different shares: a maximum of 0.2 is
    // 10 per cent of an extent of 2 but 5 per cent of 4. EditedAxis was updated above, so an axis
    // chosen in this same edit already counts.
    for (int axis = 2; axis <= 3; ++axis)
        applyAxisValues(ownAxes ? *edited->getList(axis) : edited->getXList(), *former->getList(axis), axis, change,
                        extents[axis - 1]);
    // Raised for every pair of sheets that gets this far, even when nothing was edited.
    if (change) change->setChangeFlag21();
    return true;
}

bool PRJGridSmooth::applySystemGridDataSet(qardata::DataSet* newSheet, qardata::DataSet* oldSheet,
                                           qardata::DataChangeRecord* change, const double extents[3]) {
    auto* edited = dynamic_cast<Sheet*>(newSheet);
    // applySystemGridValues makes the same tests, but the preset is expanded before that call, so
    // a refusal has to come first.
    if (!edited || !dynamic_cast<Sheet*>(oldSheet) || !usableExtents(extents)) return false;
    const bool preset = edited->expandEditedPreset(extents);
    return applySystemGridValues(newSheet, oldSheet, change, extents, preset);
}
