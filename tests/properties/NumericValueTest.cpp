/*
 * Checks that a NumericValue keeps its number in the base unit and offers two sides of it. The
 * host side (setValue, getValue, display text) works in the unit chosen through the UnitProxy,
 * tests the limits on entry, and a refused setValue leaves the old value and state alone. The
 * model side (initialise, setModifiedValue, getModifiedValue, value string) works in the base unit
 * and skips the limits. Doubles are compared with a small tolerance, both against bounds and
 * between numeric values.
 */
#include "properties/NumericValue.h"
#include "properties/Units.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

using namespace qardata;

TEST(NumericValueInt, InclusiveAndExclusiveMaximum) {
    struct Row {
        unsigned mode;
        int v;
        bool accepted;
    };
    // Mode 2 lets the bound itself through and mode 1 does not: with a maximum of 5, the value 5
    // passes in mode 2 and fails in mode 1.
    const Row rows[] = {{2, 5, true}, {2, 6, false}, {1, 5, false}, {1, 4, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " value " << r.v);
        NumericValue<int> n("n", 3, 1, 0, nullptr);
        // Starting from 1 in StateSet makes a refusal visible: the value must still be 1 and the
        // state must not have moved to StateEdited.
        n.initialise(1);
        n.setMaximum(5, r.mode, "tooBig");
        EXPECT_EQ(r.accepted, n.setValue(r.v));
        int out = 0;
        n.getValue(out);
        EXPECT_EQ(r.accepted ? r.v : 1, out);
        EXPECT_EQ(r.accepted ? StateEdited : StateSet, n.getState());
    }
}

TEST(NumericValueInt, LowerBoundIsCheckedFirst) {
    NumericValue<int> n("n", 3, 1, 0, nullptr);
    // The bounds contradict each other on purpose. 7 breaks both, so the answer 1 shows that the
    // minimum is tested first; 11 passes the minimum and gets 2 from the maximum.
    n.setMinimum(10, 2, "");
    n.setMaximum(5, 2, "");
    EXPECT_EQ(1u, n.getLimits().check(7));
    EXPECT_EQ(2u, n.getLimits().check(11));
    EXPECT_EQ(1u, n.getLimits().check(0));
}

TEST(NumericValueInt, WithoutBoundsEverythingPasses) {
    NumericValue<int> n("n", 3, 1, 0, nullptr);
    // Integers start without limits, so even the extremes pass; doubles start with the float range
    // as their limits.
    EXPECT_TRUE(n.setValue(INT_MIN));
    EXPECT_TRUE(n.setValue(INT_MAX));
    NumericValue<unsigned> u("u", 3, 1, 0, nullptr);
    EXPECT_TRUE(u.setValue(UINT_MAX));
}

TEST(NumericValueInt, ModelSideChecksNoLimits) {
    NumericValue<int> n("n", 3, 1, 0, nullptr);
    n.setMaximum(5, 2, "");
    EXPECT_TRUE(n.initialise(100));
    int out = 0;
    EXPECT_TRUE(n.getValue(out));
    EXPECT_EQ(100, out);
    n.setModifiedValue(200);
    EXPECT_TRUE(n.getModifiedValue(out));
    EXPECT_EQ(200, out);
}

TEST(NumericValueInt, DisplayTextIsLimitChecked) {
    NumericValue<int> n("n", 3, 1, 0, nullptr);
    n.setMaximum(5, 2, "");
    EXPECT_FALSE(n.setFromDisplayString("6", 0));
    EXPECT_TRUE(n.setFromDisplayString("5", 0));
}

// A length shown in millimetres over a metre base unit.
class NumericValueMillimetres : public ::testing::Test {
protected:
    // Declaration order matters: the proxy points at the unit and the value points at the proxy,
    // so they are built in that order and destroyed in reverse.
    LengthUnit unit{2};
    UnitProxy proxy{&unit};
    NumericValue<double> length{"length", 4, 1, 0.0, &proxy};
};

