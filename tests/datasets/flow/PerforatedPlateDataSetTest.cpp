/*
 * Checks the sheet of a perforated plate, where the enabled fields, the offered choices and the
 * numeric limits all depend on other values of the sheet. The tests store a hole size, two
 * pitches, a plate size and the choices, call updateDependentProperties and read what it derived.
 * The resistance model is decided first: the automatic one leads to the coverage choice, and a
 * calculated coverage leads to the hole pattern. The limits tie the lengths together, since a hole
 * has to fit its pitch and a pitch has to fit the plate, so changing one moves the bounds of
 * others.
 */
#include "tests/datasets/choices/ModelHost.h"
#include "tests/datasets/flow/SheetProbe.h"

#include "datasets/object/PerforatedPlateDataSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace qardata;
using Keys = std::vector<std::string>;

namespace {
// Keywords of the items a choice offers disabled.
template <class Choice>
Keys disabledItems(const Choice& c)
{
    // Each entry joins the keyword and the message key, so a test checks both which item is
    // blocked and the reason given for it. An empty result means that everything is offered.
    Keys out;
    for (const auto& item : *c.getItems())
        if (!item.enabled)
            out.push_back(item.keyword + ":" + item.messageKey);
    return out;
}

// Resistance model, coverage and hole type by index.
enum Model : unsigned { Automatic = 0, Standard = 1, Advanced = 2 };

// The host is declared before the sheet because members are built in that order and the sheet
// takes the host's address; it is also destroyed after the sheet.
struct Plate {
    ModelHost host;
    PerforatedPlateDataSet sheet{&host};

    // The same size goes into the side length and the diameter, so a test can change the hole type
    // without changing the size of the hole. The values are stored as given, including the zeros
    // and NaNs that one test passes.
    void pattern(double side, double px, double py, double x = 0.1, double y = 0.1)
    {
        sheet.sideLength.initialise(side);
        sheet.diameter.initialise(side);
        sheet.pitchX0.initialise(px);
        sheet.pitchY0.initialise(py);
        sheet.sizeXPerf.initialise(x);
        sheet.sizeYPerf.initialise(y);
    }
    // Coverage 0 means a calculated ratio and 1 a ratio that is typed in; hole type 1 is measured
    // by its diameter, 0 and 2 by their side.
    void choose(unsigned model, unsigned coverage, unsigned hole = 0)
    {
        sheet.resistanceModel.initialise(model);
        sheet.coverage.initialise(coverage);
        sheet.holeType.initialise(hole);
    }
};

// Tests both ends, since an infinite or undefined value could reach either one.
bool finiteLimits(const NumericValue<double>& v)
{
    const auto& l = v.getLimits();
    return std::isfinite(l.minimum) && std::isfinite(l.maximum);
}
} // namespace

TEST(PerforatedPlateDataSet, FreshSheet)
{
    ModelHost host;
    PerforatedPlateDataSet s(&host);
    EXPECT_EQ(0.1, s.sizeXPerf.getStoredValue());
    EXPECT_EQ(0.005, s.sideLength.getStoredValue());
    EXPECT_EQ(0.001, s.pitchX0.getStoredValue());
    EXPECT_EQ(1.0, s.definedFreeAreaRatio.getStoredValue());
    EXPECT_TRUE(s.resistanceModel.isAutomatic());
    EXPECT_TRUE(s.coverage.isCalculate());
    EXPECT_FALSE(s.straightenFlow.getStoredValue());
    EXPECT_EQ("", s.straighteningSide.getName());
    EXPECT_EQ(&s.constructionLengthUnit, s.getProperty(145));
    EXPECT_EQ(&s.straighteningSide, s.getProperty(151));
    EXPECT_EQ(&s.index, s.getProperty(162));
    // Both separators carry id 0; the map keeps the first.
    EXPECT_EQ(&s.plateSpecification, s.getProperty(0));
    EXPECT_NE(nullptr, s.getGroupAttachmentDataSet());
    // The construction bound of the pitches lies above their default...
    EXPECT_FALSE(accepts(s.pitchX0, 0.001));
    // The hole is 0.005 and the other pitch 0.001, so the area rule asks for 0.005² / 0.001 =
    // 0.025. That is more than the 0.005 the length rule asks for and becomes the minimum.
    s.updateDependentProperties();
    // ...and the pattern's bound replaces it: a pitch holds a hole, in
    // length and in area.
    EXPECT_DOUBLE_EQ(0.025, s.pitchX0.getLimits().minimum);
    // The upper bound is the plate's own size, 0.1.
    EXPECT_DOUBLE_EQ(0.1, s.pitchX0.getLimits().maximum);
    // In the other direction the pitches bound the hole: its side may be at most 0.001, although
    // the default of 0.005 is still stored.
    EXPECT_DOUBLE_EQ(0.001, s.sideLength.getLimits().maximum);
    EXPECT_EQ(2u, s.sideLength.getLimits().maximumMode);
}

