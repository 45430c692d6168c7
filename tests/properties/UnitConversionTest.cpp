/*
 * Checks the conversion tables, which address a unit by class number and by index within the
 * class. convertUnitValue returns 0 on success or an error code and writes its result only on
 * success. Exact comparisons pin the arithmetic down to the last bit, and the round trip over all
 * convertible classes covers the remaining factors.
 */
#include "properties/UnitConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace qardata;

TEST(UnitConversion, ArgumentChecksAndTheirOrder) {
    struct Row {
        int unitClass, from, to;
        int code;
    };
    // Code 1 is a bad class, 3 a bad unit index and 5 a class without a converter. The order shows
    // where several apply: class 71 with units 99 gives 1, and class 70 gives 3 for unit 1 but 5
    // for unit 0. Class 0 has eight units, so 7 passes and 8 fails.
    const Row rows[] = {
        {71, 0, 0, 1},  {-1, 0, 0, 1}, {70, 0, 0, 5},  {70, 1, 0, 3}, {70, 0, 1, 3},
        {0, 8, 0, 3},   {0, 0, 8, 3},  {0, -1, 0, 3},  {0, 0, -1, 3}, {71, 99, 99, 1},
        {0, 7, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.unitClass << " " << r.from << " " << r.to);
        double result = -7.5;
        EXPECT_EQ(r.code, convertUnitValue(r.unitClass, r.from, r.to, 2.0, &result));
        if (r.code != 0) {
            EXPECT_EQ(-7.5, result);
        }
    }
}

TEST(UnitConversion, Temperatures) {
    struct Row {
        int from, to;
        double v, expected;
    };
    // The odd last digits are intended: results are compared exactly, so even an equivalent
    // formula that rounds differently fails here.
    const Row rows[] = {
        {0, 1, 100, 212},
        {0, 2, 0, 273.15},
        {0, 3, 0, 491.66999999999996},
        {1, 3, 32, 491.66999999999996},
        {3, 1, 491.67, 32.000000000000114},
        {1, 0, 212, 100},
        {2, 0, 0, -273.15},
        {3, 2, 1.8, 1},
        {2, 2, 5, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.v << " from " << r.from << " to " << r.to);
        double result = 0;
        EXPECT_EQ(0, convertUnitValue(4, r.from, r.to, r.v, &result));
        EXPECT_EQ(r.expected, result);
    }
}

// Called directly, the converter does its own range check and answers 5, where convertUnitValue
// gives 3 for a bad index. It works in place, so the value must stay 10 on refusal.
TEST(UnitConversion, TemperatureConverterRefusesUnknownUnits) {
    double v = 10;
    EXPECT_EQ(5, temperatureUnitConverter(4, 0, 4, &v));
    EXPECT_EQ(5, temperatureUnitConverter(4, -1, 0, &v));
    EXPECT_EQ(10, v);
}

TEST(UnitConversion, LinearConversions) {
    struct Row {
        int unitClass, from, to;
        double v, expected;
    };
    // The angle result lies about 4e-10 above pi; a more precise factor would fail this row.
    const Row rows[] = {
        {0, 0, 1, 1, 100},                   // m to cm
        {2, 0, 2, 1, 0.016666666666666666},  // s to min
        {2, 4, 0, 1, 86400},                 // day to s
        {41, 0, 1, 1, 1.8},                  // a temperature difference has no offset
        {0, 0, 4, 1, 39.370078740157474},    // m to in
        {3, 0, 1, 180, 3.1415926540000002},  // the historic degree factor
        {43, 0, 0, 12.5, 12.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "class " << r.unitClass);
        double result = 0;
        EXPECT_EQ(0, convertUnitValue(r.unitClass, r.from, r.to, r.v, &result));
        EXPECT_EQ(r.expected, result);
    }
}

TEST(UnitConversion, ConvertsInPlace) {
    double v = 2;
    // The input is passed by value, so the result may go into the same variable: 2 m becomes 2000
    // mm.
    EXPECT_EQ(0, convertUnitValue(0, 0, 2, v, &v));
    EXPECT_EQ(2000, v);
}

// Every unit of every class goes there and back, so no factor can be zero,
// missing or misplaced without this failing.
TEST(UnitConversion, EveryUnitRoundTrips) {
    int units = 0;
    // Stops before class 70, which has a unit but no converter.
    for (int c = 0; c < 70; ++c) {
        const int count = getUnitCount(static_cast<unsigned>(c));
        ASSERT_GT(count, 0);
        units += count;
        for (int u = 0; u < count; ++u) {
            SCOPED_TRACE(::testing::Message() << getUnitClassName(c) << " " << getUnitName(c, u));
            double there = 0, back = 0;
            ASSERT_EQ(0, convertUnitValue(c, 0, u, 1.2345, &there));
            ASSERT_EQ(0, convertUnitValue(c, u, 0, there, &back));
            EXPECT_NEAR(1.2345, back, 1e-12);
            EXPECT_NE(std::string("TypeOutofrange"), getUnitName(c, u));
        }
    }
    // The total pins the size of the tables, so adding or dropping a unit means changing this
    // number too.
    EXPECT_EQ(243, units);
}

// A bad index gives a fixed text, not a null pointer, and a bad class gives a count of 0, so a
// loop over its units ends at once.
TEST(UnitConversion, NamesAndCounts) {
    EXPECT_STREQ("TypeOutofrange", getUnitName(4, 4));
    EXPECT_STREQ("TypeOutofrange", getUnitName(0, -1));
    EXPECT_STREQ("UnitClassOutofrange", getUnitName(-1, 0));
    EXPECT_STREQ("UnitClassOutofrange", getUnitName(71, 0));
    EXPECT_STREQ("UnitClassOutofrange", getUnitClassName(71));
    EXPECT_STREQ("LENGTH", getUnitClassName(0));
    EXPECT_STREQ("ENDUNIT", getUnitClassName(70));
    EXPECT_STREQ("mil", getUnitName(0, 7));
    EXPECT_STREQ("mm_Hg", getUnitName(13, 2));
    EXPECT_EQ(1, getUnitCount(70));
    EXPECT_EQ(0, getUnitCount(71));
    EXPECT_EQ(8, getUnitCount(0));
}
