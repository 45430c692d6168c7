/*
 * Builds the property sheet of a recirculation device: its flow, the primary fluid it may take in,
 * its thermal model, a thermostat and a filtration percentage per concentration. The constructor
 * creates the properties and registers them by id, fillPropertySheet() arranges them in a
 * construction and a thermostat group, and refreshDependentProperties() sets the enabled states
 * from the stored choices and from what the host reports. A refresh is therefore needed after
 * choices change, since filling does not update those states. The search criteria are made
 * separately, without a sheet.
 */
#include "datasets/object/RecirculationDataSet.h"

#include "core/NumberText.h"
#include "datasets/object/FanDataSetHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Indexes into the proxy list that the constructor passes to values, so an entry added here needs
// its proxy at the same position there. VolumeFlow leads to the base part's proxy, which makes the
// inflow and secondary flow follow the unit of the main volume flow rate.
enum Unit { Velocity, TemperatureDifference, Power, VolumeFlow, Temperature, Htca };

// In degrees Celsius, the lower bound of the temperature rows below. The temperature change has no
// such bound, because it is a difference and may be negative.
constexpr double absoluteZero = -273.15;

constexpr rows::NumericRow valueRows[] = {
    {"velocity", 160, 0.008, Velocity, rows::inclusive(0.0), rows::none},
    {"temperatureChange", 162, 0.0, TemperatureDifference, rows::none, rows::none},
    {"heatInputExtractionRate", 164, 0.0, Power, rows::none, rows::none},
    {"inflowVolumeFlowRate", 184, 0.0, VolumeFlow, rows::none, rows::none},
    {"secondaryVolumeFlowRate", 169, 0.0, VolumeFlow, rows::inclusive(0.0), rows::none},
    {"secondaryTemperature", 170, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"heatTransferCoefficient", 172, 0.0, Htca, rows::inclusive(0.0), rows::none},
    {"maximumPower", 175, 0.0, Power, rows::none, rows::none},
    {"desiredTemperature", 176, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"thermostatTemperature", 177, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"deadbandTemperature", 178, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
};

// The filtrations take consecutive ids from here, 189 for the first and 190 for the second, so the
// next filtrationCount ids must stay free of other properties.
constexpr unsigned firstFiltrationId = 189;

struct FiltrationRows {
    // The rows differ in nothing but their id, so a loop fills them, as many as filtrationCount
    // asks for. Each is a percentage from 0 to 100 with both ends allowed, and has no unit.
    FiltrationRows()
    {
        for (unsigned i = 0; i < RecirculationDataSet::filtrationCount; ++i)
            table[i] = {"percentageFiltration", firstFiltrationId + i, 0.0, rows::noUnit, rows::inclusive(0.0),
                        rows::inclusive(100.0)};
    }
    rows::NumericRow table[RecirculationDataSet::filtrationCount];
};

constexpr unsigned ambientKind = 9;
constexpr unsigned fluidKind = 1;

// Flow-type codes of the recirculation device's flows.
constexpr unsigned flowRateCode = 0;
// Velocity is the one flow type that turns the volume flow rate input off and the velocity input
// on.
constexpr unsigned velocityCode = 1;
// A linear curve takes the volume flow rate and the pressure as inputs but leaves the fan curve
// off, unlike code 3.
constexpr unsigned linearCurveCode = 2;
constexpr unsigned curveCode = 3;

// Thermal types and the heat exchanger's model.
constexpr unsigned temperatureChangeType = 0;
constexpr unsigned heatRateType = 1;
constexpr unsigned exchangerType = 2;
constexpr unsigned coolingUnitType = 3;
constexpr unsigned lmtdModel = 1;

// The sheets and the criteria keep separate answers, each shared by the whole process. A true
// answer removes the primary-fluid inflow: the sheet disables its inputs and the criteria list
// leaves them out.
ExtendedOptionsAnswer sheetAnswer;
ExtendedOptionsAnswer criteriaAnswer;

// Tag for recirc::criteriaProxyOf(), which keeps one unit and proxy per tag type. It is needed
// because the sensor's unit has a name of its own, the same one as on the sheet, and so is not the
// default length unit.
struct SensorLength {
    using Unit = LengthUnit;
    static Unit* make() { return new LengthUnit("sensorLengthUnit", 0); }
};
} // namespace

