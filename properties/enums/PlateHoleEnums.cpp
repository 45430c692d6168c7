/*
 * Holds the item lists and code tables for the choices made on perforated plates, source sides and
 * holes. A list gives the item keys in index order, while a code table pairs each model code with
 * an index, so the order shown can differ from the model's numbering. Three of the plate choices
 * also have variants that disable some items; a selector stored in the object decides which list
 * getItems returns, and copyVariant hands that selector to another value.
 */
#include "properties/enums/PlateHoleEnums.h"

namespace qardata {
namespace {

// Shared by the choices whose code equals their index. A user with a shorter list passes a smaller
// row count.
constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}};

constexpr const char* kLossBases[] = {"approachVelocity", "deviceVelocity", "accelerated"};

constexpr const char* kCoverages[] = {"calculate", "define"};
// Each row is the model code first and the index second, so code 1 is index 0, "calculate", and
// code 0 is index 1, "define".
constexpr EnumCodeRow kCoverageRows[] = {{1, 0}, {0, 1}};
constexpr EnumDisabledItem kCalculateOff[] = {{0, "perfPlateDisableCalculate"}};

constexpr const char* kHoleTypes[] = {"square", "round", "hexagonal"};
constexpr EnumDisabledItem kHexagonOff[] = {{2, "perfPlateDisableHex"}};
// Index 1, "round", has no entry in either disabling table, so one shape stays on offer whatever
// the selector.
constexpr EnumDisabledItem kSquareAndHexagonOff[] = {{0, "perfPlateDisableSqaure"}, {2, "perfPlateDisableHex"}};

constexpr const char* kResistanceModels[] = {"automatic", "standard", "advanced"};
// Codes run 2, 0, 1 down the list: "automatic" is index 0 but code 2. Tests such as isAutomatic
// compare the code, so reordering the names means changing the indices here too.
constexpr EnumCodeRow kResistanceModelRows[] = {{2, 0}, {0, 1}, {1, 2}};
constexpr EnumDisabledItem kAutomaticOff[] = {{0, "perfPlateDisableAutomatic"}};

constexpr const char* kSourceSides[] = {"lowSide", "highSide"};

constexpr const char* kHolePositions[] = {"lowFace", "midFace", "highFace"};
constexpr EnumCodeRow kHolePositionRows[] = {{1, 0}, {2, 1}, {3, 2}};
constexpr const char* kHoleModelLevels[] = {"thick", "thin", "blockSet"};
constexpr const char* kHoleFillings[] = {"openSpace", "material", "resistance"};

} // namespace

const EnumListSpec PerforatedPlateLossCoefOptionEnum::kItems = {kLossBases, enumCount(kLossBases), nullptr, 0};
const EnumCodeSpec PerforatedPlateLossCoefOptionEnum::kCodes = {kSameRows, 3, 0, 0, true};

const EnumListSpec PerforatedPlateCoverageOptionEnum::kItems = {kCoverages, enumCount(kCoverages), nullptr, 0};
const EnumListSpec PerforatedPlateCoverageOptionEnum::kDefineOnlyItems = {
    kCoverages, enumCount(kCoverages), kCalculateOff, enumCount(kCalculateOff)};
// The numbers after the row count are the index for an unknown code and the code for an unknown
// index. They name the same item here: index 0 and code 1 are both "calculate".
const EnumCodeSpec PerforatedPlateCoverageOptionEnum::kCodes = {kCoverageRows, enumCount(kCoverageRows), 0, 1,
                                                                true};

// Both lists hold the same names in the same order, so changing the selector never shifts what a
// stored index means; it only changes whether "calculate" is disabled.
std::vector<EnumValueItem>* PerforatedPlateCoverageOptionEnum::getItems() const {
    return enums::sharedList(selector ? kDefineOnlyItems : kItems);
}

void PerforatedPlateCoverageOptionEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &PerforatedPlateCoverageOptionEnum::selector);
}

const EnumListSpec PerforatedPlateHoleTypeEnum::kItems = {kHoleTypes, enumCount(kHoleTypes), nullptr, 0};
const EnumListSpec PerforatedPlateHoleTypeEnum::kNoHexagonItems = {kHoleTypes, enumCount(kHoleTypes), kHexagonOff,
                                                                   enumCount(kHexagonOff)};
const EnumListSpec PerforatedPlateHoleTypeEnum::kRoundOnlyItems = {
    kHoleTypes, enumCount(kHoleTypes), kSquareAndHexagonOff, enumCount(kSquareAndHexagonOff)};
const EnumCodeSpec PerforatedPlateHoleTypeEnum::kCodes = {kSameRows, 3, 0, 0, true};

std::vector<EnumValueItem>* PerforatedPlateHoleTypeEnum::getItems() const {
    switch (selector) {
    case 1:
        return enums::sharedList(kNoHexagonItems);
    case 2:
        return enums::sharedList(kRoundOnlyItems);
    default:
        return enums::sharedList(kItems);
    }
}

// The selector travels separately from the chosen index, because getItems depends on it and not on
// the value.
void PerforatedPlateHoleTypeEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &PerforatedPlateHoleTypeEnum::selector);
}

const EnumListSpec PerforatedPlateResistanceTypeEnum::kItems = {kResistanceModels, enumCount(kResistanceModels),
                                                                nullptr, 0};
const EnumListSpec PerforatedPlateResistanceTypeEnum::kNoAutomaticItems = {
    kResistanceModels, enumCount(kResistanceModels), kAutomaticOff, enumCount(kAutomaticOff)};
// An unknown code falls back to index 0 and an unknown index to code 2, which both mean
// "automatic".
const EnumCodeSpec PerforatedPlateResistanceTypeEnum::kCodes = {kResistanceModelRows,
                                                                enumCount(kResistanceModelRows), 0, 2, true};

std::vector<EnumValueItem>* PerforatedPlateResistanceTypeEnum::getItems() const {
    return enums::sharedList(selector ? kNoAutomaticItems : kItems);
}

void PerforatedPlateResistanceTypeEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &PerforatedPlateResistanceTypeEnum::selector);
}

const EnumListSpec SourceSideEnum::kItems = {kSourceSides, enumCount(kSourceSides), nullptr, 0};
// The list has two names, so only the first two of the three shared rows are used.
const EnumCodeSpec SourceSideEnum::kCodes = {kSameRows, 2, 0, 0, false};

const EnumListSpec HolePositionEnum::kItems = {kHolePositions, enumCount(kHolePositions), nullptr, 0};
// Codes start at 1, so code 3 is index 2, "highFace". Code 0 has no row and falls back to index 0,
// "lowFace".
const EnumCodeSpec HolePositionEnum::kCodes = {kHolePositionRows, enumCount(kHolePositionRows), 0, 1, true};

const EnumListSpec HoleModelLevelEnum::kItems = {kHoleModelLevels, enumCount(kHoleModelLevels), nullptr, 0};
const EnumCodeSpec HoleModelLevelEnum::kCodes = {kSameRows, 3, 0, 0, true};

const EnumListSpec HoleReplaceWithEnum::kItems = {kHoleFillings, enumCount(kHoleFillings), nullptr, 0};
const EnumCodeSpec HoleReplaceWithEnum::kCodes = {kSameRows, 3, 0, 0, true};

} // namespace qardata
