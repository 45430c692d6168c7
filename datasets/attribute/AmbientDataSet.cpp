/*
 * Holds the ambient attribute's sheet and its search criteria, both built from tables of rows. The
 * constructor ties each number to a unit proxy and registers the properties; fillPropertySheet
 * then lays out the valid ones, while updateEnabledStates asks the host which of them can be
 * edited. The notifier is not stored in the sheet but read back from a transient property. Search
 * criteria are made by a static function and use process-wide units, so they do not depend on any
 * sheet.
 */
#include "datasets/attribute/AmbientDataSet.h"

#include "datasets/attribute/DefaultedCriteria.h"
#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {

using Id = AmbientDataSet::Id;

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Pressure, Temperature, Energy, Dissipation, HeatTransfer, Velocity, Concentration };

// 0 K in degrees Celsius, the inclusive lower bound of both temperatures.
constexpr double absoluteZero = -273.15;
// A turbulence quantity of the incoming air is never quite zero.
constexpr double smallTurbulence = 1e-10;
// What a new search constraint on a temperature proposes.
constexpr double roomTemperature = 35.0;

// The unit column is a position in the proxy list given to the constructor, so the enum, this
// table and that list must change together. For example, ambientConcentration has unit 6, takes
// the seventh proxy and accepts 0 to 1 with both ends included. Each value getter dereferences the
// result of a look-up by id, so removing a row makes its getter dereference null.
constexpr rows::NumericRow numericRows[] = {
    {"gaugePressure", Id::GaugePressureId, 0.0, Pressure, rows::none, rows::none},
    {"ambientTemperature", Id::AmbientTemperatureId, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"radiantTemperature", Id::RadiantTemperatureId, 0.0, Temperature, rows::inclusive(absoluteZero), rows::none},
    {"turbulentKinecticEnergy", Id::KineticEnergyId, smallTurbulence, Energy, rows::none, rows::none},
    {"turbulentDissipationRate", Id::DissipationRateId, smallTurbulence, Dissipation, rows::none, rows::none},
    {"heatTransferCoefficient", Id::HeatTransferCoefficientId, 0.0, HeatTransfer, rows::none, rows::none},
    {"externalVelocityX0", Id::VelocityXId, 0.0, Velocity, rows::none, rows::none},
    {"externalVelocityY0", Id::VelocityYId, 0.0, Velocity, rows::none, rows::none},
    {"externalVelocityZ0", Id::VelocityZId, 0.0, Velocity, rows::none, rows::none},
    {"ambientConcentration", Id::AmbientConcentrationId, 0.0, Concentration, rows::inclusive(0.0),
     rows::inclusive(1.0)},
};

// Ids are those of the sheet's members, but the starting values can differ: a temperature
// criterion proposes 35 where the sheet starts at 0.
constexpr DefaultedCriterionRow criteria[] = {
    {"gaugePressure", Id::GaugePressureId, 0.0, Pressure},
    {"ambientTemperature", Id::AmbientTemperatureId, roomTemperature, Temperature},
    {"radiantTemperature", Id::RadiantTemperatureId, roomTemperature, Temperature},
    {"turbulentKinecticEnergy", Id::KineticEnergyId, smallTurbulence, Energy},
    {"turbulentDissipationRate", Id::DissipationRateId, smallTurbulence, Dissipation},
    {"heatTransferCoefficient", Id::HeatTransferCoefficientId, 0.0, HeatTransfer},
    {"findExternalVelocityX0", Id::VelocityXId, 0.0, Velocity},
    {"findExternalVelocityY0", Id::VelocityYId, 0.0, Velocity},
    {"findExternalVelocityZ0", Id::VelocityZId, 0.0, Velocity},
};

// Kept apart from the table above because it is appended after the concentration choice, and only
// when the host has concentrations.
constexpr DefaultedCriterionRow concentrationCriteria[] = {
    {"ambientConcentration", Id::AmbientConcentrationId, 0.0, Concentration},
};

// The sheet's refresh and its find list each keep their own answer.
KeptHostAnswer sheetConcentrations(&AttributeNotifierInterface::hasConcentrations);
KeptHostAnswer criteriaConcentrations(&AttributeNotifierInterface::hasConcentrations);

} // namespace

