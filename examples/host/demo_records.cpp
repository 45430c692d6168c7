/*
 * Two demo steps drive the grid smoothing model, once directly and once through a dialog sheet.
 * The first builds a settings record, makes a smoother from it, runs that over the x lines of a
 * small grid and prints the lines that were not there before. The second picks a preset on a
 * sheet, applies the sheet to the smoother and reads the resulting record back axis by axis. Each
 * lambda returns 0 when its outcome is as expected and 1 otherwise.
 */
#include "DemoStep.h"

#include "datasets/solver/SystemGridDataSet.h"
#include "grid/PRJGrid.h"
#include "model/setup/PRJGridSmooth.h"

#include <cstdio>
#include <set>

namespace {

constexpr int axisCount = 3;

}  // namespace

static DemoStep gridSmoothing(140, "Grid smoothing of lines at 0, 1 and 100 at level 50 of the \"v3\" table", [] {
    PRJGridSmooth::Record settings = PRJGridSmooth::defaultRecord();
    settings.setInt32(PRJGridSmooth::Version, 1);
    settings.setUInt32(PRJGridSmooth::axisGroup(1) + PRJGridSmooth::SmoothingLevel, 50);
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth smooth(settings, extents, 0);
    const float xs[] = {0.0f, 1.0f, 100.0f};
    const float ends[] = {0.0f, 100.0f};
    PRJGrid grid(xs, 3, ends, 2, ends, 2, false);
    smooth.setAxisLimits(1);
    std::printf("  maximum ratio %g, minimum size %g\n", smooth.getMaximumRatio(), smooth.getMinimumSize());
    smooth.smoothListRatios(grid.axisList(1));
    // The lookup compares floats exactly, so a line counts as given only if the grid returns its
    // position unchanged.
    const std::set<float> given(std::begin(xs), std::end(xs));
    std::printf("  added:");
    const PRJGridList& x = *grid.axisList(1);
    for (std::uint32_t i = 0; i < x.numEntries(); ++i)
        if (!given.count(x.position(i))) std::printf(" %g", static_cast<double>(x.position(i)));
    std::printf("\n");
    // Nine entries means the three given lines plus six added ones.
    return x.numEntries() == 9 ? 0 : 1;
});

static DemoStep gridPreset(141, "The preset \"medium\" applied to a system grid sheet", [] {
    PRJGridSmooth smooth(PRJGridSmooth::defaultRecord(1));
    const double extents[] = {0.5, 0.2, 0.1};
    qardata::SystemGridDataSet shown;
    qardata::SystemGridDataSet former;
    smooth.initialiseSystemGridDataSet(&shown, extents);
    // Both sheets start from the same settings. Only the first then takes the preset, so the
    // second still holds the values from before the edit when the two are applied together.
    smooth.initialiseSystemGridDataSet(&former, extents);
    if (!shown.getPresetAction().setFromDisplayString("medium", 0)) return 1;
    if (!smooth.applySystemGridDataSet(&shown, &former, nullptr, extents)) return 1;
    const PRJGridSmooth::Record& r = smooth.record();
    std::printf("  smoothing %s, version %d, edited axis %d\n", smooth.isSmoothingOn() ? "on" : "off",
                r.getInt32(PRJGridSmooth::Version), r.getInt32(PRJGridSmooth::EditedAxis));
    const char* names[axisCount] = {"x", "y", "z"};
    for (int axis = 1; axis <= axisCount; ++axis) {
        // Axes count from 1 here while the names array counts from 0, so axis 1 goes with
        // names[0].
        const std::size_t g = PRJGridSmooth::axisGroup(axis);
        std::printf("  %s: minimum size %g, maximum size %g %%, minimum number %u, level %u, by %s\n",
                    names[axis - 1], static_cast<double>(r.getFloat(g + PRJGridSmooth::MinimumSize)),
                    static_cast<double>(r.getFloat(g + PRJGridSmooth::MaximumSize)),
                    r.getUInt32(g + PRJGridSmooth::MinimumNumber), r.getUInt32(g + PRJGridSmooth::SmoothingLevel),
                    r.getInt32(g + PRJGridSmooth::SpacingByMaximumSize) ? "maximum size" : "minimum number");
    }
    return 0;
});
