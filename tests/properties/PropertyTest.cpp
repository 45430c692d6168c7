/*
 * Checks the edit state, flags, copying, printing and merging that a Value has through its
 * Property base. The state moves from unset through initialise, setValue, setModified and merge,
 * and decides whether the property has a value and counts as modified. Merging folds a second
 * property into the first: validity, enabling and value are compared, and a disagreement is
 * recorded in the first property.
 */
#include "properties/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

using namespace qardata;

namespace {

using IntValue = Value<int>;

// Brings a property into each of the five edit states through the public
// operations only.
void bringToState(IntValue& p, unsigned state) {
    switch (state) {
    case StateUnset: break;
    case StateSet: p.initialise(1); break;
    // Differ is reached by merging two set properties with unequal values, here 1 and 2.
    case StateDiffer: {
        p.initialise(1);
        IntValue other("other", 3, 1, 0);
        other.initialise(2);
        p.merge(other);
        break;
    }
    // DifferEdited is built on Differ, since setModified gives this state only from there; from
    // unset or set it gives Edited.
    case StateDifferEdited:
        bringToState(p, StateDiffer);
        p.setModified();
        break;
    case StateEdited: p.setValue(1); break;
    }
    // A failed ASSERT returns from this helper but not from the calling test, which goes on with
    // its own checks.
    ASSERT_EQ(state, p.getState());
}

} // namespace

TEST(Property, FreshPropertyIsUnsetWhateverItsInitialValue) {
    // The 42 passed to the constructor does not count as a value; hasValue stays false until the
    // property is initialised or set.
    IntValue p("width", 3, 12, 42);
    EXPECT_EQ(StateUnset, p.getState());
    EXPECT_FALSE(p.hasValue());
    EXPECT_FALSE(p.isModified());
    EXPECT_TRUE(p.isValid());
    EXPECT_EQ(0u, p.getEnabledState());
    EXPECT_EQ(3u, p.getType());
    EXPECT_EQ(12u, p.getId());
}

TEST(Property, StatesAnswerHasValueAndSetModified) {
    struct Row {
        unsigned state;
        bool hasValue;
        bool isModified;
        unsigned afterSetModified;
    };
    // A differing selection has no value to show until it is edited. The first setModified turns
    // Differ into DifferEdited, and another turns that into Edited.
    const Row rows[] = {
        {StateUnset, false, false, StateEdited},
        {StateSet, true, false, StateEdited},
        {StateDiffer, false, false, StateDifferEdited},
        {StateDifferEdited, true, true, StateEdited},
        {StateEdited, true, true, StateEdited},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        IntValue p("p", 3, 1, 0);
        bringToState(p, r.state);
        EXPECT_EQ(r.hasValue, p.hasValue());
        EXPECT_EQ(r.isModified, p.isModified());
        p.setModified();
        EXPECT_EQ(r.afterSetModified, p.getState());
        p.resetState();
        EXPECT_EQ(StateUnset, p.getState());
    }
}

TEST(Property, SetEnabledUsesZeroAndTwo) {
    IntValue p("p", 3, 1, 0);
    // The number 1 is skipped here because it also means enabled, but with a reason; merge treats
    // it so.
    p.setEnabled(false);
    EXPECT_EQ(2u, p.getEnabledState());
    p.setEnabled(true);
    EXPECT_EQ(0u, p.getEnabledState());
}

TEST(Property, ExtraValueIsStoredAndReturned) {
    IntValue p("p", 3, 1, 0);
    p.setExtraValue(3, 2.5);
    unsigned code = 0;
    double v = 0;
    EXPECT_EQ(3u, p.getExtraValue(code, v));
    EXPECT_EQ(3u, code);
    EXPECT_EQ(2.5, v);
}

TEST(Property, CopyKeepsEveryField) {
    IntValue p("p", 3, 17, 0);
    p.setValue(5);
    p.setVariableName("second");
    p.setMessageKey("key");
    p.setEnabledState(1);
    p.setFlag(true);
    p.setValid(false);
    p.setExtraValue(3, 1.25);
    // Value's clone carries over the state and the other fields checked below, so p is first given
    // values that differ from the defaults.
    std::unique_ptr<Property> c(p.clone());
    EXPECT_EQ(StateEdited, c->getState());
    EXPECT_EQ("p", c->getName());
    EXPECT_EQ("second", c->getSecondName());
    EXPECT_EQ("key", c->getMessageKey());
    EXPECT_EQ(1u, c->getEnabledState());
    EXPECT_TRUE(c->getFlag());
    EXPECT_FALSE(c->isValid());
    EXPECT_EQ(3u, c->getType());
    EXPECT_EQ(17u, c->getId());
    unsigned code = 0;
    double v = 0;
    c->getExtraValue(code, v);
    EXPECT_EQ(3u, code);
    EXPECT_EQ(1.25, v);
}

