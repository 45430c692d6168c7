#ifndef QARCORE_SMARTPARTS_SMARTPARTTABLES_H
#define QARCORE_SMARTPARTS_SMARTPARTTABLES_H

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

class GOGenericObject;
namespace qardata {
class DataSet;
class DataChangeRecord;
} // namespace qardata

// The rows the smart parts are made of. A part keeps its engineering data in
// one plain struct and describes, as constexpr arrays of rows:
//
// - its plain exchange record: one FieldRow per field (record offset, type,
//   the struct member), which gives getRecord, setFromRecord and copies; the
//   rows are checked against the members' sizes and the record's length at
//   compile time (recordFits);
// - its checks: one CheckRow per rule (the rule, the problem code), which
//   gives both the valid flag and checkData;
// - its sheet: one SheetRow per item (item key and id, the member, the
//   change flags an edit raises);
// - its expansion: one PieceRow per primitive of a step (primitive kind, name
//   format and number, extents, turn, translation, collapse), the extents and
//   translation being linear in the values of the step.
namespace smartrows {

// ---- Record fields ----

enum class FieldType : std::uint8_t { UInt32, Int32, Float, Double, Text };

constexpr std::size_t fieldWidth(FieldType type) {
    return type == FieldType::Double ? 8 : type == FieldType::Text ? 1 : 4;
}

// One field of a plain record: `width` bytes at `offset` (a text field's
// width is its byte count in the record), read into and written from the
// member of `dataSize` bytes at `dataOffset` of the part's data struct.
struct FieldRow {
    std::size_t offset;
    FieldType type;
    std::size_t width;
    std::size_t dataOffset;
    std::size_t dataSize;
};

// A field row whose widths agree with the member; a mismatch fails to
// compile where the row is a constant expression. A text member must hold
// at least its terminator.
constexpr FieldRow field(std::size_t offset, FieldType type, std::size_t dataOffset, std::size_t dataSize,
                         std::size_t textWidth = 0) {
    if (type == FieldType::Text)
        return textWidth > 0 && dataSize > 1 ? FieldRow{offset, type, textWidth, dataOffset, dataSize}
                                             : throw "text field without room";
    return fieldWidth(type) == dataSize ? FieldRow{offset, type, dataSize, dataOffset, dataSize}
                                        : throw "field width differs from its member";
}

// Whether every field lies inside a record of `size` bytes and no two
// overlap.
template <std::size_t N>
constexpr bool recordFits(const std::array<FieldRow, N>& rows, std::size_t size) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].offset > size || rows[i].width > size - rows[i].offset) return false;
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].offset < rows[j].offset + rows[j].width && rows[j].offset < rows[i].offset + rows[i].width)
                return false;
    }
    return true;
}

// Copies the fields between a record of `size` bytes and the data struct.
// Text is read up to its NUL or its width, whichever comes first, and always
// terminated in the member; it is written with its terminator and nothing
// after it. A field outside the record is skipped.
void readFields(const FieldRow* rows, std::size_t count, const unsigned char* record, std::size_t size, void* data);
void writeFields(const FieldRow* rows, std::size_t count, const void* data, unsigned char* record, std::size_t size);

template <std::size_t N>
void readFields(const std::array<FieldRow, N>& rows, const unsigned char* record, std::size_t size, void* data) {
    readFields(rows.data(), N, record, size, data);
}
template <std::size_t N>
void writeFields(const std::array<FieldRow, N>& rows, const void* data, unsigned char* record, std::size_t size) {
    writeFields(rows.data(), N, data, record, size);
}

// ---- Checks ----

template <class Member>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
    using owner = Class;
    using type = Type;
};

// One rule of a part's data and the problem code it reports.
template <class Data>
struct CheckRow {
    bool (*passes)(const Data&);
    std::uint32_t code;
};

// The usual rules, for a member pointer M.
template <auto M>
bool positive(const typename MemberOf<decltype(M)>::owner& data) {
    const auto value = data.*M;
    return std::isfinite(static_cast<double>(value)) && value > 0;
}
template <auto M>
bool notNegative(const typename MemberOf<decltype(M)>::owner& data) {
    const auto value = data.*M;
    return std::isfinite(static_cast<double>(value)) && value >= 0;
}
template <auto M, long long Low, long long High>
bool within(const typename MemberOf<decltype(M)>::owner& data) {
    const auto value = data.*M;
    return value >= Low && value <= High;
}

template <class Data, std::size_t N>
bool passesChecks(const std::array<CheckRow<Data>, N>& rows, const Data& data) {
    for (const CheckRow<Data>& row : rows)
        if (!row.passes(data)) return false;
    return true;
}

// Writes the code of each failed rule, in row order, from element 1 of the
// list on and never past its end; answers the number of failed rules.
template <class Data, std::size_t N>
int writeProblems(const std::array<CheckRow<Data>, N>& rows, const Data& data, std::vector<std::uint32_t>& problems) {
    int count = 0;
    for (const CheckRow<Data>& row : rows) {
        if (row.passes(data)) continue;
        ++count;
        if (static_cast<std::size_t>(count) < problems.size()) problems[static_cast<std::size_t>(count)] = row.code;
    }
    return count;
}

// ---- Sheet items ----

// Raises the change flag at a position of the change record; positions
// outside the record raise nothing.
void raiseChangeFlag(qardata::DataChangeRecord& record, int flag);

