#ifndef QARCORE_DATASETS_SOLVER_VARIABLECODESELECTOR_H
#define QARCORE_DATASETS_SOLVER_VARIABLECODESELECTOR_H

#include <cstdint>

// Reduces a variable code to one of five positions and answers one question
// per position. The solver controls of a variable keep one: the codes are
// the unit classes of a termination residual (5, 14, 12, 33 and 57: power,
// mass flow rate, force, power dissipation, current), so that only the
// matching residual value of a sheet is offered.
class VariableCodeSelector {
public:
    static constexpr std::int32_t positionCount = 5;

    VariableCodeSelector() = default;
    ~VariableCodeSelector() = default;

    // 5, 14, 12, 33 and 57 select positions 0 to 4; any other code leaves
    // the position as it was, so a record with an unknown code keeps the
    // last usable one.
    void setFromCode(std::int32_t code);

    bool isFirst() const { return position_ == 0; }
    bool isSecond() const { return position_ == 1; }
    bool isThird() const { return position_ == 2; }
    bool isFourth() const { return position_ == 3; }
    bool isFifth() const { return position_ == 4; }

    std::int32_t position() const { return position_; }
    // The code that selects a position; -1 for no position.
    static std::int32_t codeOf(std::int32_t position);

private:
    std::int32_t position_ = 0;
};

#endif
