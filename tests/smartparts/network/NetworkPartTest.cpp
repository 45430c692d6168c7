/*
 * Exercises the network part itself: its fixed-layout record, construction and copying, junction
 * powers, bounding box, resizing and attachments. Records are compared as raw bytes, which catches
 * a change in any stored field. The part keeps the record it was given and holds its junctions and
 * links in a separate network, so many tests check that the two agree after a change. A resize or
 * a junction number that does not fit is refused or adjusted, and the tests pin the exact state
 * left behind.
 */
#include "NetworkFixture.h"

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/CGVector.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The buffer is zeroed first, so a byte that write leaves untouched still compares equal between
// two records.
std::array<unsigned char, GONetworkRecord::size> bytesOf(const GONetworkRecord& r)
{
    std::array<unsigned char, GONetworkRecord::size> b{};
    r.write(b.data());
    return b;
}

// Copying the bytes out avoids an unaligned or aliased read from the byte buffer.
float floatAt(const unsigned char* b, std::size_t offset)
{
    float v = 0.0f;
    std::memcpy(&v, b + offset, sizeof v);
    return v;
}

std::int32_t intAt(const unsigned char* b, std::size_t offset)
{
    std::int32_t v = 0;
    std::memcpy(&v, b + offset, sizeof v);
    return v;
}

} // namespace

TEST(GONetworkRecord, FieldsLieAtTheirOffsetsAndRoundTrip)
{
    GONetworkRecord r = generalPackage(1);
    // The reserved words get distinct values so that the round trip shows they are carried through
    // unchanged and not cleared.
    r.reserved52 = 0xA1u;
    r.reserved76 = 0xB2u;
    r.reserved176 = 0xC3u;
    r.junctionToCaseResistance = 2.5f;
    r.junctionToBoardResistance = 7.0f;
    r.displayedJunction = 3;
    r.calculationFactor = 0.75f;
    r.interconnectOuter = 4.0f;
    std::strcpy(r.identity.name, "Package");
    std::strcpy(r.fillMaterial.name, "Underfill");
    const auto b = bytesOf(r);
    EXPECT_EQ(intAt(b.data(), 52), 0xA1);
    EXPECT_EQ(intAt(b.data(), 60), 1);
    EXPECT_EQ(intAt(b.data(), 72), 1);
    // The exact float comparisons hold because the bits are copied and no arithmetic is done on
    // them.
    EXPECT_EQ(floatAt(b.data(), 96), 0.01f);
    EXPECT_EQ(floatAt(b.data(), 172), 4.0f);
    EXPECT_EQ(intAt(b.data(), 176), 0xC3);
    EXPECT_EQ(floatAt(b.data(), 188), 2.5f);
    EXPECT_EQ(floatAt(b.data(), 192), 7.0f);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 212), "Underfill");
    EXPECT_EQ(intAt(b.data(), 248), 3);
    EXPECT_EQ(floatAt(b.data(), 252), 0.75f);

    const GONetworkRecord back = GONetworkRecord::read(b.data());
    // Comparing the written bytes covers every field that write stores, including those with no
    // offset check above.
    EXPECT_EQ(bytesOf(back), b);
}

TEST(GONetworkRecord, NamesWithoutTerminatorAreCutToTheirBound)
{
    std::array<unsigned char, GONetworkRecord::size> b{};
    // Thirty-three bytes with no zero among them leave no room for a terminator, so reading must
    // stop at 32 characters and add its own.
    std::memset(b.data() + 16, 'n', 33);
    std::memset(b.data() + 212, 'f', 36);
    const GONetworkRecord r = GONetworkRecord::read(b.data());
    EXPECT_EQ(std::strlen(r.identity.name), 32u);
    EXPECT_EQ(std::strlen(r.fillMaterial.name), 32u);
    // The fill name's bytes run into the shown junction; they stay its own.
    EXPECT_EQ(r.displayedJunction, intAt(b.data(), 248));
    // A null source gives a default record, whose model type is 0.
    const GONetworkRecord none = GONetworkRecord::read(nullptr);
    EXPECT_EQ(none.modelType, 0);
}

