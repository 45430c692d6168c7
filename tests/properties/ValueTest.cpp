/*
 * Drives Value<T> through its states and its text conversions for numbers, bool, strings and
 * Colour. A fill through initialise leads to StateSet, an edit leads to an edited state, and a
 * merge of unequal values leads to StateDiffer; the getters then hand the value out or refuse it,
 * depending on that state and on the valid and enabled flags. The later tests pin the text forms,
 * the ordering and what NaN does to a merge. The tests share nothing but the global locale, which
 * one of them swaps and puts back.
 */
#include "properties/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

using namespace qardata;

namespace {

// Brings p to StateDiffer by filling both sides and merging. p must still accept initialise, and
// the two values must be unequal; the callers here pass 1 and 2.
template <typename T>
void makeDiffer(Value<T>& p, T mine, T theirs) {
    p.initialise(mine);
    Value<T> other("other", p.getType(), 1, theirs);
    other.initialise(theirs);
    p.merge(other);
}

} // namespace

TEST(Value, ConstructorValueIsNotReadableUntilInitialised) {
    Value<double> v("d", 4, 1, 2.5);
    // The -1 is a marker: it shows that a refused read leaves the caller's variable alone instead
    // of writing the constructor's 2.5 into it.
    double out = -1;
    EXPECT_FALSE(v.getValue(out));
    EXPECT_EQ(-1, out);
    std::string text;
    unsigned occ = 0;
    v.getDisplayString(text, occ); // shown whatever the state
    EXPECT_EQ("2.5", text);
    EXPECT_TRUE(v.initialise(3.0));
    EXPECT_TRUE(v.getValue(out));
    EXPECT_EQ(3.0, out);
    EXPECT_EQ(StateSet, v.getState());
}

TEST(Value, InitialiseIsRefusedInSetAndDifferButOverwritesAnEdit) {
    Value<int> set("i", 3, 1, 0);
    set.initialise(1);
    EXPECT_FALSE(set.initialise(2));
    std::string text;
    unsigned occ = 0;
    set.getValueString(text, occ);
    EXPECT_EQ("1", text);

    Value<int> differ("i", 3, 1, 0);
    makeDiffer(differ, 1, 2);
    EXPECT_FALSE(differ.initialise(3));
    EXPECT_EQ(StateDiffer, differ.getState());

    Value<int> edited("i", 3, 1, 0);
    edited.setValue(4);
    EXPECT_TRUE(edited.initialise(5));
    EXPECT_EQ(StateSet, edited.getState());
    int out = 0;
    // The fill replaced the pending 4, so no edit is left to hand back.
    EXPECT_FALSE(edited.getModifiedValue(out));
}

TEST(Value, EditOverDifferenceIsAppliedBack) {
    Value<int> v("i", 3, 1, 0);
    makeDiffer(v, 1, 2);
    EXPECT_TRUE(v.setValue(7));
    // The state is not plain StateEdited, so the earlier disagreement is still known after the
    // edit.
    EXPECT_EQ(StateDifferEdited, v.getState());
    int out = 0;
    EXPECT_TRUE(v.getModifiedValue(out));
    EXPECT_EQ(7, out);
}

TEST(Value, SetModifiedValueReadsAsEdited) {
    Value<std::string> v("s", 1, 1, "");
    v.initialise("a");
    v.setModifiedValue("b");
    std::string out;
    EXPECT_TRUE(v.getModifiedValue(out));
    EXPECT_EQ("b", out);
}

TEST(Value, InvalidPropertyGivesNothingBack) {
    Value<int> v("i", 3, 1, 0);
    v.setValue(4);
    // The valid flag outranks the state: the edit to 4 is still pending, yet all three getters
    // refuse and leave out at 0.
    v.setValid(false);
    int out = 0;
    EXPECT_FALSE(v.getModifiedValue(out));
    EXPECT_FALSE(v.getValue(out));
    EXPECT_FALSE(v.getEnabledValue(out));
    EXPECT_EQ(0, out);
}

