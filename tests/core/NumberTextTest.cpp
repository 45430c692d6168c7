/*
 * Checks that toString and CGPoint2 printing are unaffected by a global locale with a decimal
 * comma. The fixture installs such a locale before a test and restores the old one afterwards,
 * since the setting is process-wide.
 */
#include "core/CGPoint2.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <sstream>

namespace {

struct CommaLocale : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Sets a global locale with a decimal comma and digit grouping for the
// duration of a test, as a host might.
class HostLocale : public ::testing::Test {
protected:
    // The locale object owns the new facet and deletes it with its last copy.
    void SetUp() override { m_old = std::locale::global(std::locale(std::locale::classic(), new CommaLocale)); }
    void TearDown() override { std::locale::global(m_old); }

private:
    std::locale m_old;
};

TEST_F(HostLocale, ToStringFormatsLikeAFreshClassicStream)
{
    EXPECT_EQ(toString(0.1f), "0.1");
    EXPECT_EQ(toString(1234567.0f), "1.23457e+06");
    EXPECT_EQ(toString(1234567.0), "1.23457e+06");
    EXPECT_EQ(toString(2.5), "2.5");
    EXPECT_EQ(toString(100000.0), "100000");
    EXPECT_EQ(toString(1e-5), "1e-05");
    EXPECT_EQ(toString(std::uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(toString(4294967296UL), "4294967296");
    EXPECT_EQ(toString(std::int32_t{-5}), "-5");
    EXPECT_EQ(toString(std::int32_t{INT_MIN}), "-2147483648");
    EXPECT_EQ(toString(std::int32_t{1234567}), "1234567"); // no grouping
}

TEST_F(HostLocale, PlanePointPrintsWithStreamFormat)
{
    std::ostringstream os;
    os.imbue(std::locale());
    CGPoint2(1.5, -2).print(os) << '|';
    EXPECT_EQ(os.str(), "(1.5,-2)|");
    std::ostringstream fixed;
    fixed.setf(std::ios::fixed);
    fixed.precision(1);
    CGPoint2(0.25, 3).print(fixed);
    // 0.25 is exact in binary, so one decimal is a tie that rounds to the even digit, 0.2.
    EXPECT_EQ(fixed.str(), "(0.2,3.0)");
    const CGPoint2 origin;
    EXPECT_EQ(origin.x, 0.0);
    EXPECT_EQ(origin.y, 0.0);
}

} // namespace