TEST_F(NumericValueMillimetres, HostWorksInTheDisplayedUnitModelInTheBase) {
    // The host's 25 mm is stored as 0.025 m, so getValue and the display text give 25 while
    // getModifiedValue and the value string give 0.025. isDisplayedValueEqual compares in
    // millimetres, isEqual in metres.
    EXPECT_TRUE(length.setValue(25));
    double out = 0;
    EXPECT_TRUE(length.getValue(out));
    EXPECT_DOUBLE_EQ(25, out);
    std::string text;
    unsigned occ = 0;
    length.getDisplayString(text, occ);
    EXPECT_EQ("25", text);
    EXPECT_TRUE(length.getModifiedValue(out));
    EXPECT_DOUBLE_EQ(0.025, out);
    length.getValueString(text, occ);
    EXPECT_EQ("0.025", text);
    EXPECT_TRUE(length.isDisplayedValueEqual(25));
    EXPECT_TRUE(length.isEqual(0.025));
    EXPECT_FALSE(length.isEqual(25));
}

TEST_F(NumericValueMillimetres, ChangingTheUnitChangesOnlyWhatIsShown) {
    length.initialise(0.5);
    unit.setValue(1); // cm
    double out = 0;
    length.getValue(out);
    EXPECT_DOUBLE_EQ(50, out);
    double stored = 0;
    // The model side must not convert to centimetres and back, so 0.5 is expected to return
    // exactly, without a rounding allowance.
    length.setModifiedValue(0.5);
    length.getModifiedValue(stored);
    EXPECT_EQ(0.5, stored);
}

TEST_F(NumericValueMillimetres, DisplayTextIsReadInTheDisplayedUnit) {
    EXPECT_TRUE(length.setFromDisplayString("25.4", 0));
    double out = 0;
    length.getModifiedValue(out);
    EXPECT_DOUBLE_EQ(0.0254, out);
    // The whole text must be a number. A trailing unit is refused rather than ignored, and the
    // stored 0.0254 survives both failures.
    EXPECT_FALSE(length.setFromDisplayString("25.4mm", 0));
    EXPECT_FALSE(length.setFromDisplayString("abc", 0));
    length.getModifiedValue(out);
    EXPECT_DOUBLE_EQ(0.0254, out);
}

TEST_F(NumericValueMillimetres, BoundIsComparedAsShownAndTolerantly) {
    // The minimum is given in metres but compared as shown: 0.01 becomes 10 mm. It is exclusive,
    // and 10.000001 still counts as equal to 10 and is refused, while 10.00001 is far enough away
    // to pass.
    length.setMinimum(0.01, 1, gMinimumNumericLimit);
    EXPECT_DOUBLE_EQ(10, length.getLimits().getMinimum());
    EXPECT_FALSE(length.setValue(10));
    EXPECT_FALSE(length.setValue(10.000001));
    EXPECT_TRUE(length.setValue(10.00001));
}

TEST_F(NumericValueMillimetres, CloneSharesTheProxy) {
    length.initialise(1.0);
    std::unique_ptr<Property> copy(length.clone());
    auto* c = dynamic_cast<NumericValue<double>*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(&proxy, c->getUnitProxy());
    // The clone holds no unit of its own, so switching the shared choice to metres makes both read
    // 1.0; a clone stuck on millimetres would read 1000.
    unit.setValue(0);
    double a = 0, b = 0;
    length.getValue(a);
    c->getValue(b);
    EXPECT_EQ(1.0, a);
    EXPECT_EQ(1.0, b);
}

TEST_F(NumericValueMillimetres, GetUnitsHandsOutTheUnitChoice) {
    std::vector<Property*> units;
    length.getUnits(units);
    ASSERT_EQ(1u, units.size());
    EXPECT_EQ(&unit, units[0]);
    NumericValue<double> bare("bare", 4, 1, 0.0, nullptr);
    // Without a proxy there is nothing to add, and the vector is not cleared, so the entry from
    // the first call remains.
    bare.getUnits(units);
    EXPECT_EQ(1u, units.size());
}

