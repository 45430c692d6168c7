// The project tells its observer which stop went by the key the stop record
// carries: the monitor point's serial as the model stores it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/setup/PRJTimePatchList.h"
#include "model/project/Project.h"
#include "model/setup/PRJControlEntries.h"
#include "tests/model/project/ProjectTestSupport.h"
#include "tests/model/setup/DistinctSerials.h"

namespace {

TEST(StopObserverSerial, ARemovedStopIsToldByTheKeyTheRecordCarries) {
    DistinctSerials serials;
    Project project(0xFFFFFFFFu);
    PRJTimePatch monitor;
    const std::int32_t temperature = 7;
    project.findOrCreateVarControl(&temperature);
    const PRJVarTerminator::Record stop = PRJVarTerminator::recordFor(monitor, 40.0f, 7);
    ASSERT_EQ(project.setVarTerminator(stop), 1);
    ::testing::NiceMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, varTerminatorRemoved(monitor.serial())).Times(1);
    EXPECT_EQ(project.removeVarTerminator(stop), 1);
}

}  // namespace
