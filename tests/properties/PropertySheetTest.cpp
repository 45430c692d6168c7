/*
 * Checks a sheet's list of groups and its current index, which are independent: clearing the list
 * leaves the index as it was.
 */
#include "properties/PropertySheet.h"

#include "properties/Group.h"

#include <gtest/gtest.h>

using namespace qardata;

TEST(PropertySheet, NewSheetHasNoCurrentIndex) {
    PropertySheet sheet;
    EXPECT_FALSE(sheet.hasCurrentIndex());
    EXPECT_EQ(0xFFFFFFFFu, sheet.getCurrentIndex());
    EXPECT_TRUE(sheet.getGroups().empty());
    sheet.setCurrentIndex(0);
    EXPECT_TRUE(sheet.hasCurrentIndex());
}

TEST(PropertySheet, ClearEmptiesTheListAndKeepsTheIndex) {
    LogicalGroup a("a", "Object", 1), b("b", "Cutout", 1);
    PropertySheet sheet;
    // The groups are local objects, so the sheet must only point at them; deleting them would be
    // invalid.
    sheet.addGroup(&a);
    sheet.addGroup(&b);
    sheet.setCurrentIndex(1);
    sheet.clear();
    EXPECT_TRUE(sheet.getGroups().empty());
    EXPECT_EQ(1u, sheet.getCurrentIndex());
}

TEST(PropertySheet, RemovingTheFirstGroupShiftsTheOthers) {
    LogicalGroup a("a", "Object", 1), b("b", "Cutout", 1);
    PropertySheet sheet;
    // Removing from an empty sheet must be harmless, so a caller need not test for groups first.
    sheet.removeFirstGroup();
    EXPECT_TRUE(sheet.getGroups().empty());
    sheet.addGroup(&a);
    sheet.addGroup(&b);
    sheet.removeFirstGroup();
    ASSERT_EQ(1u, sheet.getGroups().size());
    EXPECT_EQ(&b, sheet.getGroups()[0]);
    sheet.removeFirstGroup();
    EXPECT_TRUE(sheet.getGroups().empty());
}
