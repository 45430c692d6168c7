/*
 * Tests two attributes that are loaded from 156-byte records: a fluid with its property laws, and
 * a grid constraint with its cell limits and inflation on two sides of a box. Two builder
 * functions give a valid base record, and a test then overwrites single fields by byte offset
 * before building the attribute from it. From there the tests query the attribute, write it back
 * to a record or envelope, or pass edits through a data sheet. In a sheet edit, one data set
 * carries the new values and a second receives the old ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/FluidDataSet.h"
#include "datasets/attribute/GridConstraintDataSet.h"
#include "datasets/attribute/GridConstraintInflationData.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/QARBox.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/attributes/RecordHelpers.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

// The word at 60 selects the conductivity law, 88 the viscosity law and 116 the density law. Here
// conductivity is linear in temperature, viscosity is constant and density follows the ideal gas
// law, so the 1.2 at 120 goes unused until a test sets 116 to 0.
PRJFluidP::Record fluidRecord() {
    auto r = framedRecord<156>(21, "Air", 2);
    r.setUInt32(60, 1);
    r.setFloat(64, 0.025f);
    r.setUInt32(68, 4);
    r.setFloat(72, 7e-5f);
    r.setFloat(80, 20.0f);
    r.setFloat(92, 1.8e-5f);
    r.setUInt32(116, 1);
    r.setFloat(120, 1.2f);
    r.setFloat(128, 28.96f);
    r.setFloat(132, 1005.0f);
    return r;
}

TEST(PRJFluidP, LawsOfDensityConductivityAndViscosity) {
    PRJFluidP f(fluidRecord());
    // Molar mass times pressure over gas constant times kelvin: 2934372 / 2437363 gives about
    // 1.204. The temperature argument is in degrees Celsius.
    EXPECT_NEAR(f.getDensity(101325.0f, 20.0f), 28.96 * 101325 / (293.15 * 8314.39), 1e-5);
    // 0.025 + 7e-5 * (120 - 20) = 0.032, with the reference temperature of 20 taken from offset
    // 80.
    EXPECT_FLOAT_EQ(f.getConductivity(120.0f), 0.032f);
    EXPECT_FLOAT_EQ(f.getViscosity(50.0f), 1.8e-5f);
    auto r = fluidRecord();
    // A molar mass of zero gives density 0, not the constant 1.2 that is also stored.
    r.setFloat(128, 0.0f);
    EXPECT_EQ(PRJFluidP(r).getDensity(101325.0f, 20.0f), 0.0f);
    r.setUInt32(116, 0);
    EXPECT_FLOAT_EQ(PRJFluidP(r).getDensity(5.0f, 900.0f), 1.2f);
    // A code that a law does not know gives 0 for that property.
    r.setUInt32(116, 3);
    r.setUInt32(60, 5);
    r.setUInt32(88, 5);
    EXPECT_EQ(PRJFluidP(r).getDensity(1.0f, 1.0f), 0.0f);
    EXPECT_EQ(PRJFluidP(r).getConductivity(1.0f), 0.0f);
    EXPECT_EQ(PRJFluidP(r).getViscosity(1.0f), 0.0f);
    r.setUInt32(60, 2);
    // Code 2 returns the base value at 500 degrees, where the linear law would give 0.0586.
    EXPECT_FLOAT_EQ(PRJFluidP(r).getConductivity(500.0f), 0.025f);
}

TEST(PRJFluidP, IdealGasHasNoDensityAtOrBelowAbsoluteZero) {
    PRJFluidP f(fluidRecord());
    // The three inputs are a divisor of zero, a negative absolute temperature, and NaN. NaN fails
    // an ordinary comparison, so a test for "at or below zero" alone would let it through.
    for (float t : {-273.15f, -300.0f, std::nanf("")}) {
        const float d = f.getDensity(101325.0f, t);
        EXPECT_EQ(d, 0.0f) << t;
    }
}

TEST(PRJFluidP, StatusIsAlwaysThermalAndTheRecordInterleavesUnits) {
    PRJFluidP f(fluidRecord());
    EXPECT_EQ(f.getStatus(), 1);
    PRJFluidP::Record out;
    f.getRecord(out);
    EXPECT_EQ(out.getUInt32(68), 4u);
    EXPECT_EQ(out.getUInt32(56), 1u);
    auto other = fluidRecord();
    other.setText(16, 33, "Else");
    other.setUInt32(56, 7);
    other.setFloat(120, 9.0f);
    // Loading a record into an existing fluid takes its values but keeps the fluid's own name and
    // status: "Else" and 7 are ignored, while the density 9.0 arrives.
    f.setFromRecord(other);
    EXPECT_STREQ(f.getName(), "Air");
    EXPECT_EQ(f.getStatus(), 1);
    EXPECT_FLOAT_EQ(f.getDensity(), 9.0f);
    std::unique_ptr<PRJFluidP> copy(f.duplicate());
    EXPECT_EQ(copy->getStatus(), 1);
    EXPECT_NE(serialIndex(*copy), serialIndex(f));
    EXPECT_TRUE(copy->equals(f));
    other.setUInt32(68, 0);
    EXPECT_TRUE(PRJFluidP(other).equals(f)) << "units are not compared";
    // Offset 88 holds a law code, which is compared, unlike the unit at 68 just above.
    other.setUInt32(88, 1);
    EXPECT_FALSE(PRJFluidP(other).equals(f));
    AttributeRecord envelope;
    f.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getTypeCode(), 1u);
    // The envelope puts the fluid's record 8 bytes in, so a field's offset grows by 8.
    EXPECT_FLOAT_EQ(envelope.getFloat(8 + 120), 9.0f);
}

TEST(PRJFluidP, SheetShowsAnyDensityLawButZeroAsIdealGas) {
    auto r = fluidRecord();
    r.setUInt32(116, 2);
    PRJFluidP f(r);
    NullAttributeNotifier host;
    qardata::FluidDataSet shown(&host);
    f.getData(&shown);
    unsigned index = 0;
    shown.getDensityType().getValue(index);
    // The stored law is 2, but the sheet has index 1 for it.
    EXPECT_EQ(index, 1u);
    for (unsigned choice : {0u, 1u}) {
        qardata::FluidDataSet edited(&host), previous(&host);
        edited.getDensityType().setModifiedValue(choice);
        // The new conductivity goes into the temperature-dependent part of the sheet because the
        // record's conductivity law is 1; it lands in the first of the three values.
        edited.getConductivityData()->getTemperatureDependentData()->getConductivity().setModifiedValue(0.03);
        f.setData(&edited, &previous, nullptr);
        EXPECT_EQ(f.getDensityType(), choice);
        float k[3];
        EXPECT_FLOAT_EQ(f.getConductivityValues(k)[0], 0.03f);
    }
}

// A record as the default initialiser gives it: mode 1, one cell, maximum
// 1.0, minimum 1e-5 and switched off, no inflation.
GridConstIF::Record defaultConstraint(std::uint32_t index = 31) {
    auto r = framedRecord<156>(index, "Grid", 2);
    r.setFloat(64, 1e-5f);
    r.setUInt32(72, 1);
    r.setFloat(76, 1.0f);
    r.setInt32(84, 1);
    // The side blocks are 32 bytes apart: 88 belongs to side 1, the high side, and 120 to side 0.
    // The word 16 bytes into a block is the mode that a constraint made for that side takes over.
    for (std::size_t block : {88u, 120u}) r.setUInt32(block + 16, 1);
    return r;
}

TEST(PRJGridConstraintP, DefaultRecordAsksForOneCellAndNothingElse) {
    PRJGridConstraintP c(defaultConstraint());
    int kind = 0, number = 0;
    // The marker -1 shows that a call returning 0 leaves the caller's size alone.
    float size = -1;
    EXPECT_EQ(c.getMinimumNumber(&kind, &number), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(c.getMaximumSize(&kind, &size), 0);
    EXPECT_EQ(size, -1.0f);
    // With the minimum switched off the answer is 1e30, not the stored 1e-5.
    EXPECT_EQ(c.getMinimumCellSize(), 1e30f);
    EXPECT_EQ(c.isMinimumSizeOn(), 0u);
    EXPECT_TRUE(c.isInflationZero());
    EXPECT_EQ(c.getStatus(), 2);
    // A record with index 0 does not pass on its status of 2; the constraint gets the analysis
    // mask instead.
    PRJGridConstraintP fresh(defaultConstraint(0));
    EXPECT_EQ(static_cast<std::uint32_t>(fresh.getStatus()), getProductFeatureMasks().analysis);
}

TEST(PRJGridConstraintP, InflationBySizeOrPercentageOfTheExtent) {
    auto r = defaultConstraint();
    r.setUInt32(120, 0);
    r.setFloat(120 + 12, 10.0f);
    r.setUInt32(88, 1);
    r.setFloat(88 + 4, 0.25f);
    PRJGridConstraintP c(r);
    // Axes count from 1, so axis 2 runs from 2.0 to 3.0. Side 0 has kind 0, a percentage: 10
    // percent of the extent 1.0 is 0.1. Side 1 has kind 1, a size, so 0.25 is used as it stands.
    const QARDoubleBox box(0, 1, 2.0, 3.0, 0, 1);
    EXPECT_FLOAT_EQ(c.getInflation(0, 2, box), 0.1f);
    EXPECT_FLOAT_EQ(c.getInflation(1, 2, box), 0.25f);
    // A side or axis outside the known numbers has zero inflation.
    EXPECT_EQ(c.getInflation(2, 2, box), 0.0f);
    EXPECT_EQ(c.getInflation(0, 4, box), 0.0f);
    EXPECT_TRUE(c.hasInflation(1, 1, box));
    EXPECT_TRUE(c.isSideActive(0, 2, box));
    EXPECT_FALSE(c.isSideActive(0, 9, box));
    EXPECT_FALSE(c.isInflationZero());
}

TEST(PRJGridConstraintP, QueriesAnswerFiniteValues) {
    auto r = defaultConstraint();
    r.setUInt32(152, 1);
    r.setFloat(64, std::nanf(""));
    r.setUInt32(72, 2);
    r.setFloat(76, std::numeric_limits<float>::infinity());
    r.setUInt32(88, 0);
    // 1e38 percent of an extent of 1e30 is 1e66, far past the float limit of about 3.4e38, so the
    // result has to be bounded before it is returned.
    r.setFloat(88 + 12, 1e38f);
    PRJGridConstraintP c(r);
    EXPECT_EQ(c.getMinimumCellSize(), 1e30f);
    int kind = 0;
    float size = 0;
    ASSERT_EQ(c.getMaximumSize(&kind, &size), 1);
    EXPECT_TRUE(std::isfinite(size));
    const QARDoubleBox huge(0, 1e30, 0, 1, 0, 1);
    EXPECT_TRUE(std::isfinite(c.getInflation(1, 1, huge)));
}

TEST(PRJGridConstraintP, InflationBoxIsTheSlabBesideTheSide) {
    QARDoubleBox low(0, 1, 1.0, 1.5, 0, 2);
    PRJGridConstraintP::makeInflationBox(0.1f, 0, 2, low);
    // The edge is computed in float and then widened, so the expected value is built the same way;
    // a double 0.9 would not compare equal.
    EXPECT_EQ(low.getMinAlong(2), static_cast<double>(1.0f - 0.1f));
    EXPECT_EQ(low.getMaxAlong(2), 1.0);
    EXPECT_EQ(low.getMaxAlong(3), 2.0);
    QARDoubleBox high(0, 1, 1.0, 1.5, 0, 2);
    PRJGridConstraintP::makeInflationBox(0.1f, 1, 2, high);
    EXPECT_EQ(high.getMinAlong(2), 1.5);
    EXPECT_EQ(high.getMaxAlong(2), static_cast<double>(1.5f + 0.1f));
    QARDoubleBox same(0, 1, 1.0, 1.5, 0, 2);
    // Side 5 does not exist, and the box stays as it was.
    PRJGridConstraintP::makeInflationBox(0.1f, 5, 2, same);
    EXPECT_EQ(same.getMaxAlong(2), 1.5);
}

TEST(PRJGridConstraintP, InflationConstraintTakesTheSideRuleAndANewSerial) {
    auto r = defaultConstraint();
    // Mode 2 is a maximum cell size, held 20 bytes into the block. The constraint made for side 1
    // therefore reports kind 2 and 0.01, although its source has mode 1.
    r.setUInt32(88 + 16, 2);
    r.setFloat(88 + 20, 0.01f);
    PRJGridConstraintP c(r);
    std::unique_ptr<PRJGridConstraintP> side(c.makeInflationConstraint(1));
    ASSERT_NE(side, nullptr);
    int kind = 0;
    float size = 0;
    EXPECT_EQ(side->getMaximumSize(&kind, &size), 1);
    EXPECT_EQ(kind, 2);
    EXPECT_FLOAT_EQ(size, 0.01f);
    EXPECT_EQ(std::memcmp(side->getStoredRecord() + 64, c.getStoredRecord() + 64, 4), 0);
    // The 64 bytes from 88 cover both side blocks, which are carried over unchanged.
    EXPECT_EQ(std::memcmp(side->getStoredRecord() + 88, c.getStoredRecord() + 88, 64), 0);
    EXPECT_NE(serialIndex(*side), serialIndex(c)) << "no two live attributes share a serial";
    std::unique_ptr<PRJGridConstraintP> clone(c.duplicate());
    std::unique_ptr<PRJGridConstraintP> fromClone(clone->makeInflationConstraint(0));
    EXPECT_NE(serialIndex(*fromClone), serialIndex(c));
    EXPECT_EQ(c.makeInflationConstraint(2), nullptr);
}

TEST(PRJGridConstraintP, EqualsComparesRulesNotIdentityAxisOrUnits) {
    PRJGridConstraintP a(defaultConstraint());
    auto r = defaultConstraint(44);
    r.setText(16, 33, "Other");
    r.setUInt32(60, 3);
    r.setUInt32(80, 2);
    // One float step above 1.0 still counts as equal, so sizes are compared with a tolerance.
    r.setFloat(76, std::nextafter(1.0f, 2.0f));
    EXPECT_TRUE(a.equals(PRJGridConstraintP(r)));
    // Under mode 1 the cell count is the rule in force, so 4 against 3 is a real difference.
    r.setInt32(84, 4);
    auto three = defaultConstraint();
    three.setInt32(84, 3);
    EXPECT_FALSE(PRJGridConstraintP(three).equals(PRJGridConstraintP(r)));
}

TEST(PRJGridConstraintP, RecordOutputCarriesTheEntitysIdentity) {
    PRJGridConstraintP c(defaultConstraint());
    c.setName("Renamed");
    GridConstIF::Record out;
    c.getRecord(out);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "Renamed");
    // Renaming changes the entity and not its stored bytes. getRecord puts the current name into
    // the output, so the stored record must not be used as a source of identity.
    EXPECT_STREQ(reinterpret_cast<const char*>(c.getStoredRecord() + 16), "Grid");
    AttributeRecord envelope;
    c.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getTypeCode(), 11u);
    EXPECT_FLOAT_EQ(envelope.getFloat(8 + 76), 1.0f);
}

TEST(PRJGridConstraintP, LimitsAndInflationResets) {
    auto r = defaultConstraint();
    r.setUInt32(72, 2);
    r.setFloat(76, 0.002f);
    r.setFloat(64, 0.005f);
    r.setUInt32(152, 1);
    PRJGridConstraintP c(r);
    // The minimum 0.005 exceeds the maximum 0.002, so it drops to half the maximum, 0.001.
    c.limitMinimumSize(true);
    EXPECT_FLOAT_EQ(c.getMinimumCellSize(), 0.001f);
    c.setDefaultInflation();
    EXPECT_FALSE(c.isInflationZero());
    EXPECT_EQ(c.clearInflation(), 1);
    EXPECT_TRUE(c.isInflationZero());
    r.setFloat(64, 0.5f);
    r.setFloat(76, 0.2f);
    PRJGridConstraintP d(r);
    // Here the maximum gives way instead: 0.2 lies below the minimum 0.5 and becomes three times
    // that, 1.5.
    d.limitMaximumSize(true);
    int kind = 0;
    float size = 0;
    d.getMaximumSize(&kind, &size);
    EXPECT_FLOAT_EQ(size, 1.5f);
}

TEST(PRJGridConstraintP, SheetHalvesTheMaximumIntoANewMinimumAndFlagsHeldConstraints) {
    auto r = defaultConstraint();
    r.setUInt32(72, 2);
    r.setFloat(76, 0.002f);
    r.setFloat(64, 0.005f);
    PRJGridConstraintP c(r);
    qardata::GridConstraintDataSet shown;
    c.getData(&shown);
    bool on = true;
    shown.getMinimumSizeSwitch().getValue(on);
    EXPECT_FALSE(on);

    qardata::GridConstraintDataSet edited, previous;
    edited.getMinimumSizeSwitch().setModifiedValue(true);
    qardata::DataChangeRecord change;
    c.setData(&edited, &previous, &change);
    EXPECT_FLOAT_EQ(c.getMinimumCellSize(), 0.001f);
    EXPECT_FALSE(change.isGridChanged()) << "nothing holds the constraint";

    // The grid flag depends on the use count, so the same constraint must be held before an edit
    // reports a grid change.
    c.addRef();
    qardata::GridConstraintDataSet side, before;
    side.getHighSide()->getSize().setModifiedValue(0.3);
    side.getHighSide()->getInflationKind().setModifiedValue(1);
    c.setData(&side, &before, &change);
    EXPECT_TRUE(change.isGridChanged());
    EXPECT_FLOAT_EQ(c.getInflation(1, 1, QARDoubleBox(0, 1, 0, 1, 0, 1)), 0.3f);
    c.release();

    auto m = defaultConstraint();
    m.setUInt32(152, 1);
    m.setFloat(64, 0.5f);
    m.setFloat(76, 0.2f);
    PRJGridConstraintP d(m);
    qardata::GridConstraintDataSet mode, old;
    // Choice 0 switches from a cell count to a maximum size, which brings the stored 0.2 into
    // force. It lies below the minimum 0.5 and is raised to 1.5; the old choice, 1, goes to the
    // second data set.
    mode.getMeshDefinition().setModifiedValue(0);
    d.setData(&mode, &old, nullptr);
    int kind = 0;
    float size = 0;
    ASSERT_EQ(d.getMaximumSize(&kind, &size), 1);
    EXPECT_FLOAT_EQ(size, 1.5f);
    unsigned previousChoice = 0;
    EXPECT_TRUE(old.getMeshDefinition().getModifiedValue(previousChoice));
    EXPECT_EQ(previousChoice, 1u);
}

TEST(PRJGridConstraintP, BytesOfAnotherLengthAreRefused) {
    PRJGridConstraintP c(defaultConstraint());
    const auto r = defaultConstraint(77);
    EXPECT_FALSE(c.setFromRecord(r.data(), 100));
    EXPECT_FALSE(c.setFromRecord(nullptr, 156));
    EXPECT_TRUE(c.setFromRecord(r.data(), 156));
    // The first byte is the low end of the serial index on a little-endian host, so 77 shows that
    // the third call replaced the record after two refusals.
    EXPECT_EQ(c.getStoredRecord()[0], 77);
}

}  // namespace
