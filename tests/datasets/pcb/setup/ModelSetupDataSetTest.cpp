/*
 * Checks a container data set that owns seven member sheets, shows their properties on one tab and
 * passes lookups, flags, merges and resets on to them. The container has no properties of its own,
 * so the tests reach them through getMembers(), where a member's index also serves as its
 * identity. Two of the tests build a map from property to member index and compare the container's
 * answers with it. The last test needs no container: it covers the static find list, whose
 * properties the caller has to delete.
 */
#include "tests/datasets/setup/SetupHost.h"

#include "datasets/object/ModelSetupDataSet.h"
#include "datasets/setup/AuxiliaryVariablesDataSet.h"
#include "datasets/setup/GlobalDataSet.h"
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/setup/TurbulenceDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "properties/Group.h"
#include "properties/PropertySheet.h"

#include <map>
#include <set>

using namespace qardata;

namespace {
using ModelSetupContainer = SetupSheetTest;

// Turns the out-parameter call into a return value that a range-for can use. The pointers are
// borrowed from the data set, so callers here do not delete them.
std::vector<Property*> propertiesOf(const DataSet& d)
{
    std::vector<Property*> all;
    d.getProperties(all);
    return all;
}
} // namespace

TEST_F(ModelSetupContainer, OwnsSevenMembersInOrderAndHandsOnItsPointers)
{
    SetupHost host;
    SetupObserver observer;
    ModelSetupDataSet c(&host, &observer);
    ASSERT_EQ(c.getMembers().size(), 7u);
    // Ties each getter to its position. The other tests use the bare indexes, for example 4 for
    // the solar sheet and 6 for the visibility sheet.
    const DataSet* order[] = {c.getModelDataSet(),  c.getGravityDataSet(), c.getTurbulenceDataSet(),
                              c.getGlobalDataSet(), c.getSolarDataSet(),   c.getAuxiliaryVariablesDataSet(),
                              c.getVisibilityDataSet()};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(c.getMembers()[i].get(), order[i]);
    EXPECT_EQ(c.getModelDataSet()->getContext(), &observer);
    EXPECT_EQ(c.getModelDataSet()->getAttributeNotifier(), &host);
    EXPECT_EQ(c.getNoteDataSet(), nullptr);
    EXPECT_EQ(c.getNestedDataSet(), nullptr);
    // Members hold the properties and the container reports none itself, so code that wants them
    // has to walk the members.
    EXPECT_TRUE(propertiesOf(c).empty());

    // createNew() hands over ownership through a raw pointer. The new container shares the host
    // and the observer but must build its own members.
    std::unique_ptr<DataSet> fresh(c.createNew());
    auto* other = dynamic_cast<ModelSetupDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getModelDataSet()->getContext(), &observer);
    EXPECT_EQ(other->getModelDataSet()->getAttributeNotifier(), &host);
    EXPECT_NE(other->getModelDataSet(), c.getModelDataSet());

    // Neither pointer is needed.
    ModelSetupDataSet bare(nullptr, nullptr);
    PropertySheet sheet;
    bare.fillPropertySheet(&sheet);
    EXPECT_EQ(sheet.getGroups().size(), 1u);
}

