/*
 * Tests the registry that maps ids to properties and the operations that run over it. Two small
 * data sets supply the properties: they register their members by id, and lookup, merging,
 * validity and flags then work through that registry, with lookup and flags also reaching a nested
 * data set. Merging walks two registries side by side, by position and not by id, and its result
 * is true as soon as one pair agrees. Tests fill the values first, because the states left by the
 * fill are what the merge changes.
 */
#include "properties/DataSet.h"

#include "tests/properties/RecordingHandler.h"
#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/PropertySheet.h"
#include "properties/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// Installs a recording handler for the life of a test.
class HandlerScope {
public:
    HandlerScope() { Messenger().setHandler(&handler); }
    ~HandlerScope() { Messenger().setHandler(nullptr); }
    RecordingHandler handler;
};

// A sheet of three numbers and a flag, laid out on one tab, as a concrete
// data set builds it.
class SmallDataSet : public DataSet {
public:
    // The members are already constructed when this body runs. addProperty is given the id,
    // whereas insertProperty takes none and relies on the 30 that visible was built with, so the
    // ids are 10, 20, 30 and 40.
    SmallDataSet() {
        addProperty(10, &width);
        addProperty(20, &height);
        insertProperty(&visible);
        addProperty(40, &count);
    }
    void fillPropertySheet(PropertySheet* sheet) override {
        // Emptied first so that a second fill does not list the members twice.
        tab.clearMembers();
        for (Property* p : {static_cast<Property*>(&width), static_cast<Property*>(&height),
                            static_cast<Property*>(&visible), static_cast<Property*>(&count)})
            if (p->isValid())
                tab.addMember(p);
        sheet->addGroup(&tab);
    }
    // The caller owns the new object; the test below puts it in a unique_ptr.
    DataSet* createNew() override { return new SmallDataSet; }
    DataSet* getNestedDataSet() override { return nested; }

    NumericValue<double> width{"width", 4, 0, 0.0, nullptr};
    NumericValue<double> height{"height", 4, 0, 0.0, nullptr};
    Value<bool> visible{"visible", 2, 30, false};
    NumericValue<int> count{"count", 3, 0, 0, nullptr};
    LogicalGroup tab{"size", "Object", 1};
    // Not owned: the tests point it at objects on the stack, and once at this data set itself.
    DataSet* nested = nullptr;
};

// The same ids, but the second property is of another kind: what a sheet
// built from another class looks like to merge.
class MismatchedDataSet : public DataSet {
public:
    MismatchedDataSet() {
        addProperty(10, &width);
        addProperty(20, &label);
        addProperty(30, &visible);
        addProperty(40, &count);
    }
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new MismatchedDataSet; }

    NumericValue<double> width{"width", 4, 0, 0.0, nullptr};
    Value<std::string> label{"label", 1, 0, ""};
    Value<bool> visible{"visible", 2, 0, false};
    NumericValue<int> count{"count", 3, 0, 0, nullptr};
};

// Uses initialise rather than setValue, so unset members end up as StateSet and a later
// StateDiffer can have come from the merge alone.
void fill(SmallDataSet& d, double w, double h, bool v, int c) {
    d.width.initialise(w);
    d.height.initialise(h);
    d.visible.initialise(v);
    d.count.initialise(c);
}

} // namespace

TEST(DataSet, NewDataSetHasNoRequestFlagAndKeepsIt) {
    SmallDataSet d;
    EXPECT_FALSE(d.getRequestFlag());
    d.setRequestFlag(true);
    EXPECT_TRUE(d.getRequestFlag());
}

TEST(DataSet, AddPropertyWritesTheIdAndKeepsTheFirstRegistration) {
    SmallDataSet d;
    EXPECT_EQ(20u, d.height.getId());
    NumericValue<double> intruder("intruder", 4, 7, 0.0, nullptr);
    // Id 20 is taken, so height stays registered, yet the intruder's own id is still changed from
    // 7 to 20.
    d.addProperty(20, &intruder);
    EXPECT_EQ(&d.height, d.getProperty(20));
    EXPECT_EQ(20u, intruder.getId());
    // A null property is not registered, and the call is harmless.
    d.addProperty(50, nullptr);
    EXPECT_EQ(nullptr, d.getProperty(50));
}

