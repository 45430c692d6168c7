#include "properties/enums/CompactComponentEnums.h"

namespace qardata {
namespace {

constexpr const char* kPackageTypes[] = {"arrayArea", "peripheral"};
constexpr const char* kTopStyles[] = {"flatTop", "raisedCore"};
constexpr const char* kNetworkTypes[] = {"two-ResistorModel", "generalModel"};
constexpr const char* kCoverages[] = {"fullCoverage", "peripheralCoverage", "innerCoverage", "bothCoverage"};

constexpr EnumCodeRow kNetworkRows[] = {{0, 0}, {1, 1}};
constexpr EnumCodeRow kCoverageRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

constexpr const char* kLeads[] = {"quadLeadsAtHalfHeight", "quadLeadsAtFullHeight", "dualLeadsAtHalfHeight",
                                  "dualLeadsAtFullHeight", "monoLeadsAtHalfHeight", "monoLeadsAtFullHeight"};
constexpr EnumCodeRow kLeadsRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};

constexpr const char* kQuad = "leadsInterconnectQuad";
constexpr const char* kQuadDual = "leadsInterconnectQuadDual";
constexpr const char* kPrc = "leadsInterconnectPRC";

// What each selector rules out. The raised-core forms add the full-height
// items to the node-count forms without a reason of their own, so the host
// explains only the node count there.
constexpr EnumDisabledItem kQuadOff[] = {{2, kQuad}, {3, kQuad}, {4, kQuad}, {5, kQuad}};
constexpr EnumDisabledItem kQuadDualOff[] = {{4, kQuadDual}, {5, kQuadDual}};
constexpr EnumDisabledItem kPrcOff[] = {{1, kPrc}, {3, kPrc}, {5, kPrc}};
constexpr EnumDisabledItem kQuadPrcOff[] = {{1, ""}, {2, kQuad}, {3, kQuad}, {4, kQuad}, {5, kQuad}};
constexpr EnumDisabledItem kQuadDualPrcOff[] = {{1, ""}, {3, ""}, {4, kQuadDual}, {5, kQuadDual}};

const EnumListSpec kQuadLeads = {kLeads, enumCount(kLeads), kQuadOff, enumCount(kQuadOff)};
const EnumListSpec kQuadDualLeads = {kLeads, enumCount(kLeads), kQuadDualOff, enumCount(kQuadDualOff)};
const EnumListSpec kPrcLeads = {kLeads, enumCount(kLeads), kPrcOff, enumCount(kPrcOff)};
const EnumListSpec kQuadPrcLeads = {kLeads, enumCount(kLeads), kQuadPrcOff, enumCount(kQuadPrcOff)};
const EnumListSpec kQuadDualPrcLeads = {kLeads, enumCount(kLeads), kQuadDualPrcOff, enumCount(kQuadDualPrcOff)};

// The list of each selector value, 0 to 5; the last offers everything.
const EnumListSpec* const kLeadsBySelector[] = {&kQuadLeads,    &kQuadDualLeads,    &kPrcLeads,
                                                &kQuadPrcLeads, &kQuadDualPrcLeads, &CCLeadsInterconnectEnum::kItems};

// The indices that count as quad and as dual leads for getLeadsKind, by
// whether the package has a raised core.
constexpr unsigned kKindIndices[2][2] = {{1, 3}, {0, 2}};

constexpr const char* kNodeCounts[] = {"one", "two", "four"};
constexpr EnumCodeRow kNodeRows[] = {{1, 0}, {2, 1}, {4, 2}};
constexpr EnumCodeRow kSideNodeRows[] = {{1, 0}, {2, 1}};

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

const EnumListSpec CCLeadsInterconnectEnum::kItems = {kLeads, enumCount(kLeads), nullptr, 0};
const EnumCodeSpec CCLeadsInterconnectEnum::kCodes = {kLeadsRows, enumCount(kLeadsRows), 0, 0, true};

std::vector<EnumValueItem>* CCLeadsInterconnectEnum::getItems() const {
    // The setters keep the selector in range; anything else offers all.
    const EnumListSpec& spec = selector < enumCount(kLeadsBySelector) ? *kLeadsBySelector[selector] : kItems;
    return enums::sharedList(spec);
}

void CCLeadsInterconnectEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CCLeadsInterconnectEnum::selector);
}

int CCLeadsInterconnectEnum::getLeadsKind(bool raisedCore) const {
    const unsigned* kinds = kKindIndices[raisedCore ? 1 : 0];
    if (getIndex() == kinds[0])
        return 0;
    if (getIndex() == kinds[1])
        return 1;
    return 2;
}

const EnumListSpec CCNumberOfNodesEnum::kItems = {kNodeCounts, enumCount(kNodeCounts), nullptr, 0};
const EnumListSpec CCNumberOfNodesEnum::kUpToTwoItems = {kNodeCounts, 2, nullptr, 0};
const EnumListSpec CCNumberOfNodesEnum::kOneItem = {kNodeCounts, 1, nullptr, 0};
// A count other than 1, 2 or 4 reads as one node. An index past the list
// names no count: direct readers get 0, but it is never applied, since a
// network of no nodes cannot be built.
const EnumCodeSpec CCNumberOfNodesEnum::kCodes = {kNodeRows, enumCount(kNodeRows), 0, 0, false};

void CCNumberOfNodesEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CCNumberOfNodesEnum::selector);
}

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

const EnumListSpec CCNumberOfSideNodesEnum::kItems = {kNodeCounts, 2, nullptr, 0};
const EnumListSpec CCNumberOfSideNodesEnum::kOneItem = {kNodeCounts, 1, nullptr, 0};
// As for the lead nodes, an index past the list is no count to apply.
const EnumCodeSpec CCNumberOfSideNodesEnum::kCodes = {kSideNodeRows, enumCount(kSideNodeRows), 0, 0, false};

void CCNumberOfSideNodesEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CCNumberOfSideNodesEnum::selector);
}

std::vector<EnumValueItem>* CCNumberOfSideNodesEnum::getItems() const {
    return enums::sharedList(selector == 1 ? kItems : kOneItem);
}

} // namespace qardata
