/*
 * Runs the heat pipe, source cuboid and monitor point sheets through the same steps: build a
 * sheet, fill a property sheet from it, and compare groups, members and ids. Filling reads the
 * current validity of each property, so a test that switches one off fills a new property sheet to
 * see the effect. The source cuboid also adds its side choice to a group owned by its attachments,
 * which makes repeated fills and an otherwise empty group special cases. The monitor point carries
 * raw entries that it must not own.
 */
#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/SheetRows.h"
#include "datasets/object/HeatPipeDataSet.h"
#include "datasets/object/MonitorPointDataSet.h"
#include "datasets/object/SourceCuboidDataSet.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {
// The attachments a source cuboid leaves shown.
void hideSolidAttachments(AttachmentDataSet& a)
{
    // The grid constraint attachment is left alone; a test that needs an empty attachments group
    // switches it off itself.
    a.invalidateSurfaceAttachment();
    a.invalidateSurfaceExchangeAttachment();
    a.invalidateThermalAttachment();
    a.invalidateRadiationAttachment();
    a.invalidateMaterialAttachment();
}
} // namespace

TEST(HeatPipeDataSet, SheetIdsAndBounds)
{
    HeatPipeDataSet s(nullptr);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    expectConstructionTabFirst(sheet, "HeatPipe", {"effectiveThermalResistance", "maximumHeatFlow"});
    // Each unit has the id right after its value: 143 and 144 for the resistance, 145 and 146 for
    // the heat flow.
    EXPECT_EQ(s.getProperty(144), &s.resistanceUnit);
    EXPECT_EQ(s.getProperty(146), &s.powerUnit);
    EXPECT_EQ(s.getProperty(143), &s.effectiveThermalResistance);
    EXPECT_EQ(s.getProperty(145), &s.maximumHeatFlow);
    // check returns 1 for a value that is too low and 0 for one that is accepted. Zero itself is
    // too low, so the bound is exclusive.
    for (NumericValue<double>* v : {&s.effectiveThermalResistance, &s.maximumHeatFlow}) {
        EXPECT_EQ(v->getLimits().check(0.0), 1u);
        EXPECT_EQ(v->getLimits().check(1e-6), 0u);
    }
    EXPECT_EQ(s.maximumHeatFlow.getUnitProxy()->getUnit(), &s.powerUnit);
    // Validity is read when a sheet is filled, so the group has to be filled again to shrink from
    // two rows to one.
    s.maximumHeatFlow.setValid(false);
    PropertySheet again;
    s.fillPropertySheet(&again);
    EXPECT_EQ(again.getGroups()[0]->getMembers().size(), 1u);
}

TEST(HeatPipeDataSet, CreateNewAndFindCriteria)
{
    HostNotifier host;
    HeatPipeDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    EXPECT_NE(dynamic_cast<HeatPipeDataSet*>(fresh.get()), nullptr);
    {
        // The inner block ends the list before the units are reset, because its numeric criteria
        // point at the shared unit proxies.
        FindList find;
        HeatPipeDataSet::getFindPropertyList(find.list);
        const std::vector<std::string> keys = {"effectiveThermalResistance", "maximumHeatFlow"};
        EXPECT_EQ(find.keys(), keys);
        EXPECT_EQ(find.list[1]->getId(), 145u);
        EXPECT_EQ(dynamic_cast<NumericValue<double>*>(find.list[1])->getUnitProxy(),
                  rows::criteriaProxy<PowerUnit>());
    }
    rows::testing::resetCriteriaUnits();
}

TEST(SourceCuboidDataSet, SideChoiceEndsTheAttachmentsGroup)
{
    HostNotifier host;
    SourceCuboidDataSet s(&host);
    hideSolidAttachments(s.getAttachments());
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    // The group belongs to the attachments and outlives a single fill. Adding the choice without
    // first checking for it would list it twice after this second call.
    s.fillPropertySheet(&sheet); // once per fill
    Group* attachments = s.getAttachments().getAttachmentsGroup();
    ASSERT_FALSE(attachments->getMembers().empty());
    EXPECT_EQ(attachments->getMembers().back(), &s.getApplySourceTo());
    unsigned count = 0;
    // Adds 1 for each member that is the side choice. The check on the last member alone would
    // miss an earlier duplicate.
    for (Property* p : attachments->getMembers())
        count += p == &s.getApplySourceTo();
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(s.getApplySourceTo().getStoredValue(), 0u); // lowSide
    EXPECT_EQ(s.getProperty(143), &s.getApplySourceTo());

    // The next fill must also take the choice out of the group, where the earlier fills had put
    // it.
    s.getApplySourceTo().setValid(false);
    PropertySheet without;
    s.fillPropertySheet(&without);
    for (Property* p : attachments->getMembers())
        EXPECT_NE(p, &s.getApplySourceTo());
}

