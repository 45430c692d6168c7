#ifndef QARCORE_DATASETS_SOLVER_SOLVERCONTROLCHILDDATASET_H
#define QARCORE_DATASETS_SOLVER_SOLVERCONTROLCHILDDATASET_H

#include "properties/DataSet.h"

class SolverControlChangeListener;

namespace qardata {

// The common part of the sheets the host builds its solver-control dialog
// from (overall control, variable control, monitor-point stops). Each child
// keeps the host object that made it and the listener that the project's
// records tell of every change an apply made; both belong to the host and
// outlive the child. The owner is the host's own object: the library only
// hands it back, to copies of the sheet, and never looks into it.
class SolverControlChildDataSet : public DataSet {
public:
    // Either may be null; without a listener no change is reported.
    SolverControlChildDataSet(void* owner, SolverControlChangeListener* listener)
        : listener_(listener), owner_(owner) {}
    ~SolverControlChildDataSet() override;

    void* getOwner() const { return owner_; }
    // Callers fetch it before each notice and call nothing when it is null.
    SolverControlChangeListener* getChangeListener() const { return listener_; }

private:
    SolverControlChangeListener* listener_;
    void* owner_;
};

}  // namespace qardata

#endif
