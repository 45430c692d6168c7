/*
 * Defines the keywords and code tables for occupant activity and for the heat exchange choices.
 * Activity needs a table of its own because its codes and indexes are in different orders, while
 * the exchange choices share one two-row table and differ in their keywords.
 */
#include "properties/enums/OccupancyExchangeEnums.h"

namespace qardata {
namespace {

constexpr const char* kActivityLevels[] = {"low", "medium", "high", "specified"};
// Rows hold the code first: code 0 is the last item, index 3, and codes 1 to 3 are the fixed
// levels at indexes 0 to 2.
constexpr EnumCodeRow kActivityRows[] = {{1, 0}, {2, 1}, {3, 2}, {0, 3}};

constexpr const char* kHeatTransferMethods[] = {"surface", "volume"};
constexpr const char* kSurfaceExchangeTypes[] = {"calculated", "specified"};
constexpr const char* kVolumeExchangeTypes[] = {"constant", "specifiedProfile"};
// The three surface-exchange choices: code 1 is the second item, any other
// code the first.
constexpr EnumCodeRow kTwoWayRows[] = {{0, 0}, {1, 1}};

} // namespace

const EnumListSpec ActivityLevelEnum::kItems = {kActivityLevels, enumCount(kActivityLevels), nullptr, 0};
// An unknown code reads as index 0, "low", and an unknown index gives code 1, also "low". A
// fallback code of 0 would mean "specified" instead.
const EnumCodeSpec ActivityLevelEnum::kCodes = {kActivityRows, enumCount(kActivityRows), 0, 1, true};

const EnumListSpec HeatTransferMethodTypeEnum::kItems = {kHeatTransferMethods,
                                                         enumCount(kHeatTransferMethods), nullptr, 0};
const EnumCodeSpec HeatTransferMethodTypeEnum::kCodes = {kTwoWayRows, enumCount(kTwoWayRows), 0, 0,
                                                         false};

const EnumListSpec SurfaceExchangeTypeEnum::kItems = {kSurfaceExchangeTypes,
                                                      enumCount(kSurfaceExchangeTypes), nullptr, 0};
const EnumCodeSpec SurfaceExchangeTypeEnum::kCodes = {kTwoWayRows, enumCount(kTwoWayRows), 0, 0, false};

const EnumListSpec SurfaceVolumeExchangeTypeEnum::kItems = {kVolumeExchangeTypes,
                                                            enumCount(kVolumeExchangeTypes), nullptr, 0};
// Code 1 selects "specifiedProfile", so the keyword order must stay as it is.
const EnumCodeSpec SurfaceVolumeExchangeTypeEnum::kCodes = {kTwoWayRows, enumCount(kTwoWayRows), 0, 0,
                                                            false};

} // namespace qardata