TEST(GONetwork, ExchangeRecordCarriesTheIdentityFillAndFirstJunction)
{
    GONetworkRecord stored = generalPackage();
    // These stored values are wrong on purpose: the exchange record must take its name, fill
    // material and junction power from the part's current state and not from here.
    stored.modelType = 2;
    stored.junctionPower = 9.0f;
    std::strcpy(stored.fillMaterial.name, "stale");
    stored.fillMaterial.serial = qarserial(1, 2, 3, 4);
    GONetwork part(stored, nullptr);
    part.setName("U7");
    GONetworkRecord out;
    part.getRecord(out);
    EXPECT_STREQ(out.identity.name, "U7");
    // No material is attached, so both the stale name and the stale serial are cleared.
    EXPECT_STREQ(out.fillMaterial.name, "");
    EXPECT_TRUE(out.fillMaterial.serial.isNull());
    // The stored model type 2 goes out as 1, while the part's own record keeps the 2.
    EXPECT_EQ(out.modelType, 1);
    // The stored 9.0 is ignored, as the power comes from the first junction, which has none until
    // it is set below.
    EXPECT_EQ(out.junctionPower, 0.0f);
    part.setJunctionNodePower(1, 1.5f);
    part.getRecord(out);
    EXPECT_EQ(out.junctionPower, 1.5f);
    // The stored record keeps what was applied.
    EXPECT_EQ(part.getPackageRecord().modelType, 2);

    PRJMaterialP fill;
    fill.setName("Epoxy");
    part.setFromRecord(stored, &fill);
    part.getRecord(out);
    EXPECT_STREQ(out.fillMaterial.name, "Epoxy");
    // The material is declared after the part and so is destroyed before it. This call sets the
    // part back to no fill while the material still exists.
    part.setFromRecord(stored, nullptr);
}

