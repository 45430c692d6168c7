/*
 * Exercises GONetwork up to the point of expansion: whether a part may be converted, how grid
 * settings reach other objects, how many primitives a package counts, and which compact attributes
 * are shared. The conversion setting comes from an environment variable and stays fixed once read,
 * so the tests that depend on it ask conversionSetting() first and derive their expectation from
 * the answer or skip. Parts are built from a record, either default or made by the fixture's
 * package helpers, and then queried without calling expand(). Constraints and grid spaces are
 * local objects handed over by pointer, so the tests detach or unlink them before leaving.
 */
#include "grid/PRJBasePoint.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "platform/System.h"
#include "smartparts/GONetwork.h"
#include "tests/smartparts/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <memory>

using Conversion = GONetwork::Conversion;

TEST(NetworkConversion, OnlyExactOneAndTwoOfTheSwitchCount)
{
    struct Case {
        const char* value;
        Conversion expected;
    };
    // A null value stands for an unset variable and allows conversion, while an empty string
    // forbids it. The match is on the whole text, without trimming or number parsing: "12", " 1"
    // and "2 " are all forbidden although each contains a valid digit.
    const Case cases[] = {
        {nullptr, Conversion::Allowed}, {"1", Conversion::Allowed},  {"2", Conversion::Forced},
        {"", Conversion::Forbidden},    {"0", Conversion::Forbidden}, {"yes", Conversion::Forbidden},
        {"12", Conversion::Forbidden},  {" 1", Conversion::Forbidden}, {"2 ", Conversion::Forbidden},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GONetwork::conversionOf(c.value), c.expected) << (c.value ? c.value : "(unset)");
    // A long run of the digit that forces conversion must still fail, so a comparison of just the
    // first character would be caught here.
    const std::string longText(4096, '2');
    EXPECT_EQ(GONetwork::conversionOf(longText.c_str()), Conversion::Forbidden);
}

TEST(NetworkConversion, TheSwitchIsReadOnceForTheRun)
{
    // This call has to come before the variable is changed, so that the setting is already fixed.
    // The new text is then chosen to parse differently: a forbidden run gets "1", which would read
    // as allowed, and other runs get "nonsense", which would read as forbidden. A second read
    // would therefore show up as a changed result.
    const Conversion first = GONetwork::conversionSetting();
    std::string saved;
    const bool wasSet = platform::getEnvironment("QARTEST_CC_CONVERT", saved);
    platform::setEnvironment("QARTEST_CC_CONVERT", first == Conversion::Forbidden ? "1" : "nonsense");
    EXPECT_EQ(GONetwork::conversionSetting(), first);
    // An unset variable means allowed but an empty one means forbidden, so the two states are
    // restored separately.
    if (wasSet)
        platform::setEnvironment("QARTEST_CC_CONVERT", saved.c_str());
    else
        platform::unsetEnvironment("QARTEST_CC_CONVERT");
}

TEST(NetworkConversion, ConvertibleWhenTwoResistorOrAreaArray)
{
    // The expectations are combined with the setting of this run, so the test holds whether or not
    // the environment forbids conversion.
    const bool allowed = GONetwork::conversionSetting() != Conversion::Forbidden;
    // Package type 1 on an otherwise default record leaves the part convertible, whereas
    // generalPackage(1) is not: the package type matters just for the general model.
    GONetworkRecord twoResistorPeripheral;
    twoResistorPeripheral.packageType = 1;
    struct Case {
        GONetworkRecord record;
        bool convertible;
    };
    const Case cases[] = {
        {GONetworkRecord{}, true},
        {twoResistorPeripheral, true},
        {generalPackage(0), true},
        {generalPackage(1), false},
    };
    for (const Case& c : cases) {
        GONetwork part(c.record, nullptr);
        EXPECT_EQ(part.canBuildAssembly(), allowed && c.convertible)
            << c.record.modelType << " " << c.record.packageType;
        // The request is ignored when the part cannot build an assembly, so the flag read back
        // equals canBuildAssembly() and not the value passed in.
        part.setConverted(true);
        EXPECT_EQ(part.isConverted(), allowed && c.convertible);
        part.setConverted(false);
        EXPECT_FALSE(part.isConverted());
    }
}

TEST(NetworkConversion, WithoutANetworkObjectNothingIsConvertedUnlessForced)
{
    GONetwork part(generalPackage(0), nullptr);
    part.setConverted(true);
    // No expansion has built a network object yet: nothing to hand out.
    EXPECT_EQ(part.getConvertedNetwork(), nullptr);
    // The expansion flag does not reveal the missing network object: it reads 1 although expand()
    // was not called.
    EXPECT_EQ(part.isExpanded(), 1u);
}

