// The time grid of a transient model.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "grid/GridCalculation.h"
#include "grid/PRJGridList.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "tests/model/transient/TransientFixtures.h"
#include "model/project/Project.h"

namespace {

struct TransientProject {
    Project project;
    // Project flags of 0 give a project without the standard model, which some tests need. The
    // model data is read, changed in one field and written back, so its other values stay as they
    // are.
    explicit TransientProject(bool transient = true, std::uint32_t flags = 0) : project(flags) {
        PRJModelData::Record model;
        project.getModelData(model);
        model.setInt32(PRJModelData::SteadyTransient, transient ? 1 : 0);
        project.setModelData(model);
    }
    void control(float start, float end, float periodStart, float duration, float tolerance) {
        PRJTransientControl::Record r;
        project.getTransientControl(r);
        r.setFloat(PRJTransientControl::TotalStartTime, start);
        r.setFloat(PRJTransientControl::TotalEndTime, end);
        r.setFloat(PRJTransientControl::PeriodStartTime, periodStart);
        r.setFloat(PRJTransientControl::PeriodDuration, duration);
        r.setFloat(PRJTransientControl::KeypointTolerance, tolerance);
        project.setTransientControl(r);
    }
};

// Takes each entry, active or not, unlike a comparison of the lines in use.
std::vector<float> positions(const PRJGridList& list) {
    std::vector<float> out;
    for (std::uint32_t i = 0; i < list.numEntries(); ++i) out.push_back(list.position(i));
    return out;
}

// Both a steady model and a missing project are answered with null, so callers must test the
// result.
TEST(TransientTimeGrid, SteadyModelsHaveNone) {
    TransientProject steady(false);
    EXPECT_EQ(calculateTransientTimeGrid(&steady.project), nullptr);
    EXPECT_EQ(calculateTransientTimeGrid(nullptr), nullptr);
}

TEST(TransientTimeGrid, SpanAndPeriodEnds) {
    TransientProject t;
    // The period starts at 2 and lasts 5, so it ends at 2 + 5 = 7. Together with the span from 0
    // to 10 that makes four times. Axis 0 marks the list as one of time.
    t.control(0, 10, 2, 5, 1e-5f);
    std::unique_ptr<PRJGridList> list(calculateTransientTimeGrid(&t.project));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->axis(), 0u);
    EXPECT_EQ(positions(*list), (std::vector<float>{0, 2, 7, 10}));
}

TEST(TransientTimeGrid, APeriodStartWithinTheToleranceMerges) {
    TransientProject t;
    // The period start of 1e-6 lies closer to 0 than the tolerance of 1e-5 and adds no entry. What
    // remains is the start, the period's end near 5, and 10.
    t.control(0, 10, 1e-6f, 5, 1e-5f);
    std::unique_ptr<PRJGridList> list(calculateTransientTimeGrid(&t.project));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->numEntries(), 3u);
}

TEST(TransientTimeGrid, ControlsThatMakeNoSpanGiveNone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float start, end, periodStart, duration, tolerance;
        bool made;
    } rows[] = {
        {5, 1, 0, 1, 1e-5f, false},  {1, 1, 0, 1, 1e-5f, false}, {nan, 1, 0, 1, 1e-5f, false},
        {0, nan, 0, 1, 1e-5f, false}, {0, inf, 0, 1, 1e-5f, false},
        // A tolerance of 0 or none, and a period that is no instant, still
        // give the span.
        {0, 1, 0.5f, 0.1f, 0, true}, {0, 1, 0.5f, 0.1f, nan, true}, {0, 1, nan, 0.1f, 1e-5f, true},
    };
    // Rows with a reversed, empty or non-finite span must give null. In the others a bad tolerance
    // or period start must not reach the list: each position has to be finite, and both ends of
    // the span are still there.
    for (const Row& row : rows) {
        TransientProject t;
        t.control(row.start, row.end, row.periodStart, row.duration, row.tolerance);
        std::unique_ptr<PRJGridList> list(calculateTransientTimeGrid(&t.project));
        EXPECT_EQ(list != nullptr, row.made) << row.start << " " << row.end;
        if (list) {
            for (float p : positions(*list)) EXPECT_TRUE(std::isfinite(p));
            EXPECT_GE(list->numEntries(), 2u);
        }
    }
}

TEST(TransientTimeGrid, TimePatchesRefineTheListOfAModelWithObjects) {
    TransientProject t(true, PRJGeometricModel::standardModel);
    t.control(0, 10, 0, 10, 1e-5f);
    PRJTimePatch::Record r;
    r.setFloat(PRJTimePatch::StartTime, 0);
    r.setFloat(PRJTimePatch::EndTime, 10);
    r.setInt32(PRJTimePatch::StepsType, 0);
    // Five cells over the full span have six bounds, which is the count expected below. The period
    // covers the same 0 to 10 and so adds no time of its own.
    r.setInt32(PRJTimePatch::NumCells, 5);
    t.project.getPRJTimePatchList()->add(std::make_unique<PRJTimePatch>(r));
    std::unique_ptr<PRJGridList> list(calculateTransientTimeGrid(&t.project));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->numEntries(), 6u);
    // With no list to refine, the call just has to return; nothing is checked afterwards.
    applyTimePatches(&t.project, nullptr);

    // Without assemblies the patches wait for applyTimePatches.
    TransientProject bare;
    bare.control(0, 10, 0, 10, 1e-5f);
    bare.project.getPRJTimePatchList()->add(std::make_unique<PRJTimePatch>(r));
    std::unique_ptr<PRJGridList> plain(calculateTransientTimeGrid(&bare.project));
    ASSERT_TRUE(plain);
    // Just the two ends of the span so far: the patch is in the project but has not been applied.
    // The call below then refines this same list in place.
    EXPECT_EQ(plain->numEntries(), 2u);
    applyTimePatches(&bare.project, plain.get());
    EXPECT_EQ(plain->numEntries(), 6u);
}

TEST(TransientTimeGrid, ObjectsAddTheTimesOfTheirTransientAttributes) {
    // The attributes outlive the model that refers to them.
    auto transient = std::make_unique<PRJTransientP>(transienttest::attributeRecord(0, 0, 0));
    auto window = transienttest::constantRecord(3.0f, 4.0f, 1.0f);
    transient->addTimeFunction(window);
    // The range is recomputed after the function was added, so that it takes in the window from 3
    // to 4.
    transient->recomputeTimeRange();
    PRJThermalP thermal(PRJThermalP::Record(), transient.get());
    TransientProject t(true, PRJGeometricModel::standardModel);
    t.control(0, 10, 0, 10, 1e-5f);
    auto* solid = new PRJSolidCuboid(qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1});
    // The solid is given the address of a local attribute. Locals are destroyed in reverse order,
    // so the project declared after the attributes goes first and its objects do not outlast what
    // they point to.
    solid->attachAttribute(&thermal, 0);
    t.project.getPRJGeometricModel()->getRootAssembly()->addChild(solid);
    std::unique_ptr<PRJGridList> list(calculateTransientTimeGrid(&t.project));
    ASSERT_TRUE(list);
    // The window adds 3 and 4 between the ends of the span. The period, equal to the span, adds
    // nothing.
    EXPECT_EQ(positions(*list), (std::vector<float>{0, 3, 4, 10}));
}

}  // namespace