TEST(GONetwork, NearlyEqualUsesARelativeTolerance)
{
    struct Case {
        float a, b;
        std::uint32_t equal;
    };
    // At 1.0 a difference of 2^-20, about 9.5e-7, is too large. At one million the sum rounds to
    // 1000000.125, a relative difference of about 1.25e-7, which passes. Zero has no tolerance of
    // its own, so even 1e-8 differs from it, and a NaN equals nothing.
    const Case cases[] = {{0.0f, 0.0f, 1},           {1.0f, 1.0f + std::ldexp(1.0f, -20), 0},
                          {1.0e6f, 1.0e6f + 0.1f, 1}, {0.0f, 1.0e-8f, 0},
                          {-2.0f, -2.0f, 1},          {std::nanf(""), 1.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GONetwork::nearlyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(GONetwork, ConstructorsWithoutARecordGiveAValidEmptyPart)
{
    GONetwork plain;
    EXPECT_EQ(plain.isValid(), 1u);
    EXPECT_EQ(plain.getStatus(), 5);
    EXPECT_EQ(plain.getNetwork(), nullptr);
    EXPECT_EQ(plain.getObjectType(), 32);

    const qarserial serial(7, 8, 9, 10);
    GONetwork bySerial(serial);
    EXPECT_EQ(bySerial.serial(), serial);

    PRJTransfObjRecord geometry;
    // The status in the geometry record is not taken over: the part reports 5, as the plain one
    // does.
    geometry.setInt32(PRJTransfObjRecord::Status, 2);
    geometry.setDouble(PRJTransfObjRecord::Scale, 1.0);
    GONetwork placed(geometry);
    EXPECT_EQ(placed.getStatus(), 5);
    EXPECT_EQ(placed.isValid(), 1u);
    // Asking for a node id makes the network.
    EXPECT_EQ(placed.getNodeId(0, 2), 18u);
    EXPECT_NE(placed.getNetwork(), nullptr);
}

TEST(GONetwork, RecordConstructorsStartTheGeneralModelWithJunctionOne)
{
    GONetwork general(generalPackage(), nullptr);
    ASSERT_EQ(general.getNodeCount(), 1u);
    NetworkJunctionPowerPair node;
    EXPECT_EQ(general.getNodeAt(node, 0).junction, 1);

    GONetworkRecord stored = generalPackage();
    // Type 2 starts with a junction just like type 1.
    stored.modelType = 2;
    EXPECT_EQ(GONetwork(stored, nullptr).getNodeCount(), 1u);

    // A default record has model type 0, the two-resistor model, which starts without a junction
    // and so shows junction 0.
    GONetworkRecord twoR;
    twoR.bodyLengthX0 = 0.01f;
    GONetwork twoResistor(twoR, nullptr);
    EXPECT_EQ(twoResistor.getNodeCount(), 0u);
    EXPECT_EQ(twoResistor.getPackageRecord().displayedJunction, 0);

    // The factory's form reads the package from the kind record.
    KindRecord kind;
    generalPackage(1).write(kind.data());
    PRJTransfObjRecord geometry;
    geometry.setDouble(PRJTransfObjRecord::Scale, 1.0);
    GONetwork made(geometry, kind, nullptr);
    EXPECT_EQ(made.getPackageRecord().packageType, 1);
    EXPECT_EQ(made.getNodeCount(), 1u);
}

TEST(GONetwork, CopiesAndAssignmentTakeTheNetworkAlong)
{
    auto part = partWithJunctions(generalPackage(), 2);
    part->addLink(linkBetween(3, 17, 1.5f));
    GONetwork copy(*part);
    EXPECT_EQ(copy.getNodeCount(), 2u);
    EXPECT_EQ(linksOf(copy), linksOf(*part));
    // The copy has a network of its own, so editing one part's links cannot change the other's.
    EXPECT_NE(copy.getNetwork(), part->getNetwork());
    EXPECT_EQ(copy.isExpanded(), 0u);

    GONetwork other;
    other = *part;
    EXPECT_EQ(other.getNodeCount(), 2u);
    EXPECT_EQ(linksOf(other), linksOf(*part));
    EXPECT_EQ(other.isValid(), 1u);

    // Cloning hands back a new object through the base class, and the caller owns it. The cast
    // then shows that the full type was copied.
    std::unique_ptr<PRJTransfObj> cloned(part->clone());
    auto* twin = dynamic_cast<GONetwork*>(cloned.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getNodeCount(), 2u);
}

TEST(GONetwork, DisplayedJunctionStaysAmongTheNodes)
{
    struct Case {
        std::int32_t stored, shown;
    };
    auto part = partWithJunctions(generalPackage(), 3);
    // With three junctions, 0 becomes 1 and 9 becomes 3. A negative number also goes to the last
    // junction, not the first. The setter and a whole new record must follow the same rule.
    for (const Case& c : {Case{0, 1}, Case{2, 2}, Case{9, 3}, Case{-4, 3}}) {
        part->setDisplayedJunction(c.stored);
        EXPECT_EQ(part->getPackageRecord().displayedJunction, c.shown) << c.stored;
        GONetworkRecord r = part->getPackageRecord();
        r.displayedJunction = c.stored;
        part->setFromRecord(r, nullptr);
        EXPECT_EQ(part->getPackageRecord().displayedJunction, c.shown) << c.stored;
    }
    GONetwork empty;
    empty.setDisplayedJunction(5);
    // Without junctions there is nothing to show, and the number stays 0 whatever is asked for.
    EXPECT_EQ(empty.getPackageRecord().displayedJunction, 0);
}

TEST(GONetwork, JunctionPowersFollowTheModel)
{
    auto general = partWithJunctions(generalPackage(), 1);
    // Setting the power of a junction that does not exist adds it. Junction 3 is added before 2,
    // yet the rows below come out in number order.
    general->setJunctionNodePower(3, 2.0f);
    general->setJunctionNodePower(2, 1.0f);
    std::vector<CCJunctionPowerRow> rows;
    general->getJunctionPowerRows(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].getNode(), 2u);
    EXPECT_EQ(rows[2].getNode(), 3u);
    // Junction 1 has no power yet, so the total is 0 + 2 + 1 = 3, and scaling by 2 gives 6.
    EXPECT_FLOAT_EQ(general->getTotalPower(), 3.0f);
    general->scalePower(2.0);
    EXPECT_FLOAT_EQ(general->getTotalPower(), 6.0f);

    // The two-resistor model keeps its one junction: another changes nothing.
    GONetworkRecord twoR;
    GONetwork twoResistor(twoR, nullptr);
    // The part starts without a junction, so this call also creates its only one.
    twoResistor.setJunctionPower(4.0);
    EXPECT_DOUBLE_EQ(twoResistor.getJunctionPower(), 4.0);
    twoResistor.setJunctionNodePower(2, 9.0f);
    EXPECT_EQ(twoResistor.getNodeCount(), 1u);
    EXPECT_DOUBLE_EQ(twoResistor.getJunctionPower(), 4.0);
    twoResistor.setJunctionNodePower(1, 5.0f);
    EXPECT_DOUBLE_EQ(twoResistor.getJunctionPower(), 5.0);
    NetworkLinkSpec link;
    twoResistor.getLinkAt(link, 0);
    EXPECT_EQ(link.toNode, 1u);
}

TEST(GONetwork, ProjectTotalCountsEachPartOnce)
{
    auto part = partWithJunctions(generalPackage(), 2);
    part->setJunctionNodePower(1, 1.0f);
    part->setJunctionNodePower(2, 2.5f);
    std::map<qarserial, std::pair<double, bool>> memo;
    double power = -1.0;
    // The memo is keyed by serial. The first call adds the part and returns 1.0 + 2.5 = 3.5; the
    // second finds it there, returns false and leaves the output untouched, so a caller must add
    // the value only when the call returns true.
    EXPECT_TRUE(part->getPowerValue(power, memo));
    EXPECT_DOUBLE_EQ(power, 3.5);
    power = -1.0;
    EXPECT_FALSE(part->getPowerValue(power, memo));
    EXPECT_DOUBLE_EQ(power, -1.0);
    EXPECT_EQ(memo.size(), 1u);
}

TEST(GONetwork, LocalBoxAddsTheLeadsOfAGeneralPeripheralPackage)
{
    struct Case {
        std::int32_t model, package, leads;
        float x, y;
    };
    // The body is 0.01 on a side. Lead kinds 0 and 1 add 0.002 along both axes, kind 2 adds it
    // along y only and kind 4 adds 0.001 along y. An unknown kind, an area array or the
    // two-resistor model adds nothing.
    const Case cases[] = {
        {1, 1, 0, 0.012f, 0.012f}, {1, 1, 1, 0.012f, 0.012f}, {1, 1, 2, 0.01f, 0.012f}, {1, 1, 4, 0.01f, 0.011f},
        {1, 1, 9, 0.01f, 0.01f},   {1, 0, 0, 0.01f, 0.01f},   {0, 1, 0, 0.01f, 0.01f},
    };
    for (const Case& c : cases) {
        GONetworkRecord r = generalPackage(c.package);
        r.modelType = c.model;
        r.leadsInterconnect = c.leads;
        // The two-resistor height is the sum of these two, 0.003, which matches the general body,
        // so one height check serves every case.
        r.twoRTopThickness = 0.002f;
        r.twoRBottomThickness = 0.001f;
        GONetwork part(r, nullptr);
        ASSERT_EQ(part.isValid(), 1u);
        const QARDoubleBox box = part.getLocalBox();
        EXPECT_FLOAT_EQ(static_cast<float>(box.xmax), c.x) << c.model << c.package << c.leads;
        EXPECT_FLOAT_EQ(static_cast<float>(box.ymax), c.y) << c.model << c.package << c.leads;
        EXPECT_FLOAT_EQ(static_cast<float>(box.zmax), 0.003f);
        EXPECT_EQ(box.xmin, 0.0);
    }
    GONetworkRecord bad = generalPackage();
    // A top core far longer than the 0.01 body fails the check, and an invalid part reports an
    // invalid box instead of a misleading size.
    bad.topCoreLengthX0 = 1.0f;
    GONetwork invalid(bad, nullptr);
    EXPECT_EQ(invalid.isValid(), 0u);
    EXPECT_FALSE(invalid.getLocalBox().valid);
}

TEST(GONetwork, ResizeScalesTheBodyOrLeavesItExactly)
{
    GONetwork part(generalPackage(), nullptr);
    // The target doubles x and z and keeps y. Lengths and thicknesses inside the body follow their
    // own axis: the top core doubles in x but not in y, and the middle layer doubles with the
    // height.
    part.applySize(CGVector(0.02, 0.01, 0.006));
    const GONetworkRecord& r = part.getPackageRecord();
    EXPECT_FLOAT_EQ(r.bodyLengthX0, 0.02f);
    EXPECT_FLOAT_EQ(r.topCoreLengthX0, 0.01f);
    EXPECT_FLOAT_EQ(r.topCoreWidthY0, 0.005f);
    EXPECT_FLOAT_EQ(r.middleLayerThicknessZ0, 0.002f);
    EXPECT_EQ(part.isValid(), 1u);

    // A zero target does nothing.
    const GONetworkRecord before = part.getPackageRecord();
    part.applySize(CGVector(0.0, 0.05, 0.05));
    EXPECT_EQ(bytesOf(part.getPackageRecord()), bytesOf(before));

    // A resize the check refuses (the standoff areas outgrow the body)
    // leaves every value exactly as it was.
    GONetworkRecord tight = generalPackage();
    tight.standoffAreaInnerBallsPins = 5.0e-5f;
    GONetwork refused(tight, nullptr);
    ASSERT_EQ(refused.isValid(), 1u);
    const auto kept = bytesOf(refused.getPackageRecord());
    // The footprint would shrink from 1e-4 to 9e-6, below the 5e-5 standoff area. The original
    // values have to be put back as they were, since scaling back by the inverse factor could
    // leave rounding differences that the byte comparison would catch.
    refused.applySize(CGVector(0.003, 0.003, 0.0007));
    EXPECT_EQ(bytesOf(refused.getPackageRecord()), kept);
    EXPECT_EQ(refused.isValid(), 1u);
}

TEST(GONetwork, ResizeOfAZeroPackageIsRefusedRatherThanMadeNotANumber)
{
    // The two-resistor model is never refused by the check; a zero body
    // would scale by an infinite factor.
    GONetworkRecord r;
    r.twoRTopThickness = 0.001f;
    GONetwork part(r, nullptr);
    // Dividing 0.01 by a zero length gives infinity, and a zero core length times infinity is not
    // a number. The body length therefore has to stay 0.
    part.applySize(CGVector(0.01, 0.01, 0.002));
    const GONetworkRecord& now = part.getPackageRecord();
    EXPECT_FALSE(std::isnan(now.topCoreLengthX0));
    EXPECT_EQ(now.bodyLengthX0, 0.0f);
    EXPECT_EQ(part.isValid(), 1u);

    // A target that leaves no body beside the leads, and then any resize.
    GONetwork leaded(peripheralPackage(0, 0, 1), nullptr);
    leaded.applySize(CGVector(0.002, 0.002, 0.003));
    // The second resize starts from whatever the first one left, so a zero or lost length there
    // would show up here as an infinite or NaN core.
    leaded.applySize(CGVector(0.02, 0.02, 0.003));
    for (float v : {leaded.getPackageRecord().topCoreLengthX0, leaded.getPackageRecord().bottomCoreWidthY0})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(GONetwork, SurfaceFinishOfAFaceFallsBackToAllFaces)
{
    GONetwork part(generalPackage(), nullptr);
    EXPECT_TRUE(part.acceptsAttachmentKind(3, 2));
    EXPECT_FALSE(part.acceptsAttachmentKind(3, 7));
    EXPECT_FALSE(part.acceptsAttachmentKind(2, 0));
    PRJSurfaceP all{PRJSurfaceP::Record()};
    PRJSurfaceP low{PRJSurfaceP::Record()};
    part.attachmentTable().attach(&all, "surfacefinish", "AllFaces");
    // Only the general entry exists so far, so face 4 gets the finish attached to all faces.
    EXPECT_EQ(part.getAttribute(3, 4), &all);
    part.attachmentTable().attach(&low, "surfacefinish", "XLow");
    // A finish on the face itself wins over the general one. Face 1 has none of its own and still
    // falls back.
    EXPECT_EQ(part.getAttribute(3, 2), &low);
    EXPECT_EQ(part.getAttribute(3, 1), &all);
    // Face numbers outside the valid range get no finish at all, not even the general one.
    EXPECT_EQ(part.getAttribute(3, 9), nullptr);
    EXPECT_EQ(part.getAttribute(3, -1), nullptr);
    // Both surfaces are declared after the part and are destroyed before it, so they are detached
    // while they still exist.
    part.attachmentTable().detach("surfacefinish", "AllFaces");
    part.attachmentTable().detach("surfacefinish", "XLow");
    EXPECT_EQ(part.getAttribute(3, 1), nullptr);
}

TEST(GONetwork, GridSpaceIsNeverCutAndTheVisitorSeesEachJunction)
{
    struct Visitor : QARVisitor {
        // Each call is recorded with its arguments, which lets the test check the number of visits
        // and the power passed for the second junction.
        void visit(GONetwork* part, std::uint32_t junction, float power) override
        {
            seen.push_back({part, junction, power});
        }
        struct Seen {
            GONetwork* part;
            std::uint32_t junction;
            float power;
        };
        std::vector<Seen> seen;
    } visitor;
    auto part = partWithJunctions(generalPackage(), 2);
    part->setJunctionNodePower(2, 0.5f);
    part->visitJunctionNodes(visitor);
    ASSERT_EQ(visitor.seen.size(), 2u);
    EXPECT_EQ(visitor.seen[1].junction, 2u);
    EXPECT_EQ(visitor.seen[1].power, 0.5f);
    EXPECT_FALSE(part->gridSpaceFlag());
    double value = 1.0;
    EXPECT_FALSE(part->getAttachedValue(value));
}
