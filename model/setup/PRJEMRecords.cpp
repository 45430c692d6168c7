/*
 * Supplies the default contents of the electromagnetic set-up records, plus the few queries and
 * edits that go beyond storing them. Tables of offset and value pairs feed makeDefaultRecord, and
 * each defaultRecord returns a new record by value, so existing objects are not touched. The model
 * data works out its axes from the stored words on every call and caches nothing. Both output
 * lists go through the same insert and remove helpers, and the insert depends on the list already
 * being sorted.
 */
#include "model/setup/PRJEMRecords.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>

#include "core/NearlyEqual.h"

namespace {

constexpr RecordDefault broadbandEmissionDefaults[] = {intField(4, 3)};

constexpr RecordDefault cylindricalSurfaceDefaults[] = {intField(8, 2), floatField(28, 3.0f), floatField(32, 3.0f)};

constexpr RecordDefault farFieldDefaults[] = {intField(0, 1)};

constexpr RecordDefault advancedControlDefaults[] = {
    intField(8, 3),  intField(16, 3), intField(20, 1), floatField(28, 1000.0f), intField(32, 1),
    intField(44, 3), intField(56, 1), intField(60, 1), intField(64, 1),
};

constexpr RecordDefault solverControlDefaults[] = {
    intField(4, 1),  floatField(12, 300.0f), intField(16, 2), intField(24, 1),      intField(28, 4),
    intField(44, 2), floatField(52, 1.0f),   floatField(324, 1.0f),
};

// The default texts of the solver control, in field order.
constexpr const char* solverControlTexts[6] = {"<None>", "<No Data>", "<No Data>", "", "<No Data>", "<No Data>"};

// Offset 28 is the axis word, so a default cut plane has axis 2, which is y. The vector components
// are doubles and are not in this table; defaultRecord writes the one it needs afterwards.
constexpr RecordDefault modelDataDefaults[] = {
    floatField(8, 1.0e9f), intField(12, 3), intField(16, 3), intField(24, 2), intField(28, 2),
    floatField(64, 20.0f), floatField(72, 1.0e-4f),
};

// Components below the double precision epsilon count as zero: a direction
// typed as (0, 0, -5) must read as lying along z.
bool practicallyZero(double v) { return std::fabs(v) < DBL_EPSILON; }

// Adds the value at its place in the ordered list unless a nearly equal
// value is there. Nearly equal values are neighbours in the order, so the
// two neighbours of the place are the only candidates.
bool addInOrder(std::vector<float>& list, float value) {
    // NaN compares false with everything, so the search could not place it, and once stored it
    // would break the order that later searches rely on.
    if (std::isnan(value)) return false;
    // Finds the first element not less than the value. With 1, 2, 4 in the list and 3 coming in,
    // this is the 4, so 4 and 2 are compared and 3 goes between them. At the ends one neighbour is
    // missing, hence the two guards below.
    const auto at = std::lower_bound(list.begin(), list.end(), value);
    const double v = static_cast<double>(value);
    if (at != list.end() && nearlyEqual(static_cast<double>(*at), v)) return false;
    if (at != list.begin() && nearlyEqual(static_cast<double>(*(at - 1)), v)) return false;
    list.insert(at, value);
    return true;
}

std::size_t removeNearlyEqual(std::vector<float>& list, float value) {
    const double v = static_cast<double>(value);
    // Moves the kept values forward without changing their relative order, so the list stays
    // sorted.
    const auto kept = std::remove_if(list.begin(), list.end(),
                                     [v](float x) { return nearlyEqual(static_cast<double>(x), v); });
    // Counted before the erase, which shortens the list and invalidates this iterator.
    const auto removed = static_cast<std::size_t>(list.end() - kept);
    list.erase(kept, list.end());
    return removed;
}

float valueAt(const std::vector<float>& list, std::size_t index) { return index < list.size() ? list[index] : 0.0f; }

}  // namespace

std::ostream& qarcore::em::dumpTitle(std::ostream& out, const char* title) {
    out << " --------------------------------------------- " << '\n';
    return out << title << '\n';
}

PRJEMCBroadbandEmission::Record PRJEMCBroadbandEmission::defaultRecord() {
    return makeDefaultRecord<recordSize>(broadbandEmissionDefaults);
}

PRJEMCCellCombining::Record PRJEMCCellCombining::defaultRecord() { return Record(); }

PRJCylindricalSurface::Record PRJCylindricalSurface::defaultRecord() {
    return makeDefaultRecord<recordSize>(cylindricalSurfaceDefaults);
}

PRJFarField::Record PRJFarField::defaultRecord() { return makeDefaultRecord<recordSize>(farFieldDefaults); }

PRJEMCAdvCntl::Record PRJEMCAdvCntl::defaultRecord() { return makeDefaultRecord<recordSize>(advancedControlDefaults); }

