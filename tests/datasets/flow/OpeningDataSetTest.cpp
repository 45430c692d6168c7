/*
 * Checks the sheets of the two kinds of opening, extract and supply, which have two sizes and a
 * switched-off grid option in common. The supply sheet adds a direction choice whose index
 * decides, in refreshState, whether the direction triplet or the shear fields can be edited, and
 * it asks its host whether turbulence applies. Properties made invalid are dropped when the sheet
 * is filled. The search criteria of both kinds are built by static functions that append to a list
 * given by the caller.
 */
#include "tests/datasets/choices/ModelHost.h"
#include "tests/datasets/flow/SheetProbe.h"

#include "datasets/object/ExtractDataSet.h"
#include "datasets/object/SupplyDataSet.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;
using Keys = std::vector<std::string>;

TEST(ExtractDataSet, SizesBoundedAboveZeroAndNoGridSwitch)
{
    ModelHost host;
    ExtractDataSet s(&host);
    EXPECT_EQ(&s.sizeX0, s.getProperty(143));
    EXPECT_EQ(&s.sizeY0, s.getProperty(144));
    EXPECT_EQ(&s.sizeUnit, s.getProperty(145));
    EXPECT_EQ(0.01, s.sizeX0.getStoredValue());
    // The lower bound excludes 0 itself, yet a size as small as 1e-9 passes, so no smallest
    // practical size is imposed.
    EXPECT_FALSE(accepts(s.sizeX0, 0.0));
    EXPECT_TRUE(accepts(s.sizeX0, 1e-9));
    // The constructor has already made the grid switch invalid; that is why the location group
    // below must not list it.
    EXPECT_FALSE(s.localizeGrid.isValid());
    EXPECT_EQ("mustHaveAtLeastOneActiveExtract", s.deActivate.getMessageKey());

    // Making one size invalid shows that validity, and not a fixed list, decides what the first
    // group contains: sizeX0 alone remains.
    s.sizeY0.setValid(false);
    s.refreshState();
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ((Keys{"constructionData", "location", "attachments", "notes"}), groupKeys(sheet));
    EXPECT_EQ("Extract", dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle());
    EXPECT_EQ((Keys{"sizeX0"}), memberKeys(sheet.getGroups()[0]));
    for (Property* p : sheet.getGroups()[1]->getMembers())
        EXPECT_NE("localizeGrid", p->getName());

    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* e = dynamic_cast<ExtractDataSet*>(fresh.get());
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(&host, e->getAttachments().getAttributeNotifier());
    // createNew builds a sheet with its defaults, so the size hidden above is valid again.
    EXPECT_TRUE(e->sizeY0.isValid());
}

TEST(ExtractAndSupply, VerboseSizeCriteria)
{
    Criteria c;
    ExtractDataSet::getFindPropertyList(c.list);
    // The second call adds to the same list and keeps what is there, which is why the ids 143 and
    // 144 appear twice.
    SupplyDataSet::getFindPropertyList(c.list);
    EXPECT_EQ((Keys{"verboseSizeX0", "verboseSizeY0", "verboseSizeX0", "verboseSizeY0"}), c.keys());
    EXPECT_EQ((std::vector<unsigned>{143, 144, 143, 144}), c.ids());
    auto* v = dynamic_cast<NumericValue<double>*>(c.list[0]);
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(0.0, v->getStoredValue());
    EXPECT_NE(nullptr, v->getUnitProxy());
    // A criterion is not held to the bounds of the sheet: it starts at 0 and accepts -5, where the
    // sheet's size refuses even 0.
    EXPECT_TRUE(accepts(*v, -5.0));
}

