// The time grid of a transient solution.
#include <cmath>
#include <memory>

#include "grid/GridCalculation.h"
#include "grid/PRJGridList.h"
#include "grid/TransientTimeGridVisitor.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

void applyTimePatches(Project* project, PRJGridList* timeGrid) {
    if (!project || !timeGrid) return;
    const PRJTimePatchList* patches = project->getPRJTimePatchList();
    for (std::size_t i = 0; i < patches->count(); ++i) timeGrid->applyTimePatch(patches->at(i));
}

PRJGridList* calculateTransientTimeGrid(Project* project) {
    if (!project) return nullptr;
    PRJModelData::Record model;
    project->getModelData(model);
    if (!PRJModelData(model).isTransient()) return nullptr;
    PRJTransientControl::Record record;
    const PRJTransientControl control(project->getTransientControl(record));
    const float start = control.getTotalStartTime();
    const float end = control.getTotalEndTime();
    const float periodStart = control.getPeriodStartTime();
    const float periodEnd = periodStart + control.getPeriodDuration();
    float spacing = control.getKeypointTolerance();
    // Written as !(end > start) so that equal ends are turned away too: a span from 5 to 5 yields
    // null, not an empty grid.
    if (!std::isfinite(start) || !std::isfinite(end) || !(end > start)) return nullptr;
    // An unusable tolerance does not stop the grid; it falls back to zero.
    if (!std::isfinite(spacing) || spacing < 0.0f) spacing = 0.0f;
    auto grid = std::make_unique<PRJGridList>(start, end, spacing, 0u);
    // A period that is no finite instant adds no points.
    if (std::isfinite(periodStart)) grid->insertKeyPoint(nullptr, periodStart);
    // Tested apart from the start, since a finite start with an infinite duration still gives an
    // infinite end.
    if (std::isfinite(periodEnd)) grid->insertKeyPoint(nullptr, periodEnd);
    if (PRJGeometricModel* geometry = project->getPRJGeometricModel())
        if (PRJAssembly* root = geometry->getRootAssembly()) {
            TransientTimeGridVisitor times(grid.get());
            root->accept(times);
            // Patches come after the walk so that they refine a list already holding the
            // attributes' times; without a root assembly neither step runs, and the grid keeps
            // just its span and the period's ends.
            applyTimePatches(project, grid.get());
        }
    return grid.release();
}
