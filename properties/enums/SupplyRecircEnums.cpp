#include "properties/enums/SupplyRecircEnums.h"

namespace qardata {
namespace {

constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

constexpr const char* kSupplyDirections[] = {"normal", "angled", "sheared"};
constexpr EnumCodeRow kSupplyDirectionRows[] = {{0, 0}, {1, 1}, {4, 2}};
constexpr const char* kShearDirections[] = {"xo", "yo"};
constexpr EnumCodeRow kShearDirectionRows[] = {{1, 0}, {2, 1}};
constexpr const char* kMaxVelocityLocations[] = {"high", "low"};
constexpr const char* kShearModels[] = {"constant", "flowDependent"};

constexpr const char* kCoolerFlowTypes[] = {"fixed", "curve", "temperatureDiffernceSetPoint",
                                            "remoteRackTemperatureControl"};
constexpr EnumCodeRow kCoolerFlowRows[] = {{0, 0}, {3, 1}, {4, 2}, {5, 3}};
constexpr EnumDisabledItem kSetPointFlowsOff[] = {{2, "returnInvalid"}, {3, "returnInvalid"}};

constexpr const char* kRackFlowTypes[] = {"volumeFlowRatePower", "temperatureChange", "volumeFlowRate",
                                          "curve"};
constexpr EnumCodeRow kRackFlowRows[] = {{6, 0}, {7, 1}, {0, 2}, {3, 3}};
constexpr unsigned kRackVolumeFlowRate = 2;

constexpr const char* kRecircFlowTypes[] = {"volumeFlowRate", "linearFanCurve", "nonLinearFanCurve",
                                            "normalVelocityAtSupply"};
constexpr EnumCodeRow kRecircFlowRows[] = {{0, 0}, {2, 1}, {3, 2}, {1, 3}};
constexpr EnumDisabledItem kFanCurvesOff[] = {{1, "curveDisabled"}, {2, "curveDisabled"}};

constexpr const char* kCapacityLimits[] = {"none", "fixed", "variable"};
constexpr const char* kSetPointLocations[] = {"supply", "return"};
constexpr EnumDisabledItem kReturnOff[] = {{1, "supplyOnly"}};
constexpr const char* kRackInletPoints[] = {"average", "twoThirdsrackHeight"};
constexpr const char* kThermostatSides[] = {"controlSide", "secondarySide"};
constexpr const char* kExchangerConfigs[] = {"parallelFlow", "counterFlow"};
constexpr const char* kExchangerModels[] = {"simple", "lmtd"};
constexpr const char* kRecircThermalTypes[] = {"temperatureChange", "heatInputExtractionRate",
                                               "heatExchanger", "crac"};

} // namespace

const EnumListSpec SupplyFlowDirectionEnum::kItems = {kSupplyDirections, enumCount(kSupplyDirections),
                                                      nullptr, 0};
const EnumCodeSpec SupplyFlowDirectionEnum::kCodes = {kSupplyDirectionRows, enumCount(kSupplyDirectionRows),
                                                      0, 0, true};
const EnumListSpec ShearDirectionEnum::kItems = {kShearDirections, enumCount(kShearDirections), nullptr, 0};
const EnumCodeSpec ShearDirectionEnum::kCodes = {kShearDirectionRows, enumCount(kShearDirectionRows), 0, 0,
                                                 false};
const EnumListSpec MaxVelocityLocationEnum::kItems = {kMaxVelocityLocations,
                                                      enumCount(kMaxVelocityLocations), nullptr, 0};
const EnumCodeSpec MaxVelocityLocationEnum::kCodes = {kSameRows, 2, 0, 0, false};
const EnumListSpec ShearModelTypeEnum::kItems = {kShearModels, enumCount(kShearModels), nullptr, 0};
const EnumCodeSpec ShearModelTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

bool RecircBaseFlowTypeEnum::modelGetModifiedValue(unsigned* code) const {
    unsigned index = 0;
    if (code == nullptr || !getModifiedValue(index))
        return false;
    *code = flowTypeFromIndex(index);
    return true;
}

const EnumListSpec CoolerFlowTypeEnum::kItems = {kCoolerFlowTypes, enumCount(kCoolerFlowTypes), nullptr, 0};
const EnumListSpec CoolerFlowTypeEnum::kReturnItems = {kCoolerFlowTypes, enumCount(kCoolerFlowTypes),
                                                       kSetPointFlowsOff, enumCount(kSetPointFlowsOff)};
const EnumCodeSpec CoolerFlowTypeEnum::kCodes = {kCoolerFlowRows, enumCount(kCoolerFlowRows), 0, 0, true};

std::vector<EnumValueItem>* CoolerFlowTypeEnum::getItems() const {
    return enums::sharedList(selector ? kReturnItems : kItems);
}

void CoolerFlowTypeEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CoolerFlowTypeEnum::selector);
}

