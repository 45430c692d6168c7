/*
 * Supplies the keywords for the heat sink choices. The two-item lists take their codes from the
 * shared 0-or-1 table, so their order decides what a stored 1 means.
 */
#include "properties/enums/HeatSinkEnums.h"

namespace qardata {
namespace {

constexpr const char* kTypes[] = {"plateFin", "pinFin"};
constexpr const char* kMethods[] = {"detailed", "compact"};
constexpr const char* kPinShapes[] = {"rectangular", "circular"};
constexpr const char* kArrangements[] = {"inLine", "staggered"};
// With no code table, the position is what users of the choice hold: 1 is "facets8", so reordering
// would change its meaning.
constexpr const char* kFacets[] = {"facets4", "facets8", "facets12"};

} // namespace

const EnumListSpec HeatSinkTypeEnum::kItems = {kTypes, enumCount(kTypes), nullptr, 0};
const EnumListSpec HeatSinkModelingMethodEnum::kItems = {kMethods, enumCount(kMethods), nullptr, 0};
const EnumListSpec HeatSinkPinShapeEnum::kItems = {kPinShapes, enumCount(kPinShapes), nullptr, 0};
const EnumListSpec HeatSinkPinArrangementEnum::kItems = {kArrangements, enumCount(kArrangements), nullptr, 0};
const EnumListSpec HeatSinkPinFacetEnum::kItems = {kFacets, enumCount(kFacets), nullptr, 0};

} // namespace qardata
