/*
 * Checks PRJThermalP and the cooler side class PRJTECThermalP. Records go in through the
 * constructor or setFromRecord and come back through getRecord; the thermal model decides which
 * stored power counts as the total. A transient may be attached, and its use count has to follow
 * the attribute's pointer. The sheet tests call getData, mark edits and call setData, then look at
 * the attribute, the old sheet, the change flags and the notices the host received.
 */
#include "model/attributes/PRJThermalP.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "datasets/attribute/ThermalDataSet.h"
#include "model/attributes/PRJSurfExchP.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/DataChangeRecord.h"
#include "model/attributes/DefaultMaterials.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/attributes2/SheetValue.h"
#include "tests/model/attributes2/TransientHelpers.h"

namespace {

using Record = PRJThermalP::Record;

// The powers at 76, 84, 148 and 156 are 3, 12.5, 2 and 5, so a total shows which field it came
// from.
Record thermalRecord(std::uint32_t model, const char* name = "board") {
    Record r;
    r.setText(16, 33, name);
    r.setUInt32(56, 0);
    r.setUInt32(60, model);
    r.setFloat(64, 80.0f);
    r.setUInt32(72, 1);
    r.setFloat(76, 3.0f);
    r.setUInt32(80, 2);
    r.setFloat(84, 12.5f);
    r.setUInt32(88, 3);
    r.setUInt32(144, 1);
    r.setFloat(148, 2.0f);
    r.setFloat(156, 5.0f);
    r.setUInt32(164, 2);
    return r;
}

TEST(Thermal, TotalPowerIsTheValueTheModelStandsFor) {
    struct Row {
        std::uint32_t model, flowType;
        float expected;
    };
    // Models 0 and 2 use the 12.5 and model 3 the 3. Model 4 picks 2 or 5 by its flow type at byte
    // 144. Model 1 and the unknown 9 have no power.
    const Row rows[] = {{0, 0, 12.5f}, {1, 0, 0.0f}, {2, 0, 12.5f}, {3, 0, 3.0f},
                        {4, 0, 2.0f},  {4, 1, 5.0f}, {9, 0, 0.0f}};
    for (const Row& row : rows) {
        Record r = thermalRecord(row.model);
        r.setUInt32(144, row.flowType);
        PRJThermalP t(r);
        EXPECT_EQ(t.getTotalPower(), row.expected) << "model " << row.model;
        // The -1 has to survive for every model but 0, because a refused query leaves the output
        // alone.
        double power = -1.0;
        EXPECT_EQ(t.getConductionPower(power), row.model == 0) << "model " << row.model;
        EXPECT_EQ(power, row.model == 0 ? 12.5 : -1.0);
    }
}

TEST(Thermal, StatusIsThermalAndTheRecordComesBack) {
    const Record in = thermalRecord(2);
    PRJThermalP t(in);
    EXPECT_EQ(t.getStatus(), 1);
    Record out;
    // The word at 68 is not written by getRecord, so this mark must still be there afterwards.
    out.setUInt32(68, 0xABCD);
    t.getRecord(out);
    EXPECT_EQ(out.getUInt32(68), 0xABCDu);
    // The list leaves out byte 68 and the transient identity that starts at 92, both covered by
    // other tests.
    for (std::size_t at : {60, 64, 72, 76, 80, 84, 88, 144, 148, 152, 156, 160, 164})
        EXPECT_EQ(out.getUInt32(at), in.getUInt32(at)) << "byte " << at;
    EXPECT_TRUE(t.equalsRecord(in));
}

TEST(Thermal, ANullTransientLeavesTheIdentityZero) {
    Record in = thermalRecord(0);
    // Fills the identity area with a pattern. It must not be taken for a transient on loading, and
    // since out starts as a copy, export has to overwrite it with zeros.
    for (std::size_t at = 92; at < 144; ++at) in.data()[at] = 0x55;
    PRJThermalP t(in, nullptr);
    EXPECT_EQ(t.getTransient(), nullptr);
    Record out = in;
    t.getRecord(out);
    // The range covers the 16 bytes of the serial and the first byte of the name at 108, which
    // makes the name an empty string.
    for (std::size_t at = 92; at <= 108; ++at) EXPECT_EQ(out.data()[at], 0) << "byte " << at;
}

TEST(Thermal, TheTransientIsCountedExportedAndDroppedByAPlainRecord) {
    PRJTransientP transient = makeTransient("ramp");
    PRJThermalP t(thermalRecord(0), &transient);
    EXPECT_EQ(t.getTransient(), &transient);
    EXPECT_EQ(uses(transient), 1);
    Record out;
    t.getRecord(out);
    EXPECT_FALSE(nullSerialAt(out, 92));
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 108), "ramp");
    std::vector<PRJTransientP*> all;
    t.collectTransients(all);
    EXPECT_EQ(all.size(), 1u);
    // Loading without a transient argument clears the pointer and gives back the use.
    t.setFromRecord(thermalRecord(0));
    EXPECT_EQ(t.getTransient(), nullptr);
    EXPECT_EQ(uses(transient), 0);
}

