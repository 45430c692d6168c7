/*
 * Reads and writes a wire point's record through the project, which finds the point by serial and
 * returns 1, or 0 if the serial does not lead to a wire point.
 */
#include <gtest/gtest.h>

#include "smartparts/PRJWirePoint.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct WirePointRecords : TreeFixture {};

} // namespace

TEST_F(WirePointRecords, APointOfTheModelIsReadAndWrittenByItsSerial) {
    KindRecordBlock block = kindBlock(18);
    block.record().setFloat(wirepointrecord::DelayRate, 1.0f);
    auto* point = dynamic_cast<PRJWirePoint*>(make(18, "Point", nullptr, &block));
    ASSERT_NE(point, nullptr);
    const qarserial serial = exchangeSerialOf(*point);
    WirePointRecord record;
    ASSERT_EQ(project.getWirePointRecord(serial, record), 1);
    EXPECT_EQ(record.getFloat(wirepointrecord::DelayRate), 1.0f);
    record.setFloat(wirepointrecord::Value1, 3.5f);
    // Cleared first, so that the 1 found afterwards must come from the write.
    project.setChangeFlagA(0);
    ASSERT_EQ(project.setWirePointRecord(serial, record), 1);
    EXPECT_EQ(point->getValue1(), 3.5f);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    EXPECT_EQ(point->getAttribute(7, 0), nullptr);
}

TEST_F(WirePointRecords, AnotherObjectOrNoneIsRefused) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    WirePointRecord record;
    // A serial that exists is not enough: the block is found in the tree but is of another type.
    // The last call uses a serial that was given to no object here.
    EXPECT_EQ(project.getWirePointRecord(exchangeSerialOf(*block), record), 0);
    EXPECT_EQ(project.setWirePointRecord(exchangeSerialOf(*block), record), 0);
    EXPECT_EQ(project.getWirePointRecord(qarserial(123, 4, 5, 6), record), 0);
}
