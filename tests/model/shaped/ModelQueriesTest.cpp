#include <gtest/gtest.h>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/SurfObjCheckVisitor.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "smartparts/GOWire.h"
#include "smartparts/PRJWirePoint.h"
#include "tests/model/shaped/ShapedFixtures.h"

namespace {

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
    root->addChild(wireWith({PRJWirePoint::unsetNumber, PRJWirePoint::unsetNumber}));
    EXPECT_EQ(project.getHighestWirePointNumber(), 0);
    auto* nested = new PRJAssembly();
    root->addChild(nested);
    nested->addChild(wireWith({3, 17, PRJWirePoint::unsetNumber}));
    root->addChild(wireWith({5}));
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
