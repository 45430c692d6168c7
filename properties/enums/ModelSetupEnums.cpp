/*
 * Defines the keywords and code tables for the model-wide choices, such as radiation, gravity and
 * turbulence. Many of them use one identity table and differ in how many of its rows they take and
 * in the index an unknown code falls back to. Gravity direction and turbulence model also choose
 * their list at run time, the first by a selector in the object and the second by the running
 * product. Turbulence type corrects its code by product after the table has translated it.
 */
#include "properties/enums/ModelSetupEnums.h"

namespace qardata {
namespace {

// Code and index are equal in every row, and a spec takes the first two, three or all six. The
// order therefore matters: a row put in ahead of others would shift what the shorter specs see. A
// code past the rows taken, such as 2 for a two-item choice, gets the spec's fallback index.
constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};

constexpr const char* kJouleHeating[] = {"jouleHeatingOff", "jouleHeatingOn"};
constexpr const char* kRadiationTypes[] = {"radiationOff", "radiationOn", "radiationOnHighAccuracy"};
constexpr const char* kDimensionalities[] = {"2Dimensional", "3Dimensional"};
constexpr const char* kSolutionTypes[] = {"flowAndHeatTransfer", "flowOnly", "conductionOnly"};
constexpr const char* kAutoUser[] = {"automatic", "userSpecified"};

constexpr const char* kGravityDirections[] = {"posX", "negX", "posY", "negY", "posZ", "negZ"};
// Runs parallel to kGravityDirections, so both must keep the same order: index 3 is "negY" and
// 'y'.
constexpr char kDirectionLetters[] = {'X', 'x', 'Y', 'y', 'Z', 'z'};
constexpr unsigned kDirections = 6;
constexpr const char* kDirectionDisabled = "gravityDirectionDisable";
// Entry i disables item i, which lets each list variant below point at a single entry.
constexpr EnumDisabledItem kDirectionOff[kDirections] = {
    {0, kDirectionDisabled}, {1, kDirectionDisabled}, {2, kDirectionDisabled},
    {3, kDirectionDisabled}, {4, kDirectionDisabled}, {5, kDirectionDisabled}};

constexpr const char* kGravityTypes[] = {"gravityOff", "gravityNormal", "gravityAngled"};

constexpr const char* kTurbulenceModels[] = {"revisedAlgebraic", "automaticAlgebraic", "lvelKEpsilon"};
constexpr const char* kOtherTurbulenceModels[] = {"cappedLvel", "lvelAlgebraic", "lvelKEpsilon"};
// Codes start at 1, so code 0 has no row. Both products' lists use these rows: code 2 is
// "automaticAlgebraic" in one and "lvelAlgebraic" in the other.
constexpr EnumCodeRow kTurbulenceModelRows[] = {{1, 0}, {2, 1}, {3, 2}};

constexpr const char* kTurbulenceTypes[] = {"turbulent", "laminar"};
// The first row is the thermal product's turbulent code.
constexpr EnumCodeRow kTurbulenceTypeRows[] = {{1, 0}, {2, 0}, {0, 1}};
constexpr int kOtherProductTurbulent = 2;

constexpr const char* kExtinctionTypes[] = {"smolderingCombustion", "flamingCombustion",
                                            "userDefinedSpecificExtinctionCoefficient"};
constexpr const char* kProportionalityTypes[] = {"illuminatedSigns", "reflectingSigns",
                                                 "userDefinedProportionalityConstant"};

} // namespace

const EnumListSpec JouleHeatingEnum::kItems = {kJouleHeating, enumCount(kJouleHeating), nullptr, 0};
const EnumCodeSpec JouleHeatingEnum::kCodes = {kSameRows, 2, 0, 0, true};

const EnumListSpec ModelRadiationTypeEnum::kItems = {kRadiationTypes, enumCount(kRadiationTypes), nullptr,
                                                     0};
const EnumCodeSpec ModelRadiationTypeEnum::kCodes = {kSameRows, 3, 0, 0, false};

const EnumListSpec ModelDimensionalityTypeEnum::kItems = {kDimensionalities, enumCount(kDimensionalities),
                                                          nullptr, 0};
// The 1 after the row count is the index for a code without a row, so a code of 7 reads as
// "3Dimensional".
const EnumCodeSpec ModelDimensionalityTypeEnum::kCodes = {kSameRows, 2, 1, 0, false};

const EnumListSpec ModelSolutionTypeEnum::kItems = {kSolutionTypes, enumCount(kSolutionTypes), nullptr, 0};
const EnumCodeSpec ModelSolutionTypeEnum::kCodes = {kSameRows, 3, 0, 0, false};

const EnumListSpec AutoUserTypeEnum::kItems = {kAutoUser, enumCount(kAutoUser), nullptr, 0};
const EnumCodeSpec AutoUserTypeEnum::kCodes = {kSameRows, 2, 0, 0, true};

