#ifndef QARCORE_PROPERTIES_SOLVERCONTROLCHANGELISTENER_H
#define QARCORE_PROPERTIES_SOLVERCONTROLCHANGELISTENER_H

class PRJInitVar;
class PRJOverallControl;
class PRJSolControl;
class PRJVarControl;
class PRJVarTerminator;
class qarserial;

// The host's listener of the solver-control sheets. When applying an edited
// sheet changed one of the project's solver-control records, the record
// tells the listener the sheet carries, so the host learns of every change
// without comparing records itself. The library only calls it, and never
// reads an answer. The host derives from it, so the order of the
// operations is fixed.
class SolverControlChangeListener {
public:
    virtual ~SolverControlChangeListener() = default;

    // The overall-control sheet changed at least one field of the record.
    virtual void overallControlChanged(PRJOverallControl* record) = 0;
    // A monitor-point stop was added, or its temperature changed.
    virtual void terminatorChanged(PRJVarTerminator* stop) = 0;
    // The stops of a monitor point were taken off a variable; the serial is
    // in exchange order, as the host's nodes carry it (getSerial).
    virtual void terminatorRemoved(unsigned variable, const qarserial& monitorSerial) = 0;
    virtual void variableControlChanged(PRJVarControl* record) = 0;
    virtual void solverControlChanged(PRJSolControl* record) = 0;
    virtual void initialVariableChanged(PRJInitVar* record) = 0;
};

#endif
