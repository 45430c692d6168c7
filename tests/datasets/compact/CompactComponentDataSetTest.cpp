/*
 * Checks the sheet of a compact component, whose model, body, balls, leads and network parts share
 * one owner, one host and one flag for "all modified". The tests start from a CompactSheet, set
 * values or table rows on a part, then refresh, scale, merge or list, and read back states and
 * rows. The chosen model and package decide which groups, tables and values are open. Table rows
 * travel as plain row objects and are compared after a round trip. Several tests also check that
 * input which cannot be used leaves the stored data and states alone.
 */
#include "CompactFixture.h"

#include "properties/Units.h"

#include <cmath>
#include <limits>

using namespace qardata;

TEST(CompactComponentDataSet, FiveGroupsComeFirstOnTheirTab)
{
    CompactSheet c;
    PropertySheet sheet;
    c.sheet.fillPropertySheet(&sheet);
    const std::vector<std::string> groups = {"modelData", "geometryData", "ballsPinsData", "leadsData",
                                             "networkData", "location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), groups);
    // The five parts' own groups carry the same title, which places them on one tab ahead of the
    // three general groups.
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(dynamic_cast<LogicalGroup*>(sheet.getGroups()[i])->getTitle(), "CompactComponent");
    const std::vector<std::string> model = {"modelType",         "packageType", "topStyle",
                                            "underfillMaterial", "standoffThickness", "radiationOn",
                                            "junctionPower",     "powerUnit",   "junctionPowerTable",
                                            "displayedJunction"};
    EXPECT_EQ(memberKeys(sheet.getGroups()[0]), model);
    const std::vector<std::string> network = {"resistanceUnit", "twoRResistanceTable", "generalResistanceTable"};
    EXPECT_EQ(memberKeys(sheet.getGroups()[4]), network);
    EXPECT_EQ(memberKeys(sheet.getGroups()[1]).size(), 12u);

    // A second fill shows each member once; an invalid one stays off.
    c.model().radiationOn.setValid(false);
    PropertySheet again;
    c.sheet.fillPropertySheet(&again);
    EXPECT_EQ(again.getGroups()[0]->getMembers().size(), 9u);
    EXPECT_EQ(again.getGroups()[1]->getMembers().size(), 12u);
}

TEST(CompactComponentDataSet, IdsReachTheUnitsAndEveryPart)
{
    CompactSheet c;
    // The four units take ids 145 to 148 and the model part starts at 149. Ids do not follow the
    // order on the sheet: packageType has the first model id, yet modelType comes first in its
    // group.
    EXPECT_EQ(c.sheet.getProperty(145), &c.sheet.constructionLengthUnit);
    EXPECT_EQ(c.sheet.getProperty(146), &c.sheet.resistanceUnit);
    EXPECT_EQ(c.sheet.getProperty(147), &c.sheet.powerUnit);
    EXPECT_EQ(c.sheet.getProperty(148), &c.sheet.areaUnit);
    EXPECT_EQ(c.sheet.getProperty(149), &c.model().packageType);
    EXPECT_EQ(c.sheet.getProperty(157), &c.model().displayedJunction);
    EXPECT_EQ(c.sheet.getProperty(167), &c.body().bottomCoreWidthY0);
    EXPECT_EQ(c.sheet.getProperty(175), &c.balls().calculationFactor);
    EXPECT_EQ(c.sheet.getProperty(184), &c.leads().calculationFactor);
    EXPECT_EQ(c.sheet.getProperty(186), &c.network().generalResistanceTable);
    EXPECT_EQ(c.sheet.getProperty(0), nullptr);
    EXPECT_EQ(c.sheet.constructionLengthUnit.getName(), "constructionLengthUnit");
    EXPECT_TRUE(c.model().displayedJunction.getState() == StateUnset);
}

TEST(CompactComponentDataSet, PartsShareOneOwnerAndItsAllModifiedFlag)
{
    CompactSheet c;
    // Through the common base, every part must lead to the same siblings and host, whichever part
    // is asked.
    const CompactComponentData* parts[] = {&c.model(), &c.body(), &c.balls(), &c.leads(), &c.network()};
    for (const CompactComponentData* p : parts) {
        EXPECT_FALSE(p->isAllModified());
        EXPECT_EQ(p->getObject(), nullptr);
        EXPECT_EQ(p->getAttributeNotifier(), &c.host);
        EXPECT_EQ(p->getModelData(), &c.model());
        EXPECT_EQ(p->getNetworkData(), &c.network());
        EXPECT_EQ(p->getLeadsData(), &c.leads());
    }
    // A fresh sheet has no two-resistor rows: marking everything edited
    // skips them.
    c.sheet.setAllModified();
    for (const CompactComponentData* p : parts)
        EXPECT_TRUE(p->isAllModified());
    EXPECT_EQ(c.model().junctionPower.getState(), StateEdited);
}

TEST(CompactComponentDataSet, CreateNewGivesDefaultsWithTheSameHost)
{
    CompactSheet c;
    c.general(true);
    // Differs from the default 0.1 on purpose: the new sheet must show 0.1 again, which proves
    // that only the host is handed on and not the values.
    c.body().bodyLengthX0.initialise(0.5);
    std::unique_ptr<DataSet> fresh(c.sheet.createNew());
    auto* other = dynamic_cast<CompactComponentDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getModelData().getAttributeNotifier(), &c.host);
    EXPECT_EQ(other->getModelData().modelType.getStoredValue(), 0u);
    EXPECT_DOUBLE_EQ(other->getBodyData().bodyLengthX0.getStoredValue(), 0.1);
    EXPECT_FALSE(other->isAllModified());
}