// One item of a part's sheet: its key and id, the member it shows (a double
// or a 32-bit integer) and up to two change flags that an edit raises (-1:
// none).
struct SheetRow {
    const char* key;
    unsigned id;
    FieldType type;
    std::size_t dataOffset;
    std::array<int, 2> flags;
};

// A sheet row whose type agrees with the member (a double, or a 32-bit
// integer shown as an unsigned item); a mismatch fails to compile where the
// row is a constant expression.
constexpr SheetRow sheetRow(const char* key, unsigned id, FieldType type, std::size_t dataOffset,
                            std::size_t dataSize, int flagA, int flagB) {
    return type != FieldType::Text && type != FieldType::Float && fieldWidth(type) == dataSize
               ? SheetRow{key, id, type, dataOffset, {flagA, flagB}}
               : throw "sheet item type differs from its member";
}

// Initialises each item the sheet has from the member.
void fillSheet(const SheetRow* rows, std::size_t count, const void* data, qardata::DataSet& sheet);
// For each row in order whose item the new sheet has edited: the old sheet's
// item gets the member's current value, the member takes the edit and the
// change flags are raised. An edited number that is not finite, or an integer
// that does not fit the member, is refused and changes nothing. Answers
// whether anything was taken.
bool takeSheet(const SheetRow* rows, std::size_t count, void* data, qardata::DataSet& next, qardata::DataSet& old,
               qardata::DataChangeRecord& record);

template <std::size_t N>
void fillSheet(const std::array<SheetRow, N>& rows, const void* data, qardata::DataSet& sheet) {
    fillSheet(rows.data(), N, data, sheet);
}
template <std::size_t N>
bool takeSheet(const std::array<SheetRow, N>& rows, void* data, qardata::DataSet& next, qardata::DataSet& old,
               qardata::DataChangeRecord& record) {
    return takeSheet(rows.data(), N, data, next, old, record);
}

// ---- Pieces of an expansion ----

// The values of one step that a piece's extents and translation are linear
// in: the staircase point of the step (s, c) and of the step before it, the
// half side of the square around it and the part's height.
enum Term : std::size_t { S, C, SPrev, CPrev, C0, Height, One, TermCount };

struct Linear {
    std::array<double, TermCount> k{};
    double of(const std::array<double, TermCount>& values) const {
        double sum = 0.0;
        for (std::size_t i = 0; i < TermCount; ++i) sum += k[i] * values[i];
        return sum;
    }
};

constexpr Linear term(Term t) {
    Linear l{};
    l.k[t] = 1.0;
    return l;
}
constexpr Linear operator+(Linear a, const Linear& b) {
    for (std::size_t i = 0; i < TermCount; ++i) a.k[i] += b.k[i];
    return a;
}
constexpr Linear operator*(double f, Linear a) {
    for (std::size_t i = 0; i < TermCount; ++i) a.k[i] *= f;
    return a;
}
constexpr Linear operator-(const Linear& a) { return -1.0 * a; }
constexpr Linear operator-(const Linear& a, const Linear& b) { return a + -b; }

namespace terms {
constexpr Linear s = term(S);
constexpr Linear c = term(C);
constexpr Linear sPrev = term(SPrev);
constexpr Linear cPrev = term(CPrev);
constexpr Linear c0 = term(C0);
constexpr Linear height = term(Height);
constexpr Linear one = term(One);
constexpr Linear zero{};
} // namespace terms

enum class PieceKind : std::uint8_t { SolidCuboid, SolidPrism };

// One primitive of a step. Its name is the format with the number factor
// times the step plus the offset (a format without a number is the name
// itself). It is sized along its own axes from its origin, turned about its
// own z axis by the turn in degrees (0: not turned), translated in the
// part's frame and, when collapseTo is not 0, collapsed along the direction.
struct PieceRow {
    PieceKind kind;
    const char* nameFormat;
    int numberFactor;
    int numberOffset;
    std::array<Linear, 3> extents;
    double turnDegrees;
    std::array<Linear, 3> translation;
    int collapseTo;
    int collapseDirection;
};

struct StepValues {
    std::array<double, TermCount> values{};
    StepValues(double s, double c, double sPrev, double cPrev, double c0, double height)
        : values{s, c, sPrev, cPrev, c0, height, 1.0} {}
};

// Makes the pieces of the rows for a step and appends them to the part's
// primitives, in row order; each piece's area in the x-y plane (half the
// box for a prism) is added to `area` when given. False when a piece could
// not be made; the pieces made so far stay in the part.
bool appendPieces(GOGenericObject& part, const PieceRow* rows, std::size_t count, const StepValues& step,
                  int stepNumber, double* area = nullptr);

template <std::size_t N>
bool appendPieces(GOGenericObject& part, const std::array<PieceRow, N>& rows, const StepValues& step,
                  int stepNumber, double* area = nullptr) {
    return appendPieces(part, rows.data(), N, step, stepNumber, area);
}

} // namespace smartrows

// A record field row for a member of the data struct, checked at compile
// time against the member's size.
#define SMARTPART_FIELD(Data, member, offset, type) \
    ::smartrows::field(offset, type, offsetof(Data, member), sizeof(Data::member))
#define SMARTPART_TEXT(Data, member, offset, width) \
    ::smartrows::field(offset, ::smartrows::FieldType::Text, offsetof(Data, member), sizeof(Data::member), width)
// A sheet row for a member of the data struct.
#define SMARTPART_SHEET(Data, member, key, id, type, flagA, flagB) \
    ::smartrows::sheetRow(key, id, type, offsetof(Data, member), sizeof(Data::member), flagA, flagB)

#endif
