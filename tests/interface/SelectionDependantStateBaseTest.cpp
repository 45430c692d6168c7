/*
 * Checks that the holder of the current selection's data set owns that data set and keeps the
 * property sheet in step with it. A counting data set reports its fills and its destruction, so
 * the tests can see when the holder refills and when it deletes. The sheet lists groups that live
 * inside the data set, so its entries have to go before or together with the data set.
 */
#include "interface/SelectionDependantStateBase.h"

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Value.h"

#include <gtest/gtest.h>

using namespace qardata;
using qarcoreinterface::SelectionDependantStateBase;

namespace {

// A one-tab data set that counts its fills and its destruction.
class CountingDataSet : public DataSet {
public:
    // The counter belongs to the test and is held by reference, so it can still be read after the
    // data set is gone.
    CountingDataSet(int& deaths) : deaths(deaths) { addProperty(1, &value); }
    ~CountingDataSet() override { ++deaths; }
    void fillPropertySheet(PropertySheet* sheet) override {
        ++fills;
        // Clearing first keeps the value from being listed twice in the tab when the sheet is
        // filled again.
        tab.clearMembers();
        tab.addMember(&value);
        // The sheet receives a pointer to a member of this object, which dangles once the data set
        // is destroyed unless the holder empties the sheet.
        sheet->addGroup(&tab);
    }
    DataSet* createNew() override { return new CountingDataSet(deaths); }

    int& deaths;
    int fills = 0;
    Value<int> value{"value", 3, 0, 0};
    LogicalGroup tab{"tab", "Object", 1};
};

} // namespace

TEST(SelectionDependantStateBase, SheetIsUnchangedWhileNoDataSetIsHeld) {
    SelectionDependantStateBase holder;
    EXPECT_EQ(nullptr, holder.getDataSet());
    PropertySheet* sheet = holder.getPropertySheet();
    ASSERT_NE(nullptr, sheet);
    EXPECT_TRUE(sheet->getGroups().empty());
}

TEST(SelectionDependantStateBase, EveryRequestRefillsTheSheet) {
    int deaths = 0;
    SelectionDependantStateBase holder;
    auto* d = new CountingDataSet(deaths);
    holder.setDataSet(d);
    EXPECT_EQ(1u, holder.getPropertySheet()->getGroups().size());
    // The second request fills again but still finds one group, so the sheet is emptied before
    // each fill.
    EXPECT_EQ(1u, holder.getPropertySheet()->getGroups().size());
    EXPECT_EQ(2, d->fills);
}

TEST(SelectionDependantStateBase, ReplacingDestroysTheOldDataSetAndItsSheetEntries) {
    int deaths = 0;
    {
        SelectionDependantStateBase holder;
        holder.setDataSet(new CountingDataSet(deaths));
        holder.getPropertySheet();
        auto* second = new CountingDataSet(deaths);
        // The holder took over the first data set and deletes it here, which is why the test has
        // no delete of its own.
        holder.setDataSet(second);
        EXPECT_EQ(1, deaths);
        EXPECT_EQ(second, holder.getDataSet());
        // Handing back the data set already held must not destroy it.
        holder.setDataSet(second);
        EXPECT_EQ(1, deaths);
        holder.setDataSet(nullptr);
        EXPECT_EQ(2, deaths);
        // No group of a destroyed data set may stay listed.
        EXPECT_TRUE(holder.getPropertySheet()->getGroups().empty());
        holder.setDataSet(new CountingDataSet(deaths));
    }
    EXPECT_EQ(3, deaths);
}