TEST(CompactComponentDataSet, RefreshEnablesTheGroupOfThePackage)
{
    struct Case {
        unsigned model;
        unsigned package;
        bool leads;
        bool balls;
        bool generalTable;
    } cases[] = {
        {0, 0, false, false, false}, {0, 1, false, false, false}, {1, 0, false, true, true},
        {1, 1, true, false, true},   {7, 1, true, false, true},   {1, 9, false, true, true},
    };
    for (const Case& k : cases) {
        CompactSheet c;
        c.model().modelType.initialise(k.model);
        c.model().packageType.initialise(k.package);
        c.sheet.refreshDependentProperties();
        EXPECT_EQ(c.sheet.getLeadsGroup().isEnabled(), k.leads) << k.model << "/" << k.package;
        EXPECT_EQ(c.sheet.getBallsPinsGroup().isEnabled(), k.balls) << k.model << "/" << k.package;
        EXPECT_EQ(c.network().generalResistanceTable.isEnabled(), k.generalTable);
        EXPECT_EQ(c.network().twoRResistanceTable.isEnabled(), !k.generalTable);
        // The members keep their own states.
        EXPECT_TRUE(c.leads().leadsInterconnect.isEnabled());
    }
}

TEST(CompactComponentModelData, FreshTwoResistorModelOpensOnlyThePower)
{
    CompactSheet c;
    // Both start at 9, so reading 0 afterwards shows that the refresh wrote them.
    unsigned package = 9;
    unsigned model = 9;
    c.model().refreshDependentProperties(package, model);
    EXPECT_EQ(package, 0u);
    EXPECT_EQ(model, 0u);
    EXPECT_TRUE(c.model().junctionPower.isEnabled());
    EXPECT_TRUE(c.model().radiationOn.isEnabled());
    // The element type is spelled out because the addresses are of different property types, from
    // which a plain braced list could not deduce one.
    for (Property* p : std::initializer_list<Property*>{&c.model().packageType, &c.model().topStyle,
                                                        &c.model().underfillMaterial, &c.model().standoffThickness,
                                                        &c.sheet.powerUnit, &c.model().junctionPowerTable,
                                                        &c.model().displayedJunction})
        EXPECT_FALSE(p->isEnabled()) << p->getName();
    EXPECT_TRUE(c.model().displayedJunction.getState() == StateUnset);
}

TEST(CompactComponentModelData, UnderfillBoundsTheStandoffByTwoLayers)
{
    CompactSheet c;
    c.general(false);
    unsigned package = 0;
    unsigned model = 0;
    c.model().refreshDependentProperties(package, model);
    EXPECT_EQ(model, 1u);
    // Without an underfill the thickness is closed and its maximum is FLT_MAX, which is as good as
    // no bound. Attaching the material and refreshing opens it with a maximum of 0.1; both 0.0 and
    // 0.1 belong to the range.
    EXPECT_FALSE(c.model().standoffThickness.isEnabled());
    EXPECT_DOUBLE_EQ(maximumOf(c.model().standoffThickness), static_cast<double>(FLT_MAX));

    c.attachUnderfill();
    c.model().refreshDependentProperties(package, model);
    EXPECT_TRUE(c.model().standoffThickness.isEnabled());
    EXPECT_DOUBLE_EQ(maximumOf(c.model().standoffThickness), 0.1);
    EXPECT_TRUE(accepts(c.model().standoffThickness, 0.1));
    EXPECT_FALSE(accepts(c.model().standoffThickness, 0.11));
    EXPECT_FALSE(accepts(c.model().standoffThickness, -0.01));
    EXPECT_TRUE(accepts(c.model().standoffThickness, 0.0));
    EXPECT_FALSE(accepts(c.model().junctionPower, -1.0));

    // Layers that are not numbers bound nothing rather than everything.
    c.body().middleLayerThicknessZ0.initialise(std::numeric_limits<double>::quiet_NaN());
    c.model().refreshDependentProperties(package, model);
    EXPECT_TRUE(accepts(c.model().standoffThickness, 5.0));
}

