/*
 * Checks GenObjSizeDataSet alone and through a small subclass: the order in which a sheet is
 * filled, the ids that lead to the size members and their unit, what createNew carries over, and
 * the criteria offered for finding. Each test builds its own data set, fills or queries it, and
 * reads the result back with the SheetProbe helpers. The construction group belongs to the data
 * set and outlives a single fill, so a test that fills again clears the group's members first. The
 * last test also resets criteria units, which are shared beyond one find list.
 */
#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/SheetRows.h"
#include "datasets/object/GenObjSizeDataSet.h"
#include "properties/NumericValue.h"

#include <gtest/gtest.h>

using namespace qardata;

namespace {
// A kind that pushes a group of its own through the hook.
class WithExtraGroup : public GenObjSizeDataSet {
public:
    WithExtraGroup() : GenObjSizeDataSet(nullptr, "Kind"), extra("extra", "Kind", 1) {}
    // The destructor body runs before the member group and the base are destroyed, so the group
    // lets go of its members while the whole object still exists.
    ~WithExtraGroup() override { extra.clearMembers(); }
    // The sheet receives a pointer to a member of this object, so the object has to stay alive as
    // long as the sheet's groups are read.
    void refreshDependentProperties(PropertySheet& sheet) override { sheet.addGroup(&extra); }
    LogicalGroup extra;
};
} // namespace

TEST(GenObjSizeDataSet, SheetShowsTheConstructionGroupFirst)
{
    HostNotifier host;
    GenObjSizeDataSet s(&host, "Enclosure");
    PropertySheet sheet;
    // Starts from an empty group, so that the member count below reflects this fill alone.
    s.getConstructionGroup().clearMembers();
    s.fillPropertySheet(&sheet);
    const std::vector<std::string> want = {"constructionData", "location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), want);
    auto* construction = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(construction->getTitle(), "Enclosure");
    EXPECT_EQ(construction->getKind(), 1u);
    // The construction size enters the group as one compound member, not as three separate axis
    // values.
    ASSERT_EQ(construction->getMembers().size(), 1u);
    EXPECT_EQ(construction->getMembers()[0], &s.constructionSize);

    // An invalid construction size is left out.
    PropertySheet again;
    s.getConstructionGroup().clearMembers();
    // Validity decides whether the property is listed. The group itself stays first on the sheet,
    // just empty.
    s.constructionSize.setValid(false);
    s.fillPropertySheet(&again);
    EXPECT_TRUE(again.getGroups()[0]->getMembers().empty());
}

TEST(GenObjSizeDataSet, HookGroupsFollowTheConstructionGroup)
{
    // Declared before the sheet, so it is destroyed after it; the sheet holds a pointer to its
    // extra group.
    WithExtraGroup s;
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    // The extra group lands between the construction group and the common groups, which fixes the
    // point in the fill at which the hook takes effect.
    const std::vector<std::string> want = {"constructionData", "extra", "location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), want);
    // A fill without a sheet still runs without touching one.
    s.getConstructionGroup().clearMembers();
    s.fillPropertySheet(nullptr);
}

TEST(GenObjSizeDataSet, IdsLimitsAndOwnUnit)
{
    GenObjSizeDataSet s(nullptr, "TEC");
    EXPECT_EQ(s.getProperty(147), &s.sizeLengthUnit);
    EXPECT_EQ(s.sizeLengthUnit.getName(), "sizeLengthUnit");
    EXPECT_EQ(s.getProperty(143), &s.constructionSize);
    const char* keys[] = {"sizeX0", "sizeY0", "sizeZ0"};
    // The axis ids follow the member index: member 0 is id 144 and member 2 is id 146. Lookup must
    // yield the very same object as getMember, not a copy.
    for (unsigned i = 0; i < 3; ++i) {
        Property* p = s.getProperty(144 + i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getName(), keys[i]);
        EXPECT_EQ(p, s.constructionSize.getMember(i));
        EXPECT_EQ(p->getState(), StateUnset);
    }
    const auto& limits = s.constructionSize.getMember(0)->getLimits();
    // check returns 0 for a value within limits, 1 for one too low and 2 for one too high. Zero is
    // refused at the lower end, while 1e15 itself is still allowed.
    EXPECT_EQ(limits.check(0.0), 1u);
    EXPECT_EQ(limits.check(1e15), 0u);
    EXPECT_EQ(limits.check(1.1e15), 2u);

    // The construction size and the placement are shown in separate units.
    s.constructionSize.getMember(0)->initialise(1.0);
    s.position.getMember(0)->initialise(1.0);
    // Both values were initialised to 1.0, so after this switch a changed reading for the size and
    // an unchanged one for the position show that they do not share a unit.
    s.sizeLengthUnit.setValue(1u); // any unit other than the metre
    double x0 = 0, px = 0;
    ASSERT_TRUE(s.constructionSize.getMember(0)->getValue(x0));
    ASSERT_TRUE(s.position.getMember(0)->getValue(px));
    EXPECT_NE(x0, 1.0);
    EXPECT_DOUBLE_EQ(px, 1.0);
}

TEST(GenObjSizeDataSet, CreateNewKeepsTheTitleAndNotifier)
{
    HostNotifier host;
    GenObjSizeDataSet s(&host, "Die");
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* copy = dynamic_cast<GenObjSizeDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getConstructionGroup().getTitle(), "Die");
    EXPECT_EQ(copy->getAttachments().getAttributeNotifier(), &host);
}

TEST(GenObjSizeDataSet, FindCriteriaUseALengthUnitApartFromThePlacements)
{
    {
        // The inner scope deletes the criteria before the shared units are reset below.
        FindList find;
        GenObjSizeDataSet::getFindPropertyList(find.list);
        const std::vector<std::string> want = {"findSizeX0", "findSizeY0", "findSizeZ0"};
        EXPECT_EQ(find.keys(), want);
        EXPECT_EQ(find.list[0]->getId(), 144u);
        EXPECT_EQ(find.list[2]->getId(), 146u);
        auto* x0 = dynamic_cast<NumericValue<double>*>(find.list[0]);
        ASSERT_NE(x0, nullptr);
        ASSERT_NE(x0->getUnitProxy(), nullptr);
        EXPECT_EQ(x0->getUnitProxy(), rows::criteriaProxy<LengthUnit>());
        FindList location;
        LocationDataSet::buildFindPropertyList(location.list, nullptr);
        auto* sizeX = dynamic_cast<NumericValue<double>*>(location.byId(134));
        ASSERT_NE(sizeX, nullptr);
        // The units are compared rather than the proxies, since two different proxies could still
        // lead to one unit.
        EXPECT_NE(sizeX->getUnitProxy()->getUnit(), x0->getUnitProxy()->getUnit());
    }
    // This test touched the size criteria as well as the placement criteria, so both kinds of
    // shared state are put back for the tests that follow.
    rows::testing::resetCriteriaUnits();
    qardata::testing::resetLocationFindUnit();
    qardata::testing::resetOccupancyCriterion();
}
