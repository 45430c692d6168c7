/*
 * Defines the choices for enclosure walls, sloping blocks, fixed flows and components on a board.
 * Most are plain pairs of a name list and a code table, with codes equal to indices. The component
 * modelling choice has no table, since it maps one index to two model fields and so carries its
 * own conversion in both directions.
 */
#include "properties/enums/ShapeFlowComponentEnums.h"

namespace qardata {
namespace {

constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}};

constexpr const char* kWallLevels[] = {"thick", "thin", "enclosureSet"};
constexpr const char* kSizeTypes[] = {"internal", "external"};
constexpr const char* kSlopeDimensions[] = {"angle", "sides"};
constexpr const char* kSlopeLevels[] = {"thick", "thin"};

constexpr const char* kFlowDirections[] = {"inflow", "outflow"};
constexpr const char* kFlowAngles[] = {"normal", "angled"};
constexpr const char* kFlowTypes[] = {"volumeFlowRate", "normalVelocity"};

constexpr const char* kModelingOptions[] = {"applyOverBoard", "discreteFootprint", "solidComponent"};
constexpr unsigned kDiscreteFootprint = 1;
constexpr unsigned kSolidComponent = 2;
constexpr const char* kBoardSides[] = {"top", "bottom"};

} // namespace

const EnumListSpec EnclosureWallModelLevelEnum::kItems = {kWallLevels, enumCount(kWallLevels), nullptr, 0};
// Takes just the first two names, which keeps "thick" and "thin" at the same indices as in the
// full list.
const EnumListSpec EnclosureWallModelLevelEnum::kShortItems = {kWallLevels, 2, nullptr, 0};
const EnumCodeSpec EnclosureWallModelLevelEnum::kCodes = {kSameRows, 3, 1, 0, false};

std::vector<EnumValueItem>* EnclosureWallModelLevelEnum::getItems() const {
    return enums::sharedList(selector ? kShortItems : kItems);
}

void EnclosureWallModelLevelEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &EnclosureWallModelLevelEnum::selector);
}

const EnumListSpec SizeTypeEnum::kItems = {kSizeTypes, enumCount(kSizeTypes), nullptr, 0};
const EnumCodeSpec SizeTypeEnum::kCodes = {kSameRows, 2, 1, 0, false};

const EnumListSpec SlopingBlockDimensionEnum::kItems = {kSlopeDimensions, enumCount(kSlopeDimensions), nullptr, 0};
const EnumCodeSpec SlopingBlockDimensionEnum::kCodes = {kSameRows, 2, 0, 0, true};
const EnumListSpec SlopingBlockModelingLevelEnum::kItems = {kSlopeLevels, enumCount(kSlopeLevels), nullptr, 0};
const EnumCodeSpec SlopingBlockModelingLevelEnum::kCodes = {kSameRows, 2, 0, 0, true};

const EnumListSpec FixedFlowDirectionTypeEnum::kItems = {kFlowDirections, enumCount(kFlowDirections), nullptr, 0};
const EnumCodeSpec FixedFlowDirectionTypeEnum::kCodes = {kSameRows, 2, 0, 0, true};
const EnumListSpec FixedFlowAngleEnum::kItems = {kFlowAngles, enumCount(kFlowAngles), nullptr, 0};
// The fallbacks differ by direction: an unknown code reads as index 1, "angled", but an unknown
// index gives code 0, "normal".
const EnumCodeSpec FixedFlowAngleEnum::kCodes = {kSameRows, 2, 1, 0, true};
const EnumListSpec FixedFlowTypeEnum::kItems = {kFlowTypes, enumCount(kFlowTypes), nullptr, 0};
// The single row maps code 0 to "volumeFlowRate". Any other code falls back to index 1,
// "normalVelocity", and any index but 0 gives code 1.
const EnumCodeSpec FixedFlowTypeEnum::kCodes = {kSameRows, 1, 1, 1, true};

const EnumListSpec PCBCompModelingOptionEnum::kItems = {kModelingOptions, enumCount(kModelingOptions), nullptr, 0};

// Code 0 gives "applyOverBoard" and ignores the solid flag. For any other code the flag alone
// decides, so code 1 with solid set gives index 2.
unsigned PCBCompModelingOptionEnum::modelCodeToIndex(int code, bool solid) {
    if (code == 0)
        return 0;
    return solid ? kSolidComponent : kDiscreteFootprint;
}

bool PCBCompModelingOptionEnum::modelGetModifiedValue(int* code, bool* solid) const {
    unsigned index = 0;
    // Both pointers are checked before anything is fetched or written, so a null one leaves the
    // other target untouched.
    if (code == nullptr || solid == nullptr || !getModifiedValue(index))
        return false;
    *code = index == 0 ? 0 : 1;
    *solid = index == kSolidComponent;
    // Index 1 gives code 1 with solid false, and index 2 gives code 1 with solid true;
    // modelCodeToIndex turns both pairs back into the same index.
    return true;
}

const EnumListSpec PCBCompSideOfBoardEnum::kItems = {kBoardSides, enumCount(kBoardSides), nullptr, 0};
// Every code but 0 is the bottom, and every index but 0 reads back as it.
const EnumCodeSpec PCBCompSideOfBoardEnum::kCodes = {kSameRows, 1, 1, 1, true};

} // namespace qardata