TEST(PerforatedPlateDataSet, SheetLayout)
{
    ModelHost host;
    PerforatedPlateDataSet s(&host);
    // An invalid property is left out, so the list goes from bCoefficient straight to holeType.
    // The keys with a leading bar belong to the two separators.
    s.index.setValid(false);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ("PerforatedPlate", dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle());
    EXPECT_EQ("location", sheet.getGroups()[1]->getName());
    EXPECT_EQ((Keys{"sizeXPerf", "sizeYPerf", "|plateSpecification", "resistanceModel", "lossCoefficientsBasedOn",
                    "coverage", "definedFreeAreaRatio", "freeAreaRatioCalculated", "lossCoefficient", "lengthScale",
                    "aCoefficient", "bCoefficient", "holeType", "sideLength", "diameter", "pitchX0", "pitchY0",
                    "|UNUSED_STRING", "straightenFlow", ""}),
              memberKeys(sheet.getGroups()[0]));
}

TEST(PerforatedPlateDataSet, LossDataFollowTheModel)
{
    struct Case {
        unsigned model;
        bool loss, advanced, basis, coverage;
    };
    // The standard model takes a single loss coefficient, the advanced one a length scale, two
    // coefficients and an index. Both need to know what their losses are based on, while the
    // automatic model asks for the coverage instead.
    for (Case c : {Case{Standard, true, false, true, false}, Case{Advanced, false, true, true, false},
                   Case{Automatic, false, false, false, true}}) {
        Plate p;
        p.pattern(0.005, 0.01, 0.01);
        p.choose(c.model, 0);
        p.sheet.updateDependentProperties();
        EXPECT_EQ(c.loss, p.sheet.lossCoefficient.isEnabled()) << c.model;
        for (Property* q : {&p.sheet.lengthScale, &p.sheet.aCoefficient, &p.sheet.bCoefficient, &p.sheet.index})
            EXPECT_EQ(c.advanced, q->isEnabled()) << c.model;
        EXPECT_EQ(c.basis, p.sheet.lossCoefficientsBasedOn.isEnabled()) << c.model;
        EXPECT_EQ(c.coverage, p.sheet.coverage.isEnabled()) << c.model;
        // With a model whose losses are typed in, the hole pattern has no use, so its fields are
        // off even though coverage 0 is stored.
        if (c.model != Automatic) {
            EXPECT_FALSE(p.sheet.freeAreaRatioCalculated.isEnabled());
            EXPECT_TRUE(p.sheet.freeAreaRatioCalculated.getFlag());
            EXPECT_FALSE(p.sheet.definedFreeAreaRatio.getFlag());
            for (Property* q : {static_cast<Property*>(&p.sheet.pitchX0), static_cast<Property*>(&p.sheet.holeType),
                                static_cast<Property*>(&p.sheet.sideLength), static_cast<Property*>(&p.sheet.diameter)})
                EXPECT_FALSE(q->isEnabled());
        }
    }
}

