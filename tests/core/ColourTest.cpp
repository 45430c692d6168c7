/*
 * Checks a colour of three components limited to 0 through 1 plus an integer type. Constructors
 * replace bad components with black, setters refuse them and return 0, and stream input stores
 * what it reads. Comparison and ordering use the components alone, while copies carry the type
 * along.
 */
#include "core/Colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {
// Compares exactly, since the tolerant == of Colour would hide small differences.
void expectRgb(const Colour& c, double r, double g, double b) {
    EXPECT_EQ(r, c.getRed());
    EXPECT_EQ(g, c.getGreen());
    EXPECT_EQ(b, c.getBlue());
}
} // namespace

TEST(Colour, ConstructorsKeepComponentsInRange) {
    Colour d;
    expectRgb(d, 0, 0, 0);
    EXPECT_EQ(1, d.getType());
    // One component out of range clears all three, so the valid 0.2 and 0.3 are lost too, while a
    // type passed in is kept.
    Colour out(1.5, 0.2, 0.3);
    expectRgb(out, 0, 0, 0);
    EXPECT_EQ(1, out.getType());
    Colour typed(7, 1.5, 0.2, 0.3);
    expectRgb(typed, 0, 0, 0);
    EXPECT_EQ(7, typed.getType());
    Colour negativeType(-1, 0.1, 0.2, 0.3);
    expectRgb(negativeType, 0.1, 0.2, 0.3);
    EXPECT_EQ(-1, negativeType.getType());
    Colour bounds(0.0, 1.0, 0.5);
    expectRgb(bounds, 0.0, 1.0, 0.5);
    // NaN fails the range check like any value outside it.
    Colour nan(std::numeric_limits<double>::quiet_NaN(), 0.5, 0.5);
    expectRgb(nan, 0, 0, 0);
}

TEST(Colour, SettersRefuseOutOfRange) {
    Colour c(0.1, 0.2, 0.3);
    // setRGB is all or nothing: the valid 0.5 and 0.2 are not stored because green is negative.
    EXPECT_EQ(0, c.setRGB(0.5, -0.1, 0.2));
    expectRgb(c, 0.1, 0.2, 0.3);
    EXPECT_EQ(1, c.setRed(1.0));
    EXPECT_EQ(0, c.setGreen(1.0000001));
    EXPECT_EQ(0, c.setBlue(std::numeric_limits<double>::quiet_NaN()));
    expectRgb(c, 1.0, 0.2, 0.3);
    // The setter refuses negative types, although the constructor above accepts -1; zero is
    // allowed.
    EXPECT_EQ(0, c.setType(-1));
    EXPECT_EQ(1, c.getType());
    EXPECT_EQ(1, c.setType(0));
    EXPECT_EQ(0, c.getType());
}

TEST(Colour, EqualityIsTolerantPerComponent) {
    struct Row {
        double a, b;
        bool equal;
    };
    // The tolerance shrinks with the values: a gap of 1e-7 passes at 0.5, yet 1e-13 against zero
    // does not.
    const Row rows[] = {{0.5, 0.5000001, true}, {0.5, 0.5000002, false}, {0.0, 1e-15, true},
                        {0.0, 1e-13, false},    {0.0, 0.0, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " vs " << r.b);
        EXPECT_EQ(r.equal, Colour(r.a, 0.3, 0.3) == Colour(r.b, 0.3, 0.3));
        EXPECT_EQ(r.equal, Colour(0.3, 0.3, r.a) == Colour(0.3, 0.3, r.b));
    }
    Colour c(0.1, 0.2, 0.3);
    EXPECT_TRUE(c == c);
}

TEST(Colour, TypeTakesNoPartInComparison) {
    Colour a(2, 0.1, 0.2, 0.3);
    Colour b(5, 0.1, 0.2, 0.3);
    EXPECT_TRUE(a == b);
    // Neither is less than the other, so an ordered container would treat the two as duplicates
    // despite their types.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
}

// The first component that differs decides, so a red of 0.1 sorts before 0.2 whatever green and
// blue are.
TEST(Colour, OrderIsRedThenGreenThenBlue) {
    EXPECT_TRUE(Colour(0.1, 0.9, 0.9) < Colour(0.2, 0.0, 0.0));
    EXPECT_TRUE(Colour(0.1, 0.1, 0.9) < Colour(0.1, 0.2, 0.0));
    EXPECT_TRUE(Colour(0.1, 0.1, 0.1) < Colour(0.1, 0.1, 0.2));
    EXPECT_FALSE(Colour(0.1, 0.1, 0.2) < Colour(0.1, 0.1, 0.2));
}

TEST(Colour, CopyAndAssignmentKeepTheType) {
    Colour a(3, 0.1, 0.2, 0.3);
    Colour b(a);
    EXPECT_EQ(3, b.getType());
    Colour c;
    c = a;
    EXPECT_EQ(3, c.getType());
    Colour& self = c;
    c = self;
    expectRgb(c, 0.1, 0.2, 0.3);
}

TEST(Colour, SinglePrecisionComponents) {
    float rgb[3] = {0, 0, 0};
    Colour(0.1, 0.2, 0.3).getRGB(rgb);
    EXPECT_EQ(0.1f, rgb[0]);
    EXPECT_EQ(0.2f, rgb[1]);
    EXPECT_EQ(0.3f, rgb[2]);
}

TEST(Colour, StreamForms) {
    std::ostringstream out;
    out << Colour(0.5, 0.25, 1.0);
    EXPECT_EQ("0.5 0.25 1", out.str());

    Colour c(3, 0.9, 0.9, 0.9);
    std::istringstream in("0.2 0.4 0.6");
    in >> c;
    EXPECT_FALSE(in.fail());
    expectRgb(c, 0.2, 0.4, 0.6);
    // The text holds only the three components, so reading leaves the type at 3.
    EXPECT_EQ(3, c.getType());

    Colour unchecked;
    std::istringstream big("2 0 0");
    big >> unchecked;
    // Input does not pass through the range check of the setters, so 2 is stored as read.
    EXPECT_EQ(2.0, unchecked.getRed());
}

TEST(Colour, FailedReadKeepsWhatWasNotRead) {
    Colour c(0.1, 0.2, 0.3);
    std::istringstream in("0.7 x 0.9");
    in >> c;
    EXPECT_TRUE(in.fail());
    // Components are stored as they are read: 0.7 arrives, "x" fails the stream, and 0.9 is never
    // reached, so green and blue keep their old values.
    expectRgb(c, 0.7, 0.2, 0.3);
}
