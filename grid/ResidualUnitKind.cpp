/*
 * Translates between conversion-table unit classes and residual kinds through one table indexed by
 * kind, so class 12 sets kind 2 and kind 2 gives back class 12.
 */
#include "grid/ResidualUnitKind.h"

namespace {
// The unit class of each kind, in kind order.
constexpr std::int32_t kUnitClasses[ResidualUnitKind::kindCount] = {5, 14, 12, 33, 57};
}  // namespace

void ResidualUnitKind::setFromUnitClass(std::int32_t unitClass) {
    for (std::int32_t kind = 0; kind < kindCount; ++kind) {
        if (kUnitClasses[kind] == unitClass) {
            kind_ = kind;
            return;
        }
    }
}

std::int32_t ResidualUnitKind::unitClassOf(std::int32_t kind) {
    return kind >= 0 && kind < kindCount ? kUnitClasses[kind] : -1;
}