TEST(PerforatedPlateDataSet, DefinedRatioFollowsTheLossBasis)
{
    // Basis 0 needs no free area ratio, while 1 and 2 do. The outcome must be the same for both
    // models that use the basis.
    for (unsigned model : {Standard, Advanced})
        for (unsigned basis : {0u, 1u, 2u}) {
            Plate p;
            p.choose(model, 0);
            p.sheet.lossCoefficientsBasedOn.initialise(basis);
            p.sheet.updateDependentProperties();
            EXPECT_EQ(basis != 0, p.sheet.definedFreeAreaRatio.isEnabled()) << model << basis;
        }
}

TEST(PerforatedPlateDataSet, AutomaticModelByCoverageAndHoleType)
{
    struct Case {
        unsigned coverage, hole;
        bool defined, calculated, pattern, side, diameter;
    };
    // Coverage 1 leaves just the typed ratio. Coverage 0 opens the pitches and the hole type, and
    // then exactly one of side length and diameter, depending on the shape.
    const Case cases[] = {
        {1, 0, true, false, false, false, false},
        {0, 0, false, true, true, true, false},
        {0, 1, false, true, true, false, true},
        {0, 2, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        Plate p;
        p.pattern(0.005, 0.01, 0.01);
        p.choose(Automatic, c.coverage, c.hole);
        p.sheet.updateDependentProperties();
        EXPECT_EQ(c.defined, p.sheet.definedFreeAreaRatio.isEnabled()) << c.coverage << c.hole;
        EXPECT_EQ(c.calculated, p.sheet.freeAreaRatioCalculated.isEnabled());
        EXPECT_EQ(c.pattern, p.sheet.pitchX0.isEnabled());
        EXPECT_EQ(c.pattern, p.sheet.pitchY0.isEnabled());
        EXPECT_EQ(c.pattern, p.sheet.holeType.isEnabled());
        EXPECT_EQ(c.side, p.sheet.sideLength.isEnabled()) << c.coverage << c.hole;
        EXPECT_EQ(c.diameter, p.sheet.diameter.isEnabled()) << c.coverage << c.hole;
        EXPECT_FALSE(p.sheet.definedFreeAreaRatio.getFlag());
        EXPECT_TRUE(p.sheet.freeAreaRatioCalculated.getFlag());
    }
}

TEST(PerforatedPlateDataSet, APatternThatExceedsThePlateRulesOutTheOtherChoice)
{
    {
        // A hole as large as the plate still fits.
        Plate p;
        p.pattern(0.1, 0.1, 0.1);
        p.choose(Automatic, 0);
        p.sheet.updateDependentProperties();
        EXPECT_TRUE(disabledItems(p.sheet.coverage).empty());
    }
    {
        Plate p;
        // The X pitch of 0.2 is larger than the 0.1 plate, so calculating the coverage is ruled
        // out. The model in use is automatic and is not blocked itself.
        p.pattern(0.005, 0.2, 0.01);
        p.choose(Automatic, 0);
        p.sheet.updateDependentProperties();
        EXPECT_EQ((Keys{"calculate:perfPlateDisableCalculate"}), disabledItems(p.sheet.coverage));
        EXPECT_TRUE(disabledItems(p.sheet.resistanceModel).empty());
    }
    {
        Plate p;
        // The plate is 0.004 high, less than both the 0.005 hole and the 0.01 pitch. Since the
        // model is standard, it is the way back to automatic that gets blocked, because the stored
        // coverage would be calculated from this pattern.
        p.pattern(0.005, 0.01, 0.01, 0.1, 0.004);
        p.choose(Standard, 0);
        p.sheet.updateDependentProperties();
        EXPECT_EQ((Keys{"automatic:perfPlateDisableAutomatic"}), disabledItems(p.sheet.resistanceModel));
        // With the ratio typed in, the pattern no longer matters, so automatic is offered again
        // although the lengths have not changed. A blocked item has to be released on a later
        // update.
        p.sheet.coverage.resetState();
        p.sheet.coverage.initialise(1);
        p.sheet.updateDependentProperties();
        EXPECT_TRUE(disabledItems(p.sheet.resistanceModel).empty());
    }
}

TEST(PerforatedPlateDataSet, PlateSizeMustHoldAHoleAndAPitchForACalculatedCoverage)
{
    Plate p;
    // Each direction takes the larger of hole and pitch: max(0.005, 0.02) = 0.02 for X and
    // max(0.005, 0.03) = 0.03 for Y.
    p.pattern(0.005, 0.02, 0.03);
    p.choose(Automatic, 0);
    p.sheet.updateDependentProperties();
    EXPECT_DOUBLE_EQ(0.02, p.sheet.sizeXPerf.getLimits().minimum);
    EXPECT_DOUBLE_EQ(0.03, p.sheet.sizeYPerf.getLimits().minimum);
    EXPECT_EQ(2u, p.sheet.sizeXPerf.getLimits().minimumMode);

    // For a typed ratio the pattern puts no demand on the plate. The minimum falls back to 0 and
    // its mode changes with it, so both must be restored together.
    p.sheet.coverage.resetState();
    p.sheet.coverage.initialise(1);
    p.sheet.updateDependentProperties();
    EXPECT_EQ(0.0, p.sheet.sizeXPerf.getLimits().minimum);
    EXPECT_EQ(1u, p.sheet.sizeXPerf.getLimits().minimumMode);
}

TEST(PerforatedPlateDataSet, HoleShapesThatDoNotFitThePitchAreOfferedDisabled)
{
    struct Case {
        unsigned hole;
        double side, px, py;
        Keys disabled;
    };
    const Keys none;
    const Keys hexagon{"hexagonal:perfPlateDisableHex"};
    const Keys squareAndHexagon{"square:perfPlateDisableSqaure", "hexagonal:perfPlateDisableHex"};
    // The cell of two 0.004 pitches is 1.6e-5. A square of 0.0041 covers 1.681e-5 and no longer
    // fits. A regular hexagon covers about 2.598 · s²: 2.34e-5 for a side of 0.003, which is too
    // much, and 1.04e-5 for 0.002. In the last row the hexagon is already selected, and nothing is
    // blocked although the hole is far larger than its cell.
    const Case cases[] = {
        {1, 0.004, 0.004, 0.004, hexagon},           // s² = px·py: not above
        {1, 0.0041, 0.004, 0.004, squareAndHexagon}, // s² > px·py
        {1, 0.002, 0.004, 0.004, none},
        {0, 0.003, 0.004, 0.004, hexagon},
        {0, 0.002, 0.004, 0.004, none},
        {2, 0.004, 0.001, 0.001, none},
    };
    for (const Case& c : cases) {
        Plate p;
        p.pattern(c.side, c.px, c.py);
        p.choose(Automatic, 0, c.hole);
        p.sheet.updateDependentProperties();
        EXPECT_EQ(c.disabled, disabledItems(p.sheet.holeType)) << c.hole << " " << c.side;
    }
}

TEST(PerforatedPlateDataSet, PitchBoundsNameThePlateWhenTheyCannotBeMet)
{
    Plate p;
    // A 0.05 hole needs a pitch of 0.05 or more; the plate is 0.04 across.
    p.pattern(0.05, 0.06, 0.06, 0.04, 0.5);
    p.choose(Standard, 0);
    p.sheet.updateDependentProperties();
    // The area rule asks for 0.05² / 0.06, about 0.042, so the length rule's 0.05 is the minimum.
    // It lies above the maximum of 0.04, no pitch can satisfy both, and each message names the
    // plate.
    const auto& x = p.sheet.pitchX0.getLimits();
    EXPECT_EQ("pitchXPlateDimension", x.minimumMessage);
    EXPECT_EQ("pitchXPlateDimension", x.maximumMessage);
    EXPECT_DOUBLE_EQ(0.05, x.minimum);
    EXPECT_DOUBLE_EQ(0.04, x.maximum);
    // In Y the plate is 0.5, so pitches from 0.05 to 0.5 are possible and no special message is
    // set.
    const auto& y = p.sheet.pitchY0.getLimits();
    EXPECT_EQ("", y.minimumMessage);
    EXPECT_EQ("", y.maximumMessage);
}

TEST(PerforatedPlateDataSet, UnusableLengthsGiveNoInfiniteOrUndefinedBound)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[] = {0.0, -0.01, nan, inf, -inf};
    for (double v : bad)
        for (int which = 0; which < 5; ++which) {
            // A new plate for each combination, so limits derived from an earlier value cannot
            // hide a wrong result.
            Plate p;
            double values[5] = {0.005, 0.01, 0.01, 0.1, 0.1};
            values[which] = v;
            p.pattern(values[0], values[1], values[2], values[3], values[4]);
            p.choose(Automatic, 0, 1);
            p.sheet.updateDependentProperties();
            for (NumericValue<double>* q : {&p.sheet.sideLength, &p.sheet.diameter, &p.sheet.pitchX0,
                                            &p.sheet.pitchY0, &p.sheet.sizeXPerf, &p.sheet.sizeYPerf})
                EXPECT_TRUE(finiteLimits(*q)) << q->getName() << " with " << v << " at " << which;
        }
}

