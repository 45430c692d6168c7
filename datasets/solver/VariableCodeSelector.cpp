/*
 * Converts between unit-class codes and positions through a single table, searched in one
 * direction and indexed in the other, so reordering its entries changes both lookups together.
 */
#include "datasets/solver/VariableCodeSelector.h"

namespace {
// The code of each position, in position order.
constexpr std::int32_t kCodes[VariableCodeSelector::positionCount] = {5, 14, 12, 33, 57};
} // namespace

void VariableCodeSelector::setFromCode(std::int32_t code)
{
    for (std::int32_t position = 0; position < positionCount; ++position) {
        if (kCodes[position] == code) {
            position_ = position;
            return;
        }
    }
}

std::int32_t VariableCodeSelector::codeOf(std::int32_t position)
{
    return position >= 0 && position < positionCount ? kCodes[position] : -1;
}
