/*
 * Defines the item lists and code tables for the two time-step choices, one of how the step count
 * is given and one of how the steps are spread, with both drawing on one shared identity table.
 */
#include "properties/enums/TransientTimeStepEnums.h"

namespace qardata {
namespace {

constexpr const char* kStepTypes[] = {"additionalSteps", "minimumNumber", "maximumSize"};
constexpr const char* kDistributions[] = {"uniform", "increasingPower", "decreasingPower",
                                          "symmetricalPower"};
// Codes equal indices; anything unknown is the first choice in both
// directions.
constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

} // namespace

const EnumListSpec TransientTimeStepsEnum::kItems = {kStepTypes, enumCount(kStepTypes), nullptr, 0};
// The row count comes from the three step types, so the shared table's fourth row, {3, 3}, is left
// out here.
const EnumCodeSpec TransientTimeStepsEnum::kCodes = {kSameRows, enumCount(kStepTypes), 0, 0, true};

const EnumListSpec TransientTimeStepDistributionEnum::kItems = {kDistributions, enumCount(kDistributions),
                                                                nullptr, 0};
const EnumCodeSpec TransientTimeStepDistributionEnum::kCodes = {kSameRows, enumCount(kDistributions), 0,
                                                                0, true};

} // namespace qardata