TEST(Thermal, EqualsIgnoresUnitsWhileTheRecordComparisonDoesNot) {
    PRJTransientP transient = makeTransient("ramp");
    Record other = thermalRecord(0);
    // The word at 88 is a unit: equals() passes over it, equalsRecord() does not.
    other.setUInt32(88, 7);
    PRJThermalP a(thermalRecord(0)), b(other);
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equalsRecord(other));
    b.setTransient(&transient);
    EXPECT_FALSE(a.equals(b));
    Record nan = thermalRecord(0);
    // NaN is not equal even to itself, so an attribute holding one differs from the very record it
    // was loaded from.
    nan.setFloat(84, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(PRJThermalP(nan).equalsRecord(nan));
}

TEST(Thermal, OnlyTheTwoStandardNamesAreProtected) {
    EXPECT_TRUE(PRJThermalP::isStandardName("Conducting, power=0"));
    EXPECT_TRUE(PRJThermalP::isStandardName("Non-conducting"));
    // The match is on the exact text, including upper and lower case.
    EXPECT_FALSE(PRJThermalP::isStandardName("non-conducting"));
    PRJThermalP t(thermalRecord(0));
    EXPECT_FALSE(t.isValidName("Conducting, power=0"));
    EXPECT_TRUE(t.isValidName("Conducting, power=1"));
    EXPECT_FALSE(t.isReadOnly());
    // It is the name that makes an attribute read-only; model 3 under another name would stay
    // editable.
    EXPECT_TRUE(PRJThermalP(thermalRecord(3, "Non-conducting")).isReadOnly());
}

TEST(Thermal, DumpWritesTheModelAndSaysWhenThereIsNoTransient) {
    PRJThermalP t(thermalRecord(2));
    std::ostringstream out;
    t.dump(out);
    EXPECT_NE(out.str().find("     ThermalModel = 2\n"), std::string::npos);
    EXPECT_NE(out.str().find("    No Transient\n"), std::string::npos);
    EXPECT_EQ(out.str().find("Current"), std::string::npos);
}

TEST(Thermal, ACoolerSideIsAStandardConductorReportingItsSideCode) {
    PRJTECThermalP::SideRecord side;
    side.setUInt32(52, 6);
    side.setDouble(56, 1.25);
    PRJTECThermalP first(side);
    EXPECT_EQ(first.getThermalModel(), 6u);
    EXPECT_STREQ(first.getName(), "Conducting, power=0");
    EXPECT_TRUE(first.isReadOnly());
    std::unique_ptr<PRJProperty> copy(first.clone());
    auto& second = dynamic_cast<PRJTECThermalP&>(*copy);
    EXPECT_EQ(second.getThermalModel(), 6u);
    // The 1.25 from the side record is kept and exported, but it does not count as thermal power.
    EXPECT_EQ(second.getTotalPower(), 0.0f);
    qarserial a, b;
    EXPECT_FALSE(second.getSerial(a) == first.getSerial(b));
    PRJTECThermalP::SideRecord out;
    second.getSideRecord(out);
    EXPECT_EQ(out.getDouble(56), 1.25);
    // The side record names the attribute holding it.
    ReferenceIdentity own;
    second.getIdentity(own);
    // The clone has a serial of its own, so this also shows that it did not export the one of the
    // original.
    EXPECT_EQ(std::memcmp(out.data(), &own.serial, sizeof own.serial), 0);
}

