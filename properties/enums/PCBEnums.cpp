#include "properties/enums/PCBEnums.h"

namespace qardata {
namespace {

constexpr const char* kModelingLevels[] = {"nonConducting", "conducting"};
constexpr EnumCodeRow kSecondIsTrueRows[] = {{0, 0}, {1, 1}};

constexpr const char* kCompositions[] = {"percentageConductor", "boardMass", "layerDefinition"};
constexpr EnumCodeRow kCompositionRows[] = {{1, 0}, {2, 1}, {3, 2}};

} // namespace

const EnumListSpec PCBModelingLevelEnum::kItems = {kModelingLevels, enumCount(kModelingLevels), nullptr, 0};
const EnumCodeSpec PCBModelingLevelEnum::kCodes = {kSecondIsTrueRows, enumCount(kSecondIsTrueRows), 0, 0, true};

const EnumListSpec PCBMaterialCompositionEnum::kItems = {kCompositions, enumCount(kCompositions), nullptr, 0};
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