TEST(PerforatedPlateDataSet, StoredIndexesPastTheListsCountAsTheirDefaults)
{
    Plate p;
    p.pattern(0.005, 0.01, 0.01);
    // None of the three indexes exists in its list. The checks below follow the chain from model
    // to coverage to shape, so a wrong default at any step shows.
    p.choose(9, 7, 5);
    p.sheet.updateDependentProperties();
    // An unknown model reads as automatic, an unknown coverage as
    // calculated, an unknown shape as square.
    EXPECT_TRUE(p.sheet.coverage.isEnabled());
    EXPECT_TRUE(p.sheet.freeAreaRatioCalculated.isEnabled());
    EXPECT_TRUE(p.sheet.sideLength.isEnabled());
    EXPECT_FALSE(p.sheet.diameter.isEnabled());
}

TEST(PerforatedPlateDataSet, StraighteningSideFollowsTheSwitch)
{
    Plate p;
    p.sheet.updateDependentProperties();
    EXPECT_FALSE(p.sheet.straighteningSide.isEnabled());
    // The switch alone decides here; the update has to run again before the side's state is read.
    p.sheet.straightenFlow.initialise(true);
    p.sheet.updateDependentProperties();
    EXPECT_TRUE(p.sheet.straighteningSide.isEnabled());
}

