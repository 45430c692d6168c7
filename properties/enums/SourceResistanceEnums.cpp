#include "properties/enums/SourceResistanceEnums.h"

namespace qardata {
namespace {

constexpr const char* kSourceOptions[] = {"sourceVolume", "sourceArea",  "totalSource",
                                          "linearSource", "fixedValue", "nonLinearSource"};
constexpr const char* kPotentialOptions[] = {"sourceVolume", "sourceArea", "totalSource", "fixedValue"};
constexpr EnumCodeRow kSourceOptionRows[] = {{1, 0}, {0, 1}, {2, 2}, {4, 3}, {3, 4}, {5, 5}};

// Selectors of the source option lists.
constexpr unsigned kPressureList = 0;
constexpr unsigned kFiveItemList = 1;
constexpr unsigned kFullList = 2;
constexpr unsigned kPotentialList = 6;

constexpr const char* kOriginAxes[] = {"x0", "y0", "z0"};
constexpr const char* kPlainAxes[] = {"x", "y", "z"};
constexpr EnumCodeRow kAxisRows[] = {{1, 0}, {2, 1}, {3, 2}};

constexpr const char* kAngledTypes[] = {"normal", "angled"};
constexpr const char* kFormulaTypes[] = {"standard", "advanced"};
constexpr const char* kLossCoefficientTypes[] = {"approachVelocity", "deviceVelocity", "accelerated"};
constexpr const char* kResistanceTypes[] = {"planar", "volume"};
constexpr const char* kRadiationTypes[] = {"nonRadiating", "singleRadiating", "subDividedRadiating"};

// A flag that is true for the second item, and one that is true for the first.
constexpr EnumCodeRow kSecondIsTrueRows[] = {{0, 0}, {1, 1}};
constexpr EnumCodeRow kFirstIsTrueRows[] = {{1, 0}, {0, 1}};
constexpr EnumCodeRow kThreeSameRows[] = {{0, 0}, {1, 1}, {2, 2}};

} // namespace

const EnumListSpec SourceOptionEnum::kItems = {kSourceOptions, enumCount(kSourceOptions), nullptr, 0};
const EnumListSpec SourceOptionEnum::kFiveItems = {kSourceOptions, 5, nullptr, 0};
const EnumListSpec SourceOptionEnum::kPressureItems = {kSourceOptions, 4, nullptr, 0};
const EnumListSpec SourceOptionEnum::kPotentialItems = {kPotentialOptions, enumCount(kPotentialOptions),
                                                        nullptr, 0};
const EnumCodeSpec SourceOptionEnum::kCodes = {kSourceOptionRows, enumCount(kSourceOptionRows), 0, 1,
                                               true};

std::vector<EnumValueItem>* SourceOptionEnum::getItems() const {
    switch (selector) {
    case kPressureList:
        return enums::sharedList(kPressureItems);
    case kPotentialList:
        return enums::sharedList(kPotentialItems);
    case kFullList:
        return enums::sharedList(kItems);
    default:
        return enums::sharedList(kFiveItems);
    }
}

void SourceOptionEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &SourceOptionEnum::selector);
}

void SourceOptionEnum::setVariableId(int variableId) {
    switch (variableId) {
    case 1: // pressure
        selector = kPressureList;
        break;
    case 2: // the three velocities
    case 3:
    case 4:
        selector = kFiveItemList;
        break;
    case 5: // keTurb
        selector = 3;
        break;
    case 6: // dissTurb
        selector = 4;
        break;
    case 104: // potential
        selector = kPotentialList;
        break;
    default:
        // The fifteen concentrations share one selector.
        if ((variableId >= 8 && variableId <= 12) || (variableId >= 84 && variableId <= 93))
            selector = 5;
        else
            selector = kFullList;
        break;
    }
}

const EnumListSpec DirectionFromOriginEnum::kItems = {kOriginAxes, enumCount(kOriginAxes), nullptr, 0};
const EnumListSpec DirectionFromOriginEnum::kPlainItems = {kPlainAxes, enumCount(kPlainAxes), nullptr, 0};
const EnumCodeSpec DirectionFromOriginEnum::kCodes = {kAxisRows, enumCount(kAxisRows), 0, 0, false};

std::vector<EnumValueItem>* DirectionFromOriginEnum::getItems() const {
    return enums::sharedList(selector == 0 ? kItems : kPlainItems);
}

void DirectionFromOriginEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &DirectionFromOriginEnum::selector);
}

const EnumListSpec ExternalAngledResistanceTypeEnum::kItems = {kAngledTypes, enumCount(kAngledTypes),
                                                               nullptr, 0};
const EnumCodeSpec ExternalAngledResistanceTypeEnum::kCodes = {
    kSecondIsTrueRows, enumCount(kSecondIsTrueRows), 0, 0, true};

const EnumListSpec ResistanceFormulaTypeEnum::kItems = {kFormulaTypes, enumCount(kFormulaTypes), nullptr,
                                                        0};
const EnumCodeSpec ResistanceFormulaTypeEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0,
                                                        0, true};

const EnumListSpec LossCoefficientTypeEnum::kItems = {kLossCoefficientTypes,
                                                      enumCount(kLossCoefficientTypes), nullptr, 0};
const EnumCodeSpec LossCoefficientTypeEnum::kCodes = {kThreeSameRows, enumCount(kThreeSameRows), 0, 0,
                                                      true};

const EnumListSpec ResistanceTypeEnum::kItems = {kResistanceTypes, enumCount(kResistanceTypes), nullptr, 0};
const EnumCodeSpec ResistanceTypeEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0, 0,
                                                 true};

const EnumListSpec RadiationTypeEnum::kItems = {kRadiationTypes, enumCount(kRadiationTypes), nullptr, 0};
const EnumCodeSpec RadiationTypeEnum::kCodes = {kThreeSameRows, enumCount(kThreeSameRows), 0, 0, true};

} // namespace qardata
