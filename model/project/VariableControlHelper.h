#ifndef QARCORE_MODEL_PROJECT_VARIABLECONTROLHELPER_H
#define QARCORE_MODEL_PROJECT_VARIABLECONTROLHELPER_H

#include <cstdint>

class Project;

// Remembers which variable the variable-control sheet shows, for the
// project it serves; a new helper starts with the pressure (variable 1).
class VariableControlHelper {
public:
    explicit VariableControlHelper(Project* project) : project_(project) {}

    Project* getProject() const { return project_; }
    std::int32_t getCurrentVariable() const { return currentVariable_; }
    void setCurrentVariable(std::int32_t id) { currentVariable_ = id; }

private:
    Project* project_;
    std::int32_t currentVariable_ = 1;
};

#endif
