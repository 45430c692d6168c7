/*
 * Checks the geometry and the children that GONetwork produces when a package is expanded. The
 * region tests query boxes, standoff margins and equivalent thicknesses straight from an
 * unexpanded part, while the expansion tests call expand() and inspect the resulting children.
 * Those children come in a fixed order that the tests rely on: a copy of the network first, then
 * the region cuboids, and last a monitor point named after the part. The helpers look up cuboids
 * by name, and fill materials are created before the parts that receive their raw pointers.
 */
#include "smartparts/PRJNetwork.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/SolidFaceAttachments.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GONetwork.h"
#include "tests/smartparts/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<PRJTransfObj*> childrenOf(const GONetwork& part)
{
    std::vector<PRJTransfObj*> children;
    part.getChildren(children);
    return children;
}

// Keeps the order of the children, so comparing the result checks the sequence as well as the
// names.
std::vector<std::string> namesOf(const GONetwork& part)
{
    std::vector<std::string> names;
    for (PRJTransfObj* child : childrenOf(part))
        names.push_back(child->getName());
    return names;
}

// Region names can repeat, so occurrence picks among equal ones, counting from 0. The decrement
// sits after the name test and runs just for matching cuboids: with 1, the first match lowers it
// to 0 and the second is returned. Children of other types are not counted. The result is null
// when there are too few matches, so a caller that dereferences it directly depends on the region
// being present.
PRJSolidCuboid* cuboidNamed(const GONetwork& part, const std::string& name, int occurrence = 0)
{
    for (PRJTransfObj* child : childrenOf(part))
        if (auto* cuboid = dynamic_cast<PRJSolidCuboid*>(child))
            if (name == cuboid->getName() && occurrence-- == 0)
                return cuboid;
    return nullptr;
}

// An underfill of the record defaults (conductivity 1).
std::unique_ptr<PRJMaterialP> underfill()
{
    recordinit::Record<recordinit::size::material> r;
    initMaterialRecord(r, "Underfill", nullptr);
    return std::make_unique<PRJMaterialP>(r, nullptr);
}

// The expected values list the three sizes first and then the position, in the order x, y, z.
void expectBox(const GONetwork::RegionBox& b, const float expected[6], const char* what)
{
    const float got[6] = {b.sx, b.sy, b.sz, b.x, b.y, b.z};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-9) << what << " value " << i;
}

} // namespace

// Quad leads occupy a strip of 0.001 on each side, which moves the body's corner from the origin
// to (0.001, 0.001). The junction of 0.005 is centred in the body of 0.01, so it starts at (0.01 -
// 0.005) / 2 + 0.001 = 0.0035, one layer up. The second end begins where the body stops, at 0.01 +
// 0.001 = 0.011.
TEST(NetworkRegions, PeripheralQuadLeadsShiftTheBody)
{
    GONetworkRecord r = peripheralPackage(0, 0, 1);
    const GONetwork part(r, nullptr);
    const float L = 0.01f, W = 0.01f, Xo = 0.001f, Yo = 0.001f, T = 0.001f;
    const float bottomOuter[6] = {L, W, T, Xo, Yo, 0.0f};
    expectBox(part.getRegionBox(6), bottomOuter, "Bottom Outer");
    const float junction[6] = {0.005f, 0.005f, T, 0.0025f + Xo, 0.0025f + Yo, T};
    expectBox(part.getRegionBox(1), junction, "Junction");
    const float secondEnd[6] = {Xo, W, T, L + Xo, Yo, T};
    expectBox(part.getRegionBox(10), secondEnd, "Leads End 2");
    const float firstSide[6] = {L, Yo, T, Xo, 0.0f, 0.0f};
    expectBox(part.getRegionBox(11), firstSide, "Lead Connect Side 1");
    // Indexes 0 and 26 yield zero instead of a region's values.
    EXPECT_EQ(part.getRegionX(0), 0.0);
    EXPECT_EQ(part.getRegionHeight(26), 0.0);
}

