/*
 * Checks GOComponent, a pattern of equal packages on a board, mostly on its own and without a
 * parent board. A record and an optional material go in, setBoardDissipation supplies what a board
 * would otherwise set, and expand() turns the result into sources or solid blocks that the tests
 * inspect. Whether the component is modelled explicitly, is solid or is lumped decides which
 * primitives appear, and the board mode and side decide where its power goes. The Seating tests
 * add a real board, because placement needs its thickness.
 */
#include <cmath>
#include <limits>
#include <functional>

#include <gtest/gtest.h>

#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "tests/smartparts/pcb/PcbFixtures.h"

namespace cr = componentrecord;
using namespace pcbtest;

namespace {

TEST(Component, ADefaultComponentIsOneValidPackageAppliedOverTheBoard) {
    GOComponent part;
    EXPECT_EQ(part.getNumberInX0(), 1);
    EXPECT_EQ(part.getNumberInY0(), 1);
    EXPECT_FLOAT_EQ(part.getLengthX0(), 0.1f);
    EXPECT_FLOAT_EQ(part.getHeightZ0(), 0.1f);
    EXPECT_FALSE(part.isModelledExplicitly());
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(part.getStatus(), 5);
    // 40 is the one child type that a board accepts.
    EXPECT_EQ(part.getObjectType(), 40);
}

TEST(Component, TheIdentityConstructorTakesTheSerialAndAnUnterminatedName) {
    ReferenceIdentity identity;
    identity.serial = qarserial(7, 0, 0, 0).reversed();
    // Fills the whole name field and leaves no terminator, so the constructor has to stop at 32
    // characters by itself.
    std::memset(identity.name, 'N', sizeof identity.name);
    GOComponent part(identity);
    EXPECT_EQ(std::string(part.getName()), std::string(32, 'N'));
    ReferenceIdentity back;
    part.getIdentity(back);
    EXPECT_TRUE(back.serial == identity.serial);
}

// One row of the rule table. The change is applied to a valid component, so the codes listed come
// from that change together with the board mode and percentage.
struct ProblemCase {
    const char* what;
    std::function<void(PCBComponentRecord&)> change;
    int boardMode;
    float percentage;
    std::vector<std::uint32_t> codes;
};

class ComponentProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ComponentProblems, ListsTheCodesOfEveryFailedRule) {
    const ProblemCase& c = GetParam();
    PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 1.0f);
    c.change(r);
    GOComponent part(r, nullptr);
    // These two values come from the board and are not in the record, so they are set before the
    // component is checked.
    part.setBoardDissipation(c.boardMode, c.percentage);
    EXPECT_EQ(part.isValid(), c.codes.empty() ? 1u : 0u) << c.what;
    EXPECT_EQ(problemsOf(part), c.codes) << c.what;
}

// The codes are compared in reporting order, which is not numerical: 13 comes before 6 and 8. The
// pitch matters only when there is more than one package: 0.01 long at a pitch of 0.005 fails with
// three packages and passes with one. The percentage is checked under board mode 0 and ignored
// under mode 1. NaN and infinity are both refused as sizes.
INSTANTIATE_TEST_SUITE_P(
    Rules, ComponentProblems,
    ::testing::Values(
        ProblemCase{"valid", [](PCBComponentRecord&) {}, 1, 0.0f, {}},
        ProblemCase{"solid without material", [](PCBComponentRecord& r) { r.setInt32(cr::solidComponent, 1); }, 0,
                    50.0f, {13}},
        ProblemCase{"pattern longer than its pitch",
                    [](PCBComponentRecord& r) {
                        r.setInt32(cr::numberInX0, 3);
                        r.setFloat(cr::pitchInX0, 0.005f);
                    },
                    1, 0.0f, {11}},
        ProblemCase{"a single package needs no pitch",
                    [](PCBComponentRecord& r) { r.setFloat(cr::pitchInX0, 0.001f); }, 1, 0.0f, {}},
        ProblemCase{"percentage above 100 under mode 0", [](PCBComponentRecord&) {}, 0, 150.0f, {1}},
        ProblemCase{"percentage ignored under mode 1", [](PCBComponentRecord&) {}, 1, 150.0f, {}},
        ProblemCase{"no counts, no sizes, negative power",
                    [](PCBComponentRecord& r) {
                        r.setInt32(cr::numberInX0, 0);
                        r.setInt32(cr::numberInY0, -2);
                        r.setFloat(cr::heightZ0, 0.0f);
                        r.setFloat(cr::power, -1.0f);
                    },
                    1, 0.0f, {2, 5, 9, 10}},
        ProblemCase{"sizes that are no numbers",
                    [](PCBComponentRecord& r) {
                        r.setFloat(cr::lengthX0, std::nanf(""));
                        r.setFloat(cr::widthY0, std::numeric_limits<float>::infinity());
                    },
                    1, 0.0f, {3, 4}},
        ProblemCase{"negative junction resistances of a solid block",
                    [](PCBComponentRecord& r) {
                        r.setInt32(cr::modelledExplicitly, 1);
                        r.setInt32(cr::solidComponent, 1);
                        r.setFloat(cr::junctionBoardResistance, -1.0f);
                        r.setFloat(cr::junctionCaseTopResistance, -1.0f);
                    },
                    1, 0.0f, {13, 6, 8}}));

