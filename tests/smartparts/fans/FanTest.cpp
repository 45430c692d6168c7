/*
 * Checks GOFan from three sides: fans built straight from a FanRecord, the pieces they expand
 * into, and edits that arrive through a pair of FanDataSets. Tests fill a FanValues, turn it into
 * a record with fanRecord and read results back through codesOf, partsOf and namesOf. A fan keeps
 * its expanded pieces, so a test that alters a built fan either clears the expanded flag or checks
 * what became of it. The message handler and the kept resistance answers live outside the fan, so
 * the tests that touch them clear them again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "datasets/object/FanDataSet.h"
#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJFanPrimRectangle.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOHoledCuboid.h"
#include "tests/model/solids/SolidFixtures.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

// The defaults describe a valid flat fan whose hub equals its outer diameter, which Simple2D
// accepts. Hub2D does not: with 0.1 and 0.1 it reports code 6, so a test that switches the model
// usually lowers hub as well. With type 1 the fan is rectangular, and hub and outer act as its X
// and Y lengths.
struct FanValues {
    std::uint32_t type = 0;
    std::uint32_t model = GOFan::Simple2D;
    double hub = 0.1;
    double outer = 0.1;
    double depth = 0.1;
    float spread = 45.0f;
    float speed = 1.0f;
    float power = 2.0f;
    std::uint32_t powerOn = 1;
    std::uint32_t failed = 0;
    std::uint32_t location = 0;
    std::uint32_t flowDirection = 0;
};

// Some fields are written at raw byte positions, where the setter decides how many bytes are
// stored: spread, speed and power are floats, the three sizes doubles. Fields not set here keep
// what a new FanRecord holds.
FanRecord fanRecord(const FanValues& v)
{
    FanRecord r;
    r.setUInt32(FanRecord::FanType, v.type);
    r.setDouble(FanRecord::HubDiameter, v.hub);
    r.setDouble(FanRecord::OuterDiameter, v.outer);
    r.setDouble(FanRecord::FanDepth, v.depth);
    r.setUInt32(FanRecord::FanModel, v.model);
    r.setUInt32(FanRecord::PrimitiveLocation, v.location);
    r.setFloat(160, v.spread);
    r.setFloat(316, v.speed);
    r.setFloat(128, v.power);
    r.setUInt32(208, v.powerOn);
    r.setUInt32(136, v.failed);
    r.setUInt32(140, v.flowDirection);
    return r;
}

// checkData returns the number of problems and stores the codes from index 1 on, so slot 0 is
// skipped. A return of 2 yields elements 1 and 2. Nine slots leave room for eight codes, which is
// the limit of this helper.
std::vector<std::uint32_t> codesOf(GOFan& fan)
{
    std::vector<std::uint32_t> problems(9, 0);
    const int n = fan.checkData(problems);
    return std::vector<std::uint32_t>(problems.begin() + 1, problems.begin() + 1 + n);
}

// Expands the fan as a side effect; on a fan that is already expanded it hands back the same
// pieces. The pointers are the fan's own children, so a test must not delete them or use them
// after a rebuild.
std::vector<PRJTransfObj*> partsOf(GOFan& fan)
{
    EXPECT_EQ(fan.expand(), 1);
    std::vector<PRJTransfObj*> out;
    fan.getChildren(out);
    return out;
}

std::vector<std::string> namesOf(const std::vector<PRJTransfObj*>& parts)
{
    std::vector<std::string> names;
    for (const PRJTransfObj* p : parts)
        names.push_back(p->getName());
    return names;
}

TEST(Fan, ANewFanHasDefaultsAndIsInvalid)
{
    GOFan fan;
    EXPECT_EQ(fan.getHubDiameter(), 1.0);
    EXPECT_EQ(fan.getOuterDiameter(), 2.0);
    EXPECT_EQ(fan.getFanDepth(), 1.0);
    EXPECT_EQ(fan.getFanModel(), 0u);
    EXPECT_EQ(fan.isValid(), 0u);
    // Code 1 stands alone: the default hub of 1 lies below the outer of 2, so no size rule is what
    // fails here.
    EXPECT_EQ(codesOf(fan), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(fan.getObjectType(), 28);
    EXPECT_FALSE(fan.gridSpaceFlag());
    std::unique_ptr<PRJTransfObj> copy(fan.clone());
    EXPECT_EQ(dynamic_cast<GOFan*>(copy.get())->isValid(), 0u);
}

TEST(Fan, TheRecordCarriesTheFansOwnBytes)
{
    GOFan fan(fanRecord({}), nullptr, nullptr);
    fan.setName("Fan");
    FanRecord record;
    fan.getRecord(record);
    // Without materials both 17-byte identities are zero. Reading such a record back gives null
    // material pointers, as the second fan below shows.
    for (std::size_t at : {FanRecord::BaseMaterial, FanRecord::HubMaterial})
        for (std::size_t i = 0; i < 17; ++i)
            EXPECT_EQ(record.data()[at + i], 0) << at + i;
    EXPECT_EQ(record.getDouble(FanRecord::HubDiameter), 0.1);
    EXPECT_FLOAT_EQ(record.getFloat(160), 45.0f);
    EXPECT_STREQ(identitybytes::read(record.data()).name, "Fan");

    GOFan back;
    EXPECT_EQ(back.setFromRecord(record, nullptr, nullptr), 1);
    EXPECT_EQ(back.getBaseMaterial(), nullptr);
    EXPECT_EQ(back.getHubMaterial(), nullptr);

    auto base = make<PRJMaterialP>();
    base->setName("Steel");
    GOFan withBase(fanRecord({}), base.get(), nullptr);
    // The record is reused on purpose: the zeros left by the first fan must be overwritten by the
    // name of the base material.
    withBase.getRecord(record);
    EXPECT_STREQ(identitybytes::read(record.data() + FanRecord::BaseMaterial).name, "Steel");
}

// Attribute kinds are plain numbers: 2 is material, 3 surface, 4 resistance and 6 source. The fan
// refuses surfaces and sources from outside, although its own expansion puts a source on one of
// its pieces.
TEST(Fan, AttachmentsFollowTheFansKinds)
{
    GOFan fan(fanRecord({}), nullptr, nullptr);
    auto surface = make<PRJSurfaceP>();
    EXPECT_FALSE(fan.attachAttribute(surface.get(), 0));
    EXPECT_FALSE(fan.acceptsAttachmentKind(3, 0));
    EXPECT_FALSE(fan.acceptsAttachmentKind(6, 0));
    EXPECT_TRUE(fan.acceptsAttachmentKind(4, 0));

    auto material = make<PRJMaterialP>();
    // Expanding first gives the attachment something to invalidate. The pieces were built without
    // the material, so attaching it has to drop the expanded flag.
    partsOf(fan);
    EXPECT_TRUE(fan.attachAttribute(material.get(), 3));
    EXPECT_EQ(fan.isExpanded(), 0u);
    // Attached with face 3, the material is found for faces 0, 2 and 5 too: the face does not
    // select a separate material. Detaching with face 0 then clears it for the whole fan.
    for (int face : {0, 2, 5})
        EXPECT_EQ(fan.getAttribute(2, face), material.get());
    EXPECT_EQ(fan.getAttributeState(2, 0), 3);
    EXPECT_EQ(fan.getAttribute(6, 0), nullptr);
    EXPECT_TRUE(fan.detachAttribute(2, 0));
    EXPECT_EQ(fan.getHubMaterial(), nullptr);
}

TEST(Fan, PowerCountsOnlyWhileOnAndWorking)
{
    struct Case {
        std::uint32_t on, failed;
        bool powered;
    } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        FanValues v;
        v.powerOn = c.on;
        v.failed = c.failed;
        GOFan fan(fanRecord(v), nullptr, nullptr);
        // The -7 is a marker. For a fan that is off or failed, getPowerValue returns false and
        // must leave the output untouched. The expanded power source behaves differently: it is
        // still built, but with a total of 0.
        double power = -7.0;
        std::map<qarserial, std::pair<double, bool>> memo;
        EXPECT_EQ(fan.getPowerValue(power, memo), c.powered);
        EXPECT_EQ(power, c.powered ? 2.0 : -7.0);
        const std::vector<PRJTransfObj*> parts = partsOf(fan);
        ASSERT_FALSE(parts.empty());
        double heat = -1.0;
        dynamic_cast<PRJSourceP*>(parts[0]->getAttribute(6, 0))->getTotalPower(heat);
        EXPECT_FLOAT_EQ(static_cast<float>(heat), c.powered ? 2.0f : 0.0f);
    }
}

TEST(Fan, TheChecksFollowTheRules)
{
    struct Case {
        FanValues values;
        std::vector<std::uint32_t> codes;
    };
    // The variants start from simple, with hub and outer both 0.1. Keeping them equal under Hub2D
    // gives 6, and a hub of 0.08 under Facet8Hub4 gives 8. The variants slow and narrow change one
    // value each and still report two codes, in rising order.
    FanValues simple;
    FanValues hub2D = simple;
    hub2D.model = GOFan::Hub2D;
    FanValues slow = simple;
    slow.speed = 0.0f;
    FanValues flat3D = simple;
    flat3D.model = GOFan::Facet4;
    flat3D.hub = 0.05;
    flat3D.depth = 0.0;
    FanValues square = simple;
    square.model = GOFan::Facet8Hub4;
    square.hub = 0.08;
    FanValues narrow = simple;
    // A spread of 9.99 is just too small, while 90 still passes, even with a power of 0. The
    // rectangular fan passes with a spread of 0, so the angle is not judged there.
    narrow.spread = 9.99f;
    FanValues edge = simple;
    edge.spread = 90.0f;
    edge.power = 0.0f;
    FanValues rectangular = simple;
    rectangular.type = 1;
    rectangular.spread = 0.0f;
    FanValues badSize = simple;
    badSize.outer = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {simple, {}},     {hub2D, {6}},      {slow, {6, 10}}, {flat3D, {7}}, {square, {8}},
        {narrow, {6, 9}},    {edge, {}},        {rectangular, {}}, {badSize, {5}},
    };
    for (const Case& c : cases) {
        GOFan fan(fanRecord(c.values), nullptr, nullptr);
        EXPECT_EQ(fan.isValid(), c.codes.empty() ? 1u : 0u);
        EXPECT_EQ(codesOf(fan), c.codes);
    }
    GOFan invalid(fanRecord(slow), nullptr, nullptr);
    // The vector has no slots, yet the count still comes back as 2. checkData must therefore
    // respect the vector's size when it stores codes.
    std::vector<std::uint32_t> none;
    EXPECT_EQ(invalid.checkData(none), 2);
}

TEST(Fan, AFlatFanExpandsIntoPowerAndPlane)
{
    GOFan fan(fanRecord({}), nullptr, nullptr);
    const std::vector<PRJTransfObj*> parts = partsOf(fan);
    EXPECT_EQ(namesOf(parts), (std::vector<std::string>{"FanPower", "FanPrimitive"}));
    // Both are flat on z = 0: the plane by its shape, the source cuboid
    // collapsed onto its low face.
    EXPECT_TRUE(nearBox(parts[0]->getParentBox(), 0, 0.1, 0, 0.1, 0, 1));
    EXPECT_EQ(parts[0]->getCollapsedTo(), 1);
    EXPECT_TRUE(nearBox(parts[1]->getParentBox(), 0, 0.1, 0, 0.1, 0, 0));
    EXPECT_EQ(dynamic_cast<PRJFanPrimRectangle*>(parts[1])->getFan(), fan.getFanAttribute());
    EXPECT_EQ(fan.countPrimitives(), 2u);
    EXPECT_EQ(partsOf(fan), parts) << "a second expansion builds nothing";

    FanValues v;
    v.model = GOFan::Hub2D;
    v.hub = 0.08;
    GOFan hub(fanRecord(v), nullptr, nullptr);
    const std::vector<PRJTransfObj*> hubParts = partsOf(hub);
    ASSERT_EQ(hubParts.size(), 3u);
    // 0.0036 is 0.1² - 0.08², so the subtracted term is the area of the ring between hub and
    // outer, about 0.00283. The hub piece is a centred square of side s, about 0.0847: taken out
    // of the 0.1 square, it leaves exactly that ring area open.
    const double s = std::sqrt(0.01 - 0.0036 * 3.14159265358979323846 / 4);
    EXPECT_TRUE(nearBox(hubParts[2]->getParentBox(), (0.1 - s) / 2, (0.1 + s) / 2, (0.1 - s) / 2, (0.1 + s) / 2, 0,
                        1));
    EXPECT_EQ(hubParts[2]->getCollapsedTo(), 1);
    // A hub of zero produces no third piece, but countPrimitives still answers 3. Its result is
    // not simply the number of children.
    v.hub = 0.0;
    GOFan noHub(fanRecord(v), nullptr, nullptr);
    EXPECT_EQ(partsOf(noHub).size(), 2u);
    EXPECT_EQ(noHub.countPrimitives(), 3u);
}

TEST(Fan, ATiltedRectangularFanHasNoPowerSource)
{
    FanValues v;
    v.type = 1;
    v.hub = 0.3;
    v.outer = 0.2;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    fan.setRotation(1, 30.0);
    EXPECT_TRUE(fan.isRotatedRectangle());
    EXPECT_EQ(namesOf(partsOf(fan)), (std::vector<std::string>{"FanPrimitive"}));
    EXPECT_EQ(fan.countPrimitives(), 1u);
    const QARDoubleBox box = fan.getAngledGlobalBox();
    // The 0.2 side leans out of the plane by 30 degrees, so its Y extent shrinks to 0.2 × cos 30°,
    // about 0.173.
    EXPECT_NEAR(box.getSize().y, 0.2 * std::cos(30.0 * 3.14159265358979323846 / 180.0), 1e-9);

    fan.setRotation(1, 0.0);
    // An expanded fan would hand back its old pieces, so the flag is cleared to force a build
    // without the tilt. The power source then returns.
    fan.setExpanded(0);
    EXPECT_EQ(namesOf(partsOf(fan)), (std::vector<std::string>{"FanPower", "FanPrimitive"}));
}

TEST(Fan, ARotatedRectangleFillsTheBoxItIsGiven)
{
    FanValues v;
    v.type = 1;
    v.hub = 0.3;
    v.outer = 0.2;
    // This runs from the box back to the fan. Y of about 0.1732 and Z of 0.1 are the legs of a
    // right triangle, so the length is √(0.03 + 0.01) = 0.2 and the angle 30 degrees. Both signs
    // give the same box, so the sign must come from the rotation set beforehand.
    for (double angle : {30.0, -30.0}) {
        GOFan fan(fanRecord(v), nullptr, nullptr);
        fan.setRotation(1, angle);
        fan.setSizeInGlobal(0.3, 0.2 * std::cos(30.0 * 3.14159265358979323846 / 180.0), 0.1, 0);
        EXPECT_NEAR(fan.getHubDiameter(), 0.3, 1e-9);
        EXPECT_NEAR(fan.getOuterDiameter(), 0.2, 1e-9);
        EXPECT_NEAR(fan.getRotationAngle(), angle, 1e-6);
    }
}

TEST(Fan, AThreeDimensionalFanPutsItsPlaneOnTheChosenSide)
{
    for (std::uint32_t location : {0u, 1u}) {
        FanValues v;
        v.model = GOFan::Facet8;
        v.hub = 0.05;
        v.location = location;
        GOFan fan(fanRecord(v), nullptr, nullptr);
        const std::vector<PRJTransfObj*> parts = partsOf(fan);
        ASSERT_EQ(namesOf(parts),
                  (std::vector<std::string>{"FanPower", "FanPrimitive", "Cowl", "Hub", "Resistance"}));
        const double planeZ = parts[1]->getParentBox().zmin;
        EXPECT_NEAR(planeZ, location == 1 ? 0.1 : 0.0, 1e-12);
        // The sheet spans the cowl and lies on the face opposite the plane.
        EXPECT_TRUE(nearBox(parts[4]->getParentBox(), 0, 0.1, 0, 0.1, 0, 0.1));
        // Value 1 means the low face and 3 the high one. With location 1 the plane is at 0.1 and
        // the sheet at z = 0; with location 0 they trade places. The box above keeps the full
        // depth even though the piece is collapsed.
        EXPECT_EQ(parts[4]->getCollapsedTo(), location == 1 ? 1 : 3);
        EXPECT_NEAR(parts[0]->getParentBox().zmin, 0.0, 1e-12) << "the power source stays at z = 0";
        EXPECT_NE(parts[4]->getAttribute(4, 0), nullptr);
        EXPECT_EQ(fan.countPrimitives(), 35u);
        // The fan's power of 2 also has to arrive at the hub, as the total of a thermal attribute.
        auto* heat = dynamic_cast<PRJThermalP*>(parts[3]->getAttribute(5, 0));
        ASSERT_NE(heat, nullptr);
        EXPECT_FLOAT_EQ(heat->getTotalPower(), 2.0f);
    }
}

TEST(Fan, TheCowlLessTheHubLeavesTheAnnulusOpen)
{
    FanValues v;
    v.model = GOFan::Facet12Hub4;
    v.hub = 0.05;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    const std::vector<PRJTransfObj*> parts = partsOf(fan);
    ASSERT_EQ(parts.size(), 5u);
    auto* cowl = dynamic_cast<GOHoledCuboid*>(parts[2]);
    ASSERT_NE(cowl, nullptr);
    // The opening in the cowl is larger than the flow area, because the hub stands inside it. Less
    // the hub's square face it must match the ring between diameters 0.05 and 0.1, so facets
    // change the outline but not the area.
    const double open = cowl->getOpenArea();
    const double side = parts[3]->getParentBox().getSize().x;
    EXPECT_NEAR(open - side * side, GOFan::annulusArea(0.05, 0.1), 1e-12);
    // This 0.05 is half the outer diameter; that the hub diameter has the same value is a
    // coincidence.
    EXPECT_NEAR(parts[3]->getParentBox().getCentre().x, 0.05, 1e-12);
}

TEST(Fan, BoxesComeFromTheFansOwnFields)
{
    FanValues v;
    v.model = GOFan::Facet4;
    v.hub = 0.05;
    v.depth = 0.05;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    // No fan in this test is expanded, so the boxes cannot come from pieces. Facet4 takes its Z
    // extent from the depth of 0.05, while Hub2D ignores the same depth and stays flat.
    EXPECT_TRUE(nearBox(fan.getLocalBox(), 0, 0.1, 0, 0.1, 0, 0.05));
    v.model = GOFan::Hub2D;
    GOFan flat(fanRecord(v), nullptr, nullptr);
    EXPECT_TRUE(nearBox(flat.getLocalBox(), 0, 0.1, 0, 0.1, 0, 0));
    EXPECT_TRUE(nearBox(flat.getHaloBox(), 0, 0.1, 0, 0.1, 0, 0));
    GOFan none;
    EXPECT_EQ(none.getLocalBox().valid, QARDoubleBox().valid);
}

TEST(Fan, SizesThatBreakTheFanAreNotKept)
{
    FanValues v;
    v.model = GOFan::Facet4;
    v.hub = 0.05;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    fan.applySize(CGVector(0.1, 0.2, 0.05));
    EXPECT_EQ(fan.getOuterDiameter(), 0.2);
    EXPECT_EQ(fan.getFanDepth(), 0.05);

    v.model = GOFan::Hub2D;
    v.hub = 0.08;
    GOFan hub(fanRecord(v), nullptr, nullptr);
    // Built first, so that a refused size can be seen to leave the pieces alone. An outer of 0.05
    // would fall below the hub of 0.08, so the 0.1 stays.
    partsOf(hub);
    hub.applySize(CGVector(0.05, 0.05, 0.0));
    EXPECT_EQ(hub.getOuterDiameter(), 0.1);
    EXPECT_EQ(hub.isValid(), 1u);
    EXPECT_EQ(hub.isExpanded(), 1u);

    GOFan fresh(fanRecord({}), nullptr, nullptr);
    fresh.setGlobalSize(0.12, 0.12, 0.04, 0);
    // Hub and outer were equal at 0.1. The hub ends at 0.8 × 0.12 = 0.096 instead of following the
    // new size to 0.12.
    EXPECT_NEAR(fresh.getHubDiameter(), 0.096, 1e-12);
}

// Registers itself as the message handler for its lifetime and leaves a null handler behind, not
// the previous one. It has to be declared before the fan calls whose messages it should catch.
// Texts are dropped; the three numbers are kept in order of arrival.
class CountingMessages : public MessageHandler {
public:
    CountingMessages() { Messenger().setHandler(this); }
    ~CountingMessages() override { Messenger().setHandler(nullptr); }
    void message(int g, int l, int n) override { seen.push_back({g, l, n}); }
    void message(int g, int l, int n, std::wstring) override { seen.push_back({g, l, n}); }
    void message(int g, int l, int n, const char*) override { seen.push_back({g, l, n}); }
    std::vector<std::vector<int>> seen;
};

// The host is declared before the data sets because they take its address on construction; members
// are also destroyed in reverse, so it outlives them. A value set on edited persists across apply
// calls, whereas change starts afresh in each.
class FanSheet : public ::testing::Test {
protected:
    void apply(GOFan& fan)
    {
        change = qardata::DataChangeRecord();
        fan.setData(&edited, &previous, change);
    }
    NullAttributeNotifier host;
    qardata::FanDataSet edited{&host};
    qardata::FanDataSet previous{&host};
    qardata::DataChangeRecord change;
};

TEST_F(FanSheet, AHubThatWouldNotFitIsRefused)
{
    FanValues v;
    v.hub = 0.05;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    edited.hubDiameter().setModifiedValue(0.12);
    apply(fan);
    EXPECT_EQ(fan.getHubDiameter(), 0.05);

    // New data sets are needed because edited still carries the lone 0.12. Given together, 0.12 is
    // judged against the new outer of 0.2 and not the old 0.1, so the order of applying the two
    // must not matter.
    qardata::FanDataSet both(&host), old(&host);
    both.hubDiameter().setModifiedValue(0.12);
    both.outerDiameter().setModifiedValue(0.2);
    qardata::DataChangeRecord record;
    fan.setData(&both, &old, record);
    EXPECT_EQ(fan.getHubDiameter(), 0.12);
    EXPECT_EQ(fan.getOuterDiameter(), 0.2);
    EXPECT_TRUE(record.isModelChanged());
    EXPECT_EQ(fan.isValid(), 1u);
}

TEST_F(FanSheet, AnOuterBelowTheHubIsRefused)
{
    FanValues v;
    v.hub = 0.09;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    edited.outerDiameter().setModifiedValue(0.08);
    apply(fan);
    EXPECT_EQ(fan.getOuterDiameter(), 0.1);
    EXPECT_FALSE(change.isModelChanged());
}

TEST_F(FanSheet, AFacetedHubModelNeedsRoom)
{
    FanValues v;
    v.hub = 0.08;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    edited.fanModel.setModifiedValue(GOFan::Facet8Hub4);
    apply(fan);
    EXPECT_EQ(fan.getFanModel(), 0u);

    // The same edit is applied again to a smaller hub: 0.08 in an outer of 0.1 is too wide for the
    // four-sided hub, 0.07 fits.
    v.hub = 0.07;
    GOFan smaller(fanRecord(v), nullptr, nullptr);
    apply(smaller);
    EXPECT_EQ(smaller.getFanModel(), static_cast<std::uint32_t>(GOFan::Facet8Hub4));
}

TEST_F(FanSheet, ATiltNeedsANormalFlow)
{
    FanValues v;
    v.type = 1;
    v.flowDirection = 1;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    edited.fanRotatedAbout.setModifiedValue(1);
    apply(fan);
    EXPECT_EQ(fan.getRotationAxis(), 0);
    v.flowDirection = 0;
    GOFan normal(fanRecord(v), nullptr, nullptr);
    apply(normal);
    EXPECT_EQ(normal.getRotationAxis(), 1);
}

TEST_F(FanSheet, AUnitChangeDoesNotRebuild)
{
    FanValues v;
    v.hub = 0.05;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    partsOf(fan);
    // A unit alters how lengths are shown, not the geometry, so it counts as a change of values
    // and the built pieces stay.
    edited.constructionLengthUnit.setModifiedValue(3);
    apply(fan);
    EXPECT_EQ(fan.getConstructionLengthUnit(), 3u);
    EXPECT_TRUE(change.isValuesChanged());
    EXPECT_FALSE(change.isModelChanged());
    EXPECT_EQ(fan.isExpanded(), 1u);
}

TEST_F(FanSheet, AHubEqualToTheOuterIsHalvedWithAWarning)
{
    CountingMessages messages;
    FanValues v;
    v.hub = 0.1;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    // The depth is edited only to make the sheet run its checks. Equal diameters are accepted from
    // a record, but here the hub drops to half of 0.1 and one message reports it.
    edited.fanDepth().setModifiedValue(0.2);
    apply(fan);
    EXPECT_EQ(fan.getHubDiameter(), 0.05);
    // Only the fan's own group counts: the first use of the configuration
    // in a process may report on its own.
    std::vector<std::vector<int>> fanMessages;
    for (const auto& m : messages.seen)
        if (m[0] == 19000)
            fanMessages.push_back(m);
    EXPECT_EQ(fanMessages, (std::vector<std::vector<int>>{{19000, 2, 1}}));
}

// A host that handles resistances and knows one attribute.
class ThermalHost : public NullAttributeNotifier {
public:
    bool isThermalProduct() override { return true; }
    PRJProperty* findAttribute(unsigned, unsigned) override { return known; }
    unsigned getAttributeId(PRJProperty* attribute) override { return attribute == known ? 1 : 0; }
    PRJProperty* known = nullptr;
};

TEST(FanSheetHost, ANullHostDecidesNothingAboutResistances)
{
    // The answer about resistances outlives a single fan, so it is cleared before the test and
    // again at its end; otherwise the result would depend on which tests ran earlier.
    testing::resetFanResistanceAnswers();
    auto resistance = make<PRJResistanceP>();
    FanValues v;
    v.hub = 0.05;
    GOFan fan(fanRecord(v), nullptr, nullptr);
    // Offers the resistance through a fresh pair of data sets tied to the given host. It returns
    // true when the fan reports kind 4, the resistance, among the changed attribute types.
    auto offer = [&](AttributeNotifierInterface* host) {
        qardata::FanDataSet edited(host), previous(host);
        edited.getAttachments().validateResistanceAttachment();
        edited.getAttachments().setResistanceAttachment(resistance.get(), false);
        qardata::DataChangeRecord change;
        fan.setData(&edited, &previous, change);
        return change.getChangedAttributeTypes().count(4) == 1;
    };
    // A null host leads to a refusal that is not kept: the next offer, with a real host, succeeds.
    EXPECT_FALSE(offer(nullptr));
    EXPECT_EQ(fan.getResistance(), nullptr);
    ThermalHost host;
    host.known = resistance.get();
    EXPECT_TRUE(offer(&host));
    EXPECT_EQ(fan.getResistance(), resistance.get());
    // The answer is kept: a host that would say no is not asked again.
    struct No : ThermalHost {
        bool isThermalProduct() override { return false; }
    } no;
    no.known = resistance.get();
    EXPECT_TRUE(offer(&no));
    fan.detachResistance();
    testing::resetFanResistanceAnswers();
}

TEST_F(FanSheet, TheSheetShowsBothSizePairs)
{
    GOFan fan(fanRecord({}), nullptr, nullptr);
    qardata::FanDataSet sheet(&host);
    fan.getData(&sheet);
    // The fan is not rectangular, yet the sheet receives the hub diameter under both names, as a
    // diameter and as an X length.
    EXPECT_EQ(sheet.hubDiameter().getStoredValue(), 0.1);
    EXPECT_EQ(sheet.lengthX0().getStoredValue(), 0.1);
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_EQ(sheet.fanCurve.getOwner(), &fan);
}

} // namespace
