/*
 * Checks the project calls that count, read, insert, replace, remove and clear curve points on
 * attributes and on smart parts. Each test creates an owner, takes its ReferenceIdentity and edits
 * the curve through that identity. It then compares the result with the project's getters or with
 * the owner object itself, so a call that reports success but edits the wrong curve is caught. The
 * owners do not share one rule for a second point at the same x, for a wrong owner or for an index
 * past the end, and the tests pin down those differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJRackP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOFan.h"
#include "smartparts/GORack.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

// Both curve readers, resistance and device, go through read, which takes the count call and the
// point call as callables. One loop then serves both, and a whole curve can be compared with a
// literal list.
struct Curves : AttributeFixture<100> {
    template <class Count, class Get>
    Points read(const ReferenceIdentity& id, Count count, Get get) {
        Points out;
        for (std::int32_t i = 0; i < count(id); ++i) {
            // The start values of -1 are not points used by the tests, so a getter that left its
            // outputs untouched would show up as (-1, -1) in the compared list.
            float x = -1.0f, y = -1.0f;
            get(id, i, x, y);
            out.emplace_back(x, y);
        }
        return out;
    }
    // The lambdas only bind the project's count and point calls to this kind of owner. The point
    // call's return value is dropped by read, so a test sees a failed read only through the
    // coordinates.
    Points resistance(const ReferenceIdentity& id) {
        return read(
            id, [this](const ReferenceIdentity& r) { return project.getResistanceCurvePointCount(r); },
            [this](const ReferenceIdentity& r, std::int32_t i, float& x, float& y) {
                return project.getResistanceCurvePoint(r, i, x, y);
            });
    }
    // A smart part of the type with an empty kind record.
    PRJTransfObj* part(int type, const char* name) {
        KindRecordBlock block = kindBlock(type);
        return make(type, name, nullptr, &block);
    }
    Points device(const ReferenceIdentity& id) {
        return read(
            id, [this](const ReferenceIdentity& r) { return project.getDeviceCurvePointCount(r); },
            [this](const ReferenceIdentity& r, std::int32_t i, float& x, float& y) {
                return project.getDeviceCurvePoint(r, i, x, y);
            });
    }
};

TEST_F(Curves, ResistanceCurveInsertRemoveAndReplace) {
    const ReferenceIdentity id = identityOf(*attribute<PRJResistanceP>("Grille"));
    // The points go in as x = 3, 1, 2 with y ten times x. The ascending list expected next shows
    // that the curve is kept sorted by x, whatever the insertion order.
    for (float x : {3.0f, 1.0f, 2.0f}) EXPECT_EQ(project.insertResistanceCurvePoint(id, x, x * 10.0f), 1);
    EXPECT_EQ(resistance(id), (Points{{1, 10}, {2, 20}, {3, 30}}));
    // A replacement is addressed by x. The point at 2 goes from 20 to 7 and its neighbours keep
    // their values.
    EXPECT_EQ(project.replaceResistanceCurvePoint(id, 2.0f, 7.0f), 1);
    EXPECT_EQ(resistance(id), (Points{{1, 10}, {2, 7}, {3, 30}}));
    project.setChangeFlagA(0);
    // Removal is by x as well, and it leaves the edit flag at 1.
    EXPECT_EQ(project.removeResistanceCurvePoint(id, 2.0f), 1);
    EXPECT_EQ(resistance(id), (Points{{1, 10}, {3, 30}}));
    EXPECT_EQ(project.getEditFlag(), 1);
}

TEST_F(Curves, NonFinitePointsChangeNothing) {
    const ReferenceIdentity id = identityOf(*attribute<PRJResistanceP>("Grille"));
    // One finite point gives the replace call below a real target at x = 1, so its 0 comes from
    // the bad y and not from a missing point.
    project.insertResistanceCurvePoint(id, 1.0f, 1.0f);
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    // Each bad value is tried as the x of an insertion and as the y of a replacement. NaN and
    // infinity are both refused with 0, and the curve must still hold just (1, 1) afterwards.
    for (float v : bad) {
        EXPECT_EQ(project.insertResistanceCurvePoint(id, v, 1.0f), 0);
        EXPECT_EQ(project.replaceResistanceCurvePoint(id, 1.0f, v), 0);
    }
    EXPECT_EQ(resistance(id), (Points{{1, 1}}));
}

TEST_F(Curves, OwnersOfAnotherKindAreRefusedWithStatus19) {
    const ReferenceIdentity resistanceId = identityOf(*attribute<PRJResistanceP>("Grille"));
    // The serial names a resistance, not a surface exchange.
    EXPECT_EQ(project.insertHtcCurvePoint(resistanceId, 1.0f, 1.0f), 0);
    EXPECT_EQ(project.getStatusCode(), 19);
    // Starting from 5 proves that the getter writes zeros into both outputs even when it refuses
    // the owner. Callers therefore do not see stale values.
    float x = 5.0f, y = 5.0f;
    EXPECT_EQ(project.getHtcCurvePoint(resistanceId, 0, x, y), 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    // A source-curve edit on a resistance does nothing rather than cast it.
    project.setStatusCode(0);
    // The source call refuses the owner differently from the surface exchange calls: it returns 0
    // but leaves the status at the 0 set just before. Code that looks only at the status would
    // miss this refusal.
    EXPECT_EQ(project.insertSourceCurvePoint(resistanceId, 1.0f, 1.0f), 0);
    EXPECT_EQ(project.getStatusCode(), 0);
    // Neither refused insertion may have reached the resistance's own curve, which is still empty.
    EXPECT_EQ(project.getResistanceCurvePointCount(resistanceId), 0);
}

// For a valid owner the return value says that the owner was found, not that the index exists.
// With one point in the curve, index 1 is just past the end and yields 1 with (0, 0), while index
// 0 yields 1 with (1, 4). Callers have to compare the index with the count themselves.
TEST_F(Curves, HtcReadsOutsideTheCurveAreZero) {
    const ReferenceIdentity id = identityOf(*attribute<PRJSurfExchP>("Film"));
    project.insertHtcCurvePoint(id, 1.0f, 4.0f);
    float x = 9.0f, y = 9.0f;
    EXPECT_EQ(project.getHtcCurvePoint(id, 1, x, y), 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(project.getHtcCurvePoint(id, 0, x, y), 1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 4.0f);
}

// Inserting at an x already in use returns 1 but keeps the old y, so the curve stays at one point
// with y = 1. Changing the value takes the replace call, which turns it into 5. Device curves
// behave the other way round, as the fan test shows.
TEST_F(Curves, SourceInsertKeepsAPointAtTheSameAbscissa) {
    auto* source = attribute<PRJSourceP>("Heater");
    const ReferenceIdentity id = identityOf(*source);
    EXPECT_EQ(project.insertSourceCurvePoint(id, 20.0f, 1.0f), 1);
    EXPECT_EQ(project.insertSourceCurvePoint(id, 20.0f, 5.0f), 1);
    ASSERT_EQ(source->getCurvePointCount(), 1u);
    EXPECT_EQ(source->getCurvePoint(0).second, 1.0f);
    EXPECT_EQ(project.replaceSourceCurvePoint(id, 20.0f, 5.0f), 1);
    EXPECT_EQ(source->getCurvePoint(0).second, 5.0f);
}

// One transient attribute holds three separate curves: the time profile and two temperature
// curves. The plain temperature calls edit IncreasingCurve and the second temperature calls edit
// DecreasingCurve. The points use different x values, 1, 30 and 40, so each can be told from the
// others.
TEST_F(Curves, TransientCurvesAreKeptApart) {
    auto* transient = attribute<PRJTransientP>("Pulse");
    const ReferenceIdentity id = identityOf(*transient);
    EXPECT_EQ(project.insertTransientPoint(id, 1.0f, 2.0f), 1);
    EXPECT_EQ(project.insertTemperaturePoint(id, 30.0f, 0.5f), 1);
    EXPECT_EQ(project.insertSecondTemperaturePoint(id, 40.0f, 0.7f), 1);
    // After one insertion into each curve, every count is one. An insertion routed to the wrong
    // curve would leave one count at 0 and another at 2.
    EXPECT_EQ(project.getTransientPointCount(id), 1);
    EXPECT_EQ(transient->getPointCount(PRJTransientP::IncreasingCurve), 1u);
    EXPECT_EQ(transient->getPointCount(PRJTransientP::DecreasingCurve), 1u);
    // The replacement at x = 30 must change the increasing curve's y from 0.5 to 0.9, which is
    // read from the attribute itself and not through the project.
    EXPECT_EQ(project.replaceTemperaturePoint(id, 30.0f, 0.9f), 1);
    EXPECT_EQ(transient->getIncreasingPoint(0).second, 0.9f);
    // The last removals empty the decreasing curve first and then the time profile, each addressed
    // by the x used for its insertion.
    EXPECT_EQ(project.removeSecondTemperaturePoint(id, 40.0f), 1);
    EXPECT_EQ(transient->getPointCount(PRJTransientP::DecreasingCurve), 0u);
    EXPECT_EQ(project.removeTransientPoint(id, 1.0f), 1);
    EXPECT_EQ(project.getTransientPointCount(id), 0);
}

// Device curve calls take the identity of the smart part, not of its attribute, and find the curve
// through whatever device attribute the part holds. The test covers a fan, a rack and a plain
// block that has no device.
TEST_F(Curves, DeviceCurvesOfFansAndRacks) {
    auto* fan = dynamic_cast<GOFan*>(part(GOFan::typeCode, "Fan"));
    auto* rack = dynamic_cast<GORack*>(part(78, "Rack"));
    PRJTransfObj* block = make(1, "Block");
    // The casts give null if the factory made nothing or made another class, so the test must stop
    // here before it uses the pointers.
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(rack, nullptr);
    fan->setFanAttribute(loose<PRJFanP>("Fan curve"));
    // The fan's curve is emptied so that its whole content can be compared with a literal list
    // below. The rack keeps whatever points its attribute starts with, so only the change in its
    // count is checked.
    fan->getFanAttribute()->clearCurve();
    rack->setDeviceAttribute(loose<PRJRackP>("Rack curve"));
    const std::size_t rackPoints = rack->getDeviceAttribute()->getCurvePointCount();

    const ReferenceIdentity fanId = identityOf(*fan);
    EXPECT_EQ(project.insertDeviceCurvePoint(fanId, 1.0f, 50.0f), 1);
    // A second insertion at x = 1 overwrites the first, leaving (1, 40) and not (1, 50). This is
    // the opposite of the source curve, where the earlier point stays.
    EXPECT_EQ(project.insertDeviceCurvePoint(fanId, 1.0f, 40.0f), 1);
    EXPECT_EQ(device(fanId), (Points{{1, 40}}));

    const ReferenceIdentity rackId = identityOf(*rack);
    // Insertion raises the rack's count by one and removal by the same x brings it back to the
    // starting number, so the points it began with are not disturbed.
    EXPECT_EQ(project.insertDeviceCurvePoint(rackId, 2.0f, 10.0f), 1);
    EXPECT_EQ(rack->getDeviceAttribute()->getCurvePointCount(), rackPoints + 1);
    EXPECT_EQ(project.removeDeviceCurvePoint(rackId, 2.0f), 1);
    EXPECT_EQ(rack->getDeviceAttribute()->getCurvePointCount(), rackPoints);

    // An object without a device curve is refused with 0, and its point count reads as 0.
    EXPECT_EQ(project.insertDeviceCurvePoint(identityOf(*block), 1.0f, 1.0f), 0);
    EXPECT_EQ(project.getDeviceCurvePointCount(identityOf(*block)), 0);
}

TEST_F(Curves, CapacityCurveOfACoolingUnit) {
    auto* unit = dynamic_cast<GOCRACUnit*>(part(77, "Cooler"));
    ASSERT_NE(unit, nullptr);
    unit->setDeviceAttribute(loose<PRJCRACUnitP>("Cooling"));
    // The qualified call reads the count kept by the base class, which is the unit's fan curve.
    // The capacity curve is a separate one, and this number is compared again after the capacity
    // edits.
    const std::size_t fanPoints = unit->getDeviceAttribute()->PRJRecircDevBaseP::getCurvePointCount();
    const ReferenceIdentity id = identityOf(*unit);
    EXPECT_EQ(project.insertCapacityCurvePoint(id, 20.0f, 1000.0f), 1);
    // Replacing at x = 20 changes y from 1000 to 1500 without adding a point, so the count below
    // stays 1.
    EXPECT_EQ(project.replaceCapacityCurvePoint(id, 20.0f, 1500.0f), 1);
    EXPECT_EQ(project.getCapacityCurvePointCount(id), 1);
    float x = 0.0f, y = 0.0f;
    project.getCapacityCurvePoint(id, 0, x, y);
    EXPECT_EQ(y, 1500.0f);
    // The unit's fan curve is left alone.
    EXPECT_EQ(unit->getDeviceAttribute()->PRJRecircDevBaseP::getCurvePointCount(), fanPoints);
    EXPECT_EQ(project.removeCapacityCurvePoint(id, 20.0f), 1);
    EXPECT_EQ(project.getCapacityCurvePointCount(id), 0);
}

// Covers the fan curve call that takes a raw byte command, then the overload that takes an
// identity and a list of points. The command holds the identity at the front, the point count as a
// 32-bit integer at byte 52 and the points from byte 56, each as two floats.
TEST_F(Curves, SetFanCurveFromACommand) {
    auto* fan = dynamic_cast<GOFan*>(part(GOFan::typeCode, "Fan"));
    ASSERT_NE(fan, nullptr);
    fan->setFanAttribute(loose<PRJFanP>("Fan curve"));
    fan->getFanAttribute()->clearCurve();
    const ReferenceIdentity id = identityOf(*fan);
    // Room for exactly two points: 56 + 2 * 8 = 72 bytes. The count field is overwritten for each
    // case while the size stays the same, so the count and the real length can disagree.
    std::vector<unsigned char> command(56 + 2 * 8, 0);
    identitybytes::write(command.data(), id);
    const float values[] = {1.0f, 30.0f, 2.0f, 20.0f};
    std::memcpy(command.data() + 56, values, sizeof values);

    // result is the call's return value and points is the size of the curve after that call.
    struct Case {
        std::int32_t count;
        std::int32_t result;
        std::size_t points;
    };
    // Too many points for the command, a negative count, the two it holds,
    // then none: the last empties the curve.
    const Case cases[] = {{3, 0, 0}, {-1, 0, 0}, {2, 1, 2}, {0, 1, 0}};
    // The order of the cases matters, because the curve carries over from one to the next. A count
    // of 3 would need 56 + 24 = 80 bytes but the command has 72, so it is refused, as is -1, and
    // the curve stays empty. The count of 2 then fills it, which gives the final count of 0
    // something to clear.
    for (const Case& c : cases) {
        std::memcpy(command.data() + 52, &c.count, 4);
        EXPECT_EQ(project.setFanCurve(command.data(), command.size()), c.result) << c.count;
        EXPECT_EQ(fan->getFanAttribute()->getCurvePointCount(), c.points) << c.count;
    }
    // The loop ends with an empty curve, so a point is stored first. Without it the clear call
    // below would have nothing to remove and its check would prove little.
    project.setFanCurve(id, Points{{1.0f, 5.0f}});
    EXPECT_EQ(project.clearFanCurve(id), 1);
    EXPECT_EQ(fan->getFanAttribute()->getCurvePointCount(), 0u);
}

}  // namespace