TEST(Property, PrintWritesNameAndValidityWithoutLineEnd) {
    IntValue p("width", 3, 1, 0);
    testing::internal::CaptureStdout();
    // The qualified call bypasses Value's override and runs the base print alone.
    p.Property::print();
    EXPECT_EQ("Name <width> valid <1> ", testing::internal::GetCapturedStdout());
}

TEST(Property, ValuePrintAddsValueAndStateOnStderr) {
    IntValue p("width", 3, 1, 0);
    p.initialise(7);
    // Both streams are captured because the override splits its output: the base part goes to
    // stdout, while the value, state and line end go to stderr.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    p.print();
    EXPECT_EQ("Name <width> valid <1> ", testing::internal::GetCapturedStdout());
    EXPECT_EQ(" Value<7> Current State <1>\n", testing::internal::GetCapturedStderr());
}

// Merging over a multiple selection: true only when the two agree.
class PropertyMerge : public ::testing::Test {
protected:
    IntValue shown{"p", 3, 1, 0};
    IntValue other{"p", 3, 1, 0};
    void SetUp() override {
        // Both start set, equal, valid and enabled, so a test has to change just one thing to see
        // its effect on the merge.
        shown.initialise(5);
        other.initialise(5);
    }
};

TEST_F(PropertyMerge, EqualValuesAgreeAndChangeNothing) {
    EXPECT_TRUE(shown.merge(other));
    EXPECT_EQ(StateSet, shown.getState());
}

TEST_F(PropertyMerge, DifferentValuesGiveDiffer) {
    other.setValue(6);
    EXPECT_FALSE(shown.merge(other));
    EXPECT_EQ(StateDiffer, shown.getState());
}

TEST_F(PropertyMerge, OtherWithoutValueGivesDiffer) {
    other.resetState();
    EXPECT_FALSE(shown.merge(other));
    EXPECT_EQ(StateDiffer, shown.getState());
}

TEST_F(PropertyMerge, InvalidOtherMakesThisInvalid) {
    other.setValid(false);
    // The invalid flag is taken over, but the state stays StateSet: invalidity is not recorded as
    // a difference.
    EXPECT_FALSE(shown.merge(other));
    EXPECT_FALSE(shown.isValid());
    EXPECT_EQ(StateSet, shown.getState());
}

TEST_F(PropertyMerge, DisabledOtherMakesThisDisabled) {
    other.setEnabled(false);
    EXPECT_FALSE(shown.merge(other));
    EXPECT_EQ(2u, shown.getEnabledState());
}

TEST_F(PropertyMerge, EnabledWithReasonCountsAsEnabled) {
    // A reason on the other side does not spread: the merge succeeds and this property keeps 0,
    // not 1.
    other.setEnabledState(1);
    EXPECT_TRUE(shown.merge(other));
    EXPECT_EQ(0u, shown.getEnabledState());
}

TEST_F(PropertyMerge, AlreadyDifferingInvalidOrDisabledChangesNothing) {
    // This one would change the target in two ways, by its value 9 and by being invalid, so an
    // untouched target proves that merge stopped early.
    IntValue invalidOther("p", 3, 1, 0);
    invalidOther.initialise(9);
    invalidOther.setValid(false);

    IntValue differing("p", 3, 1, 0);
    bringToState(differing, StateDiffer);
    EXPECT_FALSE(differing.merge(invalidOther));
    EXPECT_TRUE(differing.isValid());
    EXPECT_EQ(StateDiffer, differing.getState());

    shown.setValid(false);
    // The values are equal here, yet the answer is false, because a property that is itself
    // invalid cannot agree.
    EXPECT_FALSE(shown.merge(other));
    EXPECT_EQ(StateSet, shown.getState());

    IntValue disabled("p", 3, 1, 0);
    disabled.initialise(5);
    disabled.setEnabled(false);
    EXPECT_FALSE(disabled.merge(invalidOther));
    EXPECT_TRUE(disabled.isValid());
}

TEST_F(PropertyMerge, AnotherValueClassIsABadCastEvenWhenInvalid) {
    Value<double> d("p", 4, 1, 5.0);
    d.initialise(5.0);
    // 5.0 equals 5 as a number, but the class is tested first. The second throw shows that the
    // cast comes before the early exit for an invalid property.
    EXPECT_THROW(shown.merge(d), std::bad_cast);
    shown.setValid(false);
    EXPECT_THROW(shown.merge(d), std::bad_cast);
}