TEST(CompactComponentModelData, JunctionRowsKeepEveryRowNodeAndPower)
{
    CompactSheet c;
    CountingProvider provider;
    std::vector<CCJunctionPowerRow> rows;
    // Node numbers start at 1 and powers rise by 0.5. The row at index 3 is then replaced by one
    // without a node, to show that it survives the round trip as well.
    for (std::uint64_t i = 0; i < 25; ++i)
        rows.emplace_back(i + 1, 0.5 * static_cast<double>(i));
    rows[3] = CCJunctionPowerRow(CCJunctionPowerRow::kNoNode, 2.0);
    c.model().setJunctionPowerRows(rows, &provider);
    TableProperty& table = c.model().junctionPowerTable;
    EXPECT_EQ(table.getNumberOfRows(), 25u);
    // The maximum of 20 does not cut off rows that are set from data: all 25 stay.
    EXPECT_EQ(table.getMaximumRowCount(), 20u);
    EXPECT_EQ(table.getState(), StateSet);
    // Setting the rows must not ask the provider anything, however many rows there are.
    EXPECT_EQ(provider.queries, 0);
    // The flag of the first cell tells a row with a node from one without: row 3 has none, row 4
    // does.
    EXPECT_FALSE((*table.getRow(3))[0]->getFlag());
    EXPECT_TRUE((*table.getRow(4))[0]->getFlag());

    std::vector<CCJunctionPowerRow> back;
    c.model().getJunctionPowerRows(back);
    ASSERT_EQ(back.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back[i].getNode(), rows[i].getNode());
        EXPECT_DOUBLE_EQ(back[i].getPower(), rows[i].getPower());
    }

    // No rows at all, and a null provider, are fine.
    c.model().setJunctionPowerRows({}, nullptr);
    // Emptied by hand, so the check below does not depend on whether reading clears the vector
    // first.
    back.clear();
    c.model().getJunctionPowerRows(back);
    EXPECT_TRUE(back.empty());
}

TEST(CompactComponentModelData, AppendedRowRecordsTheInverseUntilThePartRecordsTheAddition)
{
    CompactSheet c;
    c.model().appendJunctionPowerRow(nullptr);
    TableProperty& table = c.model().junctionPowerTable;
    ASSERT_EQ(table.getNumberOfRows(), 1u);
    std::vector<CCJunctionPowerRow> back;
    c.model().getJunctionPowerRows(back);
    // An appended row starts with node 1 and no power.
    EXPECT_EQ(back[0].getNode(), 1u);
    EXPECT_DOUBLE_EQ(back[0].getPower(), 0.0);
    TableRow* row = nullptr;
    // Starts at 9, so that an index of 0 shows it was written.
    std::uint64_t index = 9;
    unsigned kind = 0;
    ASSERT_TRUE(c.model().getJunctionTableEdit(row, index, kind));
    // After appending, the recorded edit is the one that undoes it: remove row 0. Recording the
    // addition replaces this with RowAdded, pointing at the row itself.
    EXPECT_EQ(kind, RowRemoved);
    EXPECT_EQ(index, 0u);
    c.model().recordLastJunctionRowAdded();
    ASSERT_TRUE(c.model().getJunctionTableEdit(row, index, kind));
    EXPECT_EQ(kind, RowAdded);
    EXPECT_EQ(row, table.getRow(0));
    EXPECT_TRUE(table.isRowSelected(0));
}

TEST(CompactComponentModelData, ReplacingRecordsOnlyAnEditOfARowThatExists)
{
    CompactSheet c;
    const std::vector<CCJunctionPowerRow> rows = {{1, 1.0}, {2, 2.0}};
    // Index 1 is the last of two rows, so the edit is recorded as a change of that row.
    EXPECT_TRUE(c.model().replaceJunctionPowerRows(rows, nullptr, 1, false));
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    ASSERT_TRUE(c.model().getJunctionTableEdit(row, index, kind));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(kind, RowChanged);

    CompactSheet d;
    // 2 is the first index past the end, and the largest 64-bit value would wrap to 0 if one were
    // added to it. Both must return false and queue no edit, leaving the table as set rather than
    // edited. The sheet is shared by both passes, so a leftover from the first would show in the
    // second.
    for (std::uint64_t past : {std::uint64_t(2), ~std::uint64_t(0)}) {
        EXPECT_FALSE(d.model().replaceJunctionPowerRows(rows, nullptr, past, true));
        EXPECT_EQ(d.model().junctionPowerTable.getState(), StateSet);
        EXPECT_FALSE(d.model().getJunctionTableEdit(row, index, kind));
        EXPECT_EQ(d.model().junctionPowerTable.getQueuedEditCount(), 0u);
    }
}

