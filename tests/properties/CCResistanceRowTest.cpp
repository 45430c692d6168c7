/*
 * Checks a plain record of two node numbers and a resistance: from starts at 18446744073709551615
 * (2 to the 64th, less one), to starts at NoNode, and the setters take what they are given, even a
 * resistance of -1.0.
 */
#include "properties/CCResistanceRow.h"

#include <gtest/gtest.h>

TEST(CCResistanceRow, DefaultRecordNamesNoNodes) {
    CCResistanceRow row;
    EXPECT_EQ(18446744073709551615u, row.getFromNode());
    EXPECT_EQ(CCResistanceRow::NoNode, row.getToNode());
    EXPECT_EQ(1.0e10, row.getResistance());
}

TEST(CCResistanceRow, ValuesAreStoredUnchecked) {
    CCResistanceRow row(3, 7, 0.5);
    EXPECT_EQ(3u, row.getFromNode());
    EXPECT_EQ(7u, row.getToNode());
    EXPECT_EQ(0.5, row.getResistance());
    row.setToNode(9);
    row.setFromNode(CCResistanceRow::NoNode);
    row.setResistance(-1.0);
    EXPECT_EQ(CCResistanceRow::NoNode, row.getFromNode());
    EXPECT_EQ(9u, row.getToNode());
    EXPECT_EQ(-1.0, row.getResistance());
}