TEST(NetworkRegions, DualAndFullHeightLeads)
{
    struct Case {
        std::int32_t topStyle;
        std::int32_t leads;
        float sideHeight;
        float sideZ;
    };
    const float T = 0.001f;
    const Case cases[] = {
        {0, 2, T, T},          // half height
        {0, 3, T, 2.0f * T},   // full height over a flat top: the top layer
        {1, 3, T, T},          // a raised core keeps the leads at half height
    };
    for (const Case& c : cases) {
        const GONetwork part(peripheralPackage(c.topStyle, c.leads, 1), nullptr);
        const GONetwork::RegionBox body = part.getRegionBox(4);
        // With leads on two sides the body is shifted in y alone. The far side region then starts
        // at 0.01 + 0.001 = 0.011, and the lead style changes its z but not its height.
        EXPECT_FLOAT_EQ(body.x, 0.0f);
        EXPECT_FLOAT_EQ(body.y, 0.001f);
        const GONetwork::RegionBox side = part.getRegionBox(8);
        EXPECT_FLOAT_EQ(side.y, 0.01f + 0.001f);
        EXPECT_FLOAT_EQ(side.sz, c.sideHeight) << c.topStyle << " " << c.leads;
        EXPECT_FLOAT_EQ(side.z, c.sideZ) << c.topStyle << " " << c.leads;
    }
}

// Both cores have the same area, 0.004 x 0.006, but are turned against each other, so the margins
// reveal which one was chosen. The top core gives (0.01 - 0.004) / 2 = 0.003 in x and (0.01 -
// 0.006) / 2 = 0.002 in y; the bottom core would give the two values swapped.
TEST(NetworkRegions, EqualCoresMakeTheTopCoreTheSmaller)
{
    GONetworkRecord r = generalPackage(0);
    r.ballPinsCoverage = 3;
    r.topCoreLengthX0 = 0.004f;
    r.topCoreWidthY0 = 0.006f;
    r.bottomCoreLengthX0 = 0.006f;
    r.bottomCoreWidthY0 = 0.004f;
    const GONetwork part(r, nullptr);
    EXPECT_NEAR(part.getStandoffMarginX(18), 0.003, 1e-9);
    EXPECT_NEAR(part.getStandoffMarginY(18), 0.002, 1e-9);
    EXPECT_EQ(part.getStandoffMarginX(16), 0.0);
}

TEST(NetworkRegions, StandoffPlatesCarryTheInterconnectAndUnderfillInParallel)
{
    auto fill = underfill();
    GONetworkRecord r = generalPackage(0);
    r.ballPinsCoverage = 0;
    r.standoffThickness = 0.0005f;
    r.interconnectInner = 10.0f;
    GONetwork part(r, fill.get());
    // A = 1e-4, k = 1: the underfill alone is 5, in parallel with 10.
    const double A = static_cast<double>(0.01f * 0.01f);
    const double Ru = 0.0005 / A;
    // The plate is expressed as the thickness of a material with conductivity 1 that has the
    // combined resistance. Here 10 and 5 in parallel make 3.333, and times the area of 1e-4 that
    // is about 3.33e-4.
    EXPECT_NEAR(part.getEquivalentThickness(16), A * (10.0 * Ru / (10.0 + Ru)), 1e-9);

    // Without a fill material there is no plate, even though the interconnect resistance is set.
    GONetwork noFill(r, nullptr);
    EXPECT_EQ(noFill.getEquivalentThickness(16), 0.0);

    // A zero interconnect resistance shorts the gap: the parallel result is 0 whatever the
    // underfill contributes, and so is the thickness.
    r.interconnectInner = 0.0f;
    GONetwork shorted(r, fill.get());
    EXPECT_EQ(shorted.getEquivalentThickness(16), 0.0);
}