TEST(NetworkConversion, ClearingThePrimitivesClearsTheConversion)
{
    // When conversion is forbidden, setConverted(true) has no effect and the assertion below could
    // not hold.
    if (GONetwork::conversionSetting() == Conversion::Forbidden)
        GTEST_SKIP() << "conversion forbidden in this run";
    GONetwork part(GONetworkRecord{}, nullptr);
    part.setConverted(true);
    ASSERT_TRUE(part.isConverted());
    part.clearPrimitives();
    EXPECT_FALSE(part.isConverted());
}

TEST(NetworkConversion, GridSettingsReachTheNetworkObject)
{
    recordinit::Record<recordinit::size::gridConstraint> r;
    initGridConstraintRecord(r, "Fine", nullptr);
    PRJGridConstraintP constraint(r);
    GONetwork part(generalPackage(0), nullptr);
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    // The constraint goes on axis 2 alone, which lets the checks after the transfer tell a copy by
    // axis from one that spreads over all axes.
    part.attachGridConstraint(&constraint, 2);
    ASSERT_EQ(part.getGridConstraint(2, mask), &constraint);
    // The part's key points, by axis and side.
    const float positions[3][2] = {{-1.0f, 2.0f}, {-3.0f, 4.0f}, {-5.0f, 6.0f}};
    // Six different positions are used, one for each axis and side, so that a swapped axis or side
    // in the transfer gives a wrong bound.
    for (int axis = 1; axis <= 3; ++axis)
        for (int side = 0; side <= 1; ++side)
            part.snapToGridLine(PRJBasePoint(1, positions[axis - 1][side]), axis, true, side, true);

    // A network object with a body, so that each side takes its own point.
    PRJSolidCuboid network;
    part.transferGridSettings(network);
    for (int axis = 1; axis <= 3; ++axis)
        for (int side = 0; side <= 1; ++side)
            EXPECT_FLOAT_EQ(network.getSingleBoxBound(axis, side), part.getSingleBoxBound(axis, side))
                << axis << " " << side;
    EXPECT_EQ(network.getGridConstraint(2, mask), &constraint);
    EXPECT_EQ(network.getGridConstraint(1, mask), nullptr);
    // After the transfer the part and the network refer to the same local constraint, so each of
    // them has to be detached.
    network.detachGridConstraint(2, mask);
    part.detachGridConstraint(2, mask);
}

TEST(NetworkConversion, TheLinkedGridSpaceLendsItsConstraint)
{
    recordinit::Record<recordinit::size::gridConstraint> r;
    initGridConstraintRecord(r, "Fine", nullptr);
    PRJGridConstraintP constraint(r);
    GONetwork part(generalPackage(0), nullptr);
    // With no grid space linked there is nothing to borrow from, and the override is null.
    EXPECT_EQ(part.getGridConstraintOverride(3, 1), nullptr);
    PRJAssembly space;
    space.attachGridConstraint(&constraint, 3);
    part.setOwnGridSpace(&space);
    EXPECT_EQ(part.getGridConstraintOverride(3, 1), space.getGridConstraint(3, 1));
    // The equality above would also hold for two null pointers, so this check is what proves that
    // a constraint was found.
    EXPECT_NE(part.getGridConstraintOverride(3, 1), nullptr);
    // The space is declared after the part and is destroyed first, so the link is dropped while
    // the space still exists.
    part.setOwnGridSpace(nullptr);
    space.detachGridConstraint(3, 1);
}

// The totals include the network copy and the monitor point. A flat-topped array with coverage 0
// has 6 body and top regions, 1 standoff plate and these 2, making 9; top style 1 drops one
// region, giving 8. For leads, peripheralPackage(0, 0, 1) gives 6 + 12 + 1 + 2 = 21. The standoff
// is counted from the package alone: peripheralPackage(0, 4, 1) counts 12 here but expands to 11
// children, since it has no standoff thickness.
TEST(NetworkPrimitiveCount, FollowsThePackageWithoutExpanding)
{
    struct Case {
        GONetworkRecord record;
        std::uint32_t count;
    };
    GONetworkRecord twoResistor;
    twoResistor.topStyle = 1;
    auto array = [](std::int32_t top, std::int32_t coverage) {
        GONetworkRecord r = generalPackage(0);
        r.topStyle = top;
        r.ballPinsCoverage = coverage;
        return r;
    };
    const Case cases[] = {
        {GONetworkRecord{}, 5},
        {twoResistor, 5},
        {array(0, 0), 9},
        {array(1, 0), 8},
        {array(0, 1), 10},
        {array(1, 2), 9},
        {array(0, 3), 11},
        {array(1, 3), 10},
        {peripheralPackage(0, 0, 1), 21},
        {peripheralPackage(0, 1, 1), 21},
        {peripheralPackage(0, 2, 1), 15},
        {peripheralPackage(1, 2, 1), 14},
        {peripheralPackage(0, 4, 1), 12},
        {peripheralPackage(1, 5, 1), 11},
    };
    for (const Case& c : cases) {
        GONetwork part(c.record, nullptr);
        // An invalid part counts 0 primitives, so validity is settled first to keep a bad record
        // from looking like a wrong count.
        ASSERT_EQ(part.isValid(), 1u) << c.count;
        EXPECT_EQ(part.countPrimitives(), c.count)
            << c.record.modelType << " " << c.record.packageType << " " << c.record.topStyle;
        std::vector<PRJTransfObj*> children;
        // Counting must leave the part as it was, with no children created.
        part.getChildren(children);
        EXPECT_TRUE(children.empty());
    }
}