TEST(PerforatedPlateDataSet, CreateNewAndCriteria)
{
    ModelHost host;
    PerforatedPlateDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* p = dynamic_cast<PerforatedPlateDataSet*>(fresh.get());
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(&host, p->getAttachments().getAttributeNotifier());

    Criteria c;
    PerforatedPlateDataSet::getFindPropertyList(c.list, &host);
    EXPECT_EQ((Keys{"findSizeX0", "findSizeY0", "resistanceModel", "holeType", "straightenFlow", "sideLength",
                    "diameter", "coverage", "pitchX0", "pitchY0", "definedFreeAreaRatio", "lossCoefficientsBasedOn",
                    "lossCoefficient", "lengthScale", "aCoefficient", "bCoefficient", "index"}),
              c.keys());
    // The criterion with the key straightenFlow carries 151, which on the sheet is the id of
    // straighteningSide. It is therefore a side choice and not a yes or no, as the cast to
    // SourceSideEnum below confirms.
    EXPECT_EQ((std::vector<unsigned>{143, 144, 146, 147, 151, 148, 149, 152, 153, 154, 155, 157, 158, 159, 160,
                                     161, 162}),
              c.ids());
    EXPECT_NE(nullptr, dynamic_cast<SourceSideEnum*>(c.list[4]));
    auto* pitch = dynamic_cast<NumericValue<double>*>(c.list[8]);
    ASSERT_NE(nullptr, pitch);
    EXPECT_EQ(0.001, pitch->getStoredValue());
    // The criterion starts at 0.001 and accepts it, whereas the pitch of a new sheet refuses that
    // same default.
    EXPECT_TRUE(accepts(*pitch, 0.001));
    EXPECT_NE(nullptr, pitch->getUnitProxy());
    // Entry 10 is the defined free area ratio, a pure number, so it has no unit where the pitch
    // has one.
    EXPECT_EQ(nullptr, dynamic_cast<NumericValue<double>*>(c.list[10])->getUnitProxy());
}
