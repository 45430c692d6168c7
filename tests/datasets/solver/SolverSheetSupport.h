/*
 * Helpers for the solver sheet tests. One is a listener that logs the change notices it gets, the
 * other a node list that owns named nodes and offers them to a resolver. Tests compare the log or
 * the returned pointers with what they expect.
 */
#ifndef QARCORE_TESTS_DATASETS_SOLVER_SOLVERSHEETSUPPORT_H
#define QARCORE_TESTS_DATASETS_SOLVER_SOLVERSHEETSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "core/qarserial.h"
#include "properties/SolverControlChangeListener.h"
#include "tests/properties/FakeResolver.h"

// The host's listener: it writes down every notice in the order it came.
class RecordingListener : public SolverControlChangeListener {
public:
    void overallControlChanged(PRJOverallControl* r) override { add("overall", r); }
    void terminatorChanged(PRJVarTerminator* r) override { add("terminatorChanged", r); }
    // A removal adds nothing to records, since it brings a variable number and a serial but no
    // record pointer. After one, notices and records no longer share an index.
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

// The host's monitor points, which it also finds by serial.
class MonitorPoints : public FakeNodeList {
public:
    MonitorPoints() : FakeNodeList(store) {}
    PRJTransfObj* add(const char* name) {
        // The node lives on the heap, so the pointer handed to the store and the caller stays
        // valid when the vector grows.
        owned.push_back(std::make_unique<NamedNode>(name));
        store.offerNode(owned.back().get());
        return owned.back().get();
    }
    FakeResolver store;
    std::vector<std::unique_ptr<NamedNode>> owned;
};

#endif
