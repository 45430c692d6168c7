#include "model/geometry/SourceFieldSelection.h"

#include <cstddef>

namespace {

// Codes that read a field other than the one of their own number.
struct Redirect {
    std::int32_t code, field;
};
constexpr Redirect kRedirects[] = {{37, 39}, {38, 40}, {39, 41}, {40, 38}, {63, 68}, {67, 65}, {68, 66}};

// Codes that read the field with the same number.
constexpr std::int32_t kDirect[] = {4, 5, 6, 7, 10, 12, 13, 14, 15, 19, 30, 31, 33, 34, 36, 44, 45, 46, 47, 51, 57};

// The selection table, one row per range of variables with the same five
// options; ranges do not overlap, so no pair occurs twice.
struct Pair {
    std::int32_t first, second;
};
struct Selection {
    std::int32_t firstVariable, lastVariable;
    Pair options[5];
};
constexpr Selection kSelections[] = {
    {0, 0, {{15, 14}, {40, 14}, {14, 14}, {13, 14}, {43, 14}}},
    {1, 1, {{15, 46}, {40, 45}, {14, 36}, {13, 36}, {13, 36}}},
    {2, 4, {{13, 15}, {37, 40}, {12, 14}, {10, 14}, {10, 14}}},
    {5, 5, {{6, 15}, {7, 40}, {5, 14}, {30, 14}, {30, 14}}},
    {6, 6, {{38, 15}, {39, 40}, {33, 14}, {31, 14}, {31, 14}}},
    {7, 7, {{6, 19}, {7, 47}, {5, 34}, {4, 34}, {4, 34}}},
    {8, 12, {{15, 14}, {40, 14}, {14, 14}, {44, 14}, {44, 14}}},
    {84, 93, {{15, 14}, {40, 14}, {14, 14}, {44, 14}, {44, 14}}},
    {104, 104, {{67, 70}, {68, 70}, {57, 70}, {51, 70}, {51, 70}}},
};

// The field a code reads, or -1 for none.
int fieldOf(std::int32_t code)
{
    for (const Redirect& r : kRedirects)
        if (r.code == code)
            return r.field;
    for (std::int32_t d : kDirect)
        if (d == code)
            return d;
    return -1;
}

} // namespace

std::int32_t getSourceField(const SourceFieldRecord* record, std::int32_t code)
{
    const int field = fieldOf(code);
    if (record == nullptr || field < 0)
        return 0;
    return (*record)[static_cast<std::size_t>(field)];
}

std::int32_t selectSourceFields(SourceFieldRecord& record, std::int32_t variable, std::int32_t option)
{
    using namespace sourcefield;
    if (option >= 0 && option < 5) {
        for (const Selection& s : kSelections) {
            if (variable >= s.firstVariable && variable <= s.lastVariable) {
                record[kFirstCode] = s.options[option].first;
                record[kSecondCode] = s.options[option].second;
                break;
            }
        }
    }
    record[kFirstValue] = getSourceField(&record, record[kFirstCode]);
    record[kSecondValue] = getSourceField(&record, record[kSecondCode]);
    return record[kSecondValue];
}
