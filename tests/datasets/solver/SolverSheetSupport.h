#ifndef QARCORE_TESTS_DATASETS_SOLVER_SOLVERSHEETSUPPORT_H
#define QARCORE_TESTS_DATASETS_SOLVER_SOLVERSHEETSUPPORT_H

#include <string>
#include <vector>

#include "model/entity/qarserial.h"
#include "properties/SolverControlChangeListener.h"

// The host's listener: it writes down every notice in the order it came.
class RecordingListener : public SolverControlChangeListener {
public:
    void overallControlChanged(PRJOverallControl* r) override { add("overall", r); }
    void terminatorChanged(PRJVarTerminator* r) override { add("terminatorChanged", r); }
    void terminatorRemoved(unsigned variable, const qarserial& serial) override {
        notices.push_back("terminatorRemoved " + std::to_string(variable));
        removedSerials.push_back(serial);
    }
    void variableControlChanged(PRJVarControl* r) override { add("variableControl", r); }
    void solverControlChanged(PRJSolControl* r) override { add("solverControl", r); }
    void initialVariableChanged(PRJInitVar* r) override { add("initialVariable", r); }

    std::vector<std::string> notices;
    std::vector<const void*> records;
    std::vector<qarserial> removedSerials;

private:
    void add(const char* what, const void* record) {
        notices.push_back(what);
        records.push_back(record);
    }
};

#endif
