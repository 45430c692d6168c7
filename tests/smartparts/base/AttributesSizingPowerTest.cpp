/*
 * Drives the BlockPart fixture through three concerns: attributes face by face, the sharing of
 * thermal power among primitives, and resizing. Attributes are handed over as raw pointers and
 * looked up again by type number and face, first on the part and then on the primitives that
 * expand() builds from its pieces. Tests that attach before expanding show what a fresh build
 * receives, and those that expand first show what reaches primitives already built. With
 * sharesPower set, expansion gives the primitives thermal attributes of their own instead of the
 * part's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GODie.h"
#include "smartparts/GOTEC.h"
#include "tests/smartparts/base/SmartPartFixtures.h"

using namespace smartfixtures;

namespace {

std::unique_ptr<PRJRadiationP> radiation() { return std::make_unique<PRJRadiationP>(PRJRadiationP::Record()); }

// ---- Attributes face by face ----

TEST(SmartPartAttributes, AFaceOwnEntryWinsOverAllFacesOnThePartAndItsPrimitives) {
    // The attributes are declared before the part, so they are destroyed after it and its raw
    // pointers stay valid to the end.
    auto a = radiation();
    auto b = radiation();
    BlockPart part;
    EXPECT_TRUE(part.attachAttribute(a.get(), 0));
    EXPECT_TRUE(part.attachAttribute(b.get(), 1));
    EXPECT_EQ(part.getAttribute(8, 1), b.get());
    // The state tells where the answer came from: 1 for the face's own entry, 2 for the entry on
    // face 0, which covers all faces.
    EXPECT_EQ(part.getAttributeState(8, 1), 1);
    EXPECT_EQ(part.getAttribute(8, 2), a.get());
    EXPECT_EQ(part.getAttributeState(8, 2), 2);
    part.expand();
    for (PRJTransfObj* p : part.primitives()) {
        EXPECT_EQ(p->getAttribute(8, 0), a.get());
        EXPECT_EQ(p->getAttribute(8, 1), b.get());
    }
    // Detaching acts on primitives already built, with no new expansion. Only the absence of b is
    // checked, not what face 1 answers instead.
    part.detachAttribute(8, 1);
    for (PRJTransfObj* p : part.primitives()) EXPECT_NE(p->getAttribute(8, 1), b.get());
}

TEST(SmartPartAttributes, SlopeFaceAndUnknownFacesStayOnThePart) {
    auto slope = radiation();
    auto odd = radiation();
    BlockPart part;
    part.attachAttribute(slope.get(), 7);
    part.attachAttribute(odd.get(), 42);
    EXPECT_EQ(part.getAttribute(8, 7), slope.get());
    EXPECT_EQ(part.getAttribute(8, 42), odd.get());
    EXPECT_EQ(part.getAttributeState(8, 42), 1);
    // Faces 7 and 42 are kept and answered by the part, yet none of the faces 0 to 6 of a
    // primitive may receive anything from them.
    part.expand();
    for (PRJTransfObj* p : part.primitives())
        for (int face = 0; face <= 6; ++face) EXPECT_EQ(p->getAttribute(8, face), nullptr) << face;
}

TEST(SmartPartAttributes, TheThermalAttributeIsHeldForTheWholePart) {
    auto heat = thermal(3.0f);
    BlockPart part;
    // Expanding first means the attribute must reach primitives that already exist, not just those
    // of a later build.
    part.expand();
    // The face given here is no restriction: an attach on face 3 answers for faces 0, 1 and 6, and
    // a detach on face 0 removes it everywhere.
    EXPECT_TRUE(part.attachAttribute(heat.get(), 3));
    for (int face : {0, 1, 6}) EXPECT_EQ(part.getAttribute(5, face), heat.get());
    EXPECT_EQ(part.getAttributeState(5, 4), 3);
    EXPECT_EQ(part.primitives()[0]->getAttribute(5, 0), heat.get());
    EXPECT_TRUE(part.detachAttribute(5, 0));
    EXPECT_EQ(part.primitives()[0]->getAttribute(5, 0), nullptr);
}

TEST(SmartPartAttributes, TheSurfaceFinishFallsBackToTheMaterials) {
    PRJSurfaceP finish{PRJSurfaceP::Record()};
    PRJMaterialP material(PRJMaterialP::Record(), &finish);
    BlockPart part;
    // The finish is never attached itself. Type 3 finds it through the material, reported as state
    // 3, so detaching the material (type 2) takes the finish away too.
    part.attachAttribute(&material, 0);
    EXPECT_EQ(part.getAttribute(3, 2), &finish);
    EXPECT_EQ(part.getAttributeState(3, 2), 3);
    part.detachAttribute(2, 0);
    EXPECT_EQ(part.getAttribute(3, 2), nullptr);
    EXPECT_EQ(part.getAttributeState(3, 2), 0);
}

TEST(SmartPartAttributes, UnhandledTypesAndNullAreRefused) {
    BlockPart part;
    EXPECT_FALSE(part.attachAttribute(nullptr, 0));
    // For these types all three calls must agree: detaching answers false, the lookup null and the
    // state 0. The list includes numbers outside the range, -1 and 1000.
    for (int type : {-1, 0, 1, 4, 6, 7, 11, 1000}) {
        EXPECT_FALSE(part.detachAttribute(type, 0)) << type;
        EXPECT_EQ(part.getAttribute(type, 0), nullptr) << type;
        EXPECT_EQ(part.getAttributeState(type, 0), 0) << type;
    }
    EXPECT_TRUE(part.detachAttribute(9, 0)); // ambient: handled, nothing kept
    EXPECT_EQ(part.getAttribute(9, 0), nullptr);
}

TEST(SmartPartAttributes, ThePartsMaterialReachesThePrimitivesUnlessTheyKeepTheirOwn) {
    PRJMaterialP partMaterial;
    PRJMaterialP own;
    // The same steps run for two part types: with 40 the primitive keeps the material it was given
    // directly, with 20 the part's material replaces it.
    for (int type : {20, 40}) {
        BlockPart part({{false, CGVector(0, 0, 0), CGVector(1, 1, 1)}}, type);
        part.expand();
        PRJTransfObj* p = part.primitives()[0];
        p->attachAttribute(&own, 0);
        part.attachAttribute(&partMaterial, 0);
        EXPECT_EQ(p->getAttribute(2, 0), type == 40 ? &own : &partMaterial) << type;
    }
}

TEST(SmartPartAttributes, ADieAndACoolerTakeTheirMaterialThroughTheirRecords) {
    PRJMaterialP material;
    GODie die;
    // The expanded flag is set by hand, so that the later check can see it fall back to 0 once the
    // die has taken a new material.
    die.setExpanded(1);
    EXPECT_TRUE(die.attachAttribute(&material, 0));
    EXPECT_EQ(die.getAttribute(2, 0), &material);
    EXPECT_EQ(die.isExpanded(), 0u);
    GOTEC cooler{PRJTransfObjRecord()};
    EXPECT_TRUE(cooler.attachAttribute(&material, 0));
    EXPECT_EQ(cooler.getCeramicMaterial(), &material);
}

TEST(SmartPartAttributes, TheSerialIsStampedOnThePrimitivesAndNestedPartsCarryTheOuterOne) {
    BlockPart part;
    part.expand();
    qarserial own;
    part.getSerial(own);
    PRJTransfObj* p = part.primitives()[0];
    // The stamp is there straight after expansion; applySerial() afterwards must leave the same
    // serial in place.
    EXPECT_TRUE(p->hasSerial(own));
    part.applySerial();
    EXPECT_TRUE(p->hasSerial(own));

    BlockPart inner;
    const qarserial outer(7, 6, 5, 4);
    // The owner's serial is set before expanding, so the primitives are built under it and do not
    // bear the inner part's own serial.
    inner.setOwnerSerial(outer);
    inner.expand();
    qarserial stamped;
    inner.primitives()[0]->getSerial(stamped);
    qarserial innerOwn;
    inner.getSerial(innerOwn);
    EXPECT_FALSE(inner.primitives()[0]->hasSerial(innerOwn));
    ASSERT_NE(inner.getOwnerSerial(), nullptr);
    EXPECT_EQ(*inner.getOwnerSerial(), outer);
}

TEST(SmartPartAttributes, AThermalOfTheProjectLeftOnAPrimitiveIsNeverDeleted) {
    // The part shares power, so its own re-application does not run; a
    // project attribute given to a primitive directly is let go, not freed.
    auto project = thermal(5.0f);
    BlockPart part;
    part.sharesPower = true;
    part.expand();
    part.primitives()[0]->attachAttribute(project.get(), 0);
    part.clearPrimitives();
    // Clearing the primitives must release their hold on the attribute, which brings the use count
    // back to 0 while the object itself lives on.
    EXPECT_EQ(project->getUseCount(), 0);
    EXPECT_STREQ(project->getName(), "heat"); // still alive under the sanitizer
}

// ---- Power shares ----

struct ShareCase {
    const char* what;
    std::vector<Piece> pieces;
    // Total power of the attribute attached to the whole part. The shares that are not negative
    // add up to it.
    float power;
    std::vector<float> shares; // -1: no share
};

class PowerShares : public ::testing::TestWithParam<ShareCase> {};

TEST_P(PowerShares, ShareThePowerByVolume) {
    const ShareCase& c = GetParam();
    auto heat = thermal(c.power);
    BlockPart part(c.pieces);
    // Sharing must be switched on before expand(), which does the distribution itself; no separate
    // call follows here.
    part.sharesPower = true;
    part.attachAttribute(heat.get(), 0);
    ASSERT_EQ(part.expand(), 1);
    const std::vector<PRJTransfObj*> ps = part.primitives();
    ASSERT_EQ(ps.size(), c.shares.size());
    for (std::size_t i = 0; i < ps.size(); ++i) {
        auto* t = dynamic_cast<PRJThermalP*>(ps[i]->getAttribute(5, 0));
        if (c.shares[i] < 0) {
            EXPECT_EQ(t, nullptr) << i;
            // A piece without a share has no attribute whose power or name could be read.
            continue;
        }
        ASSERT_NE(t, nullptr) << i;
        EXPECT_NEAR(t->getTotalPower(), c.shares[i], 1e-5) << i;
        char name[40];
        // A share's name carries its power with three decimals, so 4 W reads "GOPartsPower 4.000
        // W".
        std::snprintf(name, sizeof name, "GOPartsPower %.3f W", static_cast<double>(c.shares[i]));
        EXPECT_STREQ(t->getName(), name);
    }
}

// Each share is power times volume over total volume. Cuboids of volume 1 and 2 split 12 W into 4
// and 8; a prism counts 0.5 against 1, so 9 W gives 3 and 6. A deactivated piece drops out of the
// total, and when the total is zero the power is split evenly.
INSTANTIATE_TEST_SUITE_P(
    Volumes, PowerShares,
    ::testing::Values(
        ShareCase{"cuboids", {{false, {0, 0, 0}, {1, 1, 1}}, {false, {1, 0, 0}, {2, 1, 1}}}, 12.0f, {4.0f, 8.0f}},
        ShareCase{"prism counts half", {{true, {0, 0, 0}, {1, 1, 1}}, {false, {1, 0, 0}, {1, 1, 1}}}, 9.0f,
                  {3.0f, 6.0f}},
        ShareCase{"deactivated gets none", {{false, {0, 0, 0}, {1, 1, 1}, 1}, {false, {1, 0, 0}, {1, 1, 1}}}, 6.0f,
                  {-1.0f, 6.0f}},
        ShareCase{"no volume: equal shares", {{false, {0, 0, 0}, {0, 1, 1}}, {false, {1, 0, 0}, {0, 1, 1}}}, 6.0f,
                  {3.0f, 3.0f}}));

TEST(SmartPartPower, AnotherModelOrNoPowerIsAttachedAsItIs) {
    const struct {
        float power;
        std::uint32_t model;
    } cases[] = {{0.0f, 0}, {5.0f, 1}};
    for (const auto& c : cases) {
        auto heat = thermal(c.power, c.model);
        // The second piece is deactivated, yet it too gets the very attribute attached to the
        // part, because no shares are made in these cases.
        BlockPart part({{false, {0, 0, 0}, {1, 1, 1}}, {false, {1, 0, 0}, {1, 1, 1}, 1}});
        part.sharesPower = true;
        part.attachAttribute(heat.get(), 0);
        part.expand();
        for (PRJTransfObj* p : part.primitives()) EXPECT_EQ(p->getAttribute(5, 0), heat.get());
    }
}

TEST(SmartPartPower, WithoutAThermalAttributeOnlyTheOldSharesGo) {
    auto heat = thermal(2.0f);
    BlockPart part;
    part.sharesPower = true;
    part.attachAttribute(heat.get(), 0);
    part.expand();
    // The entry is taken out of the table directly instead of through detachAttribute(), so the
    // distribution has to discover for itself that no thermal attribute is left. It still answers
    // 1.
    part.attachmentTable().detach("thermal", "object");
    EXPECT_EQ(part.distributeThermalPower(), 1);
    EXPECT_EQ(part.primitives()[0]->getAttribute(5, 0), nullptr);
}

TEST(SmartPartPower, ANewDistributionReplacesTheOldShares) {
    auto heat = thermal(2.0f);
    BlockPart part;
    part.sharesPower = true;
    part.attachAttribute(heat.get(), 0);
    part.expand();
    // Expansion has already distributed once, so these are the second and third rounds; each must
    // release the shares of the round before.
    EXPECT_EQ(part.distributeThermalPower(), 1);
    EXPECT_EQ(part.distributeThermalPower(), 1);
    auto* t = dynamic_cast<PRJThermalP*>(part.primitives()[0]->getAttribute(5, 0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getUseCount(), 1); // one holder, and nothing leaks
}

// ---- Sizing ----

TEST(SmartPartSizing, ZeroAndNegligibleExtentsKeepTheCurrentOne) {
    BlockPart part;
    part.setSize(0, 2, 3, 0);
    EXPECT_DOUBLE_EQ(part.sized.x, 1.0);
    EXPECT_DOUBLE_EQ(part.sized.y, 2.0);
    EXPECT_DOUBLE_EQ(part.sized.z, 3.0);
    // An extent of 1e-10 counts as zero: x stays at 1 instead of collapsing the part.
    part.setSize(1e-10, 1, 1, 0);
    EXPECT_DOUBLE_EQ(part.sized.x, 1.0);
    EXPECT_NEAR(part.getParentBox().xmin, 0.0, 1e-12);
}

TEST(SmartPartSizing, ATurnedPartMovesToKeepItsBoxMinimumOnlyWhenAsked) {
    for (int mode : {0, 1}) {
        BlockPart part;
        // The half turn puts the unit block at x from -1 to 0. Growing it to 3 would stretch it to
        // -3, so mode 0 shifts the part by 2 to bring the minimum back to -1, while mode 1 leaves
        // the position at 0.
        part.rotate('z', 180.0);
        const QARDoubleBox before = part.getParentBox();
        part.setSize(3, 0, 0, mode);
        EXPECT_NEAR(part.sized.x, -3.0, 1e-9) << mode; // the part's own frame runs against the parent's
        const CGVector moved = part.getPosition();
        EXPECT_NEAR(moved.x, mode == 0 ? 2.0 : 0.0, 1e-9) << mode << " from " << before.xmin;
    }
}

TEST(SmartPartSizing, ExtentsThatAreNotNumbersChangeNothing) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        BlockPart part;
        part.setSize(v, 1, 1, 0);
        part.setSizeInGlobal(1, v, 1, 0);
        // One bad extent rejects the whole call, by either route, before any size is applied, even
        // though the other two extents are usable.
        EXPECT_EQ(part.sizings, 0);
    }
}

} // namespace