TEST(Value, EnabledValueFollowsEnabledState) {
    Value<int> v("i", 3, 1, 0);
    v.initialise(8);
    int out = 0;
    // State 2 holds the value back without dropping it, as the same 8 is readable again once the
    // state is 1.
    v.setEnabledState(2);
    EXPECT_FALSE(v.getEnabledValue(out));
    v.setEnabledState(1);
    EXPECT_TRUE(v.getEnabledValue(out));
    EXPECT_EQ(8, out);
}

// Host text that is not a whole number of the right kind is refused and
// leaves value and state as they were.
TEST(Value, DisplayTextThatDoesNotParseChangesNothing) {
    // The texts fail in different ways: no digits, nothing at all, trailing letters, a fraction, a
    // second number, a doubled sign, and a number beyond the 2147483647 that a 32-bit int can
    // hold.
    const char* bad[] = {"abc", "", "12abc", "1.5", "12 3", "--4", "99999999999"};
    for (const char* t : bad) {
        SCOPED_TRACE(t);
        Value<int> v("i", 3, 1, 0);
        v.initialise(5);
        EXPECT_FALSE(v.setFromDisplayString(t, 0));
        EXPECT_EQ(StateSet, v.getState());
        int out = 0;
        v.getValue(out);
        EXPECT_EQ(5, out);
    }
}

TEST(Value, EmbeddedNulIsNotANumber) {
    Value<int> v("i", 3, 1, 0);
    v.initialise(5);
    // The length 4 keeps the NUL inside the string; without it the text would end at "12" and
    // parse. The literal is split because \0 followed directly by 3 would be read as the single
    // octal escape \03.
    EXPECT_FALSE(v.setFromDisplayString(std::string("12\0" "3", 4), 0));
    std::string text;
    unsigned occ = 0;
    v.getValueString(text, occ);
    EXPECT_EQ("5", text);
}

TEST(Value, NumbersParseWithBlanksAroundThem) {
    Value<int> v("i", 3, 1, 0);
    EXPECT_TRUE(v.setFromDisplayString("  -12 ", 0));
    int out = 0;
    EXPECT_TRUE(v.getValue(out));
    EXPECT_EQ(-12, out);
    // Display text counts as an edit, even on a value that was not filled before.
    EXPECT_EQ(StateEdited, v.getState());
}