// Members are built in the order of their declaration, which matters here: each proxy points at
// its unit and the numbers point at the proxies. Destruction runs the other way, so no number
// outlives its proxy.
AmbientDataSet::AmbientDataSet(AttributeNotifierInterface* notifier)
    : AttributeDataSet("Ambient"), pressureUnit(0), pressureProxy(&pressureUnit), temperatureUnit(0),
      temperatureProxy(&temperatureUnit), energyUnit(0), energyProxy(&energyUnit), dissipationUnit(0),
      dissipationProxy(&dissipationUnit), heatTransferUnit(0), heatTransferProxy(&heatTransferUnit),
      velocityUnit(0), velocityProxy(&velocityUnit), concentrationUnit(0), concentrationProxy(&concentrationUnit),
      numbers(*this, numericRows,
              {&pressureProxy, &temperatureProxy, &energyProxy, &dissipationProxy, &heatTransferProxy,
               &velocityProxy, &concentrationProxy}),
      radiantTransient("radiantTransient", notifier, TransientKind, RadiantTransientId),
      ambientTransient("ambientTransient", notifier, TransientKind, AmbientTransientId),
      concentrationChoice("concentrationName", notifier, ConcentrationChoiceId, false)
{
    // The numeric values are already registered by now, since the numbers member does that while
    // it is being built.
    addProperty(PressureUnitId, &pressureUnit);
    addProperty(TemperatureUnitId, &temperatureUnit);
    addProperty(EnergyUnitId, &energyUnit);
    addProperty(DissipationUnitId, &dissipationUnit);
    addProperty(HeatTransferUnitId, &heatTransferUnit);
    addProperty(VelocityUnitId, &velocityUnit);
    addProperty(RadiantTransientId, &radiantTransient);
    addProperty(AmbientTransientId, &ambientTransient);
    insertProperty(&concentrationChoice);
    addProperty(ConcentrationUnitId, &concentrationUnit);
}

AmbientDataSet::~AmbientDataSet() = default;

void AmbientDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    rows::appendValid(group, {&getGaugePressure(), &getAmbientTemperature(), &getRadiantTemperature(),
                              &getKineticEnergy(), &getDissipationRate(), &getHeatTransferCoefficient(),
                              &getVelocityX(), &getVelocityY(), &getVelocityZ()});
    // Added without a validity check, so both separators appear even when the concentration pair
    // between them is left out.
    group.addMember(&separator);
    rows::appendValid(group, {&concentrationChoice, &getAmbientConcentration()});
    group.addMember(&separator);
    rows::appendValid(group, {&radiantTransient, &ambientTransient});
}

void AmbientDataSet::setAllModified()
{
    // Nothing in this class clears the flag again, so it holds for the rest of the sheet's life.
    allModified = true;
    AttributeDataSet::setAllModified();
}

DataSet* AmbientDataSet::createNew() { return new AmbientDataSet(ambientTransient.getResolver()); }

void AmbientDataSet::updateEnabledStates()
{
    AttributeNotifierInterface* host = ambientTransient.getResolver();
    // With no host the turbulence values are disabled.
    const bool turbulence = host && host->isTurbulenceModelled();
    getKineticEnergy().setEnabled(turbulence);
    getDissipationRate().setEnabled(turbulence);

    // The host's answer is fetched before the flag is tested. The flag starts false, so the
    // concentration part stays disabled until setConcentrationChoiceValid(true) has been called
    // and this function runs afterwards.
    const bool concentrations = sheetConcentrations.get(host) && concentrationChoiceValid;
    getAmbientConcentration().setEnabled(concentrations);
    concentrationChoice.setEnabled(concentrations);
    // The separator is not a registered property, so its state has to be set here by hand. As one
    // object stands in both places, both change together.
    separator.setEnabled(concentrations);
}

void AmbientDataSet::setConcentrationValues(const std::vector<float>& values)
{
    // Replaces the whole vector, so its length follows the caller's; handing in the sheet's own
    // vector changes nothing.
    if (&values != &concentrationValues)
        concentrationValues = values;
}

void AmbientDataSet::getConcentrationValues(std::vector<float>& values) const
{
    if (&values != &concentrationValues)
        values = concentrationValues;
}

void AmbientDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    // Same order as the unit positions in the tables. The proxies are the process-wide ones
    // because criteria are made without a sheet whose units they could point at. The named list
    // keeps its array alive until the function returns, so both calls below can use it.
    const std::initializer_list<UnitProxy*> proxies = {
        rows::criteriaProxy<PressureUnit>(),       rows::criteriaProxy<TemperatureUnit>(),
        rows::criteriaProxy<SpecificEnergyUnit>(), rows::criteriaProxy<SpecificPowerUnit>(),
        rows::criteriaProxy<HeatXFerCoeffUnit>(),  rows::criteriaProxy<VelocityUnit>(),
        rows::criteriaProxy<ConcentrationUnit>()};
    appendDefaultedCriteria(list, criteria, proxies);
    // Without concentrations the list ends here, with neither the choice nor its value.
    if (!criteriaConcentrations.get(notifier))
        return;
    list.push_back(new ConcentrationProperty("concentrationName", notifier, ConcentrationChoiceId, true));
    appendDefaultedCriteria(list, concentrationCriteria, proxies);
}

} // namespace qardata
