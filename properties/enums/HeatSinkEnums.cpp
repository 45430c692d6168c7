#include "properties/enums/HeatSinkEnums.h"

namespace qardata {
namespace {

constexpr EnumCodeRow kTwoRows[] = {{0, 0}, {1, 1}};

constexpr const char* kTypes[] = {"plateFin", "pinFin"};
constexpr const char* kMethods[] = {"detailed", "compact"};
constexpr const char* kPinShapes[] = {"rectangular", "circular"};
constexpr const char* kPinArrangements[] = {"inLine", "staggered"};
constexpr const char* kPinFacets[] = {"facets4", "facets8", "facets12"};

} // namespace

const EnumListSpec HeatSinkTypeEnum::kItems = {kTypes, enumCount(kTypes), nullptr, 0};
const EnumCodeSpec HeatSinkTypeEnum::kCodes = {kTwoRows, enumCount(kTwoRows), 0, 0, true};
const EnumListSpec HeatSinkModelingMethodEnum::kItems = {kMethods, enumCount(kMethods), nullptr, 0};
const EnumCodeSpec HeatSinkModelingMethodEnum::kCodes = {kTwoRows, enumCount(kTwoRows), 0, 0, true};
const EnumListSpec HeatSinkPinShapeEnum::kItems = {kPinShapes, enumCount(kPinShapes), nullptr, 0};
const EnumCodeSpec HeatSinkPinShapeEnum::kCodes = {kTwoRows, enumCount(kTwoRows), 0, 0, true};
const EnumListSpec HeatSinkPinArrangementEnum::kItems = {kPinArrangements, enumCount(kPinArrangements), nullptr,
                                                         0};
const EnumCodeSpec HeatSinkPinArrangementEnum::kCodes = {kTwoRows, enumCount(kTwoRows), 0, 0, true};
const EnumListSpec HeatSinkPinFacetEnum::kItems = {kPinFacets, enumCount(kPinFacets), nullptr, 0};

} // namespace qardata