TEST(Component, ACheckOfAValidComponentListsNothing) {
    GOComponent part(component(0.01f, 0.01f, 0.01f, 1.0f), nullptr);
    // 77 is a marker: finding it unchanged shows that a valid component writes no code there.
    std::vector<std::uint32_t> list(4, 77);
    EXPECT_EQ(part.checkData(list), 0);
    EXPECT_EQ(list[1], 77u);
}

TEST(Component, BoardDissipationThatDoesNotChangeKeepsTheExpansion) {
    GOComponent part(footprint(1.0f), nullptr);
    part.setBoardDissipation(0, 25.0f);
    ASSERT_EQ(part.expand(), 1);
    // In single precision 1 + 1e-8 rounds to 1, so this passes 25 again and the primitives are
    // kept. The result is 1 here and after a real change alike, so it does not tell whether the
    // expansion was dropped.
    EXPECT_EQ(part.setBoardDissipation(0, 25.0f * (1.0f + 1e-8f)), 1);
    EXPECT_EQ(part.isExpanded(), 1u);
    EXPECT_EQ(part.setBoardDissipation(1, 25.0f), 1);
    EXPECT_EQ(part.isExpanded(), 0u);
}

// One combination of board mode, explicit modelling and board side, with the watts that the board
// itself has to place on that side.
struct SidePowerCase {
    int mode;
    int explicitly;
    int side;
    float expected;
};

TEST(Component, TheBoardTakesItsShareOfThePowerBySide) {
    // 2 W on the top side, 25 % dissipated on the component's own side.
    const SidePowerCase cases[] = {
        {1, 1, 0, 0.0f}, {1, 0, 0, 2.0f}, {1, 0, 1, 0.0f}, {0, 0, 0, 0.5f},
        {0, 0, 1, 1.5f}, {0, 1, 0, 0.0f}, {0, 1, 1, 1.5f},
    };
    // Under mode 1 a smeared component gives the board all 2 W on its own side, and an explicit
    // one gives none. Under mode 0 the split is 25 % of 2 W = 0.5 on the component's side and 1.5
    // on the other. An explicit component emits the 0.5 itself, so the board gets 0 there and
    // still 1.5 opposite.
    for (const SidePowerCase& c : cases) {
        PCBComponentRecord r = component(0.01f, 0.01f, 0.01f, 2.0f);
        r.setInt32(cr::modelledExplicitly, c.explicitly);
        GOComponent part(r, nullptr);
        part.setBoardDissipation(c.mode, 25.0f);
        EXPECT_FLOAT_EQ(part.getBoardSidePower(c.side), c.expected)
            << c.mode << " " << c.explicitly << " " << c.side;
    }
}