TEST(NetworkPrimitiveCount, AnInvalidPartHasNone)
{
    GONetworkRecord bad = generalPackage(0);
    bad.bottomCoreLengthX0 = 1.0f; // a core wider than the body
    GONetwork part(bad, nullptr);
    // Validity is the exact value 1; other values are treated as invalid.
    ASSERT_NE(part.isValid(), 1u);
    EXPECT_EQ(part.countPrimitives(), 0u);
}

TEST(NetworkSurfaceFinish, AChangedFinishWaitsForTheNextExpansion)
{
    GONetwork part(generalPackage(0), nullptr);
    // Sets the flag without building anything. Applying the finish must reset it, because expand()
    // leaves a part that is already expanded as it is and would keep the old finish.
    part.setExpanded(1);
    EXPECT_EQ(part.isExpanded(), 1u);
    part.applySurfaceFinish();
    EXPECT_EQ(part.isExpanded(), 0u);
}

TEST(SharedCompactAttributes, OneInstanceOfEachWithItsValues)
{
    const std::shared_ptr<PRJRadiationP> radiation = GONetwork::getCompactComponentRadiation();
    const std::shared_ptr<PRJMaterialP> material = GONetwork::getCompactComponentMaterial();
    const std::shared_ptr<PRJSurfaceP> surface = GONetwork::getCompactComponentSurfaceFinish();
    ASSERT_TRUE(radiation && material && surface);
    EXPECT_EQ(GONetwork::getCompactComponentRadiation(), radiation);
    EXPECT_EQ(GONetwork::getCompactComponentMaterial(), material);
    EXPECT_EQ(GONetwork::getCompactComponentSurfaceFinish(), surface);
    // The count is compared with its own earlier value, since how many owners exist besides this
    // test is not fixed here. A further call adds one owner, which goes away with the inner scope.
    const long before = radiation.use_count();
    {
        const auto again = GONetwork::getCompactComponentRadiation();
        EXPECT_EQ(radiation.use_count(), before + 1);
    }
    EXPECT_EQ(radiation.use_count(), before);

    EXPECT_STREQ(radiation->getName(), "CompactComponentRadiation");
    EXPECT_EQ(radiation->getRadiationType(), 1u);
    EXPECT_FLOAT_EQ(radiation->getSubSurfTol(), 1.0f);
    EXPECT_FLOAT_EQ(radiation->getMinArea(), 0.0f);

    EXPECT_STREQ(material->getName(), "CompactComponentMaterial");
    EXPECT_EQ(material->getSurfaceFinish(), nullptr);
    EXPECT_FLOAT_EQ(material->getDensity(), 1.0f);
    EXPECT_FLOAT_EQ(material->getSpecificHeat(), 1.0f);
    EXPECT_EQ(material->getConductivityType(), 0u);

    EXPECT_STREQ(surface->getName(), "CompactComponentSurfaceFinish");
    // This is the float nearest to 1e15, so it equals the 1.0e15f that the expansion tests expect
    // on insulating finishes.
    EXPECT_FLOAT_EQ(surface->getRSurfFluid(), 999999986991104.0f);
    EXPECT_FLOAT_EQ(surface->getRSurfSolid(), 999999986991104.0f);
    EXPECT_FLOAT_EQ(surface->getRoughnessHeight(), 0.0f);
    EXPECT_FLOAT_EQ(surface->getAreaFactor(), 1.0f);
    EXPECT_FLOAT_EQ(surface->getEmissivity(), 1.0f);

    // Fresh, distinct identities.
    EXPECT_FALSE(radiation->serial().isNull());
    EXPECT_FALSE(material->serial().isNull());
    EXPECT_FALSE(surface->serial().isNull());
    EXPECT_NE(radiation->serial(), material->serial());
    EXPECT_NE(material->serial(), surface->serial());
}
