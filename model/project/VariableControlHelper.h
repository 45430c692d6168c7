#ifndef QARCORE_MODEL_PROJECT_VARIABLECONTROLHELPER_H
#define QARCORE_MODEL_PROJECT_VARIABLECONTROLHELPER_H

#include <cstdint>
#include <vector>

#include "model/setup/PRJControlEntries.h"

namespace qardata {
class DataChangeRecord;
class DataSet;
class MonitorPointStopDataSet;
class VariableControlDataSet;
}  // namespace qardata

class PRJEntity;
class PRJInitVar;
class PRJInitVarList;
class Project;

// Remembers which variable the variable-control sheet shows, for the
// project it serves; a new helper starts with the pressure (variable 1).
class VariableControlHelper {
public:
    explicit VariableControlHelper(Project* project) : project_(project) {}

    Project* getProject() const { return project_; }
    std::int32_t getCurrentVariable() const { return currentVariable_; }
    void setCurrentVariable(std::int32_t id) { currentVariable_ = id; }

    // The variables that take an initial value, in list order; the melt
    // fraction follows from the temperature and takes none.
    void collectInitialValueVariables(std::vector<std::int32_t>& ids) const;
    // Adds an initial-value entry for every such variable that lacks one.
    void refreshInitialValues();
    // Drops the entries of variables that no longer take an initial value.
    void pruneInitialValues();
    // The variable's entry, added when missing.
    PRJInitVar* getInitialValueEntry(std::int32_t id);
    PRJInitVarList* getInitialValueList();

    // The variable-control sheet: the settings of every variable with an
    // initial value (the current one filled last, the melt fraction never),
    // the all-variables choice, and the current variable's rows shown. A
    // current variable without an initial value gives way to the list's
    // first. A data set of another class is left alone.
    void getData(qardata::DataSet* dataSet);
    // Takes a new variable choice as the current variable, then applies the
    // all-variables choice and every variable's settings (never the melt
    // fraction's) from the edited sheet against the old one.
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord* change);
    // The solver-control, variable-control and initial-value settings of
    // the variable into the sheet, each entry made when missing.
    void fillDataSetForVariable(qardata::VariableControlDataSet* sheet, std::int32_t id);
    // Makes the current variable one with an initial value: the list's
    // first (0 for an empty list) when it has none.
    void validateCurrentVariable();
    // The variable's entries, made with default values when missing.
    PRJSolControl* getSolverControlEntry(std::int32_t id);
    PRJVarControl* getVariableControlEntry(std::int32_t id);
    PRJVarControl* getCurrentVariableControlEntry();
    // Whether the project gives the variable an initial value.
    bool isInitialValueVariable(std::int32_t id) const;

    // The temperature stop of the monitor: removed (1, its value written,
    // the observer told) or set (an existing stop takes the value, else one
    // is added). 0 when the temperature has no variable-control entry or,
    // for the removal, the monitor no stop.
    std::int32_t removeMonitorPointStop(PRJEntity* monitor, double& value,
                                        const PRJVarControl::StopObserver& observer = nullptr);
    std::int32_t setMonitorPointStop(PRJEntity* monitor, double value);

    // The temperature's monitor-point stops (its variable-control entry is
    // made when missing), shown in the project's temperature display unit;
    // the stops are offered only while temperature takes an initial value.
    void getMonitorPointStopData(qardata::MonitorPointStopDataSet& sheet);
    void setMonitorPointStopData(qardata::MonitorPointStopDataSet& edited, qardata::MonitorPointStopDataSet& old,
                                 qardata::DataChangeRecord* change);

private:
    // The solver-control, variable-control and initial-value entries of
    // the variable apply the edited sheet.
    void applyVariable(qardata::VariableControlDataSet* edited, qardata::VariableControlDataSet* old,
                       qardata::DataChangeRecord* change, std::int32_t id);

    Project* project_;
    std::int32_t currentVariable_ = 1;
};

#endif