PRJEMCSolCntl::Record PRJEMCSolCntl::defaultRecord() {
    Record record = makeDefaultRecord<recordSize>(solverControlDefaults);
    // Texts and fields pair up by index, so the two arrays must keep the same order and length.
    for (std::size_t i = 0; i < 6; ++i) record.setText(textFields[i].offset, textFields[i].width, solverControlTexts[i]);
    return record;
}

void PRJEMCSolCntl::setData(const Record& record) {
    record_ = record;
    // Overwrites the last byte of each field: the first starts at 76 and is 36 wide, so byte 111
    // is set, just before the next field at 112. A shorter text still ends at its own earlier NUL.
    // Only the copy is changed, not the caller's record.
    for (const TextField& field : textFields) record_.data()[field.offset + field.width - 1] = '\0';
}

PRJEMModelData::Record PRJEMModelData::defaultRecord() {
    Record record = makeDefaultRecord<recordSize>(modelDataDefaults);
    record.setDouble(VectorY, 1.0);
    return record;
}

CGVector PRJEMModelData::getVector() const {
    return {record_.getDouble(VectorX), record_.getDouble(VectorY), record_.getDouble(VectorZ)};
}

std::int32_t PRJEMModelData::getSelectedWord() const {
    return record_.getInt32(Selector) == 0 ? record_.getInt32(SelectedWord) : 0;
}

std::int32_t PRJEMModelData::getDirectionAxis() const {
    const std::int32_t code = getDirectionCode();
    // Codes come in pairs per axis: 0 and 1 give 1, 2 and 3 give 2, 4 and 5 give 3. The lower
    // bound matters because integer division would turn -1 into axis 1.
    if (code >= 0 && code <= 5) return code / 2 + 1;
    if (code != vectorDirection) return 0;
    const CGVector v = getVector();
    const bool zero[3] = {practicallyZero(v.x), practicallyZero(v.y), practicallyZero(v.z)};
    // Exactly two zero components mean the vector lies along the third. For (0, 0, -5) the loop
    // below returns 3, and the sign is lost. A zero vector or (0, 1, 1) gives 0.
    if (zero[0] + zero[1] + zero[2] != 2) return 0;
    for (int i = 0; i < 3; ++i)
        if (!zero[i]) return i + 1;
    return 0;
}

std::int32_t PRJEMModelData::getNormalAxis() const {
    const std::int32_t axis = getAxis();
    if (getVectorFlag() == 0) return axis;
    // Unit vector along the axis word. A word outside 1 to 3 leaves it all zero, and the cross
    // product with it.
    const CGVector a(axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0);
    const CGVector v = getVector();
    const CGVector n(a.y * v.z - a.z * v.y, a.z * v.x - a.x * v.z, a.x * v.y - a.y * v.x);
    // Axis 1 with the vector (0, 1, 0) gives n = (0, 0, 1) and so 3. A vector parallel to the axis
    // gives a zero product and 0. When several components are non-zero, x is preferred to y and y
    // to z.
    if (!practicallyZero(n.x)) return 1;
    if (!practicallyZero(n.y)) return 2;
    if (!practicallyZero(n.z)) return 3;
    return 0;
}

bool PRJEMModelData::isDirectionValid() const {
    if (!hasVectorDirection()) return true;
    const CGVector v = getVector();
    return practicallyZero(v.x) || practicallyZero(v.y) || practicallyZero(v.z);
}

PRJEMCOutputLists::PRJEMCOutputLists() { setStatus(qarcore::em::productBit); }

// Members are listed by hand, so a newly added one must be listed here too, or copies will
// silently take its default.
PRJEMCOutputLists::PRJEMCOutputLists(const PRJEMCOutputLists& other)
    : PRJVisitedEntity<PRJEMCOutputLists>(other),
      first_(other.first_),
      second_(other.second_),
      firstWord_(other.firstWord_),
      secondWord_(other.secondWord_) {}

PRJEMCOutputLists::~PRJEMCOutputLists() = default;

bool PRJEMCOutputLists::addToFirst(float value) { return addInOrder(first_, value); }
bool PRJEMCOutputLists::addToSecond(float value) { return addInOrder(second_, value); }
std::size_t PRJEMCOutputLists::removeFromFirst(float value) { return removeNearlyEqual(first_, value); }
std::size_t PRJEMCOutputLists::removeFromSecond(float value) { return removeNearlyEqual(second_, value); }
float PRJEMCOutputLists::firstAt(std::size_t index) const { return valueAt(first_, index); }
float PRJEMCOutputLists::secondAt(std::size_t index) const { return valueAt(second_, index); }

// Only the lists are emptied; the two words keep their values.
void PRJEMCOutputLists::clear() {
    first_.clear();
    second_.clear();
}