TEST_F(ModelSetupContainer, OneTabWithTheSharedSheetsInOrder)
{
    SetupHost host;
    ModelSetupDataSet c(&host, nullptr);
    PropertySheet sheet;
    c.fillPropertySheet(&sheet);
    ASSERT_EQ(sheet.getGroups().size(), 1u);
    auto* tab = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getName(), "UNSEEN_STRING");
    EXPECT_EQ(tab->getTitle(), "ModelSetup");
    const std::size_t count = tab->getMembers().size();
    EXPECT_GT(count, 0u);

    // Which sheet each member of the tab comes from, in order: the model's
    // first block opens the tab, the auxiliary variables close it.
    std::map<const Property*, int> owner;
    // Keyed by address, so a property on the tab is matched by identity and not by name or id.
    for (int i = 0; i < 7; ++i)
        for (Property* p : propertiesOf(*c.getMembers()[i]))
            owner.emplace(p, i);
    // Runs of one member collapse into a single entry: owners 0, 0, 1, 1, 0 give 0, 1, 0. Entries
    // on the tab that belong to no member are skipped.
    std::vector<int> sequence;
    for (Property* p : tab->getMembers()) {
        auto found = owner.find(p);
        if (found != owner.end() && (sequence.empty() || sequence.back() != found->second))
            sequence.push_back(found->second);
    }
    ASSERT_FALSE(sequence.empty());
    EXPECT_EQ(sequence.front(), 0);
    // The solar and visibility sheets (4 and 6) must put nothing on this tab, although the
    // container owns them.
    for (int member : sequence)
        EXPECT_TRUE(member != 4 && member != 6) << member;

    // A refill does not pile the members up.
    PropertySheet again;
    // The refill goes into another sheet, but the count is read from the first tab, which must not
    // have grown.
    c.fillPropertySheet(&again);
    EXPECT_EQ(tab->getMembers().size(), count);
}

TEST_F(ModelSetupContainer, LookupAndSheetWideOperationsReachTheMembers)
{
    SetupHost host;
    ModelSetupDataSet c(&host, nullptr);
    std::map<unsigned, int> firstOwner;
    // Members may share an id. emplace keeps the first entry, so the map names the lowest member
    // index, and the container's lookup must answer from that same member.
    for (int i = 0; i < 7; ++i)
        for (Property* p : propertiesOf(*c.getMembers()[i]))
            firstOwner.emplace(p->getId(), i);
    ASSERT_FALSE(firstOwner.empty());
    for (const auto& entry : firstOwner)
        EXPECT_EQ(c.getProperty(entry.first), c.getMembers()[entry.second]->getProperty(entry.first)) << entry.first;
    EXPECT_EQ(c.getProperty(0xFFFFFFFFu), nullptr);

    c.setAllPropertyFlags(true);
    for (const auto& member : c.getMembers())
        for (Property* p : propertiesOf(*member))
            EXPECT_TRUE(p->getFlag()) << p->getName();

    // Gives the members' properties a known state first, so that a change made by setAllModified()
    // would show.
    for (const auto& member : c.getMembers())
        for (Property* p : propertiesOf(*member))
            p->setState(StateSet);
    // The container's own map is empty: marking it all edited leaves the
    // members as they were.
    c.setAllModified();
    for (const auto& member : c.getMembers())
        for (Property* p : propertiesOf(*member))
            EXPECT_EQ(p->getState(), StateSet) << p->getName();
    ModelSetupDataSet other(&host, nullptr);
    c.merge(&other);
    for (const auto& member : c.getMembers())
        for (Property* p : propertiesOf(*member))
            EXPECT_TRUE(p->isValid()) << p->getName();

    c.resetAllStates();
    for (const auto& member : c.getMembers())
        for (Property* p : propertiesOf(*member))
            // A group carries no value of its own to reset.
            if (p->isValid() && !dynamic_cast<Group*>(p)) {
                EXPECT_EQ(p->getState(), StateUnset) << p->getName();
            }
}

TEST_F(ModelSetupContainer, FindListIsGravityThenSolar)
{
    std::vector<Property*> gravity;
    GravityDataSet::getFindPropertyList(gravity);
    std::vector<Property*> solar;
    SolarDataSet::getFindPropertyList(solar);
    std::vector<Property*> both;
    ModelSetupDataSet::getFindPropertyList(both);
    ASSERT_EQ(both.size(), gravity.size() + solar.size());
    // The index runs through gravity first and then solar: with three gravity entries, both[3] is
    // compared with solar[0].
    for (std::size_t i = 0; i < both.size(); ++i) {
        const Property* expected = i < gravity.size() ? gravity[i] : solar[i - gravity.size()];
        EXPECT_EQ(both[i]->getName(), expected->getName());
        EXPECT_EQ(both[i]->getId(), expected->getId());
    }
    // Each call made its own objects, so the three lists share no pointers and can all be deleted.
    for (auto* list : {&gravity, &solar, &both})
        for (Property* p : *list)
            delete p;
}