TEST(NetworkRegions, NoConductingFillGivesNoPlateInsteadOfInfinity)
{
    recordinit::Record<recordinit::size::material> m;
    initMaterialRecord(m, "Insulator", nullptr);
    // A fill that does not conduct at all.
    m.setFloat(132, 0.0f);
    auto insulator = std::make_unique<PRJMaterialP>(m, nullptr);
    // The conductivity is read back to confirm that the write above really changed it. If it did
    // not, the fill still conducts and the case under test would not arise, so the test skips.
    float values[6] = {};
    insulator->getConductivityValues(values);
    if (values[0] != 0.0f)
        GTEST_SKIP() << "the record's conductivity lies elsewhere";
    GONetworkRecord r = generalPackage(0);
    r.standoffThickness = 0.0005f;
    r.interconnectInner = 10.0f;
    GONetwork part(r, insulator.get());
    // Dividing by a zero conductivity makes the fill's resistance infinite, and the parallel
    // formula then becomes infinity over infinity, which is not a number. The result must be a
    // plain 0 instead.
    const double t = part.getEquivalentThickness(16);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_EQ(t, 0.0);
}

TEST(NetworkExpansion, TwoResistorPartGetsThreeBlocksBetweenNetworkAndMonitor)
{
    GONetworkRecord r;
    r.bodyLengthX0 = 0.02f;
    r.bodyWidthY0 = 0.01f;
    r.twoRTopThickness = 0.001f;
    r.twoRBottomThickness = 0.002f;
    GONetwork part(r, nullptr);
    part.setName("U1");
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(part.isExpanded(), 1u);
    // The first child bears the network's name but is a different object, as the pointer check
    // below shows. The monitor point takes the name of the part.
    const std::vector<std::string> expected = {part.getNetwork()->getName(), "Junction", "Top", "PCB Contact", "U1"};
    EXPECT_EQ(namesOf(part), expected);
    const std::vector<PRJTransfObj*> children = childrenOf(part);
    ASSERT_EQ(children.size(), 5u);
    EXPECT_NE(dynamic_cast<PRJNetwork*>(children[0]), nullptr);
    EXPECT_NE(children[0], part.getNetwork());
    EXPECT_NE(dynamic_cast<PRJMonitorPoint*>(children[4]), nullptr);
    EXPECT_EQ(cuboidNamed(part, "PCB Contact")->getCollapsedTo(), 1);
    // The point lies at the middle of the footprint, 0.02 / 2 by 0.01 / 2, and at half the bottom
    // thickness of 0.002. The top block starts where that thickness ends, at 0.002, and reaches
    // 0.003.
    const CGVector at = part.getJunctionPosition();
    EXPECT_NEAR(at.x, 0.01, 1e-9);
    EXPECT_NEAR(at.y, 0.005, 1e-9);
    EXPECT_NEAR(at.z, 0.001, 1e-9);
    const QARDoubleBox top = cuboidNamed(part, "Top")->getParentBox();
    EXPECT_NEAR(top.zmin, 0.002, 1e-9);
    EXPECT_NEAR(top.zmax, 0.003, 1e-9);
    EXPECT_NEAR(top.xmax, 0.02, 1e-9);

    // Already expanded: the same children.
    ASSERT_EQ(part.expand(), 1);
    // The vectors hold pointers, so equality means that the second call kept the same objects and
    // did not rebuild equal ones.
    EXPECT_EQ(childrenOf(part), children);
}

TEST(NetworkExpansion, AreaArrayRegionsFollowTheTopAndTheCoverage)
{
    auto fill = underfill();
    struct Case {
        std::int32_t topStyle;
        std::int32_t coverage;
        bool withFill;
        std::vector<std::string> regions;
    };
    const std::vector<std::string> body = {"Bottom Outer", "Bottom Inner", "Top Outer 1", "Junction"};
    // Puts the four body regions, which all these packages share, in front of the regions that
    // vary with the case.
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = body;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // The standoff thickness and both interconnects are set for each case, so the missing standoff
    // in the first two is due to the absent fill material. Coverage 0 gives a single plate,
    // coverage 1 and 2 an outer and an inner one. Top style 1 leaves out "Top Outer 2".
    const Case cases[] = {
        {0, 0, false, with({"Top Outer 2", "Top Inner"})},
        {1, 0, false, with({"Top Inner"})},
        {0, 0, true, with({"Top Outer 2", "Top Inner", "Standoff"})},
        {0, 1, true, with({"Top Outer 2", "Top Inner", "Standoff Outer", "Standoff Inner"})},
        {0, 2, true, with({"Top Outer 2", "Top Inner", "Standoff Outer", "Standoff Inner"})},
    };
    for (const Case& c : cases) {
        GONetworkRecord r = generalPackage(0);
        r.topStyle = c.topStyle;
        r.ballPinsCoverage = c.coverage;
        r.standoffThickness = 0.0005f;
        r.interconnectInner = 10.0f;
        r.interconnectOuter = 10.0f;
        GONetwork part(r, c.withFill ? fill.get() : nullptr);
        part.setName("BGA");
        ASSERT_EQ(part.expand(), 1);
        std::vector<std::string> names = namesOf(part);
        // The range below drops the network copy and the monitor point, which needs at least two
        // children to be a valid range.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names.back(), "BGA");
        const std::vector<std::string> regions(names.begin() + 1, names.end() - 1);
        EXPECT_EQ(regions, c.regions) << c.topStyle << " " << c.coverage << " " << c.withFill;
        // The junction's monitor point sits in the middle of the junction.
        const CGVector at = part.getJunctionPosition();
        EXPECT_NEAR(at.z, 0.0015, 1e-9);
    }
}