// The host comes before the sheets that keep its address and is therefore destroyed after them.
class ThermalSheet : public ::testing::Test {
protected:
    HostNotifier host;
    qardata::ThermalDataSet shown{&host};
    qardata::ThermalDataSet before{&host};
    qardata::DataChangeRecord change;
};

TEST_F(ThermalSheet, AStandardAttributeTakesNothingFromItsSheet) {
    PRJThermalP t(thermalRecord(3, "Non-conducting"));
    t.getData(&shown);
    shown.getNameProperty()->setModifiedValue("mine");
    shown.getPowerArea().setModifiedValue(9.0);
    // The name and power edits are both dropped, and the change record is not told of a power
    // change.
    t.setData(&shown, &before, &change);
    EXPECT_STREQ(t.getName(), "Non-conducting");
    EXPECT_EQ(t.getTotalPower(), 3.0f);
    EXPECT_FALSE(change.isPowerChanged());
}

TEST_F(ThermalSheet, TheConductionPowerWinsWhenBothPowersWereEdited) {
    PRJThermalP t(thermalRecord(0));
    t.getData(&shown);
    // Both edits aim at the same stored power. The result is 4, and the old sheet notes the 12.5
    // from the record, not the 6 of the losing edit.
    shown.getConductionPower().setModifiedValue(4.0);
    shown.getFixedHeatFlowPower().setModifiedValue(6.0);
    t.setData(&shown, &before, &change);
    EXPECT_EQ(t.getTotalPower(), 4.0f);
    EXPECT_TRUE(change.isPowerChanged());
    EXPECT_EQ(valueOf<double>(before.getConductionPower()), 12.5);
}

TEST_F(ThermalSheet, FixedHeatFlowMeansPerAreaUntilThePowerSpecificationSaysTotal) {
    PRJThermalP t(thermalRecord(0));
    t.getData(&shown);
    // Choice 2 of the sheet covers two stored models: 3 for power per area, taken first, and 2 for
    // total power once the specification says so.
    shown.getThermalModel().setModifiedValue(2);
    t.setData(&shown, &before, &change);
    EXPECT_EQ(t.getThermalModel(), 3u);
    shown.getPowerSpecification().setModifiedValue(1);
    t.setData(&shown, &before, &change);
    EXPECT_EQ(t.getThermalModel(), 2u);
    // Outside the heat-flow models the powerChoice is no edit.
    shown.getThermalModel().setModifiedValue(1);
    t.setData(&shown, &before, &change);
    shown.getPowerSpecification().setModifiedValue(0);
    t.setData(&shown, &before, &change);
    EXPECT_EQ(t.getThermalModel(), 1u);
}

TEST_F(ThermalSheet, ATransientPickIsCountedAndAnnouncedAndAForeignKindRefused) {
    PRJTransientP transient = makeTransient("ramp");
    PRJThermalP t(thermalRecord(0));
    t.getData(&shown);
    shown.getTransientAttribute().setAttachment(&transient, false);
    t.setData(&shown, &before, &change);
    EXPECT_EQ(t.getTransient(), &transient);
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].what, "attach");

    // A surface exchange attribute is of another kind, so attaching it is refused and the current
    // transient stays.
    PRJSurfExchP::Record record;
    PRJSurfExchP foreign(record);
    // New sheets for each round, so edits marked earlier are not applied a second time.
    qardata::ThermalDataSet again{&host}, old{&host};
    t.getData(&again);
    again.getTransientAttribute().setAttachment(&foreign, false);
    t.setData(&again, &old, &change);
    EXPECT_EQ(t.getTransient(), &transient);

    qardata::ThermalDataSet cleared{&host}, previous{&host};
    t.getData(&cleared);
    // A modified attachment of null is a request to detach, which releases the use and tells the
    // host.
    cleared.getTransientAttribute().setAttachment(nullptr, false);
    t.setData(&cleared, &previous, &change);
    EXPECT_EQ(t.getTransient(), nullptr);
    EXPECT_EQ(uses(transient), 0);
    EXPECT_EQ(host.notices.back().what, "detach");
    EXPECT_EQ(host.notices.back().kindOrFlag, 7u);
}

}  // namespace
