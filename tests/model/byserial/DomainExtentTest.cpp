#include <gtest/gtest.h>

#include "model/attributes/PRJMaterialP.h"
#include "model/objects/PRJOverAll.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct Extent : TreeFixture {
    PRJOverAll* domain() { return project.getPRJGeometricModel()->getDomain(0); }
};

TEST_F(Extent, AnEmptyModelKeepsTheDomainsOwnExtent) {
    ASSERT_NE(domain(), nullptr);
    const QARDoubleBox box = domain()->getGlobalBox();
    double origin[3], size[3];
    project.suggestDomainExtent(origin, size);
    EXPECT_DOUBLE_EQ(origin[0], box.xmin);
    EXPECT_DOUBLE_EQ(origin[2], box.zmin);
    EXPECT_DOUBLE_EQ(size[0], box.xmax - box.xmin);
    EXPECT_DOUBLE_EQ(size[1], box.ymax - box.ymin);
}

TEST_F(Extent, FreeFacesGetAMarginOfThreeTenthsOfTheLargestExtent) {
    ASSERT_NE(make(1, "Block", nullptr, nullptr, CGVector(1.0, 1.0, 1.0), CGVector(2.0, 1.0, 0.5)), nullptr);
    double origin[3], size[3];
    project.suggestDomainExtent(origin, size);
    EXPECT_NEAR(origin[0], 0.4, 1e-6);
    EXPECT_NEAR(origin[1], 0.4, 1e-6);
    EXPECT_NEAR(origin[2], 0.4, 1e-6);
    EXPECT_NEAR(size[0], 3.2, 1e-6);
    EXPECT_NEAR(size[1], 2.2, 1e-6);
    EXPECT_NEAR(size[2], 1.7, 1e-6);
}

TEST_F(Extent, AHoledBlockCountsWithThePiecesAroundItsHole) {
    ASSERT_EQ(project.insertObject(nullptr, newHoledSquare()), 1);
    double origin[3], size[3];
    project.suggestDomainExtent(origin, size);
    EXPECT_NEAR(origin[0], -1.6, 1e-6);
    EXPECT_NEAR(origin[1], -1.6, 1e-6);
    EXPECT_NEAR(origin[2], -0.6, 1e-6);
    EXPECT_NEAR(size[0], 3.2, 1e-6);
    EXPECT_NEAR(size[1], 3.2, 1e-6);
    EXPECT_NEAR(size[2], 2.2, 1e-6);
}

TEST_F(Extent, AFixedFaceKeepsTheDomainsBound) {
    ASSERT_NE(make(1, "Block", nullptr, nullptr, CGVector(1.0, 1.0, 1.0), CGVector(2.0, 1.0, 0.5)), nullptr);
    domain()->setFaceSymmetry(6);
    const double zmin = domain()->getGlobalBox().zmin;
    double origin[3], size[3];
    project.suggestDomainExtent(origin, size);
    EXPECT_DOUBLE_EQ(origin[2], zmin);
    EXPECT_NEAR(origin[2] + size[2], 1.5 + 0.6, 1e-6);
    EXPECT_NEAR(origin[0], 0.4, 1e-6);
}

TEST_F(Extent, TheSupportOfAnObjectIsTheBlockAroundIt) {
    PRJTransfObj* outer = make(1, "Outer", nullptr, nullptr, CGVector(0, 0, 0), CGVector(4, 4, 4));
    PRJTransfObj* inner = make(1, "Inner", nullptr, nullptr, CGVector(1, 1, 1), CGVector(1, 1, 1));
    ASSERT_NE(inner, nullptr);
    ReferenceIdentity identity;
    std::int32_t face = -1;
    ASSERT_EQ(project.findSupportOfObject(exchangeSerialOf(*inner), identity, face, 1e-6), 1);
    EXPECT_EQ(identity.serial, exchangeSerialOf(*outer));
    PRJMaterialP* copper = project.getCopperMaterial();
    EXPECT_EQ(project.findSupportOfObject(exchangeSerialOf(*copper), identity, face, 1e-6), 0);
    EXPECT_EQ(project.findSupportOfGivenObject(nullptr, identity, face, 1e-6), 0);
}

}  // namespace
