/*
 * Checks the exchange between a transient attribute and its property sheet. getData fills a sheet,
 * the test edits it, and setData carries the edits back to the attribute while the second sheet
 * receives the values from before. The recording host and callback show which notices were sent
 * and in what order. A sheet has to be filled before it is edited, because row numbers and edits
 * refer to what getData put there.
 */
#include "datasets/curves/GraphCurve.h"
#include "datasets/transient/TransientAttributeDataSet.h"
#include "properties/TransientCallbackInterface.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/transient/TransientFixtures.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qardata;
using transienttest::attributeWith;
using transienttest::constantRecord;

namespace {

// Keeps the calls as text in the order they arrive, so a test can compare the whole sequence and
// see that a rebuild is enclosed by its two calls.
class RecordingCallback : public TransientCallbackInterface {
public:
    void timeProfileRebuilt(PRJTransientP*) override { calls.push_back("profile rebuilt"); }
    void timeProfileRebuilding(PRJTransientP*) override { calls.push_back("profile rebuilding"); }
    void temperatureCurvesRebuilt(PRJTransientP*) override { calls.push_back("curves rebuilt"); }
    void temperatureCurvesRebuilding(PRJTransientP*) override { calls.push_back("curves rebuilding"); }
    std::vector<std::string> calls;
};

class TransientExchange : public ::testing::Test {
protected:
    HostNotifier host;
    FakeResolver resolver;
    FakeNodeList nodes{resolver};
    RecordingCallback callback;
    // Members are built in the order written and the sheets take pointers to the host, the node
    // list and the callback, so those three must stay above. The references below point into the
    // edited sheet and must stay after it.
    TransientAttributeDataSet edited{&host, &nodes, &callback};
    TransientAttributeDataSet previous{&host, &nodes, &callback};
    TransientTimeFunctionProperties& time = *edited.getTimeFunctionProperties();
    TransientActivationProperties& temperature = *edited.getActivationProperties();
    std::unique_ptr<PRJTransientP> attribute = attributeWith(0, 0, {constantRecord(0.0f, 1.0f, 1.0f),
                                                                  constantRecord(1.0f, 2.0f, 2.0f),
                                                                  constantRecord(2.0f, 3.0f, 3.0f)});

    void apply() { attribute->setData(&edited, &previous, nullptr); }
    // Picks the transient notices out of everything the host received and keeps their order.
    std::vector<unsigned> transientEvents() const
    {
        std::vector<unsigned> out;
        for (const auto& n : host.notices)
            if (n.what == "transient")
                out.push_back(n.kindOrFlag);
        return out;
    }
};

TEST_F(TransientExchange, FillingShowsTheAttribute)
{
    attribute->getData(&edited);
    EXPECT_TRUE(time.activateTime.getStoredValue());
    EXPECT_FALSE(temperature.activateTemperature.getStoredValue());
    EXPECT_EQ(time.type.getStoredValue(), 1u); // functions
    EXPECT_EQ(time.subFunctionTable.getNumberOfRows(), 3u);
    EXPECT_EQ(time.getFunctionCopies().size(), 3u);
    // This is the end of the last of the three functions.
    EXPECT_DOUBLE_EQ(time.tEnd.getStoredValue(), 3.0);
    EXPECT_TRUE(time.overlap.isEnabled());
}

struct ModeStep {
    bool timeSwitch;
    bool on;
    std::int32_t expected;
};

TEST_F(TransientExchange, ActivationFollowsTheTwoSwitches)
{
    // Each step starts from the result of the one before. From 0, time only, switching temperature
    // on gives 2 for both, time off gives 1 for temperature only, temperature off gives 3 for
    // neither, and time on returns to 0.
    const ModeStep steps[] = {{false, true, 2}, {true, false, 1}, {false, false, 3}, {true, true, 0}};
    attribute->setActivation(0);
    for (const ModeStep& s : steps) {
        // Fresh sheets in each round make sure that one switch is the only edit.
        TransientAttributeDataSet e(&host, &nodes, &callback);
        TransientAttributeDataSet p(&host, &nodes, &callback);
        attribute->getData(&e);
        Value<bool>& v = s.timeSwitch ? e.getTimeFunctionProperties()->activateTime
                                      : e.getActivationProperties()->activateTemperature;
        ASSERT_TRUE(v.setValue(s.on));
        attribute->setData(&e, &p, nullptr);
        EXPECT_EQ(attribute->getActivation(), s.expected);
    }
}

TEST_F(TransientExchange, OnlyTheEditedOverlapMoves)
{
    attribute->getData(&edited);
    ASSERT_TRUE(time.overlap.setValue(1));
    apply();
    EXPECT_EQ(attribute->getOverlap(), 1);
    // The previous sheet holds the old value, marked as edited to show what changed. The untouched
    // periodic property stays unset there.
    EXPECT_EQ(previous.getTimeFunctionProperties()->overlap.getStoredValue(), 0u);
    EXPECT_EQ(previous.getTimeFunctionProperties()->overlap.getState(), StateEdited);
    EXPECT_EQ(previous.getTimeFunctionProperties()->periodic.getState(), StateUnset);
    EXPECT_EQ(attribute->getTimeFunctionCount(), 3u);
    // Neither the profile nor the temperature curves were edited, so no rebuild is announced.
    EXPECT_TRUE(callback.calls.empty());
}

TEST_F(TransientExchange, AnEditedProfileRefusesARepeatedTime)
{
    transienttest::RecordingHandler messages;
    attribute->getData(&edited);
    GraphCurve* curve = time.profileChart.getGraphProperty()->getActiveCurve();
    ASSERT_NE(curve, nullptr);
    curve->clearPoints();
    // The last time counts as a repeat of 5, and in single precision the two are the same number.
    // Two points are kept and one message is raised.
    for (double t : {0.0, 5.0, 5.0000001})
        curve->addPoint(t, 1.0);
    // The points were changed directly in the curve, so the graph has to be told that its curves
    // were modified.
    time.profileChart.getGraphProperty()->setCurvesModified();
    apply();
    EXPECT_EQ(attribute->getProfile().size(), 2u);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].number, 20);
    // The refused point does not break off the rebuild, so the closing call still comes.
    EXPECT_EQ(callback.calls, (std::vector<std::string>{"profile rebuilding", "profile rebuilt"}));
}

