#include "properties/enums/TransientMaterialGridEnums.h"

#include <cstdio>

namespace qardata {
namespace {

constexpr const char* kTimeTypes[] = {"profile", "function"};
constexpr EnumCodeRow kFirstIsTrueRows[] = {{1, 0}, {0, 1}};

constexpr const char* kOverlaps[] = {"add", "multiply"};
constexpr EnumCodeRow kOverlapRows[] = {{0, 0}, {1, 1}};

constexpr const char* kSubFunctions[] = {"linear",     "powerLaw", "exponential",      "sinusoidal",
                                         "gaussian",   "pulse",    "doubleExponential"};
constexpr EnumCodeRow kSubFunctionRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
constexpr unsigned kNoFunction = 7;

constexpr const char* kCVTypes[] = {"constant", "temperatureDependent", "orthotropic", "resistance"};
constexpr EnumCodeRow kCVRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

constexpr const char* kTransparencyModels[] = {"modelTypeZero", "modelTypeOne"};

constexpr const char* kGridSizes[] = {"percentSize", "size"};
constexpr EnumCodeRow kSecondIsTrueRows[] = {{0, 0}, {1, 1}};

} // namespace

const EnumListSpec TransientTimeTypeEnum::kItems = {kTimeTypes, enumCount(kTimeTypes), nullptr, 0};
// Only the second item is a set of functions; anything else reads as a profile.
const EnumCodeSpec TransientTimeTypeEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0, 1,
                                                    true};

const EnumListSpec TransientTimeOverlapEnum::kItems = {kOverlaps, enumCount(kOverlaps), nullptr, 0};
const EnumCodeSpec TransientTimeOverlapEnum::kCodes = {kOverlapRows, enumCount(kOverlapRows), 1, 0, true};

const EnumListSpec TransientSubFuncTypeEnum::kItems = {kSubFunctions, enumCount(kSubFunctions), nullptr,
                                                       0};
const EnumCodeSpec TransientSubFuncTypeEnum::kCodes = {kSubFunctionRows, enumCount(kSubFunctionRows),
                                                       kNoFunction, kNoFunction, true};

bool TransientSubFuncTypeEnum::modelGetCheckedValue(unsigned* code) const {
    unsigned index = kNoFunction;
    if (code == nullptr || !getValue(index))
        return false;
    *code = indexToModelCode(index);
    return *code != kNoFunction;
}

const EnumListSpec CVEnum::kItems = {kCVTypes, enumCount(kCVTypes), nullptr, 0};
const EnumListSpec CVEnum::kTwoItems = {kCVTypes, 2, nullptr, 0};
const EnumListSpec CVEnum::kThreeItems = {kCVTypes, 3, nullptr, 0};
const EnumCodeSpec CVEnum::kCodes = {kCVRows, enumCount(kCVRows), 0, 0, false};

std::vector<EnumValueItem>* CVEnum::getItems() const {
    switch (selector) {
    case 0:
        return enums::sharedList(kTwoItems);
    case 2:
        return enums::sharedList(kItems);
    default:
        return enums::sharedList(kThreeItems);
    }
}

void CVEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CVEnum::selector);
}

unsigned CVEnum::modelCodeToIndex(int code) {
    if (!enums::hasCode(kCodes, code))
        std::printf(" CVEnum::modelSetCVValue invalid value <%d>\n", code);
    return enums::codeToIndex(kCodes, code);
}

const EnumListSpec TransparencyModelEnum::kItems = {kTransparencyModels, enumCount(kTransparencyModels),
                                                    nullptr, 0};

const EnumListSpec GridSizeEnum::kItems = {kGridSizes, enumCount(kGridSizes), nullptr, 0};
const EnumCodeSpec GridSizeEnum::kCodes = {kSecondIsTrueRows, enumCount(kSecondIsTrueRows), 0, 0, true};

} // namespace qardata
