/*
 * Keeps an owned list of time patches, a table with one row per patch, and an editor patch
 * standing for the selected ones. Adding or removing patches changes only the list;
 * sortTimePatches orders it and rebuilds the rows, so it has to follow such changes before the
 * table shows them. Selection is a flag on each patch, set from row numbers that equal list
 * positions. The editor is filled from the flagged patches by refreshEditor, and its edits go back
 * to them through applyEditorToSelection.
 */
#include "datasets/transient/TransientTimePatchesDataSet.h"

#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "properties/PropertySheet.h"

#include <algorithm>
#include <unordered_set>

namespace qardata {

namespace {
constexpr unsigned tableId = 200;
constexpr unsigned unavailable = 1;
constexpr const char* newPatchPrefix = "New Time Patch ";
constexpr const char* fromTimesPrefix = "Time Patch ";

// A null owner gives a null proxy, so a data set can be built without a solution.
UnitProxy* timeProxyOf(TransientSolutionDataSet* owner) { return owner ? owner->getTimeUnitProxy() : nullptr; }

struct Stepping {
    unsigned stepsType;
    int steps;
    unsigned distributionType;
};
// Used for patches that are initialised: the step count is 0.
constexpr Stepping firstStepping{0, 0, 0};
// Used for patches that are stored as user edits: ten steps.
constexpr Stepping editedStepping{1, 10, 1};
} // namespace

TransientTimePatchesDataSet::TransientTimePatchesDataSet(TransientSolutionDataSet* owner)
    : TransientSolutionData(owner), timePatchTable(tableId), editorPatch(timeProxyOf(owner)),
      group("UNSEEN_STRING", "TransientTimePatches", 1)
{
    // The table and the editor are members of this object, so they are linked to it here and are
    // not deleted in the destructor.
    timePatchTable.setOwner(this);
    editorPatch.setOwner(this);
    insertProperty(&timePatchTable);
    timePatchTable.createColumns();
}

TransientTimePatchesDataSet::~TransientTimePatchesDataSet()
{
    // The rows go first because they were made from the patch pointers deleted below.
    timePatchTable.deleteAllRows();
    for (TransientTimePatch* p : timePatches)
        delete p;
}

// The list owns the new patch; the returned pointer is valid until a delete or remove call takes
// that patch. No row is added for it here.
TransientTimePatch* TransientTimePatchesDataSet::appendPatch()
{
    auto* patch = new TransientTimePatch(timeProxyOf(getSolutionDataSet()));
    patch->setOwner(this);
    timePatches.push_back(patch);
    return patch;
}

TransientTimePatch* TransientTimePatchesDataSet::addTimePatch() { return appendPatch(); }

TransientTimePatch* TransientTimePatchesDataSet::addTimePatch(const std::string& name, double start, double end)
{
    TransientTimePatch* patch = appendPatch();
    patch->name.initialise(name);
    patch->start.initialise(start);
    patch->end.initialise(end);
    patch->stepsType.initialise(firstStepping.stepsType);
    patch->steps.initialise(firstStepping.steps);
    // With a step count of 0 the step size is the whole length of the patch: 2 to 5 stores 3.
    patch->stepSize.initialise(end - start);
    patch->distributionType.initialise(firstStepping.distributionType);
    patch->index.initialise(1.5);
    // Comes last, when all the values that the patch's states may depend on are in place.
    patch->refresh();
    return patch;
}

TransientTimePatch* TransientTimePatchesDataSet::addEditedTimePatch(const std::string& name, double start,
                                                                    double end)
{
    TransientTimePatch* patch = appendPatch();
    // Stored as edits, in the base unit, whatever unit the sheet shows.
    patch->name.setModifiedValue(name);
    patch->start.setModifiedValue(start);
    patch->end.setModifiedValue(end);
    patch->stepsType.setModifiedValue(editedStepping.stepsType);
    patch->steps.setModifiedValue(editedStepping.steps);
    patch->distributionType.setModifiedValue(editedStepping.distributionType);
    patch->index.setModifiedValue(1.5);
    patch->stepSize.setModifiedValue(end - start);
    patch->refresh();
    return patch;
}

void TransientTimePatchesDataSet::deleteAllTimePatches()
{
    timePatchTable.deleteAllRows();
    for (TransientTimePatch* p : timePatches)
        delete p;
    // The table stays empty until sortTimePatches runs again.
    timePatches.clear();
}

void TransientTimePatchesDataSet::removeSelectedTimePatches()
{
    timePatchTable.deleteAllRows();
    // The partition keeps the order of the remaining patches and moves the selected ones, still as
    // valid pointers, to the end: A, B, C with B selected becomes A, C, B, and B is deleted.
    // std::remove_if would leave unspecified pointers there, which could not be deleted.
    auto kept = std::stable_partition(timePatches.begin(), timePatches.end(),
                                      [](TransientTimePatch* p) { return !p->isSelected(); });
    for (auto it = kept; it != timePatches.end(); ++it)
        delete *it;
    timePatches.erase(kept, timePatches.end());
}

void TransientTimePatchesDataSet::removeTimePatch(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= timePatches.size())
        return;
    // Done only after the index check, so an index outside the list leaves the table as it was.
    timePatchTable.deleteAllRows();
    delete timePatches[static_cast<std::size_t>(index)];
    timePatches.erase(timePatches.begin() + index);
}

