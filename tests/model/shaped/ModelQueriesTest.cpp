/*
 * Checks three queries that run over a whole model: the highest wire point number in a project,
 * the search for an object that encloses a plate, and a visitor's walk through a smart part. Each
 * test builds a small object tree by hand, runs the query and compares the answer. The walk is
 * checked as text: every callback appends a word, so one comparison covers both which calls came
 * and in what order.
 */
#include <gtest/gtest.h>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/QARVisitor.h"
#include "model/entity/SurfObjCheckVisitor.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOWire.h"
#include "smartparts/PRJWirePoint.h"
#include "tests/model/shaped/ShapedFixtures.h"

#include <string>

namespace {

// Gives every number a point of its own, in list order. The callers hand the returned wire
// straight to an assembly.
GOWire* wireWith(std::initializer_list<std::int32_t> numbers)
{
    auto* wire = new GOWire(unitRecord(42), KindRecord(), nullptr, nullptr);
    for (std::int32_t number : numbers) {
        auto* point = new PRJWirePoint();
        point->setNumber(number);
        wire->addMember(point);
    }
    return wire;
}

TEST(WirePointNumberTest, HighestNumberAmongTheNumberedPointsOfEveryWire)
{
    Project project{0xFFFFFFFFu};
    PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(project.getHighestWirePointNumber(), 0);
    // Unset marks do not count as numbers, so the answer stays at 0, the same as for a model
    // without wires.
    root->addChild(wireWith({PRJWirePoint::unsetNumber, PRJWirePoint::unsetNumber}));
    EXPECT_EQ(project.getHighestWirePointNumber(), 0);
    auto* nested = new PRJAssembly();
    root->addChild(nested);
    nested->addChild(wireWith({3, 17, PRJWirePoint::unsetNumber}));
    root->addChild(wireWith({5}));
    // 17 lies in the nested assembly and 5 is added after it, so the search has to descend and
    // keep the maximum, not the last number met.
    EXPECT_EQ(project.getHighestWirePointNumber(), 17);
}

TEST(SurfaceCheckTest, APrismEnclosesLikeABlock)
{
    PRJAssembly model;
    auto* prism = new PRJSolidPrism(qarserial(0, 0, 0, 0), CGVector(0, 0, 0), CGVector(4, 4, 4));
    model.addChild(prism);
    PRJSolidCuboid plate(qarserial(0, 0, 0, 0), CGVector(1, 1, 2), CGVector(1, 1, 0));
    plate.setCollapse(1, 3);
    SurfObjCheckVisitor check(&plate, 1e-6);
    model.accept(check);
    EXPECT_EQ(check.getEnclosingObject(), prism);
}

} // namespace

namespace {

// The using declarations keep the inherited overloads visible; overriding some of them would
// otherwise hide the rest.
struct SmartPartWalk : QARVisitor {
    using QARVisitor::visit;
    using QARVisitor::endVisit;
    int mode = 0;
    std::string seen;
    int getTraversalMode() override { return mode; }
    void enterSmartPart(GOGenericObject*) override { seen += "enter "; }
    void leaveSmartPart(GOGenericObject*) override { seen += "leave "; }
    void visit(GOGenericObject*) override { seen += "whole "; }
    void visit(PRJComposite*) override { seen += "composite "; }
    void endVisit(PRJComposite*) override { seen += "end "; }
    void visit(PRJSolidCuboid*) override { seen += "block "; }
};

TEST(SmartPartWalkTest, PartsAreWalkedThroughTheirPrimitivesOrSeenWhole)
{
    // At level 0 a cylinder expands into its one centre block.
    KindRecord kind;
    kind.setDouble(64, 1.0);
    kind.setDouble(72, 1.0);
    GOCylinder part(unitRecord(22), kind);
    SmartPartWalk walk;
    // The qualified call skips virtual dispatch, so the walk of GOGenericObject itself is what
    // runs.
    part.GOGenericObject::accept(walk);
    EXPECT_EQ(walk.seen, "enter composite block end leave ");
    // Nothing above expanded the part, so the walk did it.
    EXPECT_EQ(part.isExpanded(), 1u);
    // In modes 2 and 3 the primitives, which exist by now, are passed over.
    for (int mode : {2, 3}) {
        walk.mode = mode;
        walk.seen.clear();
        part.GOGenericObject::accept(walk);
        EXPECT_EQ(walk.seen, "enter whole leave ") << mode;
    }
}

} // namespace
