#ifndef QARCORE_MODEL_PROJECT_VARIABLECONTROLHELPER_H
#define QARCORE_MODEL_PROJECT_VARIABLECONTROLHELPER_H

#include <cstdint>
#include <vector>

namespace qardata {
class DataChangeRecord;
class MonitorPointStopDataSet;
}  // namespace qardata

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

    // The temperature's monitor-point stops (its variable-control entry is
    // made when missing), shown in the project's temperature display unit;
    // the stops are offered only while temperature takes an initial value.
    void getMonitorPointStopData(qardata::MonitorPointStopDataSet& sheet);
    void setMonitorPointStopData(qardata::MonitorPointStopDataSet& edited, qardata::MonitorPointStopDataSet& old,
                                 qardata::DataChangeRecord* change);

private:
    Project* project_;
    std::int32_t currentVariable_ = 1;
};

#endif
