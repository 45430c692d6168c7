// The monitor-point stops and the host: the host knows its monitor points
// by the serials they hand out (exchange order), while a stop and its record
// keep the monitor point's serial as the model stores it. Serials with
// distinct words tell the two orders apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "datasets/transient/TransientAttributeDataSet.h"
#include "model/setup/PRJControlEntries.h"
#include "properties/TableProperty.h"
#include "properties/Value.h"
#include "tests/datasets/solver/SolverSheetSupport.h"
#include "tests/model/setup/DistinctSerials.h"

namespace {

using qardata::MonitorPointStopDataSet;

qarserial exchangeOf(PRJEntity& entity) {
    qarserial s;
    return entity.getSerial(s);
}

struct MonitorStopSerials : ::testing::Test {
    void SetUp() override {
        PRJVarControl::Record r;
        r.setUInt32(PRJVarControl::VariableId, 7);
        entry = std::make_unique<PRJVarControl>(r);
        inlet = points.add("inlet");
        outlet = points.add("outlet");
        ASSERT_NE(inlet->serial(), exchangeOf(*inlet));
    }
    std::unique_ptr<MonitorPointStopDataSet> filled(SolverControlChangeListener* l = nullptr) {
        auto sheet = std::make_unique<MonitorPointStopDataSet>(nullptr, nullptr, &points, l);
        entry->fillMonitorPointStop(*sheet);
        return sheet;
    }

    DistinctSerials serials;
    MonitorPoints points;
    RecordingListener listener;
    PRJTransfObj* inlet = nullptr;
    PRJTransfObj* outlet = nullptr;
    std::unique_ptr<PRJVarControl> entry;
};

TEST_F(MonitorStopSerials, AnAddedStopShowsItsMonitorPointWhenTheSheetIsRefilled) {
    auto old = filled();
    auto edited = filled(&listener);
    qardata::TableRow* row = edited->getTable().appendRowAtEnd();
    ASSERT_NE(row, nullptr);
    edited->initialiseRow(*row, outlet, 0.0);
    dynamic_cast<qardata::Value<double>*>((*row)[MonitorPointStopDataSet::temperatureColumn])->setValue(55.0);
    entry->applyMonitorPointStop(*edited, *old, nullptr);
    ASSERT_EQ(entry->terminators().size(), 1u);
    EXPECT_EQ(entry->terminators().front().monitorSerial, outlet->serial());

    auto again = filled();
    ASSERT_EQ(again->getTable().getNumberOfRows(), 1u);
    EXPECT_EQ(again->getRowMonitorPoint(0), outlet);

    // The transient sheet asks the same host node list, in the same order.
    qardata::TransientAttributeDataSet transient(&points.store, &points, nullptr);
    transient.getActivationProperties()->initialiseMonitorPoint(exchangeOf(*outlet));
    EXPECT_EQ(transient.getActivationProperties()->associateMonitorPoint.getCurrentNode(), outlet);
}

// Every way a stop goes tells the host the monitor point's exchange-order
// serial.
TEST_F(MonitorStopSerials, RemovedStopsAreToldInTheHostsOrder) {
    const struct {
        const char* how;
        std::function<void(MonitorStopSerials&)> remove;
    } ways[] = {
        {"a removed row",
         [](MonitorStopSerials& t) {
             auto old = t.filled();
             auto edited = t.filled(&t.listener);
             edited->getTable().removeRow(0);
             t.entry->applyMonitorPointStop(*edited, *old, nullptr);
         }},
        {"the stop's record",
         [](MonitorStopSerials& t) {
             t.entry->removeTerminator(PRJVarTerminator::recordFor(*t.inlet, 0.0f, 7), &t.listener);
         }},
        {"the monitor point",
         [](MonitorStopSerials& t) { t.entry->removeTerminatorsFor(*t.inlet, &t.listener); }},
    };
    for (const auto& way : ways) {
        listener.removedSerials.clear();
        ASSERT_TRUE(entry->setMonitorValue(*inlet, 40.0)) << way.how;
        way.remove(*this);
        EXPECT_TRUE(entry->terminators().empty()) << way.how;
        ASSERT_EQ(listener.removedSerials.size(), 1u) << way.how;
        EXPECT_EQ(listener.removedSerials[0], exchangeOf(*inlet)) << way.how;
    }

    entry->setMonitorStop(*inlet, 30.0);
    std::vector<qarserial> told;
    double value = 0.0;
    EXPECT_EQ(entry->removeMonitorStop(*inlet, value, [&told](std::int32_t, const qarserial& s) { told.push_back(s); }),
              1);
    EXPECT_EQ(told, (std::vector<qarserial>{exchangeOf(*inlet)}));
}

// The stop record names its monitor point at bytes 56..71 with the serial's
// words as the model keeps them: machine id, user id, seconds, index.
TEST_F(MonitorStopSerials, TheStopRecordKeepsTheMonitoredSerialWordForWord) {
    const PRJVarTerminator::Record made = PRJVarTerminator::recordFor(*inlet, 40.0f, 7);
    const qarserial& s = inlet->serial();
    EXPECT_EQ(made.getUInt32(PRJVarTerminator::MonitoredSerial), s.machineId());
    EXPECT_EQ(made.getUInt32(PRJVarTerminator::MonitoredSerial + 4), s.userId());
    EXPECT_EQ(made.getUInt32(PRJVarTerminator::MonitoredSerial + 8), s.seconds());
    EXPECT_EQ(made.getUInt32(PRJVarTerminator::MonitoredSerial + 12), s.index());

    // A record written from outside in that layout finds the monitor point.
    PRJVarTerminator::Record host;
    host.setFloat(PRJVarTerminator::Value, 42.0f);
    host.setUInt32(PRJVarTerminator::MonitoredSerial, s.machineId());
    host.setUInt32(PRJVarTerminator::MonitoredSerial + 4, s.userId());
    host.setUInt32(PRJVarTerminator::MonitoredSerial + 8, s.seconds());
    host.setUInt32(PRJVarTerminator::MonitoredSerial + 12, s.index());
    host.setInt32(PRJVarTerminator::Variable, 7);
    ASSERT_TRUE(entry->addTerminator(host));
    double value = 0.0;
    ASSERT_TRUE(entry->getMonitorValue(*inlet, value));
    EXPECT_DOUBLE_EQ(value, 42.0);
    EXPECT_TRUE(refersTo(*entry, *inlet));
    EXPECT_TRUE(entry->removeTerminator(host));
    EXPECT_TRUE(entry->terminators().empty());
}

}  // namespace
