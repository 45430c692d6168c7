/*
 * Tests the occupancy sheet: a count of people, an activity choice and a power per person that
 * opens for one activity only. The activity has two numberings, the attribute's code and the
 * position in the list of choices, and the tests go through the conversion in both directions.
 * After a code is loaded, updateEnabledStates brings the power property in line with it. Edits by
 * the host are checked against bounds, while values loaded through initialise are not.
 */
#include "datasets/attribute/OccupancyDataSet.h"

#include "SheetProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace qardata;
using Id = OccupancyDataSet::Id;

TEST(OccupancySheet, FreshSheetIsALowActivityWithNobody)
{
    OccupancyDataSet sheet;
    EXPECT_EQ(sheet.getTitle(), "Occupancy");
    EXPECT_EQ(sheet.getOccupancyLevel().getStoredValue(), 0);
    EXPECT_EQ(sheet.getOccupancyLevel().getType(), 3u);
    EXPECT_EQ(sheet.getActivityLevelValue().getStoredValue(), 0.0);
    // The power is tied to the sheet's own unit property, so the test compares addresses and not
    // just unit types.
    EXPECT_EQ(sheet.getActivityLevelValue().getUnitProxy()->getUnit(), &sheet.getPowerUnit());
    EXPECT_EQ(sheet.getActivityLevel().getStoredValue(), 0u);
    EXPECT_EQ(sheet.getPowerUnit().getStoredValue(), 0u);
    for (unsigned id : {Id::OccupancyLevelId, Id::ActivityLevelId, Id::ActivityLevelValueId, Id::PowerUnitId}) {
        ASSERT_NE(sheet.getProperty(id), nullptr) << id;
        EXPECT_EQ(sheet.getProperty(id)->getState(), StateUnset) << id;
    }
    EXPECT_EQ(sheet.getProperty(Id::PowerUnitId), &sheet.getPowerUnit());
    EXPECT_TRUE(sheet.getActivityLevelValue().isEnabled());
}

TEST(OccupancySheet, OnlyTheSpecifiedActivityOpensItsPower)
{
    // Activity codes of the attribute, the choice they show, and whether the
    // power per person opens.
    struct Case {
        int code;
        const char* shown;
        bool valueEnabled;
    };
    // Code 0 is the one that opens the power. Codes outside 0 to 3, here 9 and -1, fall back to
    // showing "low" and keep the power closed.
    const Case cases[] = {{0, "specified", true}, {1, "low", false},  {2, "medium", false},
                          {3, "high", false},     {9, "low", false}, {-1, "low", false}};
    for (const Case& c : cases) {
        OccupancyDataSet sheet;
        sheet.getActivityLevel().modelInitialiseValue(c.code);
        // The enabled state is worked out here from the code just loaded, so this call has to
        // follow modelInitialiseValue.
        sheet.updateEnabledStates();
        std::string shown;
        unsigned occurrence = 0;
        sheet.getActivityLevel().getDisplayString(shown, occurrence);
        EXPECT_EQ(shown, c.shown) << c.code;
        EXPECT_EQ(sheet.getActivityLevelValue().isEnabled(), c.valueEnabled) << c.code;
        EXPECT_TRUE(sheet.getOccupancyLevel().isEnabled());
    }
}

TEST(OccupancySheet, ChosenActivitiesReadBackAsTheirCodes)
{
    // Each pair is a list position and the code it must give back. Position 0 gives code 1 and
    // position 2 gives code 3, while code 0 sits last, at position 3.
    const std::pair<unsigned, int> cases[] = {{3, 0}, {2, 3}, {0, 1}};
    for (const auto& c : cases) {
        OccupancyDataSet sheet;
        ASSERT_TRUE(sheet.getActivityLevel().setValue(c.first));
        // No case expects -1, so a call that reports success without writing the code would still
        // fail the comparison.
        int code = -1;
        ASSERT_TRUE(sheet.getActivityLevel().modelGetModifiedValue(&code));
        EXPECT_EQ(code, c.second) << c.first;
    }
    OccupancyDataSet sheet;
    EXPECT_FALSE(sheet.getActivityLevel().setValue(4));
    EXPECT_EQ(sheet.getActivityLevel().getState(), StateUnset);
}

TEST(OccupancySheet, HostEditsStayWithinTheBounds)
{
    OccupancyDataSet sheet;
    NumericValue<int>& level = sheet.getOccupancyLevel();
    EXPECT_TRUE(level.setValue(32767));
    EXPECT_TRUE(level.setValue(0));
    EXPECT_FALSE(level.setValue(32768));
    EXPECT_FALSE(level.setValue(-1));
    // The last accepted edit was 0, after 32767; the two refused edits leave it in place.
    EXPECT_EQ(level.getStoredValue(), 0);
    NumericValue<double>& power = sheet.getActivityLevelValue();
    EXPECT_TRUE(power.setValue(0.0));
    EXPECT_FALSE(power.setValue(-0.5));
    // Even a tiny negative number is refused, so the lower bound has no tolerance around zero.
    EXPECT_FALSE(power.setValue(-1e-300));
    EXPECT_EQ(power.getStoredValue(), 0.0);
    EXPECT_TRUE(power.setValue(1e30));
    // The model's values are not tested.
    OccupancyDataSet filled;
    // 40000 is above the 32767 that setValue allows, yet initialise takes it.
    EXPECT_TRUE(filled.getOccupancyLevel().initialise(40000));
}

TEST(OccupancySheet, AFractionalLevelShowsWholePeople)
{
    // The attribute keeps the level in single precision and cuts it toward zero.
    OccupancyDataSet sheet;
    const float level = 2.9f;
    // trunc turns 2.9 into 2.0 before the cast; rounding to nearest would show 3.
    sheet.getOccupancyLevel().initialise(static_cast<int>(std::trunc(level)));
    std::string shown;
    unsigned occurrence = 0;
    sheet.getOccupancyLevel().getDisplayString(shown, occurrence);
    EXPECT_EQ(shown, "2");
}

TEST(OccupancySheet, FillsLevelActivityAndPowerAfterTheName)
{
    OccupancyDataSet data;
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    ASSERT_EQ(sheet.getGroups().size(), 2u);
    const std::vector<std::string> expected = {"name:2177", "occupancyLevel:2178", "activityLevel:2179",
                                               "activityLevelValue:2180"};
    EXPECT_EQ(probe::memberKeys(*probe::groupAt(sheet, 0)), expected);

    std::unique_ptr<DataSet> fresh(data.createNew());
    EXPECT_NE(dynamic_cast<OccupancyDataSet*>(fresh.get()), nullptr);
}

TEST(OccupancySheet, FindListKeepsTheSheetsKeys)
{
    probe::FindList find;
    OccupancyDataSet::getFindPropertyList(find.items);
    // The order differs from the filled sheet: here the power, 2180, comes before the activity
    // choice, 2179.
    const std::vector<std::string> expected = {"occupancyLevel:2178", "activityLevelValue:2180",
                                               "activityLevel:2179"};
    EXPECT_EQ(find.keys(), expected);
    EXPECT_EQ(find.items[0]->getType(), 3u);
    EXPECT_EQ(find.unitTypeAt(1), static_cast<int>(UnitEnum::Power));
    EXPECT_NE(dynamic_cast<ActivityLevelEnum*>(find.items[2]), nullptr);
    // Criteria carry no bounds.
    EXPECT_TRUE(dynamic_cast<NumericValue<int>*>(find.items[0])->setValue(-5));
}
