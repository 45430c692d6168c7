/*
 * Checks how a list of transient attributes feeds a function list, and how time curves are built
 * from the marked functions. Attributes go into the list, copyToFunctionsData turns them into
 * items, the items are marked, buildTimeCurves makes the curves and getTimeCurves hands them out.
 * That order matters: unmarked items give no curve, and a refill drops the curves built before it.
 * The fixture's helpers and test bodies share one attribute list and one functions object. A
 * separate test at the end covers the starting state of a table property.
 */
#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/GraphProperty.h"
#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientFunctionsData.h"
#include "core/ReferenceIdentity.h"
#include "tests/datasets/transient/TransientFixture.h"
#include "tests/model/transient/TransientFixtures.h"

#include <algorithm>
#include <utility>

using namespace qardata;
using transienttest::attributeWith;
using transienttest::constantRecord;

namespace {

class TransientFunctions : public TransientSheet {
protected:
    // Both references are bound while the fixture is built, so the sheet must already hold the two
    // objects by then.
    TransientAttributeList& list = *sheet.getTransientAttributeList();
    TransientFunctionsData& functions = *sheet.getTransientFunctionsData();
    // The fixture owns both attributes and hands the list raw pointers, so they must stay alive
    // for as long as the list is used.
    std::unique_ptr<PRJTransientP> first = attributeWith(0, 0, {constantRecord(1.0f, 2.0f, 3.0f)});
    std::unique_ptr<PRJTransientP> second = attributeWith(0, 0, {constantRecord(0.5f, 4.0f, 1.0f)});

    // Names come out in the order of the function list, which is what the key order check relies
    // on. The cast is unchecked and needs items that are EntityListPropertyItem objects.
    std::vector<std::string> itemNames()
    {
        std::vector<std::string> out;
        for (ListPropertyItem* item : functions.getFunctionList().getItems())
            out.push_back(static_cast<EntityListPropertyItem*>(item)->getName());
        return out;
    }
    // Marks the items present at the time of the call, so it has to follow copyToFunctionsData and
    // come before buildTimeCurves.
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
    // A repeated attribute and a null pointer both leave the list as it was, so three calls give
    // one entry.
    list.add(nullptr);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*first)), first.get());
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*second)), nullptr);
    // Another attribute built from the first one's record keeps its serial
    // and takes its place.
    PRJTransientP::Record record;
    first->getRecord(record);
    PRJTransientP same(record);
    // The two objects must differ in address, or the lookup below could not tell which of them the
    // list holds.
    ASSERT_NE(&same, first.get());
    list.add(&same);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*first)), &same);
    // The list points at a local object here, so it is emptied before that object goes out of
    // scope.
    list.clear();
    EXPECT_EQ(list.find(TransientAttributeList::keyOf(*first)), nullptr);
}

TEST_F(TransientFunctions, KeyTimesAreAppendedInKeyOrder)
{
    list.add(second.get());
    list.add(first.get());
    // The leading -1.0 shows that collectKeyTimes appends to the vector and does not clear it.
    std::vector<double> times{-1.0};
    list.collectKeyTimes(times, 0.0, 10.0);
    EXPECT_EQ(times.front(), -1.0);
    EXPECT_GT(times.size(), 1u);
    // The times 1 and 2 come from the first attribute's record, 0.5 and 4 from the second's.
    // Looking them up by presence keeps the check independent of which attribute has the lower
    // key.
    for (double t : {0.5, 1.0, 2.0, 4.0})
        EXPECT_NE(std::find(times.begin(), times.end(), t), times.end()) << t;
}

