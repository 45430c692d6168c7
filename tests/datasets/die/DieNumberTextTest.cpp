/*
 * Checks the recognisers for unsigned and signed number texts and the conversion to double. The
 * recognisers are compared with regular expressions over all short texts of a small alphabet, then
 * with hand-picked cells, very long cells and embedded NUL bytes.
 */
#include "datasets/die/DieNumberText.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

using namespace qardata;

namespace {

// Every text over the alphabet up to the length, shortest first.
template <typename F>
void forEachText(const std::string& alphabet, std::size_t maxLength, F f)
{
    std::string text;
    // Calls f before extending the text, so a prefix comes before its extensions, the empty text
    // first. The pop undoes each push, which lets one string serve the whole recursion.
    std::function<void(std::size_t)> grow = [&](std::size_t left) {
        f(text);
        if (left == 0)
            return;
        for (char c : alphabet) {
            text.push_back(c);
            grow(left - 1);
            text.pop_back();
        }
    };
    grow(maxLength);
}

} // namespace

TEST(DieNumberText, AcceptsExactlyTheLanguageOfThePatternsOnShortCells)
{
    // The missing end anchor makes no difference, since regex_match has to match the whole text.
    const std::regex unsignedPattern("^\\d*\\.?\\d+([eE][-+]?\\d+)?");
    const std::regex signedPattern("^[-+]?\\d*\\.?\\d+([eE][-+]?\\d+)?$");
    std::size_t compared = 0;
    forEachText("07.eE+- x", 5, [&](const std::string& text) {
        ASSERT_EQ(isUnsignedNumberText(text), std::regex_match(text, unsignedPattern)) << '"' << text << '"';
        ASSERT_EQ(isSignedNumberText(text), std::regex_match(text, signedPattern)) << '"' << text << '"';
        ++compared;
    });
    // Nine characters up to length 5 give 1 + 9 + 81 + 729 + 6561 + 59049 = 66430 texts; the bound
    // guards against a loop that compares almost nothing.
    EXPECT_GT(compared, 60000u);
}

TEST(DieNumberText, JudgesTheCellsOfTheSourceRows)
{
    struct Case {
        const char* text;
        bool isUnsigned;
        bool isSigned;
    } cases[] = {
        {"0", true, true},     {"1.5", true, true},   {".5", true, true},    {"1e3", true, true},
        {"1E+03", true, true}, {"5.", false, false},  {"-1", false, true},   {"+1", false, true},
        {" 1", false, false},  {"1 ", false, false},  {"", false, false},    {"12", true, true},
        {"-3.5e2", false, true}, {"+.5", false, true}, {"Die 1", false, false}, {"1e", false, false},
        {"e3", false, false},  {"1.2.3", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUnsignedNumberText(c.text), c.isUnsigned) << c.text;
        EXPECT_EQ(isSignedNumberText(c.text), c.isSigned) << c.text;
    }
}

TEST(DieNumberText, ChecksHugeCellsAndCellsWithNulBytes)
{
    EXPECT_TRUE(isUnsignedNumberText(std::string(100000, '7')));
    EXPECT_FALSE(isUnsignedNumberText(std::string(100000, '7') + "x"));
    // The explicit length keeps the NUL byte in the string. Below, the literal is split so that
    // the 1 does not become part of the octal escape.
    EXPECT_FALSE(isUnsignedNumberText(std::string("1\0", 2)));
    EXPECT_FALSE(isSignedNumberText(std::string("\0" "1", 2)));
}

TEST(DieNumberText, ReadsOnlyNumbersThatFitADouble)
{
    double v = -1;
    EXPECT_TRUE(readNumberText("1e3", v));
    EXPECT_EQ(v, 1000.0);
    EXPECT_TRUE(readNumberText(".25", v));
    EXPECT_EQ(v, 0.25);
    // A failed read must leave the output untouched, which the 7 shows.
    v = 7;
    EXPECT_FALSE(readNumberText("1e400", v));
    EXPECT_EQ(v, 7.0);
    // 300 nines are just under 1e300 and fit a double; 400 nines exceed its limit of about
    // 1.8e308.
    EXPECT_TRUE(readNumberText(std::string(300, '9'), v));
    EXPECT_FALSE(readNumberText(std::string(400, '9'), v));
}
