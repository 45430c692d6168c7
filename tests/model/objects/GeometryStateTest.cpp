/*
 * Checks that a geometry snapshot starts all zero and, when taken from an object, matches the
 * object's record except for the first 16 bytes, which are cleared.
 */
#include "TransfObjFixture.h"

#include "datasets/attribute/GeometryState.h"

#include <cstring>

TEST(GeometryState, DefaultIsAllZero)
{
    GeometryState s;
    EXPECT_FALSE(s.isInGlobal());
    for (std::size_t i = 0; i < PRJTransfObjRecord::size; ++i)
        ASSERT_EQ(s.getRecord().data()[i], 0) << i;
}

TEST(GeometryState, SnapshotHasNoSerialButEverythingElse)
{
    TestObject o;
    o.setName("snap");
    o.translate(1, 2, 3);
    o.setParentTransform(CGTransform::makeTranslation(5, 0, 0));
    for (bool global : {false, true}) {
        GeometryState s(o, global);
        EXPECT_EQ(s.isInGlobal(), global);
        PRJTransfObjRecord own;
        o.getGeometryRecord(own, global);
        for (std::size_t i = 0; i < 16; ++i)
            EXPECT_EQ(s.getRecord().data()[i], 0) << i;
        // The object's own record must differ in these bytes, otherwise finding zeros in the
        // snapshot would prove nothing.
        EXPECT_NE(std::memcmp(own.data(), s.getRecord().data(), 16), 0);
        EXPECT_EQ(std::memcmp(own.data() + 16, s.getRecord().data() + 16, PRJTransfObjRecord::size - 16), 0);
    }
}