TEST_F(TransientExchange, AddingARowToAnEmptyListInsertsALinearFunctionFirst)
{
    auto empty = attributeWith(0, 0, {});
    empty->getData(&edited);
    // The sheet shows a placeholder row for an empty list, yet the new function must land at index
    // 0 of the attribute and not behind the placeholder.
    time.subFunctionTable.appendRow(1);
    empty->setData(&edited, &previous, nullptr);
    ASSERT_EQ(empty->getTimeFunctionCount(), 1u);
    const PRJTransientSubFunction* f = empty->getTimeFunction(0);
    EXPECT_STREQ(f->getName(), "Sub-Function");
    EXPECT_EQ(f->getSubFunctionType(), 0u);
    EXPECT_EQ(empty->getSelectedTF(), 0);
    EXPECT_EQ(transientEvents(), std::vector<unsigned>{401});
    EXPECT_EQ(host.notices.back().direction, 0u);
}

TEST_F(TransientExchange, ARowOfNoKindAddsNothingAndIsNotReported)
{
    attribute->getData(&edited);
    time.setNewRowFromSheet(true);
    time.subFunctionType.resetState();
    // Type 7 stands for no function, as in the placeholder row, so the added row has nothing to
    // create. The count stays at 3 and the host hears nothing.
    time.subFunctionType.initialise(7);
    time.subFunctionTable.appendRow(3);
    apply();
    EXPECT_EQ(attribute->getTimeFunctionCount(), 3u);
    EXPECT_TRUE(transientEvents().empty());
}

TEST_F(TransientExchange, RemovingAnEarlierFunctionKeepsTheSelectionOnItsFunction)
{
    attribute->getData(&edited);
    // The serial is noted before the removal, because the index of the function is about to
    // change.
    qarserial kept{0, 0, 0, 0};
    attribute->getTimeFunction(2)->getSerial(kept);
    time.subFunctionTable.setSelectedRow(2);
    time.subFunctionTable.removeRow(0);
    apply();
    ASSERT_EQ(attribute->getTimeFunctionCount(), 2u);
    // With row 0 gone, the function selected at index 2 moves to index 1, and the selection moves
    // with it.
    EXPECT_EQ(attribute->getSelectedTF(), 1);
    qarserial now{0, 0, 0, 0};
    EXPECT_EQ(attribute->getTimeFunction(1)->getSerial(now), kept);
    EXPECT_FLOAT_EQ(attribute->getTimeFunction(1)->getBaseLine(), 3.0f);
    EXPECT_EQ(transientEvents(), std::vector<unsigned>{406});
    EXPECT_TRUE(previous.getTimeFunctionProperties()->isNewRowFromSheet());

    // The removed selected function leaves nothing selected.
    TransientAttributeDataSet e(&host, &nodes, &callback), p(&host, &nodes, &callback);
    attribute->getData(&e);
    e.getTimeFunctionProperties()->subFunctionTable.setSelectedRow(1);
    e.getTimeFunctionProperties()->subFunctionTable.removeRow(1);
    attribute->setData(&e, &p, nullptr);
    EXPECT_EQ(attribute->getSelectedTF(), -1);
    EXPECT_FLOAT_EQ(attribute->getTimeFunction(0)->getBaseLine(), 2.0f);
}