TEST(DataSet, PropertiesComeOutInAscendingIdOrder) {
    SmallDataSet d;
    std::vector<Property*> all;
    d.getProperties(all);
    const std::vector<Property*> expected{&d.width, &d.height, &d.visible, &d.count};
    EXPECT_EQ(expected, all);
}

TEST(DataSet, LookupFallsBackToTheNestedDataSet) {
    SmallDataSet outer;
    MismatchedDataSet inner;
    NumericValue<double> deep("deep", 4, 0, 0.0, nullptr);
    inner.addProperty(99, &deep);
    outer.nested = &inner;
    EXPECT_EQ(&deep, outer.getProperty(99));
    // Both data sets register id 10; the outer one is asked first, so its width is found.
    EXPECT_EQ(&outer.width, outer.getProperty(10));
    EXPECT_EQ(nullptr, outer.getProperty(12345));
    // A data set that names itself as nested still answers.
    outer.nested = &outer;
    EXPECT_EQ(nullptr, outer.getProperty(12345));
}

TEST(DataSet, MergeOfAgreeingSheetsReturnsTrueAndKeepsStates) {
    SmallDataSet shown, further;
    fill(shown, 1.0, 2.0, true, 3);
    fill(further, 1.0, 2.0, true, 3);
    EXPECT_TRUE(shown.merge(&further));
    for (Property* p : {static_cast<Property*>(&shown.width), static_cast<Property*>(&shown.height),
                        static_cast<Property*>(&shown.visible), static_cast<Property*>(&shown.count)})
        EXPECT_EQ(StateSet, p->getState()) << p->getName();
}

TEST(DataSet, MergeOfDisagreeingSheetsReturnsFalseAndMarksEveryPair) {
    SmallDataSet shown, further;
    fill(shown, 1.0, 2.0, true, 3);
    fill(further, 5.0, 6.0, false, 7);
    // No pair agrees, so the result is false. One agreeing pair would be enough to make it true,
    // as the next test shows.
    EXPECT_FALSE(shown.merge(&further));
    for (Property* p : {static_cast<Property*>(&shown.width), static_cast<Property*>(&shown.height),
                        static_cast<Property*>(&shown.visible), static_cast<Property*>(&shown.count)})
        EXPECT_EQ(StateDiffer, p->getState()) << p->getName();
}

TEST(DataSet, MergeIsTheOrOverPairsAndVisitsEveryPair) {
    SmallDataSet shown, further;
    fill(shown, 1.0, 2.0, true, 3);
    fill(further, 9.0, 2.0, false, 3);
    // The first pair disagrees; the later ones must still be merged.
    EXPECT_TRUE(shown.merge(&further));
    EXPECT_EQ(StateDiffer, shown.width.getState());
    EXPECT_EQ(StateSet, shown.height.getState());
    EXPECT_EQ(StateDiffer, shown.visible.getState());
    EXPECT_EQ(StateSet, shown.count.getState());
}

TEST(DataSet, MergePairsByPositionAndStopsAtTheShorterMap) {
    SmallDataSet shown;
    fill(shown, 1.0, 2.0, true, 3);
    // Another sheet whose ids differ but whose kinds line up by position.
    class Short : public DataSet {
    public:
        Short() {
            addProperty(1, &a);
            addProperty(2, &b);
        }
        void fillPropertySheet(PropertySheet*) override {}
        DataSet* createNew() override { return new Short; }
        NumericValue<double> a{"a", 4, 0, 1.0, nullptr};
        NumericValue<double> b{"b", 4, 0, 0.0, nullptr};
    } other;
    other.a.initialise(1.0);
    other.b.initialise(7.0);
    // Width meets a, 1.0 against 1.0, and agrees; height meets b, 2.0 against 7.0, and differs.
    // Visible and count have no partner, so their states stay as they were.
    EXPECT_TRUE(shown.merge(&other));
    EXPECT_EQ(StateSet, shown.width.getState());
    EXPECT_EQ(StateDiffer, shown.height.getState());
    EXPECT_EQ(StateSet, shown.visible.getState());
    EXPECT_EQ(StateSet, shown.count.getState());
}

