/*
 * Compares PRJNetworkCuboid with a plain PRJSolidCuboid: which attributes it takes, which solid
 * type it reports, what is shed when a solid is turned into one, and how copying, its sheet and
 * visiting behave. Attributes are attached by address and stay owned by the test. They are
 * therefore declared before the cuboids that use them, so that they are destroyed after them.
 */
#include "model/assemblies/PRJNetworkCuboid.h"

#include <gtest/gtest.h>

#include "datasets/object/LocationDataSet.h"
#include "model/assemblies/PRJHeatPipe.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;

TEST(NetworkCuboid, EveryConstructionStartsUnmarkedWithoutANodeNumber)
{
    PRJTransfObjRecord record;
    PRJSolidCuboid solid;
    // One entry for each way of construction, all held to the same defaults. The order matters, as
    // the checks at the end pick the fourth by index.
    std::vector<std::unique_ptr<PRJNetworkCuboid>> made;
    made.push_back(std::make_unique<PRJNetworkCuboid>());
    made.push_back(std::make_unique<PRJNetworkCuboid>(identity("n")));
    made.push_back(std::make_unique<PRJNetworkCuboid>(record));
    made.push_back(std::make_unique<PRJNetworkCuboid>(identity("n"), CGVector(1, 2, 3), CGVector(1, 1, 1)));
    made.push_back(std::make_unique<PRJNetworkCuboid>(solid));
    for (const auto& c : made) {
        EXPECT_EQ(c->getObjectType(), 51);
        EXPECT_FALSE(c->isCreatedBySmartPart());
        // -1 stands for "no node number".
        EXPECT_EQ(c->getNodeNumber(), -1);
        EXPECT_FALSE(c->canDeactivate());
        EXPECT_FALSE(c->canLinkBlockCorrection());
    }
    EXPECT_STREQ(made[3]->getName(), "n");
    // The box begins at the first vector, so xmin is 1 from (1, 2, 3); the second vector is the
    // size.
    EXPECT_DOUBLE_EQ(made[3]->getGlobalBox().xmin, 1.0);
}

TEST(NetworkCuboid, TakesSurfaceAndRadiationPerFaceAMaterialAndAGridConstraintOnly)
{
    PRJMaterialP material;
    PRJNetworkCuboid c;
    struct Row {
        int code, face;
        bool accepted;
    };
    // Faces count up to 6, with 0 also accepted, so face 7 is refused for surface (3) and
    // radiation (8). Code 11 accepts 7, so it is not bound to that range. Code 5, thermal, is
    // refused.
    const Row rows[] = {{3, 1, true},  {3, 7, false}, {8, 0, true},  {8, 7, false},
                        {11, 7, true}, {2, 0, true},  {5, 0, false}, {10, 0, false}};
    for (const Row& row : rows)
        EXPECT_EQ(c.acceptsAttachmentKind(row.code, row.face), row.accepted) << row.code << " " << row.face;
    // What the query admits is what an attachment takes.
    EXPECT_TRUE(c.attachAttribute(&material, 0));
    EXPECT_EQ(c.getAttribute(2, 0), &material);
}

TEST(NetworkCuboid, IsANonConductingSolidWhateverItCarries)
{
    PRJMaterialP material;
    auto heat = thermal(1.0f);
    PRJSolidCuboid solid;
    PRJNetworkCuboid c;
    EXPECT_EQ(c.getSolidTypeCode(), 10);
    ASSERT_TRUE(solid.attachAttribute(&material, 0));
    ASSERT_TRUE(c.attachAttribute(&material, 0));
    EXPECT_EQ(solid.getSolidTypeCode(), 11) << "a plain solid with a material conducts";
    EXPECT_EQ(c.getSolidTypeCode(), 10);
    ASSERT_TRUE(solid.attachAttribute(heat.get(), 0));
    // The result is not checked, since code 5 is refused by a network cuboid; what counts is that
    // the solid type stays 10 either way.
    c.attachAttribute(heat.get(), 0);
    // The plain solid may report any type here except the non-conducting 10.
    EXPECT_NE(solid.getSolidTypeCode(), 10);
    EXPECT_EQ(c.getSolidTypeCode(), 10);
}

