/*
 * Carries a smart part's data struct to and from its outside forms by walking tables of rows: flat
 * byte records, editable sheets, and the primitives of one expansion step. Members are reached by
 * byte offset through memcpy, so a row's type and size must agree with its member; the constexpr
 * builders field and sheetRow enforce that. takeSheet applies edits through takeRow, then turns a
 * taken row's flags into calls on the change record through the raisers table. appendPieces
 * evaluates a step's linear terms and hands finished pieces to the part. No state is kept between
 * calls.
 */
#include "smartparts/SmartPartTables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "properties/DataSet.h"
#include "properties/Value.h"
#include "smartparts/GOGenericObject.h"

namespace smartrows {

namespace {

// Testing the offset first keeps the subtraction from wrapping around. With offset 52 and width 4,
// a record of 56 bytes passes (4 <= 4) and one of 54 fails (4 > 2).
bool inside(const FieldRow& row, std::size_t size) { return row.offset <= size && row.width <= size - row.offset; }

} // namespace

void readFields(const FieldRow* rows, std::size_t count, const unsigned char* record, std::size_t size, void* data) {
    if (!rows || !record || !data) return;
    auto* out = static_cast<unsigned char*>(data);
    for (std::size_t i = 0; i < count; ++i) {
        const FieldRow& row = rows[i];
        if (!inside(row, size)) continue;
        if (row.type != FieldType::Text) {
            // The bounds test used width but dataSize bytes are copied; field() makes the two
            // equal for rows that are not text.
            std::memcpy(out + row.dataOffset, record + row.offset, row.dataSize);
            continue;
        }
        // Text from outside need not be terminated: take what fits.
        std::size_t n = 0;
        while (n < row.width && n + 1 < row.dataSize && record[row.offset + n] != 0) ++n;
        std::memcpy(out + row.dataOffset, record + row.offset, n);
        // n stops at dataSize - 1 at the latest, so at least one zero is written, and the zeros
        // also clear any longer text the member held. A full 8-byte field read into a 6-byte
        // member keeps 5 characters.
        std::memset(out + row.dataOffset + n, 0, row.dataSize - n);
    }
}

void writeFields(const FieldRow* rows, std::size_t count, const void* data, unsigned char* record, std::size_t size) {
    if (!rows || !record || !data) return;
    const auto* in = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < count; ++i) {
        const FieldRow& row = rows[i];
        if (!inside(row, size)) continue;
        if (row.type != FieldType::Text) {
            std::memcpy(record + row.offset, in + row.dataOffset, row.dataSize);
            continue;
        }
        // Here the record side reserves the terminator: a width of 8 takes at most 7 characters.
        // The dataSize bound ends the scan even when the member has no NUL.
        std::size_t n = 0;
        while (n + 1 < row.width && n < row.dataSize && in[row.dataOffset + n] != 0) ++n;
        std::memcpy(record + row.offset, in + row.dataOffset, n);
        // Bytes of the field after this NUL keep what the caller's buffer held.
        record[row.offset + n] = 0;
    }
}

namespace {

using Raise = void (*)(qardata::DataChangeRecord&);
#define SMARTPART_RAISER(setter) [](qardata::DataChangeRecord& r) { r.setter(); }
// In the order of the record's flag positions.
constexpr Raise raisers[] = {
    SMARTPART_RAISER(setModelChanged),
    SMARTPART_RAISER(setNameChanged),
    SMARTPART_RAISER(setDisplayChanged),
    SMARTPART_RAISER(setVisibilityChanged),
    SMARTPART_RAISER(setStatusChanged),
    SMARTPART_RAISER(setPresenceChanged),
    SMARTPART_RAISER(setPowerChanged),
    SMARTPART_RAISER(setMaterialValuesChanged),
    SMARTPART_RAISER(setSystemGridChanged),
    SMARTPART_RAISER(setFluidNameChanged),
    SMARTPART_RAISER(setMonitorPointNameChanged),
    SMARTPART_RAISER(setGridChanged),
    SMARTPART_RAISER(setChangeFlag12),
    SMARTPART_RAISER(setChangeFlag13),
    SMARTPART_RAISER(setChangeFlag14),
    SMARTPART_RAISER(setChangeFlag15),
    SMARTPART_RAISER(setValuesChanged),
    SMARTPART_RAISER(setShapeChanged),
    SMARTPART_RAISER(setVariableSettingsChanged),
    SMARTPART_RAISER(setChangeFlag19),
    SMARTPART_RAISER(setChangeFlag20),
    SMARTPART_RAISER(setChangeFlag21),
};
#undef SMARTPART_RAISER
// Only the number of entries is checked. Two swapped entries would still compile and raise each
// other's flags.
static_assert(sizeof raisers / sizeof raisers[0] == qardata::DataChangeRecord::FlagCount,
              "one raiser per change flag");

// T must have the member's exact size. Copying the bytes avoids forming a typed pointer from a raw
// offset.
template <class T>
T readMember(const void* data, std::size_t offset) {
    T value{};
    std::memcpy(&value, static_cast<const unsigned char*>(data) + offset, sizeof value);
    return value;
}

template <class T>
void writeMember(void* data, std::size_t offset, T value) {
    std::memcpy(static_cast<unsigned char*>(data) + offset, &value, sizeof value);
}

// The sheet's item of the row: the id must name an item of the row's key.
template <class T>
qardata::Value<T>* itemOf(qardata::DataSet& sheet, const SheetRow& row) {
    // The cast gives null both for a missing item and for one of another value type, so callers
    // simply pass over the row.
    auto* item = dynamic_cast<qardata::Value<T>*>(sheet.getProperty(row.id));
    if (!item || item->getName() != row.key) return nullptr;
    return item;
}

// The member as the sheet's unsigned item shows it.
unsigned shownInteger(const void* data, const SheetRow& row) {
    // A negative member shows as its unsigned pattern: -1 appears as 4294967295.
    if (row.type == FieldType::Int32) return static_cast<unsigned>(readMember<std::int32_t>(data, row.dataOffset));
    return readMember<std::uint32_t>(data, row.dataOffset);
}

// Takes one edit. The refusals all come before the first write, so a false answer leaves the
// member and the old sheet as they were.
bool takeRow(const SheetRow& row, void* data, qardata::DataSet& next, qardata::DataSet& old) {
    if (row.type == FieldType::Double) {
        qardata::Value<double>* edited = itemOf<double>(next, row);
        double value = 0.0;
        if (!edited || !edited->getModifiedValue(value) || !std::isfinite(value)) return false;
        // The old sheet must get the member's value before the member is overwritten, or it would
        // record the new one. A missing old item does not block the edit.
        if (qardata::Value<double>* previous = itemOf<double>(old, row))
            previous->setModifiedValue(readMember<double>(data, row.dataOffset));
        writeMember(data, row.dataOffset, value);
        return true;
    }
    qardata::Value<unsigned>* edited = itemOf<unsigned>(next, row);
    unsigned value = 0;
    if (!edited || !edited->getModifiedValue(value)) return false;
    // Values above 2147483647 do not fit a signed member, so the pattern shown for a negative
    // number is refused when it comes back as an edit.
    if (row.type == FieldType::Int32 && value > static_cast<unsigned>(std::numeric_limits<std::int32_t>::max()))
        return false;
    if (qardata::Value<unsigned>* previous = itemOf<unsigned>(old, row)) previous->setModifiedValue(shownInteger(data, row));
    if (row.type == FieldType::Int32)
        writeMember(data, row.dataOffset, static_cast<std::int32_t>(value));
    else
        writeMember(data, row.dataOffset, static_cast<std::uint32_t>(value));
    return true;
}

} // namespace