void TransientTimePatchesDataSet::setTimePatchesFromTimes(const std::vector<double>& times)
{
    deleteAllTimePatches();
    // Times 0, 1, 3 give "Time Patch 1" from 0 to 1 and "Time Patch 2" from 1 to 3. Fewer than two
    // times give no patch, and writing i + 1 on the left avoids the wrap of size() - 1 on an empty
    // vector.
    for (std::size_t i = 0; i + 1 < times.size(); ++i)
        addTimePatch(fromTimesPrefix + std::to_string(i + 1), times[i], times[i + 1]);
    sortTimePatches();
}

void TransientTimePatchesDataSet::sortTimePatches()
{
    // Rows are rebuilt rather than moved, since sorting changes which patch each position stands
    // for.
    timePatchTable.deleteAllRows();
    std::sort(timePatches.begin(), timePatches.end(),
              [](const TransientTimePatch* a, const TransientTimePatch* b) {
                  return TransientTimePatch::isLessThan(*a, *b);
              });
    // Selection travels with the patch as a flag, so the selected row numbers are worked out anew:
    // a selected patch that moves from position 0 to 2 now selects row 2.
    std::set<int> selection;
    for (std::size_t i = 0; i < timePatches.size(); ++i) {
        timePatchTable.addPatchRow(timePatches[i]);
        if (timePatches[i]->isSelected())
            selection.insert(static_cast<int>(i));
    }
    timePatchTable.setSelectedRows(selection);
    timePatchTable.setStateSet();
}

void TransientTimePatchesDataSet::selectTimePatches(const std::set<int>& rows)
{
    // The flags must be set before the editor is refreshed, because the editor reads them.
    // setSelectionFlags and clearSelection on their own leave the editor as it was.
    setSelectionFlags(rows);
    refreshEditor();
}

void TransientTimePatchesDataSet::setSelectionFlags(const std::set<int>& rows)
{
    // Row numbers beyond the end of the list match no patch and are ignored; patches whose row is
    // not named are deselected.
    for (std::size_t i = 0; i < timePatches.size(); ++i)
        timePatches[i]->setSelected(rows.count(static_cast<int>(i)) != 0);
}

void TransientTimePatchesDataSet::clearSelection()
{
    for (TransientTimePatch* p : timePatches)
        p->setSelected(false);
}

bool TransientTimePatchesDataSet::hasSelectedTimePatch() const
{
    return std::any_of(timePatches.begin(), timePatches.end(),
                       [](const TransientTimePatch* p) { return p->isSelected(); });
}

