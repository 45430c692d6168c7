#include "properties/enums/CompactComponentEnums.h"

namespace qardata {
namespace {

constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};

constexpr const char* kPackageTypes[] = {"arrayArea", "peripheral"};
constexpr const char* kTopStyles[] = {"flatTop", "raisedCore"};
constexpr const char* kNetworkTypes[] = {"two-ResistorModel", "generalModel"};
constexpr const char* kCoverages[] = {"fullCoverage", "peripheralCoverage", "innerCoverage", "bothCoverage"};

constexpr const char* kLeads[] = {"quadLeadsAtHalfHeight", "quadLeadsAtFullHeight", "dualLeadsAtHalfHeight",
                                  "dualLeadsAtFullHeight", "monoLeadsAtHalfHeight", "monoLeadsAtFullHeight"};
constexpr unsigned kAllLeads = 5;
// Which arrangements each selector rules out, and why; an empty key where a
// later rule adds to an earlier one.
constexpr EnumDisabledItem kQuadOnly[] = {{2, "leadsInterconnectQuad"},
                                          {3, "leadsInterconnectQuad"},
                                          {4, "leadsInterconnectQuad"},
                                          {5, "leadsInterconnectQuad"}};
constexpr EnumDisabledItem kQuadDual[] = {{4, "leadsInterconnectQuadDual"}, {5, "leadsInterconnectQuadDual"}};
constexpr EnumDisabledItem kHalfHeight[] = {
    {1, "leadsInterconnectPRC"}, {3, "leadsInterconnectPRC"}, {5, "leadsInterconnectPRC"}};
constexpr EnumDisabledItem kQuadPRC[] = {{2, "leadsInterconnectQuad"}, {3, "leadsInterconnectQuad"},
                                         {4, "leadsInterconnectQuad"}, {5, "leadsInterconnectQuad"},
                                         {1, ""}};
constexpr EnumDisabledItem kQuadDualPRC[] = {
    {4, "leadsInterconnectQuadDual"}, {5, "leadsInterconnectQuadDual"}, {1, ""}, {3, ""}};

constexpr const char* kNodeCounts[] = {"one", "two", "four"};
constexpr EnumCodeRow kNodeCountRows[] = {{1, 0}, {2, 1}, {4, 2}};

} // namespace

const EnumListSpec CCPackageTypeEnum::kItems = {kPackageTypes, enumCount(kPackageTypes), nullptr, 0};
const EnumCodeSpec CCPackageTypeEnum::kCodes = {kSameRows, 2, 0, 0, true};
const EnumListSpec CCTopStyleEnum::kItems = {kTopStyles, enumCount(kTopStyles), nullptr, 0};
const EnumCodeSpec CCTopStyleEnum::kCodes = {kSameRows, 2, 0, 0, true};
const EnumListSpec CCNetworkTypeEnum::kItems = {kNetworkTypes, enumCount(kNetworkTypes), nullptr, 0};
const EnumCodeSpec CCNetworkTypeEnum::kCodes = {kSameRows, 2, 1, 1, true};
const EnumListSpec CCBallsPinsCoverageEnum::kItems = {kCoverages, enumCount(kCoverages), nullptr, 0};
const EnumCodeSpec CCBallsPinsCoverageEnum::kCodes = {kSameRows, 3, 0, 3, true};

// Selectors 0 to 4; selector 5 is the full list.
const EnumListSpec CCLeadsInterconnectEnum::kItems = {kLeads, enumCount(kLeads), nullptr, 0};
const EnumListSpec CCLeadsInterconnectEnum::kVariants[5] = {
    {kLeads, enumCount(kLeads), kQuadOnly, enumCount(kQuadOnly)},
    {kLeads, enumCount(kLeads), kQuadDual, enumCount(kQuadDual)},
    {kLeads, enumCount(kLeads), kHalfHeight, enumCount(kHalfHeight)},
    {kLeads, enumCount(kLeads), kQuadPRC, enumCount(kQuadPRC)},
    {kLeads, enumCount(kLeads), kQuadDualPRC, enumCount(kQuadDualPRC)}};
const EnumCodeSpec CCLeadsInterconnectEnum::kCodes = {kSameRows, 6, 0, 0, true};

std::vector<EnumValueItem>* CCLeadsInterconnectEnum::getItems() const {
    return enums::sharedList(selector < kAllLeads ? kVariants[selector] : kItems);
}

void CCLeadsInterconnectEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CCLeadsInterconnectEnum::selector);
}

int CCLeadsInterconnectEnum::getLeadsKind(bool raisedCore) const {
    const unsigned quad = raisedCore ? 0 : 1;
    if (value == quad)
        return 0;
    if (value == quad + 2)
        return 1;
    return 2;
}

const EnumListSpec CCNumberOfNodesEnum::kItems = {kNodeCounts, enumCount(kNodeCounts), nullptr, 0};
const EnumListSpec CCNumberOfNodesEnum::kUpToTwoItems = {kNodeCounts, 2, nullptr, 0};
const EnumListSpec CCNumberOfNodesEnum::kOneItem = {kNodeCounts, 1, nullptr, 0};
const EnumCodeSpec CCNumberOfNodesEnum::kCodes = {kNodeCountRows, enumCount(kNodeCountRows), 0, 0, true};

std::vector<EnumValueItem>* CCNumberOfNodesEnum::getItems() const {
    switch (selector) {
    case 1:
        return enums::sharedList(kUpToTwoItems);
    case 2:
        return enums::sharedList(kOneItem);
    default:
        return enums::sharedList(kItems);
    }
}

void CCNumberOfNodesEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CCNumberOfNodesEnum::selector);
}

const EnumListSpec CCNumberOfSideNodesEnum::kItems = {kNodeCounts, 2, nullptr, 0};
const EnumListSpec CCNumberOfSideNodesEnum::kOneItem = {kNodeCounts, 1, nullptr, 0};
const EnumCodeSpec CCNumberOfSideNodesEnum::kCodes = {kNodeCountRows, 2, 0, 0, true};

std::vector<EnumValueItem>* CCNumberOfSideNodesEnum::getItems() const {
    return enums::sharedList(selector == 1 ? kItems : kOneItem);
}

void CCNumberOfSideNodesEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CCNumberOfSideNodesEnum::selector);
}

} // namespace qardata