const EnumListSpec RackFlowTypeEnum::kItems = {kRackFlowTypes, enumCount(kRackFlowTypes), nullptr, 0};
const EnumCodeSpec RackFlowTypeEnum::kCodes = {kRackFlowRows, enumCount(kRackFlowRows), kRackVolumeFlowRate,
                                               0, true};

const EnumListSpec RecircFlowTypeEnum::kItems = {kRecircFlowTypes, enumCount(kRecircFlowTypes), nullptr, 0};
const EnumListSpec RecircFlowTypeEnum::kNoCurveItems = {kRecircFlowTypes, enumCount(kRecircFlowTypes),
                                                        kFanCurvesOff, enumCount(kFanCurvesOff)};
const EnumCodeSpec RecircFlowTypeEnum::kCodes = {kRecircFlowRows, enumCount(kRecircFlowRows), 0, 0, true};

std::vector<EnumValueItem>* RecircFlowTypeEnum::getItems() const {
    return enums::sharedList(selector ? kItems : kNoCurveItems);
}

void RecircFlowTypeEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &RecircFlowTypeEnum::selector);
}

const EnumListSpec CapacityLimitTypeEnum::kItems = {kCapacityLimits, enumCount(kCapacityLimits), nullptr, 0};
const EnumCodeSpec CapacityLimitTypeEnum::kCodes = {kSameRows, 3, 0, 0, false};

const EnumListSpec CRACChildUnitTypeEnum::kItems = {kSetPointLocations, enumCount(kSetPointLocations),
                                                    nullptr, 0};
const EnumListSpec CRACChildUnitTypeEnum::kSupplyOnlyItems = {
    kSetPointLocations, enumCount(kSetPointLocations), kReturnOff, enumCount(kReturnOff)};
const EnumCodeSpec CRACChildUnitTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

std::vector<EnumValueItem>* CRACChildUnitTypeEnum::getItems() const {
    return enums::sharedList(selector ? kSupplyOnlyItems : kItems);
}

void CRACChildUnitTypeEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &CRACChildUnitTypeEnum::selector);
}

const EnumListSpec RackInletTempPointTypeEnum::kItems = {kRackInletPoints, enumCount(kRackInletPoints),
                                                         nullptr, 0};
const EnumCodeSpec RackInletTempPointTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

const EnumListSpec RecircTemperatureSideEnum::kItems = {kThermostatSides, enumCount(kThermostatSides),
                                                        nullptr, 0};
const EnumCodeSpec RecircTemperatureSideEnum::kCodes = {kSameRows, 2, 1, 1, true};

const EnumListSpec HeatExchangerConfigTypeEnum::kItems = {kExchangerConfigs, enumCount(kExchangerConfigs),
                                                          nullptr, 0};
const EnumCodeSpec HeatExchangerConfigTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

const EnumListSpec HeatExchangerModelTypeEnum::kItems = {kExchangerModels, enumCount(kExchangerModels),
                                                         nullptr, 0};
const EnumCodeSpec HeatExchangerModelTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

const EnumListSpec RecircThermalTypeEnum::kItems = {kRecircThermalTypes, enumCount(kRecircThermalTypes),
                                                    nullptr, 0};
const EnumCodeSpec RecircThermalTypeEnum::kCodes = {kSameRows, 4, 0, 0, false};

} // namespace qardata
