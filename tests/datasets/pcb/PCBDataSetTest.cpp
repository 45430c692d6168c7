/*
 * Checks the board sheet, which is made of construction data with 32 layers and a summary group.
 * refreshDependentProperties does the dependent work: it opens properties according to the board
 * model, the material composition and the current layer, and places the two numbers it is given as
 * bounds on the board mass. The inputs therefore have to be set before the call, and a fresh sheet
 * stays fully enabled until it is made. Other tests cover the id map, the find list, and merging
 * and resetting that reach down into the layers.
 */
#include "tests/datasets/HostNotifier.h"
#include "tests/datasets/objects/SheetProbe.h"

#include "datasets/pcb/PCBDataSet.h"
#include "model/attributes/PRJMaterialP.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <set>

using namespace qardata;

namespace {
// Works on a copy, so probing a limit leaves the sheet's own value and state alone.
bool accepts(NumericValue<double>& v, double x)
{
    NumericValue<double> probe(v);
    return probe.setValue(x);
}

// A board sheet together with the host it points to, plus shortcuts for setting it up and reading
// back its layer states.
struct Board {
    // Has to come before the sheet: members are built in this order and destroyed in reverse, so
    // the host exists for the sheet's whole life.
    HostNotifier host;
    PCBDataSet sheet{&host};
    PCBConstructionData& c() { return sheet.getConstructionData(); }

    // A conducting board with the given composition.
    void conducting(unsigned composition)
    {
        // Level 1 is the conducting model. Compositions 0, 1 and 2 define the metal by volume, by
        // mass and by layer. This sets values only; the enabled states change with the next
        // refresh.
        c().modelingLevel.initialise(1);
        c().materialComposition.initialise(composition);
    }
    std::vector<unsigned> enabledLayers()
    {
        std::vector<unsigned> layers;
        // Layers are numbered from 1. Thickness and coverage of a layer must open and close
        // together, so one of them is enough to report it.
        for (unsigned n = 1; n <= 32; ++n) {
            PCBLayerData* layer = c().getLayer(n);
            EXPECT_EQ(layer->layerThickness.isEnabled(), layer->layerCoverage.isEnabled());
            if (layer->layerThickness.isEnabled())
                layers.push_back(n);
        }
        return layers;
    }
};
} // namespace

