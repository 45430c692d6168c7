/*
 * Drives PRJFanP through its property sheets: getFanData fills a sheet from the fan, and
 * setFanData carries the edits back. The fixture fills an edited sheet and an old one from the
 * same fan, a test marks values in the edited one, and apply hands both over. Results are read
 * from the fan, from the old sheet, which takes the replaced values, from the change record's
 * flags, and from the notices to host and listener. show must come before the edits, since it
 * builds both sheets anew.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/object/FanDataSet.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"
#include "properties/FanCurveListener.h"
#include "properties/enums/CodedEnum.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/model/attributes3/DeviceTestSupport.h"

namespace {

using Record = PRJFanP::Record;
using Pairs = std::vector<std::pair<float, float>>;
using qardata::DataChangeRecord;

// The specified pair (flow 0.3 at 96, pressure 20 at 104) differs from the curve's pair (0.8 at
// 192, 60 at 200), so a test can tell which one was used: flow type 2 works with the curve's pair,
// type 0 with the specified one.
Record fanRecord(std::uint32_t flowType, std::uint32_t swirlType = 1) {
    Record r;
    r.setText(16, 33, "fan");
    r.setUInt32(92, flowType);
    r.setFloat(96, 0.3f);
    r.setFloat(104, 20.0f);
    r.setUInt32(112, swirlType);
    r.setFloat(128, 8.0f);
    r.setFloat(192, 0.8f);
    r.setFloat(200, 60.0f);
    r.setUInt32(208, 1);
    // A derating factor of 1 leaves the derated power equal to the 8 stored at 128.
    r.setFloat(316, 1.0f);
    r.setFloat(320, 60.0f);
    return r;
}

// The host's object in a fan sheet, which listens to the fan's curve.
class ListeningObject : public PRJTransfObj, public FanCurveListener {
public:
    PRJTransfObj* clone() const override { return new ListeningObject(*this); }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(); }
    // Both lists grow together, so owners[i] belongs to curves[i], and their size is the number of
    // calls.
    void fanCurveChanged(const ReferenceIdentity* owner, const Pairs& curve) override {
        owners.push_back(owner);
        curves.push_back(curve);
    }
    std::vector<const ReferenceIdentity*> owners;
    std::vector<Pairs> curves;
};

// One fan shown in a pair of sheets as the host keeps them: the edited
// sheet and the old one, both filled from the fan first.
class FanSheet : public ::testing::Test {
protected:
    // The host's answer about the product outlives a single fan or sheet. Without a reset on both
    // sides, a test would see the product of the one before it.
    void SetUp() override {
        testing::resetFanAttributeAnswers();
        qardata::testing::resetEnumCaches();
    }
    void TearDown() override {
        testing::resetFanAttributeAnswers();
        qardata::testing::resetEnumCaches();
    }

    // The product has to be set before getFanData, which may ask for it and keep the answer.
    // Calling show again drops earlier edits and refills both sheets from the fan's present state.
    void show(PRJFanP& fan, bool thermal) {
        host.thermalProduct = thermal;
        qardata::testing::setThermalProduct(thermal);
        edited = std::make_unique<qardata::FanDataSet>(&host);
        previous = std::make_unique<qardata::FanDataSet>(&host);
        fan.getFanData(*edited);
        fan.getFanData(*previous);
    }
    void apply(PRJFanP& fan, std::uint32_t rotatedAbout = 0) {
        fan.setFanData(*edited, *previous, &change, rotatedAbout, &owner);
    }
    // The nested data set must be an AttachmentDataSet, because the result of the cast is
    // dereferenced at once.
    qardata::AttachmentDataSet& attachments(qardata::FanDataSet& sheet) {
        return *dynamic_cast<qardata::AttachmentDataSet*>(sheet.getNestedDataSet());
    }
    // The points go straight into the curve object, so the graph property is marked as modified by
    // hand afterwards.
    void editCurve(const std::vector<std::pair<double, double>>& points) {
        qardata::GraphCurve* curve = edited->fanCurve.getOrCreateCurve();
        curve->clearPoints();
        curve->setPoints(points);
        edited->fanCurve.getGraphProperty()->setCurvesModified();
    }

    // Declared before the sheets, which are given its address, so that it is destroyed after them.
    HostNotifier host;
    std::unique_ptr<qardata::FanDataSet> edited;
    std::unique_ptr<qardata::FanDataSet> previous;
    DataChangeRecord change;
    ReferenceIdentity owner;
};

TEST_F(FanSheet, TheSwirlListHoldsAStoredModelThatTheProductLacks) {
    struct Row {
        bool thermal;
        std::uint32_t swirlType;
        std::size_t items;
        unsigned index;
    };
    // The thermal product normally lists models 1 and 2, the other one 1 and 3. A stored model
    // missing from the list adds a third item in numeric order: model 3 in the thermal product
    // lands at index 2, while model 2 elsewhere lands at index 1, between the two.
    const Row rows[] = {{true, 3, 3, 2}, {true, 2, 2, 1}, {false, 2, 3, 1}, {false, 3, 2, 1}, {true, 1, 2, 0}};
    for (const Row& row : rows) {
        // The rows switch products, so the kept answer must be forgotten or later rows would use
        // the first row's.
        testing::resetFanAttributeAnswers();
        qardata::testing::resetEnumCaches();
        PRJFanP fan(fanRecord(0, row.swirlType));
        show(fan, row.thermal);
        EXPECT_EQ(edited->swirlModel.getItems()->size(), row.items) << row.thermal << " " << row.swirlType;
        EXPECT_EQ(shown(edited->swirlModel), row.index) << row.thermal << " " << row.swirlType;
    }
}

TEST_F(FanSheet, TheHostIsAskedForTheProductOnceAndItsAnswerKept) {
    PRJFanP fan(fanRecord(0, 3));
    show(fan, true);
    // Had the host been asked again, a fan with model 3 would get the two-item list here, so a
    // size of 3 shows that the first answer is still in use.
    host.thermalProduct = false;
    qardata::FanDataSet again(&host);
    fan.getFanData(again);
    EXPECT_EQ(again.swirlModel.getItems()->size(), 3u);
}

TEST_F(FanSheet, ACurveFanShowsItsEndsAndTheSheetKeepsBothPairs) {
    PRJFanP fan(fanRecord(2));
    show(fan, false);
    EXPECT_DOUBLE_EQ(shown(edited->flowRate()), 0.8f);
    EXPECT_DOUBLE_EQ(shown(edited->pressureAtStagnation()), 60.0);
    EXPECT_EQ(shown(edited->flowSpecification), 2u);
    // The order is specified flow, curve flow, specified pressure, curve pressure. The flows are
    // float literals because the sheet holds the widened float, which differs from the double 0.8.
    const double kept[] = {0.3f, 0.8f, 20.0, 60.0};
    for (unsigned i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(shown(edited->unseenValue(i)), kept[i]) << i;
    EXPECT_DOUBLE_EQ(shown(edited->deratedPower()), 8.0);
    EXPECT_TRUE(shown(edited->powerOn));
    EXPECT_EQ(edited->fanCurve.getOrCreateCurve()->getNumberOfPoints(), 2u);
}

TEST_F(FanSheet, RefusedTypeAndDirectionEditsLeaveFanAndOldSheetAlone) {
    struct Row {
        std::uint32_t fanType;
        std::uint32_t direction;
        unsigned typeIndex;       // edited "fanType", or 9 for none
        unsigned directionIndex;  // edited "flowType", or 9 for none
        std::uint32_t rotatedAbout;
        std::uint32_t fanTypeAfter;
        std::uint32_t directionAfter;
    };
    // List indices are not the stored numbers: direction index 2 stores 3 and index 3 stores 2,
    // while index 1 stores 1.
    const Row rows[] = {
        {0, 3, 1, 9, 0, 0, 3},  // a swirling fan cannot become rectangular
        {1, 0, 9, 2, 0, 1, 0},  // a rectangular fan cannot swirl
        {1, 0, 9, 1, 1, 1, 0},  // nor turn its flow while rotated about an axis
        {1, 0, 9, 1, 0, 1, 1},  // but may angle it otherwise
        {1, 0, 9, 3, 0, 1, 2},  // or make it circular
        {0, 0, 9, 2, 1, 0, 3},  // an axial fan takes every direction
        {1, 3, 0, 9, 0, 0, 3},  // axial is always allowed
    };
    for (const Row& row : rows) {
        Record r = fanRecord(0);
        r.setUInt32(60, row.fanType);
        r.setUInt32(140, row.direction);
        PRJFanP fan(r);
        show(fan, false);
        if (row.typeIndex != 9) edited->fanType.setModifiedValue(row.typeIndex);
        if (row.directionIndex != 9) edited->flowType.setModifiedValue(row.directionIndex);
        change = DataChangeRecord();
        apply(fan, row.rotatedAbout);
        EXPECT_EQ(fan.getFanType(), row.fanTypeAfter) << &row - rows;
        EXPECT_EQ(fan.getFlowDirection(), row.directionAfter) << &row - rows;
        // This holds for the last row alone, where type 1 becomes 0. An accepted change of
        // direction does not raise the model flag.
        const bool typeApplied = row.typeIndex != 9 && row.fanTypeAfter != row.fanType;
        EXPECT_EQ(previous->fanType.isModified(), row.typeIndex != 9 && row.fanTypeAfter == row.typeIndex)
            << &row - rows;
        EXPECT_EQ(change.isModelChanged(), typeApplied || (row.typeIndex == 0)) << &row - rows;
    }
}

TEST_F(FanSheet, TheFlowSpecificationIsAppliedBeforeTheValuesItChooses) {
    PRJFanP fan(fanRecord(0));
    show(fan, false);
    // The order matters because the type decides where a flow goes: with type 2 in place, 1.5
    // lands at 192 and the specified 0.3 at 96 stays.
    edited->flowSpecification.setModifiedValue(2);
    edited->flowRate().setModifiedValue(1.5);
    apply(fan);
    EXPECT_EQ(fan.getFlowType(), 2u);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 1.5f);
    Record out;
    fan.getRecord(out);
    EXPECT_FLOAT_EQ(out.getFloat(96), 0.3f);
    EXPECT_FLOAT_EQ(out.getFloat(192), 1.5f);
    // The old sheet keeps the value the edit replaced: the curve's end.
    EXPECT_DOUBLE_EQ(shown(previous->flowRate()), 0.8f);
}

TEST_F(FanSheet, PowerEditsRaiseThePowerFlagAndTheTypeOnlyTheModelFlag) {
    struct Row {
        const char* what;
        void (*edit)(qardata::FanDataSet&);
        bool power;
        bool values;
        bool model;
    };
    // The values differ from what the fan starts with (factor 1, power 8, switched on, not failed,
    // noise 60, type 0), so the first six rows are real changes.
    const Row rows[] = {
        {"deratingFactor", [](qardata::FanDataSet& s) { s.deratingFactor().setModifiedValue(0.5); }, true, true,
         false},
        {"power", [](qardata::FanDataSet& s) { s.power().setModifiedValue(4.0); }, true, true, false},
        {"powerOn", [](qardata::FanDataSet& s) { s.powerOn.setModifiedValue(false); }, true, true, false},
        {"fanFailed", [](qardata::FanDataSet& s) { s.fanFailed.setModifiedValue(true); }, true, true, false},
        {"fanNoise", [](qardata::FanDataSet& s) { s.fanNoise().setModifiedValue(50.0); }, false, true, false},
        {"fanType", [](qardata::FanDataSet& s) { s.fanType.setModifiedValue(1u); }, false, false, true},
        {"kept", [](qardata::FanDataSet& s) { s.unseenValue(3).setModifiedValue(9.0); }, false, false, false},
    };
    for (const Row& row : rows) {
        // A new fan for each row keeps one row's edit out of the next.
        PRJFanP fan(fanRecord(0));
        show(fan, false);
        row.edit(*edited);
        change = DataChangeRecord();
        apply(fan);
        EXPECT_EQ(change.isPowerChanged(), row.power) << row.what;
        EXPECT_EQ(change.isValuesChanged(), row.values) << row.what;
        EXPECT_EQ(change.isModelChanged(), row.model) << row.what;
    }
}

TEST_F(FanSheet, SwitchesAreStoredAsOneOrZeroAndTheOldSheetTakesThePreviousState) {
    PRJFanP fan(fanRecord(0));
    show(fan, false);
    edited->powerOn.setModifiedValue(false);
    edited->fanFailed.setModifiedValue(true);
    apply(fan);
    EXPECT_EQ(fan.getPowerOn(), 0u);
    EXPECT_EQ(fan.getFailed(), 1u);
    EXPECT_TRUE(shown(previous->powerOn));
    EXPECT_FALSE(shown(previous->fanFailed));
}

TEST_F(FanSheet, TheChosenSwirlItemNamesTheStoredModel) {
    // Outside the thermal product a flow-dependent fan shows the long list.
    PRJFanP other(fanRecord(0, 2));
    show(other, false);
    // The edit is an index into the list and not a model number: the long list is 1, 2, 3, so
    // index 2 stores model 3.
    edited->swirlModel.setModifiedValue(2u);
    apply(other);
    EXPECT_EQ(other.getSwirlType(), 3u);

    // The first half left the answer "not thermal" behind, which has to go before the second fan
    // is shown.
    testing::resetFanAttributeAnswers();
    PRJFanP thermal(fanRecord(0, 3));
    show(thermal, true);
    edited->swirlModel.setModifiedValue(0u);
    apply(thermal);
    EXPECT_EQ(thermal.getSwirlType(), 1u);
    EXPECT_EQ(shown(previous->swirlModel), 2u);
}

TEST_F(FanSheet, AnEditedCurveReplacesTheCurveAndTellsTheListener) {
    PRJFanP fan(fanRecord(2));
    show(fan, false);
    ListeningObject listener;
    edited->setObject(&listener);
    editCurve({{0, 60}, {0.3, 40}, {0.8, 0}});
    apply(fan);
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 60.0f}, {0.3f, 40.0f}, {0.8f, 0.0f}}));
    // The ends follow the new points: the pressure comes from the first, the flow from the last.
    EXPECT_FLOAT_EQ(fan.getPressure(), 60.0f);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.8f);
    // The whole replacement makes a single call, not one for each point.
    ASSERT_EQ(listener.curves.size(), 1u);
    EXPECT_EQ(listener.curves[0].size(), 3u);
    EXPECT_EQ(listener.owners[0], &owner);
    // A new curve reaches the listener but does not raise the values flag.
    EXPECT_FALSE(change.isValuesChanged());
    // The old sheet shows the curve it replaced.
    EXPECT_EQ(previous->fanCurve.getOrCreateCurve()->getNumberOfPoints(), 2u);
}

TEST_F(FanSheet, RepeatedFlowsOfAnEditedCurveStayWithTheLaterPointFirst) {
    PRJFanP fan(fanRecord(2));
    show(fan, false);
    // Both points at 0.5 survive, unlike with addCurvePoint, which replaces a point of the same
    // flow. The later one goes in ahead of its equal, so 20 comes before 30.
    editCurve({{0, 60}, {0.5, 30}, {0.5, 20}, {1.0, 0}});
    apply(fan);
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 60.0f}, {0.5f, 20.0f}, {0.5f, 30.0f}, {1.0f, 0.0f}}));
}

TEST_F(FanSheet, ASheetWithoutListenerStillTakesTheCurve) {
    PRJFanP fan(fanRecord(2));
    show(fan, false);
    editCurve({{0, 70}, {1.0, 0}});
    apply(fan);
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 70.0f}, {1.0f, 0.0f}}));
}

TEST_F(FanSheet, AnEditedCurveWithoutFinitePointsLeavesTheFanAlone) {
    PRJFanP fan(fanRecord(2));
    show(fan, false);
    ListeningObject listener;
    edited->setObject(&listener);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One bad coordinate, flow or pressure, is enough to drop a point. Nothing is left here, so
    // the old curve stays and the listener is not called.
    editCurve({{nan, 1.0}, {0.5, nan}});
    apply(fan);
    EXPECT_EQ(pairsOf(fan.getFanCurve()), (Pairs{{0.0f, 60.0f}, {0.8f, 0.0f}}));
    EXPECT_TRUE(listener.curves.empty());

    editCurve({});
    apply(fan);
    EXPECT_EQ(fan.getCurvePointCount(), 2u);
    EXPECT_FLOAT_EQ(fan.getFlowRate(), 0.8f);
}

TEST_F(FanSheet, ChoosingATransientAttachesItAndChoosingNoneDetachesIt) {
    PRJTransientP::Record tr;
    tr.setText(16, 33, "ramp");
    // Declared before the fan, which keeps a pointer to it, so that it outlives the fan.
    PRJTransientP ramp(tr);
    PRJFanP fan(fanRecord(0));
    show(fan, false);
    attachments(*edited).setTransientAttachment(&ramp, false);
    apply(fan);
    EXPECT_EQ(fan.getTransient(), &ramp);
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].what, "attach");
    EXPECT_EQ(host.notices[0].attribute, &ramp);

    // The sheets are refilled so that both start from the attached transient before the edit that
    // clears it.
    show(fan, false);
    attachments(*edited).setTransientAttachment(nullptr, false);
    change = DataChangeRecord();
    apply(fan);
    EXPECT_EQ(fan.getTransient(), nullptr);
    // The notices add up over both applies, so the detach is the second entry.
    ASSERT_EQ(host.notices.size(), 2u);
    EXPECT_EQ(host.notices[1].what, "detach");
    EXPECT_EQ(host.notices[1].kindOrFlag, 7u);
    EXPECT_FALSE(change.isValuesChanged());
}

TEST_F(FanSheet, TheCurveSheetIsFilledOnlyWhenItIsAFanCurve) {
    PRJFanP fan(fanRecord(2));
    fan.addCurvePoint(0.4f, 30.0f);
    show(fan, false);
    fan.getCurveData(previous.get());
    qardata::FanCurveDataSet* curve = &edited->fanCurve;
    fan.getCurveData(curve);
    // show has already put three points into this curve, so a count of 3 and not 6 means that
    // filling replaces the old points.
    EXPECT_EQ(curve->getOrCreateCurve()->getNumberOfPoints(), 3u);
}

}  // namespace
