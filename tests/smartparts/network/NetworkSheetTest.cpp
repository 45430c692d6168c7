#include "NetworkFixture.h"

#include "model/attributes/PRJMaterialP.h"
#include "properties/NumericValue.h"
#include "properties/StringNodeNameProperty.h"

#include <cmath>

using namespace qardata;

namespace {

// The next sheet supplies the edits, the old one receives the values they replace, and the change
// record gathers the flags. The part should already have filled the sheets, so that only later
// edits count as changes.
void apply(GONetwork& part, SheetPair& sheets) { part.setData(&sheets.next, &sheets.old, sheets.change); }

} // namespace

TEST(GONetworkSheet, ATwoResistorBodyShowsItsTwoPartsAndTheirSum)
{
    GONetworkRecord r;
    r.twoRTopThickness = 0.002f;
    r.twoRBottomThickness = 0.001f;
    // This belongs to the general model. The sheet must show the two-resistor thickness of 0.002
    // in its place, and the edit below must leave it at 0.5.
    r.topLayerThicknessZ0 = 0.5f;
    GONetwork part(r, nullptr);
    SheetPair sheets;
    sheets.fill(part);
    CompactComponentBodyData& body = sheets.next.getBodyData();
    EXPECT_FLOAT_EQ(static_cast<float>(body.topLayerThicknessZ0.getStoredValue()), 0.002f);
    EXPECT_FLOAT_EQ(static_cast<float>(body.bottomLayerThicknessZ0.getStoredValue()), 0.001f);
    EXPECT_FLOAT_EQ(static_cast<float>(body.totalBodyThicknessZ0.getStoredValue()), 0.003f);
    EXPECT_FALSE(sheets.next.size.isValid());
    EXPECT_FALSE(sheets.next.collapse.isValid());

    body.totalBodyThicknessZ0.setValue(0.01);
    body.topLayerThicknessZ0.setValue(0.004);
    apply(part, sheets);
    EXPECT_FLOAT_EQ(part.getPackageRecord().twoRTopThickness, 0.004f);
    EXPECT_FLOAT_EQ(part.getPackageRecord().topLayerThicknessZ0, 0.5f);
    // The old sheet holds the float value widened to double, so the expected number is widened the
    // same way; a plain 0.002 would not compare equal.
    EXPECT_DOUBLE_EQ(sheets.old.getBodyData().topLayerThicknessZ0.getStoredValue(), static_cast<double>(0.002f));
    EXPECT_TRUE(sheets.change.isModelChanged());
}

TEST(GONetworkSheet, ChoicesOutsideTheirTablesShowTheFirstChoice)
{
    GONetworkRecord r = generalPackage(1);
    // Three is not among the choices for the number of lead nodes, and the values after it lie
    // outside their tables too. Each is shown as index 0 except the model type, where 2 appears as
    // the general model, index 1.
    r.numberOfLeadsNodes = 3;
    r.leadsInterconnect = 77;
    r.ballPinsCoverage = -2;
    r.topStyle = 5;
    r.modelType = 2;
    r.resistanceUnit = 1000;
    GONetwork part(r, nullptr);
    SheetPair sheets;
    sheets.fill(part);
    // The starting value of 99 shows that the call really writes the index.
    unsigned index = 99;
    ASSERT_TRUE(sheets.next.getLeadsData().numberOfLeadsNodes.getValue(index));
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(sheets.next.getLeadsData().leadsInterconnect.getStoredValue(), 0u);
    EXPECT_EQ(sheets.next.getBallsPinsData().ballPinsCoverage.getStoredValue(), 0u);
    EXPECT_EQ(sheets.next.getModelData().topStyle.getStoredValue(), 0u);
    EXPECT_EQ(sheets.next.getModelData().modelType.getStoredValue(), 1u);
    EXPECT_EQ(sheets.next.resistanceUnit.getStoredValue(), 0u);
}