TEST(PCBDataSet, BoardGroupsComeFirstAndHoldEveryLayer)
{
    Board b;
    PropertySheet sheet;
    b.sheet.fillPropertySheet(&sheet);
    const std::vector<std::string> groups = {"constructionData", "summaryData", "location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), groups);
    EXPECT_EQ(dynamic_cast<LogicalGroup*>(sheet.getGroups()[1])->getTitle(), "PCB");
    std::vector<std::string> construction = memberKeys(sheet.getGroups()[0]);
    // 13 board properties, two for each of the 32 layers, and two materials make 79, with the last
    // one at index 78.
    ASSERT_EQ(construction.size(), 13u + 64u + 2u);
    EXPECT_EQ(construction[0], "lengthX0");
    EXPECT_EQ(construction[12], "defineConductingLayer");
    EXPECT_EQ(construction[13], "layerThickness");
    EXPECT_EQ(construction[14], "layerCoverage");
    EXPECT_EQ(construction[78], "conductorMaterial");
    // Layers start at index 13 with two entries each, so index 75 is 62 entries on, the thickness
    // of layer 32. Layer entries repeat their keys, and the second name carries the number.
    EXPECT_EQ(sheet.getGroups()[0]->getMembers()[75]->getSecondName(), "32");
    const std::vector<std::string> summary = {"totalPower",          "topMeanHeight",      "topPercentageCoverage",
                                              "bottomMeanHeight",    "bottomPercentageCoverage",
                                              "inPlaneConductivity", "normalConductivity"};
    EXPECT_EQ(memberKeys(sheet.getGroups()[1]), summary);

    // A refill keeps one copy of each; an invalid property drops out in place.
    b.c().keypointComponentHeight.setValid(false);
    PropertySheet again;
    b.sheet.fillPropertySheet(&again);
    construction = memberKeys(again.getGroups()[0]);
    // One fewer than 79: the later members close up, and the layers are not listed twice after the
    // second fill.
    EXPECT_EQ(construction.size(), 78u);
    EXPECT_EQ(construction[7], "materialComposition");
    EXPECT_EQ(memberKeys(again.getGroups()[1]).size(), 7u);
}

TEST(PCBDataSet, MapHoldsNinetyTwoBoardPropertiesUnderTheirIds)
{
    Board b;
    std::vector<Property*> all;
    b.sheet.getProperties(all);
    std::set<unsigned> own;
    // Lower ids belong to the properties common to other sheets. Using a set means that a
    // duplicated id would lower the count and fail the check.
    for (Property* p : all)
        if (p->getId() >= 143)
            own.insert(p->getId());
    EXPECT_EQ(own.size(), 92u);
    // Layer ids do not run on from one another: layer 1 has 171 and 172, nothing has 173, and
    // layer 32 ends at 5534 and 5535.
    EXPECT_EQ(b.sheet.getProperty(172), &b.c().getLayer(1)->layerCoverage);
    EXPECT_EQ(b.sheet.getProperty(171), &b.c().getLayer(1)->layerThickness);
    EXPECT_EQ(b.sheet.getProperty(5534), &b.c().getLayer(32)->layerThickness);
    EXPECT_EQ(b.sheet.getProperty(5535), &b.c().getLayer(32)->layerCoverage);
    EXPECT_EQ(b.sheet.getProperty(173), nullptr);
    EXPECT_EQ(b.sheet.getProperty(145), &b.c().constructionLengthUnit);
    EXPECT_EQ(b.sheet.getProperty(147), &b.c().thicknessUnit);
    EXPECT_EQ(b.sheet.getProperty(168), &b.sheet.getSummaryData().summaryLengthUnit);
    EXPECT_EQ(b.sheet.getProperty(169), &b.sheet.getSummaryData().powerUnit);
    EXPECT_EQ(b.sheet.getProperty(170), &b.sheet.getSummaryData().conductivityUnit);
    // Numbers outside 1 to 32 give null, so a caller with a number from user input has to check
    // the result.
    EXPECT_EQ(b.c().getLayer(0), nullptr);
    EXPECT_EQ(b.c().getLayer(33), nullptr);
    EXPECT_EQ(b.c().thicknessUnit.getStoredValue(), 2u);
    EXPECT_TRUE(b.c().dielectricMaterial.getExtraFlag());
}

TEST(PCBDataSet, FreshSheetIsAllEnabledWithItsConstructionLimits)
{
    Board b;
    // No refresh has run yet, so all layers are open, although the default board model would close
    // them.
    EXPECT_EQ(b.enabledLayers().size(), 32u);
    EXPECT_FALSE(accepts(b.c().boardMass, 0.0));
    EXPECT_FALSE(accepts(b.c().thicknessZ0, 0.0));
    PCBLayerData& layer = *b.c().getLayer(5);
    EXPECT_DOUBLE_EQ(layer.layerCoverage.getStoredValue(), 100.0);
    EXPECT_TRUE(accepts(layer.layerThickness, 0.0));
    EXPECT_TRUE(accepts(layer.layerCoverage, 0.0));
    // Coverage is a percentage with both ends allowed, and a layer starts fully covered.
    EXPECT_TRUE(accepts(layer.layerCoverage, 100.0));
    EXPECT_FALSE(accepts(layer.layerCoverage, 100.5));
    PCBSummaryData& s = b.sheet.getSummaryData();
    for (Property* p : std::initializer_list<Property*>{&s.totalPower, &s.normalConductivity, &s.powerUnit,
                                                        &s.summaryLengthUnit, &s.conductivityUnit})
        EXPECT_TRUE(p->getFlag()) << p->getName();
}

TEST(PCBConstructionData, BoardModelAndCompositionOpenWhatTheyNeed)
{
    Board b;
    // Uses the default board model, where the surface properties are open and everything
    // describing the board's make-up is closed. The arguments leave the board mass unbounded
    // above.
    b.sheet.refreshDependentProperties(0.0, DBL_MAX);
    PCBConstructionData& c = b.c();
    for (Property* p : std::initializer_list<Property*>{&c.percentageHeatDissipatedDirectlyToAir, &c.topRoughnessHeight,
                                                        &c.bottomRoughnessHeight, &c.keypointComponentHeight})
        EXPECT_TRUE(p->isEnabled()) << p->getName();
    for (Property* p : std::initializer_list<Property*>{&c.thicknessZ0, &c.materialComposition, &c.conductorByVolume,
                                                        &c.boardMass, &c.numberOfConductingLayers,
                                                        &c.defineConductingLayer, &c.dielectricMaterial,
                                                        &c.conductorMaterial})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    EXPECT_TRUE(b.enabledLayers().empty());

    // Each composition opens its own input and closes the other two. An unknown one, 5, opens none
    // of the three, yet the thickness and conductor material stay open because they depend on the
    // board model.
    struct Case {
        unsigned composition;
        bool byVolume, byMass, byLayer;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {5, false, false, false}};
    for (const Case& k : cases) {
        Board d;
        d.conducting(k.composition);
        d.sheet.refreshDependentProperties(0.0, DBL_MAX);
        EXPECT_TRUE(d.c().thicknessZ0.isEnabled());
        EXPECT_FALSE(d.c().topRoughnessHeight.isEnabled());
        EXPECT_EQ(d.c().conductorByVolume.isEnabled(), k.byVolume) << k.composition;
        EXPECT_EQ(d.c().boardMass.isEnabled(), k.byMass) << k.composition;
        EXPECT_EQ(d.c().numberOfConductingLayers.isEnabled(), k.byLayer) << k.composition;
        EXPECT_TRUE(d.c().conductorMaterial.isEnabled());
    }
}

TEST(PCBConstructionData, AllConductorNeedsNoDielectric)
{
    // Exactly 100 percent conductor leaves no room for a dielectric, so its material closes. At
    // 99.9 there is still some, and it stays open.
    for (double share : {100.0, 99.9}) {
        Board b;
        b.conducting(0);
        b.c().conductorByVolume.initialise(share);
        b.sheet.refreshDependentProperties(0.0, DBL_MAX);
        EXPECT_EQ(b.c().dielectricMaterial.isEnabled(), share != 100.0) << share;
        EXPECT_TRUE(b.c().conductorMaterial.isEnabled());
    }
}

TEST(PCBConstructionData, OnlyTheCurrentLayerOpens)
{
    // A layer opens only when the count is positive and the current number names a real layer.
    // With a count of 3, the numbers 0 and 33 open nothing; with a count of 0 or -4, even layer 1
    // stays closed.
    struct Case {
        int count;
        int current;
        std::vector<unsigned> open;
    } cases[] = {{3, 2, {2}}, {3, 0, {}}, {3, 33, {}}, {32, 32, {32}}, {0, 1, {}}, {-4, 1, {}}};
    for (const Case& k : cases) {
        Board b;
        b.conducting(2);
        b.c().numberOfConductingLayers.initialise(k.count);
        b.c().defineConductingLayer.initialise(k.current);
        b.sheet.refreshDependentProperties(0.0, DBL_MAX);
        EXPECT_EQ(b.enabledLayers(), k.open) << k.count << "/" << k.current;
        // The current layer number depends on the count alone, so it stays editable while it holds
        // an out-of-range number such as 33.
        EXPECT_EQ(b.c().defineConductingLayer.isEnabled(), k.count > 0);
    }
}

TEST(PCBConstructionData, BoardMassTakesTheGivenBoundsOrNone)
{
    Board b;
    b.conducting(1);
    b.sheet.refreshDependentProperties(0.0, DBL_MAX);
    // A fresh sheet refuses a mass of zero; after a refresh with a minimum of 0.0 the bound is
    // inclusive and zero passes.
    EXPECT_TRUE(accepts(b.c().boardMass, 0.0));
    b.sheet.refreshDependentProperties(0.2, 0.5);
    EXPECT_TRUE(accepts(b.c().boardMass, 0.2));
    EXPECT_TRUE(accepts(b.c().boardMass, 0.5));
    EXPECT_FALSE(accepts(b.c().boardMass, 0.51));
    EXPECT_FALSE(accepts(b.c().boardMass, 0.19));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Bounds given in reverse order are both dropped. A bound that is not finite is replaced on
    // its own and the other one is kept: 0.3 with minus infinity gives 0.3 and no real maximum,
    // rather than being treated as a reversed pair.
    struct Case {
        double minimum, maximum, expectMinimum, expectMaximum;
    } cases[] = {{0.5, 0.2, 0.0, DBL_MAX}, {nan, 0.5, 0.0, 0.5}, {0.2, nan, 0.2, DBL_MAX},
                 {-inf, inf, 0.0, DBL_MAX}, {0.3, -inf, 0.3, DBL_MAX}};
    for (const Case& k : cases) {
        // The same board serves all cases, so each call must replace the previous bounds
        // completely.
        b.sheet.refreshDependentProperties(k.minimum, k.maximum);
        EXPECT_DOUBLE_EQ(b.c().boardMass.getLimits().minimum, k.expectMinimum);
        EXPECT_DOUBLE_EQ(b.c().boardMass.getLimits().maximum, k.expectMaximum);
        EXPECT_EQ(b.c().boardMass.getLimits().minimumMode, 2u);
    }
}

TEST(PCBDataSet, CreateNewAndFindList)
{
    Board b;
    b.c().lengthX0.initialise(0.3);
    std::unique_ptr<DataSet> fresh(b.sheet.createNew());
    auto* other = dynamic_cast<PCBDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    // The length of 0.3 is not copied; the new sheet starts from its default and shares just the
    // host.
    EXPECT_DOUBLE_EQ(other->getConstructionData().lengthX0.getStoredValue(), 0.0);
    EXPECT_EQ(other->getConstructionData().dielectricMaterial.getResolver(), &b.host);

    FindList find;
    PCBDataSet::getFindPropertyList(find.list, &b.host);
    // Fourteen construction criteria come first, then the seven of the summary. That is far fewer
    // than the 79 construction members on the sheet, and id 158 has no criterion.
    EXPECT_EQ(find.list.size(), 14u + 7u);
    EXPECT_EQ(find.list[0]->getName(), "lengthX0");
    EXPECT_EQ(find.list[13]->getName(), "conductorMaterial");
    EXPECT_EQ(find.list[14]->getName(), "totalPower");
    EXPECT_EQ(find.byId(158), nullptr);
    auto* layers = dynamic_cast<NumericValue<int>*>(find.byId(157));
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->getStoredValue(), 1);
}

TEST(PCBDataSet, MergeOfManyBoardsReachesTheirLayers)
{
    Board a;
    Board b;
    // Layer 7 gets different values on the two boards and the length gets equal ones, so the merge
    // has one conflict and one agreement to report.
    a.c().getLayer(7)->layerThickness.initialise(0.001);
    b.c().getLayer(7)->layerThickness.initialise(0.002);
    a.c().lengthX0.initialise(0.1);
    b.c().lengthX0.initialise(0.1);
    a.sheet.merge(&b.sheet);
    // The result is recorded on the first board: the conflict is marked inside the nested layer,
    // while the equal length still counts as set.
    EXPECT_EQ(a.c().getLayer(7)->layerThickness.getState(), StateDiffer);
    EXPECT_EQ(a.c().lengthX0.getState(), StateSet);
    a.sheet.resetAllStates();
    // The reset has to go as deep as the merge did, or the layer would keep its mark of differing.
    EXPECT_EQ(a.c().getLayer(7)->layerThickness.getState(), StateUnset);
}
