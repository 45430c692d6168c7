/*
 * Checks GOPCB, the board object, from its stored record up to the geometry it builds. A typical
 * test fills a PCBRecord through the fixture helpers, constructs the board with raw pointers to
 * materials that the test owns, adds components, and then reads validity, problem codes, boxes or
 * the children that expand() creates. Validity gates expansion, and expansion is kept until a
 * change drops it, so several tests look at isExpanded() after an edit. Later tests cover
 * visitors, the flattened AssemblyConversion, whose objects the caller deletes, and the file
 * handler, which is global state and must be uninstalled again.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJPCBPrimitiveCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "properties/FileReferenceHandler.h"
#include "tests/smartparts/pcb/PcbFixtures.h"

namespace cr = componentrecord;
namespace pr = pcbrecord;
using namespace pcbtest;

namespace {

TEST(Board, ADefaultBoardIsAValidNonConductingCube) {
    GOPCB board;
    const PCBRecord& r = board.getStoredRecord();
    EXPECT_FLOAT_EQ(r.getFloat(pr::lengthX0), 1.0f);
    EXPECT_FLOAT_EQ(r.getFloat(pr::thicknessZ0), 1.0f);
    EXPECT_EQ(r.getInt32(pr::compositionMode), 0);
    EXPECT_FLOAT_EQ(r.getFloat(pr::compositionValue), 100.0f);
    // 0x3DCCCCCD is the single-precision bit pattern of 0.1. Comparing the bits demands exactly
    // that float, while EXPECT_FLOAT_EQ would accept neighbouring values.
    EXPECT_EQ(r.getUInt32(pr::topRoughnessHeight), 0x3DCCCCCDu);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + pr::filePath), "<None>");
    EXPECT_EQ(board.isValid(), 1u);
    EXPECT_EQ(board.isExpanded(), 0u);
    EXPECT_EQ(board.getCurrentLayer(), 1u);
}

TEST(Board, TheRecordCarriesZeroIdentitiesForMissingMaterials) {
    PCBRecord r = board(1, 50.0f);
    // The three identity blocks are 52 bytes each and lie one after another from
    // dielectricIdentity. Filling them with 0x55 first means that a zero found later was written
    // by the board and was not simply left over.
    std::memset(r.data() + pr::dielectricIdentity, 0x55, 3 * 52);
    GOPCB plain(r, nullptr, nullptr, nullptr);
    const PCBRecord& out = plain.getRecord();
    // 17 bytes are the 16 of the serial plus the first byte of the name, so a zero there also
    // makes the name read as empty. The rest of each block is not checked.
    for (std::size_t block : {pr::dielectricIdentity, pr::conductorIdentity, pr::emcIdentity})
        for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(out.data()[block + i], 0) << block + i;
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + pr::name), plain.getName());

    auto fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    GOPCB named(r, fr4.get(), nullptr, nullptr);
    // The material's name starts right after the 16-byte serial, hence the offset of 16 within the
    // block.
    EXPECT_STREQ(reinterpret_cast<const char*>(named.getRecord().data() + pr::dielectricIdentity + 16), "FR4");
}

TEST(Board, OnlyComponentsAreChildrenAndOnlyThermalAndRadiationAttach) {
    GOPCB board;
    // 40 is the type that GOComponent reports from getObjectType(), so a board cannot hold another
    // board or a bare primitive as a member.
    for (int type = 0; type < 80; ++type) EXPECT_EQ(board.acceptsChildType(type), type == 40) << type;
    // Kind 8 is the slot the radiation attribute uses further down, and kind 5 the one that holds
    // a component's thermal attribute. The second argument stays at 3, so the test says nothing
    // about other values of it.
    for (int kind = 0; kind < 25; ++kind)
        EXPECT_EQ(board.acceptsAttachmentKind(kind, 3), kind == 5 || kind == 8) << kind;
}

// Shared setup for tests that need components: a mode 1 board with a composition value of 50,
// mixed from FR4 and copper. Each test gets a fresh board without members.
class BoardWithParts : public ::testing::Test {
protected:
    // Adds a component and returns the new member, relying on getMembers() listing the latest one
    // last. The record is copied because addComponentFromRecord writes into the one it is given.
    // The check accepts 0 as well as 1, since 0 still means the component was added, but is
    // invalid. The board keeps the object, so callers must not delete it.
    GOComponent* add(const PCBComponentRecord& r, PRJMaterialP* with = nullptr) {
        PCBComponentRecord copy = r;
        EXPECT_GE(pcb.addComponentFromRecord(copy, with, nullptr), 0);
        std::vector<PRJTransfObj*> members;
        pcb.getMembers(members);
        return dynamic_cast<GOComponent*>(members.back());
    }
    std::unique_ptr<PRJMaterialP> fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    std::unique_ptr<PRJMaterialP> copper = material("Copper (Pure)", 8900.0f, 385.0f, 400.0f);
    std::unique_ptr<PRJMaterialP> plastic = material("Plastic", 1200.0f, 1000.0f, 0.2f);
    // Declared after the materials on purpose: members are built in this order and destroyed in
    // reverse, so the pointers are valid when the board receives them and the board is gone before
    // the materials are.
    GOPCB pcb{board(1, 50.0f), fr4.get(), copper.get(), nullptr};
};

TEST_F(BoardWithParts, SummariesCountOnlyActiveComponentsOnTheSide) {
    add(component(0.01f, 0.02f, 0.002f, 1.5f));
    PCBComponentRecord under = component(0.01f, 0.01f, 0.004f, 2.0f);
    under.setInt32(cr::sideOfBoard, 1);
    add(under);
    GOComponent* off = add(component(0.05f, 0.05f, 0.01f, 10.0f));
    off->setDeactivated(1);
    // 1.5 from the top and 2.0 from the bottom make 3.5. The 10.0 of the deactivated component
    // stays out.
    EXPECT_FLOAT_EQ(pcb.getTotalComponentPower(), 3.5f);
    // Mean height is component volume spread over the board's area: 4e-7 m3 over 0.1 x 0.1 = 0.01
    // m2 gives 4e-5 m.
    EXPECT_FLOAT_EQ(pcb.getComponentMeanHeight(0), 0.01f * 0.02f * 0.002f / 0.01f);
    // Coverage is a percentage: the bottom component's 1e-4 m2 on 0.01 m2 is 1.
    EXPECT_FLOAT_EQ(pcb.getComponentCoverage(1), 1.0f);

    // A board of zero width has no area to divide by. Both summaries must then give 0, not
    // infinity or NaN, although a component is present.
    GOPCB narrow(board(0, 100.0f, 0.1f, 0.0f), nullptr, nullptr, nullptr);
    PCBComponentRecord r = component(0.01f, 0.02f, 0.002f, 1.5f);
    narrow.addComponentFromRecord(r, nullptr, nullptr);
    EXPECT_FLOAT_EQ(narrow.getComponentMeanHeight(0), 0.0f);
    EXPECT_FLOAT_EQ(narrow.getComponentCoverage(0), 0.0f);
}

TEST_F(BoardWithParts, ABoardWithoutComponentsSummarisesToZero) {
    EXPECT_FLOAT_EQ(pcb.getTotalComponentPower(), 0.0f);
    EXPECT_FLOAT_EQ(pcb.getComponentMeanHeight(0), 0.0f);
    EXPECT_FLOAT_EQ(pcb.getComponentCoverage(1), 0.0f);
}

TEST_F(BoardWithParts, AddingAComponentKeepsItsIdentityAndWritesItBack) {
    PCBComponentRecord r = footprint(1.0f);
    // The field is 33 bytes long: 32 characters and the terminator.
    r.setText(cr::name, 33, "U1");
    r.setInt32(cr::lengthUnit, 3);
    EXPECT_EQ(pcb.addComponentFromRecord(r, nullptr, nullptr), 1);
    std::vector<PRJTransfObj*> members;
    pcb.getMembers(members);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_STREQ(members[0]->getName(), "U1");
    EXPECT_EQ(members[0]->getLengthUnit(), 3);
    ReferenceIdentity identity;
    members[0]->getIdentity(identity);
    // The record passed in now starts with the serial of the member made from it. Callers use that
    // serial to find the component again, as updateComponentFromRecord does.
    EXPECT_EQ(std::memcmp(r.data(), &identity.serial, 16), 0);
    auto* part = dynamic_cast<GOComponent*>(members[0]);
    EXPECT_EQ(part->getBoardDissipationMode(), 1);
}

TEST_F(BoardWithParts, UpdatingAnUnknownComponentChangesNothing) {
    GOComponent* part = add(footprint(1.0f));
    ASSERT_EQ(pcb.expand(), 1);
    // No member has this serial, so the call returns 0 and the power stays at 1.0.
    EXPECT_EQ(pcb.updateComponentFromRecord(qarserial(1, 2, 3, 4), footprint(9.0f), nullptr), 0);
    EXPECT_FLOAT_EQ(part->getPowerPerPackage(), 1.0f);
    ReferenceIdentity identity;
    part->getIdentity(identity);
    EXPECT_EQ(pcb.updateComponentFromRecord(identity.serial, footprint(9.0f), nullptr), 1);
    EXPECT_FLOAT_EQ(part->getPowerPerPackage(), 9.0f);
    // A successful update drops the board's expansion, because the primitives were built from the
    // old record. The next expand() builds them again.
    EXPECT_EQ(pcb.isExpanded(), 0u);
}

// ---- boxes and sizes ----

TEST_F(BoardWithParts, AConductingBoardWithoutSolidComponentsIsItsOwnBox) {
    const QARDoubleBox box = pcb.getLocalBox();
    // The expected value is the float 0.1f widened to double. The double literal 0.1 differs from
    // it by about 1.5e-9, far more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(box.xmax, 0.1f);
    EXPECT_DOUBLE_EQ(box.zmin, 0.0);
    EXPECT_NEAR(box.zmax, 0.0016, 1e-9);
}

// In mode 0 the record's thickness does not enter the box. The board lies in the plane z = 0,
// which matches the collapsed plate it expands into.
TEST(Board, ANonConductingBoardWithoutComponentsIsFlat) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    const QARDoubleBox box = pcb.getLocalBox();
    EXPECT_DOUBLE_EQ(box.zmin, 0.0);
    EXPECT_DOUBLE_EQ(box.zmax, 0.0);
}

TEST_F(BoardWithParts, SolidComponentsRaiseTheBoxOnTheirSide) {
    add(solid(1.0f), plastic.get());
    const QARDoubleBox box = pcb.getLocalBox();
    EXPECT_NEAR(box.zmax, 0.0016 + 0.002, 1e-7);
    // The same height asked for keeps the thickness.
    pcb.applySize(CGVector(0.2, 0.1, box.zmax - box.zmin));
    // applySize takes the extent of the whole box, components included. Of the 0.0036 asked for,
    // 0.002 belongs to the solid component, which leaves 0.0016 for the board.
    EXPECT_FLOAT_EQ(pcb.getLengthX0(), 0.2f);
    EXPECT_NEAR(pcb.getThicknessZ0(), 0.0016f, 1e-7);
    // Less than the components' height would leave no board: undone.
    pcb.applySize(CGVector(0.3, 0.1, 0.001));
    // 0.001 less the component's 0.002 is negative. The undo covers the whole request, so the
    // length of 0.3 from the same call is dropped too and the 0.2 set before remains.
    EXPECT_FLOAT_EQ(pcb.getLengthX0(), 0.2f);
    EXPECT_NEAR(pcb.getThicknessZ0(), 0.0016f, 1e-7);
    EXPECT_EQ(pcb.isValid(), 1u);
}

TEST_F(BoardWithParts, ACopyTakesTheRecordAndMembersButMakesItsOwnAttributes) {
    add(footprint(1.0f));
    ASSERT_EQ(pcb.expand(), 1);
    ASSERT_NE(pcb.getBoardMaterial(), nullptr);
    GOPCB copy(pcb);
    // The board material is made by expansion and belongs to one board. A copy starts without it,
    // so two boards never share the object.
    EXPECT_EQ(copy.getBoardMaterial(), nullptr);
    std::vector<PRJTransfObj*> members;
    copy.getMembers(members);
    EXPECT_EQ(members.size(), 1u);
    EXPECT_TRUE(copy.getStoredRecord() == pcb.getStoredRecord());
    // clone() returns a new heap object with a serial of its own, while the copy constructor keeps
    // the serial. Code that looks boards up by serial has to know which of the two was used.
    std::unique_ptr<PRJTransfObj> clone(pcb.clone());
    EXPECT_FALSE(clone->hasSameSerial(pcb));
    EXPECT_TRUE(copy.hasSameSerial(pcb));
}

TEST_F(BoardWithParts, AssigningTakesTheRecordAndAddsTheOtherBoardsMembers) {
    add(footprint(1.0f));
    ASSERT_EQ(pcb.expand(), 1);
    // Remembered so that the test can show that assignment leaves this object in place, even
    // though the record it was mixed for has been replaced.
    PRJMaterialP* mixed = pcb.getBoardMaterial();
    GOPCB other(board(0, 100.0f, 0.2f, 0.2f), nullptr, nullptr, nullptr);
    PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 1.0f);
    other.addComponentFromRecord(r, nullptr, nullptr);
    pcb = other;
    EXPECT_FLOAT_EQ(pcb.getLengthX0(), 0.2f);
    EXPECT_EQ(pcb.getBoardMaterial(), mixed);
    EXPECT_EQ(pcb.isExpanded(), 0u);
    std::vector<PRJTransfObj*> members;
    pcb.getMembers(members);
    // One member was here before and one came from the other board: assignment appends members and
    // does not replace the list.
    EXPECT_EQ(members.size(), 2u);
    // Assignment adds the source's members to the target's, so a board assigned to itself is a
    // case of its own: both lists are the same one.
    const GOPCB& same = pcb;
    pcb = same;
    EXPECT_FLOAT_EQ(pcb.getLengthX0(), 0.2f);
}

// ---- checks ----

struct CheckCase {
    const char* what;
    PCBRecord record;
    // Conductivity type of the dielectric. The cases below accept 0, while 1 and 2 are refused as
    // soon as the board is a real mixture.
    int dielectricType;
    bool withDielectric;
    bool withConductor;
    // Codes expected from the check list, in the order in which it reports them. Empty means that
    // the board is valid.
    std::vector<std::uint32_t> codes;
    // Message numbers expected in the log. They are numbered separately from the codes, as code 16
    // goes with message 21, and many failures log nothing.
    std::vector<int> messages;
};

// Builds a mode 3 record whose layers are all alike. Layers count from 1, and at most 32 are
// filled in even when the record claims more, so a count of 33 can be tested without writing a
// 33rd layer. The composition value starts at 0.
PCBRecord layered(int layers, float thickness, float coverage) {
    PCBRecord r = board(3, 0.0f);
    r.setInt32(pr::numberOfConductingLayers, layers);
    for (int i = 1; i <= std::min(layers, 32); ++i) {
        pr::setLayerThickness(r, i, thickness);
        pr::setLayerCoverage(r, i, coverage);
    }
    return r;
}

// Takes the record by value and returns the changed copy, so it can be used inside the table of
// cases. The offset is one of the pcbrecord field offsets and must name a float field.
PCBRecord with(PCBRecord r, std::size_t offset, float value) {
    r.setFloat(offset, value);
    return r;
}

class BoardChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BoardChecks, ValidationAndTheCheckListAgree) {
    const CheckCase& c = GetParam();
    auto dielectric = material("FR4", 1900.0f, 1200.0f, 0.3f, static_cast<std::uint32_t>(c.dielectricType));
    auto conductor = material("Copper", 8900.0f, 385.0f, 400.0f);
    // The log exists before the board does, so messages raised from construction onwards are
    // counted.
    MessageLog log;
    GOPCB pcb(c.record, c.withDielectric ? dielectric.get() : nullptr, c.withConductor ? conductor.get() : nullptr,
              nullptr);
    EXPECT_EQ(pcb.isValid(), c.codes.empty() ? 1u : 0u) << c.what;
    // Compared before problemsOf() runs, so the numbers come from construction and validation
    // alone.
    EXPECT_EQ(log.numbers(), c.messages) << c.what;
    EXPECT_EQ(problemsOf(pcb), c.codes) << c.what;
    for (const auto& entry : log.entries) {
        EXPECT_EQ(entry.group, 19000);
        EXPECT_EQ(entry.level, 1);
        EXPECT_EQ(entry.text, pcb.getName());
    }
}

// Most cases break one rule in an otherwise good record, so the expected list holds a single code.
// For the layers, 2 x 35e-6 fits into 0.0016, while one layer of 0.0032 does not and gives code
// 24. A dielectric of type 2 is accepted at a share of 0 but refused at 50, because the rule
// concerns mixing. NaN must fail the same way as a negative length, although comparisons with NaN
// are false.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoardChecks,
    ::testing::Values(
        CheckCase{"mode 3 without layers", layered(0, 0.0f, 0.0f), 0, true, true, {25}, {}},
        CheckCase{"mode 3 with 33 layers", layered(33, 1e-5f, 50.0f), 0, true, true, {25}, {}},
        CheckCase{"thin layers", layered(2, 35e-6f, 100.0f), 0, true, true, {}, {}},
        CheckCase{"layers twice the board", layered(1, 0.0032f, 100.0f), 0, true, true, {24}, {24}},
        CheckCase{"all conductor needs no dielectric", board(1, 100.0f), 0, false, true, {}, {}},
        CheckCase{"no conductor needs none", board(1, 0.0f), 2, true, false, {}, {}},
        CheckCase{"a mixed dielectric must be constant", board(1, 50.0f), 1, true, true, {16}, {21}},
        CheckCase{"an orthotropic dielectric", board(1, 50.0f), 2, true, true, {17}, {21}},
        CheckCase{"missing materials", board(1, 50.0f), 0, false, false, {15, 18}, {}},
        CheckCase{"negative length", with(board(1, 50.0f), pr::lengthX0, -1.0f), 0, true, true, {8}, {}},
        CheckCase{"zero width", with(board(0, 50.0f), pr::widthY0, 0.0f), 0, true, true, {9}, {}},
        CheckCase{"length no number", with(board(0, 50.0f), pr::lengthX0, std::nanf("")), 0, true, true, {8}, {}},
        CheckCase{"negative roughness", with(board(0, 50.0f), pr::topRoughnessHeight, -0.1f), 0, true, true, {10},
                  {}},
        CheckCase{"share above 100", board(0, 150.0f), 0, true, true, {13}, {}},
        CheckCase{"no thickness", with(board(1, 50.0f), pr::thicknessZ0, 0.0f), 0, true, true, {14}, {}},
        // 0.1 x 0.1 x 0.001 is 1e-5 m3: the mass must lie between 0.019 and 0.089 kg.
        CheckCase{"mass in range", with(board(2, 0.05f), pr::thicknessZ0, 0.001f), 0, true, true, {}, {}},
        CheckCase{"mass too low", with(board(2, 0.018f), pr::thicknessZ0, 0.001f), 0, true, true, {22}, {22}},
        CheckCase{"mass too high", with(board(2, 0.09f), pr::thicknessZ0, 0.001f), 0, true, true, {22}, {22}}));

TEST(BoardChecks, EqualDensitiesCannotFixTheComposition) {
    auto a = material("A", 2000.0f, 1000.0f, 1.0f);
    // The densities differ by 0.1 in 2000. In mode 2 the composition follows from the mass by way
    // of that difference, so values this close count as equal.
    auto b = material("B", 2000.1f, 1000.0f, 2.0f);
    MessageLog log;
    GOPCB pcb(board(2, 0.02f), a.get(), b.get(), nullptr);
    EXPECT_EQ(pcb.isValid(), 0u);
    EXPECT_EQ(log.numbers(), std::vector<int>{23});
    // At 1.6e-5 m3 both materials weigh about 0.032 kg, so a mass of 0.02 is out of range as well.
    // Just the density code appears: without usable limits there is no range to compare with.
    EXPECT_EQ(problemsOf(pcb), std::vector<std::uint32_t>{21});
    double low = 0.0, high = 0.0;
    EXPECT_FALSE(pcb.getBoardMassLimits(low, high));
}

TEST(BoardChecks, ALayeredBoardOfNoVolumeKeepsItsShareAndFails) {
    PCBRecord r = layered(1, 35e-6f, 100.0f);
    // 12 differs from the 0 that layered() leaves, so finding it again proves that the value was
    // kept. Averaging the layers over a board of length 0 would divide zero by zero.
    r.setFloat(pr::compositionValue, 12.0f);
    r.setFloat(pr::lengthX0, 0.0f);
    GOPCB pcb(r, nullptr, nullptr, nullptr);
    EXPECT_EQ(pcb.isValid(), 0u);
    EXPECT_FLOAT_EQ(pcb.getCompositionValue(), 12.0f);
    EXPECT_TRUE(std::isfinite(pcb.getCompositionValue()));
}

TEST(BoardChecks, AnInvalidMemberInvalidatesTheBoard) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    PCBComponentRecord broken = footprint(1.0f);
    broken.setFloat(cr::heightZ0, 0.0f);
    // 0 reports an invalid component, but it has joined the board all the same. That is why the
    // board now lists code 1 and refuses to expand.
    EXPECT_EQ(pcb.addComponentFromRecord(broken, nullptr, nullptr), 0);
    EXPECT_EQ(problemsOf(pcb), std::vector<std::uint32_t>{1});
    EXPECT_EQ(pcb.expand(), 0);
}

TEST(BoardPower, ADeactivatedBoardIsAnnouncedAndCountsOnce) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 2.0f);
    pcb.addComponentFromRecord(r, nullptr, nullptr);
    std::map<qarserial, std::pair<double, bool>> seen;
    // Starting from 1.0 shows that the power is added to the total and does not overwrite it: 1.0
    // + 2.0 = 3.0.
    double total = 1.0;
    EXPECT_TRUE(pcb.getPowerValue(total, seen));
    EXPECT_DOUBLE_EQ(total, 3.0);
    // The map remembers the serials already counted. With the same map the second call adds
    // nothing and returns false.
    EXPECT_FALSE(pcb.getPowerValue(total, seen));
    EXPECT_DOUBLE_EQ(total, 3.0);

    pcb.setName("Main");
    pcb.setDeactivated(1);
    // A new map is needed here, since the old one would make the call return false whether the
    // board were active or not.
    std::map<qarserial, std::pair<double, bool>> fresh;
    double none = 0.0;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(pcb.getPowerValue(none, fresh));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "PCB De-Activated <Main>\n");
    EXPECT_DOUBLE_EQ(none, 0.0);
}

// ---- expansion ----

TEST_F(BoardWithParts, AConductingBoardWithoutComponentsIsOneSolidOfMixedMaterial) {
    ASSERT_EQ(pcb.expand(), 1);
    const auto children = childrenOf(pcb);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_STREQ(children[0]->getName(), "ConductingBoard");
    EXPECT_EQ(children[0]->getAttribute(2, 0), pcb.getBoardMaterial());
    // In the plane the two materials conduct side by side: 0.5 x 400 + 0.5 x 0.3 = 200.15.
    EXPECT_NEAR(pcb.getInPlaneConductivity(), 200.15f, 1e-3);
    // Through the thickness they lie in series: 1 / (0.00125 + 1.66667) is about 0.5996. Two
    // different values are why the material below has conductivity type 2.
    EXPECT_NEAR(pcb.getNormalConductivity(), 1.0f / (0.5f / 400.0f + 0.5f / 0.3f), 1e-6);
    EXPECT_STREQ(pcb.getBoardMaterial()->getName(), "BoardMaterial");
    EXPECT_EQ(pcb.getBoardMaterial()->getConductivityType(), 2u);
    EXPECT_EQ(pcb.expand(), 1);
    // The same pointers come back: expanding an expanded board builds nothing new, so pointers to
    // its children stay usable.
    EXPECT_EQ(childrenOf(pcb), children);
}

TEST(BoardExpansion, ANonConductingBoardIsOneCollapsedPlate) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    ASSERT_EQ(pcb.expand(), 1);
    const auto children = childrenOf(pcb);
    ASSERT_EQ(children.size(), 1u);
    auto* plate = dynamic_cast<PRJPCBPrimitiveCuboid*>(children[0]);
    ASSERT_NE(plate, nullptr);
    EXPECT_STREQ(plate->getName(), "NonConductingBoard");
    // The plate has no thickness of its own, in keeping with the flat box of a mode 0 board.
    EXPECT_EQ(plate->getCollapsedTo(), 1);
    EXPECT_EQ(plate->getPCBPrimitive(), pcb.getPCBPrimitiveAttribute());
    EXPECT_FLOAT_EQ(pcb.getPCBPrimitiveAttribute()->getRoughnessHeight(0), 0.1f);
}

TEST(BoardExpansion, AModeWithNoMeaningBuildsOnlyTheSources) {
    GOPCB pcb(board(7, 100.0f), nullptr, nullptr, nullptr);
    PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 1.0f);
    pcb.addComponentFromRecord(r, nullptr, nullptr);
    // Mode 7 gives neither a solid nor a plate, yet expansion succeeds and the component's power
    // still becomes a source.
    ASSERT_EQ(pcb.expand(), 1);
    const auto children = childrenOf(pcb);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_STREQ(children[0]->getName(), "TopSmearedSource");
}

TEST_F(BoardWithParts, SmearedPowerBecomesSourcesInFrontOfTheBoard) {
    add(component(0.01f, 0.01f, 0.01f, 1.0f));
    PCBComponentRecord under = component(0.01f, 0.01f, 0.01f, 2.0f);
    under.setInt32(cr::sideOfBoard, 1);
    add(under);
    GOComponent* off = add(component(0.01f, 0.01f, 0.01f, 5.0f));
    off->setDeactivated(1);
    ASSERT_EQ(pcb.expand(), 1);
    const auto children = childrenOf(pcb);
    // The order is fixed: the board itself, then the bottom source, then the top one. The 5 W
    // component is deactivated and contributes nothing.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_STREQ(children[0]->getName(), "ConductingBoard");
    EXPECT_STREQ(children[1]->getName(), "BottomSmearedSource");
    EXPECT_STREQ(children[2]->getName(), "TopSmearedSource");
    // Index 0 is the top side and 1 the bottom. Each source carries the sum of the power smeared
    // on its side.
    EXPECT_FLOAT_EQ(pcb.getSideSource(0)->getVariableValue(PRJSourceP::temperatureCode), 1.0f);
    EXPECT_FLOAT_EQ(pcb.getSideSource(1)->getVariableValue(PRJSourceP::temperatureCode), 2.0f);
    auto* top = dynamic_cast<PRJSourceCuboid*>(children[2]);
    EXPECT_NEAR(top->getParentBox().zmin, 0.0016, 1e-9);
    EXPECT_EQ(top->getSide(), 0);
    EXPECT_EQ(dynamic_cast<PRJSourceCuboid*>(children[1])->getSide(), 1);
}

// A footprint makes its own source under board mode 1 and leaves no power for the board, so the
// board's solid is the one child. A source of zero power is not created.
TEST_F(BoardWithParts, AComponentWithNoSmearedPowerMakesNoSource) {
    add(footprint(1.0f));
    ASSERT_EQ(pcb.expand(), 1);
    EXPECT_EQ(pcb.getChildCount(), 1u);
}

struct ShareCase {
    float share;
    float inPlane;
    float normal;
};

TEST(BoardMaterial, AnEndOfTheRangeCopiesOneMaterialWhole) {
    auto fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f, 1);
    auto copper = material("Copper", 8900.0f, 385.0f, 400.0f);
    // At a share of 0 the dielectric is taken over as it is, including type 1, which a mixture
    // would refuse.
    GOPCB none(board(1, 0.0f), fr4.get(), copper.get(), nullptr);
    ASSERT_EQ(none.expand(), 1);
    EXPECT_EQ(none.getBoardMaterial()->getConductivityType(), 1u);
    EXPECT_FLOAT_EQ(none.getBoardMaterial()->getDensity(), 1900.0f);
    EXPECT_STREQ(none.getBoardMaterial()->getName(), "BoardMaterial");
    // At 100 no dielectric is needed, so a null pointer is valid. The result is still a separate
    // object with its own name and serial, not the copper passed in.
    GOPCB all(board(1, 100.0f), nullptr, copper.get(), nullptr);
    ASSERT_EQ(all.expand(), 1);
    EXPECT_FLOAT_EQ(all.getBoardMaterial()->getDensity(), 8900.0f);
    EXPECT_FALSE(all.getBoardMaterial()->hasSameSerial(*copper));
}

TEST(BoardMaterial, ALayeredBoardMixesItsLayersInSeriesAndInParallel) {
    auto fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    auto copper = material("Copper", 8900.0f, 385.0f, 385.0f);
    PCBRecord r = layered(1, 35e-6f, 100.0f);
    GOPCB pcb(r, fr4.get(), copper.get(), nullptr);
    ASSERT_EQ(pcb.isValid(), 1u);
    const float t = 35e-6f, T = 0.0016f;
    // Side by side: (0.001565 x 0.3 + 0.000035 x 385) / 0.0016 is about 8.72.
    EXPECT_NEAR(pcb.getLayeredInPlaneConductivity(0.3f, 385.0f), ((T - t) * 0.3f + t * 385.0f) / T, 1e-4);
    // In series: 0.0016 / (0.000035 / 385 + 0.001565 / 0.3) is about 0.307, hardly more than the
    // dielectric alone.
    EXPECT_NEAR(pcb.getLayeredNormalConductivity(0.3f, 385.0f), T / (t / 385.0f + (T - t) / 0.3f), 1e-5);
    ASSERT_EQ(pcb.expand(), 1);
    EXPECT_NEAR(pcb.getInPlaneConductivity(), ((T - t) * 0.3f + t * 385.0f) / T, 1e-4);
    pr::setLayerCoverage(r, 1, 0.0f);
    GOPCB bare(r, fr4.get(), copper.get(), nullptr);
    // A layer with coverage 0 keeps its thickness but counts with a conductivity of 0.025, not
    // with the dielectric's 0.3. The result falls to about 0.242.
    EXPECT_NEAR(bare.getLayeredNormalConductivity(0.3f, 385.0f), T / (t / 0.025f + (T - t) / 0.3f), 1e-5);
}

TEST(BoardMaterial, AMaterialRemovedAfterValidationLeavesNoPrimitives) {
    auto fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    auto copper = material("Copper", 8900.0f, 385.0f, 400.0f);
    GOPCB pcb(board(1, 50.0f), fr4.get(), copper.get(), nullptr);
    PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 1.0f);
    pcb.addComponentFromRecord(r, nullptr, nullptr);
    ASSERT_EQ(pcb.isValid(), 1u);
    // Detaches through the table, not through the board, after validation has passed. Expansion
    // must notice the gap itself and leave nothing half built, not even the source for the
    // component's 1 W.
    pcb.attachmentTable().detach("material", "conductor");
    EXPECT_EQ(pcb.expand(), 0);
    EXPECT_EQ(pcb.getChildCount(), 0u);
    EXPECT_EQ(pcb.isExpanded(), 0u);
}

// Counts primitives by type. Each overload matches one concrete class, so a visit dispatched to
// the wrong type shows up as a wrong count.
class PrimitiveCounter : public QARVisitor {
public:
    void visit(PRJSourceCuboid*) override { ++sources; }
    void visit(PRJSolidCuboid*) override { ++solids; }
    void visit(PRJPCBPrimitiveCuboid*) override { ++plates; }
    int sources = 0, solids = 0, plates = 0;
};

TEST(BoardVisits, SourcesAreVisitedOnlyWhenComponentHeightsAreKeyPoints) {
    for (std::uint32_t keypoints : {0u, 1u}) {
        PCBRecord r = board(0, 100.0f);
        r.setUInt32(pr::keypointComponentHeight, keypoints);
        GOPCB pcb(r, nullptr, nullptr, nullptr);
        PCBComponentRecord c = component(0.01f, 0.01f, 0.01f, 1.0f);
        pcb.addComponentFromRecord(c, nullptr, nullptr);
        PrimitiveCounter counter;
        // There is no expand() before this call: acceptPrimitives builds the children itself,
        // which is why childrenOf() finds the plate afterwards.
        pcb.acceptPrimitives(counter);
        EXPECT_EQ(counter.sources, keypoints ? 1 : 0);
        EXPECT_EQ(counter.plates, 1);
        auto* plate = dynamic_cast<PRJPCBPrimitiveCuboid*>(childrenOf(pcb).front());
        EXPECT_EQ(plate->getSideFlag(0), static_cast<int>(keypoints));
    }
}

class MemberCounter : public QARVisitor {
public:
    void visit(GOPCB*) override { ++entries; }
    void endVisit(GOPCB*) override { ++exits; }
    void visit(GOComponent*) override { ++components; }
    // The board asks the visitor which members to show. Mode 0 gives all of them, mode 1 leaves
    // out the deactivated ones.
    int getTraversalMode() override { return mode; }
    int mode = 0, entries = 0, exits = 0, components = 0;
};

TEST(BoardVisits, AVisitorSeesTheBoardAndItsActiveMembers) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) {
        PCBComponentRecord c = component(0.01f, 0.01f, 0.01f, 1.0f);
        pcb.addComponentFromRecord(c, nullptr, nullptr);
    }
    std::vector<PRJTransfObj*> members;
    pcb.getMembers(members);
    members[1]->setDeactivated(1);
    MemberCounter all;
    pcb.accept(all);
    EXPECT_EQ(all.components, 3);
    MemberCounter active;
    active.mode = 1;
    pcb.accept(active);
    EXPECT_EQ(active.components, 2);
    // The board is entered and left once, however many members it has.
    EXPECT_EQ(active.entries, 1);
    EXPECT_EQ(active.exits, 1);
}

TEST_F(BoardWithParts, TheBoardsRadiationReachesItsComponents) {
    GOComponent* part = add(footprint(1.0f));
    PRJRadiationP::Record r;
    r.setText(16, 33, "Radiating");
    // A local that is destroyed before the fixture's board. Both the board and the component must
    // have let go of it by then, which the use count of 0 at the end confirms.
    PRJRadiationP radiation(r);
    ASSERT_TRUE(pcb.attachAttribute(&radiation, 0));
    ASSERT_EQ(pcb.expand(), 1);
    EXPECT_EQ(part->getAttribute(8, 0), &radiation);
    ASSERT_TRUE(pcb.detachAttribute(8, 0));
    // Marks the board as not expanded, so that the next expand() runs in full and takes the
    // radiation off the component again.
    pcb.setExpanded(0);
    ASSERT_EQ(pcb.expand(), 1);
    EXPECT_EQ(part->getAttribute(8, 0), nullptr);
    EXPECT_EQ(radiation.getUseCount(), 0);
}

// ---- flattened assembly ----

TEST(BoardAssembly, ANonConductingBoardHasNoFlattenedForm) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    AssemblyConversion out;
    pcb.buildAssembly(out);
    EXPECT_EQ(out.assembly, nullptr);
    EXPECT_EQ(out.count, 0u);
    // buildAssembly expands the board on the way, even when there is nothing to hand out.
    EXPECT_EQ(pcb.isExpanded(), 1u);
}

TEST_F(BoardWithParts, AConductingBoardFlattensIntoItsSolidWithACopyOfItsMaterial) {
    AssemblyConversion out;
    pcb.buildAssembly(out);
    ASSERT_NE(out.assembly, nullptr);
    ASSERT_EQ(out.count, 1u);
    const auto children = childrenOf(*out.assembly);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->getAttribute(2, 0), out.attributes[0]);
    // The assembly gets a copy of the material and can therefore outlive the board's own.
    EXPECT_NE(out.attributes[0], pcb.getBoardMaterial());
    EXPECT_TRUE(out.assembly->hasSameSerial(pcb));
    // The caller owns both parts of the result. The assembly goes first, because its children
    // still refer to the attributes.
    delete out.assembly;
    for (PRJProperty* attribute : out.attributes) delete attribute;
}

TEST_F(BoardWithParts, FootprintsOfEqualPowerShareOneSource) {
    add(footprint(1.0f));
    PCBComponentRecord second = footprint(1.0f);
    second.setFloat(cr::positionX, 0.05f);
    add(second);
    add(component(0.01f, 0.01f, 0.01f, 3.0f));  // smeared: only the top source
    AssemblyConversion out;
    pcb.buildAssembly(out);
    ASSERT_NE(out.assembly, nullptr);
    // The board's material, its top source and one of the two footprints'.
    EXPECT_EQ(out.count, 3u);
    std::vector<PRJTransfObj*> top = childrenOf(*out.assembly);
    // The board's solid, the top source and one sub-assembly for each footprint. The smeared
    // component has no child of its own.
    ASSERT_EQ(top.size(), 4u);
    PRJProperty* one = childrenOf(*static_cast<PRJComposite*>(top[2]))[0]->getAttribute(6, 0);
    PRJProperty* other = childrenOf(*static_cast<PRJComposite*>(top[3]))[0]->getAttribute(6, 0);
    EXPECT_EQ(one, other);
    EXPECT_NE(top[1]->getAttribute(6, 0), one);
    // The footprint's position is carried by the sub-assembly's transform: positionX of 0.05 moves
    // its origin there.
    EXPECT_NEAR(top[3]->getRelativeTransform().applyToPoint(CGVector(0, 0, 0)).x, 0.05, 1e-7);
    delete out.assembly;
    for (PRJProperty* attribute : out.attributes) delete attribute;
}

// ---- file reference ----

class Relocator : public FileReferenceHandler {
public:
    // Overwrites the path even when the answer is false, so a board that ignored the answer would
    // be caught storing it.
    bool relocate(std::string& path) override {
        ++calls;
        path = replacement;
        return answer;
    }
    std::string replacement;
    bool answer = true;
    int calls = 0;
};

TEST(BoardFile, TheHostMayMoveTheBoardsFileWithinItsField) {
    PCBRecord r = board(0, 100.0f);
    r.setUInt32(pr::hasFileReference, 1);
    GOPCB pcb(r, nullptr, nullptr, nullptr);
    // The record has a file reference, but no handler is installed, so there is nobody to ask and
    // the result is 0.
    EXPECT_EQ(pcb.relocateFileReference(), 0);
    Relocator host;
    FileReferenceHandler::install(&host);
    host.replacement = "D:/boards/main.csv";
    EXPECT_EQ(pcb.relocateFileReference(), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(pcb.getStoredRecord().data() + pr::filePath), "D:/boards/main.csv");
    host.replacement = std::string(256, 'x');
    // A path of 256 characters is not stored and the earlier one stays whole, with no truncation.
    // The result is still 1.
    EXPECT_EQ(pcb.relocateFileReference(), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(pcb.getStoredRecord().data() + pr::filePath), "D:/boards/main.csv");
    FileReferenceHandler::install(nullptr);
    GOPCB none(board(0, 100.0f), nullptr, nullptr, nullptr);
    FileReferenceHandler::install(&host);
    EXPECT_EQ(none.relocateFileReference(), 0);
    FileReferenceHandler::install(nullptr);
    // The two calls are those for the first board. A board without a file reference never reaches
    // the handler.
    EXPECT_EQ(host.calls, 2);
}

TEST(BoardRecord, AnUnterminatedFilePathIsReadWithinItsField) {
    PCBRecord r = board(0, 100.0f);
    r.setUInt32(pr::hasFileReference, 1);
    // Fills the field to its last byte and leaves no terminator. The path must be read by the
    // field's length, as a plain C string read would run on into whatever follows.
    std::memset(r.data() + pr::filePath, 'p', pr::filePathField);
    GOPCB pcb(r, nullptr, nullptr, nullptr);
    Relocator host;
    host.answer = false;
    FileReferenceHandler::install(&host);
    EXPECT_EQ(pcb.relocateFileReference(), 0);
    FileReferenceHandler::install(nullptr);
    EXPECT_EQ(host.calls, 1);
}

}  // namespace

namespace {

TEST(BoardRecord, AComponentRecordWithAnUnterminatedNameGivesABoundedName) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 1.0f);
    // 40 bytes run past the 33-byte name field, so no terminator is left inside it.
    std::memset(r.data() + cr::name, 'C', 40);
    std::memset(r.data() + cr::material, 0x7F, 52);
    pcb.addComponentFromRecord(r, nullptr, nullptr);
    std::vector<PRJTransfObj*> members;
    pcb.getMembers(members);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(std::string(members[0]->getName()), std::string(32, 'C'));
    // The terminator is written back into the caller's record, which makes its name field readable
    // as a string afterwards.
    EXPECT_EQ(r.data()[cr::name + 32], 0);
}

TEST(BoardRecord, ARecordOfNoNumbersIsInvalidAndBuildsNothing) {
    PCBRecord r = board(1, std::nanf(""));
    r.setFloat(pr::thicknessZ0, std::nanf(""));
    auto fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    auto copper = material("Copper", 8900.0f, 385.0f, 400.0f);
    GOPCB pcb(r, fr4.get(), copper.get(), nullptr);
    EXPECT_EQ(pcb.isValid(), 0u);
    EXPECT_EQ(pcb.expand(), 0);
    // The extra parentheses keep the macro from splitting the braced list at its comma. NaN gives
    // 12 for the composition value, where 150 gave 13.
    EXPECT_EQ(problemsOf(pcb), (std::vector<std::uint32_t>{12, 14}));
    AssemblyConversion out;
    pcb.buildAssembly(out);
    EXPECT_EQ(out.assembly, nullptr);
}

}  // namespace
