#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEPATCHESDATASET_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEPATCHESDATASET_H

#include "datasets/transient/TransientTimePatch.h"
#include "datasets/transient/TransientTimePatchTableProperty.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/TransientSolutionData.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qardata {

// The time patches of a transient run: an owned list shown as the patch
// table, and an editor patch below it that holds the step settings shared
// by the selected patches. The data set names new patches, keeps the list
// sorted and the row selection in step with it, and follows the transient
// switch. Position i of the list stands for position i of the project's
// time patches.
class TransientTimePatchesDataSet : public DataSet, public TransientSolutionData {
public:
    explicit TransientTimePatchesDataSet(TransientSolutionDataSet* owner);
    ~TransientTimePatchesDataSet() override;

    // A patch with the first values, at the end of the list (not sorted).
    TransientTimePatch* addTimePatch(const std::string& name, double start, double end);
    // A patch with default values, to be filled by the caller.
    TransientTimePatch* addTimePatch();
    // The same values as a user edit, with a stepping of ten increasing
    // steps.
    TransientTimePatch* addEditedTimePatch(const std::string& name, double start, double end);

    // Every operation that deletes patches also empties the table, so that
    // no row ever points at a deleted patch.
    void deleteAllTimePatches();
    void removeSelectedTimePatches();
    // Nothing for an index outside the list.
    void removeTimePatch(int index);
    // One patch per pair of consecutive times, then sorted. Times are taken
    // as they come: nothing checks that they increase.
    void setTimePatchesFromTimes(const std::vector<double>& times);
    void sortTimePatches();

    void selectTimePatches(const std::set<int>& rows);
    void setSelectionFlags(const std::set<int>& rows);
    void clearSelection();
    bool hasSelectedTimePatch() const;
    void refreshEditor();
    void applyEditorToSelection();
    void getSelectedTimeRanges(std::vector<std::pair<double, double>>& ranges) const;

    void refresh();
    void refreshTimePatch(int index);
    void setTableEnabled(bool enabled);

    // "New Time Patch " with the lowest number no patch name takes.
    std::string getNewTimePatchName() const;
    void getTimePatchNames(std::vector<std::string>& names) const;
    // One base time unit, from where the last listed patch ends.
    void getNewTimePatchDefaults(std::string& name, double& start, double& end) const;
    static bool isNameInList(const std::string& name, const std::vector<std::string>& names);

    void fillPropertySheet(PropertySheet* sheet) override;
    // Not copied by itself: the owner builds a whole new transient sheet.
    DataSet* createNew() override;
    void setAllPropertyFlags(bool flag) override;

    const std::vector<TransientTimePatch*>& getTimePatches() const { return timePatches; }
    TransientTimePatchTableProperty& getTable() { return timePatchTable; }
    TransientTimePatch& getEditorPatch() { return editorPatch; }

private:
    TransientTimePatchTableProperty timePatchTable;
    TransientTimePatch editorPatch;
    std::vector<TransientTimePatch*> timePatches;
    LogicalGroup group;

    TransientTimePatch* appendPatch();
    void refreshEditorStates();
};

} // namespace qardata

#endif