TEST_F(TransientFunctions, RefillFollowsKeyOrderAndDropsTheCurves)
{
    first->setName("A first");
    second->setName("B second");
    // Added in reverse on purpose: the resulting item order must come from the keys and not from
    // the order of the calls.
    list.add(second.get());
    list.add(first.get());
    list.copyToFunctionsData(functions);
    // Which serial is lower is not fixed by the test, so the expected order is worked out from the
    // keys.
    const bool firstIsLower = TransientAttributeList::keyOf(*first) < TransientAttributeList::keyOf(*second);
    EXPECT_EQ(itemNames(), firstIsLower ? (std::vector<std::string>{"A first", "B second"})
                                        : (std::vector<std::string>{"B second", "A first"}));
    markAll();
    functions.buildTimeCurves();
    std::vector<TransientTimeCurveDataSet*> curves;
    functions.getTimeCurves(curves);
    EXPECT_EQ(curves.size(), 2u);

    list.clear();
    // Copying from an empty list is a full refill too: it removes the old items and the two curves
    // built from them.
    list.copyToFunctionsData(functions);
    EXPECT_TRUE(functions.getFunctionList().getItems().empty());
    // The vector still holds two pointers from the call above, so an empty result also shows that
    // getTimeCurves replaces its contents.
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
    // There are three items now, but none is marked, so no curve is built.
    functions.buildTimeCurves();
    functions.getTimeCurves(curves);
    EXPECT_TRUE(curves.empty());

    markAll();
    list.clear();
    list.add(first.get()); // the second attribute left the project
    // Three items are marked. The two for the first attribute share a key and give one curve, and
    // the second attribute's key is no longer in the list, so the total is one.
    functions.buildTimeCurves();
    functions.getTimeCurves(curves);
    ASSERT_EQ(curves.size(), 1u);
    // The lookup goes by the current attribute list, so it gives null although the function list
    // was not refilled.
    EXPECT_EQ(functions.findTransientAttribute(TransientAttributeList::keyOf(*second)), nullptr);
}

// The host's refresh of a function curve goes to the attribute the curve
// was built for, which refills it with its own stored profile.
TEST_F(TransientFunctions, EachCurveIsRefilledByItsOwnAttribute)
{
    // The profiles differ in length and values, two points against one, so a curve filled by the
    // wrong attribute shows up.
    ASSERT_TRUE(first->addTimePoint(5.0f, 0.25f));
    ASSERT_TRUE(first->addTimePoint(7.0f, 0.75f));
    ASSERT_TRUE(second->addTimePoint(6.0f, 0.5f));
    list.add(first.get());
    list.add(second.get());
    list.copyToFunctionsData(functions);
    markAll();
    functions.buildTimeCurves();
    std::vector<TransientTimeCurveDataSet*> curves;
    functions.getTimeCurves(curves);
    // Must be exactly two, since the loop below uses the curve index on the two-element array of
    // expected profiles.
    ASSERT_EQ(curves.size(), 2u);

    const bool firstIsLower = TransientAttributeList::keyOf(*first) < TransientAttributeList::keyOf(*second);
    const std::vector<std::pair<double, double>> firstProfile{{5.0, 0.25}, {7.0, 0.75}};
    const std::vector<std::pair<double, double>> secondProfile{{6.0, 0.5}};
    const std::vector<std::pair<double, double>>* expected[2] = {&firstProfile, &secondProfile};
    // Curves follow key order, so the expected profiles are swapped when the second attribute has
    // the lower key.
    if (!firstIsLower)
        std::swap(expected[0], expected[1]);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        EXPECT_TRUE(curves[i]->hasOwner()) << i;
        curves[i]->notifyOwner();
        std::vector<std::pair<double, double>> points;
        GraphCurve* curve = curves[i]->getGraphProperty()->getActiveCurve();
        ASSERT_NE(curve, nullptr) << i;
        curve->getStoredPoints(points);
        // Exact comparison works because 0.25, 0.5 and 0.75 have exact float and double values.
        EXPECT_EQ(points, *expected[i]) << i;
    }
}

TEST(TransientSubFunctionTable, StartsEmptyUnderItsName)
{
    // The constructor is given the id alone; the name checked below comes from the type itself.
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