TEST(DataSet, MergeWithMismatchedKindsIsReportedNotThrown) {
    // Installed before the merge so that the report of the mismatch is caught.
    HandlerScope scope;
    SmallDataSet shown;
    MismatchedDataSet other;
    fill(shown, 1.0, 2.0, true, 3);
    other.width.initialise(1.0);
    // The second position now pairs a number, height, with a string, label. That pair cannot be
    // compared and yields the single message checked below.
    other.label.initialise("x");
    other.visible.initialise(false);
    other.count.initialise(3);
    bool agreed = false;
    EXPECT_NO_THROW(agreed = shown.merge(&other));
    // Width and count agree, so the mismatched pair does not turn the result to false.
    EXPECT_TRUE(agreed);
    // The pairs after the mismatch were still merged.
    EXPECT_EQ(StateDiffer, shown.visible.getState());
    EXPECT_EQ(StateSet, shown.count.getState());
    ASSERT_EQ(1u, scope.handler.seen.size());
    const Recorded& m = scope.handler.seen[0];
    EXPECT_EQ(18000, m.group);
    EXPECT_EQ(1, m.level);
    EXPECT_EQ(999, m.number);
    // The message names both partners, which is what lets a reader find the pair that does not
    // fit.
    EXPECT_NE(std::string::npos, m.text.find("height"));
    EXPECT_NE(std::string::npos, m.text.find("label"));
}

TEST(DataSet, MergeWithNullIsFalse) {
    SmallDataSet shown;
    fill(shown, 1.0, 2.0, true, 3);
    EXPECT_FALSE(shown.merge(nullptr));
    EXPECT_EQ(StateSet, shown.width.getState());
}

TEST(DataSet, BulkStateOperationsSkipInvalidPropertiesButFlagsDoNot) {
    SmallDataSet d;
    MismatchedDataSet inner;
    // Nested so that the last check can show the flags reaching its properties as well.
    d.nested = &inner;
    fill(d, 1.0, 2.0, true, 3);
    // Made invalid after the fill, so it holds StateSet; keeping that state through the reset and
    // through setAllModified shows it was passed over.
    d.height.setValid(false);
    d.resetAllStates();
    EXPECT_EQ(StateUnset, d.width.getState());
    EXPECT_EQ(StateSet, d.height.getState());
    d.setAllModified();
    EXPECT_EQ(StateEdited, d.width.getState());
    EXPECT_EQ(StateSet, d.height.getState());
    d.setAllPropertyFlags(true);
    // Flags are written regardless of validity, unlike the states above.
    EXPECT_TRUE(d.height.getFlag());
    EXPECT_TRUE(d.width.getFlag());
    EXPECT_TRUE(inner.label.getFlag());
}

TEST(DataSet, BaseDefaultsOfTheOverridableOperations) {
    SmallDataSet d;
    std::vector<unsigned> rows{7, 8};
    EXPECT_TRUE(d.validate());
    EXPECT_TRUE(d.validateRows(rows));
    // The base version accepts the rows and leaves the list as it was passed in.
    EXPECT_EQ((std::vector<unsigned>{7, 8}), rows);
    EXPECT_EQ(nullptr, d.getNoteDataSet());
    std::unique_ptr<DataSet> fresh(d.createNew());
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(nullptr, dynamic_cast<SmallDataSet*>(fresh.get()));
}

TEST(DataSet, SheetListsOnlyValidMembersAfterAFill) {
    SmallDataSet d;
    // Validity is read at the time of the fill, so it has to be cleared before fillPropertySheet;
    // three of the four members then reach the tab.
    d.count.setValid(false);
    PropertySheet sheet;
    d.fillPropertySheet(&sheet);
    ASSERT_EQ(1u, sheet.getGroups().size());
    EXPECT_EQ(3u, sheet.getGroups()[0]->getMembers().size());
}
