#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientFunctionsData.h"
#include "core/ReferenceIdentity.h"
#include "tests/datasets/transient/TransientFixture.h"
#include "tests/model/transient/TransientFixtures.h"

#include <algorithm>

using namespace qardata;
using transienttest::attributeWith;
using transienttest::constantRecord;

namespace {

class TransientFunctions : public TransientSheet {
protected:
    TransientAttributeList& list = *sheet.getTransientAttributeList();
    TransientFunctionsData& functions = *sheet.getTransientFunctionsData();
    std::unique_ptr<PRJTransientP> first = attributeWith(0, 0, {constantRecord(1.0f, 2.0f, 3.0f)});
    std::unique_ptr<PRJTransientP> second = attributeWith(0, 0, {constantRecord(0.5f, 4.0f, 1.0f)});

    std::vector<std::string> itemNames()
    {
        std::vector<std::string> out;
        for (ListPropertyItem* item : functions.getFunctionList().getItems())
            out.push_back(static_cast<EntityListPropertyItem*>(item)->getName());
        return out;
    }
    void markAll()
    {
        for (ListPropertyItem* item : functions.getFunctionList().getItems())
            item->setMarked(true);
    }
};

TEST_F(TransientFunctions, OneEntryPerSerialAndFindByKey)
{
    list.add(first.get());
    list.add(first.get());
    list.add(nullptr);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*first)), first.get());
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*second)), nullptr);
    // Another attribute built from the first one's record keeps its serial
    // and takes its place.
    PRJTransientP::Record record;
    first->getRecord(record);
    PRJTransientP same(record);
    ASSERT_NE(&same, first.get());
    list.add(&same);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*first)), &same);
    list.clear();
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*first)), nullptr);
}

TEST_F(TransientFunctions, KeyTimesAreAppendedInKeyOrder)
{
    list.add(second.get());
    list.add(first.get());
    std::vector<double> times{-1.0};
    list.collectKeyTimes(times, 0.0, 10.0);
    EXPECT_EQ(times.front(), -1.0);
    EXPECT_GT(times.size(), 1u);
    for (double t : {0.5, 1.0, 2.0, 4.0})
        EXPECT_NE(std::find(times.begin(), times.end(), t), times.end()) << t;
}

TEST_F(TransientFunctions, RefillFollowsKeyOrderAndDropsTheCurves)
{
    first->setName("A first");
    second->setName("B second");
    list.add(second.get());
    list.add(first.get());
    list.copyToFunctionsData(functions);
    const bool firstIsLower = TransientAttributeList::keyOf(*first) < TransientAttributeList::keyOf(*second);
    EXPECT_EQ(itemNames(), firstIsLower ? (std::vector<std::string>{"A first", "B second"})
                                        : (std::vector<std::string>{"B second", "A first"}));
    markAll();
    functions.buildTimeCurves();
    std::vector<TransientTimeCurveDataSet*> curves;
    functions.getTimeCurves(curves);
    EXPECT_EQ(curves.size(), 2u);

    list.clear();
    list.copyToFunctionsData(functions);
    EXPECT_TRUE(functions.getFunctionList().getItems().empty());
    functions.getTimeCurves(curves);
    EXPECT_TRUE(curves.empty());
}

TEST_F(TransientFunctions, CurvesOnlyForMarkedItemsOfListedAttributesOncePerKey)
{
    list.add(first.get());
    list.add(second.get());
    list.copyToFunctionsData(functions);
    functions.addFunction(first.get()); // a second item of the same attribute
    std::vector<TransientTimeCurveDataSet*> curves;
    functions.buildTimeCurves();
    functions.getTimeCurves(curves);
    EXPECT_TRUE(curves.empty());

    markAll();
    list.clear();
    list.add(first.get()); // the second attribute left the project
    functions.buildTimeCurves();
    functions.getTimeCurves(curves);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(functions.findTransientAttribute(TransientAttributeList::keyOf(*second)), nullptr);
}

TEST(TransientSubFunctionTable, StartsEmptyUnderItsName)
{
    TransientSubFunctionTableProperty table(2186);
    EXPECT_EQ(table.getName(), "subFunctionTable");
    EXPECT_EQ(table.getId(), 2186u);
    EXPECT_TRUE(table.getColumns().empty());
    EXPECT_EQ(table.getNumberOfRows(), 0u);
    EXPECT_TRUE(table.hasFeatureC());
    EXPECT_FALSE(table.getOptionA());
    EXPECT_TRUE(table.getOptionC());
}

} // namespace