TEST(GONetworkSheet, OnlyAUnitEditLeavesThePrimitivesInPlace)
{
    GONetwork part(generalPackage(), nullptr);
    part.expand();
    SheetPair sheets;
    sheets.fill(part);
    // Changing the unit only alters how values are shown, so it raises the values flag, not the
    // model flag, and the expanded primitives stay. The body length edited below changes the
    // shape, and the part is collapsed.
    sheets.next.resistanceUnit.setValue(1);
    apply(part, sheets);
    EXPECT_EQ(part.getPackageRecord().resistanceUnit, 1);
    EXPECT_TRUE(sheets.change.isValuesChanged());
    EXPECT_FALSE(sheets.change.isModelChanged());
    EXPECT_EQ(part.isExpanded(), 1u);

    SheetPair body;
    body.fill(part);
    body.next.getBodyData().bodyLengthX0.setValue(0.02);
    apply(part, body);
    EXPECT_EQ(part.isExpanded(), 0u);
}

TEST(GONetworkSheet, TheLaterOfTwoEditsOfOneFieldWins)
{
    GONetwork part(generalPackage(), nullptr);
    SheetPair sheets;
    sheets.fill(part);
    sheets.next.getBallsPinsData().interconnectTotalBallsPins.setValue(3.0);
    // Both properties write the same stored field. The inner value is set last here, yet the
    // total's 3.0 ends up in the record, so the order that counts is the one in which the sheet is
    // applied, not the one in which it is edited.
    sheets.next.getBallsPinsData().interconnectInnerBallsPins.setValue(2.0);
    apply(part, sheets);
    EXPECT_FLOAT_EQ(part.getPackageRecord().interconnectInner, 3.0f);
}

TEST(GONetworkSheet, AValueThatIsNotANumberIsNotTaken)
{
    GONetwork part(generalPackage(), nullptr);
    SheetPair sheets;
    sheets.fill(part);
    // The value is marked as modified, so the part itself has to refuse it. The length stays at
    // 0.01 and no model change is flagged.
    sheets.next.getBodyData().bodyLengthX0.setModifiedValue(std::nan(""));
    sheets.next.getNetworkData().setTopResistance(std::nan(""));
    apply(part, sheets);
    EXPECT_FLOAT_EQ(part.getPackageRecord().bodyLengthX0, 0.01f);
    EXPECT_EQ(part.getPackageRecord().junctionToCaseResistance, 0.0f);
    EXPECT_FALSE(sheets.change.isModelChanged());
}

TEST(GONetworkSheet, SwitchingToTheTwoResistorModelKeepsTheFirstJunction)
{
    auto part = partWithJunctions(generalPackage(), 3);
    SheetPair sheets;
    sheets.fill(*part);
    sheets.next.getModelData().modelType.setValue(0);
    apply(*part, sheets);
    EXPECT_EQ(part->getNodeCount(), 1u);
    EXPECT_EQ(part->getPackageRecord().modelType, 0);
    // The numbers are zero-based positions. Removing from the end, 2 and then 1, keeps the
    // remaining positions valid and leaves the first junction in place.
    EXPECT_EQ(sheets.host.calls, (std::vector<std::string>{"removed 2", "removed 1"}));
    EXPECT_TRUE(sheets.old.getModelData().rowsReplaced);
    // The old sheet keeps all three rows, which is what makes the undo below possible.
    EXPECT_EQ(sheets.old.getModelData().junctionPowerTable.getNumberOfRows(), 3u);
    EXPECT_TRUE(sheets.change.isPowerChanged());

    // Undoing the switch applies the old sheet: the general model and its
    // junctions come back whole.
    SheetPair undo;
    undo.fill(*part);
    qardata::DataChangeRecord change;
    // The old sheet now acts as the source of the edits, and a fresh pair collects what the undo
    // replaces.
    part->setData(&sheets.old, &undo.old, change);
    EXPECT_EQ(part->getPackageRecord().modelType, 1);
    EXPECT_EQ(part->getNodeCount(), 3u);
    EXPECT_TRUE(change.isChangeFlag21());

    GONetworkRecord twoR;
    GONetwork empty(twoR, nullptr);
    empty.setFromRecord(generalPackage(), nullptr);
    // Loading the general record brings a junction with it. Taking it away leaves a general part
    // with none, so the switch has nothing to remove and the host hears nothing.
    empty.removeNodeAt(0);
    SheetPair none;
    none.fill(empty);
    none.next.getModelData().modelType.setValue(0);
    apply(empty, none);
    EXPECT_TRUE(none.host.calls.empty());
}