TEST(Value, UnsignedRefusesAMinusSign) {
    Value<unsigned> v("u", 3, 1, 0);
    v.initialise(3);
    // C library parsing would accept "-1" for an unsigned and wrap it, so the sign itself must be
    // refused, even in " -0". 4294967296 is one more than a 32-bit unsigned holds; the largest
    // that fits is accepted below.
    for (const char* t : {"-1", " -0", "4294967296"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(v.setFromDisplayString(t, 0));
        unsigned out = 0;
        v.getValue(out);
        EXPECT_EQ(3u, out);
    }
    EXPECT_TRUE(v.setFromDisplayString("4294967295", 0));
}

TEST(Value, BoolAcceptsOnlyTheExactWords) {
    struct Row {
        const char* text;
        bool ok;
        bool value;
    };
    const Row rows[] = {{"true", true, true}, {"false", true, false}, {"True", false, false},
                        {"true ", false, false}, {" false", false, false}, {"1", false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Value<bool> v("b", 2, 1, false);
        // Starts as the opposite of the row's value, so an accepted word has to write the result
        // and a refused one has to leave it.
        bool out = !r.value;
        bool parsed = v.stringToValue(out, r.text);
        EXPECT_EQ(r.ok, parsed);
        if (r.ok)
            EXPECT_EQ(r.value, out);
        else
            EXPECT_EQ(!r.value, out); // untouched
    }
    Value<bool> t("b", 2, 1, true);
    std::string text;
    unsigned occ = 0;
    t.getDisplayString(text, occ);
    EXPECT_EQ("true", text);
}

TEST(Value, ValueStringRestoresWithoutTouchingTheState) {
    Value<double> v("d", 4, 1, 0.0);
    v.initialise(2.0);
    // Unlike setFromDisplayString, this path does not mark an edit, so StateSet survives while the
    // value moves from 2.0 to 4.5.
    v.setFromValueString("4.5", 0);
    EXPECT_EQ(StateSet, v.getState());
    double out = 0;
    v.getValue(out);
    EXPECT_EQ(4.5, out);
}

// Unreadable stored text must not wipe the value it was meant to restore.
TEST(Value, UnreadableValueStringKeepsTheValue) {
    Value<double> v("d", 4, 1, 0.0);
    v.initialise(2.0);
    v.setFromValueString("garbage", 0);
    double out = 0;
    v.getValue(out);
    EXPECT_EQ(2.0, out);
    EXPECT_EQ(StateSet, v.getState());

    Value<Colour> c("c", 15, 1, Colour());
    c.initialise(Colour(0.1, 0.2, 0.3));
    // A Colour needs three numbers. With two, the components already read must not reach the
    // stored value.
    c.setFromValueString("0.5 0.5", 0);
    Colour got;
    c.getValue(got);
    EXPECT_EQ(Colour(0.1, 0.2, 0.3), got);
}

TEST(Value, TextFormsOfEachInstance) {
    std::string text;
    // Doubles are written with six significant digits, so the text can lose precision: 1234567
    // becomes 1.23457e+06, which reads back as 1234570.
    Value<double>("d", 4, 1, 0).valueToString(1.0 / 3.0, text);
    EXPECT_EQ("0.333333", text);
    Value<double>("d", 4, 1, 0).valueToString(1234567.0, text);
    EXPECT_EQ("1.23457e+06", text);
    Value<int>("i", 3, 1, 0).valueToString(-42, text);
    EXPECT_EQ("-42", text);
    Value<Colour>("c", 15, 1, Colour()).valueToString(Colour(0.5, 0.25, 1.0), text);
    EXPECT_EQ("0.5 0.25 1", text);
}

namespace {
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
} // namespace

// A host that sets a locale with a decimal comma must not change the texts.
TEST(Value, TextIgnoresTheGlobalLocale) {
    // The locale takes ownership of the new facet, so it is not deleted here.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Value<double> v("d", 4, 1, 0);
    std::string text;
    v.valueToString(1.5, text);
    double out = 0;
    bool parsed = v.stringToValue(out, "2.25");
    // Restored before the checks, so that a failing one cannot leave the comma locale in place for
    // later tests.
    std::locale::global(saved);
    EXPECT_EQ("1.5", text);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(2.25, out);
}

TEST(Value, StringAndColourRoundTrip) {
    Value<std::string> s("s", 1, 1, "");
    // Blanks belong to a string value and are kept, whereas the number parser skips them.
    EXPECT_TRUE(s.setFromDisplayString(" with blanks ", 0));
    std::string text;
    unsigned occ = 0;
    s.getDisplayString(text, occ);
    EXPECT_EQ(" with blanks ", text);

    Value<Colour> c("c", 15, 1, Colour());
    EXPECT_TRUE(c.setFromDisplayString("0.2 0.4 0.6", 0));
    Colour got;
    EXPECT_TRUE(c.getValue(got));
    EXPECT_EQ(Colour(0.2, 0.4, 0.6), got);
    EXPECT_FALSE(c.setFromDisplayString("0.2 0.4 0.6 x", 0));
}

TEST(Value, LessThanOnlyWithinOneValueClass) {
    Value<int> i("i", 3, 1, 1);
    Value<double> d("d", 4, 1, 2.0);
    // Compared as plain numbers 1 would be less than 2.0; across value classes the answer is false
    // in both directions.
    EXPECT_FALSE(i.isLessThan(d));
    EXPECT_FALSE(d.isLessThan(i));
    Value<int> j("j", 3, 1, 2);
    EXPECT_TRUE(i.isLessThan(j));
    EXPECT_FALSE(j.isLessThan(i));
    Value<std::string> a("s", 1, 1, "a");
    // Code E9 is 233 unsigned but -23 as a signed char, which would sort it before "a" at 97.
    Value<std::string> high("s", 1, 1, "\xE9");
    EXPECT_TRUE(a.isLessThan(high)); // character codes compare unsigned
}

TEST(Value, NaNEqualsNothingSoMergingGivesDiffer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Value<double> a("d", 4, 1, 0);
    Value<double> b("d", 4, 1, 0);
    a.initialise(nan);
    b.initialise(nan);
    // Both sides hold the same NaN, but NaN == NaN is false, so merge reports a difference.
    EXPECT_FALSE(a.merge(b));
    EXPECT_EQ(StateDiffer, a.getState());
}
