/*
 * Checks how a variable and an option choose two field codes, and how each code is turned into a
 * value from the record. The selection stores the codes in fields 69 and 70 and the values in 71
 * and 72, and returns the second value. With an unknown pair it keeps the stored codes and reads
 * their values again, so earlier calls and the caller's own writes affect the result.
 */
#include "model/geometry/SourceFieldSelection.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each field holds 1000 + its number, so a value tells which field it came
// from.
SourceFieldRecord numbered()
{
    SourceFieldRecord r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<std::int32_t>(1000 + i);
    return r;
}

TEST(SourceFieldSelection, FieldCodes)
{
    const SourceFieldRecord r = numbered();
    // code, value read
    const std::int32_t rows[][2] = {{4, 1004},  {15, 1015}, {57, 1057}, {37, 1039}, {38, 1040}, {39, 1041},
                                    {40, 1038}, {63, 1068}, {67, 1065}, {68, 1066}, {43, 0},    {70, 0},
                                    {0, 0},     {69, 0},    {72, 0},    {-1, 0},    {INT_MAX, 0}, {INT_MIN, 0}};
    // Most readable codes name their own field, but some are redirected: 37 reads field 39 and so
    // gives 1039, and 40 reads field 38. Codes that read no field, such as 43, 70 or a negative
    // one, give 0.
    for (const auto& row : rows)
        EXPECT_EQ(getSourceField(&r, row[0]), row[1]) << row[0];
    EXPECT_EQ(getSourceField(nullptr, 15), 0);
}

TEST(SourceFieldSelection, SelectsByVariableAndOption)
{
    struct Row {
        std::int32_t variable, option, firstCode, secondCode, firstValue, secondValue;
    };
    const Row rows[] = {
        {0, 4, 43, 14, 0, 1014},      // a code that reads no field
        {2, 1, 37, 40, 1039, 1038},   // redirected codes
        {4, 3, 10, 14, 1010, 1014},   // last of a range
        {7, 0, 6, 19, 1006, 1019},
        {12, 3, 44, 14, 1044, 1014},
        {84, 0, 15, 14, 1015, 1014},
        {93, 2, 14, 14, 1014, 1014},
        {104, 2, 57, 70, 1057, 0},
    };
    for (const Row& r : rows) {
        SourceFieldRecord rec = numbered();
        EXPECT_EQ(selectSourceFields(rec, r.variable, r.option), r.secondValue) << r.variable << "/" << r.option;
        EXPECT_EQ(rec[69], r.firstCode);
        EXPECT_EQ(rec[70], r.secondCode);
        EXPECT_EQ(rec[71], r.firstValue);
        EXPECT_EQ(rec[72], r.secondValue);
    }
}

TEST(SourceFieldSelection, UnknownPairRefreshesFromPreviousCodes)
{
    SourceFieldRecord rec = numbered();
    selectSourceFields(rec, 5, 0);
    EXPECT_EQ(rec[69], 6);
    EXPECT_EQ(rec[70], 15);
    // Changes the two fields that codes 6 and 15 point to, so the values 7 and 8 prove a new read
    // and not a leftover result.
    rec[6] = 7;
    rec[15] = 8;
    for (std::int32_t variable : {13, 83, 94, 103, -1}) {
        EXPECT_EQ(selectSourceFields(rec, variable, 0), 8) << variable;
        EXPECT_EQ(rec[69], 6);
        EXPECT_EQ(rec[70], 15);
        EXPECT_EQ(rec[71], 7);
    }
    for (std::int32_t option : {5, -1, INT_MAX}) {
        EXPECT_EQ(selectSourceFields(rec, 0, option), 8) << option;
        EXPECT_EQ(rec[69], 6);
    }
}

TEST(SourceFieldSelection, CodesWrittenByTheCallerAreOnlyRead)
{
    SourceFieldRecord rec = numbered(); // fields 69 and 70 hold 1069, 1070
    // Variable 200 is unknown, so 1069 and 1070 are taken as the stored codes. They lie outside
    // the readable codes and both values become 0.
    EXPECT_EQ(selectSourceFields(rec, 200, 0), 0);
    EXPECT_EQ(rec[71], 0);
    EXPECT_EQ(rec[72], 0);
}

} // namespace
