/*
 * Tests the fixed flow part through its life: built with or without a record, validated, resized,
 * expanded into one primitive, cloned, written back to a record and edited through a data sheet.
 * Sheet tests follow one path: getData fills a sheet from the part, the test edits a field, and
 * setData applies it while filling a second sheet with old values and a record with change flags.
 * Aisle links get their own table of cases, because choosing one side can release the other. Links
 * to aisles are cleared before a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datasets/object/FixedFlowDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJFixedFlowPrimRectangle.h"
#include "smartparts/GOFixedFlow.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;
using datacentre::makeGroup;

// Offsets 60 and 64 hold the two side lengths as floats. Tests that compare sizes exactly use
// values such as 0.5, which a float holds without rounding.
FixedFlowRecord flowRecord(float x, float y) {
    FixedFlowRecord record;
    record.setFloat(60, x);
    record.setFloat(64, y);
    record.setFloat(72, 0.25f); // volume flow rate
    record.setFloat(132, 1.0f); // free area ratio
    return record;
}

// The list starts as zeros and codes are written from element 1 on, so element 0 stays 0 and an
// unused element can be told from a code.
std::vector<std::uint32_t> problemsOf(GOFixedFlow& part, int& count) {
    std::vector<std::uint32_t> problems(4, 0);
    count = part.checkData(problems);
    return problems;
}

TEST(FixedFlow, WithoutARecordThePartIsNotValid) {
    GOFixedFlow part;
    // The sizes read 1.0 even without a record, so a plausible size is no sign of a valid part;
    // isValid has to be asked.
    EXPECT_EQ(part.getSizeX(), 1.0);
    EXPECT_EQ(part.getSizeY(), 1.0);
    EXPECT_EQ(part.getStatus(), 1);
    EXPECT_EQ(part.isValid(), 0u);
    int count = 0;
    const auto problems = problemsOf(part, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(problems[0], 0u);
    EXPECT_EQ(problems[1], 1u);
    EXPECT_EQ(part.getLocalBox().valid, 0u);
    EXPECT_EQ(part.countPrimitives(), 0u);
    EXPECT_EQ(part.expand(), 0);
}

TEST(FixedFlow, BadSizesAreListed) {
    // Zero is refused as well as a negative length: x gives code 2 and y code 3, both listed in
    // one pass.
    GOFixedFlow part(geometryOf("F", 30), flowRecord(0.0f, -0.5f), nullptr);
    int count = 0;
    const auto problems = problemsOf(part, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(problems[1], 2u);
    EXPECT_EQ(problems[2], 3u);
    GOFixedFlow infinite(flowRecord(std::numeric_limits<float>::infinity(), 1.0f), nullptr);
    EXPECT_EQ(infinite.isValid(), 0u);
}

TEST(FixedFlow, ResizeKeepsUsableSizesOnly) {
    GOFixedFlow part(flowRecord(1.0f, 1.0f), nullptr);
    ASSERT_EQ(part.expand(), 1);
    // The sign is dropped, so -0.4 becomes 0.4. An accepted resize also marks the part as not
    // expanded, and it has to be expanded again before its primitive shows the new size.
    part.applySize(CGVector(-0.4, 0.3, 0.0));
    EXPECT_EQ(part.getSizeX(), 0.4);
    EXPECT_EQ(part.getSizeY(), 0.3);
    EXPECT_EQ(part.isExpanded(), 0u);
    ASSERT_EQ(part.expand(), 1);
    // A zero length is refused: the old x stays, and so does the expanded state, so no rebuild is
    // asked for.
    part.applySize(CGVector(0.0, 0.3, 0.0));
    EXPECT_EQ(part.getSizeX(), 0.4);
    EXPECT_EQ(part.isExpanded(), 1u);
    GOFixedFlow bare;
    // Without a record the part ignores even usable sizes and keeps its 1.0.
    bare.applySize(CGVector(2.0, 2.0, 0.0));
    EXPECT_EQ(bare.getSizeX(), 1.0);
}

TEST(FixedFlow, TheRecordCarriesTheLinkedAmbientOrZeros) {
    PRJAmbientP::Record ambientRecord;
    std::strcpy(reinterpret_cast<char*>(ambientRecord.data() + 16), "Room");
    PRJAmbientP ambient(ambientRecord);
    GOFixedFlow part(geometryOf("Flow", 30), flowRecord(0.5f, 0.5f), &ambient);
    FixedFlowRecord out;
    part.getRecord(out);
    EXPECT_STREQ(identitybytes::read(out.data() + 136).name, "Room");
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "Flow");
    EXPECT_FLOAT_EQ(out.getFloat(72), 0.25f);
    part.clearAmbient();
    // Overwrites the earlier output, so the zeros below must come from the second getRecord and
    // not from a fresh record.
    std::memset(out.data(), 0x5a, FixedFlowRecord::size);
    part.getRecord(out);
    for (std::size_t at = 136; at < 152; ++at) EXPECT_EQ(out.data()[at], 0) << at;
    // The name lies 16 bytes into an identity, so byte 152 is its first character; a zero there
    // makes the name empty.
    EXPECT_EQ(out.data()[152], 0);
    EXPECT_EQ(part.getFlowAttribute()->getAmbientAttribute(), nullptr);
}

TEST(FixedFlow, OnlyTheAmbientAtTheObjectLevelIsAnswered) {
    PRJMaterialP material;
    PRJAmbientP::Record ambientRecord;
    PRJAmbientP ambient(ambientRecord);
    GOFixedFlow part(flowRecord(0.5f, 0.5f), &ambient);
    part.attachmentTable().addKind("material");
    // The material goes straight into the table, past the part's own checks, to show that
    // getAttribute leaves it unanswered even when it is really attached.
    part.attachmentTable().attach(&material, "material", "object");
    EXPECT_EQ(part.getAttribute(2, 0), nullptr);
    EXPECT_EQ(part.getAttribute(9, 0), &ambient);
    EXPECT_EQ(part.getAttribute(9, 1), nullptr);
    EXPECT_EQ(part.getAttributeState(9, 0), 0);
    // The ambient is answered for kind 9, yet that kind is not offered for attaching.
    EXPECT_FALSE(part.acceptsAttachmentKind(9, 0));
    part.attachmentTable().detach("material", "object");
}

TEST(FixedFlow, ACloneIsAnUnexpandedCopyUnderANewSerial) {
    GOFixedFlow part(geometryOf("Flow", 30), flowRecord(0.5f, 0.75f), nullptr);
    // Expanding the source first is what gives the check on the clone's unexpanded state its
    // meaning.
    ASSERT_EQ(part.expand(), 1);
    std::unique_ptr<PRJTransfObj> made(part.clone());
    auto* clone = static_cast<GOFixedFlow*>(made.get());
    EXPECT_FALSE(clone->hasSameSerial(part));
    EXPECT_EQ(clone->getSizeY(), part.getSizeY());
    EXPECT_EQ(clone->isValid(), 1u);
    EXPECT_EQ(clone->isExpanded(), 0u);
    ASSERT_NE(clone->getFlowAttribute(), nullptr);
    // Each part needs its own flow attribute; a shared one would let edits of the clone change the
    // source.
    EXPECT_NE(clone->getFlowAttribute(), part.getFlowAttribute());
}

TEST(FixedFlow, AisleLinksWithoutAnAttributeStillAttach) {
    // This part has no record and so is not valid, but the aisle link must be stored and cleared
    // all the same.
    GOFixedFlow part;
    PRJHotAisle hot = makeGroup<PRJHotAisle>("H");
    part.setHotAisle(&hot);
    EXPECT_EQ(part.getHotAisle(), &hot);
    part.clearHotAisle();
    EXPECT_EQ(part.getHotAisle(), nullptr);
}

TEST(FixedFlow, ExpansionReusesItsPrimitiveAndCopiesTheIdentities) {
    GOFixedFlow part(flowRecord(0.5f, 0.5f), nullptr);
    PRJColdAisle cold = makeGroup<PRJColdAisle>("C");
    part.setColdAisle(&cold);
    ASSERT_EQ(part.expand(), 1);
    auto* primitive = dynamic_cast<PRJFixedFlowPrimRectangle*>(datacentre::childrenOf(part).front());
    ASSERT_NE(primitive, nullptr);
    EXPECT_STREQ(primitive->getName(), "FixedFlowPrimitive");
    // The primitive refers to the part's attribute itself, so identities written there, such as
    // the aisle name checked next, are visible through it.
    EXPECT_EQ(primitive->getFixedFlow(), part.getFlowAttribute());
    EXPECT_STREQ(part.getFlowAttribute()->getColdAisle().name, "C");
    part.applySize(CGVector(0.8, 0.5, 0.0));
    ASSERT_EQ(part.expand(), 1);
    // The second expansion must update the existing primitive, not replace it, so pointers to it
    // stay good. The box reaching 0.8 on x shows that the new size did arrive.
    EXPECT_EQ(datacentre::childrenOf(part).front(), primitive);
    EXPECT_NEAR(primitive->getParentBox().xmax, 0.8, 1e-12);
    part.clearColdAisle();
}

// The group edits of the sheet, from the part's starting links to its
// links afterwards.
struct GroupCase {
    // Printed with a failed check to tell which case it was.
    const char* name;
    bool startHot, startCold;
    const char* pickHot;  // null: not edited; "": none
    const char* pickCold;
    bool endHot, endCold;
};

class FixedFlowGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FixedFlowGroups, EndOnTheSideTheEditChose) {
    const GroupCase& c = GetParam();
    datacentre::RecordingNotifier host;
    PRJHotAisle h = makeGroup<PRJHotAisle>("H");
    PRJHotAisle h2 = makeGroup<PRJHotAisle>("H2");
    PRJColdAisle cold = makeGroup<PRJColdAisle>("C");
    host.add(&h);
    host.add(&h2);
    host.add(&cold);
    GOFixedFlow part(flowRecord(0.5f, 0.5f), nullptr);
    if (c.startHot) part.setHotAisle(&h);
    if (c.startCold) part.setColdAisle(&cold);
    qardata::FixedFlowDataSet edited(&host);
    qardata::FixedFlowDataSet previous(&host);
    // The sheet must be filled before it is edited: an aisle field the case leaves alone then
    // carries the starting link and does not count as an edit.
    part.getData(&edited);
    auto* groups = edited.getGroupAttachmentDataSet();
    // Only the text "H2" selects the second hot aisle; other text given here selects the first.
    if (c.pickHot) groups->hotAisleGroup.setGroup(std::string(c.pickHot) == "H2" ? &h2 : &h);
    if (c.pickCold) groups->coldAisleGroup.setGroup(&cold);
    qardata::DataChangeRecord changes;
    part.setData(&edited, &previous, changes);
    EXPECT_EQ(part.getHotAisle() != nullptr, c.endHot) << c.name;
    EXPECT_EQ(part.getColdAisle() != nullptr, c.endCold) << c.name;
    // Either call may find nothing linked, as most cases end on one side only.
    part.clearHotAisle();
    part.clearColdAisle();
}

// An edit to the other side moves the part there, but a part that starts with no aisle keeps both
// picks. In the last case a part on the hot side changes its hot aisle and picks a cold one, and
// the cold side wins.
INSTANTIATE_TEST_SUITE_P(Sheet, FixedFlowGroups,
                         ::testing::Values(GroupCase{"hot to cold", true, false, nullptr, "C", false, true},
                                           GroupCase{"cold to hot", false, true, "H", nullptr, true, false},
                                           GroupCase{"none to both", false, false, "H", "C", true, true},
                                           GroupCase{"hot to other hot and cold", true, false, "H2", "C", false,
                                                     true}));

TEST(FixedFlow, MovingFromHotToColdIsHeardInOrder) {
    datacentre::RecordingNotifier host;
    PRJHotAisle h = makeGroup<PRJHotAisle>("H");
    PRJColdAisle cold = makeGroup<PRJColdAisle>("C");
    host.add(&h);
    host.add(&cold);
    GOFixedFlow part(flowRecord(0.5f, 0.5f), nullptr);
    part.setHotAisle(&h);
    qardata::FixedFlowDataSet edited(&host);
    qardata::FixedFlowDataSet previous(&host);
    part.getData(&edited);
    edited.getGroupAttachmentDataSet()->coldAisleGroup.setGroup(&cold);
    qardata::DataChangeRecord changes;
    part.setData(&edited, &previous, changes);
    // The new link is made before the old one is released, so the host never sees the part without
    // an aisle. The numbers are the link kinds, 1 for cold and 0 for hot, and both appear among
    // the changed links.
    EXPECT_EQ(host.log, (std::vector<std::string>{"added C 1", "removed H 0"}));
    EXPECT_EQ(changes.getChangedLinks(), (std::set<int>{0, 1}));
    // The previous sheet holds both sides as they were: the hot aisle set, the cold one empty.
    EXPECT_EQ(previous.getGroupAttachmentDataSet()->hotAisleGroup.getGroup(), &h);
    EXPECT_EQ(previous.getGroupAttachmentDataSet()->coldAisleGroup.getGroup(), nullptr);
    part.clearColdAisle();
}

TEST(FixedFlow, SheetSizeAndUnitEdits) {
    datacentre::RecordingNotifier host;
    GOFixedFlow part(flowRecord(0.5f, 0.5f), nullptr);
    ASSERT_EQ(part.expand(), 1);
    {
        qardata::FixedFlowDataSet edited(&host);
        qardata::FixedFlowDataSet previous(&host);
        part.getData(&edited);
        // Changing the display unit alters no geometry, so values count as changed but the model
        // does not, and the part stays expanded.
        edited.constructionLengthUnit.setValue(3);
        qardata::DataChangeRecord changes;
        part.setData(&edited, &previous, changes);
        EXPECT_TRUE(changes.isValuesChanged());
        EXPECT_FALSE(changes.isModelChanged());
        EXPECT_EQ(part.getConstructionLengthUnit(), 3u);
        EXPECT_EQ(part.isExpanded(), 1u);
    }
    // A second part in its initial unit, so that the unit chosen above cannot affect the length
    // edit.
    GOFixedFlow metres(flowRecord(0.5f, 0.5f), nullptr);
    qardata::FixedFlowDataSet edited(&host);
    qardata::FixedFlowDataSet previous(&host);
    metres.getData(&edited);
    edited.lengthX0.setValue(0.8);
    qardata::DataChangeRecord changes;
    metres.setData(&edited, &previous, changes);
    EXPECT_EQ(metres.getSizeX(), 0.8);
    EXPECT_TRUE(changes.isModelChanged());
    double old = 0.0;
    // The previous sheet reports 0.5, the length before the edit, as a modified value.
    ASSERT_TRUE(previous.lengthX0.getModifiedValue(old));
    EXPECT_EQ(old, 0.5);
    EXPECT_EQ(metres.isValid(), 1u);
}

TEST(FixedFlow, AnEditedAmbientOfNoneUnlinksIt) {
    datacentre::RecordingNotifier host;
    PRJAmbientP::Record ambientRecord;
    PRJAmbientP ambient(ambientRecord);
    host.add(&ambient);
    GOFixedFlow part(flowRecord(0.5f, 0.5f), &ambient);
    qardata::FixedFlowDataSet edited(&host);
    qardata::FixedFlowDataSet previous(&host);
    part.getData(&edited);
    // A null attachment is an edit in its own right and removes the link; a field left untouched
    // would keep it. The record written afterwards must carry a null serial where the ambient's
    // identity stood.
    edited.ambientConditions.setAttachment(nullptr);
    qardata::DataChangeRecord changes;
    part.setData(&edited, &previous, changes);
    EXPECT_EQ(part.getAmbient(), nullptr);
    FixedFlowRecord out;
    part.getRecord(out);
    EXPECT_TRUE(identitybytes::read(out.data() + 136).serial.isNull());
}

} // namespace