TEST(GONetworkSheet, SwitchingToTheGeneralModelNumbersTheJunctionFromOne)
{
    GONetworkRecord twoR;
    GONetwork part(twoR, nullptr);
    // In the two-resistor model the junction may be numbered 0. The general model counts from 1,
    // so the switch replaces it with junction 1.
    part.setJunctionNodePower(0, 1.5f);
    SheetPair sheets;
    sheets.fill(part);
    sheets.next.getModelData().modelType.setValue(1);
    apply(part, sheets);
    NetworkJunctionPowerPair first;
    EXPECT_EQ(part.getNodeAt(first, 0).junction, 1);
    EXPECT_EQ(first.power, 1.5f);
    // The host sees a removal at position 0 and then an addition, and the 1.5 power is carried
    // over.
    EXPECT_EQ(sheets.host.calls, (std::vector<std::string>{"removed 0", "added 1 1.5"}));
}

TEST(GONetworkSheet, AJunctionPowerOnAPartWithoutJunctionsMakesJunctionOne)
{
    GONetworkRecord twoR;
    GONetwork part(twoR, nullptr);
    SheetPair sheets;
    sheets.fill(part);
    sheets.next.getModelData().junctionPower.setValue(2.0);
    apply(part, sheets);
    ASSERT_EQ(part.getNodeCount(), 1u);
    EXPECT_DOUBLE_EQ(part.getJunctionPower(), 2.0);
    // The host gets one power notice for junction 1 and no separate notice of its creation. The
    // old sheet records a previous power of zero.
    EXPECT_EQ(sheets.host.calls, (std::vector<std::string>{"power 1 2"}));
    EXPECT_DOUBLE_EQ(sheets.old.getModelData().junctionPower.getStoredValue(), 0.0);
}

TEST(GONetworkSheet, ARaisedCoreTakesTheHalfHeightLeads)
{
    GONetwork part(peripheralPackage(0, 1, 2), nullptr);
    part.addLink(linkBetween(7, 17, 1.0f));
    SheetPair sheets;
    sheets.fill(part);
    sheets.next.getModelData().topStyle.setValue(1);
    apply(part, sheets);
    EXPECT_EQ(part.getPackageRecord().topStyle, 1);
    // A raised core does not go with the full-height leads, kind 1, so the part turns them into
    // half-height, kind 0, without an edit of that field. The old sheet still records the 1, so an
    // undo can restore it.
    EXPECT_EQ(part.getPackageRecord().leadsInterconnect, 0);
    EXPECT_EQ(sheets.old.getLeadsData().leadsInterconnect.getStoredValue(), 1u);
    // Quad half-height leads under a raised core leave no package side.
    EXPECT_EQ(rowsOf(sheets.old.getNetworkData().resistanceRows), (std::vector<std::string>{"7-17 1"}));
    EXPECT_TRUE(linksOf(part).size() == 2u); // the two lead connections
}

TEST(GONetworkSheet, PackageAndNodeCountEditsPruneTheLinksTheyRemove)
{
    GONetworkRecord r = peripheralPackage(0, 0, 4, 2);
    auto part = partWithJunctions(r, 1);
    for (std::int64_t id : {8, 9, 12, 3})
        part->addLink(linkBetween(17, id, static_cast<float>(id)));
    SheetPair sheets;
    sheets.fill(*part);
    sheets.next.getModelData().packageType.setValue(0);
    // The value is an index into the choices, not a count: index 0 means one side node, as the
    // record shows after applying.
    sheets.next.getBallsPinsData().numberOfSideNodes.setValue(0);
    apply(*part, sheets);
    EXPECT_EQ(part->getPackageRecord().packageType, 0);
    EXPECT_EQ(part->getPackageRecord().numberOfSideNodes, 1);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"17-3 3"}));
    // The part starts with four lead connections and the four links added above, eight in all.
    // Becoming an area array removes the connections and the links to 9 and 12, and dropping the
    // second side node removes the link to 8. That makes seven rows and leaves 17-3.
    EXPECT_EQ(sheets.old.getNetworkData().resistanceRows.size(), 7u);
}

