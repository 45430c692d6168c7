/*
 * Checks the rack, the cooling unit and the recirculation device, together with the base class
 * they share. Tests build a byte record from setBase plus the device's own offsets, make a device
 * from it and drive it through further records, curve points or an editing sheet. In the base, the
 * flow rate normally follows the last fan curve point and the pressure the first, so edits on
 * either side move the other. Sheet tests hand the edited sheet, an old sheet and a
 * DataChangeRecord to setData, then look at the device, the old sheet or the flags. Linked
 * ambients and fluids count their users, so they are declared ahead of the devices.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "datasets/curves/CapacityCurveDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/object/CoolerDataSet.h"
#include "datasets/object/RackDataSet.h"
#include "datasets/object/RecirculationDataSet.h"
#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJRackP.h"
#include "model/attributes/PRJRecircDevP.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/attributes3/DeviceTestSupport.h"

namespace {

using Pairs = std::vector<std::pair<float, float>>;
using qardata::DataChangeRecord;

// A template because each device's record has its own length, while these shared fields sit at the
// same offsets in all three.
template <std::size_t N>
void setBase(RecordBuffer<N>& r, std::uint32_t flowType, float flow, float pressure) {
    r.setText(16, 33, "device");
    r.setUInt32(56, flowType);
    r.setFloat(60, flow);
    r.setUInt32(64, 2);
    r.setUInt32(88, 1);
    r.setFloat(92, pressure);
    // The sheet tests read this 3 back as the pressure unit and as the first unit of the fan
    // curve.
    r.setUInt32(96, 3);
    r.setFloat(100, 101325.0f);
}

PRJRackP::Record rackRecord(std::uint32_t flowType = 6, float flow = 2.0f, float pressure = 50.0f) {
    PRJRackP::Record r;
    setBase(r, flowType, flow, pressure);
    r.setFloat(104, 3000.0f);
    r.setFloat(112, 12.0f);
    r.setUInt32(128, 1);
    r.setFloat(132, 32.0f);
    r.setFloat(140, 1.368648f);
    r.setFloat(148, 9.055556f);
    r.setFloat(156, 0.5f);
    return r;
}

// Makes the identity of an aisle or cooling group. Units belong together when their group
// identities match, so tests pass the same number and name for one group.
ReferenceIdentity group(std::uint32_t serial, const char* name) {
    ReferenceIdentity g;
    // An identity keeps its serial in exchange order, index first.
    g.serial = qarserial(serial, 0, 0, 0).reversed();
    std::strncpy(g.name, name, 32);
    return g;
}

// --- the shared base, through the rack ---------------------------------

TEST(RecircBase, ARecordDescribesTheCurveByItsEnds) {
    // The two points run from (0, pressure) to (flow, 0). With no flow both stand at flow 0, and
    // the lower pressure then comes first: (0, 0), (0, 50).
    EXPECT_EQ(pairsOf(PRJRackP(rackRecord(6, 2.0f, 50.0f)).getFanCurve()), (Pairs{{0.0f, 50.0f}, {2.0f, 0.0f}}));
    EXPECT_EQ(pairsOf(PRJRackP(rackRecord(6, 0.0f, 50.0f)).getFanCurve()), (Pairs{{0.0f, 0.0f}, {0.0f, 50.0f}}));
}

TEST(RecircBase, CurveEditsReplaceTheSameFlowAndMoveTheEnds) {
    PRJRackP rack(rackRecord());
    rack.addCurvePoint(1.0f, 30.0f);
    // A second point at flow 1 replaces the first, so 25 remains and the curve has three points,
    // not four.
    rack.addCurvePoint(1.0f, 25.0f);
    EXPECT_EQ(pairsOf(rack.getFanCurve()), (Pairs{{0.0f, 50.0f}, {1.0f, 25.0f}, {2.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(rack.getVolumeFlowRate(), 2.0f);
    EXPECT_FLOAT_EQ(rack.getPressure(), 50.0f);
    // Flow 3 lies past the old end, so this point becomes the last and sets the flow rate. Below,
    // flow -1 goes to the front and its 60 becomes the pressure. Negative numbers are taken as
    // they are.
    rack.addCurvePoint(3.0f, -5.0f);
    EXPECT_FLOAT_EQ(rack.getVolumeFlowRate(), 3.0f);
    rack.addCurvePoint(-1.0f, 60.0f);
    EXPECT_FLOAT_EQ(rack.getPressure(), 60.0f);
    // NaN compares false with every number, so it has no place in a curve ordered by flow. The
    // call refuses it and returns false.
    EXPECT_FALSE(rack.addCurvePoint(std::numeric_limits<float>::quiet_NaN(), 1.0f));

    // An index past the end removes nothing: the five points stay.
    rack.removeCurvePointAt(9);
    EXPECT_EQ(rack.getCurvePointCount(), 5u);
    // Index 4 is the point at flow 3. Without it the curve ends at (2, 0), and the flow rate goes
    // back to 2.
    rack.removeCurvePointAt(4);
    EXPECT_FLOAT_EQ(rack.getVolumeFlowRate(), 2.0f);
    while (rack.getCurvePointCount() > 0) rack.removeCurvePointAt(0);
    // The last point to go was (2, 0). An empty curve leaves the flow rate and pressure as that
    // point set them.
    EXPECT_FLOAT_EQ(rack.getVolumeFlowRate(), 2.0f);
    EXPECT_FLOAT_EQ(rack.getPressure(), 0.0f);
    // Starting from 9 shows that a missing point is reported by writing zeros, not by leaving the
    // arguments alone.
    float f = 9, p = 9;
    rack.getCurvePoint(f, p, 0);
    EXPECT_EQ(std::make_pair(f, p), std::make_pair(0.0f, 0.0f));
}

TEST(RecircBase, ALinearCurveRecordMovesOnlyTheEndPoints) {
    PRJRackP rack(rackRecord(6, 2.0f, 50.0f));
    rack.addCurvePoint(1.0f, 30.0f);
    // Flow type 0 leaves the curve as it is, although this record carries flow 0.5 and pressure
    // 40.
    rack.setFromRecord(rackRecord(0, 0.5f, 40.0f));
    EXPECT_EQ(pairsOf(rack.getFanCurve()), (Pairs{{0.0f, 50.0f}, {1.0f, 30.0f}, {2.0f, 0.0f}}));
    // The ends move even past the points between them.
    rack.setFromRecord(rackRecord(3, 0.5f, 40.0f));
    // Type 3 rewrites the ends in place without sorting: (0, 50) becomes (0, 40) and (2, 0)
    // becomes (0.5, 0), which still stands after the point at flow 1.
    EXPECT_EQ(pairsOf(rack.getFanCurve()), (Pairs{{0.0f, 40.0f}, {1.0f, 30.0f}, {0.5f, 0.0f}}));
}

TEST(RecircBase, RecordsKeepTheDevicesBytesAndTheIdentity) {
    PRJRackP::Record out;
    // A fill pattern in the output marks the bytes that getRecord does not write; the offsets
    // checked below must keep it.
    for (std::size_t i = 0; i < PRJRackP::Record::size; ++i) out.data()[i] = 0xCD;
    PRJRackP rack(rackRecord());
    rack.setColdAisle(group(5, "cold"));
    PRJRackP::Record changed = rackRecord(7, 1.0f, 10.0f);
    // The name is taken when the rack is made. A later record changes the flow type to 7 but must
    // not rename the device.
    changed.setText(16, 33, "renamed");
    rack.setFromRecord(changed);
    rack.getRecord(out);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "device");
    for (std::size_t offset : {52u, 68u, 72u, 76u, 87u}) EXPECT_EQ(out.data()[offset], 0xCD) << offset;
    EXPECT_EQ(out.getUInt32(56), 7u);
    EXPECT_FLOAT_EQ(out.getFloat(100), 101325.0f);
    EXPECT_FLOAT_EQ(out.getFloat(140), 1.368648f);
    EXPECT_FLOAT_EQ(out.getFloat(148), 9.055556f);
    // The cold aisle was set before the second record was read and has to survive it.
    EXPECT_EQ(rack.getColdAisle().serial, qarserial(5, 0, 0, 0).reversed());
}

// GoogleTest makes a new fixture object for each test, so the flags start fresh. The host is a
// member and therefore outlives the sheets that tests create on the stack.
class RecircSheets : public ::testing::Test {
protected:
    HostNotifier host;
    DataChangeRecord change;
};

TEST_F(RecircSheets, AVolumeFlowEditDropsThePointsTheLastPointPasses) {
    PRJRackP rack(rackRecord());
    rack.addCurvePoint(1.0f, 30.0f);
    rack.addCurvePoint(1.5f, 20.0f);
    qardata::RackDataSet n(&host), o(&host);
    rack.getData(&n);
    rack.getData(&o);
    // The points are at flows 0, 1, 1.5 and 2. Moving the last one to flow 1 drops those at 1 and
    // 1.5, since neither lies before the new end, and leaves (0, 50), (1, 0).
    n.volumeFlowRate().setModifiedValue(1.0);
    rack.setData(&n, &o, &change);
    EXPECT_EQ(pairsOf(rack.getFanCurve()), (Pairs{{0.0f, 50.0f}, {1.0f, 0.0f}}));
    EXPECT_DOUBLE_EQ(shown(o.volumeFlowRate()), 2.0);
    EXPECT_TRUE(change.isValuesChanged());
}

TEST_F(RecircSheets, APressureEditMovesTheFirstPoint) {
    PRJRackP rack(rackRecord());
    // Here o is passed on without being filled, so the pressure edit has to work from n alone.
    qardata::RackDataSet n(&host), o(&host);
    rack.getData(&n);
    n.pressure().setModifiedValue(70.0);
    rack.setData(&n, &o, &change);
    EXPECT_EQ(pairsOf(rack.getFanCurve()), (Pairs{{0.0f, 70.0f}, {2.0f, 0.0f}}));
}

TEST_F(RecircSheets, ASheetAskedForTheFlowAloneGetsNoUnitsNorCurve) {
    PRJRackP rack(rackRecord());
    qardata::RackDataSet sheet(&host);
    // With the flag up, getData fills in the flow rate but neither the unit, whose state stays 0,
    // nor the curve. The second sheet, filled with the flag down, gets both.
    sheet.setRequestFlag(true);
    rack.getData(&sheet);
    EXPECT_DOUBLE_EQ(shown(sheet.volumeFlowRate()), 2.0);
    EXPECT_EQ(sheet.pressureUnit.getState(), 0u);
    EXPECT_EQ(sheet.fanCurve.getOrCreateCurve()->getNumberOfPoints(), 0u);
    sheet.setRequestFlag(false);
    qardata::RackDataSet full(&host);
    rack.getData(&full);
    EXPECT_EQ(shown(full.pressureUnit), 3u);
    EXPECT_EQ(full.fanCurve.getOrCreateCurve()->getNumberOfPoints(), 2u);
}

TEST_F(RecircSheets, AnEditedCurveTakesItsEndsAsGivenAndIsStoredInOrder) {
    PRJRackP rack(rackRecord());
    qardata::RackDataSet n(&host), o(&host);
    rack.getData(&n);
    qardata::GraphCurve* curve = n.fanCurve.getOrCreateCurve();
    curve->clearPoints();
    // The points are given in reverse on purpose. The ends are read before sorting: the first
    // point, (2, 0), gives pressure 0 and the last, (0, 50), gives flow 0. The stored curve is in
    // flow order all the same.
    curve->setPoints({{2, 0}, {0, 50}});
    // Marks the curve as edited for setData, as setModifiedValue does for a plain field.
    n.fanCurve.getGraphProperty()->setCurvesModified();
    rack.setData(&n, &o, &change);
    EXPECT_FLOAT_EQ(rack.getPressure(), 0.0f);
    EXPECT_FLOAT_EQ(rack.getVolumeFlowRate(), 0.0f);
    EXPECT_EQ(pairsOf(rack.getFanCurve()), (Pairs{{0.0f, 50.0f}, {2.0f, 0.0f}}));
    EXPECT_FALSE(change.isValuesChanged());
}

TEST_F(RecircSheets, AFlowTypeTheDevicesListLacksShowsAsItsDefaultChoiceAndStaysStored) {
    PRJRackP rack(rackRecord(99));
    PRJCRACUnitP::Record c;
    setBase(c, 99, 2.0f, 50.0f);
    PRJCRACUnitP unit(c);
    PRJRecircDevP::Record d;
    setBase(d, 99, 2.0f, 50.0f);
    PRJRecircDevP device(d, nullptr, nullptr);
    qardata::RackDataSet rackSheet(&host);
    qardata::CoolerDataSet coolerSheet(&host);
    qardata::RecirculationDataSet deviceSheet(&host);
    rack.getData(&rackSheet);
    unit.getData(&coolerSheet);
    device.getData(&deviceSheet);
    // Code 99 is in none of the three lists. The rack falls back to choice 2, the other two to
    // choice 0, and merely showing the sheet leaves 99 stored.
    EXPECT_EQ(shown(rackSheet.rackFlowType()), 2u);
    EXPECT_EQ(shown(coolerSheet.coolerFlowType()), 0u);
    EXPECT_EQ(shown(deviceSheet.recircFlowType()), 0u);
    EXPECT_EQ(rack.getFlowType(), 99u);
}

TEST_F(RecircSheets, AnotherSheetChangesNothing) {
    PRJRackP rack(rackRecord());
    qardata::CoolerDataSet cooler(&host), old(&host);
    // A cooler sheet has the base's fields too, so the rack fills in the shared flow rate.
    // Applying it back, or applying null, must change nothing.
    rack.getData(&cooler);
    rack.setData(&cooler, &old, &change);
    rack.setData(nullptr, nullptr, &change);
    EXPECT_FALSE(change.isValuesChanged());
    EXPECT_DOUBLE_EQ(shown(cooler.volumeFlowRate()), 2.0);
}

// --- the rack -----------------------------------------------------------

TEST_F(RecircSheets, TheRackShowsItsAirflowSwitchInvertedAndStoresItsFlowCodes) {
    PRJRackP rack(rackRecord());
    // The rack answers 0 to both calls although its record holds nonzero figures such as 3000 and
    // 12.
    EXPECT_FLOAT_EQ(rack.getPower(), 0.0f);
    EXPECT_FLOAT_EQ(rack.getTemperatureChange(), 0.0f);
    EXPECT_EQ(rack.getThermalType(), 5u);
    qardata::RackDataSet n(&host), o(&host);
    rack.getData(&n);
    rack.getData(&o);
    EXPECT_FALSE(shown(n.airflowAdjustment));
    // The sheet's switch is the opposite of the stored flag: true here has to store 0 in
    // noAirflowAdjustment.
    n.airflowAdjustment.setModifiedValue(true);
    // Choice 1 of the rack's flow list is stored as code 7, so a list position must not be used as
    // a code.
    n.rackFlowType().setModifiedValue(1u);
    n.factor().setModifiedValue(0.75);
    rack.setData(&n, &o, &change);
    EXPECT_EQ(rack.getRackLimits().noAirflowAdjustment, 0u);
    EXPECT_FALSE(shown(o.airflowAdjustment));
    EXPECT_EQ(rack.getFlowType(), 7u);
    EXPECT_FLOAT_EQ(rack.getRackLimits().factor, 0.75f);
    EXPECT_TRUE(change.isValuesChanged());
}

// --- the cooling unit ---------------------------------------------------

PRJCRACUnitP::Record coolerRecord(std::uint32_t flowType = 0) {
    PRJCRACUnitP::Record r;
    setBase(r, flowType, 2.0f, 50.0f);
    // Gives each byte from 104 on its own offset as a value, so words without a getter are nonzero
    // and a lost one shows in the round trip. It has to run before the known fields are set, or it
    // would overwrite them.
    for (std::size_t i = 104; i < 232; ++i) r.data()[i] = static_cast<unsigned char>(i);
    r.setUInt32(104, 2);
    r.setFloat(108, 9000.0f);
    r.setUInt32(112, 1);
    r.setUInt32(136, 0);
    r.setFloat(140, 4.0f);
    r.setFloat(148, 1.0f);
    r.setFloat(156, 24.0f);
    r.setUInt32(160, 0);
    // The set point location. The group check below varies it together with the flow type.
    r.setUInt32(188, 1);
    return r;
}

TEST(CoolingUnit, ARecordRoundTripsWithItsKeptWords) {
    const PRJCRACUnitP::Record in = coolerRecord();
    PRJCRACUnitP unit(in);
    PRJCRACUnitP::Record out;
    unit.getRecord(out);
    // Starts at 56 to pass over the name and identity. From there to the end at 232 every byte
    // must come back, in the unit's own record and in its copy's.
    EXPECT_EQ(std::memcmp(in.data() + 56, out.data() + 56, 232 - 56), 0);
    EXPECT_EQ(unit.getCapacityLimit(), 2u);
    EXPECT_EQ(unit.getTemperatureDifferenceControl().temperatureSetPointLocation, 1u);
    EXPECT_FLOAT_EQ(unit.getPower(), 9000.0f);
    EXPECT_EQ(unit.getThermalType(), 4u);
    std::unique_ptr<PRJCRACUnitP> copy(unit.copy());
    copy->getRecord(out);
    EXPECT_EQ(std::memcmp(in.data() + 56, out.data() + 56, 232 - 56), 0);
    EXPECT_TRUE(copy->hasDifferentSerial(unit));
}

TEST(CoolingUnit, TheCapacityCurveKeepsOnePointPerTemperatureInOrder) {
    PRJCRACUnitP unit(coolerRecord());
    EXPECT_EQ(unit.getCurvePointCount(), 0u);
    unit.addCurvePoint(30.0f, 8000.0f);
    unit.addCurvePoint(20.0f, 5000.0f);
    // One point per temperature: this replaces 5000 at 20 degrees. It also sorts ahead of the
    // point at 30, which was added first, so index 0 gives (20, 4500).
    unit.addCurvePoint(20.0f, 4500.0f);
    float x = 0, y = 0;
    unit.getCurvePoint(x, y, 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(20.0f, 4500.0f));
    // Removal needs an exact temperature. 25 matches no point and removes nothing, while 30 takes
    // one away.
    unit.removeCurvePoints(25.0f);
    EXPECT_EQ(unit.getCurvePointCount(), 2u);
    unit.removeCurvePoints(30.0f);
    EXPECT_EQ(unit.getCurvePointCount(), 1u);
    // The point at 30 is gone, and a failed search writes zeros to both arguments.
    unit.findCurvePoint(x, y, 30.0f);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0f, 0.0f));
    // The fan curve is a separate curve, reached through the base.
    EXPECT_EQ(static_cast<PRJRecircDevBaseP&>(unit).getCurvePointCount(), 2u);
    // Records neither carry nor reset the capacity curve.
    unit.setFromRecord(coolerRecord());
    EXPECT_EQ(unit.getCurvePointCount(), 1u);
}

TEST(CoolingUnit, RemoteRackSettingsAgreeOutsideOneGroupOrRemoteControl) {
    PRJCRACUnitP::Record r = coolerRecord(5);
    PRJCRACUnitP a(r);
    // The first unit was already built from the record, so it keeps 4 at this offset while the
    // second gets 5.
    r.setFloat(140, 5.0f);
    PRJCRACUnitP b(r);
    a.setCRACGroup(group(3, "row A"));
    b.setCRACGroup(group(3, "row A"));
    // Both units have flow type 5, belong to the same group and disagree on one setting, which is
    // the case that fails. Moving the second to another group makes the difference irrelevant.
    EXPECT_FALSE(a.checkRemoteRackSettings(b));
    b.setCRACGroup(group(4, "row B"));
    EXPECT_TRUE(a.checkRemoteRackSettings(b));
    b.setCRACGroup(group(3, "row A"));
    // Flow type 0 and no group: the check passes without comparing the settings.
    PRJCRACUnitP fixed(coolerRecord(0));
    EXPECT_TRUE(fixed.checkRemoteRackSettings(b));
    PRJCRACUnitP same(coolerRecord(5));
    same.setCRACGroup(group(3, "row A"));
    EXPECT_TRUE(a.checkRemoteRackSettings(same));

    ReferenceIdentity out;
    // A group is given out for a unit of flow type 5 that has one. The type 5 unit without a group
    // returns false, as does the one with type 0.
    EXPECT_TRUE(a.getRemoteRackGroup(out));
    EXPECT_STREQ(out.name, "row A");
    EXPECT_FALSE(fixed.getRemoteRackGroup(out));
    PRJCRACUnitP lonely(coolerRecord(5));
    EXPECT_FALSE(lonely.getRemoteRackGroup(out));
}

TEST(CoolingUnit, TheGroupFlowTypeCheckFollowsTheSetPointLocation) {
    // One case per row: flow type, set point location, whether the unit is in a group, and the
    // expected answer.
    struct Row {
        std::uint32_t flowType;
        std::uint32_t location;
        bool inGroup;
        bool ok;
    };
    // Type 4 passes alone but fails in a group. In a group, types 0 and 3 fail with location 0 and
    // pass with 1 and 2 respectively, while type 5 passes even with 0.
    const Row rows[] = {{4, 1, false, true}, {4, 1, true, false}, {0, 0, true, false}, {0, 1, true, true},
                        {3, 2, true, true},  {3, 0, true, false}, {5, 0, true, true}};
    for (const Row& row : rows) {
        PRJCRACUnitP::Record r = coolerRecord(row.flowType);
        r.setUInt32(188, row.location);
        PRJCRACUnitP unit(r);
        if (row.inGroup) unit.setCRACGroup(group(8, "g"));
        // The streamed values name the failing row, since all rows share this one check.
        EXPECT_EQ(unit.checkGroupFlowType(), row.ok) << row.flowType << " " << row.location << " " << row.inGroup;
    }
}

TEST_F(RecircSheets, TheCoolerSheetStoresChoiceIndicesAsCodesAndTheCapacityCurve) {
    PRJCRACUnitP unit(coolerRecord());
    unit.addCurvePoint(20.0f, 5000.0f);
    qardata::CoolerDataSet n(&host), o(&host);
    unit.getData(&n);
    unit.getData(&o);
    EXPECT_DOUBLE_EQ(shown(n.power()), 9000.0);
    EXPECT_DOUBLE_EQ(shown(n.remoteRackMaxFlowRate()), 4.0);
    n.temperatureSetPointLocation.setModifiedValue(2u);
    n.targetTemperature().setModifiedValue(22.0);
    // Choice 2 is stored as flow type 4, while choice 2 of the set point location above is stored
    // as 2.
    n.coolerFlowType().setModifiedValue(2u);
    qardata::GraphCurve* curve = n.capacityCurve.getGraphProperty()->getActiveCurve();
    // Stops the test here if there is no active curve, because the next lines use the pointer.
    ASSERT_NE(curve, nullptr);
    curve->clearPoints();
    // These replace the point at 20 and are given in falling order. The unit sorts them, so index
    // 0 is (18, 4000).
    curve->setPoints({{30, 8000}, {18, 4000}});
    n.capacityCurve.getGraphProperty()->setCurvesModified();
    unit.setData(&n, &o, &change);
    EXPECT_EQ(unit.getTemperatureDifferenceControl().temperatureSetPointLocation, 2u);
    EXPECT_FLOAT_EQ(unit.getRemoteRackControl().targetTemperature, 22.0f);
    EXPECT_EQ(unit.getFlowType(), 4u);
    EXPECT_DOUBLE_EQ(shown(o.targetTemperature()), 24.0);
    ASSERT_EQ(unit.getCurvePointCount(), 2u);
    float x = 0, y = 0;
    unit.getCurvePoint(x, y, 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(18.0f, 4000.0f));
    EXPECT_TRUE(change.isValuesChanged());
}

TEST_F(RecircSheets, TheCurveCallBackFillsTheCurveTheSheetShows) {
    PRJCRACUnitP unit(coolerRecord());
    unit.addCurvePoint(20.0f, 5000.0f);
    qardata::CoolerDataSet sheet(&host);
    // One call serves both curves and chooses by the data set it is given: the capacity curve gets
    // its single point and unit 1, the fan curve its two points and unit 3.
    unit.getCurveData(&sheet.capacityCurve);
    EXPECT_EQ(shown(*sheet.capacityCurve.getFirstUnit()), 1u);
    EXPECT_EQ(sheet.capacityCurve.getGraphProperty()->getActiveCurve()->getNumberOfPoints(), 1u);
    unit.getCurveData(&sheet.fanCurve);
    EXPECT_EQ(sheet.fanCurve.getOrCreateCurve()->getNumberOfPoints(), 2u);
    EXPECT_EQ(shown(*sheet.fanCurve.getFirstUnit()), 3u);
}

// --- the recirculation device -------------------------------------------

PRJRecircDevP::Record recircRecord() {
    PRJRecircDevP::Record r;
    setBase(r, 0, 2.0f, 50.0f);
    // This word and the one at 376 have no getter in these tests. Their odd values show that the
    // device carries them from record to record.
    r.setUInt32(72, 0x1234);
    r.setFloat(104, 1.5f);
    r.setUInt32(112, 1);
    r.setFloat(124, -500.0f);
    r.setFloat(140, 80.0f);
    r.setUInt32(148, 1);
    // Fifteen floats from 152 to 208 with the values 10 to 24, so each number tells its position.
    for (int i = 0; i < 15; ++i) r.setFloat(152 + 4 * static_cast<std::size_t>(i), 10.0f + i);
    // Neither 0 nor 1, to test a switch that is on for 1 alone: the sheet shows it as off, and the
    // 2 is still written back.
    r.setUInt32(212, 2);
    r.setFloat(216, 0.25f);
    r.setUInt32(220, 4);
    r.setUInt32(224, 41);
    // A name filling all 36 bytes, with no NUL.
    std::memset(r.data() + 240, 'a', 36);
    r.setUInt32(276, 42);
    r.setText(292, 36, "glycol");
    // Any nonzero side counts as the second choice on the sheet, so 5 shows as 1.
    r.setUInt32(348, 5);
    r.setUInt32(376, 0x5678);
    return r;
}

// Holds the attributes a device can point to. Declare it before the devices, which count as its
// users until they are destroyed.
struct Linked {
    Linked() : ambient(PRJAmbientP::Record()), fluid(PRJFluidP::Record()) {}
    PRJAmbientP ambient;
    PRJFluidP fluid;
};

TEST(RecircDevice, LinkNamesAreReadWithinTheirFieldAndWrittenTerminated) {
    Linked linked;
    PRJRecircDevP device(recircRecord(), &linked.ambient, &linked.fluid);
    // The identity comes from the record's bytes even though an ambient is attached, and it is cut
    // to 32 of the 36 characters.
    EXPECT_EQ(std::string(device.getAmbient().name), std::string(32, 'a'));
    EXPECT_STREQ(device.getFluid().name, "glycol");
    PRJRecircDevP::Record out;
    // With 0xEE in every byte, a missing terminator would make the name read back below run on
    // past 32 characters.
    std::memset(out.data(), 0xEE, PRJRecircDevP::Record::size);
    device.getRecord(out);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data() + 240)), std::string(32, 'a'));
    EXPECT_EQ(out.getUInt32(224), 41u);
    EXPECT_EQ(out.getUInt32(72), 0x1234u);
    EXPECT_EQ(out.getUInt32(376), 0x5678u);
    EXPECT_EQ(out.getUInt32(212), 2u);
    EXPECT_FLOAT_EQ(out.getFloat(152 + 4 * 14), 24.0f);
    EXPECT_EQ(out.data()[68], 0xEE);
}

TEST(RecircDevice, TheLinkedAttributesCountTheDevicesAndTheirCopiesAsUses) {
    Linked linked;
    {
        PRJRecircDevP device(recircRecord(), &linked.ambient, &linked.fluid);
        EXPECT_EQ(linked.ambient.getUseCount(), 1);
        std::unique_ptr<PRJRecircDevP> copy(device.copy());
        EXPECT_EQ(copy->getAmbientAttribute(), &linked.ambient);
        EXPECT_EQ(linked.ambient.getUseCount(), 2);
        EXPECT_EQ(linked.fluid.getUseCount(), 2);
        // Reading a record with no ambient releases the copy's hold, so the count falls from 2 to
        // 1. The fluid is passed again and stays linked.
        copy->setFromRecord(recircRecord(), nullptr, &linked.fluid);
        EXPECT_EQ(linked.ambient.getUseCount(), 1);
        EXPECT_EQ(copy->getAmbientAttribute(), nullptr);
    }
    // Leaving the block destroyed the device and its copy, and both have to give up their uses.
    EXPECT_EQ(linked.ambient.getUseCount(), 0);
    EXPECT_EQ(linked.fluid.getUseCount(), 0);
}

TEST(RecircDevice, ValuesAndDumpFollowTheirOwnOnRules) {
    Linked linked;
    PRJRecircDevP device(recircRecord(), &linked.ambient, &linked.fluid);
    EXPECT_FLOAT_EQ(device.getPower(), -500.0f);
    EXPECT_EQ(device.getThermalType(), 1u);
    EXPECT_FLOAT_EQ(device.getPercentageFiltration(1), 10.0f);
    EXPECT_FLOAT_EQ(device.getPercentageFiltration(15), 24.0f);
    // Filtrations are numbered from 1 to 15. The numbers just outside, 0 and 16, give 0 and do not
    // reach neighbouring data.
    EXPECT_FLOAT_EQ(device.getPercentageFiltration(0), 0.0f);
    EXPECT_FLOAT_EQ(device.getPercentageFiltration(16), 0.0f);
    EXPECT_EQ(device.getConcentrationNumber(), 0u);
    std::ostringstream out;
    device.dump(out);
    const std::string text = out.str();
    std::size_t lines = 0;
    // Counts the filtration lines by searching again one character after each hit.
    for (std::size_t at = text.find("filtration = "); at != std::string::npos; at = text.find("filtration = ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 15u);
    EXPECT_NE(text.find("PrimaryFlowValue = 2.500000e-01 Unit = 4\n"), std::string::npos);
    EXPECT_NE(text.find("    Ambient " + std::string(32, 'a') + "\n"), std::string::npos);

    PRJRecircDevP::Record r = recircRecord();
    // With this switch at 0 the dump has to leave out the filtration lines, although the
    // percentages are still in the record.
    r.setUInt32(148, 0);
    r.setUInt32(212, 0);
    PRJRecircDevP quiet(r, nullptr, nullptr);
    std::ostringstream plain;
    quiet.dump(plain);
    EXPECT_EQ(plain.str().find("filtration"), std::string::npos);
    EXPECT_EQ(plain.str().find("Ambient"), std::string::npos);
}

// Adds a pair of sheets to the host and flags of the base fixture. Being members of the derived
// class, they are destroyed before the host.
class RecircDeviceSheet : public RecircSheets {
protected:
    // Replaces both sheets with new ones filled from the device, so a loop can call it once for
    // each case.
    void show(PRJRecircDevP& device) {
        n = std::make_unique<qardata::RecirculationDataSet>(&host);
        o = std::make_unique<qardata::RecirculationDataSet>(&host);
        device.getData(n.get());
        device.getData(o.get());
    }
    std::unique_ptr<qardata::RecirculationDataSet> n;
    std::unique_ptr<qardata::RecirculationDataSet> o;
};

TEST_F(RecircDeviceSheet, OnlyOneSwitchesTheInflowOnAndAnySetSideIsTheSecondary) {
    PRJRecircDevP device(recircRecord(), nullptr, nullptr);
    show(device);
    EXPECT_FALSE(shown(n->inflowOfPrimaryFluid));
    EXPECT_EQ(shown(n->applyThermostatTo), 1u);
    EXPECT_TRUE(shown(n->thermostatTransientSolutionOnly));
    // An edit replaces the odd code: 5 becomes 0 in the record, while the old sheet still shows
    // choice 1.
    n->applyThermostatTo.setModifiedValue(0u);
    device.setData(n.get(), o.get(), &change);
    PRJRecircDevP::Record out;
    device.getRecord(out);
    EXPECT_EQ(out.getUInt32(348), 0u);
    EXPECT_EQ(shown(o->applyThermostatTo), 1u);
}

TEST_F(RecircDeviceSheet, EditsRaiseTheFlagsOfWhatTheyChange) {
    struct Row {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*edit)(qardata::RecirculationDataSet&);
        bool model;
        bool power;
    };
    // Each edit raises the values flag. The thermostat edit raises the model flag as well and the
    // heat edit the power flag; the velocity edit raises neither.
    const Row rows[] = {
        {"velocity", [](qardata::RecirculationDataSet& s) { s.velocity().setModifiedValue(2.0); }, false, false},
        {"thermostat", [](qardata::RecirculationDataSet& s) { s.thermostatTransientSolutionOnly.setModifiedValue(false); },
         true, false},
        {"heat", [](qardata::RecirculationDataSet& s) { s.heatInputExtractionRate().setModifiedValue(200.0); }, false,
         true},
    };
    for (const Row& row : rows) {
        PRJRecircDevP device(recircRecord(), nullptr, nullptr);
        show(device);
        row.edit(*n);
        // The fixture's record lives through the whole loop, so it is reset here. Otherwise flags
        // from an earlier row would still be up.
        change = DataChangeRecord();
        device.setData(n.get(), o.get(), &change);
        EXPECT_TRUE(change.isValuesChanged()) << row.what;
        EXPECT_EQ(change.isModelChanged(), row.model) << row.what;
        EXPECT_EQ(change.isPowerChanged(), row.power) << row.what;
    }
}

TEST_F(RecircDeviceSheet, AConcentrationTheModelLacksShowsAsTheFirstAndIsMarkedForTheApply) {
    // Must be set before the sheets are filled. The device's concentration number is 0, which is
    // not among these two.
    host.activeConcentrations = {9, 10};
    PRJRecircDevP device(recircRecord(), nullptr, nullptr);
    show(device);
    EXPECT_TRUE(n->areConcentrationsAvailable());
    unsigned number = 0;
    // Filling the sheet already marks the field as modified. The apply therefore stores the
    // fallback without any edit by the user, and the stored number is 1, not 9.
    EXPECT_TRUE(n->concentrationName.getModifiedValue(number));
    EXPECT_EQ(number, 1u);
    device.setData(n.get(), o.get(), &change);
    EXPECT_EQ(device.getConcentrationNumber(), 1u);

    // A copy shows the same concentration.
    std::unique_ptr<PRJRecircDevP> copy(device.copy());
    EXPECT_EQ(copy->getConcentrationNumber(), 1u);
}

TEST_F(RecircDeviceSheet, TheExchangerPartAppliesOnItsOwn) {
    PRJRecircDevP device(recircRecord(), nullptr, nullptr);
    show(device);
    n->heatTransferCoefficient().setModifiedValue(120.0);
    n->velocity().setModifiedValue(3.0);
    // Both fields are edited, but this call takes only the exchanger's part: the coefficient goes
    // from 80 to 120 while the velocity in the record stays 1.5.
    device.applyHeatExchangerData(*n, *o, &change);
    EXPECT_FLOAT_EQ(device.getHeatTransferCoefficient(), 120.0f);
    PRJRecircDevP::Record out;
    device.getRecord(out);
    EXPECT_FLOAT_EQ(out.getFloat(104), 1.5f);
}

TEST(RecircDevice, ClonesOfEveryKindHaveTheirOwnSerial) {
    PRJRackP rack(rackRecord());
    PRJCRACUnitP unit(coolerRecord());
    PRJRecircDevP device(recircRecord(), nullptr, nullptr);
    for (PRJRecircDevBaseP* a : std::vector<PRJRecircDevBaseP*>{&rack, &unit, &device}) {
        std::unique_ptr<PRJProperty> c(a->clone());
        EXPECT_TRUE(c->hasDifferentSerial(*a));
        // The cast back and the thermal type, 5 for the rack, 4 for the unit and 1 for the device,
        // show that clone made the matching kind and not just a base object.
        EXPECT_EQ(dynamic_cast<PRJRecircDevBaseP*>(c.get())->getThermalType(), a->getThermalType());
    }
}

TEST(RecircDevice, ShortRecordBytesAreRefused) {
    const PRJRecircDevP::Record r = recircRecord();
    // 379 bytes are one too few and give null, while exactly 380 are enough. The cooling unit and
    // the rack are refused in the same way at 231 and 159.
    EXPECT_EQ(devicerecord::makeFromBytes<PRJRecircDevP>(r.data(), 379, nullptr, nullptr), nullptr);
    EXPECT_NE(devicerecord::makeFromBytes<PRJRecircDevP>(r.data(), 380, nullptr, nullptr), nullptr);
    const PRJCRACUnitP::Record c = coolerRecord();
    EXPECT_EQ(devicerecord::makeFromBytes<PRJCRACUnitP>(c.data(), 231), nullptr);
    const PRJRackP::Record k = rackRecord();
    EXPECT_EQ(devicerecord::makeFromBytes<PRJRackP>(k.data(), 159), nullptr);
}

}  // namespace