TEST(NumericValueDouble, DefaultLimitsAreTheFloatRange) {
    // This lies below FLT_MAX by a relative 2^-24, about 6e-8. The default bounds are exclusive
    // and tolerant, so it counts as equal to the maximum and is refused.
    const double nearMax = static_cast<double>(FLT_MAX) * (1 - 1.0 / (1 << 24));
    struct Row {
        double v;
        bool accepted;
    };
    const Row rows[] = {
        {0.0, true},
        {1e38, true},
        {-1e38, true},
        {FLT_MAX, false},
        {-FLT_MAX, false},
        {nearMax, false},
        {1e39, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.v);
        NumericValue<double> d("d", 4, 1, 0.0, nullptr);
        d.initialise(7.0);
        EXPECT_EQ(r.accepted, d.setValue(r.v));
        double out = 0;
        d.getValue(out);
        if (!r.accepted) {
            EXPECT_EQ(7.0, out);
            EXPECT_EQ(StateSet, d.getState());
        }
    }
    NumericValue<double> d("d", 4, 1, 0.0, nullptr);
    EXPECT_EQ(gMinimumNumericLimit, d.getLimits().minimumMessage);
    EXPECT_EQ("maximumNumericLimit", d.getLimits().maximumMessage);
}

TEST(NumericValueDouble, ZeroMinimumAdmitsOnlyZeroItself) {
    NumericValue<double> inclusive("d", 4, 1, 0.0, nullptr);
    inclusive.setMinimum(0.0, 2, "");
    // The tolerance gives no slack around zero: even -1e-300 is below an inclusive zero minimum,
    // and 1e-300 is already above an exclusive one.
    EXPECT_TRUE(inclusive.setValue(0.0));
    EXPECT_FALSE(inclusive.setValue(-1e-300));
    NumericValue<double> exclusive("d", 4, 1, 0.0, nullptr);
    exclusive.setMinimum(0.0, 1, "");
    EXPECT_FALSE(exclusive.setValue(0.0));
    EXPECT_TRUE(exclusive.setValue(1e-300));
}

TEST(NumericValueDouble, NaNIsRefusedByAnyActiveBoundButStoredByTheModel) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    NumericValue<double> d("d", 4, 1, 0.0, nullptr);
    d.setMinimum(0.0, 2, "");
    d.setMaximum(0.0, 0, "");
    // Ordered comparisons with NaN are false, so a check that merely asks whether the value is
    // below the minimum would let it through. A nonzero result means refused.
    EXPECT_NE(0u, d.getLimits().check(nan));
    EXPECT_TRUE(d.initialise(nan));
}

TEST(NumericValueDouble, NearlyEqualValuesAreNotLess) {
    NumericValue<double> a("a", 4, 1, 0.0, nullptr);
    NumericValue<double> b("b", 4, 1, 0.0, nullptr);
    a.initialise(1.0);
    // A difference of 1e-7 is within the tolerance, so neither value is less than the other; 1.001
    // is outside it.
    b.initialise(1.0000001);
    EXPECT_FALSE(a.isLessThan(b));
    EXPECT_FALSE(b.isLessThan(a));
    b.setModifiedValue(1.001);
    EXPECT_TRUE(a.isLessThan(b));
    Value<double> plain("p", 4, 1, 1.0000001);
    EXPECT_TRUE(a.isLessThan(plain)); // only numeric values compare tolerantly
    NumericValue<int> i("i", 3, 1, 5, nullptr);
    EXPECT_FALSE(a.isLessThan(i));
}

TEST(NumericValueDouble, MergeIsTolerant) {
    NumericValue<double> a("a", 4, 1, 0.0, nullptr);
    NumericValue<double> b("b", 4, 1, 0.0, nullptr);
    a.initialise(1.0);
    // 1e-8 apart still agrees, so the merge succeeds; 1.001 puts a into StateDiffer.
    b.initialise(1.0 + 1e-8);
    EXPECT_TRUE(a.merge(b));
    b.setModifiedValue(1.001);
    EXPECT_FALSE(a.merge(b));
    EXPECT_EQ(StateDiffer, a.getState());
}

TEST(NumericValueDouble, ValueStringKeepsFifteenDigits) {
    NumericValue<double> d("d", 4, 1, 0.0, nullptr);
    d.initialise(1.0 / 3.0);
    std::string text;
    unsigned occ = 0;
    d.getValueString(text, occ);
    // The stored text carries 15 significant digits, the display text six.
    EXPECT_EQ("0.333333333333333", text);
    d.getDisplayString(text, occ);
    EXPECT_EQ("0.333333", text);
}
