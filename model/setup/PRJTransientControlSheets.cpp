// The exchange between the transient control and the overall transient
// sheet, and the time grid built from the transient sheet.
#include "model/setup/PRJTransientControl.h"

#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/RecordFields.h"
#include "model/setup/TransientTimeGrid.h"
#include "properties/TransientSolutionNotifier.h"

#include <array>
#include <vector>

using namespace recordfields;

namespace {

// The five times in the order in which they are filled and applied, after
// the unit, with their record offsets.
constexpr std::size_t timeOffsets[] = {PRJTransientControl::TotalStartTime, PRJTransientControl::TotalEndTime,
                                       PRJTransientControl::PeriodStartTime, PRJTransientControl::PeriodDuration,
                                       PRJTransientControl::KeypointTolerance};

// Element i must belong to timeOffsets[i], because both sheet methods walk the two arrays with one
// index. A pair out of step would put one time into another's record field. The pointers lead into
// the sheet itself, so they last no longer than it does.
std::array<qardata::NumericValue<double>*, 5> timesOf(qardata::TransientOverallDataSet& s) {
    return {&s.totalStartTime, &s.totalEndTime, &s.periodStartTime, &s.periodDuration, &s.keypointTolerance};
}

// Null for a sheet without an owner, so callers test the result before they notify.
TransientSolutionNotifier* notifierOf(const qardata::TransientOverallDataSet& sheet) {
    return sheet.getOwner() ? sheet.getOwner()->getNotifier() : nullptr;
}

}  // namespace

// A null pointer or another kind of sheet fails the cast and is left untouched.
void PRJTransientControl::initialiseDataSet(qardata::DataSet* dataSet) const {
    auto* s = dynamic_cast<qardata::TransientOverallDataSet*>(dataSet);
    if (!s) return;
    initialiseIndex(s->timeUnit, record_, TimeUnit);
    const auto times = timesOf(*s);
    for (std::size_t i = 0; i < times.size(); ++i) initialiseFloat(*times[i], record_, timeOffsets[i]);
}

// Both sheets must be overall transient sheets, otherwise nothing is stored. For each edited
// property the former sheet first receives the record's old value, and only then is the record
// overwritten.
void PRJTransientControl::applyDataSet(qardata::DataSet* edited, qardata::DataSet* previous) {
    auto* n = dynamic_cast<qardata::TransientOverallDataSet*>(edited);
    auto* o = dynamic_cast<qardata::TransientOverallDataSet*>(previous);
    if (!n || !o) return;
    bool any = applyIndex(n->timeUnit, o->timeUnit, record_, TimeUnit);
    const auto edits = timesOf(*n);
    const auto former = timesOf(*o);
    // applyFloat stands to the left of || so that it runs for each time. With `any` first, an
    // edited start time would short-circuit the loop and the edited end time would never reach the
    // record.
    for (std::size_t i = 0; i < edits.size(); ++i)
        any = applyFloat(*edits[i], *former[i], record_, timeOffsets[i]) || any;
    // Notifying after the loop gives the observer one call with the complete record, however many
    // times were edited.
    if (any)
        if (TransientSolutionNotifier* notifier = notifierOf(*n)) notifier->transientControlChanged(record_);
}

void PRJModelData::initialiseTransientFlag(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::TransientOverallDataSet*>(dataSet);
    if (s) initialiseFlag(s->transientSolution, record_, SteadyTransient);
}

void PRJModelData::applyTransientFlag(qardata::DataSet* newData, qardata::DataSet* oldData,
                                      qardata::ModelSetupDataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::TransientOverallDataSet*>(newData);
    auto* o = dynamic_cast<qardata::TransientOverallDataSet*>(oldData);
    if (!n || !o) return;
    // Returns before the change record and the observer are touched when the user left the flag
    // alone. An edited flag counts as a change even if it equals the stored one.
    if (!applyFlag(n->transientSolution, o->transientSolution, record_, SteadyTransient)) return;
    if (change) change->setTransientChanged();
    if (TransientSolutionNotifier* notifier = notifierOf(*n)) notifier->modelDataChanged(record_);
}

// Rebuilds the grid from nothing: the old list goes first, so it is dropped even when there is no
// sheet to build from. The list is then created from the total range before period, attribute and
// patch times are added to it.
void TransientTimeGrid::build(const qardata::TransientAttributeList* attributes) {
    deleteGridList();
    qardata::TransientOverallDataSet* overall = sheet_ ? sheet_->getOverallDataSet() : nullptr;
    if (!overall) return;
    // Kept as doubles for collectKeyTimes, while the grid itself takes them narrowed to float.
    const double start = overall->totalStartTime.getStoredValue();
    const double end = overall->totalEndTime.getStoredValue();
    createGridList(static_cast<float>(start), static_cast<float>(end),
                   static_cast<float>(overall->keypointTolerance.getStoredValue()));
    addPeriodKeyPoints(static_cast<float>(overall->periodStartTime.getStoredValue()),
                       static_cast<float>(overall->periodDuration.getStoredValue()));
    if (attributes) {
        std::vector<double> keyTimes;
        attributes->collectKeyTimes(keyTimes, start, end);
        addAttributeTimes(keyTimes);
    }
    // sheet_ cannot be null here, since `overall` was obtained through it.
    if (qardata::TransientTimePatchesDataSet* patches = sheet_->getTimePatchesDataSet()) {
        for (const qardata::TransientTimePatch* entry : patches->getTimePatches()) {
            // A fresh record for each entry keeps values of one patch from carrying over into the
            // next. The text is set in bytes 16 to 48 before the patch is constructed from the
            // record, and the sheet entry is applied afterwards.
            PRJTimePatch::Record record;
            record.setText(16, 33, "Not set");
            PRJTimePatch patch(record);
            patch.setFromDataSet(*entry);
            addTimePatch(patch);
        }
    }
}
