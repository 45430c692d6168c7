#include "solution/SolutionVariable.h"

#include "solution/SolutionVariableCatalogue.h"

SolutionVariable::SolutionVariable(const std::int32_t& variableId)
    : id(variableId), catalogueIndex(SolutionVariableCatalogue().indexOfId(variableId)) {}

VarControlRecord defaultVarControlRecord(std::int32_t id) {
    VarControlRecord record;
    record.setInt32(52, id);
    record.setFloat(60, 1e14f);
    record.setFloat(68, 1e-10f);
    // Pressure, temperature and the concentrations converge more slowly than
    // the rest and the potential slowest of all: they get more sweeps.
    std::int32_t sweeps = 1;
    if (id == 1)
        sweeps = 50;
    else if ((id >= 7 && id <= 12) || (id >= 84 && id <= 93))
        sweeps = 100;
    else if (id == 104)
        sweeps = 1000;
    record.setInt32(72, sweeps);
    return record;
}
