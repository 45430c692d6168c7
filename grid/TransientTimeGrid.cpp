/*
 * Builds the time points of a transient solution in one owned grid list. build replaces the list,
 * then adds the two ends of the period, the caller's key times and last the time patches. The
 * steps that add to the list or read it do nothing while there is none, so createGridList has to
 * come before them.
 */
#include "model/setup/TransientTimeGrid.h"

#include <cmath>
#include <list>

#include "grid/PRJGridList.h"
#include "model/attributes/PRJTransientP.h"
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/PRJTransientControl.h"

namespace {
constexpr int keyPointKind = 1;
}  // namespace

TransientTimeGrid::TransientTimeGrid(qardata::TransientSolutionDataSet* sheet) : sheet_(sheet) {}

TransientTimeGrid::~TransientTimeGrid() = default;

void TransientTimeGrid::build(const PRJTransientControl& control, const std::vector<double>* keyTimes,
                              const PRJTimePatchList& patches) {
    // Each build starts from a fresh list, so no points of an earlier one remain; a null keyTimes
    // skips only its own step.
    deleteGridList();
    createGridList(control.getTotalStartTime(), control.getTotalEndTime(), control.getKeypointTolerance());
    addPeriodKeyPoints(control.getPeriodStartTime(), control.getPeriodDuration());
    if (keyTimes) addAttributeTimes(*keyTimes);
    addTimePatches(patches);
}

void TransientTimeGrid::createGridList(float totalStart, float totalEnd, float tolerance) {
    // The list turns any spacing below its smallest into that one; a
    // tolerance that is no number at all must not reach it, or no two
    // points would ever be told apart.
    if (!std::isfinite(tolerance)) tolerance = 0.0f;
    grid_ = std::make_unique<PRJGridList>(totalStart, totalEnd, tolerance, 0u);
}

void TransientTimeGrid::addPeriodKeyPoints(float periodStart, float periodDuration) {
    if (!grid_ || grid_->numEntries() == 0) return;
    grid_->insertBasePoint(PRJBasePoint(keyPointKind, periodStart));
    // The second argument is a length, not a time: start 0.5 and duration 2 put the end point at
    // 2.5. The sum is formed in double and rounded to float once.
    const auto periodEnd = static_cast<float>(static_cast<double>(periodStart) + periodDuration);
    grid_->insertBasePoint(PRJBasePoint(keyPointKind, periodEnd));
}

void TransientTimeGrid::addAttributeTimes(const std::vector<double>& keyTimes) {
    if (!grid_) return;
    for (double t : keyTimes) grid_->insertBasePoint(PRJBasePoint(keyPointKind, static_cast<float>(t)));
}

// Does for the break times of one attribute what addAttributeTimes does for a ready vector; build
// does not call it.
void TransientTimeGrid::addKeyTimesOf(const PRJTransientP& attribute) {
    if (!grid_) return;
    std::list<double> times;
    attribute.getBreakTimes(times);
    for (double t : times) grid_->insertBasePoint(PRJBasePoint(keyPointKind, static_cast<float>(t)));
}

void TransientTimeGrid::addTimePatches(const PRJTimePatchList& patches) {
    for (std::size_t i = 0; i < patches.count(); ++i)
        if (const PRJTimePatch* patch = patches.at(i)) addTimePatch(*patch);
}

void TransientTimeGrid::addTimePatch(const PRJTimePatch& patch) {
    if (grid_) grid_->applyTimePatch(&patch);
}

void TransientTimeGrid::deleteGridList() { grid_.reset(); }

void TransientTimeGrid::applyToDataSet(qardata::DataSet* overall) const {
    if (grid_) grid_->fillTransientOverallDataSet(overall);
}

void TransientTimeGrid::getTimes(std::vector<double>& times) const {
    // The old content goes even when there is no list, so the caller then gets an empty vector.
    times.clear();
    if (!grid_) return;
    times.reserve(grid_->numEntries());
    for (std::uint32_t i = 0; i < grid_->numEntries(); ++i) times.push_back(grid_->positionAt(i));
}