TEST(Component, TheRotationAngleStaysBelowAFullTurn) {
    // Start angle, turn and expected sum. Whole turns are removed but the sign stays: 370 becomes
    // 10, 7200.5 loses twenty turns, and -30 is not changed into 330.
    const double cases[][3] = {{20, 350, 10}, {0, 360, 0}, {0, -30, -30}, {0, 7200.5, 0.5}};
    for (const auto& c : cases) {
        GOComponent part;
        part.addRotationAngle(c[0]);
        part.addRotationAngle(c[1]);
        EXPECT_NEAR(part.getRotationAngle(), c[2], 1e-9) << c[0] << " + " << c[1];
    }
    GOComponent part;
    part.addRotationAngle(45.0);
    // The remainder of an infinite angle is NaN, which would spoil each later sum. Turns that are
    // not finite are therefore ignored and 45 remains.
    part.addRotationAngle(std::numeric_limits<double>::infinity());
    part.addRotationAngle(std::nan(""));
    EXPECT_DOUBLE_EQ(part.getRotationAngle(), 45.0);
}

TEST(Component, TheRecordCarriesTheMaterialsIdentityOrZeroes) {
    PCBComponentRecord r = solid(1.0f);
    // 49 bytes cover the 16-byte serial and the 33-byte name, so old contents would show if the
    // record were not cleared.
    std::memset(r.data() + cr::material, 0xAB, 49);
    GOComponent bare(r, nullptr);
    const PCBComponentRecord& out = bare.getRecord();
    // Checks the serial and the first byte of the name, which is enough for the name to read as
    // empty.
    for (std::size_t i = cr::material; i <= cr::material + 16; ++i) EXPECT_EQ(out.data()[i], 0) << i;

    auto plastic = material("Plastic", 1200.0f, 1000.0f, 0.2f);
    GOComponent part(r, plastic.get());
    const PCBComponentRecord& withMaterial = part.getRecord();
    EXPECT_STREQ(reinterpret_cast<const char*>(withMaterial.data() + cr::material + 16), "Plastic");
    EXPECT_STREQ(reinterpret_cast<const char*>(withMaterial.data() + cr::name), part.getName());
}

class Seating : public ::testing::Test {
protected:
    // Hands the new component to the board, which owns it from then on, and only then seats it:
    // placeOnBoard needs the parent to know the board's thickness. The material is passed for
    // solid records alone.
    GOComponent* place(const PCBComponentRecord& r) {
        auto* part = new GOComponent(r, r.getInt32(cr::solidComponent) ? plastic.get() : nullptr);
        board.addMember(part);
        part->placeOnBoard();
        return part;
    }
    std::unique_ptr<PRJMaterialP> plastic = material("Plastic", 1200.0f, 1000.0f, 0.2f);
    // The member hides the helper function of the same name, hence the pcbtest:: in front of the
    // call.
    GOPCB board{pcbtest::board(2, 0.05f), nullptr, nullptr, nullptr};
};

TEST_F(Seating, AComponentSitsOnTheSideOfTheBoardItBelongsTo) {
    PCBComponentRecord top = solid(1.0f);
    top.setFloat(cr::positionX, 0.02f);
    top.setFloat(cr::positionY, 0.03f);
    GOComponent* upper = place(top);
    PCBComponentRecord bottom = solid(1.0f);
    bottom.setInt32(cr::sideOfBoard, 1);
    GOComponent* lower = place(bottom);
    // The components are solid blocks only on a board that takes no power.
    upper->setBoardDissipation(1, 0.0f);
    lower->setBoardDissipation(1, 0.0f);
    // Placed again because the earlier placement in place() was done before the dissipation
    // settings changed.
    upper->placeOnBoard();
    lower->placeOnBoard();
    const QARDoubleBox a = upper->getParentBox();
    EXPECT_NEAR(a.xmin, 0.02, 1e-7);
    EXPECT_NEAR(a.ymin, 0.03, 1e-7);
    // On the top side the block stands on the board's upper face, at the board's thickness of
    // 0.0016.
    EXPECT_NEAR(a.zmin, 0.0016, 1e-7);
    const QARDoubleBox b = lower->getParentBox();
    // On the bottom side the block hangs below z = 0, so its height of 0.002 runs from -0.002 up
    // to 0.
    EXPECT_NEAR(b.zmin, -0.002, 1e-7);
    EXPECT_NEAR(b.zmax, 0.0, 1e-7);
}

