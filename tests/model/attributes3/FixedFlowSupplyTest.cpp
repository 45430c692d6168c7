/*
 * Checks that fixed flows and supply rectangles keep their values on the way between a byte
 * record, the live attribute and an editing sheet. Builder functions write records at literal
 * offsets; a test makes an attribute from one and reads back getters, a rewritten record or the
 * dump text. For an edit, two sheets are filled first and one is changed; both then go to the
 * apply call, after which the second must still show the earlier values and the DataChangeRecord
 * tells what kind of change it was. An ambient counts the flows attached to it, so tests declare
 * it before the flows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "datasets/object/FixedFlowDataSet.h"
#include "datasets/object/SupplyDataSet.h"
#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFixedFlowP.h"
#include "model/attributes/PRJSupplyRectangleP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/attributes3/DeviceTestSupport.h"

namespace {

using qardata::DataChangeRecord;

// With 0 at offset 128, the 0.6 and 0.8 make a unit vector (0.36 + 0.64 = 1). The argument is the
// angle code at 116: 0 dumps as Normal, 1 as Angled.
PRJFixedFlowP::Record fixedFlowRecord(std::uint32_t flowAngle = 0) {
    PRJFixedFlowP::Record r;
    r.setText(16, 33, "inlet");
    r.setUInt32(68, 0);
    r.setFloat(72, 0.4f);
    r.setFloat(80, 1.2f);
    r.setFloat(92, 20.0f);
    r.setFloat(100, 0.01f);
    r.setFloat(108, 0.002f);
    r.setUInt32(116, flowAngle);
    r.setFloat(120, 0.6f);
    r.setFloat(124, 0.8f);
    r.setFloat(128, 0.0f);
    r.setFloat(132, 0.9f);
    // Number and name of the ambient the flow refers to. They are kept even when no ambient object
    // is attached, so the dump can print "outdoor" with a null pointer.
    r.setUInt32(136, 31);
    r.setText(152, 36, "outdoor");
    return r;
}

// The numbers differ from those in fixedFlowRecord, so a result shows which of the two records it
// came from.
PRJAmbientP::Record ambientRecord(float temperature) {
    PRJAmbientP::Record r;
    r.setUInt32(0, 55);
    r.setText(16, 33, "summer");
    r.setFloat(68, temperature);
    r.setFloat(76, 0.05f);
    r.setFloat(84, 0.007f);
    r.setFloat(124 + 4, 0.3f);
    return r;
}

TEST(FixedFlow, TheDumpShowsTheVectorOnlyForAnAngledFlow) {
    std::ostringstream normal;
    PRJFixedFlowP(fixedFlowRecord(0), nullptr).dump(normal);
    EXPECT_NE(normal.str().find("Flow Direction = Normal\n"), std::string::npos);
    EXPECT_EQ(normal.str().find("Unit-Vector:"), std::string::npos);
    EXPECT_NE(normal.str().find("\nCold Aisle Group=\n"), std::string::npos);
    EXPECT_NE(normal.str().find("\nAmbient=outdoor\n"), std::string::npos);

    std::ostringstream angled;
    PRJFixedFlowP(fixedFlowRecord(1), nullptr).dump(angled);
    // Six decimals hide the rounding of the stored floats: 0.6f is about 0.60000002 and still
    // prints as 6.000000e-01.
    EXPECT_NE(angled.str().find("Flow Direction = Angled\n        Unit-Vector:\n[ 6.000000e-01, 8.000000e-01, "
                                "0.000000e+00 ]\n"),
              std::string::npos);
}

TEST(FixedFlow, ARecordRoundTripsAndAnEditedVectorIsStoredAsGiven) {
    HostNotifier host;
    PRJFixedFlowP flow(fixedFlowRecord(1), nullptr);
    PRJFixedFlowP::Record out;
    // The fill pattern shows which bytes getRecord leaves alone: offset 60 must still hold 0xEE
    // afterwards.
    std::memset(out.data(), 0xEE, PRJFixedFlowP::Record::size);
    flow.getRecord(out);
    EXPECT_FLOAT_EQ(out.getFloat(120), 0.6f);
    EXPECT_FLOAT_EQ(out.getFloat(124), 0.8f);
    EXPECT_EQ(out.data()[60], 0xEE);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 152), "outdoor");

    qardata::FixedFlowDataSet n(&host), o(&host);
    flow.fillDataSet(n);
    flow.fillDataSet(o);
    // (1, 1) has length 1.41, not 1. Getting 1 and 1 back, not 0.707 twice, shows that the apply
    // does not normalise the vector.
    n.flowAngleX0N.setModifiedValue(1.0);
    n.flowAngleY0N.setModifiedValue(1.0);
    DataChangeRecord change;
    flow.applyDataSet(n, o, &change);
    EXPECT_DOUBLE_EQ(flow.getFlowVector().x, 1.0);
    EXPECT_DOUBLE_EQ(flow.getFlowVector().y, 1.0);
    EXPECT_TRUE(change.isValuesChanged());
}

TEST(FixedFlow, ADirectionEditRaisesOnlyTheModelFlag) {
    HostNotifier host;
    PRJFixedFlowP flow(fixedFlowRecord(), nullptr);
    qardata::FixedFlowDataSet n(&host), o(&host);
    flow.fillDataSet(n);
    flow.fillDataSet(o);
    // A new direction counts as a change of the model, unlike the vector edit above, which raises
    // the values flag.
    n.fixedFlowDirectionType.setModifiedValue(1u);
    DataChangeRecord change;
    flow.applyDataSet(n, o, &change);
    EXPECT_EQ(flow.getFlowDirection(), 1u);
    EXPECT_TRUE(change.isModelChanged());
    EXPECT_FALSE(change.isValuesChanged());
}

TEST(FixedFlow, ChoicesStoreTheirCodesAndTheOldSheetReadsAnySetCodeAsTheSecondItem) {
    HostNotifier host;
    // Angle 7 and type 5 lie beyond the two choices, 0 and 1. The sheet shows both as 1, while an
    // edit to choice 0 stores a plain 0.
    PRJFixedFlowP::Record r = fixedFlowRecord(7);
    r.setUInt32(68, 5);
    PRJFixedFlowP flow(r, nullptr);
    qardata::FixedFlowDataSet n(&host), o(&host);
    flow.fillDataSet(n);
    flow.fillDataSet(o);
    n.fixedFlowType.setModifiedValue(0u);
    n.fixedFlowAngle.setModifiedValue(0u);
    n.transparentToSolar.setModifiedValue(true);
    DataChangeRecord change;
    flow.applyDataSet(n, o, &change);
    EXPECT_EQ(flow.getFlowType(), 0u);
    EXPECT_EQ(flow.getFlowAngle(), 0u);
    EXPECT_EQ(shown(o.fixedFlowType), 1u);
    EXPECT_EQ(shown(o.fixedFlowAngle), 1u);
    EXPECT_EQ(flow.getTransparentToSolar(), 1u);
    EXPECT_FLOAT_EQ(flow.getFlowRate(), 0.4f);
    EXPECT_FLOAT_EQ(flow.getFlowSpeed(), 0.0f);
}

TEST(FixedFlow, InletValuesComeFromTheAmbientWhenThereIsOne) {
    PRJAmbientP ambient(ambientRecord(35.0f));
    PRJFixedFlowP flow(fixedFlowRecord(), nullptr);
    // Without an ambient, variable 7 reads the flow's own 20 from offset 92; once one is attached,
    // the same call gives the ambient's 35.
    EXPECT_FLOAT_EQ(flow.getInletValue(7), 20.0f);
    EXPECT_FLOAT_EQ(flow.getInletValue(9), 0.0f);
    EXPECT_FLOAT_EQ(flow.getInletValue(5), 0.01f);
    flow.setAmbient(&ambient);
    EXPECT_FLOAT_EQ(flow.getInletValue(7), 35.0f);
    EXPECT_FLOAT_EQ(flow.getInletValue(6), 0.007f);
    EXPECT_FLOAT_EQ(flow.getInletValue(9), 0.3f);
    // Variable numbers jump from 12 to 84, and 84 has to read the ambient's concentration 6.
    EXPECT_FLOAT_EQ(flow.getInletValue(84), ambient.getConcentration(6));
    EXPECT_FLOAT_EQ(flow.getInletValue(4), 0.0f);
    EXPECT_FLOAT_EQ(flow.getInletValue(94), 0.0f);
    // The lists test the edges: 5, 12, 84 and 93 are accepted, their outer neighbours 4, 13, 83
    // and 94 are not.
    for (int v : {5, 6, 7, 8, 12, 84, 93}) EXPECT_TRUE(PRJFixedFlowP::isInletVariable(v)) << v;
    for (int v : {0, 1, 4, 13, 83, 94, 104}) EXPECT_FALSE(PRJFixedFlowP::isInletVariable(v)) << v;
}

TEST(FixedFlow, AnAmbientGivesItsIdentityWhileNoneKeepsTheRecordsOne) {
    PRJAmbientP ambient(ambientRecord(35.0f));
    PRJFixedFlowP flow(fixedFlowRecord(), nullptr);
    flow.setAmbient(&ambient);
    EXPECT_EQ(ambient.getUseCount(), 1);
    PRJFixedFlowP::Record out;
    flow.getRecord(out);
    // An attached ambient writes its own 55 and "summer" in place of the record's 31 and
    // "outdoor".
    EXPECT_EQ(out.getUInt32(136), 55u);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 152), "summer");
    {
        // The copy shares the ambient and counts as a second user. The block destroys it, so
        // detaching the flow afterwards must bring the count to 0.
        std::unique_ptr<PRJFixedFlowP> copy(flow.copy());
        EXPECT_EQ(copy->getAmbientAttribute(), &ambient);
        EXPECT_EQ(ambient.getUseCount(), 2);
    }
    flow.setAmbient(nullptr);
    EXPECT_EQ(ambient.getUseCount(), 0);
    EXPECT_EQ(flow.getAmbientAttribute(), nullptr);
    // Detaching keeps the last identity, "summer", and does not return to "outdoor"; the inlet
    // temperature does return to the flow's own 20.
    EXPECT_STREQ(flow.getAmbient().name, "summer");
    EXPECT_FLOAT_EQ(flow.getInletValue(7), 20.0f);
}

TEST(FixedFlow, AisleLinksSurviveRecordsAndCopies) {
    PRJFixedFlowP flow(fixedFlowRecord(), nullptr);
    ReferenceIdentity hot;
    hot.serial = qarserial(9, 0, 0, 0);
    std::strcpy(hot.name, "hot row");
    flow.setHotAisle(hot);
    // Reading a record again must not clear an aisle group that was set separately. The copy is
    // made after this, so its dump checks both steps.
    flow.setFromRecord(fixedFlowRecord(), nullptr);
    PRJFixedFlowP same(flow);
    EXPECT_STREQ(same.getHotAisle().name, "hot row");
    std::ostringstream out;
    same.dump(out);
    EXPECT_NE(out.str().find("\nHot Aisle Group=hot row\n"), std::string::npos);
}

TEST(FixedFlow, ANameFillingTheWholeFieldIsCutAndWrittenTerminated) {
    PRJFixedFlowP::Record r = fixedFlowRecord();
    // Fills all 36 bytes and leaves no NUL. Reading has to stop by length, and the identity keeps
    // 32 characters.
    std::memset(r.data() + 152, 'z', 36);
    PRJFixedFlowP flow(r, nullptr);
    EXPECT_EQ(std::string(flow.getAmbient().name), std::string(32, 'z'));
    EXPECT_EQ(devicerecord::makeFromBytes<PRJFixedFlowP>(r.data(), 191, nullptr), nullptr);
}

// --- the supply rectangle -------------------------------------------------

PRJSupplyRectangleP::Record supplyRecord(std::int32_t direction) {
    PRJSupplyRectangleP::Record r;
    // These bytes lie before the supply's own fields. Giving them 1 to 88 makes sure none is zero.
    for (std::size_t i = 0; i < 88; ++i) r.data()[i] = static_cast<unsigned char>(i + 1);
    r.setInt32(88, direction);
    r.setFloat(92, 0.6f);
    r.setFloat(96, 0.8f);
    r.setFloat(104, 0.5f);
    r.setFloat(108, 0.02f);
    r.setUInt32(112, 1);
    r.setFloat(116, 0.004f);
    r.setUInt32(120, 1);
    // Code 2 shows as choice 1 of the shear list, and picking choice 1 stores 2.
    r.setUInt32(124, 2);
    r.setUInt32(128, 1);
    r.setUInt32(132, 1);
    return r;
}

// Members are destroyed in reverse order, so host, declared first, outlives the sheets that were
// given its address.
class SupplySheet : public ::testing::Test {
protected:
    // Fills both sheets from the same state, so they agree until a test edits n. Call it before
    // touching either pointer.
    void show(PRJSupplyRectangleP& supply) {
        n = std::make_unique<qardata::SupplyDataSet>(&host);
        o = std::make_unique<qardata::SupplyDataSet>(&host);
        supply.getData(n.get());
        supply.getData(o.get());
    }
    HostNotifier host;
    std::unique_ptr<qardata::SupplyDataSet> n;
    std::unique_ptr<qardata::SupplyDataSet> o;
    DataChangeRecord change;
};

TEST_F(SupplySheet, AShearedSupplyShowsAsShearedAndAnAngledChoiceRaisesTheModelFlag) {
    // Code 4 shows as choice 2, whereas choice 1 is stored as code 1, so codes and list positions
    // are not interchangeable.
    PRJSupplyRectangleP supply(supplyRecord(4));
    show(supply);
    EXPECT_EQ(shown(n->supplyDirection), 2u);
    EXPECT_EQ(shown(n->shearDirection), 1u);
    n->supplyDirection.setModifiedValue(1u);
    supply.setData(n.get(), o.get(), &change);
    EXPECT_EQ(supply.getSupplyDirection(), 1u);
    EXPECT_TRUE(change.isModelChanged());
    EXPECT_FALSE(change.isValuesChanged());
    EXPECT_EQ(shown(o->supplyDirection), 2u);
    std::ostringstream out;
    supply.dump(out);
    EXPECT_NE(out.str().find("               Angle = 1\n        Unit-Vector:\n[ "), std::string::npos);
}

TEST_F(SupplySheet, AUnitChangeAloneRaisesNoFlag) {
    PRJSupplyRectangleP supply(supplyRecord(0));
    show(supply);
    n->specificEnergyUnit.setModifiedValue(2u);
    supply.setData(n.get(), o.get(), &change);
    PRJSupplyRectangleP::Record out;
    supply.getRecord(out);
    // The new unit reaches the record, where 1 becomes 2, yet neither flag goes up.
    EXPECT_EQ(out.getUInt32(112), 2u);
    EXPECT_FALSE(change.isValuesChanged());
    EXPECT_FALSE(change.isModelChanged());
}

TEST_F(SupplySheet, ACodeOutsideTheTablesStaysUntilItsChoiceIsEdited) {
    PRJSupplyRectangleP::Record r = supplyRecord(3);
    r.setUInt32(124, 9);
    PRJSupplyRectangleP supply(r);
    show(supply);
    // Code 3 has no entry in the list and shows as choice 0. That fallback must not be written
    // back when another field is applied, so the direction stays 3.
    EXPECT_EQ(shown(n->supplyDirection), 0u);
    n->shearDirection.setModifiedValue(1u);
    supply.setData(n.get(), o.get(), &change);
    EXPECT_EQ(supply.getSupplyDirection(), 3u);
    EXPECT_EQ(supply.getShearDirection(), 2u);
    EXPECT_TRUE(change.isValuesChanged());
}

TEST(Supply, TheRecordTouchesOnlyItsOwnBytes) {
    const PRJSupplyRectangleP::Record in = supplyRecord(1);
    PRJSupplyRectangleP supply(in);
    PRJSupplyRectangleP::Record out = in;
    // Clears one field first, so reading 0.6 afterwards proves that getRecord wrote it.
    out.setFloat(92, 0.0f);
    for (std::size_t i = 0; i < 88; ++i) out.data()[i] = 0x77;
    supply.getRecord(out);
    for (std::size_t i = 0; i < 88; ++i) EXPECT_EQ(out.data()[i], 0x77) << i;
    EXPECT_FLOAT_EQ(out.getFloat(92), 0.6f);
    EXPECT_FLOAT_EQ(out.getFloat(96), 0.8f);
    EXPECT_FLOAT_EQ(out.getFloat(100), 0.0f);
    EXPECT_EQ(supply.getType(), 22u);
    EXPECT_FLOAT_EQ(supply.getTurbulenceValue(5), 0.02f);
    EXPECT_FLOAT_EQ(supply.getTurbulenceValue(6), 0.004f);
    EXPECT_FLOAT_EQ(supply.getTurbulenceValue(7), 0.0f);
    std::unique_ptr<PRJSupplyRectangleP> copy(supply.duplicate());
    EXPECT_TRUE(copy->hasDifferentSerial(supply));
    CGVector v;
    // 0.8f widened to double is not the double 0.8, so the expected value takes the same path.
    EXPECT_DOUBLE_EQ(copy->getUnitVector(v).y, static_cast<double>(0.8f));
}

TEST(Supply, AnotherSheetIsLeftAlone) {
    HostNotifier host;
    PRJSupplyRectangleP supply(supplyRecord(1));
    qardata::FixedFlowDataSet other(&host), old(&host);
    DataChangeRecord change;
    // Both calls get a sheet of another kind and have to ignore it.
    supply.getData(&other);
    supply.setData(&other, &old, &change);
    EXPECT_FALSE(change.isValuesChanged());
}

}  // namespace
