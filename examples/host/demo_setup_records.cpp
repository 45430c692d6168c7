/*
 * Two demo steps fill set-up records field by field and hand them to the model classes that
 * interpret them. One sets a gravity direction and dumps the record to the standard stream; the
 * other combines a transient control record with two time patches, builds a time grid and reports
 * its step count and smallest step. Both start from a default record, so only the fields that
 * matter to the demo are set.
 */
#include "DemoStep.h"

#include "grid/PRJGridList.h"
#include "model/setup/PRJGravity.h"
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/PRJTransientControl.h"
#include "model/setup/TransientTimeGrid.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// Builds a patch from a local record and passes ownership to the caller, which here moves it
// straight into the patch list. The name goes into the text field at byte 16, given a size of 33.
std::unique_ptr<PRJTimePatch> timePatch(const char* name, float start, float end, int stepsType, int steps,
                                        float stepSize, int distribution, float power) {
    PRJTimePatch::Record r;
    r.setText(16, 33, name);
    r.setFloat(PRJTimePatch::StartTime, start);
    r.setFloat(PRJTimePatch::EndTime, end);
    r.setInt32(PRJTimePatch::StepsType, stepsType);
    r.setInt32(PRJTimePatch::NumCells, steps);
    r.setFloat(PRJTimePatch::MaxSize, stepSize);
    r.setInt32(PRJTimePatch::Distribution, distribution);
    r.setFloat(PRJTimePatch::Power, power);
    return std::make_unique<PRJTimePatch>(r);
}

}  // namespace

static DemoStep gravityAlong(150, "Gravity along (3, 4, 0): its direction and dump", [] {
    PRJGravity::Record r = PRJGravity::defaultRecord();
    r.setInt32(PRJGravity::Option, 2);
    r.setFloat(PRJGravity::DirectionX, 3.0f);
    r.setFloat(PRJGravity::DirectionY, 4.0f);
    r.setFloat(PRJGravity::DirectionZ, 0.0f);
    PRJGravity gravity;
    gravity.setData(r);
    // (3, 4, 0) has length 5, so its unit vector is (0.6, 0.8, 0).
    const CGVector& d = gravity.getDirection();
    std::printf("  direction (%.3f, %.3f, %.3f)\n", d.x, d.y, d.z);
    // The dump leaves the stream in scientific notation; the host's own
    // output should not inherit it.
    const std::ios::fmtflags flags = std::cout.flags();
    // The format flags do not include the precision, so it has to be saved and restored
    // separately.
    const std::streamsize precision = std::cout.precision();
    gravity.dump(std::cout);
    std::cout.flush();
    std::cout.flags(flags);
    std::cout.precision(precision);
    return 0;
});

static DemoStep timeGrid(151, "The time steps of a transient set-up with a period and two patches", [] {
    PRJTransientControl::Record r = PRJTransientControl::defaultRecord();
    r.setFloat(PRJTransientControl::TotalEndTime, 10.0f);
    r.setFloat(PRJTransientControl::PeriodStartTime, 2.0f);
    // The period runs from 2 s to 5 s, so the second patch, from 1 s to 2 s, ends just where it
    // begins.
    r.setFloat(PRJTransientControl::PeriodDuration, 3.0f);
    const PRJTransientControl control(r);
    PRJTimePatchList patches;
    // Twenty even steps over the whole span, and steps that crowd towards
    // the switch-on at 2 s.
    patches.add(timePatch("everywhere", 0.0f, 10.0f, 0, 20, 0.0f, 0, 1.0f));
    patches.add(timePatch("switch-on", 1.0f, 2.0f, 2, 10, 0.0f, 2, 2.0f));
    TransientTimeGrid grid;
    grid.build(control, nullptr, patches);
    const PRJGridList* list = grid.getGridList();
    float at = 0.0f;
    // Called before the printf because arguments are evaluated in no fixed order, and the position
    // could otherwise be read before it is filled in.
    const float smallest = list->smallestCell(at);
    // The list holds step boundaries, so n entries enclose n - 1 steps.
    std::printf("  %u steps, the smallest %.5f s at %.5f s\n", list->numEntries() - 1, smallest, at);
    return 0;
});
