#ifndef QARCORE_MODEL_PROJECT_SOLVEDVARIABLELIST_H
#define QARCORE_MODEL_PROJECT_SOLVEDVARIABLELIST_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "model/setup/PRJModelData.h"
#include "model/setup/PRJOverallControl.h"
#include "model/setup/PRJTurbulence.h"
#include "solution/SolutionVariable.h"

class PRJFluidP;
class PRJSolControl;
class PRJVarControl;
class PRJVarTerminator;

// The solution variables a project has: those the solver solves and those
// the model settings ask it to store. The list keeps copies of the settings
// that decide this and rebuilds itself whenever one of them changes, so
// settings written into its variables last only until the next change.
class SolvedVariableList {
public:
    using TurbulenceRecord = PRJTurbulence::Record;
    using ModelDataRecord = PRJModelData::Record;
    using OverallControlRecord = PRJOverallControl::Record;
    using SettingsBlock = RecordBuffer<128>;

    // A null fluid stands for constant density and viscosity.
    SolvedVariableList(const PRJFluidP* fluid, const TurbulenceRecord& turbulence, const PRJModelData& modelData,
                       const OverallControlRecord& overallControl, std::int32_t regionFluid, std::int32_t phaseChange);
    SolvedVariableList(const SolvedVariableList&) = delete;
    SolvedVariableList& operator=(const SolvedVariableList&) = delete;
    ~SolvedVariableList();

    void update(const PRJFluidP* fluid, const TurbulenceRecord& turbulence, const PRJModelData& modelData,
                const OverallControlRecord& overallControl, std::int32_t regionFluid, std::int32_t phaseChange);
    void setFluid(const PRJFluidP* fluid);
    void setTurbulence(const TurbulenceRecord& turbulence);
    void setModelData(const PRJModelData& modelData);
    void setOverallControl(const OverallControlRecord& overallControl);

    void rebuild();
    void clear();

    std::size_t count() const { return variables_.size(); }
    std::size_t countOfKind(int kind) const;
    bool contains(const std::int32_t& id) const { return find(id) != nullptr; }
    SolutionVariable* find(std::int32_t id) const;
    bool hasVariableOfKind(std::int32_t id, int kind) const;
    std::int32_t firstId() const;
    std::int32_t firstOfKind(int kind) const;
    std::int32_t nextId(std::int32_t id) const;
    std::int32_t nextOfKind(std::int32_t id, int kind) const;

    // Adds a monitor-point stop to the terminator's variable; false when the
    // list lacks the variable or the monitor's serial is null.
    bool addTerminator(const PRJVarTerminator& terminator, const char* name);

    // Writes the solver settings of the variable from its solver-control and
    // variable-control entries; false when the list lacks the variable.
    bool applyVariableSettings(std::int32_t id, const PRJSolControl& solControl, const PRJVarControl& varControl,
                               const ModelDataRecord& modelData, const OverallControlRecord& overallControl,
                               const SettingsBlock& settings);

private:
    void copyFluid(const PRJFluidP* fluid);
    void add(std::int32_t id);
    std::deque<std::unique_ptr<SolutionVariable>>::const_iterator position(std::int32_t id) const;

    std::deque<std::unique_ptr<SolutionVariable>> variables_;
    ModelDataRecord modelData_;
    std::vector<PRJModelData::ConcentrationRecord> concentrations_;
    std::int32_t densityType_ = 0;
    std::int32_t viscosityType_ = 0;
    TurbulenceRecord turbulence_;
    OverallControlRecord overallControl_;
    std::int32_t regionFluid_ = 0;
    std::int32_t phaseChange_ = 0;
};

#endif
