#ifndef QARCORE_PROPERTIES_ENUMS_SUPPLYRECIRCENUMS_H
#define QARCORE_PROPERTIES_ENUMS_SUPPLYRECIRCENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// How air leaves a supply opening. Codes 2 and 3 name no direction; a
// sheared supply is code 4. Each item carries a tag for the host.
class SupplyFlowDirectionEnum : public CodedEnum<SupplyFlowDirectionEnum> {
public:
    explicit SupplyFlowDirectionEnum(unsigned id) : CodedEnum("supplyDirection", 0, id) {}
    bool hasItemResources() const override { return true; }
    void getItemResourceName(std::string& text, unsigned index) const override { itemTag(text, index); }
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The direction of a sheared supply's shear, by axis code (1 x, 2 y).
class ShearDirectionEnum : public CodedEnum<ShearDirectionEnum> {
public:
    explicit ShearDirectionEnum(unsigned id) : CodedEnum("shearDirection", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class MaxVelocityLocationEnum : public CodedEnum<MaxVelocityLocationEnum> {
public:
    explicit MaxVelocityLocationEnum(unsigned id) : CodedEnum("maxVelocityLocation", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class ShearModelTypeEnum : public CodedEnum<ShearModelTypeEnum> {
public:
    explicit ShearModelTypeEnum(unsigned id) : CodedEnum("shearModel", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The flow type of coolers, racks and recirculation devices. Each device
// kind offers its own list, but all translate to the one flow-type code the
// recirculation attribute keeps, so the attribute handles any of them
// through this base.
class RecircBaseFlowTypeEnum : public EnumValue {
public:
    explicit RecircBaseFlowTypeEnum(unsigned id) : EnumValue("flowType", 0, id, kEnumTypeCode) {}

    virtual unsigned indexFromFlowType(unsigned code) const = 0;
    virtual unsigned flowTypeFromIndex(unsigned index) const = 0;

    bool modelInitialiseValue(unsigned code) { return initialise(indexFromFlowType(code)); }
    void modelSetValue(unsigned code) { setModifiedValue(indexFromFlowType(code)); }
    bool modelGetModifiedValue(unsigned* code) const;
    unsigned modelGetValue() const { return flowTypeFromIndex(value); }
};

// The common body of the three flow-type classes: Derived supplies its list
// and its code rows.
template <class Derived>
class RecircFlowTypeTable : public RecircBaseFlowTypeEnum {
public:
    Property* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    std::vector<EnumValueItem>* getItems() const override { return enums::sharedList(Derived::kItems); }
    unsigned indexFromFlowType(unsigned code) const override {
        return enums::codeToIndex(Derived::kCodes, static_cast<int>(code));
    }
    unsigned flowTypeFromIndex(unsigned index) const override {
        int code = 0;
        enums::indexToCode(Derived::kCodes, index, code);
        return static_cast<unsigned>(code);
    }

protected:
    using RecircBaseFlowTypeEnum::RecircBaseFlowTypeEnum;
};

// A cooler's flow type. While the set point is measured at the return, the
// two set-point controlled flows are shown disabled.
class CoolerFlowTypeEnum : public RecircFlowTypeTable<CoolerFlowTypeEnum> {
public:
    explicit CoolerFlowTypeEnum(unsigned id) : RecircFlowTypeTable(id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool returnSetPoint) { selector = returnSetPoint; }
    static const EnumListSpec kItems;
    static const EnumListSpec kReturnItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = false;
};

class RackFlowTypeEnum : public RecircFlowTypeTable<RackFlowTypeEnum> {
public:
    explicit RackFlowTypeEnum(unsigned id) : RecircFlowTypeTable(id) {}
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// A recirculation device's flow type. The fan curves are shown disabled
// while the device takes in primary fluid (selector false).
class RecircFlowTypeEnum : public RecircFlowTypeTable<RecircFlowTypeEnum> {
public:
    explicit RecircFlowTypeEnum(unsigned id) : RecircFlowTypeTable(id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool curvesAllowed) { selector = curvesAllowed; }
    static const EnumListSpec kItems;
    static const EnumListSpec kNoCurveItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = true;
};

// Cooler settings.
class CapacityLimitTypeEnum : public CodedEnum<CapacityLimitTypeEnum, int, unsigned int> {
public:
    explicit CapacityLimitTypeEnum(unsigned id) : CodedEnum("capacityLimit", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Where a cooler's set point is measured. Only "supply" fits the flow types
// that control by set point, so "return" is then shown disabled.
class CRACChildUnitTypeEnum : public CodedEnum<CRACChildUnitTypeEnum, int, unsigned int> {
public:
    explicit CRACChildUnitTypeEnum(unsigned id) : CodedEnum("temperatureSetPointLocation", 0, id) {}
    std::vector<EnumValueItem>* getItems() const override;
    void copyVariant(EnumValue* other) override;
    void setVariant(bool supplyOnly) { selector = supplyOnly; }
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumListSpec kSupplyOnlyItems;
    static const EnumCodeSpec kCodes;

private:
    bool selector = false;
};

class RackInletTempPointTypeEnum : public CodedEnum<RackInletTempPointTypeEnum, int, unsigned int> {
public:
    explicit RackInletTempPointTypeEnum(unsigned id) : CodedEnum("rackInletTemperature", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Recirculation-device settings. The thermostat side counts every non-zero
// code as the secondary side.
class RecircTemperatureSideEnum : public CodedEnum<RecircTemperatureSideEnum, int, unsigned int> {
public:
    explicit RecircTemperatureSideEnum(unsigned id) : CodedEnum("applyThermostatTo", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class HeatExchangerConfigTypeEnum : public CodedEnum<HeatExchangerConfigTypeEnum, int, unsigned int> {
public:
    explicit HeatExchangerConfigTypeEnum(unsigned id) : CodedEnum("configurationType", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

class HeatExchangerModelTypeEnum : public CodedEnum<HeatExchangerModelTypeEnum, int, unsigned int> {
public:
    explicit HeatExchangerModelTypeEnum(unsigned id) : CodedEnum("exchangerModel", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// The thermal specification of a recirculation device; the device fills it
// with its code directly, which is the index.
class RecircThermalTypeEnum : public CodedEnum<RecircThermalTypeEnum, int, unsigned int> {
public:
    explicit RecircThermalTypeEnum(unsigned id) : CodedEnum("thermalProperty", 0, id) {}
    using CodedEnum::getIndex;
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;

private:
    using CodedEnum::modelInitialiseValue;
};

} // namespace qardata

#endif