TEST_F(Seating, AQuarterTurnAboutTheNormalSwapsLengthAndWidth) {
    PCBComponentRecord r = footprint(1.0f);
    r.setFloat(cr::positionX, 0.05f);
    r.setFloat(cr::positionY, 0.05f);
    GOComponent* part = place(r);
    part->rotateAboutAxis(CGVector(0, 0, 1), CGVector(0.05, 0.05, 0), 90.0);
    EXPECT_FLOAT_EQ(part->getLengthX0(), 0.02f);
    EXPECT_FLOAT_EQ(part->getWidthY0(), 0.01f);
    // The turn has been absorbed by swapping the sizes, so the transform has no rotation left and
    // the x axis still points along x. Applying both would turn the component twice.
    const CGVector x = part->getRelativeTransform().applyToVector(CGVector(1, 0, 0));
    EXPECT_NEAR(x.x, 1.0, 1e-12);
    EXPECT_NEAR(x.y, 0.0, 1e-12);
    // The turn about (0.05, 0.05) puts the low corner at x = 0.05 - 0.02.
    EXPECT_NEAR(part->getStoredRecord().getFloat(cr::positionX), 0.03f, 1e-6);
    EXPECT_NEAR(part->getStoredRecord().getFloat(cr::positionY), 0.05f, 1e-6);
    EXPECT_EQ(part->isValid(), 1u);
}

TEST_F(Seating, ASwapThatBreaksThePatternLeavesTheComponentInvalid) {
    // Two packages 0.01 long at a pitch of 0.015: after the turn the
    // packages are 0.02 long, longer than the pitch.
    PCBComponentRecord r = footprint(1.0f, 2, 1, 0.015f);
    GOComponent* part = place(r);
    ASSERT_EQ(part->isValid(), 1u);
    part->rotate('z', 90.0);
    EXPECT_FLOAT_EQ(part->getLengthX0(), 0.02f);
    // Unlike applySize, which undoes a size it cannot accept, the rotation stays in force and the
    // component reports code 11.
    EXPECT_EQ(part->isValid(), 0u);
    EXPECT_EQ(problemsOf(*part), std::vector<std::uint32_t>{11});
}

TEST_F(Seating, AComponentAppliedOverTheBoardKeepsItsRotation) {
    GOComponent* part = place(component(0.01f, 0.02f, 0.002f, 1.0f));
    part->rotate('z', 30.0);
    const CGVector x = part->getRelativeTransform().applyToVector(CGVector(1, 0, 0));
    // A component that is not modelled has no packages to swap, so the 30 degrees stay in the
    // transform and the x component is cos 30, about 0.866.
    EXPECT_NEAR(x.x, std::cos(std::acos(-1.0) / 6), 1e-9);
}

TEST(Component, AssigningTakesTheRecordAndTheTurnButNotTheBoardsSettings) {
    GOComponent from(footprint(2.0f, 2, 1, 0.05f), nullptr);
    from.setBoardDissipation(0, 30.0f);
    from.addRotationAngle(45.0);
    GOComponent to(component(0.01f, 0.01f, 0.01f, 1.0f), nullptr);
    ASSERT_EQ(to.expand(), 1);
    to = from;
    EXPECT_EQ(to.getNumberInX0(), 2);
    EXPECT_FLOAT_EQ(to.getPowerPerPackage(), 2.0f);
    // Mode 1 and 0 % are what this component had before. The source's mode 0 and 30 % belong to
    // its board and do not travel with the assignment.
    EXPECT_EQ(to.getBoardDissipationMode(), 1);
    EXPECT_FLOAT_EQ(to.getDissipationPercentage(), 0.0f);
    EXPECT_DOUBLE_EQ(to.getRotationAngle(), 45.0);
    EXPECT_EQ(to.isExpanded(), 0u);
}

