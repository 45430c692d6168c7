// The exchange between the project's time patches and the time-patch sheet.
#include "model/setup/PRJTimePatchList.h"

#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "properties/TransientSolutionNotifier.h"

#include <memory>

namespace {

// The record names the step rules by code (0 at least a number of steps, 1
// at most a step size, 2 a number of additional steps); the sheet lists
// them in another order (additional steps, minimum number, maximum size).
// They are matched by meaning so that a rule keeps its meaning both ways.
constexpr std::int32_t stepsCodeOfIndex[] = {2, 0, 1};
constexpr unsigned stepsIndexOfCode[] = {1, 2, 0};
constexpr unsigned distributionCount = 4;

std::int32_t stepsCode(unsigned index) { return index < 3 ? stepsCodeOfIndex[index] : 0; }
unsigned stepsIndex(std::int32_t code) { return code >= 0 && code < 3 ? stepsIndexOfCode[code] : 1; }

template <typename T, typename V>
void initialiseValue(qardata::Value<T>& property, V value) {
    property.initialise(static_cast<T>(value));
}

// The sheet's time unit, 0 (seconds) when the entry belongs to no sheet.
std::int32_t sheetTimeUnit(const qardata::TransientTimePatch& entry) {
    qardata::TimeUnit* unit = entry.getTimeUnit();
    return unit ? static_cast<std::int32_t>(unit->getStoredValue()) : 0;
}

TransientSolutionNotifier* notifierOf(const qardata::TransientTimePatchesDataSet& sheet) {
    return sheet.getSolutionDataSet() ? sheet.getSolutionDataSet()->getNotifier() : nullptr;
}

}  // namespace

void PRJTimePatch::initialiseDataSet(qardata::TransientTimePatch& entry) const {
    entry.name.initialise(getName());
    initialiseValue(entry.start, startTime_);
    initialiseValue(entry.end, endTime_);
    initialiseValue(entry.stepsType, stepsIndex(stepsType_));
    initialiseValue(entry.steps, numCells_);
    initialiseValue(entry.stepSize, maxSize_);
    const bool knownDistribution = distribution_ >= 0 && static_cast<unsigned>(distribution_) < distributionCount;
    initialiseValue(entry.distributionType, knownDistribution ? distribution_ : 0);
    initialiseValue(entry.index, power_);
}

void PRJTimePatch::setFromDataSet(const qardata::TransientTimePatch& entry) {
    // The entity keeps 32 characters of the name, newlines made blanks.
    setName(entry.name.getStoredValue().c_str());
    startTime_ = static_cast<float>(entry.start.getStoredValue());
    endTime_ = static_cast<float>(entry.end.getStoredValue());
    stepsType_ = stepsCode(entry.stepsType.getStoredValue());
    numCells_ = entry.steps.getStoredValue();
    maxSize_ = static_cast<float>(entry.stepSize.getStoredValue());
    const unsigned distribution = entry.distributionType.getStoredValue();
    distribution_ = distribution < distributionCount ? static_cast<std::int32_t>(distribution) : 0;
    power_ = static_cast<float>(entry.index.getStoredValue());
    const std::int32_t unit = sheetTimeUnit(entry);
    startTimeUnit_ = unit;
    endTimeUnit_ = unit;
    maxSizeUnit_ = unit;
}

void PRJTimePatchList::initialiseDataSet(qardata::DataSet* dataSet) const {
    auto* sheet = dynamic_cast<qardata::TransientTimePatchesDataSet*>(dataSet);
    if (!sheet) return;
    sheet->deleteAllTimePatches();
    for (const auto& patch : patches_) {
        qardata::TransientTimePatch* entry = sheet->addTimePatch();
        patch->initialiseDataSet(*entry);
        entry->refresh();
    }
}

void PRJTimePatchList::setData(qardata::DataSet* edited, qardata::DataSet* previous) {
    auto* n = dynamic_cast<qardata::TransientTimePatchesDataSet*>(edited);
    auto* o = dynamic_cast<qardata::TransientTimePatchesDataSet*>(previous);
    if (!n || !o || n == o) return;
    initialiseDataSet(o);
    TransientSolutionNotifier* notifier = notifierOf(*n);
    const std::vector<qardata::TransientTimePatch*>& entries = n->getTimePatches();
    truncate(entries.size(), notifier);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k < patches_.size()) {
            patches_[k]->setFromDataSet(*entries[k]);
            if (notifier) notifier->timePatchChanged(patches_[k].get());
            continue;
        }
        PRJTimePatch::Record record;
        record.setText(16, 33, "Not set");
        auto patch = std::make_unique<PRJTimePatch>(record);
        patch->setFromDataSet(*entries[k]);
        PRJTimePatch* added = patch.get();
        if (!add(patch)) continue;
        if (notifier) notifier->timePatchAdded(added);
    }
}
