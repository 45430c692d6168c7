#include "model/project/PRJTransientSaveTimeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "model/entity/QARVisitor.h"

namespace {

std::vector<double> timesOf(const PRJTransientSaveTimeList& list) {
    std::vector<double> times;
    list.getSaveTimes(times);
    return times;
}

TEST(PRJTransientSaveTimeList, EqualTimesWithinTheToleranceAreKeptOnce) {
    struct Row { float a; float b; std::size_t count; };
    const Row rows[] = {
        {1.0f, 1.0000001f, 1}, {1.0f, 1.000001f, 2}, {0.0f, 0.0f, 1},
        {0.0f, 1e-20f, 1},     {0.0f, 1e-10f, 2},    {-2.0f, 2.0f, 2},
    };
    for (const Row& r : rows) {
        PRJTransientSaveTimeList list;
        list.addSaveTime(r.a);
        list.addSaveTime(r.b);
        EXPECT_EQ(list.count(), r.count) << r.a << " and " << r.b;
    }
}

TEST(PRJTransientSaveTimeList, KeepsTimesAscendingAndRemovesByTolerance) {
    PRJTransientSaveTimeList list;
    for (float t : {5.0f, 1.0f, 3.0f}) list.addSaveTime(t);
    EXPECT_EQ(timesOf(list), (std::vector<double>{1, 3, 5}));
    list.removeSaveTime(4.0f);
    EXPECT_EQ(list.count(), 3u);
    list.removeSaveTime(3.0000002f);
    EXPECT_EQ(timesOf(list), (std::vector<double>{1, 5}));
    EXPECT_FLOAT_EQ(list.getSaveTime(1), 5.0f);
    EXPECT_FLOAT_EQ(list.getSaveTime(2), 0.0f);  // past the end
    list.clear();
    EXPECT_EQ(list.count(), 0u);
}

TEST(PRJTransientSaveTimeList, TimesThatAreNotFiniteAreNotSaved) {
    PRJTransientSaveTimeList list;
    list.addSaveTime(2.0f);
    for (int i = 0; i < 2; ++i) {
        list.addSaveTime(std::numeric_limits<float>::quiet_NaN());
        list.addSaveTime(std::numeric_limits<float>::infinity());
    }
    EXPECT_EQ(timesOf(list), (std::vector<double>{2}));
}

TEST(PRJTransientSaveTimeList, ReadingAppendsToWhatTheCallerHolds) {
    PRJTransientSaveTimeList list;
    list.addSaveTime(2.0f);
    std::vector<double> times{7.0};
    list.getSaveTimes(times);
    EXPECT_EQ(times, (std::vector<double>{7, 2}));
}

TEST(PRJTransientSaveTimeList, CopyKeepsSerialAndTimesAndServesTheThermalAnalysis) {
    PRJTransientSaveTimeList list;
    EXPECT_EQ(list.getStatus(), 2);
    list.setStatus(8);
    list.addSaveTime(1.5f);
    const PRJTransientSaveTimeList copy(list);
    EXPECT_EQ(copy.getStatus(), 1);
    EXPECT_TRUE(copy.hasSameSerial(list));
    EXPECT_EQ(timesOf(copy), (std::vector<double>{1.5}));
}

TEST(PRJTransientSaveTimeList, VisitsAndDumpsItsHeader) {
    struct Seen : QARVisitor {
        using QARVisitor::visit;
        int count = 0;
        void visit(PRJTransientSaveTimeList*) override { ++count; }
    } seen;
    PRJTransientSaveTimeList list;
    list.accept(seen);
    EXPECT_EQ(seen.count, 1);
    std::ostringstream out;
    list.addSaveTime(3.0f);
    list.dump(out);
    EXPECT_EQ(out.str(), " " + std::string(45, '-') + " \n TransientSaveTimeList \n");
}

}  // namespace