TEST(Component, ResizingSetsThePackageSizeFromThePatternsExtent) {
    PCBComponentRecord r = footprint(1.0f, 3, 1, 0.02f);
    GOComponent part(r, nullptr);
    // The size given is that of the whole pattern. Two pitches of 0.02 are taken off 0.05, which
    // leaves 0.01 for each package. The zero height leaves heightZ0 alone, because a footprint is
    // flat.
    part.applySize(CGVector(0.05, 0.02, 0.0));
    EXPECT_FLOAT_EQ(part.getLengthX0(), 0.01f);
    EXPECT_FLOAT_EQ(part.getHeightZ0(), 0.002f);

    GOComponent over(component(0.01f, 0.02f, 0.002f, 1.0f), nullptr);
    // A component applied over the board has no geometry to resize, so the request changes
    // nothing.
    over.applySize(CGVector(0.05, 0.05, 0.05));
    EXPECT_FLOAT_EQ(over.getLengthX0(), 0.01f);

    // A size the pattern cannot have is undone.
    part.applySize(CGVector(0.01, 0.02, 0.0));
    // 0.01 less two pitches of 0.02 is -0.03, which no package can have, so the earlier length
    // comes back.
    EXPECT_FLOAT_EQ(part.getLengthX0(), 0.01f);
    EXPECT_EQ(part.isValid(), 1u);
}

// ---- expansion ----

TEST(ComponentExpansion, AComponentAppliedOverTheBoardBuildsNothing) {
    GOComponent part(component(0.01f, 0.02f, 0.002f, 1.0f), nullptr);
    // Having nothing to build counts as success, so a board full of such components still expands.
    EXPECT_EQ(part.expand(), 1);
    EXPECT_EQ(part.getChildCount(), 0u);
    EXPECT_EQ(part.countPrimitives(), 0u);
}

TEST(ComponentExpansion, AFootprintPatternGivesOneCollapsedSourcePerPackage) {
    GOComponent part(footprint(2.0f, 2, 3, 0.03f), nullptr);
    ASSERT_EQ(part.expand(), 1);
    const auto children = childrenOf(part);
    ASSERT_EQ(children.size(), 6u);
    // Packages are created along Y first, so child k belongs to k = 3i + j. Child 4, for example,
    // is i = 1, j = 1 and starts at (0.03, 0.03).
    int k = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j, ++k) {
            auto* plate = dynamic_cast<PRJSourceCuboid*>(children[k]);
            ASSERT_NE(plate, nullptr);
            const QARDoubleBox box = plate->getParentBox();
            EXPECT_NEAR(box.xmin, 0.03 * i, 1e-7);
            EXPECT_NEAR(box.ymin, 0.03 * j, 1e-7);
            EXPECT_EQ(plate->getCollapsedTo(), 1);
            // All six plates refer to one source object, whose value is the power of a single
            // package and not of the pattern.
            EXPECT_EQ(plate->getSource(), part.getDiscreteSource());
        }
    EXPECT_STREQ(part.getDiscreteSource()->getName(), "DiscreteSource");
    EXPECT_FLOAT_EQ(part.getDiscreteSource()->getVariableValue(PRJSourceP::temperatureCode), 2.0f);
}

TEST(ComponentExpansion, ALumpedPatternIsOneSourceOfThePatternsExtent) {
    PCBComponentRecord r = footprint(2.0f, 2, 3, 0.03f);
    r.setInt32(cr::lumpComponents, 1);
    GOComponent part(r, nullptr);
    ASSERT_EQ(part.expand(), 1);
    ASSERT_EQ(part.getChildCount(), 1u);
    const QARDoubleBox box = childrenOf(part)[0]->getParentBox();
    // One pitch plus one length, 0.03 + 0.01, in X, and two pitches plus one width, 0.06 + 0.02,
    // in Y.
    EXPECT_NEAR(box.xmax - box.xmin, 0.04, 1e-7);
    EXPECT_NEAR(box.ymax - box.ymin, 0.08, 1e-7);
    // The single source stands for all 2 x 3 packages, so it carries 6 x 2 = 12 W.
    EXPECT_FLOAT_EQ(part.getDiscreteSource()->getVariableValue(PRJSourceP::temperatureCode), 12.0f);
}