TEST(CompactComponentDataSet, ScalingMultipliesTheJunctionRowsOnly)
{
    CompactSheet c;
    c.model().setJunctionPowerRows({{1, 1.0}, {2, 3.0}}, nullptr);
    c.model().junctionPower.initialise(1.0);
    // Called through the interface, as code that knows only scalable data sets would do it.
    PowerScalableDataSet& scalable = c.sheet;
    scalable.scalePower(2.0);
    std::vector<CCJunctionPowerRow> back;
    c.model().getJunctionPowerRows(back);
    EXPECT_DOUBLE_EQ(back[0].getPower(), 2.0);
    EXPECT_DOUBLE_EQ(back[1].getPower(), 6.0);
    // Cell 1 of a row holds the power. Scaling marks both the cell and the table as edited, while
    // the single junction power keeps its value and its state.
    EXPECT_EQ((*c.model().junctionPowerTable.getRow(1))[1]->getState(), StateEdited);
    EXPECT_EQ(c.model().junctionPowerTable.getState(), StateEdited);
    EXPECT_DOUBLE_EQ(c.model().junctionPower.getStoredValue(), 1.0);
    EXPECT_EQ(c.model().junctionPower.getState(), StateSet);

    // Factors that would give powers below zero or no number change nothing.
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       1e308}) {
        CompactSheet d;
        d.model().setJunctionPowerRows({{1, 1.0}, {2, 3.0}}, nullptr);
        EXPECT_FALSE(d.model().scalePower(bad)) << bad;
        back.clear();
        d.model().getJunctionPowerRows(back);
        EXPECT_DOUBLE_EQ(back[1].getPower(), 3.0);
        EXPECT_EQ(d.model().junctionPowerTable.getState(), StateSet);
    }
    CompactSheet zero;
    zero.model().setJunctionPowerRows({{1, 1.0}}, nullptr);
    // Zero is a valid factor, because it gives powers of zero and not below.
    EXPECT_TRUE(zero.model().scalePower(0.0));
}

TEST(CompactComponentDataSet, FindListHoldsModelBodyAndBallEntries)
{
    HostNotifier host;
    FindList find;
    CompactComponentDataSet::getFindPropertyList(find.list, &host);
    // Seven model entries, seven of the body and four of the balls; leads and network have none.
    // Some names differ from those on the sheet, such as findTopCoreWidthY0.
    const std::vector<std::string> keys = {"packageType",        "topStyle",
                                           "modelType",          "radiationOn",
                                           "junctionPower",      "standoffThickness",
                                           "underfillMaterial",  "bodyLengthX0",
                                           "bodyWidthY0",        "totalBodyThicknessZ0",
                                           "topCoreLengthX0",    "findTopCoreWidthY0",
                                           "bottomCoreLengthX0", "findBottomCoreWidthY0",
                                           "verboseStandoffAreaInnerBallsPins",
                                           "verboseStandoffAreaOuterBallsPins",
                                           "verboseInterconnectInnerBallsPins",
                                           "verboseInterconnectOuterBallsPins"};
    EXPECT_EQ(find.keys(), keys);
    EXPECT_EQ(find.byId(165)->getName(), "findTopCoreWidthY0");
    auto* area = dynamic_cast<NumericValue<double>*>(find.byId(170));
    ASSERT_NE(area, nullptr);
    // Both lists are alive when compared, so equal addresses mean that the entries share one unit
    // link.
    FindList second;
    CompactComponentDataSet::getFindPropertyList(second.list, &host);
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(second.byId(170))->getUnitProxy(), area->getUnitProxy());
}

TEST(CompactComponentDataSet, MergeKeepsTheTwoResistorTableAndDropsTheGeneralOne)
{
    CompactSheet a;
    CompactSheet b;
    for (CompactSheet* s : {&a, &b}) {
        s->network().setTwoResistorValues(0.5, 2.0);
        s->network().setGeneralRows({CCResistanceRow(1, 2, 3.0)}, nullptr, nullptr, 6);
        s->model().setJunctionPowerRows({{1, 1.0}}, nullptr);
    }
    // Only the second resistance now differs, 2.0 against 4.0. The merge marks that cell alone as
    // differing and leaves the equal 0.5 as set. The general table becomes invalid even though
    // both sheets hold the same row.
    b.network().setTwoResistorValues(0.5, 4.0);
    a.sheet.merge(&b.sheet);
    EXPECT_TRUE(a.network().twoRResistanceTable.isValid());
    EXPECT_FALSE(a.network().generalResistanceTable.isValid());
    EXPECT_TRUE(a.model().junctionPowerTable.isValid());
    TableRow* bottom = a.network().twoRResistanceTable.getRow(1);
    EXPECT_EQ((*bottom)[2]->getState(), StateDiffer);
    EXPECT_EQ((*a.network().twoRResistanceTable.getRow(0))[2]->getState(), StateSet);
}