TEST(SupplyDataSet, RegistersEveryMemberUnderItsId)
{
    ModelHost host;
    SupplyDataSet s(&host);
    // The direction is registered as a whole under 148, and its members have ids of their own,
    // starting at 149: member 2 is at 149 + 2 = 151.
    const std::pair<unsigned, Property*> expected[] = {
        {143, &s.sizeX0},           {144, &s.sizeY0},
        {145, &s.sizeUnit},         {146, &s.freeAreaRatio},
        {147, &s.supplyDirection},  {148, &s.direction},
        {149, s.direction.getMember(0)}, {151, s.direction.getMember(2)},
        {152, &s.shearDirection},   {153, &s.maxVelocityLocation},
        {154, &s.shearModel},       {155, &s.turbulentKinecticEnergy},
        {156, &s.specificEnergyUnit}, {157, &s.turbulentDissipationRate},
        {158, &s.specificPowerUnit},
    };
    for (const auto& e : expected)
        EXPECT_EQ(e.second, s.getProperty(e.first)) << e.first;
    // The third component starts at 1, within its bounds; 0 would be refused for it.
    EXPECT_EQ(1.0, s.direction.getMember(2)->getStoredValue());
    EXPECT_FALSE(s.localizeGrid.isValid());
    EXPECT_EQ("mustHaveAtLeastOneActiveSupply", s.deActivate.getMessageKey());
}

TEST(SupplyDataSet, Bounds)
{
    ModelHost host;
    SupplyDataSet s(&host);
    EXPECT_TRUE(accepts(s.freeAreaRatio, 0.0));
    EXPECT_TRUE(accepts(s.freeAreaRatio, 1.0));
    EXPECT_FALSE(accepts(s.freeAreaRatio, 1.01));
    EXPECT_FALSE(accepts(*s.direction.getMember(2), 0.0));
    EXPECT_TRUE(accepts(*s.direction.getMember(2), 0.2));
    // The first component is free in sign and size, and just the third has to stay away from 0.
    EXPECT_TRUE(accepts(*s.direction.getMember(0), -7.0));
    EXPECT_FALSE(accepts(s.sizeY0, 0.0));
}

TEST(SupplyDataSet, RefreshFollowsTheDirectionModeAndTheHost)
{
    struct Case {
        unsigned index;
        bool triplet;
        bool shear;
    };
    // Index 9 lies past the list and counts as "normal".
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{9, false, false}}) {
        ModelHost host;
        SupplyDataSet s(&host);
        s.supplyDirection.initialise(c.index);
        s.refreshState();
        EXPECT_EQ(c.triplet, s.direction.isEnabled()) << c.index;
        // The members have their own enabled state, so switching the triplet has to reach each of
        // the three.
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(c.triplet, s.direction.getMember(i)->isEnabled()) << c.index;
        for (Property* p : {static_cast<Property*>(&s.shearDirection),
                            static_cast<Property*>(&s.maxVelocityLocation), static_cast<Property*>(&s.shearModel)})
            EXPECT_EQ(c.shear, p->isEnabled()) << c.index << p->getName();
    }

    ModelHost host;
    SupplyDataSet s(&host);
    s.refreshState();
    EXPECT_TRUE(s.turbulentKinecticEnergy.isEnabled());
    host.turbulence = false;
    s.refreshState();
    EXPECT_FALSE(s.turbulentKinecticEnergy.isEnabled());
    EXPECT_FALSE(s.turbulentDissipationRate.isEnabled());
    // Two refreshes, two questions: the answer is not remembered, which is why the change to the
    // host took effect on the second one.
    EXPECT_EQ(2, host.turbulenceQuestions);

    // With no host to ask, turbulence counts as absent and the call must still return normally.
    SupplyDataSet orphan(nullptr);
    orphan.refreshState();
    EXPECT_FALSE(orphan.turbulentKinecticEnergy.isEnabled());
}

TEST(SupplyDataSet, SheetLayout)
{
    ModelHost host;
    SupplyDataSet s(&host);
    s.shearModel.setValid(false);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ("Supply", dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle());
    EXPECT_EQ((Keys{"sizeX0", "sizeY0", "freeAreaRatio", "supplyDirection", "UNSEEN_STRING", "shearDirection",
                    "maxVelocityLocation", "turbulentKinecticEnergy", "turbulentDissipationRate"}),
              memberKeys(sheet.getGroups()[0]));
    // The triplet takes one place in the group, the fifth, and its three members are not listed
    // beside it. The pointer proves that it is this sheet's own property.
    EXPECT_EQ(&s.direction, sheet.getGroups()[0]->getMembers()[4]);
}
