#ifndef QARCORE_SOLUTION_SOLUTIONVARIABLE_H
#define QARCORE_SOLUTION_SOLUTIONVARIABLE_H

#include <cstdint>
#include <list>
#include <string>

#include "core/RecordBuffer.h"

// One variable of a project's list of solved variables with the solver
// settings that the project writes into it. Members compare by id alone, so
// callers make temporary instances just to compare ids.
class SolutionVariable {
public:
    // One monitor-point stop of the variable.
    struct Terminator {
        float value;
        std::string serialText;
        std::string name;
    };

    explicit SolutionVariable(const std::int32_t& id);
    ~SolutionVariable() = default;

    std::int32_t id;
    std::int32_t catalogueIndex;
    std::int32_t solved = 0;
    std::int32_t transient = 0;
    std::int32_t transientMonitoring = 0;
    std::int32_t settingsFlag = 0;
    float linearRelaxation = 1.0f;
    float lowerLimit = -1e10f;
    float upperLimit = 1e10f;
    std::int32_t storeError = 0;
    std::int32_t blockCorrection = 0;
    std::int32_t blockCorrectionCode = 5;
    std::int32_t errorFrequency = 5;
    std::int32_t solverCode = 1;
    float falseTimeStep = 1e15f;
    float terminationValue = 1e-10f;
    float relaxation = 1.0f;
    std::int32_t lastSetting = 25;
    std::list<Terminator> terminators;
};

// The 108-byte variable-control record that a variable without an entry of
// its own is controlled by.
using VarControlRecord = RecordBuffer<108>;
VarControlRecord defaultVarControlRecord(std::int32_t id);

#endif
