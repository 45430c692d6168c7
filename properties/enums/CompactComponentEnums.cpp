#include "properties/enums/CompactComponentEnums.h"

namespace qardata {
namespace {

constexpr const char* kPackageTypes[] = {"arrayArea", "peripheral"};
constexpr const char* kTopStyles[] = {"flatTop", "raisedCore"};
constexpr const char* kNetworkTypes[] = {"two-ResistorModel", "generalModel"};
constexpr const char* kCoverages[] = {"fullCoverage", "peripheralCoverage", "innerCoverage", "bothCoverage"};

constexpr EnumCodeRow kNetworkRows[] = {{0, 0}, {1, 1}};
constexpr EnumCodeRow kCoverageRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

} // namespace

const EnumListSpec CCPackageTypeEnum::kItems = {kPackageTypes, enumCount(kPackageTypes), nullptr, 0};
const EnumListSpec CCTopStyleEnum::kItems = {kTopStyles, enumCount(kTopStyles), nullptr, 0};

const EnumListSpec CCNetworkTypeEnum::kItems = {kNetworkTypes, enumCount(kNetworkTypes), nullptr, 0};
// Any non-zero code is the general network, and so is any index but 0.
const EnumCodeSpec CCNetworkTypeEnum::kCodes = {kNetworkRows, enumCount(kNetworkRows), 1, 1, true};

const EnumListSpec CCBallsPinsCoverageEnum::kItems = {kCoverages, enumCount(kCoverages), nullptr, 0};
// An unknown code covers everything; an index past the list reads as both
// areas, the last item.
const EnumCodeSpec CCBallsPinsCoverageEnum::kCodes = {kCoverageRows, enumCount(kCoverageRows), 0, 3, true};

} // namespace qardata