TEST(NetworkCuboid, ASolidBecomesANetworkCuboidWithoutWhatItCannotCarry)
{
    PRJMaterialP material;
    auto heat = thermal(1.0f);
    PRJSurfExchP exchange{PRJSurfExchP::Record()};
    PRJSurfaceP surface{PRJSurfaceP::Record()};
    PRJRadiationP radiation{PRJRadiationP::Record()};
    PRJSolidCuboid solid;
    ASSERT_TRUE(solid.attachAttribute(&material, 0));
    ASSERT_TRUE(solid.attachAttribute(heat.get(), 0));
    solid.attachAttribute(&exchange, 0);
    ASSERT_TRUE(solid.attachAttribute(&surface, 2));
    ASSERT_TRUE(solid.attachAttribute(&radiation, 3));
    // Surface and radiation stay on their faces 2 and 3. The material goes as well, although a
    // network cuboid would accept one if it were attached afterwards.
    PRJNetworkCuboid c(solid);
    EXPECT_EQ(c.getAttribute(2, 0), nullptr);
    EXPECT_EQ(c.getAttribute(5, 0), nullptr);
    EXPECT_EQ(c.getAttribute(10, 0), nullptr);
    EXPECT_EQ(c.getAttribute(3, 2), &surface);
    EXPECT_EQ(c.getAttribute(8, 3), &radiation);
    // The conversion keeps the serial, so the result still counts as the same object as the solid.
    EXPECT_TRUE(c.hasSameSerial(solid));
}

TEST(NetworkCuboid, ACopyKeepsTheMarkAndTheNodeNumberAnAssignmentKeepsItsOwn)
{
    PRJNetworkCuboid source;
    source.setCreatedBySmartPart(true);
    source.setNodeNumber(6);
    PRJNetworkCuboid copy(source);
    EXPECT_TRUE(copy.isCreatedBySmartPart());
    EXPECT_EQ(copy.getNodeNumber(), 6);
    // A clone gets a new serial but still carries node number 6.
    std::unique_ptr<PRJTransfObj> clone(source.clone());
    EXPECT_EQ(dynamic_cast<PRJNetworkCuboid&>(*clone).getNodeNumber(), 6);
    EXPECT_FALSE(clone->hasSameSerial(source));

    PRJNetworkCuboid target;
    target.setNodeNumber(2);
    // Assignment leaves the mark and the node number of the target alone: it keeps false and 2
    // instead of taking true and 6.
    target = source;
    EXPECT_FALSE(target.isCreatedBySmartPart());
    EXPECT_EQ(target.getNodeNumber(), 2);
}

TEST(NetworkCuboid, InAHeatPipeItsSheetHidesCollapseAndAlwaysDeActivate)
{
    for (bool inPipe : {true, false}) {
        // The holder owns the cuboid once it is added. The cuboid has to be inside before getData,
        // because the sheet depends on what kind of parent it finds.
        std::unique_ptr<PRJAssembly> holder(inPipe ? new PRJHeatPipe() : new PRJAssembly());
        auto* c = new PRJNetworkCuboid();
        ASSERT_TRUE(holder->addChild(c));
        qardata::LocationDataSet sheet(nullptr);
        c->getData(&sheet);
        // Collapse is hidden in a heat pipe and shown in an ordinary assembly, while deActivate is
        // hidden in both.
        EXPECT_EQ(sheet.collapse.isValid(), !inPipe);
        EXPECT_FALSE(sheet.deActivate.isValid());
    }
}

TEST(NetworkCuboid, IsVisitedAsItselfNotAsASolid)
{
    PRJNetworkCuboid c;
    RecordingVisitor v;
    c.accept(v);
    // The whole list is compared, so a second entry for the same cuboid would fail the test.
    EXPECT_EQ(v.seen, std::vector<std::string>{"networkcuboid"});
}

} // namespace
