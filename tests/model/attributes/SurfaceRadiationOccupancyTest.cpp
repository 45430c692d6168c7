/*
 * Checks four attribute kinds, surface, radiation, occupancy and Debye, against their byte
 * records, data sheets, equality rules and visitors. Each test starts from a framed record,
 * changes a few words at fixed offsets and compares what the attribute keeps, shows or writes
 * back. Statuses come from the kind, not from the record. Units stay out of equality, and unknown
 * or out-of-range input has a defined fallback. Sheet edits also hand the replaced values to a
 * second sheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "datasets/attribute/OccupancyDataSet.h"
#include "datasets/attribute/RadiationDataSet.h"
#include "datasets/attribute/SurfaceDataSet.h"
#include "model/attributes/PRJDebyeP.h"
#include "model/attributes/PRJOccupancyP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/attributes/RecordHelpers.h"

namespace {

// Gives the fields distinct values where a mix-up would matter, for example units 2, 1 and 3. The
// status 8 differs on purpose from the 1 a surface reports, and bytes 132 to 135 are left
// unwritten as a gap between fields.
PRJSurfaceP::Record surfaceRecord() {
    auto r = framedRecord<152>(5, "Polished", 8);
    r.setFloat(60, 1e-6f);
    r.setUInt32(64, 2);
    r.setFloat(68, 0.01f);
    r.setUInt32(72, 1);
    r.setFloat(76, 0.02f);
    r.setUInt32(80, 3);
    r.setFloat(84, 1.0f);
    r.setFloat(88, 0.9f);
    r.setFloat(92, 0.5f);
    r.setFloat(96, 0.35f);
    r.setFloat(100, 0.2f);
    r.setDouble(104, 0.25);
    r.setDouble(112, 0.5);
    r.setDouble(120, 0.75);
    r.setUInt32(128, 4);
    r.setDouble(136, 1e-3);
    r.setUInt32(144, 1);
    return r;
}

TEST(PRJSurfaceP, RecordRoundTripKeepsFieldsAndGaps) {
    const auto r = surfaceRecord();
    PRJSurfaceP s(r);
    EXPECT_EQ(s.getType(), 3u);
    EXPECT_EQ(s.getStatus(), 1) << "every surface is a thermal attribute";
    EXPECT_FLOAT_EQ(s.getEmissivity(), 0.9f);
    EXPECT_DOUBLE_EQ(s.getElectricalResistance(), 1e-3);
    EXPECT_EQ(s.getColour()->getType(), 4);
    PRJSurfaceP::Record out;
    out.setUInt32(132, 0xCAFE);  // a gap keeps what the caller had
    s.getRecord(out);
    EXPECT_EQ(out.getUInt32(132), 0xCAFEu);
    // The marker is cleared again so that the remaining bytes can be compared with the input as a
    // whole; the status word is then the one expected difference, 8 going in and 1 coming out.
    out.setUInt32(132, 0);
    PRJSurfaceP::Record expected = r;
    expected.setUInt32(56, 1);
    EXPECT_EQ(out, expected);

    AttributeRecord envelope;
    // An envelope starts with type and status, 8 bytes, followed by the record. With 152 record
    // bytes, offset 160 is the first one past this kind's data.
    envelope.setUInt32(8 + 152, 0xABCD);
    s.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getTypeCode(), 3u);
    EXPECT_EQ(envelope.getStatusWord(), 1u);
    EXPECT_FLOAT_EQ(envelope.getFloat(8 + 88), 0.9f);
    EXPECT_EQ(envelope.getUInt32(8 + 152), 0xABCDu) << "bytes past the kind's record stay";
}

TEST(PRJSurfaceP, NoColourWordMeansBlackOfTypeMinusOne) {
    auto r = surfaceRecord();
    r.setUInt32(128, PRJSurfaceP::noColour);
    PRJSurfaceP s(r);
    EXPECT_EQ(s.getColour()->getType(), -1);
    EXPECT_EQ(s.getColour()->getRed(), 0.0);
    PRJSurfaceP::Record out;
    EXPECT_EQ(s.getRecord(out).getUInt32(128), PRJSurfaceP::noColour);

    PRJSurfaceP t(surfaceRecord());
    // Updating differs from constructing: a new surface without a colour word turns black with
    // type -1, while an existing one keeps its former colour.
    t.setFromRecord(r);
    EXPECT_EQ(t.getColour()->getType(), 4) << "no colour leaves the type";
    EXPECT_DOUBLE_EQ(t.getColour()->getBlue(), 0.75);
    auto bad = surfaceRecord();
    // Red is 2.0, above the range, while green is a valid 0.5. The colour is refused as a unit:
    // the existing surface keeps red 0.25, and a newly built one gets green 0.0 instead of 0.5.
    bad.setDouble(104, 2.0);
    t.setFromRecord(bad);
    EXPECT_DOUBLE_EQ(t.getColour()->getRed(), 0.25) << "components out of range are not taken";
    PRJSurfaceP black(bad);
    EXPECT_DOUBLE_EQ(black.getColour()->getGreen(), 0.0);
}

TEST(PRJSurfaceP, EqualsIgnoresUnitsAndColourType) {
    PRJSurfaceP a(surfaceRecord());
    auto r = surfaceRecord();
    // Word 64 is a unit and word 128 the colour's type. Neither takes part in equality, whereas
    // the emissivity at 88 and the green component at 112, changed below, do.
    r.setUInt32(64, 9);
    r.setUInt32(128, 7);
    PRJSurfaceP b(r);
    EXPECT_TRUE(a.equals(b));
    r.setFloat(88, 0.91f);
    EXPECT_FALSE(a.equals(PRJSurfaceP(r)));
    r = surfaceRecord();
    r.setDouble(112, 0.6);
    EXPECT_FALSE(a.equals(PRJSurfaceP(r)));
    std::unique_ptr<PRJSurfaceP> copy(a.duplicate());
    EXPECT_TRUE(copy->equals(a));
    EXPECT_NE(serialIndex(*copy), serialIndex(a));
    EXPECT_NE(copy->getColour(), a.getColour()) << "the copy owns its colour";
}

TEST(PRJSurfaceP, SheetShowsDisplayValuesInPercentAndKeepsOldValues) {
    PRJSurfaceP s(surfaceRecord());
    // The record stores 0.35 and the sheet shows 0.35 * 100 = 35. The way back divides, so an edit
    // to 50 is stored as 0.5.
    qardata::SurfaceDataSet shown;
    s.getData(&shown);
    double v = 0;
    shown.getShininess().getValue(v);
    EXPECT_NEAR(v, 35.0, 1e-4);
    // Starting from 9, a value the record does not contain, makes it visible if getValue wrote
    // nothing.
    unsigned unit = 9;
    shown.getResistanceUnit().getValue(unit);
    EXPECT_EQ(unit, 1u);

    qardata::SurfaceDataSet edited, previous;
    edited.getShininess().setModifiedValue(50.0);
    edited.getResistanceUnit().setModifiedValue(2);
    edited.getEmissivity().setModifiedValue(0.5);
    qardata::DataChangeRecord change;
    s.setData(&edited, &previous, &change);
    EXPECT_FLOAT_EQ(s.getDisplayReflectivity(), 0.5f);
    EXPECT_FLOAT_EQ(s.getEmissivity(), 0.5f);
    double old = 0;
    EXPECT_TRUE(previous.getEmissivity().getModifiedValue(old));
    EXPECT_NEAR(old, 0.9, 1e-6);
    // The old value is kept in the sheet's percent scale, 35 and not 0.35, so it can be fed back
    // through a sheet unchanged.
    EXPECT_TRUE(previous.getShininess().getModifiedValue(old));
    EXPECT_NEAR(old, 35.0, 1e-4);
    std::ostringstream dump;
    s.dump(dump);
    // The sheet's resistance unit belongs to the fluid side: it goes from 1 to 2 here while the
    // solid side keeps its 3.
    EXPECT_NE(dump.str().find("RSurfFluidValue = 1.000000e-02 Unit = 2"), std::string::npos);
    EXPECT_NE(dump.str().find("RSurfSolidValue = 2.000000e-02 Unit = 3"), std::string::npos);
    EXPECT_NE(dump.str().find("    Electrical Resistance = 1.000000e-03\n"), std::string::npos);
}

TEST(PRJSurfaceP, HugeSheetValueIsKeptAsTheLargestFloat) {
    PRJSurfaceP s(surfaceRecord());
    qardata::SurfaceDataSet edited, previous;
    // Sheets hold doubles and the surface holds floats. 1e300 has no finite float, so the
    // conversion must stop at the largest one instead of producing infinity. A null change record
    // is accepted as well.
    edited.getRoughness().setModifiedValue(1e300);
    s.setData(&edited, &previous, nullptr);
    EXPECT_EQ(s.getRoughnessHeight(), std::numeric_limits<float>::max());
}

// Counts visits per overload. The generic counter catches a kind that falls back to the base
// operation instead of calling its own.
struct KindVisitor : QARVisitor {
    int surfaces = 0, radiations = 0, occupancies = 0, debyes = 0, generic = 0;
    void visit(PRJSurfaceP*) override { ++surfaces; }
    void visit(PRJRadiationP*) override { ++radiations; }
    void visit(PRJOccupancyP*) override { ++occupancies; }
    void visit(PRJDebyeP*) override { ++debyes; }
    void visit(PRJProperty*) override { ++generic; }
};

TEST(AttributeKinds, VisitTheirOwnOperationWhateverTheirStatus) {
    KindVisitor v;
    PRJSurfaceP s(surfaceRecord());
    // The foreign status, and the call through the entity base below, show that the operation is
    // chosen by the object's class and not by its status.
    s.setStatus(2);
    static_cast<PRJEntity&>(s).accept(v);
    PRJRadiationP(framedRecord<80>(1, "r")).accept(v);
    PRJOccupancyP(framedRecord<76>(1, "o")).accept(v);
    PRJDebyeP(framedRecord<88>(1, "d")).accept(v);
    EXPECT_EQ(v.surfaces + v.radiations + v.occupancies + v.debyes, 4);
    EXPECT_EQ(v.generic, 0);
}

TEST(PRJRadiationP, UnknownTypeIsKeptShownAsNonRadiatingAndReplacedByAnEdit) {
    auto r = framedRecord<80>(2, "Rad");
    // Type 7 is not one the sheet can show. It survives in the record unchanged, the sheet shows
    // index 0 with the tolerance disabled, and the stored 7 gives way once an edit picks 2.
    r.setUInt32(60, 7);
    r.setFloat(64, 0.001f);
    r.setUInt32(68, 1);
    r.setFloat(72, 0.5f);
    r.setUInt32(76, 2);
    PRJRadiationP a(r);
    EXPECT_EQ(a.getStatus(), 1);
    PRJRadiationP::Record out;
    EXPECT_EQ(a.getRecord(out).getUInt32(60), 7u);
    qardata::RadiationDataSet shown;
    a.getData(&shown);
    unsigned index = 9;
    shown.getRadiationType().getValue(index);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(shown.getTolerance().getEnabledState(), qardata::Property::Disabled);

    qardata::RadiationDataSet edited, previous;
    edited.getRadiationType().setValue(2);
    a.setData(&edited, &previous, nullptr);
    EXPECT_EQ(a.getRadiationType(), 2u);
    qardata::RadiationDataSet again;
    a.getData(&again);
    EXPECT_NE(again.getTolerance().getEnabledState(), qardata::Property::Disabled);

    auto units = r;
    units.setUInt32(68, 5);
    units.setUInt32(76, 6);
    EXPECT_TRUE(PRJRadiationP(r).equals(PRJRadiationP(units)));
    std::ostringstream dump;
    a.dump(dump);
    EXPECT_NE(dump.str().find("    RadiationType = 2\n"), std::string::npos);
}

// The status word stays 0, yet the heat load test expects 9 from the attribute, as the kind sets
// it itself.
PRJOccupancyP::Record occupancyRecord(float level, std::uint32_t option, float value = 0.0f) {
    auto r = framedRecord<76>(3, "People");
    r.setFloat(60, level);
    r.setUInt32(64, option);
    r.setFloat(68, value);
    return r;
}

TEST(PRJOccupancyP, HeatLoadByActivity) {
    // The load is level times heat per person. At level 10, options 1 to 3 use 80, 100 and 120
    // each, giving 800, 1000 and 1200. Option 0 takes the record's own value, 10 * 75 = 750, and
    // the unknown option 5 gives 0 even though a value is present.
    struct Row {
        std::uint32_t option;
        float value;
        float load;
    } rows[] = {{1, 0, 800}, {2, 0, 1000}, {3, 0, 1200}, {0, 75, 750}, {5, 75, 0}};
    for (const Row& row : rows) {
        PRJOccupancyP o(occupancyRecord(10, row.option, row.value));
        EXPECT_FLOAT_EQ(o.getTotalHeatLoad(), row.load) << row.option;
        EXPECT_EQ(o.getStatus(), 9);
    }
}

TEST(PRJOccupancyP, SheetShowsWholeLevelsAndKeepsTheStoredOneUnlessEdited) {
    PRJOccupancyP o(occupancyRecord(2.7f, 5));
    qardata::OccupancyDataSet shown;
    o.getData(&shown);
    int level = 0;
    shown.getOccupancyLevel().getValue(level);
    EXPECT_EQ(level, 2);
    unsigned index = 9;
    shown.getActivityLevel().getValue(index);
    EXPECT_EQ(index, 0u) << "an unknown option shows as low";

    // The sheet can carry just the whole number 2. Writing that back without an edit would turn
    // 2.7 into 2 and report a power change, so unmodified properties must be skipped.
    qardata::OccupancyDataSet untouched, previous;
    qardata::DataChangeRecord quiet;
    o.setData(&untouched, &previous, &quiet);
    EXPECT_FLOAT_EQ(o.getOccupancyLevel(), 2.7f);
    EXPECT_FALSE(quiet.isPowerChanged());

    qardata::OccupancyDataSet edited;
    edited.getOccupancyLevel().setModifiedValue(4);
    // Sheet index and stored option are numbered differently: index 3 is stored as option 0.
    edited.getActivityLevel().setModifiedValue(3);
    qardata::DataChangeRecord change;
    o.setData(&edited, &previous, &change);
    EXPECT_FLOAT_EQ(o.getOccupancyLevel(), 4.0f);
    EXPECT_EQ(o.getActivityOption(), 0u) << "specified";
    EXPECT_TRUE(change.isPowerChanged());
    int old = 0;
    EXPECT_TRUE(previous.getOccupancyLevel().getModifiedValue(old));
    EXPECT_EQ(old, 2);
}

TEST(PRJOccupancyP, LevelsBeyondAnIntegerShowAtItsBounds) {
    // Converting NaN or a float outside the range of int is undefined in C++, so these cases need
    // handling before the cast. Values within range lose their fraction towards zero, -2.7
    // becoming -2.
    EXPECT_EQ(PRJOccupancyP::wholeLevel(std::nanf("")), 0);
    EXPECT_EQ(PRJOccupancyP::wholeLevel(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(PRJOccupancyP::wholeLevel(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(PRJOccupancyP::wholeLevel(-2.7f), -2);
    PRJOccupancyP o(occupancyRecord(std::numeric_limits<float>::infinity(), 1));
    qardata::OccupancyDataSet shown;
    o.getData(&shown);
    EXPECT_EQ(shown.getOccupancyLevel().getStoredValue(), std::numeric_limits<int>::max());
}

TEST(PRJDebyeP, ValuesAreComparedExactlyAndTheStatusIsAlwaysElectromagnetic) {
    auto r = framedRecord<88>(4, "Term", 1);
    // This kind has a value at byte 56, where other frames carry the status. The write replaces
    // the status 1 set by framedRecord, and getStatus must give 2 without consulting these bytes.
    r.setFloat(56, 0.5f);
    r.setUInt32(60, 3);
    PRJDebyeP a(r);
    EXPECT_EQ(a.getStatus(), 2);
    PRJDebyeP::Record out;
    a.getRecord(out);
    EXPECT_FLOAT_EQ(out.getFloat(56), 0.5f);
    EXPECT_EQ(out.getUInt32(52), 0u);
    auto units = r;
    units.setUInt32(60, 4);
    units.setUInt32(68, 4);
    EXPECT_TRUE(a.equals(PRJDebyeP(units)));
    auto nan = r;
    // NaN is unequal to itself, so with exact comparison two attributes built from the very same
    // record differ.
    nan.setFloat(76, std::nanf(""));
    EXPECT_FALSE(PRJDebyeP(nan).equals(PRJDebyeP(nan)));
    auto renamed = r;
    renamed.setText(16, 33, "Renamed");
    renamed.setUInt32(84, 6);
    EXPECT_TRUE(a.setFromRecord(renamed));
    EXPECT_STREQ(a.getName(), "Renamed");
    EXPECT_FALSE(a.equals(PRJDebyeP(r)));
    std::unique_ptr<PRJProperty> copy(a.clone());
    EXPECT_EQ(copy->getStatus(), 2);
    EXPECT_EQ(copy->getType(), 20u);
}

}  // namespace