TEST(ComponentExpansion, UnderBoardModeZeroAFootprintKeepsItsShareAndEmitsIntoTheAir) {
    GOComponent part(footprint(2.0f), nullptr);
    part.setBoardDissipation(0, 40.0f);
    ASSERT_EQ(part.expand(), 1);
    // 40 % of 2 W. The other 1.2 W is left to the board, which places it on its opposite side.
    EXPECT_FLOAT_EQ(part.getDiscreteSource()->getVariableValue(PRJSourceP::temperatureCode), 0.8f);
    auto* plate = dynamic_cast<PRJSourceCuboid*>(childrenOf(part)[0]);
    EXPECT_EQ(plate->getSide(), 1);
    EXPECT_EQ(plate->getCollapsedTo(), 1);
}

TEST(ComponentExpansion, SourceSidesAndCollapseFollowTheBoardSide) {
    // side, board mode, collapsed to, source side
    const int cases[][4] = {{0, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 3, 1}, {1, 0, 1, 0}};
    // Mode 0 turns the source away from the board, so its side is the reverse of the one under
    // mode 1. The collapse differs in one case only, the bottom side under mode 1.
    for (const auto& c : cases) {
        PCBComponentRecord r = footprint(1.0f);
        r.setInt32(cr::sideOfBoard, c[0]);
        GOComponent part(r, nullptr);
        part.setBoardDissipation(c[1], 50.0f);
        ASSERT_EQ(part.expand(), 1);
        auto* plate = dynamic_cast<PRJSourceCuboid*>(childrenOf(part)[0]);
        EXPECT_EQ(plate->getCollapsedTo(), c[2]) << c[0] << c[1];
        EXPECT_EQ(plate->getSide(), c[3]) << c[0] << c[1];
    }
}

class SolidBlock : public ::testing::Test {
protected:
    // The component keeps a plain pointer to the fixture's material, so it must not outlive the
    // test.
    GOComponent make(PCBComponentRecord r) { return GOComponent(r, plastic.get()); }
    std::unique_ptr<PRJMaterialP> plastic = material("Plastic", 1200.0f, 1000.0f, 0.2f);
};

TEST_F(SolidBlock, JunctionResistancesBecomeContactResistancesOnTheFaces) {
    PCBComponentRecord r = solid(1.0f);
    r.setFloat(cr::junctionBoardResistance, 10.0f);
    r.setFloat(cr::junctionCaseTopResistance, 5.0f);
    GOComponent part(r, plastic.get());
    ASSERT_EQ(part.expand(), 1);
    PRJSurfaceP* boardSurface = part.getJunctionSurface(GOComponent::BoardSurface);
    ASSERT_NE(boardSurface, nullptr);
    // The resistance is multiplied by the area of the face: 10 x (0.01 x 0.02) = 0.002.
    EXPECT_FLOAT_EQ(boardSurface->getRSurfSolid(), 0.002f);
    EXPECT_FLOAT_EQ(boardSurface->getRSurfFluid(), 0.0f);
    // The record sets no resistance for the sides, so no surface is made for them and face 1 below
    // has no attachment.
    EXPECT_EQ(part.getJunctionSurface(GOComponent::XSidesSurface), nullptr);
    auto* block = dynamic_cast<PRJSolidCuboid*>(childrenOf(part)[0]);
    ASSERT_NE(block, nullptr);
    // Kind 3 is the surface slot, and its second argument selects the face: 6 meets the board and
    // 5 is the case, for a component on the top side. Kind 2 holds the material and kind 5 the
    // thermal attribute.
    EXPECT_EQ(block->getAttribute(3, 6), boardSurface);
    EXPECT_EQ(block->getAttribute(3, 5), part.getJunctionSurface(GOComponent::CaseSurface));
    EXPECT_EQ(block->getAttribute(3, 1), nullptr);
    EXPECT_EQ(block->getAttribute(2, 0), plastic.get());
    EXPECT_EQ(block->getAttribute(5, 0), part.getComponentThermal());
    EXPECT_FLOAT_EQ(part.getComponentThermal()->getTotalPower(), 1.0f);
}

