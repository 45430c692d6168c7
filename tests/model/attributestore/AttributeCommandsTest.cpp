/*
 * Checks how a project changes, deletes, purges, duplicates and merges the attributes it holds,
 * and whom it tells. A block carries the kind in its first word and the attribute's record from
 * byte 8; the target is named by the serial from identityOf, not by anything in the block. Calls
 * answer 1 or 0 and leave the reason for a refusal in the status code, so the tests read both.
 * Observers are declared after the project and so die first, which is why they are detached before
 * a test ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/DataChangeRecord.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/ProjectAttributeLists.h"
#include "tests/model/attributestore/AttributeStoreSupport.h"
#include "tests/model/project/ProjectTestSupport.h"

using ::testing::_;
using ::testing::NiceMock;
using ::testing::StrictMock;

namespace {

const qarserial noParent(0, 0, 0, 0);

// Hands over the record part of the block, past its header, and returns the attribute the project
// made. The project owns it; the result stays null if the add yields nothing, which only some
// callers check.
PRJProperty* addFluid(Project& p, const char* name, float density = 1.0f) {
    auto block = makeBlock(1, name, fluidDensity, density);
    PRJProperty* out = nullptr;
    p.addAttributeFromRecord(1, block.data() + Project::attributeBlockRecord, &out, noParent);
    return out;
}

TEST(AttributeRecords, SetAndGetGoByTheSerialWithinTheKind) {
    Project p(0u);
    PRJProperty* air = addFluid(p, "Air", 1.16f);
    ASSERT_NE(air, nullptr);
    const ReferenceIdentity id = identityOf(*air);

    // The edit is built without a serial; the id passed beside it picks the fluid to change.
    auto edit = makeBlock(1, "Warm air", fluidDensity, 1.1f);
    EXPECT_EQ(p.setAttribute(id, edit), 1);
    Project::AttributeBlock read;
    EXPECT_EQ(p.getAttributeRecord(id, 1, read), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(read.data() + 8 + 16), "Warm air");
    EXPECT_FLOAT_EQ(read.getFloat(8 + fluidDensity), 1.1f);

    // The serial of a fluid, asked of the materials.
    read.setUInt32(8 + 56, 77);
    // The 77 put at record offset 56 turns up in the block's word at byte 4 although the look-up
    // fails, so a changed block is no sign of success.
    EXPECT_EQ(p.getAttributeRecord(id, 2, read), 0);
    EXPECT_EQ(p.getStatusCode(), 2);
    EXPECT_EQ(read.getUInt32(4), 77u);  // the id word travels either way

    // A material block sent with the fluid's serial: the block's kind decides which list is
    // searched, so the serial is not found there.
    auto material = makeBlock(2, "Steel");
    EXPECT_EQ(p.setAttribute(id, material), 0);
    EXPECT_EQ(p.getStatusCode(), 2);
    EXPECT_EQ(p.getGeometryFlag(), 1);  // the bookkeeping is done all the same

    // These kinds cannot be set at all and give 19, not the 2 of a serial missing from its list.
    // Kinds 17 and 18 are among them although their records can be added.
    for (std::int32_t kind : {12, 16, 17, 18, 21}) {
        EXPECT_EQ(p.setAttribute(id, makeBlock(kind, "x")), 0);
        EXPECT_EQ(p.getStatusCode(), 19);
    }
}

TEST(AttributeRecords, DefaultThermalsRefuseNewValuesButTakeANewName) {
    Project p;  // with the two defaults
    NiceMock<MockObserver> observer;
    p.setChangeObserver(&observer);
    PRJThermalP* conducting = p.getDefaultConductingAttribute();
    ASSERT_NE(conducting, nullptr);
    const ReferenceIdentity id = identityOf(*conducting);

    Project::AttributeBlock block;
    ASSERT_EQ(p.getAttributeRecord(id, 5, block), 1);
    // setAttribute takes the kind from the block's first word, while the read above got it as an
    // argument, so the word is written here.
    block.setInt32(0, 5);
    block.setText(8 + 16, 33, "Renamed");
    EXPECT_EQ(p.setAttribute(id, block), 1);
    EXPECT_STREQ(conducting->getName(), "Renamed");

    block.setUInt32(8 + thermalModelOffset, 0);
    block.setFloat(8 + 64, 5.0f);
    // Placed after the rename so that it counts the next set alone: the observer is told once even
    // though that set is refused.
    EXPECT_CALL(observer, attributeChanged(conducting, _)).Times(1);
    Project::AttributeBlock before = block;
    p.getAttributeRecord(id, 5, before);
    // A refusal is due only if the new values differ from those held; with equal values the set
    // would count as a mere rename and pass.
    if (before.getFloat(8 + 64) != 5.0f || before.getUInt32(8 + thermalModelOffset) != 0) {
        EXPECT_EQ(p.setAttribute(id, block), 0);
        EXPECT_EQ(p.getStatusCode(), 3);
    }
    p.setChangeObserver(nullptr);
}

// A project read from records names its default thermals by their place:
// with two or more thermals, a set of the first or second with new values
// registers both as the defaults and is refused; with one, nothing is
// registered and the change goes through.
TEST(AttributeRecords, ThermalsReadFromRecordsTakeTheFirstTwoAsDefaults) {
    // Reads the thermal and flips its model word, 0 to 1 and anything else to 0, so that the edit
    // differs from the stored values whatever they were.
    auto changedValues = [](Project& p, const ReferenceIdentity& id) {
        Project::AttributeBlock block;
        EXPECT_EQ(p.getAttributeRecord(id, 5, block), 1);
        block.setInt32(0, 5);
        block.setUInt32(8 + thermalModelOffset, block.getUInt32(8 + thermalModelOffset) == 0 ? 1 : 0);
        return block;
    };
    {
        Project p(makeIdentity("One thermal"));  // no defaults of its own
        Project::AttributeBlock chipBlock = makeBlock(5, "Chip");
        ASSERT_EQ(p.addAttributeFromBlock(chipBlock, noParent), 1);
        const ReferenceIdentity chip = p.getAttributeLists()->getIdentity(5, 0);
        Project::AttributeBlock edit = changedValues(p, chip);
        EXPECT_EQ(p.setAttribute(chip, edit), 1);
        EXPECT_EQ(p.getDefaultConductingAttribute(), nullptr);
    }
    // Both places give the same result: a set aimed at the second thermal, Board, also registers
    // Chip, the first, as the conducting default.
    for (unsigned place : {0u, 1u}) {
        SCOPED_TRACE(place);
        Project p(makeIdentity("From records"));
        for (const char* name : {"Chip", "Board", "Case"}) {
            Project::AttributeBlock thermal = makeBlock(5, name);
            ASSERT_EQ(p.addAttributeFromBlock(thermal, noParent), 1);
        }
        const ReferenceIdentity id = p.getAttributeLists()->getIdentity(5, place);
        Project::AttributeBlock edit = changedValues(p, id);
        EXPECT_EQ(p.setAttribute(id, edit), 0);
        EXPECT_EQ(p.getStatusCode(), 3);
        ASSERT_NE(p.getDefaultConductingAttribute(), nullptr);
        EXPECT_STREQ(p.getDefaultConductingAttribute()->getName(), "Chip");
        ASSERT_NE(p.getDefaultNonConductingAttribute(), nullptr);
        EXPECT_STREQ(p.getDefaultNonConductingAttribute()->getName(), "Board");
        // The third is no default and takes its change.
        const ReferenceIdentity third = p.getAttributeLists()->getIdentity(5, 2);
        // By now the defaults are registered, and the set of the third neither replaces them nor
        // is held back by them.
        Project::AttributeBlock thirdEdit = changedValues(p, third);
        EXPECT_EQ(p.setAttribute(third, thirdEdit), 1);
    }
}

TEST(AttributeRecords, AGridConstraintChangeCarriesTheGridFlag) {
    Project p(0u);
    auto block = makeBlock(11, "Fine");
    ASSERT_EQ(p.addAttributeFromBlock(block, noParent), 1);
    NiceMock<MockObserver> observer;
    p.setChangeObserver(&observer);
    bool grid = false;
    // The flag is copied out during the call, because the record is passed by reference and need
    // not outlive it.
    EXPECT_CALL(observer, attributeChanged(_, _)).WillOnce([&](PRJProperty*, qardata::DataChangeRecord& r) {
        grid = r.isGridChanged();
    });
    const ReferenceIdentity id = p.getAttributeLists()->getIdentity(11, 0);
    // The two blocks differ in the name alone, so even a rename of a grid constraint is reported
    // as a grid change.
    EXPECT_EQ(p.setAttribute(id, makeBlock(11, "Finer")), 1);
    EXPECT_TRUE(grid);
    EXPECT_EQ(p.getChangeFlagA(), 1);
    p.setChangeObserver(nullptr);
}

// The observer is told of a deletion before the use test, so it also hears
// of attributes that then stay.
TEST(AttributeCommands, DeleteTellsOfEveryAttributeAskedForAndRefusesWhatIsUsed) {
    Project p;
    // A strict mock fails on any mocked call that was not announced, which is what proves the
    // silent cases below.
    StrictMock<MockObserver> observer;
    p.setChangeObserver(&observer);
    PRJProperty* used = addFluid(p, "Used");
    PRJProperty* spare = addFluid(p, "Spare", 2.0f);
    // Stands for a use by the model; the extra reference makes the delete fail with 14, while a
    // default thermal is refused with 3.
    used->addRef();

    EXPECT_CALL(observer, attributeRemoving(used)).Times(1);
    EXPECT_EQ(p.deleteAttribute(identityOf(*used), 1), 0);
    EXPECT_EQ(p.getStatusCode(), 14);
    EXPECT_CALL(observer, attributeRemoving(p.getDefaultNonConductingAttribute())).Times(1);
    EXPECT_EQ(p.deleteAttribute(identityOf(*p.getDefaultNonConductingAttribute()), 5), 0);
    EXPECT_EQ(p.getStatusCode(), 3);
    ::testing::Mock::VerifyAndClearExpectations(&observer);

    // Of the wrong kind: not found, and the observer hears nothing.
    p.setStatusCode(0);
    EXPECT_EQ(p.deleteAttribute(identityOf(*spare), 2), 0);
    EXPECT_EQ(p.getStatusCode(), 2);

    EXPECT_CALL(observer, attributeRemoving(spare)).Times(1);
    // Copied before the delete, since spare points to freed memory afterwards and the checks below
    // still need its serial.
    const ReferenceIdentity spareId = identityOf(*spare);
    EXPECT_EQ(p.deleteAttribute(spareId, 1), 1);
    EXPECT_EQ(p.getAttributeLists()->findBySerial(1, spareId.serial), nullptr);
    EXPECT_EQ(p.findBySerial(spareId.serial), nullptr);
    used->release();
    p.setChangeObserver(nullptr);
}

TEST(AttributeCommands, PurgeRemovesEveryUnusedAttributeInOnePass) {
    Project p;
    PRJProperty* kept = addFluid(p, "Kept");
    kept->addRef();
    // Three unused fluids in a row after the kept one: a loop that steps forward after each
    // removal would skip a neighbour and leave one of them behind.
    for (float d : {2.0f, 3.0f, 4.0f}) addFluid(p, "Unused", d);
    ASSERT_EQ(p.getAttributeLists()->count(1), 4u);
    // The answer is 0 although three fluids go, so it cannot be read as a count or as success.
    EXPECT_EQ(p.purgeUnusedAttributesOfKind(1), 0);
    ASSERT_EQ(p.getAttributeLists()->count(1), 1u);
    EXPECT_EQ(p.getAttributeLists()->at(1, 0), kept);
    p.purgeUnusedAttributes();
    EXPECT_EQ(p.getAttributeLists()->count(5), 2u);  // the defaults hold their own reference
    kept->release();
}

TEST(AttributeCommands, DuplicatesCopyNotesButNeverADefaultThermal) {
    Project p;
    PRJProperty* air = addFluid(p, "Air");
    air->setNotes(new PRJNotes("dry"));
    // Carries the wanted name in and the new attribute's serial out, which the look-up below
    // relies on.
    ReferenceIdentity copy = makeIdentity("Air 2");
    EXPECT_EQ(p.duplicateAttribute(identityOf(*air), copy, 1), 1);
    PRJProperty* made = p.getAttributeLists()->findBySerial(1, copy.serial);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->getNotes(), nullptr);
    EXPECT_STREQ(made->getNotes()->getText(), "dry");
    // The text is equal but the note is a separate object, so editing one attribute's note leaves
    // the other's alone.
    EXPECT_NE(made->getNotes(), air->getNotes());

    ReferenceIdentity another = makeIdentity("x");
    EXPECT_EQ(p.duplicateAttribute(identityOf(*p.getDefaultNonConductingAttribute()), another, 5), 0);
    EXPECT_EQ(p.getStatusCode(), 19);
}

// With two equal names the one added later wins, unlike the look-up by serial in the lists, which
// takes the first.
TEST(AttributeCommands, NameLookUpsAnswerTheLastMatch) {
    Project p(0u);
    addFluid(p, "Twin", 1.0f);
    PRJProperty* later = addFluid(p, "Twin", 2.0f);
    EXPECT_EQ(p.findAttributeByName("Twin", 1), later);
    EXPECT_EQ(p.findAttributeByName("Twin", 2), nullptr);
    EXPECT_EQ(p.findAttributeByNameInAnyList("Twin"), later);
    EXPECT_EQ(p.findAttributeByName(nullptr, 1), nullptr);
}

TEST(AttributeCommands, TakingOverAnotherProjectLeavesItEmpty) {
    // The project built from an identity has no default thermals, the other has two; the two
    // thermals counted below therefore come from the takeover.
    Project mine(makeIdentity("Mine")), theirs;
    addFluid(theirs, "Theirs");
    mine.takeAttributesFrom(theirs);
    EXPECT_EQ(mine.getAttributeLists()->count(1), 1u);
    EXPECT_EQ(mine.getAttributeLists()->count(5), 2u);
    for (std::int32_t kind : ProjectAttributeLists::kinds) EXPECT_EQ(theirs.getAttributeLists()->count(kind), 0u);
    // The default pointers must be cleared along with the lists, or they would still point at
    // thermals that now belong to the other project.
    EXPECT_EQ(theirs.getDefaultConductingAttribute(), nullptr);
}

}  // namespace
