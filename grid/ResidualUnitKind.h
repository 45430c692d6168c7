#ifndef QARCORE_GRID_RESIDUALUNITKIND_H
#define QARCORE_GRID_RESIDUALUNITKIND_H

#include <cstdint>

// Which of the five quantities a variable's termination residual is given
// in: 0 power, 1 mass flow rate, 2 force, 3 power dissipation, 4 current.
// The model keeps the residual's unit class of the conversion table; this
// reduces it to the kind, so that only the matching residual value of a
// sheet is offered.
class ResidualUnitKind {
public:
    enum Kind : std::int32_t { Power = 0, MassFlowrate = 1, Force = 2, PowerDissipation = 3, Current = 4 };
    static constexpr std::int32_t kindCount = 5;

    ResidualUnitKind() = default;

    bool isPower() const { return kind_ == Power; }
    bool isMassFlowrate() const { return kind_ == MassFlowrate; }
    bool isForce() const { return kind_ == Force; }
    bool isPowerDissipation() const { return kind_ == PowerDissipation; }
    bool isCurrent() const { return kind_ == Current; }
    std::int32_t getKind() const { return kind_; }

    // Takes the kind of a unit class of the conversion table; a class that
    // is none of the five residual quantities leaves the kind as it was, so
    // a record with an unknown class keeps the last usable kind.
    void setFromUnitClass(std::int32_t unitClass);
    // The conversion-table unit class of a kind; -1 for no kind.
    static std::int32_t unitClassOf(std::int32_t kind);

private:
    std::int32_t kind_ = Power;
};

#endif