TEST(NetworkExpansion, PeripheralLeadsFollowTheInterconnect)
{
    auto fill = underfill();
    // Leads on a single side add three regions, placed between the body and the remaining top
    // regions.
    GONetworkRecord mono = peripheralPackage(0, 4, 1);
    GONetwork monoPart(mono, fill.get());
    ASSERT_EQ(monoPart.expand(), 1);
    const std::vector<std::string> names = namesOf(monoPart);
    const std::vector<std::string> regions(names.begin() + 1, names.end() - 1);
    const std::vector<std::string> expected = {"Bottom Outer", "Bottom Inner", "Top Outer 1", "Junction",
                                               "Lead Connect Side", "Leads Side", "Foot Connect Side 1",
                                               "Top Outer 2", "Top Inner"};
    // No standoff without a standoff thickness, fill material or not.
    EXPECT_EQ(regions, expected);

    GONetworkRecord quad = peripheralPackage(1, 0, 1);
    // Unlike the first package, this one has a standoff thickness as well as a fill, so the
    // standoff plate appears. The total is 5 + 6 + 6 + 1 + 2 = 20.
    quad.standoffThickness = 0.0005f;
    GONetwork quadPart(quad, fill.get());
    ASSERT_EQ(quadPart.expand(), 1);
    // 6 body and top regions (raised core: no second top), 3 per side, 6 ends,
    // the standoff, the network copy and the monitor point.
    EXPECT_EQ(childrenOf(quadPart).size(), 5u + 6u + 6u + 1u + 2u);
    EXPECT_NE(cuboidNamed(quadPart, "Standoff"), nullptr);
    // Both lead ends carry the same name; occurrence 1 is the second, which starts beyond the body
    // at 0.01 + 0.001 = 0.011.
    EXPECT_NE(cuboidNamed(quadPart, "Leads End", 1), nullptr);
    EXPECT_EQ(cuboidNamed(quadPart, "Top Outer 2"), nullptr);
    const QARDoubleBox secondEnd = cuboidNamed(quadPart, "Leads End", 1)->getParentBox();
    EXPECT_NEAR(secondEnd.xmin, 0.011, 1e-9);
}

TEST(NetworkExpansion, CuboidsWithoutANetworkNodeArePlates)
{
    GONetwork part(peripheralPackage(0, 0, 1), nullptr);
    ASSERT_EQ(part.expand(), 1);
    const PRJNetwork* copy = dynamic_cast<PRJNetwork*>(childrenOf(part).front());
    ASSERT_NE(copy, nullptr);
    for (PRJTransfObj* child : childrenOf(part)) {
        auto* cuboid = dynamic_cast<PRJSolidCuboid*>(child);
        if (!cuboid)
            continue;
        // Comparing the two conditions checks both directions: a cuboid without a node must be
        // collapsed, and one with a node must keep its volume.
        EXPECT_EQ(cuboid->getCollapsedTo() != 0, cuboid->getNetworkNodeCode() == 0) << cuboid->getName();
    }
    EXPECT_NE(cuboidNamed(part, "Junction")->getNetworkNodeCode(), 0u);
    EXPECT_EQ(cuboidNamed(part, "Foot Connect End 1")->getNetworkNodeCode(), 0u);
    // Node 0 of the copied network belongs to the junction, so the cuboid and the copy have to
    // agree on its code.
    EXPECT_EQ(cuboidNamed(part, "Junction")->getNetworkNodeCode(), copy->getNodeCode(0));
}