void TransientTimePatchesDataSet::refreshEditor()
{
    // Starts from a clean state so that nothing is left over from the previous selection.
    editorPatch.resetAllStates();
    bool first = true;
    for (TransientTimePatch* p : timePatches) {
        if (!p->isSelected())
            continue;
        if (first) {
            // The first selected patch supplies the values; each later one is merged into them
            // until merge returns false, after which further patches could change nothing that
            // matters to the editor.
            p->copyTo(editorPatch);
            first = false;
        } else if (!editorPatch.merge(*p)) {
            break;
        }
    }
    // No selected patch was met, so there is nothing to edit.
    if (first)
        editorPatch.setAllUnavailable();
}

void TransientTimePatchesDataSet::applyEditorToSelection()
{
    for (TransientTimePatch* p : timePatches)
        if (p->isSelected())
            p->applyModifiedValues(editorPatch);
    // Must follow the loop: refreshEditor resets the editor and would discard the edits before
    // they reached the patches.
    refreshEditor();
}

void TransientTimePatchesDataSet::getSelectedTimeRanges(std::vector<std::pair<double, double>>& ranges) const
{
    ranges.clear();
    for (const TransientTimePatch* p : timePatches)
        if (p->isSelected())
            ranges.emplace_back(p->start.getStoredValue(), p->end.getStoredValue());
}

void TransientTimePatchesDataSet::refresh()
{
    TransientSolutionDataSet* solution = getSolutionDataSet();
    // Without a solution the table is disabled, as it is for a steady one.
    setTableEnabled(solution && solution->isTransientSolution());
    refreshEditorStates();
}

void TransientTimePatchesDataSet::refreshEditorStates()
{
    // Unlike refreshEditor, this leaves the editor's values alone while something is selected and
    // only updates its states.
    if (!hasSelectedTimePatch()) {
        editorPatch.resetAllStates();
        editorPatch.setAllUnavailable();
        return;
    }
    editorPatch.refresh();
}

void TransientTimePatchesDataSet::refreshTimePatch(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= timePatches.size())
        return;
    timePatches[static_cast<std::size_t>(index)]->refresh();
}

void TransientTimePatchesDataSet::setTableEnabled(bool enabled)
{
    timePatchTable.setEnabledState(enabled ? 0u : unavailable);
}

std::string TransientTimePatchesDataSet::getNewTimePatchName() const
{
    std::vector<std::string> names;
    getTimePatchNames(names);
    // A set keeps the search linear in the number of patches however many
    // numbers are taken.
    const std::unordered_set<std::string> taken(names.begin(), names.end());
    // Ends at the latest at the number of patches plus one, as each name can block one number.
    // With 1 and 3 taken the result is 2.
    for (std::size_t n = 1;; ++n) {
        std::string candidate = newPatchPrefix + std::to_string(n);
        if (taken.count(candidate) == 0)
            return candidate;
    }
}

void TransientTimePatchesDataSet::getTimePatchNames(std::vector<std::string>& names) const
{
    names.clear();
    for (const TransientTimePatch* p : timePatches)
        names.push_back(p->name.getStoredValue());
}

void TransientTimePatchesDataSet::getNewTimePatchDefaults(std::string& name, double& start, double& end) const
{
    name = getNewTimePatchName();
    start = 0.0;
    end = 1.0;
    if (!timePatches.empty()) {
        // The last patch in list order counts, not the one with the latest end: if it ends at 5,
        // the new patch runs from 5 to 6. An empty list gives 0 to 1.
        const double last = timePatches.back()->end.getStoredValue();
        start += last;
        end += last;
    }
}

bool TransientTimePatchesDataSet::isNameInList(const std::string& name, const std::vector<std::string>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void TransientTimePatchesDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Cleared first so that filling a sheet again does not list the table twice.
    group.clearMembers();
    group.addMember(&timePatchTable);
    if (sheet)
        sheet->addGroup(&group);
    editorPatch.fillPropertySheet(sheet);
}

DataSet* TransientTimePatchesDataSet::createNew() { return nullptr; }

void TransientTimePatchesDataSet::setAllPropertyFlags(bool flag)
{
    // The editor patch was not inserted as a property in the constructor, so the flag is handed to
    // it separately.
    editorPatch.setAllPropertyFlags(flag);
    DataSet::setAllPropertyFlags(flag);
}

} // namespace qardata
