/*
 * Registers a step that drives the transient set-up sheet the way a user would and prints what it
 * holds afterwards. The parts used here all belong to one sheet and are reached through its
 * getters, so they are valid only while the sheet lives. Edits to the patches go through the table
 * and the editor patch, and the printed list is then read from the patches themselves.
 */
#include "DemoStep.h"

#include "datasets/curves/GraphCurve.h"
#include "datasets/transient/SaveTimesListProperty.h"
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"

#include <cstdio>
#include <string>
#include <vector>

// The host edits a project's transient set-up: it switches the run to
// transient, appends three time patches through the patch table, gives the
// selected one ten more steps in the editor, draws the time steps and
// enters a save time in milliseconds.
static DemoStep transientSetup(142, "The transient set-up sheet: time patches, time-step bars and save times", [] {
    qardata::TransientSolutionDataSet sheet(nullptr);
    qardata::TransientOverallDataSet& overall = *sheet.getOverallDataSet();
    qardata::TransientTimePatchesDataSet& patches = *sheet.getTimePatchesDataSet();
    // The run is switched to transient before the patches are refreshed and the table is used.
    overall.transientSolution.setValue(true);
    sheet.refreshTimePatches();

    qardata::TransientTimePatchTableProperty& table = patches.getTable();
    // Passing the current row count as the position puts each new row after the last one.
    for (int i = 0; i < 3; ++i)
        table.appendRow(table.getNumberOfRows());
    table.setSelectedRows({1});
    qardata::TransientTimePatch& editor = patches.getEditorPatch();
    editor.steps.setValue(10);
    // The selection and the editor value must both be set by now, since this call applies the one
    // to the other.
    patches.applyEditorToSelection();

    for (const qardata::TransientTimePatch* p : patches.getTimePatches())
        std::printf("  %-18s %4.1f s to %4.1f s, %d steps%s\n", p->name.getStoredValue().c_str(),
                    p->start.getStoredValue(), p->end.getStoredValue(), p->steps.getStoredValue(),
                    p->isSelected() ? " (selected)" : "");

    std::vector<double> times;
    // Counting in whole numbers makes the end point certain: 31 times from 0 to 3 s, which bound
    // 30 steps.
    for (int i = 0; i <= 30; ++i)
        times.push_back(0.1 * i);
    qardata::TimeStepDistributionGraph& graph = *sheet.getTimeStepGraph();
    graph.rebuild(times);
    // Each bar takes four points and the plot curve has one extra, so 30 steps would give 121
    // points and (121 - 1) / 4 = 30. The highlighted curve is counted without an extra point.
    std::printf("  %zu time steps drawn as bars, %zu of them highlighted\n",
                (graph.getPlotPointsCurve()->getNumberOfPoints() - 1) / 4,
                graph.getHighlightedPlotPointsCurve()->getNumberOfPoints() / 4);

    // The unit is set before the text is entered, so "10" means 10 ms, which is 0.01 s in the
    // stored unit.
    overall.timeUnit.setValue(1); // ms
    qardata::SaveTimesListProperty& saves = *sheet.getSaveTimesListProperty();
    const bool taken = saves.addSaveTimeFromText("10");
    // Inverted on purpose: true means the text was turned down, which is the expected result for
    // "nan".
    const bool refused = !saves.addSaveTimeFromText("nan");
    std::vector<double> stored;
    saves.getSaveTimes(stored);
    // front() must not be called on an empty vector, so 0 is printed when nothing was stored.
    std::printf("  save time \"10\" ms %s, stored as %g s; \"nan\" %s\n", taken ? "taken" : "refused",
                stored.empty() ? 0.0 : stored.front(), refused ? "refused" : "taken");
    return 0;
});
