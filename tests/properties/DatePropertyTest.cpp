/*
 * Tests a day number that can be set as a value or as display text. Both ways go through the same
 * lower bound of 1, and a refusal leaves value and state untouched. A merge always reports
 * disagreement here and changes neither side.
 */
#include "properties/DateProperty.h"
#include "tests/properties/PropertyText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qardata;

TEST(DateProperty, NewDayHoldsZeroButAcceptsOnlyOneAndUp) {
    DateProperty day("solarDay", 5);
    EXPECT_EQ(20u, day.getType());
    EXPECT_EQ(StateUnset, day.getState());
    EXPECT_EQ("0", shownText(day));
    // The initial 0 lies below the bound, so it can be held from construction but not set again.
    EXPECT_FALSE(day.setValue(0));
    EXPECT_EQ(StateUnset, day.getState());
    EXPECT_TRUE(day.setValue(1));
    EXPECT_TRUE(day.setValue(366));
    EXPECT_EQ("366", shownText(day));
}

TEST(DateProperty, BadTextIsRefusedAndTheOldDayKept) {
    DateProperty day("solarDay", 5);
    day.initialise(172);
    // "12.5" and "1 2" begin with a usable number, so the whole text has to be read; the row of
    // nines is too large for 64 bits.
    const char* refused[] = {"", " ", "june", "0", "-3", "12.5", "99999999999999999999", "1 2"};
    for (const char* text : refused) {
        EXPECT_FALSE(day.setFromDisplayString(text, 0)) << '"' << text << '"';
        EXPECT_EQ("172", shownText(day));
        EXPECT_EQ(StateSet, day.getState());
    }
    EXPECT_TRUE(day.setFromDisplayString("200", 0));
    EXPECT_EQ(StateEdited, day.getState());
}

TEST(DateProperty, MergeNeverAgreesAndChangesNothing) {
    DateProperty shownDay("solarDay", 5), further("solarDay", 5);
    shownDay.initialise(10);
    further.initialise(20);
    EXPECT_FALSE(shownDay.merge(further));
    EXPECT_EQ(StateSet, shownDay.getState());
    EXPECT_EQ(StateSet, further.getState());
    // Even availability is left out of the merge: the shown day stays valid and enabled.
    further.setValid(false);
    further.setEnabled(false);
    EXPECT_FALSE(shownDay.merge(further));
    EXPECT_TRUE(shownDay.isValid());
    EXPECT_TRUE(shownDay.isEnabled());
}

TEST(DateProperty, CloneKeepsTypeBoundsValueAndState) {
    DateProperty day("solarDay", 5);
    day.setValue(42);
    std::unique_ptr<Property> copy(day.clone());
    auto* d = dynamic_cast<DateProperty*>(copy.get());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(20u, d->getType());
    EXPECT_EQ(StateEdited, d->getState());
    EXPECT_EQ("42", shownText(*d));
    // Refusing 0 shows that the lower bound was copied too.
    EXPECT_FALSE(d->setValue(0));
}
