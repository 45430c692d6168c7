/*
 * Checks the perforated plate from its record to the resistance it produces, along with its
 * validity rules and sheet edits. The tile helper supplies a plate record that each test varies in
 * a field or two, and expand then turns the plate into a resistance primitive, an optional source
 * primitive and a resistance attribute. The coverage field decides whether the free area ratio is
 * calculated from holes and pitch or taken as defined, and the model field decides how that ratio
 * reaches the attribute, which makes these two the fields behind many of the expectations. The
 * sheet tests share a fixture that holds the edited values, the previous values and the change
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "datasets/object/PerforatedPlateDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "smartparts/GOPerforatedPlate.h"
#include "core/PRJCurvePoint.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;
using P = GOPerforatedPlate;

// A 0.6 by 0.6 tile with round holes of 0.01 on a 0.012 pitch, its ratio
// calculated by the automatic model.
PerforatedPlateRecord tile(float diameter = 0.01f, std::uint32_t coverage = 1, std::uint32_t model = 2) {
    // The stored ratio 0.3 differs on purpose from the calculated one of about 0.545, so a test
    // can tell which of the two is in use. Coverage 1 means calculate and 0 means define; models
    // 0, 1 and 2 are standard, advanced and automatic.
    PerforatedPlateRecord r;
    r.setFloat(P::SizeX, 0.6f);
    r.setFloat(P::SizeY, 0.6f);
    r.setFloat(P::Thickness, 0.002f);
    r.setUInt32(P::HoleType, P::Round);
    r.setFloat(P::HoleSize, diameter);
    r.setUInt32(P::Coverage, coverage);
    r.setFloat(P::PitchX, 0.012f);
    r.setFloat(P::PitchY, 0.012f);
    r.setFloat(P::FreeAreaRatio, 0.3f);
    r.setUInt32(P::ResistanceModel, model);
    return r;
}

// Clears five slots before the call, so codes left from an earlier check cannot be mistaken for
// new ones. The return value is the number of problems, and the slots hold their codes.
int check(P& plate, std::vector<std::uint32_t>& problems) {
    problems.assign(5, 0);
    return plate.checkData(problems);
}

// The plate must already hold a resistance attribute, since the pointer is used unchecked; callers
// expand the plate first.
PRJResistanceP::Record resistanceRecordOf(const P& plate) {
    PRJResistanceP::Record record;
    plate.getResistanceAttribute()->getRecord(record);
    return record;
}

// An invalid plate refuses to expand and returns 0, and its local box is zero. Two separate
// problems are reported, in slots 1 and 2.
TEST(PerforatedPlate, ADefaultPlateIsNotValid) {
    P plate;
    EXPECT_EQ(plate.isValid(), 0u);
    EXPECT_EQ(plate.getLocalBox().xmax, 0.0);
    EXPECT_EQ(plate.countPrimitives(), 0u);
    EXPECT_EQ(plate.expand(), 0);
    std::vector<std::uint32_t> problems;
    EXPECT_EQ(check(plate, problems), 2);
    EXPECT_EQ(problems[1], 2u);
    EXPECT_EQ(problems[2], 3u);
}

// One hole covers pi times 0.005 squared, about 7.85e-5, and one pitch cell 0.012 squared, or
// 1.44e-4, which gives 0.545. Only the form with a geometry replaces the stored ratio by this
// result; the record constructor and setFromRecord keep the 0.3 they were given.
TEST(PerforatedPlate, TheCalculatedRatioOfARoundHoleTile) {
    P factory(geometryOf("Tile", 34), tile());
    EXPECT_EQ(factory.isValid(), 1u);
    EXPECT_NEAR(factory.calculateFreeAreaRatio(), 0.545, 1e-3);
    EXPECT_NEAR(factory.getStoredRecord().getFloat(P::FreeAreaRatio), 0.545, 1e-3);
    P recordOnly(tile());
    EXPECT_EQ(recordOnly.getStoredRecord().getFloat(P::FreeAreaRatio), 0.3f);
    recordOnly.setFromRecord(tile());
    EXPECT_EQ(recordOnly.getStoredRecord().getFloat(P::FreeAreaRatio), 0.3f);
}

// The upper limit of 1 applies when the ratio is calculated and the model is not the standard one.
// A diameter of 0.014 gives 1.539e-4 over 1.44e-4, about 1.07, and fails, yet the same hole passes
// with a defined ratio or with the standard model. Each invalid case reports exactly one problem,
// code 4 in slot 1.
TEST(PerforatedPlate, ValidityOfTheRatio) {
    struct Case {
        const char* name;
        PerforatedPlateRecord record;
        bool valid;
    };
    PerforatedPlateRecord zeroPitch = tile();
    zeroPitch.setFloat(P::PitchX, 0.0f);
    PerforatedPlateRecord noHoles = tile(0.0f);
    // Zero holes on a zero pitch divide 0 by 0, which gives NaN rather than infinity, so both
    // kinds of bad quotient are covered.
    noHoles.setFloat(P::PitchX, 0.0f);
    noHoles.setFloat(P::PitchY, 0.0f);
    PerforatedPlateRecord definedZero = tile(0.01f, 0, 0);
    definedZero.setFloat(P::FreeAreaRatio, 0.0f);
    PerforatedPlateRecord advancedZero = tile(0.01f, 0, 1);
    advancedZero.setFloat(P::FreeAreaRatio, 0.0f);
    // Coverage is define here, so the ratio of 0.3 does not depend on the hole size, and the plate
    // must still be refused.
    PerforatedPlateRecord nanHole = tile(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    const Case cases[] = {
        {"calculated above 1", tile(0.014f), false},
        {"define, any ratio", tile(0.014f, 0, 2), true},
        {"standard model, any ratio", tile(0.014f, 1, 0), true},
        {"zero pitch", zeroPitch, false},
        {"zero holes on a zero pitch", noHoles, false},
        {"defined ratio 0", definedZero, false},
        {"advanced model divides by nothing", advancedZero, true},
        {"hole size no number", nanHole, false},
    };
    for (const Case& c : cases) {
        P plate(geometryOf("Tile", 34), c.record);
        EXPECT_EQ(plate.isValid() == 1, c.valid) << c.name;
        std::vector<std::uint32_t> problems;
        const int count = check(plate, problems);
        EXPECT_EQ(count, c.valid ? 0 : 1) << c.name;
        if (!c.valid) {
            EXPECT_EQ(problems[1], 4u) << c.name;
        }
    }
}

// A zero depth means keep the thickness, but a zero width or height rejects the whole call. In the
// second resize neither the valid 2.0 nor the new depth 0.01 may take effect.
TEST(PerforatedPlate, ResizeKeepsTheThicknessForAZeroDepth) {
    P plate(geometryOf("Tile", 34), tile());
    plate.applySize(CGVector(-1.0, 2.0, 0.0));
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::SizeX), 1.0f);
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::SizeY), 2.0f);
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::Thickness), 0.002f);
    plate.applySize(CGVector(0.0, 2.0, 0.01));
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::SizeX), 1.0f);
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::Thickness), 0.002f);
}

TEST(PerforatedPlate, NoMaterialAndTheCurrentNameInTheRecord) {
    P plate(geometryOf("Tile", 34), tile());
    PRJMaterialP material;
    // The qualified name calls the base class directly and skips any override in the plate, so the
    // material really is attached when getAttribute is asked for it and answers null.
    plate.GOGenericObject::attachAttribute(&material, 0);
    EXPECT_EQ(plate.getAttribute(2, 0), nullptr);
    plate.setName("Renamed");
    PerforatedPlateRecord out;
    plate.getRecord(out);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "Renamed");
    // The material is a local declared after the plate and is destroyed before it, so it has to be
    // detached here, or the plate would be left holding a dangling pointer.
    plate.GOGenericObject::detachAttribute(2, 0);
}

// The clone gets an attribute of its own, since sharing one would let a change to either plate
// reach the other. It starts unexpanded even though the plate it came from was expanded.
TEST(PerforatedPlate, ACloneCopiesTheAttributesUnderANewSerial) {
    P plate(geometryOf("Tile", 34), tile());
    ASSERT_EQ(plate.expand(), 1);
    std::unique_ptr<PRJTransfObj> made(plate.clone());
    auto* clone = static_cast<P*>(made.get());
    EXPECT_FALSE(clone->hasSameSerial(plate));
    EXPECT_EQ(clone->getStoredRecord(), plate.getStoredRecord());
    EXPECT_EQ(clone->isValid(), 1u);
    EXPECT_EQ(clone->isExpanded(), 0u);
    ASSERT_NE(clone->getResistanceAttribute(), nullptr);
    EXPECT_NE(clone->getResistanceAttribute(), plate.getResistanceAttribute());
}

TEST(PerforatedPlate, HoleFrequencies) {
    PerforatedPlateRecord square = tile();
    square.setUInt32(P::HoleType, P::Square);
    EXPECT_NEAR(P(square).getHoleFrequency(), 11992.0f, 0.01f);
    EXPECT_NEAR(P(tile()).getHoleFrequency(), 7028.0f, 0.01f);
    PerforatedPlateRecord other = tile();
    // An unknown hole type falls back to frequency 0 and area 1, although the record still holds a
    // hole size of 0.01.
    other.setUInt32(P::HoleType, 9);
    EXPECT_EQ(P(other).getHoleFrequency(), 0.0f);
    EXPECT_EQ(P(other).getHoleArea(), 1.0f);
}

// The order of the children matters: the resistance comes first and the source last, and the test
// picks them by front and back. Without the straightening flag only the resistance is built.
TEST(PerforatedPlate, StraighteningAddsTheSourcePrimitive) {
    P plain(geometryOf("Tile", 34), tile());
    ASSERT_EQ(plain.expand(), 1);
    EXPECT_EQ(plain.countPrimitives(), 1u);
    PerforatedPlateRecord straightened = tile();
    straightened.setUInt32(P::StraightenFlow, 1);
    straightened.setUInt32(P::SourceSide, 1);
    P plate(geometryOf("Tile", 34), straightened);
    ASSERT_EQ(plate.expand(), 1);
    ASSERT_EQ(plate.countPrimitives(), 2u);
    auto* resistance = dynamic_cast<PRJResistanceCuboid*>(datacentre::childrenOf(plate).front());
    auto* source = dynamic_cast<PRJSourceCuboid*>(datacentre::childrenOf(plate).back());
    ASSERT_NE(resistance, nullptr);
    ASSERT_NE(source, nullptr);
    EXPECT_STREQ(resistance->getName(), "ResistancePrimitive");
    EXPECT_STREQ(source->getName(), "SourcePrimitive");
    EXPECT_EQ(source->getSide(), 1);
    EXPECT_EQ(resistance->getCollapsedTo(), 1);
    EXPECT_NEAR(resistance->getParentBox().xmax, 0.6, 1e-6);
    EXPECT_EQ(resistance->getAttribute(4, 0), plate.getResistanceAttribute());
    PRJSourceP* sourceAttribute = plate.getSourceAttribute();
    ASSERT_NE(sourceAttribute, nullptr);
    EXPECT_EQ(sourceAttribute->getVariableCount(), 2u);
    EXPECT_EQ(sourceAttribute->getOption(2), 3u);
    EXPECT_EQ(sourceAttribute->isActive(3), 1u);
    EXPECT_EQ(sourceAttribute->getVariableValue(3), 0.0f);
}

// A resize makes the next expand build again at the new width of 1.2, but the attribute object is
// kept, so pointers to it stay good across expansions. The primitive pointer taken earlier is not
// used after the resize.
TEST(PerforatedPlate, ASecondExpansionBuildsNothingAndALaterOneKeepsTheAttribute) {
    P plate(geometryOf("Tile", 34), tile());
    ASSERT_EQ(plate.expand(), 1);
    PRJTransfObj* first = datacentre::childrenOf(plate).front();
    PRJResistanceP* attribute = plate.getResistanceAttribute();
    EXPECT_EQ(plate.expand(), 1);
    EXPECT_EQ(datacentre::childrenOf(plate).front(), first);
    plate.applySize(CGVector(1.2, 0.6, 0.0));
    ASSERT_EQ(plate.expand(), 1);
    EXPECT_EQ(plate.getResistanceAttribute(), attribute);
    EXPECT_NEAR(datacentre::childrenOf(plate).front()->getParentBox().xmax, 1.2, 1e-6);
}

// Offset 68 holds the resistance's own model code, which is not always the plate's: standard stays
// 0 and advanced stays 1, but automatic, 2 in the plate, becomes 3.
TEST(PerforatedPlate, TheResistanceOfEachModel) {
    PerforatedPlateRecord standard = tile(0.01f, 0, 0);
    standard.setFloat(P::FreeAreaRatio, 0.5f);
    standard.setFloat(P::LossCoefficient, 2.5f);
    P a(geometryOf("Tile", 34), standard);
    ASSERT_EQ(a.expand(), 1);
    PRJResistanceP::Record r = resistanceRecordOf(a);
    EXPECT_EQ(r.getUInt32(68), 0u);
    // The standard model writes the same ratio and loss coefficient into three blocks of 32 bytes.
    for (std::size_t block : {72u, 104u, 136u}) {
        EXPECT_EQ(r.getFloat(block), 0.5f) << block;
        EXPECT_FLOAT_EQ(r.getFloat(block + 4), 0.02f) << block;
        EXPECT_EQ(r.getFloat(block + 12), 2.5f) << block;
    }

    PerforatedPlateRecord advanced = tile(0.01f, 0, 1);
    advanced.setFloat(P::LengthScale, 0.3f);
    advanced.setFloat(P::ACoefficient, 1.5f);
    advanced.setFloat(P::BCoefficient, 0.25f);
    advanced.setFloat(P::PowerIndex, 1.75f);
    P b(geometryOf("Tile", 34), advanced);
    ASSERT_EQ(b.expand(), 1);
    r = resistanceRecordOf(b);
    EXPECT_EQ(r.getUInt32(68), 1u);
    EXPECT_EQ(r.getFloat(140), 0.3f);
    EXPECT_EQ(r.getFloat(148), 1.5f);
    EXPECT_EQ(r.getFloat(156), 0.25f);
    EXPECT_EQ(r.getFloat(164), 1.75f);

    PerforatedPlateRecord hexagons = tile();
    hexagons.setUInt32(P::HoleType, P::Hexagonal);
    hexagons.setFloat(P::HoleSize, 0.005f);
    hexagons.setFloat(P::PitchX, 0.02f);
    hexagons.setFloat(P::PitchY, 0.02f);
    P c(geometryOf("Tile", 34), hexagons);
    ASSERT_EQ(c.isValid(), 1u);
    ASSERT_EQ(c.expand(), 1);
    r = resistanceRecordOf(c);
    EXPECT_EQ(r.getUInt32(68), 3u);
    // For the automatic model the length at offset 140 is a hole width divided by the ratio. For
    // hexagons that width is the hole size times the root of 3, here 0.00866; for the round tile
    // it is the diameter, so 0.01 over 0.545 gives about 0.0183.
    EXPECT_NEAR(r.getFloat(140), 0.005f * 1.7320508f / c.calculateFreeAreaRatio(), 1e-5);
    EXPECT_EQ(c.getResistanceAttribute()->getCurvePointCount(), 101u);

    P round(geometryOf("Tile", 34), tile());
    ASSERT_EQ(round.expand(), 1);
    EXPECT_NEAR(resistanceRecordOf(round).getFloat(140), 0.01f / round.calculateFreeAreaRatio(), 1e-6);
}

// A hot aisle passed as the cold aisle sub group is refused and the pointer stays null. The cold
// aisle's name reaches the attribute during expand, whereas clearing the group blanks the name in
// the existing attribute at once and also drops the expansion.
TEST(PerforatedPlate, TheColdAisleGroupsTravelIntoTheResistance) {
    P plate(geometryOf("Tile", 34), tile());
    PRJColdAisle aisle = datacentre::makeGroup<PRJColdAisle>("Aisle");
    PRJHotAisle hot = datacentre::makeGroup<PRJHotAisle>("Hot");
    EXPECT_FALSE(plate.canLinkHotAisle());
    plate.setColdAisleSub(&hot);
    EXPECT_EQ(plate.getColdAisleSub(), nullptr);
    plate.setColdAisle(&aisle);
    ASSERT_EQ(plate.expand(), 1);
    EXPECT_STREQ(plate.getResistanceAttribute()->getColdAisle().name, "Aisle");
    plate.clearColdAisle();
    EXPECT_EQ(plate.isExpanded(), 0u);
    EXPECT_STREQ(plate.getResistanceAttribute()->getColdAisle().name, "");
}

// A ratio that falls on a row, such as 0.5, returns that row's values. Near the upper end b does
// not run smoothly: it is 0.000001 at 0.95 but 0.001 at 1.
TEST(PerforatedPlate, TheLossTableAndItsRanges) {
    PerforatedPlateLossCoefficients k = P::interpolateLossTable(0.5f);
    EXPECT_FLOAT_EQ(k.a, 108.0f);
    EXPECT_FLOAT_EQ(k.b, 1.2f);
    EXPECT_FLOAT_EQ(k.c, -0.1f);
    k = P::interpolateLossTable(0.005f);
    EXPECT_EQ(k.a, 700000.0f);
    k = P::interpolateLossTable(1.0f);
    EXPECT_EQ(k.b, 0.001f);
    k = P::interpolateLossTable(0.95f);
    EXPECT_EQ(k.b, 0.000001f);
    k = P::interpolateLossTable(0.15f); // between rows 1 and 2, logarithmically
    // The expression reduces to 4300 times (890 / 4300) to the power t, where t is log 1.5 over
    // log 2, about 0.585. That gives about 1711, while linear interpolation would give 2595, far
    // outside the tolerance.
    EXPECT_NEAR(k.a, std::sqrt(4300.0 * 890.0) * std::pow(890.0 / 4300.0, std::log10(1.5) / std::log10(2.0) - 0.5),
                1.0);
    EXPECT_NEAR(P::getTurbulentLossCoefficient(0.5f), 3.9994f, 1e-3f);
    EXPECT_EQ(P::getTurbulentLossCoefficient(1.0f), 0.0f);
    // A first argument of 10 falls in the laminar range, where the result is 3.3 over the ratio
    // squared, or 13.2. At 1e6 the turbulent value applies unchanged.
    EXPECT_FLOAT_EQ(P::getLossCoefficient(10.0f, 0.5f), 3.3f / 0.25f);
    EXPECT_FLOAT_EQ(P::getLossCoefficient(1e6f, 0.5f), P::getTurbulentLossCoefficient(0.5f));
}

// The curve has 101 points from x = 1 to 6 in steps of 0.05, where x is the base 10 logarithm of
// the argument to the loss functions. The band is centred on 1.4771, the logarithm of 30, where
// the laminar formula hands over to the transitional one. Points 9 and 10 lie on either side, at
// about 28.2 and 31.6.
TEST(PerforatedPlate, TheCurveSamplesOutsideTheBand) {
    P plate(geometryOf("Tile", 34), tile());
    ASSERT_EQ(plate.expand(), 1);
    PRJResistanceP* resistance = plate.getResistanceAttribute();
    ASSERT_EQ(resistance->getCurvePointCount(), 101u);
    const float f = plate.calculateFreeAreaRatio();
    PRJResCurvePoint point;
    resistance->getCurvePoint(&point, 0);
    EXPECT_FLOAT_EQ(point.x, 1.0f);
    EXPECT_FLOAT_EQ(point.y, P::getLaminarLossCoefficient(10.0f, f));
    resistance->getCurvePoint(&point, 100);
    EXPECT_FLOAT_EQ(point.x, 6.0f);
    EXPECT_FLOAT_EQ(point.y, P::getTurbulentLossCoefficient(f));
    for (std::size_t i = 0; i < 101; ++i) {
        resistance->getCurvePoint(&point, i);
        EXPECT_FALSE(point.x > 1.4671212f && point.x < 1.4871212f) << i;
        EXPECT_TRUE(std::isfinite(point.y)) << i;
    }
    resistance->getCurvePoint(&point, 9); // x = 1.45
    EXPECT_FLOAT_EQ(point.y, P::getLaminarLossCoefficient(std::pow(10.0f, point.x), f));
    resistance->getCurvePoint(&point, 10); // x = 1.5
    EXPECT_FLOAT_EQ(point.y, P::getTransitionalLossCoefficient(std::pow(10.0f, point.x), f));
}

// A defined ratio is not limited to 1, so 1.5 passes the validity test and reaches the curve
// formulas, which must still give finite values at each point.
TEST(PerforatedPlate, ADefinedRatioAboveOneGivesAFiniteCurve) {
    PerforatedPlateRecord open = tile(0.01f, 0, 2);
    open.setFloat(P::FreeAreaRatio, 1.5f);
    P plate(geometryOf("Tile", 34), open);
    ASSERT_EQ(plate.isValid(), 1u);
    ASSERT_EQ(plate.expand(), 1);
    PRJResCurvePoint point;
    for (std::size_t i = 0; i < plate.getResistanceAttribute()->getCurvePointCount(); ++i) {
        plate.getResistanceAttribute()->getCurvePoint(&point, i);
        EXPECT_TRUE(std::isfinite(point.y)) << i;
    }
}

// The host is declared first because both sheets take its address while they are being
// initialised. A test fills the edited sheet with getData, changes some properties and calls
// apply, after which previous holds the replaced values.
struct PlateSheets : ::testing::Test {
    datacentre::RecordingNotifier host;
    qardata::PerforatedPlateDataSet edited{&host};
    qardata::PerforatedPlateDataSet previous{&host};
    qardata::DataChangeRecord changes;

    void apply(P& plate) { plate.setData(&edited, &previous, changes); }
};

// The plate has square holes, yet an edit of the diameter property still lands in the single
// HoleSize field.
TEST_F(PlateSheets, EitherHoleSizeSetsTheOneField) {
    PerforatedPlateRecord square = tile(0.01f, 0, 0);
    square.setUInt32(P::HoleType, P::Square);
    P plate(geometryOf("Tile", 34), square);
    plate.getData(&edited);
    edited.diameter.setValue(0.004);
    apply(plate);
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::HoleSize), 0.004f);
}

// In the calculate case the typed ratio of 0.1 loses to the recalculation: 7.85e-5 over 0.02 times
// 0.012 gives about 0.327. Both ratio properties report the earlier 0.545 as their old value,
// because both stand for the same stored field.
TEST_F(PlateSheets, APitchEditRecalculatesTheRatioInTheCalculateCase) {
    P plate(geometryOf("Tile", 34), tile());
    const float before = plate.getStoredRecord().getFloat(P::FreeAreaRatio);
    plate.getData(&edited);
    edited.pitchX0.setValue(0.02);
    edited.definedFreeAreaRatio.setValue(0.1);
    apply(plate);
    EXPECT_NEAR(plate.getStoredRecord().getFloat(P::FreeAreaRatio), plate.calculateFreeAreaRatio(), 1e-7);
    double old = 0.0;
    ASSERT_TRUE(previous.definedFreeAreaRatio.getModifiedValue(old));
    EXPECT_EQ(old, static_cast<double>(before));
    ASSERT_TRUE(previous.freeAreaRatioCalculated.getModifiedValue(old));
    EXPECT_EQ(old, static_cast<double>(before));
}

// Both properties write the same field, so an edit of both needs a fixed winner: 0.4 is stored and
// 0.2 is lost.
TEST_F(PlateSheets, WithADefinedRatioTheCalculatedPropertyWins) {
    P plate(geometryOf("Tile", 34), tile(0.01f, 0, 0));
    plate.getData(&edited);
    edited.definedFreeAreaRatio.setValue(0.2);
    edited.freeAreaRatioCalculated.setValue(0.4);
    apply(plate);
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::FreeAreaRatio), 0.4f);
}

// The ratio carried over is the calculated 0.545 that the plate was using, not the 0.3 of the
// record it was built from.
TEST_F(PlateSheets, SwitchingToDefineKeepsTheRatioAndRecordsIt) {
    P plate(geometryOf("Tile", 34), tile());
    const float ratio = plate.getStoredRecord().getFloat(P::FreeAreaRatio);
    plate.getData(&edited);
    edited.coverage.modelSetValue(0);
    apply(plate);
    EXPECT_EQ(plate.getStoredRecord().getUInt32(P::Coverage), 0u);
    EXPECT_EQ(plate.getStoredRecord().getFloat(P::FreeAreaRatio), ratio);
    double old = 0.0;
    ASSERT_TRUE(previous.freeAreaRatioCalculated.getModifiedValue(old));
    EXPECT_EQ(old, static_cast<double>(ratio));
}

// A stored 5 is neither shown as on nor treated as already set, so switching the property on
// counts as an edit and normalises the field to 1. The presence change is flagged because
// straightening adds a primitive.
TEST_F(PlateSheets, StraighteningShowsOnlyForOneAndItsEditRebuilds) {
    PerforatedPlateRecord odd = tile();
    odd.setUInt32(P::StraightenFlow, 5);
    P plate(geometryOf("Tile", 34), odd);
    plate.getData(&edited);
    bool on = true;
    ASSERT_TRUE(edited.straightenFlow.getValue(on));
    EXPECT_FALSE(on);
    edited.straightenFlow.setValue(true);
    apply(plate);
    EXPECT_EQ(plate.getStoredRecord().getUInt32(P::StraightenFlow), 1u);
    EXPECT_TRUE(changes.isModelChanged());
    EXPECT_TRUE(changes.isPresenceChanged());
}

// Assigning the group that the plate already holds must not count as a link change, so neither the
// host's log nor the list of changed links gets an entry. The hot aisle property is not valid, in
// line with canLinkHotAisle being false for a plate.
TEST_F(PlateSheets, TheGroupAlreadyHeldChangesNothing) {
    PRJColdAisle aisle = datacentre::makeGroup<PRJColdAisle>("Aisle");
    host.add(&aisle);
    P plate(geometryOf("Tile", 34), tile());
    plate.setColdAisle(&aisle);
    plate.getData(&edited);
    EXPECT_FALSE(edited.getGroupAttachmentDataSet()->hotAisleGroup.isValid());
    edited.getGroupAttachmentDataSet()->coldAisleGroup.setGroup(&aisle);
    apply(plate);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(changes.getChangedLinks().empty());
    plate.clearColdAisle();
}

} // namespace
