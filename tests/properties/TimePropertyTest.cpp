/*
 * Checks a time property that stores seconds and uses two scales at its surface: numbers pass
 * through the chosen unit, while text and the stored value access stay in seconds. The SolarTime
 * fixture supplies a property in hours, and the last test drops the unit to show that numbers are
 * then seconds as well.
 */
#include "properties/TimeProperty.h"
#include "tests/properties/PropertyText.h"

#include "properties/Units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qardata;

namespace {

// A solar time of day shown in hours.
class SolarTime : public testing::Test {
protected:
    // Declared in the order of use: the proxy points to the unit and the property to the proxy, so
    // each must be built before, and destroyed after, the one that refers to it.
    TimeUnit hours{3};
    UnitProxy proxy{&hours};
    TimeProperty time{"solarTime", 77, &proxy};
};

} // namespace

// Text is available before a value is set and reads as zero seconds.
TEST_F(SolarTime, NewPropertyShowsZeroSeconds) {
    EXPECT_EQ(21u, time.getType());
    EXPECT_EQ(StateUnset, time.getState());
    EXPECT_EQ("0", shownText(time));
    EXPECT_EQ(0.0, time.getLimits().minimum);
    EXPECT_EQ(2u, time.getLimits().minimumMode);
    EXPECT_TRUE(time.getLimits().minimumMessage.empty());
}

// 43200 seconds read as 43200 / 3600 = 12 hours, and the typed text 5400 as 1.5 hours.
TEST_F(SolarTime, NumbersUseTheUnitTextUsesSeconds) {
    time.initialise(43200.0);
    double v = 0.0;
    ASSERT_TRUE(time.getValue(v));
    EXPECT_DOUBLE_EQ(12.0, v);
    EXPECT_EQ("43200", shownText(time));
    EXPECT_EQ("43200", storedText(time));
    EXPECT_TRUE(time.setFromDisplayString("5400", 0));
    EXPECT_EQ(StateEdited, time.getState());
    ASSERT_TRUE(time.getValue(v));
    EXPECT_DOUBLE_EQ(1.5, v);
}

// Text has to be a number to its very end, so 12:00 and 3600 seconds fail despite their numeric
// start. The long number is the largest finite float; a double could hold it, yet it is refused.
// StateSet after each try shows that refused text opens no edit.
TEST_F(SolarTime, BadTextIsRefusedAndTheOldValueKept) {
    time.initialise(3600.0);
    // A negative time typed as text is refused like a negative number.
    const char* refused[] = {"", "   ", "noon", "-10", "-0.5", "12:00", "1e400",
                             "3600 seconds", "340282346638528859811704183484516925440",
                             "nan", "inf"};
    for (const char* text : refused) {
        EXPECT_FALSE(time.setFromDisplayString(text, 0)) << '"' << text << '"';
        EXPECT_EQ("3600", shownText(time));
        EXPECT_EQ(StateSet, time.getState());
    }
    EXPECT_FALSE(time.setValue(-1.0));
    EXPECT_TRUE(time.setFromDisplayString("0", 0));
    EXPECT_EQ("0", shownText(time));
}

// getStoredValue leaves its output alone while the property is unset or invalid. The -1 makes that
// visible, since a negative time is never accepted as a value.
TEST_F(SolarTime, StoredValueAccessWorksInSeconds) {
    double seconds = -1.0;
    time.getStoredValue(seconds);
    EXPECT_EQ(-1.0, seconds);
    EXPECT_TRUE(time.setStoredValue(7200.0));
    EXPECT_EQ(StateEdited, time.getState());
    time.getStoredValue(seconds);
    EXPECT_EQ(7200.0, seconds);
    time.setValid(false);
    seconds = -1.0;
    time.getStoredValue(seconds);
    EXPECT_EQ(-1.0, seconds);
}

TEST_F(SolarTime, CloneKeepsEverything) {
    time.initialise(60.0);
    std::unique_ptr<Property> copy(time.clone());
    auto* t = dynamic_cast<TimeProperty*>(copy.get());
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(21u, t->getType());
    EXPECT_EQ(StateSet, t->getState());
    // The clone shares the proxy pointer instead of copying the proxy, so the proxy has to outlive
    // both.
    EXPECT_EQ(&proxy, t->getUnitProxy());
    EXPECT_EQ(2u, t->getLimits().minimumMode);
    EXPECT_EQ("60", shownText(*t));
}

TEST(TimeProperty, WithoutAUnitEverythingIsSeconds) {
    TimeProperty t("findTime", 1, nullptr);
    EXPECT_TRUE(t.setValue(90.0));
    double v = 0.0;
    ASSERT_TRUE(t.getValue(v));
    EXPECT_EQ(90.0, v);
    EXPECT_EQ("90", shownText(t));
}