namespace testing {
// Replaces both answers with fresh ones, so that a test does not depend on what an earlier one
// left in them.
void resetRecirculationAnswers()
{
    sheetAnswer = ExtendedOptionsAnswer();
    criteriaAnswer = ExtendedOptionsAnswer();
}
} // namespace testing

RecirculationDataSet::RecirculationDataSet(AttributeNotifierInterface* notifier)
    : RecircBaseDataSet(notifier, "Recirculation"), thermalProperty(159), velocityUnit(0),
      velocityProxy(&velocityUnit), temperatureDifferenceUnit(0),
      temperatureDifferenceProxy(&temperatureDifferenceUnit), powerUnit(0), powerProxy(&powerUnit),
      inflowOfPrimaryFluid("inflowOfPrimaryFluid", 2, 183, false),
      inflowAmbientConditions("inflowAmbientConditions", notifier, ambientKind, 185), exchangerModel(166),
      secondaryInletCondition("secondaryInletCondition"), fluid("fluid", notifier, fluidKind, 168), htcaUnit(0),
      htcaProxy(&htcaUnit), configurationType(174), temperatureUnit(0), temperatureProxy(&temperatureUnit),
      thermostatSpecification("thermostatSpecification", "Recirculation", 1),
      thermostatTransientSolutionOnly("thermostatTransientSolutionOnly", 2, 153, false), applyThermostatTo(182),
      filtration("filtration", 2, 187, false), concentrationName("concentrationName", notifier, 188, false),
      ownFlowType(std::make_unique<RecircFlowTypeEnum>(148)),
      values(*this, valueRows,
             {&velocityProxy, &temperatureDifferenceProxy, &powerProxy, &volumeFlowProxy, &temperatureProxy,
              &htcaProxy}),
      filtrations(*this, FiltrationRows().table, filtrationCount)
{
    // The units are registered under ids of their own, apart from the values shown in them.
    addProperty(161, &velocityUnit);
    addProperty(163, &temperatureDifferenceUnit);
    addProperty(165, &powerUnit);
    addProperty(167, &temperatureUnit);
    addProperty(173, &htcaUnit);
    for (Property* p : std::initializer_list<Property*>{&thermalProperty, &inflowOfPrimaryFluid,
                                                        &inflowAmbientConditions, &exchangerModel, &fluid,
                                                        &configurationType, &thermostatTransientSolutionOnly,
                                                        &applyThermostatTo})
        insertProperty(p);
    // The base part keeps a plain pointer to the choice, while ownFlowType goes on owning it.
    adoptFlowType(ownFlowType.get());
    thermostatTransientSolutionOnly.setMessageKey("thermostatToolTip");
    insertProperty(&filtration);
    insertProperty(&concentrationName);
    // The filtrations share their key; the concentration's number, counted
    // from 1, tells them apart.
    for (unsigned i = 0; i < filtrationCount; ++i)
        filtrations.at(i)->setVariableName(toString(static_cast<std::uint32_t>(i + 1)));
}

RecirculationDataSet::~RecirculationDataSet()
{
    // The thermostat group belongs to this class, so it is emptied here; the construction group is
    // emptied by the base destructor. The flow-type pointer is cleared because ownFlowType is
    // deleted before the base part is destroyed.
    thermostatSpecification.clearMembers();
    flowType = nullptr;
}

void RecirculationDataSet::resetAllStates() { RecircBaseDataSet::resetAllStates(); }

void RecirculationDataSet::setAllModified() { RecircBaseDataSet::setAllModified(); }

void RecirculationDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // This has to come first, since it empties the construction group before filling it with the
    // flow type, volume flow rate, pressure and fan curve. The appends below continue that group,
    // so their order is the order of its members.
    openConstructionGroup(sheet);
    rows::appendValid(constructionData,
                      {&velocity(), &inflowOfPrimaryFluid, &inflowVolumeFlowRate(), &inflowAmbientConditions});
    // The same separator object is added twice, here between the flow and thermal inputs and again
    // before the filtration.
    constructionData.addMember(&separator);
    rows::appendValid(constructionData,
                      {&thermalProperty, &temperatureChange(), &heatInputExtractionRate(), &secondaryInletCondition,
                       &exchangerModel, &fluid, &secondaryVolumeFlowRate(), &secondaryTemperature(),
                       &heatTransferCoefficient(), &configurationType, &maximumPower(), &desiredTemperature()});

    // The thermostat has a group of its own, added to the sheet after the construction group. As
    // in the base part, a null sheet skips the adding but the group is still filled.
    thermostatSpecification.clearMembers();
    if (sheet)
        sheet->addGroup(&thermostatSpecification);
    rows::appendValid(thermostatSpecification, {&thermostatTransientSolutionOnly, &thermostatTemperature(),
                                                &deadbandTemperature(), &thermostatLocation, &applyThermostatTo});

    constructionData.addMember(&separator);
    rows::appendValid(constructionData, {&filtration, &concentrationName});
    // All the filtrations are listed, whichever concentration is chosen; the refresh enables at
    // most one of them.
    filtrations.appendValid(constructionData);
    LocationDataSet::fillPropertySheet(sheet);
}

// The new sheet gets its notifier from the fluid attachment's resolver.
DataSet* RecirculationDataSet::createNew() { return new RecirculationDataSet(fluid.getResolver()); }

void RecirculationDataSet::refreshDependentProperties()
{
    const unsigned code = getFlowTypeCode();
    // Code 0 leaves the volume flow rate enabled alone, code 1 disables it along with the
    // pressure, and codes 2 and 3 enable both. The base part turns the fan curve on for code 3.
    refreshFlowInputs(code, code != velocityCode, code == linearCurveCode || code == curveCode);
    velocity().setEnabled(code == velocityCode);

    const unsigned thermal = thermalProperty.getIndex();
    const bool exchanger = thermal == exchangerType;
    // The stored model counts only while the heat exchanger is the chosen thermal type. With type
    // 1 and a stored model of 1, lmtd is false and the fluid inputs stay disabled.
    const bool lmtd = exchanger && exchangerModel.getStoredValue() == lmtdModel;
    temperatureChange().setEnabled(thermal == temperatureChangeType);
    heatInputExtractionRate().setEnabled(thermal == heatRateType);
    // These inputs serve the heat exchanger whatever its model is.
    for (Property* p : std::initializer_list<Property*>{&exchangerModel, &secondaryTemperature(),
                                                        &heatTransferCoefficient(), &secondaryInletCondition})
        p->setEnabled(exchanger);
    // The secondary fluid, its flow rate and the configuration need the second condition too:
    // thermal type 2 with model 0 enables the secondary temperature but not these three.
    for (Property* p : std::initializer_list<Property*>{&fluid, &secondaryVolumeFlowRate(), &configurationType})
        p->setEnabled(lmtd);
    maximumPower().setEnabled(thermal == coolingUnitType);
    desiredTemperature().setEnabled(thermal == coolingUnitType);

    // One switch governs the thermostat inputs. The location is enabled as a whole, through the
    // triplet and not through its single coordinates.
    const bool thermostat = thermostatTransientSolutionOnly.getStoredValue();
    for (Property* p : std::initializer_list<Property*>{&thermostatTemperature(), &deadbandTemperature(),
                                                        &thermostatLocation, &applyThermostatTo})
        p->setEnabled(thermostat);

    // May be null, which the concentration check further down tests for before it calls the host.
    AttributeNotifierInterface* host = fluid.getResolver();
    if (!sheetAnswer.get(host)) {
        // Inflow goes with a fixed flow rate or velocity, not with the curve types. With code 0
        // and inflow switched on, all three inflow inputs are enabled; with code 3 all three are
        // disabled, even if the stored switch is still on.
        const bool plainFlow = code == flowRateCode || code == velocityCode;
        const bool inflow = inflowOfPrimaryFluid.getStoredValue();
        inflowOfPrimaryFluid.setEnabled(plainFlow);
        inflowAmbientConditions.setEnabled(plainFlow && inflow);
        inflowVolumeFlowRate().setEnabled(plainFlow && inflow);
        // Primary fluid taken in rules out driving the flow by a fan curve.
        ownFlowType->setVariant(!inflow);
    } else {
        // The inflow inputs are disabled here whatever the flow type, and the variant of the
        // flow-type list is left as it was.
        inflowOfPrimaryFluid.setEnabled(false);
        inflowAmbientConditions.setEnabled(false);
        inflowVolumeFlowRate().setEnabled(false);
    }

    // Whether the model solves concentrations may change between projects
    // of one run, so the host is asked at every refresh.
    const bool possible = host && host->hasConcentrations() && concentrationsAvailable;
    const bool filtering = possible && filtration.getStoredValue();
    filtration.setEnabled(possible);
    concentrationName.setEnabled(filtering);
    // The code is compared with a filtration's index, counted from 0. Code 0 therefore enables the
    // percentage with id 189, the one labelled 1, and a code of filtrationCount or more enables
    // none.
    const unsigned selected = concentrationName.getSelectedCode();
    for (unsigned i = 0; i < filtrationCount; ++i)
        filtrations.at(i)->setEnabled(filtering && i == selected);
}

void RecirculationDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    RecircBaseDataSet::getFindPropertyList(list);
    // Fetched once because several criteria below share them; the secondary and inflow rates, for
    // example, use one volume flow proxy.
    UnitProxy* flow = rows::criteriaProxy<VolRateUnit>();
    UnitProxy* temperature = rows::criteriaProxy<TemperatureUnit>();
    UnitProxy* power = rows::criteriaProxy<PowerUnit>();
    // The ids and default values given to this helper repeat valueRows, so the two have to be
    // changed together.
    auto add = [&list](const char* key, unsigned id, double value, UnitProxy* unit) {
        list.push_back(new NumericValue<double>(key, rows::doubleType, id, value, unit));
    };
    list.push_back(new RecircFlowTypeEnum(148));
    list.push_back(new RecircThermalTypeEnum(159));
    add("velocity", 160, 0.008, rows::criteriaProxy<VelocityUnit>());
    // Decided when the list is built: with a true answer the three inflow criteria are not created
    // at all, whereas the sheet keeps its inputs and disables them.
    if (!criteriaAnswer.get(notifier)) {
        list.push_back(new Value<bool>("inflowOfPrimaryFluid", 2, 183, false));
        add("inflowVolumeFlowRate", 184, 0.0, flow);
        list.push_back(new AttachmentProperty("inflowAmbientConditions", notifier, ambientKind, 185));
    }
    add("temperatureChange", 162, 0.0, rows::criteriaProxy<TemperatureDifferenceUnit>());
    add("heatInputExtractionRate", 164, 0.0, power);
    list.push_back(new HeatExchangerModelTypeEnum(166));
    list.push_back(new AttachmentProperty("fluid", notifier, fluidKind, 168));
    add("secondaryVolumeFlowRate", 169, 0.0, flow);
    add("secondaryTemperature", 170, 0.0, temperature);
    // The unit is that of a heat transfer coefficient times an area, so the number searched for is
    // this product and not a coefficient per unit area.
    add("heatTransferCoefficient", 172, 0.0, rows::criteriaProxy<HeatXFerCoeffTimesAreaUnit>());
    list.push_back(new HeatExchangerConfigTypeEnum(174));
    add("maximumPower", 175, 0.0, power);
    add("desiredTemperature", 176, 0.0, temperature);
    list.push_back(new NumericValue<bool>("thermostatTransientSolutionOnly", 2, 153, false, nullptr));
    add("thermostatTemperature", 177, 0.0, temperature);
    add("deadbandTemperature", 178, 0.0, temperature);
    list.push_back(new RecircTemperatureSideEnum(182));
    // The coordinates are searched one by one under the sheet's ids 155 to 157, but with keys that
    // start with find. They share the sensor's separately named length unit.
    UnitProxy* sensor = recirc::criteriaProxyOf<SensorLength>();
    add("findThermostatLocationXo", 155, 0.0, sensor);
    add("findThermostatLocationYo", 156, 0.0, sensor);
    add("findThermostatLocationZo", 157, 0.0, sensor);
}

} // namespace qardata