// The negative test comes before the cast to an unsigned type; it also absorbs the -1 of unused
// flag slots.
void raiseChangeFlag(qardata::DataChangeRecord& record, int flag) {
    if (flag < 0 || static_cast<std::size_t>(flag) >= qardata::DataChangeRecord::FlagCount) return;
    raisers[flag](record);
}

void fillSheet(const SheetRow* rows, std::size_t count, const void* data, qardata::DataSet& sheet) {
    for (std::size_t i = 0; i < count; ++i) {
        const SheetRow& row = rows[i];
        if (row.type == FieldType::Double) {
            if (qardata::Value<double>* item = itemOf<double>(sheet, row))
                item->initialise(readMember<double>(data, row.dataOffset));
        } else if (qardata::Value<unsigned>* item = itemOf<unsigned>(sheet, row)) {
            item->initialise(shownInteger(data, row));
        }
    }
}

// A refused row does not stop later rows, and edits already taken stay. Rules between members are
// not tested here.
bool takeSheet(const SheetRow* rows, std::size_t count, void* data, qardata::DataSet& next, qardata::DataSet& old,
               qardata::DataChangeRecord& record) {
    bool taken = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!takeRow(rows[i], data, next, old)) continue;
        for (int flag : rows[i].flags) raiseChangeFlag(record, flag);
        taken = true;
    }
    return taken;
}

bool appendPieces(GOGenericObject& part, const PieceRow* rows, std::size_t count, const StepValues& step,
                  int stepNumber, double* area) {
    for (std::size_t i = 0; i < count; ++i) {
        const PieceRow& row = rows[i];
        std::unique_ptr<PRJTransfObj> piece;
        if (row.kind == PieceKind::SolidPrism)
            piece.reset(new (std::nothrow) PRJSolidPrism());
        else
            piece.reset(new (std::nothrow) PRJSolidCuboid());
        if (!piece) return false;
        // An extent s - sPrev has coefficients 1 and -1, so s = 5 and sPrev = 3 give 2.
        const double ex = row.extents[0].of(step.values);
        const double ey = row.extents[1].of(step.values);
        const double ez = row.extents[2].of(step.values);
        piece->setSize(ex, ey, ez, 1);
        if (row.turnDegrees != 0.0) piece->rotate('z', row.turnDegrees);
        piece->translate(row.translation[0].of(step.values), row.translation[1].of(step.values),
                         row.translation[2].of(step.values));
        char name[40];
        // A format with a number must take exactly one int: factor 2, offset 1 and step 3 give 7.
        // Names are cut at 39 characters.
        if (std::strchr(row.nameFormat, '%'))
            std::snprintf(name, sizeof name, row.nameFormat, row.numberFactor * stepNumber + row.numberOffset);
        else
            std::snprintf(name, sizeof name, "%s", row.nameFormat);
        piece->setName(name);
        if (row.collapseTo != 0) piece->setCollapse(row.collapseTo, row.collapseDirection);
        // Adds to the caller's running total: extents 4 by 3 count 12 for a cuboid and 6 for a
        // prism. A turn about z leaves this area unchanged.
        if (area) *area += (row.kind == PieceKind::SolidPrism ? 0.5 : 1.0) * ex * ey;
        // The pointer is released only after the part accepts the piece; until then an early
        // return deletes it.
        if (!part.addChild(piece.get())) return false;
        piece.release();
    }
    return true;
}

} // namespace smartrows
