#include "properties/enums/PCBEnums.h"

namespace qardata {
namespace {

constexpr const char* kLevels[] = {"nonConducting", "conducting"};
constexpr EnumCodeRow kLevelRows[] = {{0, 0}, {1, 1}};

constexpr const char* kCompositions[] = {"percentageConductor", "boardMass", "layerDefinition"};
constexpr EnumCodeRow kCompositionRows[] = {{1, 0}, {2, 1}, {3, 2}};

} // namespace

const EnumListSpec PCBModelingLevelEnum::kItems = {kLevels, enumCount(kLevels), nullptr, 0};
// True exactly for the conducting board.
const EnumCodeSpec PCBModelingLevelEnum::kCodes = {kLevelRows, enumCount(kLevelRows), 0, 0, true};

const EnumListSpec PCBMaterialCompositionEnum::kItems = {kCompositions, enumCount(kCompositions), nullptr, 0};
// An unknown code is a share of conductor; an index past the list reads as
// the same.
const EnumCodeSpec PCBMaterialCompositionEnum::kCodes = {kCompositionRows, enumCount(kCompositionRows), 0, 1,
                                                         true};

const std::map<unsigned, int>& PCBMaterialCompositionEnum::getModelCodeMap() {
    static const std::map<unsigned, int> codes = [] {
        std::map<unsigned, int> m;
        for (const EnumCodeRow& row : kCompositionRows)
            m.emplace(row.index, row.code);
        return m;
    }();
    return codes;
}

} // namespace qardata