TEST(NetworkExpansion, RegionsCarryTheSharedAttributes)
{
    GONetworkRecord r = generalPackage(0);
    // Radiation is switched on in the record so that the shared radiation attribute can be
    // expected on face 5 of "Top Inner". The junction has the shared material but must not have
    // that radiation.
    r.radiationOn = 1;
    GONetwork part(r, nullptr);
    ASSERT_EQ(part.expand(), 1);
    using SFA = SolidFaceAttachments;
    const auto material = GONetwork::getCompactComponentMaterial();
    const auto finish = GONetwork::getCompactComponentSurfaceFinish();
    const auto radiation = GONetwork::getCompactComponentRadiation();
    PRJSolidCuboid* inner = cuboidNamed(part, "Top Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getAttribute(SFA::material, 0), material.get());
    EXPECT_EQ(inner->getAttribute(SFA::radiation, 5), radiation.get());
    for (int face : {1, 2, 3, 4})
        EXPECT_EQ(inner->getAttribute(SFA::surface, face), finish.get()) << face;
    // A general body layer takes only the part's own side finishes.
    PRJSolidCuboid* junction = cuboidNamed(part, "Junction");
    EXPECT_EQ(junction->getAttribute(SFA::material, 0), material.get());
    EXPECT_NE(junction->getAttribute(SFA::radiation, 5), radiation.get());
}

TEST(NetworkExpansion, AnOwnSideFinishIsCopiedAsInsulating)
{
    recordinit::Record<recordinit::size::surface> s;
    initSurfaceRecord(s, "Painted", nullptr);
    PRJSurfaceP painted(s);
    GONetwork part(GONetworkRecord{}, nullptr);
    // Face 1 is XHigh. Just this one is given a finish, so the opposite face, 2, shows what
    // happens to a side without its own.
    ASSERT_TRUE(part.attachAttribute(&painted, 1));
    ASSERT_EQ(part.expand(), 1);
    const auto shared = GONetwork::getCompactComponentSurfaceFinish();
    PRJSolidCuboid* junction = cuboidNamed(part, "Junction");
    ASSERT_NE(junction, nullptr);
    // XLow keeps the shared finish; XHigh gets an insulating copy of "Painted".
    EXPECT_EQ(junction->getAttribute(SolidFaceAttachments::surface, 2), shared.get());
    auto* copy = dynamic_cast<PRJSurfaceP*>(junction->getAttribute(SolidFaceAttachments::surface, 1));
    ASSERT_NE(copy, nullptr);
    // The resistances are raised on a separate object, which carries over the name but leaves the
    // user's finish and the shared one out of the change.
    EXPECT_NE(copy, &painted);
    EXPECT_NE(copy, shared.get());
    EXPECT_STREQ(copy->getName(), "Painted");
    EXPECT_FLOAT_EQ(copy->getRSurfFluid(), 1.0e15f);
    EXPECT_FLOAT_EQ(copy->getRSurfSolid(), 1.0e15f);
    // The generated children are removed before the finish they were derived from is detached from
    // the part.
    part.clearPrimitives();
    part.detachAttribute(SolidFaceAttachments::surface, 1);
}

TEST(NetworkExpansion, AnInvalidPackageHasNoPrimitives)
{
    // A core length of 1.0 exceeds the body, which makes the package invalid. Expansion then
    // reports 0 and leaves neither children nor a network to hand out.
    GONetworkRecord bad = generalPackage(0);
    bad.bottomCoreLengthX0 = 1.0f;
    GONetwork part(bad, nullptr);
    ASSERT_NE(part.isValid(), 1u);
    EXPECT_EQ(part.expand(), 0);
    EXPECT_TRUE(childrenOf(part).empty());
    EXPECT_EQ(part.getConvertedNetwork(), nullptr);
}
