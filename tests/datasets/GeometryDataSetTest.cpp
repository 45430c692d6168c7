/*
 * Checks that a geometry data set keeps its own snapshot of an object's placement, separate from
 * the pointer to the object itself.
 */
#include "datasets/attribute/GeometryDataSet.h"

#include "model/objects/PRJCutOut.h"
#include "properties/PropertySheet.h"

#include <gtest/gtest.h>

using namespace qardata;

namespace {
// Smallest concrete sheet: it shows nothing, and createNew passes ownership to the caller.
class Sheet : public GeometryDataSet {
public:
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new Sheet(); }
};
} // namespace

TEST(GeometryDataSet, StoresASnapshotOfTheObjectWithoutItsSerial)
{
    Sheet sheet;
    EXPECT_EQ(sheet.getGeometryState(), nullptr);
    EXPECT_EQ(sheet.getObject(), nullptr);
    PRJCutOut c;
    c.translate(3, 0, 0);
    sheet.storeGeometryState(&c, 0);
    const GeometryState* first = sheet.getGeometryState();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isInGlobal());
    EXPECT_DOUBLE_EQ(first->getRecord().getDouble(PRJTransfObjRecord::Translation), 3.0);
    // The snapshot's identity is zero, so it does not carry the object's serial.
    EXPECT_EQ(first->getRecord().getInt32(PRJTransfObjRecord::Identity), 0);
    sheet.storeGeometryState(nullptr, 0); // keeps the old snapshot
    EXPECT_EQ(sheet.getGeometryState(), first);
    c.translate(1, 0, 0);
    // Moves add up, 3 + 1 = 4, and the snapshot is fetched again because storing may replace it.
    // The argument 1 marks it as global.
    sheet.storeGeometryState(&c, 1);
    EXPECT_TRUE(sheet.getGeometryState()->isInGlobal());
    EXPECT_DOUBLE_EQ(sheet.getGeometryState()->getRecord().getDouble(PRJTransfObjRecord::Translation), 4.0);
    sheet.setObject(&c);
    EXPECT_EQ(sheet.getObject(), &c);
}
