#include "model/setup/PRJInitVarList.h"

#include "model/project/Project.h"

// What an initial-value list asks of the project that owns it: its display
// units and its solved variables. The list is a set-up value that initial
// sub-domains hold too, so these questions to the project are made here.

namespace {

constexpr std::int32_t initialValueKind = 10;

}  // namespace

const DisplayUnitRecord* PRJInitVarList::ownerUnits() const {
    return owner_ ? &owner_->getDisplayUnitRecord() : nullptr;
}

bool PRJInitVarList::isSolvedVariable(std::int32_t variableId) const {
    if (!owner_) return false;
    const std::int32_t n = owner_->getNumberOfVariables(initialValueKind);
    for (std::int32_t i = 0; i < n; ++i)
        if (owner_->getVariable(initialValueKind, i != 0) == variableId) return true;
    return false;
}
