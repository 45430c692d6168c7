/*
 * Checks a heat sink part in memory: the gaps and boxes it works out from its record, the record
 * and materials it hands back, copying, resizing and the data check. A typical test fills a
 * HeatSinkRecord from plate() or pins(), changes a few fields, builds a GOHeatSink from it and
 * asks the part for derived values. The data check yields a list of numeric codes in a fixed
 * order, and a part counts as valid when that list is empty. Messages sent along the way are
 * caught by a MessageLog, which stays installed as the handler for as long as it lives, so it is
 * created before the sink under test.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "HeatSinkFixture.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/IdentityBytes.h"
#include "model/setup/RecordInitialisers.h"

using namespace hstest;

// With the default record the free width equals the base width of 1 m, so the default fins take
// nothing from it, and a single gap spans it all.
TEST(HeatSinkPart, TheDefaultHeatSinkIsAValidMetreSquarePlate) {
    GOHeatSink sink;
    const HeatSinkRecord& r = sink.record();
    EXPECT_EQ(r.getDouble(hs::WidthY0), 1.0);
    EXPECT_EQ(r.getDouble(hs::LengthX0), 1.0);
    // This is the float 0.1 widened to double, so an exact comparison with the double 0.1 would
    // fail.
    EXPECT_EQ(r.getDouble(hs::ThicknessZ0), 0.10000000149011612);
    EXPECT_EQ(r.getInt32(hs::CellsBetweenFins), 1);
    EXPECT_EQ(r.getInt32(hs::CellsWithinFins), 1);
    EXPECT_EQ(r.getInt32(hs::EndFinsShared), 1);
    EXPECT_EQ(sink.getFinGap(), 1.0);
    EXPECT_EQ(sink.getFreeWidth(), 1.0);
    EXPECT_EQ(sink.isValid(), 1u);
    EXPECT_EQ(sink.getObjectType(), 23);
}

// Three internal fins and two end fins of 2 mm leave 0.1 - 0.01 = 0.09 m, shared by the four gaps
// between five fins, 0.0225 m each.
TEST(HeatSinkPart, PlateGapsShareTheWidthLeftByTheFins) {
    HeatSinkRecord r = plate(3);
    GOHeatSink sink(r, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(sink.getFinGap(), (0.1 - 5 * 0.002) / 4);
    EXPECT_DOUBLE_EQ(sink.getFreeWidth(), 0.09);
    // A centre gap takes the place of one ordinary gap: the remaining 0.08 m is split over three
    // gaps instead of four.
    r.setDouble(hs::CenterGap, 0.01);
    sink.setFromRecord(r, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(sink.getFinGap(), (0.1 - 0.01 - 0.01) / 3);
}

TEST(HeatSinkPart, SharedEndFinsHoldAtBothEndsWhateverTheSwitchesSay) {
    HeatSinkRecord r = plate(2);
    r.setInt32(hs::EndFinsShared, 1);
    r.setInt32(hs::LeftFinNonStandard, 1);
    r.setEndFin(hs::LeftFin, endFin(0.01, 0.01, false));
    r.setEndFin(hs::SharedEndFin, endFin(0.04, 0.003, false));
    GOHeatSink sink(r, nullptr, nullptr);
    HeatSinkEndFin left;
    HeatSinkEndFin right;
    ASSERT_TRUE(sink.getLeftEndFin(left));
    ASSERT_TRUE(sink.getRightEndFin(right));
    EXPECT_EQ(left.finHeight, 0.04);
    EXPECT_EQ(right.finHeight, 0.04);
    EXPECT_DOUBLE_EQ(sink.getFreeWidth(), 0.1 - 2 * 0.002 - 2 * 0.003);
}

TEST(HeatSinkPart, PinGapsCountTheCentreGapAsOneOfThem) {
    struct Case {
        int nx, ny;
        double centreGap;
        double expectedGap;
    } cases[] = {
        {2, 4, 0.01, (0.1 - 4 * 0.002 - 0.01) / 2},
        {2, 2, 0.01, (0.1 - 2 * 0.002 - 0.01) / 1},
        {2, 4, 0.0, (0.1 - 4 * 0.002) / 3},
    };
    for (const Case& c : cases) {
        HeatSinkRecord r = pins(c.nx, c.ny);
        r.setDouble(hs::CenterGap, c.centreGap);
        GOHeatSink sink(r, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(sink.getFinGap(), c.expectedGap) << c.ny << " " << c.centreGap;
    }
    // One column has no neighbour to be spaced from, so the gap is the whole length left beside
    // the pin, 0.098 m.
    GOHeatSink one(pins(1, 2), nullptr, nullptr);
    EXPECT_DOUBLE_EQ(one.getPinColumnGap(), 0.1 - 0.002);
}

// Without a material the record carries a null serial and an empty name in its place. Once the
// materials are attached, getRecord has to be called again before their names are read.
TEST(HeatSinkPart, TheRecordNamesTheHeatSinkAndItsMaterialsOrNothing) {
    auto copper = material("Copper", 390.0f);
    auto glue = material("Glue", 1.0f);
    GOHeatSink sink(plate(1), nullptr, nullptr);
    sink.setName("Sink");
    const HeatSinkRecord* r = sink.getRecord();
    EXPECT_TRUE(identitybytes::read(r->data() + hs::AdhesiveSerial).serial.isNull());
    EXPECT_EQ(r->data()[hs::AdhesiveName], 0);
    EXPECT_STREQ(identitybytes::read(r->data()).name, "Sink");
    sink.setFromRecord(*r, glue.get(), copper.get());
    r = sink.getRecord();
    EXPECT_STREQ(identitybytes::read(r->data() + hs::AdhesiveSerial).name, "Glue");
    EXPECT_STREQ(identitybytes::read(r->data() + hs::FinMaterialSerial).name, "Copper");
    // A null material keeps the one attached.
    sink.setFromRecord(*r, nullptr, nullptr);
    EXPECT_EQ(sink.getFinMaterial(), copper.get());
}

// The sink is expanded first so that there is built state the copy could wrongly take over. The
// clone comes back as a raw pointer that the caller owns, and it has a serial of its own.
TEST(HeatSinkPart, ACopyKeepsTheRecordAndMaterialsButNoBuiltState) {
    auto copper = material("Copper", 390.0f);
    GOHeatSink sink(plate(2), nullptr, copper.get());
    ASSERT_EQ(sink.expand(), 1);
    std::unique_ptr<PRJTransfObj> copy(sink.clone());
    auto* other = dynamic_cast<GOHeatSink*>(copy.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getFinMaterial(), copper.get());
    EXPECT_EQ(other->isExpanded(), 0u);
    EXPECT_TRUE(children(*other).empty());
    EXPECT_TRUE(other->hasDifferentSerial(sink));
    EXPECT_EQ(other->record().getInt32(hs::NumberOfInternalFins), 2);
}

// The bracket foot reaches 0.01 m outwards from a fin that starts at 0.004 m, so the box begins at
// -0.006 m, outside the base. The top is the base plus the taller left fin, 0.045 m. The empty
// child list shows that asking for the box builds nothing.
TEST(HeatSinkPart, TheLocalBoxComesFromTheParametersAndReachesOverBrackets) {
    HeatSinkRecord r = plate(1);
    r.setInt32(hs::LeftFinNonStandard, 1);
    r.setEndFin(hs::LeftFin, endFin(0.04, 0.003, true, 0.01, 0.002));
    r.setDouble(hs::LeftOffset, 0.004);
    GOHeatSink sink(r, nullptr, nullptr);
    const QARDoubleBox box = sink.getLocalBox();
    EXPECT_TRUE(children(sink).empty());
    EXPECT_DOUBLE_EQ(box.ymin, 0.004 - 0.01);
    EXPECT_DOUBLE_EQ(box.ymax, 0.1);
    EXPECT_DOUBLE_EQ(box.zmax, 0.005 + 0.04);
    EXPECT_DOUBLE_EQ(box.xmax, 0.2);
}

// The base keeps its 5 mm, so a total height of 0.05 leaves 0.045 for the fins.
TEST(HeatSinkPart, AResizeThatFailsTheCheckKeepsTheSizes) {
    GOHeatSink sink(plate(3), nullptr, nullptr);
    sink.applySize(CGVector(0.3, 0.2, 0.05));
    EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::LengthX0), 0.3);
    EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::WidthY0), 0.2);
    EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::FinHeight), 0.045);
    // Too narrow for the fins.
    sink.applySize(CGVector(0.3, 0.005, 0.05));
    // Five fins need 0.01 m and the new width offers 0.005 m, so the previous width stays and the
    // sink is still valid.
    EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::WidthY0), 0.2);
    EXPECT_EQ(sink.isValid(), 1u);
}

// The width counts by its magnitude: 0.2 / 20 = 0.01 m. That differs from the 5 mm the plate
// starts with, so a base left alone would be noticed, in contrast to applySize, which keeps the
// thickness.
TEST(HeatSinkPart, FittingABoxMakesTheBaseATwentiethOfItsWidth) {
    GOHeatSink sink(plate(3), nullptr, nullptr);
    sink.setGlobalSize(0.1, -0.2, 0.05, 0);
    EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::ThicknessZ0), 0.01);
}

TEST(HeatSinkPart, AcceptsMaterialThermalRadiationAndSurfaceExchangeOnly) {
    GOHeatSink sink;
    for (int kind = 0; kind < 25; ++kind)
        EXPECT_EQ(sink.acceptsAttachmentKind(kind, 3), kind == 2 || kind == 5 || kind == 8 || kind == 10) << kind;
    // The value 7 is a marker: a heat sink adds no power and must leave the caller's number as it
    // was.
    double power = 7.0;
    std::map<qarserial, std::pair<double, bool>> memo;
    sink.getPowerValue(power, memo);
    EXPECT_EQ(power, 7.0);
}

// ---- the data check -------------------------------------------------------------

TEST(HeatSinkCheck, AValidHeatSinkIsNotLookedAtAgain) {
    GOHeatSink sink(pins(3, 3), nullptr, nullptr);
    ASSERT_EQ(sink.isValid(), 1u);
    std::vector<std::uint32_t> list;
    EXPECT_EQ(sink.checkData(list), 0);
}

// Three codes come back but only two messages are sent, and message numbers are not the codes
// themselves. The log is emptied after isValid so that just the messages of the check made by
// codes() are compared.
TEST(HeatSinkCheck, PinCountsAgainstCentreGapsGiveTheirCodesAndMessages) {
    MessageLog log;
    HeatSinkRecord r = pins(1, 3);
    r.setDouble(hs::CenterGap, 0.01);
    GOHeatSink sink(r, nullptr, nullptr);
    EXPECT_EQ(sink.isValid(), 0u);
    log.numbers.clear();
    const std::vector<std::uint32_t> found = codes(sink);
    EXPECT_EQ(found, (std::vector<std::uint32_t>{33, 34, 38}));
    EXPECT_EQ(log.numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.lastGroup, 19000);
    EXPECT_EQ(log.lastLevel, 1);
}

// Expected lists are compared element by element, so the order of the codes matters as much as
// their values. Each push_back copies the record, which lets a block go on changing it for its
// next case.
TEST(HeatSinkCheck, TheCodesOfTheTableInTheirOrder) {
    struct Case {
        const char* what;
        HeatSinkRecord record;
        std::vector<std::uint32_t> expected;
    };
    std::vector<Case> cases;
    {
        // Sixty internal and two end fins of 2 mm need 0.124 m of a 0.1 m base.
        HeatSinkRecord r = plate(60);
        cases.push_back({"fins wider than the base", r, {1}});
    }
    {
        HeatSinkRecord r = plate(3);
        r.setInt32(hs::FinStyle, hs::fullTaper);
        // A tip wider than the root by one part in 1e9 is taken as rounding; 3 mm against 2 mm is
        // not.
        r.setDouble(hs::TipWidth, 0.002 * (1 + 1e-9));
        cases.push_back({"tip within tolerance", r, {}});
        r.setDouble(hs::TipWidth, 0.003);
        cases.push_back({"tip wider than the root", r, {14}});
    }
    {
        HeatSinkRecord r = plate(3);
        r.setDouble(hs::CenterGap, 0.1);
        cases.push_back({"centre gap the whole width", r, {1, 42}});
        HeatSinkRecord p = pins(2, 2);
        p.setDouble(hs::CenterGap, 0.1);
        cases.push_back({"pins, centre gap the whole width", p, {1, 33, 42}});
    }
    {
        HeatSinkRecord r = plate(3);
        // The insets add up to exactly the 0.2 m length, so equality already counts as an error.
        r.setDouble(hs::HighSideFinInset, 0.1);
        r.setDouble(hs::LowSideFinInset, 0.1);
        cases.push_back({"insets the whole length", r, {43}});
    }
    {
        HeatSinkRecord r = plate(3);
        r.setInt32(hs::LeftFinNonStandard, 1);
        HeatSinkEndFin f = endFin(0.01, 0.002, true, 0.01, 0.05);
        f.finStyle = hs::fullTaper;
        f.finTaperTipWidth = 0.004;
        r.setEndFin(hs::LeftFin, f);
        // Code 30 comes before 20: the list follows the order of the checks, not the size of the
        // numbers.
        cases.push_back({"left bracket and taper", r, {30, 20}});
    }
    {
        HeatSinkRecord r = pins(1, 2);
        cases.push_back({"one pin column", r, {38}});
        r = pins(3, 2);
        r.setDouble(hs::XoCenterGap, 0.01);
        cases.push_back({"X centre gap with three columns", r, {36, 37}});
        r.setDouble(hs::XoCenterGap, 0.2);
        r.setInt32(hs::PinsInXoDirection, 4);
        cases.push_back({"X centre gap longer than the base", r, {32, 41}});
    }
    {
        // Minus two internal fins and two end fins make a total of zero, which would fit any
        // width, so the negative count needs its own code.
        HeatSinkRecord r = plate(-2);
        cases.push_back({"a negative number of plate fins", r, {44}});
        HeatSinkRecord n = plate(3);
        // Comparisons with NaN are false, so a plain size comparison cannot be relied on to catch
        // it.
        n.setDouble(hs::FinHeight, std::numeric_limits<double>::quiet_NaN());
        cases.push_back({"a height that is no number", n, {45}});
        // Both counts fit a 32-bit integer and 2e9 pins of 1e-12 m take just 2 mm, so the sizes
        // raise no error. It is the product, 4e18 pins, that must be refused.
        HeatSinkRecord huge = pins(2000000000, 2000000000);
        huge.setDouble(hs::Width, 1e-12);
        huge.setDouble(hs::UniformLength, 1e-12);
        cases.push_back({"more pins than a model could hold", huge, {45}});
    }
    for (const Case& c : cases) {
        GOHeatSink sink(c.record, nullptr, nullptr);
        EXPECT_EQ(codes(sink), c.expected) << c.what;
        EXPECT_EQ(sink.isValid(), c.expected.empty() ? 1u : 0u) << c.what;
        // An empty list or a null pointer offers no room for codes, yet the returned count must
        // stay the same.
        std::vector<std::uint32_t> none;
        EXPECT_EQ(sink.check(&none), static_cast<int>(c.expected.size())) << c.what;
        EXPECT_EQ(sink.check(nullptr), static_cast<int>(c.expected.size())) << c.what;
    }
}

// A missing adhesive gives a code without a message, while one of a type other than constant gives
// code 3 and message 5.
TEST(HeatSinkCheck, BondedFinsNeedAConstantAdhesiveAndAFittingGroove) {
    MessageLog log;
    HeatSinkRecord r = plate(3);
    r.setInt32(hs::Fabrication, hs::bonded);
    r.setDouble(hs::GrooveDepth, 0.001);
    r.setDouble(hs::GrooveWidth, 0.003);
    GOHeatSink missing(r, nullptr, nullptr);
    EXPECT_EQ(codes(missing), (std::vector<std::uint32_t>{2}));
    EXPECT_TRUE(log.numbers.empty());

    auto orthotropic = material("Glue", 1.0f, 2);
    GOHeatSink wrong(r, orthotropic.get(), nullptr);
    log.numbers.clear();
    EXPECT_EQ(codes(wrong), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(log.numbers, (std::vector<int>{5}));

    auto glue = material("Glue", 1.0f);
    // The groove is now as deep as the 5 mm base and, at 1 mm, narrower than the 2 mm fin, which
    // gives one code for each.
    r.setDouble(hs::GrooveDepth, 0.005);
    r.setDouble(hs::GrooveWidth, 0.001);
    GOHeatSink groove(r, glue.get(), nullptr);
    EXPECT_EQ(codes(groove), (std::vector<std::uint32_t>{16, 17}));
}

TEST(HeatSinkCheck, ACompactHeatSinkHasNoFinPiecesAndIsNotDecomposed) {
    HeatSinkRecord r = plate(3);
    r.setInt32(hs::ModelingMethod, hs::compact);
    GOHeatSink sink(r, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // The list starts with one null entry, so a size still at 1 shows that a compact sink neither
    // adds to it nor clears it, even after a successful expand.
    std::vector<PRJTransfObj*> pieces{nullptr};
    sink.getFinPieces(pieces);
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(sink.gridSpaceFlag());
    GOHeatSink detailed(plate(3), nullptr, nullptr);
    EXPECT_TRUE(detailed.gridSpaceFlag());
    ASSERT_EQ(detailed.expand(), 1);
    detailed.getFinPieces(pieces);
    EXPECT_EQ(pieces.size(), 5u);
}

// Without a linked grid space the override is null. Equality with the space's constraint would
// also hold if both were null, hence the second check.
TEST(HeatSinkPart, TheLinkedGridSpaceLendsItsConstraint) {
    recordinit::Record<recordinit::size::gridConstraint> r;
    initGridConstraintRecord(r, "Fine", nullptr);
    PRJGridConstraintP constraint(r);
    GOHeatSink sink(plate(1), nullptr, nullptr);
    EXPECT_EQ(sink.getGridConstraintOverride(2, 1), nullptr);
    GOHeatSink space(plate(1), nullptr, nullptr);
    space.attachGridConstraint(&constraint, 2);
    sink.setOwnGridSpace(&space);
    EXPECT_EQ(sink.getGridConstraintOverride(2, 1), space.getGridConstraint(2, 1));
    EXPECT_NE(sink.getGridConstraintOverride(2, 1), nullptr);
    // Locals are destroyed in reverse order, so the space goes before the sink; unlinking first
    // leaves the sink without a pointer to a destroyed object.
    sink.setOwnGridSpace(nullptr);
}

// The target starts as a plate with no material, so both the type and the fin material must come
// from the source.
TEST(HeatSinkPart, AssignmentTakesTheSourcesRecordAndMaterials) {
    auto copper = material("Copper", 390.0f);
    GOHeatSink source(pins(3, 3), nullptr, copper.get());
    GOHeatSink target(plate(2), nullptr, nullptr);
    target = source;
    EXPECT_EQ(target.record().getInt32(hs::Type), hs::pinFin);
    EXPECT_EQ(target.getFinMaterial(), copper.get());
    EXPECT_EQ(target.isValid(), 1u);
}
