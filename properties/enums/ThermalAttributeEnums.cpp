#include "properties/enums/ThermalAttributeEnums.h"

namespace qardata {
namespace {

constexpr const char* kThermalModels[] = {"conduction", "fixedTemperature", "fixedHeatFlow",
                                          "jouleHeating"};
constexpr unsigned kJouleHeating = 3;
// Both heat-flow codes read as the one choice; an edit writes the later one.
constexpr EnumCodeRow kThermalModelRows[] = {{0, 0}, {1, 1}, {3, 2}, {2, 2}, {4, 3}};
constexpr int kJouleHeatingCode = 4;

constexpr const char* kPowerTypes[] = {"powerArea", "totalPower"};
constexpr EnumCodeRow kPowerTypeRows[] = {{3, 0}, {2, 1}};

constexpr const char* kElectricalFlowTypes[] = {"current", "voltage"};
constexpr EnumCodeRow kElectricalFlowRows[] = {{0, 0}, {1, 1}};

constexpr const char* kElectricalDirections[] = {"longest", "x0", "y0", "z0"};
constexpr EnumCodeRow kElectricalDirectionRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

} // namespace

const EnumListSpec ThermalModelEnum::kItems = {kThermalModels, enumCount(kThermalModels), nullptr, 0};
const EnumListSpec ThermalModelEnum::kShortItems = {kThermalModels, kJouleHeating, nullptr, 0};
const EnumCodeSpec ThermalModelEnum::kCodes = {kThermalModelRows, enumCount(kThermalModelRows), 0, 0,
                                               false};

std::vector<EnumValueItem>* ThermalModelEnum::getItems() const {
    if (enums::isThermalProduct() && value == kJouleHeating)
        return enums::sharedList(kItems);
    return enums::sharedList(kShortItems);
}

bool ThermalModelEnum::modelInitialiseValue(int code) {
    if (code == kJouleHeatingCode && !enums::isThermalProduct())
        return false;
    return CodedEnum::modelInitialiseValue(code);
}

const EnumListSpec PowerTypeEnum::kItems = {kPowerTypes, enumCount(kPowerTypes), nullptr, 0};
const EnumCodeSpec PowerTypeEnum::kCodes = {kPowerTypeRows, enumCount(kPowerTypeRows), 0, 3, false};

const EnumListSpec ElectricalFlowTypeEnum::kItems = {kElectricalFlowTypes,
                                                     enumCount(kElectricalFlowTypes), nullptr, 0};
const EnumCodeSpec ElectricalFlowTypeEnum::kCodes = {kElectricalFlowRows,
                                                     enumCount(kElectricalFlowRows), 0, 0, false};

const EnumListSpec ElectricalDirectionEnum::kItems = {kElectricalDirections,
                                                      enumCount(kElectricalDirections), nullptr, 0};
const EnumCodeSpec ElectricalDirectionEnum::kCodes = {
    kElectricalDirectionRows, enumCount(kElectricalDirectionRows), 0, 0, false};

} // namespace qardata