const EnumListSpec GravityDirectionEnum::kItems = {kGravityDirections, kDirections, nullptr, 0};
// One list for each direction that can be disabled. Shared lists serve many objects, so an object
// switches to another list instead of disabling an item in the common one. Variant 2 takes one
// entry from kDirectionOff[2] and so disables "posY".
const EnumListSpec GravityDirectionEnum::kVariants[6] = {
    {kGravityDirections, kDirections, &kDirectionOff[0], 1},
    {kGravityDirections, kDirections, &kDirectionOff[1], 1},
    {kGravityDirections, kDirections, &kDirectionOff[2], 1},
    {kGravityDirections, kDirections, &kDirectionOff[3], 1},
    {kGravityDirections, kDirections, &kDirectionOff[4], 1},
    {kGravityDirections, kDirections, &kDirectionOff[5], 1}};
// An unknown code reads as index 3, "negY", which is also where a new choice stands.
const EnumCodeSpec GravityDirectionEnum::kCodes = {kSameRows, kDirections, 3, 0, true};

std::vector<EnumValueItem>* GravityDirectionEnum::getItems() const {
    // The comparison is also the bounds check for kVariants; the initial selector, 6, falls
    // through to the full list.
    return enums::sharedList(selector < kDirections ? kVariants[selector] : kItems);
}

void GravityDirectionEnum::copyVariant(EnumValue* other) {
    // The selector is all that decides the list, so copying it is enough to offer the same
    // directions as the other object.
    enums::copyMember(*this, other, &GravityDirectionEnum::selector);
}

char GravityDirectionEnum::indexToDirectionLetter(unsigned index) {
    // An index past the six gives 'Y', the letter of "posY".
    return index < kDirections ? kDirectionLetters[index] : 'Y';
}

bool GravityDirectionEnum::getDirectionLetter(char* letter) const {
    // A null pointer is the one case that returns false; otherwise a letter is written, even for
    // an index out of range.
    if (letter == nullptr)
        return false;
    *letter = indexToDirectionLetter(value);
    return true;
}

const EnumListSpec GravityTypeEnum::kItems = {kGravityTypes, enumCount(kGravityTypes), nullptr, 0};
// Unknown codes read as index 1, "gravityNormal", the same item a new choice starts with.
const EnumCodeSpec GravityTypeEnum::kCodes = {kSameRows, 3, 1, 0, false};

const EnumListSpec TurbulenceModelEnum::kItems = {kTurbulenceModels, enumCount(kTurbulenceModels), nullptr,
                                                  0};
const EnumListSpec TurbulenceModelEnum::kOtherProductItems = {
    kOtherTurbulenceModels, enumCount(kOtherTurbulenceModels), nullptr, 0};
// Code 0 and other codes without a row read as index 1, the starting item.
const EnumCodeSpec TurbulenceModelEnum::kCodes = {kTurbulenceModelRows, enumCount(kTurbulenceModelRows), 1,
                                                  0, false};

std::vector<EnumValueItem>* TurbulenceModelEnum::getItems() const {
    return enums::sharedList(enums::isThermalProduct() ? kItems : kOtherProductItems);
}

const EnumListSpec TurbulenceTypeEnum::kItems = {kTurbulenceTypes, enumCount(kTurbulenceTypes), nullptr, 0};
const EnumCodeSpec TurbulenceTypeEnum::kCodes = {kTurbulenceTypeRows, enumCount(kTurbulenceTypeRows), 0, 0,
                                                 false};

bool TurbulenceTypeEnum::modelGetModifiedValue(int* code) const {
    int translated = 0;
    // The qualified name reaches the base method; the plain name would call this one again. The
    // result goes to a local first, so the caller's code is untouched when there is no edit to
    // report.
    if (code == nullptr || !CodedEnum::modelGetModifiedValue(&translated))
        return false;
    // The table turns "turbulent" into 1, taken from its first row, and another product needs 2
    // instead. Laminar is 0 in both and must pass unchanged, hence the test for nonzero.
    if (translated != 0 && !enums::isThermalProduct())
        translated = kOtherProductTurbulent;
    *code = translated;
    return true;
}

const EnumListSpec SpecificExtinctionCoefficientTypeEnum::kItems = {kExtinctionTypes,
                                                                    enumCount(kExtinctionTypes), nullptr, 0};
// Codes outside 0 to 2 read as index 1, "flamingCombustion", which matches the starting index.
const EnumCodeSpec SpecificExtinctionCoefficientTypeEnum::kCodes = {kSameRows, 3, 1, 0, false};

const EnumListSpec ProportionalityConstantTypeEnum::kItems = {kProportionalityTypes,
                                                              enumCount(kProportionalityTypes), nullptr, 0};
// Unlike the extinction choice, unknown codes here read as the first item, "illuminatedSigns".
const EnumCodeSpec ProportionalityConstantTypeEnum::kCodes = {kSameRows, 3, 0, 0, false};

} // namespace qardata
