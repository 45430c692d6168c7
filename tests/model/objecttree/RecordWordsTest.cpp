// The state words of the geometry record that the host keeps in objects.
#include <gtest/gtest.h>

#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using R = PRJTransfObjRecord;

struct RecordWords : TreeFixture {};

TEST_F(RecordWords, AnAppliedRecordLeavesItsWordsInTheObjectForTheNextFill) {
    struct Case {
        int mode;
        bool takesWordB;  // state word B goes with the position only
    };
    // Both modes store state word A and the rotation word. Only mode 0 carries the position, and
    // word B with it; after mode -1 the object still has its old word B.
    for (const Case c : {Case{0, true}, Case{-1, false}}) {
        PRJTransfObj* block = make(1, "Block");
        ASSERT_NE(block, nullptr);
        PRJTransfObjRecord record;
        project.fillGeometryRecord(record, block);
        const std::int32_t oldWordB = record.getInt32(R::LengthUnit);
        record.setInt32(R::AuxiliaryState, 41);
        record.setInt32(R::RotationState, 3);
        // Set relative to the value just filled, so the new word differs from the old one whatever
        // the block started with.
        record.setInt32(R::LengthUnit, oldWordB + 2);
        ASSERT_TRUE(project.applyGeometryRecord(identityOf(*block), record, c.mode));
        EXPECT_EQ(block->getAuxiliaryState(), 41) << "mode " << c.mode;
        EXPECT_EQ(block->getRotationState(), 3) << "mode " << c.mode;

        // Filled into a fresh record, so the words can only come from the object.
        PRJTransfObjRecord again;
        project.fillGeometryRecord(again, block);
        EXPECT_EQ(again.getInt32(R::AuxiliaryState), 41);
        EXPECT_EQ(again.getInt32(R::RotationState), 3);
        EXPECT_EQ(again.getInt32(R::LengthUnit), c.takesWordB ? oldWordB + 2 : oldWordB) << "mode " << c.mode;
    }
}

TEST_F(RecordWords, TheTransformAloneLeavesStateWordAAsItWas) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    block->setAuxiliaryState(5);
    PRJTransfObjRecord record;
    project.fillGeometryRecord(record, block);
    // The record was filled with 5 and now says 9. Reading 5 afterwards shows that
    // setObjectTransform passes over this word, unlike applyGeometryRecord.
    record.setInt32(R::AuxiliaryState, 9);
    project.setObjectTransform(block, record);
    EXPECT_EQ(block->getAuxiliaryState(), 5);
}

} // namespace