TEST(SourceCuboidDataSet, SideChoiceIsShownWhenNoAttachmentIs)
{
    SourceCuboidDataSet s(nullptr);
    hideSolidAttachments(s.getAttachments());
    // With this one off as well, no attachment is left to fill the group; the side choice alone
    // keeps it on the sheet.
    s.getAttachments().invalidateGridConstraintAttachment();
    // Adds the "groups" entry that both expected lists contain.
    s.createGroupAttachmentDataSet();
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    const std::vector<std::string> groups = {"location", "attachments", "groups", "notes"};
    EXPECT_EQ(groupNames(sheet), groups);
    const std::vector<std::string> members = {"applySourceTo"};
    EXPECT_EQ(memberKeys(sheet.getGroups()[1]), members);

    // Without the choice the empty group stays off.
    s.getApplySourceTo().setValid(false);
    PropertySheet none;
    s.fillPropertySheet(&none);
    const std::vector<std::string> plain = {"location", "groups", "notes"};
    EXPECT_EQ(groupNames(none), plain);
}

TEST(SourceCuboidDataSet, EnablingModelCodesAndFindList)
{
    SourceCuboidDataSet s(nullptr);
    s.setApplySourceToEnabled(false);
    EXPECT_FALSE(s.getApplySourceTo().isEnabled());
    s.setApplySourceToEnabled(true);
    EXPECT_TRUE(s.getApplySourceTo().isEnabled());
    s.getApplySourceTo().modelInitialiseValue(1);
    EXPECT_EQ(s.getApplySourceTo().getStoredValue(), 1u);
    // Uses a second sheet because the first already holds 1. Code 7 matches no side, and the
    // choice reads as index 0.
    SourceCuboidDataSet other(nullptr);
    other.getApplySourceTo().modelInitialiseValue(7);
    EXPECT_EQ(other.getApplySourceTo().getStoredValue(), 0u);
    std::unique_ptr<DataSet> fresh(s.createNew());
    EXPECT_NE(dynamic_cast<SourceCuboidDataSet*>(fresh.get()), nullptr);
    FindList find;
    SourceCuboidDataSet::getFindPropertyList(find.list);
    ASSERT_EQ(find.list.size(), 1u);
    EXPECT_EQ(find.list[0]->getName(), "applySourceTo");
    EXPECT_EQ(find.list[0]->getId(), 143u);
}

TEST(MonitorPointDataSet, PlacementOnlyAndItsOwnNumbers)
{
    HostNotifier host;
    MonitorPointDataSet s(&host);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    const std::vector<std::string> groups = {"location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), groups);
    EXPECT_EQ(s.getValue(), 0u);
    EXPECT_TRUE(s.getEntries().empty());

    // Entries that name memory the host owns: the sheet never frees it.
    auto hostOwned = std::make_unique<int>(42);
    // An entry is an integer that may carry an address. The sheet stores the bits and must neither
    // follow nor free them; the plain 7 below is no address at all.
    s.setValue(reinterpret_cast<MonitorPointDataSet::Entry>(hostOwned.get()));
    s.getEntries().push_back(reinterpret_cast<MonitorPointDataSet::Entry>(hostOwned.get()));
    s.getEntries().push_back(7);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* copy = dynamic_cast<MonitorPointDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    // createNew gives an empty sheet: neither the value nor the entries come along.
    EXPECT_EQ(copy->getValue(), 0u);
    EXPECT_TRUE(copy->getEntries().empty());
    {
        // Destroys a sheet while it still holds the address. If its destructor freed the entry,
        // the read below would touch dead memory and hostOwned would free it a second time.
        auto doomed = std::make_unique<MonitorPointDataSet>(&host);
        doomed->getEntries().push_back(reinterpret_cast<MonitorPointDataSet::Entry>(hostOwned.get()));
    }
    EXPECT_EQ(*hostOwned, 42); // still the host's, still alive
}
