#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTSOLUTIONDATASET_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTSOLUTIONDATASET_H

#include "properties/DataSet.h"

#include <memory>

class TransientSolutionNotifier;

namespace qardata {

class SaveTimesListProperty;
class TimeStepDistributionGraph;
class TimeUnit;
class TransientAttributeList;
class TransientFunctionsData;
class TransientOverallDataSet;
class TransientTimePatchesDataSet;
class UnitProxy;

// The sheet of a project's transient set-up. It holds no property of its
// own: it owns the parts (overall settings, time patches, transient
// functions, save times, the time-step graph, the transient attribute list) and
// routes the sheet operations to them; each part reaches back to it for
// the time unit and the host notifier. The notifier is only kept and handed
// out: the project's set-up records call it after applying a sheet.
class TransientSolutionDataSet : public DataSet {
public:
    explicit TransientSolutionDataSet(TransientSolutionNotifier* notifier);
    ~TransientSolutionDataSet() override;

    void resetAllStates() override;
    // The overall group, then the patch table and the editor patch.
    void fillPropertySheet(PropertySheet* sheet) override;
    // A new sheet with default contents and the same notifier.
    DataSet* createNew() override;
    // The overall settings' property first, then the time patches'.
    Property* getProperty(unsigned id) override;
    void setAllPropertyFlags(bool flag) override;

    TransientOverallDataSet* getOverallDataSet() const { return overall.get(); }
    TransientTimePatchesDataSet* getTimePatchesDataSet() const { return timePatches.get(); }
    TransientFunctionsData* getTransientFunctionsData() const { return functions.get(); }
    SaveTimesListProperty* getSaveTimesListProperty() const { return saveTimes.get(); }
    TimeStepDistributionGraph* getTimeStepGraph() const { return timeStepGraph.get(); }
    TransientAttributeList* getTransientAttributeList() const { return attributeList.get(); }
    TransientSolutionNotifier* getNotifier() const { return notifier; }
    bool getAllPropertyFlags() const { return propertyFlag; }
    TimeUnit* getTimeUnit() const;
    UnitProxy* getTimeUnitProxy() const;
    bool isTransientSolution() const;

    // The overall settings' enabled states from the transient switch, then
    // the patch table's and the editor's.
    void refreshTimePatches();

private:
    // Built in this order: the later parts read the overall time unit.
    std::unique_ptr<TransientOverallDataSet> overall;
    std::unique_ptr<TransientTimePatchesDataSet> timePatches;
    std::unique_ptr<TransientFunctionsData> functions;
    std::unique_ptr<SaveTimesListProperty> saveTimes;
    std::unique_ptr<TimeStepDistributionGraph> timeStepGraph;
    std::unique_ptr<TransientAttributeList> attributeList;
    TransientSolutionNotifier* notifier;
    bool propertyFlag = false;
};

} // namespace qardata

#endif