TEST_F(SolidBlock, OnTheBottomSideTheCaseFacesDown) {
    PCBComponentRecord r = solid(1.0f);
    r.setInt32(cr::sideOfBoard, 1);
    r.setFloat(cr::junctionBoardResistance, 10.0f);
    r.setFloat(cr::junctionCaseTopResistance, 5.0f);
    GOComponent part = make(r);
    ASSERT_EQ(part.expand(), 1);
    auto* block = dynamic_cast<PRJSolidCuboid*>(childrenOf(part)[0]);
    // Below the board the block's upper face touches it, so the two surfaces change places
    // compared with the top side.
    EXPECT_EQ(block->getAttribute(3, 6), part.getJunctionSurface(GOComponent::CaseSurface));
    EXPECT_EQ(block->getAttribute(3, 5), part.getJunctionSurface(GOComponent::BoardSurface));
}

TEST_F(SolidBlock, ThePrimitiveCountDoublesForSolidBlocks) {
    PCBComponentRecord r = solid(1.0f, 2, 3, 0.02f);
    GOComponent part = make(r);
    // A solid block counts as two primitives: 2 x 3 packages give 12. Lumped into one block, the
    // same pattern gives 2.
    EXPECT_EQ(part.countPrimitives(), 12u);
    r.setInt32(cr::lumpComponents, 1);
    GOComponent lumped = make(r);
    EXPECT_EQ(lumped.countPrimitives(), 2u);
}

TEST_F(SolidBlock, ExpandingTwiceKeepsThePrimitives) {
    GOComponent part = make(solid(1.0f, 2, 1, 0.02f));
    ASSERT_EQ(part.expand(), 1);
    const auto first = childrenOf(part);
    EXPECT_EQ(part.expand(), 1);
    // Equal pointers show that the second call kept the blocks and did not build them again.
    EXPECT_EQ(childrenOf(part), first);
}

TEST_F(SolidBlock, EveryBlockOfTheAssemblyHoldsCopiesOfTheSurfaces) {
    PCBComponentRecord r = solid(1.0f, 3, 1, 0.02f);
    r.setFloat(cr::junctionBoardResistance, 10.0f);
    r.setFloat(cr::junctionCaseTopResistance, 5.0f);
    r.setFloat(cr::junctionSidesResistance, 2.0f);
    GOComponent part = make(r);
    AssemblyConversion out;
    part.buildAssembly(out);
    ASSERT_NE(out.assembly, nullptr);
    // One thermal attribute and four surfaces: board, case and the two pairs of sides. The three
    // blocks share this one set, and the material is not among the copies.
    ASSERT_EQ(out.count, 5u);
    const auto blocks = childrenOf(*out.assembly);
    ASSERT_EQ(blocks.size(), 3u);
    for (PRJTransfObj* block : blocks) {
        EXPECT_EQ(block->getAttribute(5, 0), out.attributes[0]);
        EXPECT_EQ(block->getAttribute(3, 6), out.attributes[1]);
        EXPECT_EQ(block->getAttribute(3, 5), out.attributes[2]);
        EXPECT_EQ(block->getAttribute(3, 2), out.attributes[3]);
        EXPECT_EQ(block->getAttribute(3, 4), out.attributes[4]);
    }
    EXPECT_NE(out.attributes[1], part.getJunctionSurface(GOComponent::BoardSurface));
    // The assembly is deleted before the attributes that its blocks still point to.
    delete out.assembly;
    for (PRJProperty* attribute : out.attributes) delete attribute;
}

TEST(ComponentExpansion, ACountThatCannotBeBuiltIsRefused) {
    PCBComponentRecord r = footprint(1.0f, 70000, 70000, 0.02f);
    GOComponent part(r, nullptr);
    ASSERT_EQ(part.isValid(), 1u);
    // 70000 x 70000 is 4.9e9, more than 32 bits can hold. The count stops at the largest value; a
    // wrapped product would be 605032704 and look plausible. The record itself breaks no rule, so
    // it is expand() that has to refuse.
    EXPECT_EQ(part.countPrimitives(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(part.expand(), 0);
    EXPECT_TRUE(childrenOf(part).empty());
}

}  // namespace