TEST_F(TransientExchange, RetypingKeepsPlaceSerialNameAndTimes)
{
    attribute->getData(&edited);
    qarserial before{0, 0, 0, 0};
    attribute->getTimeFunction(1)->getSerial(before);
    time.subFunctionTable.setSelectedRow(1);
    ASSERT_TRUE(time.subFunctionType.setValue(3));
    apply();
    ASSERT_EQ(attribute->getTimeFunctionCount(), 3u);
    // The function is looked up again and compared by serial, so the test does not depend on the
    // object itself surviving the change of type.
    const PRJTransientSubFunction* f = attribute->getTimeFunction(1);
    EXPECT_EQ(f->getSubFunctionType(), 3u);
    qarserial after{0, 0, 0, 0};
    EXPECT_EQ(f->getSerial(after), before);
    EXPECT_FLOAT_EQ(f->getTStart(), 1.0f);
    EXPECT_FLOAT_EQ(f->getTEnd(), 2.0f);
    EXPECT_FLOAT_EQ(f->getBaseLine(), 2.0f);
    // The type before the edit goes to the previous sheet.
    EXPECT_EQ(previous.getTimeFunctionProperties()->subFunctionType.getStoredValue(), 0u);
}

TEST_F(TransientExchange, AWhollyModifiedSectionReplacesTheFunctions)
{
    attribute->getData(&edited);
    edited.setAllModified();
    apply();
    // Still three and not six: the functions in the sheet take the place of the old ones and are
    // not added to them.
    EXPECT_EQ(attribute->getTimeFunctionCount(), 3u);
}

TEST_F(TransientExchange, TemperatureCurvesAreRebuiltBetweenTheCallbacks)
{
    attribute->getData(&edited);
    ASSERT_TRUE(temperature.activateTemperature.setValue(true));
    // A new sheet has no temperature curves. They appear when the states are updated with the
    // switch on, so this must come before points are set.
    temperature.updateEnabledStates();
    GraphCurve* rising = nullptr;
    GraphCurve* falling = nullptr;
    bool hysteresis = false;
    temperature.temperatureCurveSheet.setModifiedCurvePoints(std::vector<std::pair<float, float>>{{20, 1}, {40, 2}},
                                                             std::vector<std::pair<float, float>>{{30, 1}}, true);
    // Makes sure the sheet reports the curves as modified, since apply relies on that.
    ASSERT_TRUE(temperature.temperatureCurveSheet.getModifiedCurves(rising, falling, hysteresis));
    apply();
    EXPECT_EQ(attribute->getPointCount(PRJTransientP::IncreasingCurve), 2u);
    EXPECT_EQ(attribute->getPointCount(PRJTransientP::DecreasingCurve), 1u);
    EXPECT_TRUE(attribute->getHysteresis());
    // Time was active already, so switching temperature on gives 2, both.
    EXPECT_EQ(attribute->getActivation(), 2);
    EXPECT_EQ(callback.calls, (std::vector<std::string>{"curves rebuilding", "curves rebuilt"}));
}

TEST_F(TransientExchange, SheetsOfAnotherKindGetOnlyTheName)
{
    AttributeDataSet plain("Other");
    attribute->getData(&plain);
    attribute->setData(&plain, &previous, nullptr);
    // The same unfilled sheet serves as new and as previous data. It holds no edits, so the
    // functions stay as they are.
    attribute->setData(&edited, &edited, nullptr);
    EXPECT_EQ(attribute->getTimeFunctionCount(), 3u);
}

} // namespace