TEST(GONetworkSheet, TheUnderfillIsAttachedAndTheHostTold)
{
    GONetwork part(generalPackage(), nullptr);
    PRJMaterialP epoxy;
    SheetPair sheets;
    sheets.fill(part);
    sheets.next.getModelData().underfillMaterial.setAttachment(&epoxy);
    apply(part, sheets);
    EXPECT_EQ(part.getFillMaterial(), &epoxy);
    EXPECT_EQ(sheets.host.calls, (std::vector<std::string>{"attach"}));

    SheetPair clear;
    clear.fill(part);
    // An empty attachment counts as an edit and detaches the material. The old sheet keeps the
    // pointer to it, so the previous choice is not lost.
    clear.next.getModelData().underfillMaterial.setAttachment(nullptr);
    apply(part, clear);
    EXPECT_EQ(part.getFillMaterial(), nullptr);
    EXPECT_EQ(clear.host.calls, (std::vector<std::string>{"detach 2"}));
    EXPECT_EQ(clear.old.getModelData().underfillMaterial.getAttachment(), &epoxy);
}

TEST(GONetworkSheet, GeneralTableEditsReachTheNetworkThroughTheSheet)
{
    auto part = partWithJunctions(generalPackage(), 1);
    SheetPair sheets;
    sheets.fill(*part);
    TableProperty& table = sheets.next.getNetworkData().generalResistanceTable;
    // The part has no links, and the single row is a blank one to be filled in.
    ASSERT_EQ(table.getNumberOfRows(), 1u);
    TableRow& row = *table.getRow(0);
    // The cells are held by their base type, so each is cast to its own: two node names and then a
    // number.
    dynamic_cast<StringNodeNameProperty*>(row[0])->setNode(part.get(), 3);
    dynamic_cast<StringNodeNameProperty*>(row[1])->setNode(part.get(), 17);
    dynamic_cast<NumericValue<double>*>(row[2])->setValue(4.0);
    // The cells are edited directly, so the row has to be marked before the sheet is applied. With
    // both ends chosen it becomes a link at once and no pending row remains.
    table.markRowChanged(0);
    apply(*part, sheets);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 4"}));
    EXPECT_EQ(sheets.listener.calls, (std::vector<std::string>{"added 3-17 4"}));
    EXPECT_EQ(part->getPendingRow(), nullptr);

    // The two-resistor values keep their previous values in the old sheet.
    SheetPair twoR;
    twoR.fill(*part);
    twoR.next.getNetworkData().setTopResistance(1.5);
    apply(*part, twoR);
    EXPECT_FLOAT_EQ(part->getPackageRecord().junctionToCaseResistance, 1.5f);
    double previous = -1.0;
    // The old sheet returns the replaced resistance, 0, as a modified value; the start of -1 shows
    // that it was written.
    EXPECT_TRUE(twoR.old.getNetworkData().getModifiedTopResistance(previous));
    EXPECT_DOUBLE_EQ(previous, 0.0);
}

TEST(GONetworkSheet, APlainLocationSheetGetsOnlyTheCommonPart)
{
    GONetwork part(generalPackage(), nullptr);
    JunctionHost host;
    // This sheet has no package fields, so the part may fill and read only what every location
    // sheet shares. Using it as both the new and the old sheet must leave the body length alone.
    LocationDataSet location(&host);
    part.getData(&location);
    EXPECT_FALSE(location.size.isValid());
    qardata::DataChangeRecord change;
    part.setData(&location, &location, change);
    EXPECT_FLOAT_EQ(part.getPackageRecord().bodyLengthX0, 0.01f);
}
