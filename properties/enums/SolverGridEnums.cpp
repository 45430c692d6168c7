/*
 * Defines the choices for initial values, die power, solver coupling, grid direction and grid
 * version. Name lists and code rows are shared between choices where they can be, and the count
 * passed with an array decides how much of it a choice uses. Keep the order of a shared array,
 * because indices and codes both depend on it.
 */
#include "properties/enums/SolverGridEnums.h"

namespace qardata {
namespace {

constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

constexpr const char* kInitialValueTypes[] = {"automatic", "userSpecified", "selectedSolutionSet",
                                              "setIndividually"};
constexpr unsigned kSetIndividually = 3;
// Names the item by its index, so this must stay in step with the position of "setIndividually" in
// the list above.
constexpr EnumDisabledItem kIndividuallyOff[] = {
    {kSetIndividually, "useInitialValueToChangeASingleVariable"}};

constexpr const char* kDissipationTypes[] = {"uniformDissipation", "nonUniformDissipation"};
constexpr const char* kDissipationSources[] = {"discreteSources", "totalCoverageSources"};

constexpr const char* kCouplingTypes[] = {"segregatedConjugateResidual", "multiGrid"};
constexpr EnumCodeRow kCouplingRows[] = {{1, 0}, {2, 1}};

constexpr const char* kDirections[] = {"overrideAll", "x", "y", "z"};
// Disabled without a reason of its own: the sheet says why elsewhere.
constexpr EnumDisabledItem kOverrideAllOff[] = {{0, ""}};

constexpr const char* kGridVersions[] = {"v3", "v2"};
constexpr EnumCodeRow kFirstIsTrueRows[] = {{1, 0}, {0, 1}};

} // namespace

const EnumListSpec InitialValueToAllEnum::kItems = {kInitialValueTypes, enumCount(kInitialValueTypes),
                                                    kIndividuallyOff, enumCount(kIndividuallyOff)};
// Three rows serve four items, so no model code leads to "setIndividually". Going the other way,
// index 3 has no row and falls back to code 0.
const EnumCodeSpec InitialValueToAllEnum::kCodes = {kSameRows, 3, 0, 0, true};

// Sets the index directly, as there is no code that could be translated into it.
bool InitialValueToAllEnum::initialiseIndividually() { return initialise(kSetIndividually); }

// The count of 3 drops "setIndividually", which makes no sense for a single variable.
const EnumListSpec InitialValueTypeEnum::kItems = {kInitialValueTypes, 3, nullptr, 0};
const EnumCodeSpec InitialValueTypeEnum::kCodes = {kSameRows, 3, 0, 0, true};

const EnumListSpec DiePowerDissipationTypeEnum::kItems = {kDissipationTypes, enumCount(kDissipationTypes),
                                                          nullptr, 0};
const EnumCodeSpec DiePowerDissipationTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

const EnumListSpec DieNonUniformDissipationSourceTypeEnum::kItems = {
    kDissipationSources, enumCount(kDissipationSources), nullptr, 0};
const EnumCodeSpec DieNonUniformDissipationSourceTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

const EnumListSpec CouplingTypeEnum::kItems = {kCouplingTypes, enumCount(kCouplingTypes), nullptr, 0};
// Codes start at 1. An unknown code falls back to index 1, and an unknown index to code 2, both
// "multiGrid".
const EnumCodeSpec CouplingTypeEnum::kCodes = {kCouplingRows, enumCount(kCouplingRows), 1, 2, true};

const EnumListSpec DirectionEnum::kItems = {kDirections, enumCount(kDirections), nullptr, 0};
const EnumListSpec DirectionEnum::kSingleAxisItems = {kDirections, enumCount(kDirections), kOverrideAllOff,
                                                      enumCount(kOverrideAllOff)};
const EnumCodeSpec DirectionEnum::kCodes = {kSameRows, 4, 0, 0, false};

// A true selector means the full choice is allowed. Both lists keep all four names, so "x" stays
// index 1 even where "overrideAll" is disabled.
std::vector<EnumValueItem>* DirectionEnum::getItems() const {
    return enums::sharedList(selector ? kItems : kSingleAxisItems);
}

const EnumListSpec GridVersionEnum::kItems = {kGridVersions, enumCount(kGridVersions), nullptr, 0};
// The newer version is listed first, so true is index 0, "v3", and false is index 1, "v2".
const EnumCodeSpec GridVersionEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0, 0, true};

} // namespace qardata
