/*
 * Builds the property sheet of an equipment rack on top of the sheet shared by the recirculating
 * devices. A table supplies the rack's numeric inputs, which the class's accessors reach by
 * position. The constructor makes the rack's own flow-type choice and hands it to the base part;
 * refreshDependentProperties() later reads the code of that choice to decide which inputs can be
 * edited. The search criteria are built apart from any sheet, with the same ids and defaults.
 */
#include "datasets/object/RackDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Positions in the proxy list that the constructor passes to values; the two must keep the same
// order.
enum Unit { Power, FlowPerPower, TemperatureDifference, Temperature };

// The accessors use at(0) to at(4), so a row may not move without them. As a check on the stored
// defaults, 160 cfm is about 0.07551 m3/s, which over 1000 W gives 7.551e-05, and 20 F divided by
// 1.8 gives 11.11111.
constexpr rows::NumericRow valueRows[] = {
    {"powerDisipation", 160, 300.0, Power, rows::inclusive(0.0), rows::none},
    // 160 cfm per kW.
    {"volumeFlowRatePower", 162, 7.551159e-05, FlowPerPower, rows::inclusive(0.0), rows::none},
    // A 20 F difference.
    {"temperatureChange", 164, 11.11111, TemperatureDifference, rows::none, rows::none},
    {"criticalTemperature", 167, 35.0, Temperature, rows::inclusive(-273.15), rows::none},
    {"factor", 169, 80.0, rows::noUnit, rows::inclusive(0.0), rows::none},
};

// The flow-type codes of the rack's own flows.
constexpr unsigned flowRateCode = 0;
constexpr unsigned curveCode = 3;
constexpr unsigned perPowerCode = 6;
constexpr unsigned temperatureChangeCode = 7;

// The criteria's flow per power is shown per kilowatt like the sheet's.
struct PerKilowatt {
    using Unit = VolumeRateOverPowerUnit;
    static Unit* make() { return new Unit(1u); }
};
} // namespace

RackDataSet::RackDataSet(AttributeNotifierInterface* notifier)
    : RecircBaseDataSet(notifier, "Rack"), airflowAdjustment("airflowAdjustment", 2, 166, false), powerUnit(0),
      powerProxy(&powerUnit), volRateOverPowerUnit(1), volRateOverPowerProxy(&volRateOverPowerUnit),
      temperatureDifferenceUnit(0), temperatureDifferenceProxy(&temperatureDifferenceUnit), temperatureUnit(0),
      temperatureProxy(&temperatureUnit), ownFlowType(std::make_unique<RackFlowTypeEnum>(159)),
      values(*this, valueRows, {&powerProxy, &volRateOverPowerProxy, &temperatureDifferenceProxy, &temperatureProxy})
{
    adoptFlowType(ownFlowType.get());
    addProperty(161, &powerUnit);
    addProperty(163, &volRateOverPowerUnit);
    addProperty(165, &temperatureDifferenceUnit);
    addProperty(168, &temperatureUnit);
    insertProperty(&airflowAdjustment);
}

// ownFlowType is destroyed right after this body but before the base part, so the base's plain
// pointer to it is cleared first.
RackDataSet::~RackDataSet() { flowType = nullptr; }

void RackDataSet::fillPropertySheet(PropertySheet* sheet)
{
    constructionData.clearMembers();
    if (sheet)
        sheet->addGroup(&constructionData);
    // The power comes before the flow type here, so the rack cannot use openConstructionGroup(),
    // which starts with the flow type.
    rows::appendValid(constructionData, {&powerDisipation(), flowType, &volumeFlowRatePower(), &volumeFlowRate(),
                                         &temperatureChange(), &pressure()});
    fanCurve.addToGroup(constructionData);
    rows::appendValid(constructionData, {&airflowAdjustment, &criticalTemperature(), &factor()});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* RackDataSet::createNew() { return new RackDataSet(attachments.getAttributeNotifier()); }

void RackDataSet::refreshDependentProperties()
{
    const unsigned code = getFlowTypeCode();
    volumeFlowRatePower().setEnabled(code == perPowerCode);
    temperatureChange().setEnabled(code == temperatureChangeCode);
    // Code 0 enables the volume flow rate alone, code 3 enables it with the pressure, and codes 6
    // and 7 disable both.
    refreshFlowInputs(code, code == flowRateCode || code == curveCode, code == curveCode);
    const bool adjusted = airflowAdjustment.getStoredValue();
    criticalTemperature().setEnabled(adjusted);
    factor().setEnabled(adjusted);
}

void RackDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface*)
{
    RecircBaseDataSet::getFindPropertyList(list);
    list.push_back(new RackFlowTypeEnum(159));
    // The criteria search from the sheet's defaults.
    auto add = [&list](const char* key, unsigned id, double value, UnitProxy* unit) {
        list.push_back(new NumericValue<double>(key, rows::doubleType, id, value, unit));
    };
    // These values repeat the defaults of valueRows, so a change there has to be made here too.
    add("powerDisipation", 160, 300.0, rows::criteriaProxy<PowerUnit>());
    add("volumeFlowRatePower", 162, 7.551159e-05, recirc::criteriaProxyOf<PerKilowatt>());
    add("temperatureChange", 164, 11.11111, rows::criteriaProxy<TemperatureDifferenceUnit>());
    list.push_back(new NumericValue<bool>("airflowAdjustment", 2, 166, false, nullptr));
    add("criticalTemperature", 167, 35.0, rows::criteriaProxy<TemperatureUnit>());
    add("factor", 169, 80.0, nullptr);
}

} // namespace qardata
