/*
 * Decides which basic model settings can be edited, given the solution type, the stored switches
 * and the host's answers. The constructor builds the switches and the one number from tables and
 * binds the public references by position. updateEnabledStates picks a rule set by solution type
 * and then applies the visibility rules, which ask the host afresh. The two fill methods append
 * separate blocks to one parent group, so the order of their calls sets the order on the tab. The
 * rules read stored values, so they have to run again after a switch changes.
 */
#include "datasets/setup/ModelDataSet.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/Group.h"

#include <initializer_list>
#include <vector>

namespace qardata {

namespace {
// The switches, in table order; the positions below name them.
constexpr rows::FlagRow flagRows[] = {
    {"storeMassFluxes", 8455},  {"storeHeatFluxes", 8456},      {"storeSurfaceTemperatures", 8457},
    {"storePowerDensity", 8458}, {"storeMeanRadiantTemperature", 8459}, {"storeLMA", 8460},
    {"storeGradT", 8462},       {"storeBnAndSc", 8463},         {"calculate", 8465},
    {"subGroups", 8466},        {"storeVisibilityDistance", 8467},
};
// Positions do not follow from the ids: LMA is 5 with id 8460, but GradT is 6 with id 8462,
// because 8461 belongs to the recirculation ratio. Each enumerator needs its row at the same
// place, since the constructor dereferences at() and a position past the table gives null.
enum Flag {
    MassFluxes,
    HeatFluxes,
    SurfaceTemperatures,
    PowerDensity,
    MeanRadiantTemperature,
    LMA,
    GradT,
    BnAndSc,
    Calculate,
    SubGroups,
    VisibilityDistance
};

// A ratio below one: at one the recirculated air would be all the air.
constexpr rows::NumericRow numberRows[] = {
    {"recirculationRatio", 8461, 0.0, rows::noUnit, rows::inclusive(0.0), rows::exclusive(1.0)},
};

constexpr unsigned fluidKind = 1;
constexpr unsigned fluidAttributeId = 8464;

// These are compared with the stored value of typeOfSolution, so the numbers must match what that
// property stores.
enum SolutionType : unsigned { FlowAndHeatTransfer = 0, FlowOnly = 1, ConductionOnly = 2 };

// The answers each rule set keeps for the rest of the process.
KeptHostAnswer heatTransferThermal(&AttributeNotifierInterface::isThermalProduct);
KeptHostAnswer heatTransferConcentrations(&AttributeNotifierInterface::hasConcentrations);
// The flow-only rules keep their own pair, separate from the one that the heat-transfer and
// conduction-only types share.
KeptHostAnswer flowOnlyThermal(&AttributeNotifierInterface::isThermalProduct);
KeptHostAnswer flowOnlyConcentrations(&AttributeNotifierInterface::hasConcentrations);

void enable(std::initializer_list<Property*> properties, bool enabled)
{
    for (Property* p : properties)
        p->setEnabled(enabled);
}
} // namespace

// flags and numbers must stay declared ahead of the references, because members are initialised in
// declaration order and the references bind to entries of both tables.
ModelDataSet::ModelDataSet(LogicalGroup* parentGroup_, AttributeNotifierInterface* notifier_,
                           ModelSetupNotifier* context_)
    : ModelSetupBase(parentGroup_, context_), typeOfSolution(8448), typeOfDimensionality(8449),
      typeOfRadiation(8450), jouleHeating(8451), transientSolution("transientSolution", 8452),
      solarRadiation("solarRadiation", 8453), concentrations("concentrations", 8454), flags(*this, flagRows),
      numbers(*this, numberRows), storeMassFluxes(*flags.at(MassFluxes)), storeHeatFluxes(*flags.at(HeatFluxes)),
      storeSurfaceTemperatures(*flags.at(SurfaceTemperatures)), storePowerDensity(*flags.at(PowerDensity)),
      storeMeanRadiantTemperature(*flags.at(MeanRadiantTemperature)), storeLMA(*flags.at(LMA)),
      recirculationRatio(*numbers.at(0)), storeGradT(*flags.at(GradT)), storeBnAndSc(*flags.at(BnAndSc)),
      fluidAttribute("fluidAttribute", notifier_, fluidKind, fluidAttributeId), calculate(*flags.at(Calculate)),
      subGroups(*flags.at(SubGroups)), storeVisibilityDistance(*flags.at(VisibilityDistance)),
      visibilityDistanceParameters("visibilityDistanceParameters", 8468), notifier(notifier_),
      storedVariables("storedVariables"), captureIndex("captureIndex")
{
    for (Property* p : std::initializer_list<Property*>{&typeOfSolution, &typeOfDimensionality, &typeOfRadiation,
                                                        &jouleHeating, &transientSolution, &solarRadiation,
                                                        &concentrations, &visibilityDistanceParameters})
        insertProperty(p);
    addProperty(fluidAttributeId, &fluidAttribute);
    concentrations.setEditFlag(false);
    visibilityDistanceParameters.setEditFlag(false);
    // The default fluid must always name a fluid.
    fluidAttribute.setExtraFlag(true);
    storeBnAndSc.setMessageKey("bnAndSC");
}

ModelDataSet::~ModelDataSet() = default;

bool ModelDataSet::merge(DataSet*) { return false; }

// The one separator object is added three times, so the group has to accept the same member
// repeatedly. Without a parent group nothing is appended.
void ModelDataSet::fillPropertySheet(PropertySheet*)
{
    if (!parentGroup)
        return;
    for (Property* p : {static_cast<Property*>(&typeOfSolution), static_cast<Property*>(&typeOfDimensionality),
                        static_cast<Property*>(&typeOfRadiation), static_cast<Property*>(&jouleHeating),
                        static_cast<Property*>(&solarRadiation), static_cast<Property*>(&concentrations),
                        static_cast<Property*>(&separator), static_cast<Property*>(&transientSolution),
                        static_cast<Property*>(&separator), static_cast<Property*>(&fluidAttribute),
                        static_cast<Property*>(&separator)})
        parentGroup->addMember(p);
}

void ModelDataSet::fillStoredVariables()
{
    if (!parentGroup)
        return;
    for (Property* p : std::initializer_list<Property*>{
             &captureIndex, &calculate, &subGroups, &storedVariables, &storeMassFluxes, &storeSurfaceTemperatures,
             &storePowerDensity, &storeMeanRadiantTemperature, &storeLMA, &recirculationRatio, &storeHeatFluxes,
             &storeGradT, &storeBnAndSc, &storeVisibilityDistance, &visibilityDistanceParameters})
        parentGroup->addMember(p);
}

// The copy gets the notifier held by the fluid attribute and starts with default values.
DataSet* ModelDataSet::createNew() { return new ModelDataSet(parentGroup, getAttributeNotifier(), context); }

void ModelDataSet::updateEnabledStates()
{
    switch (typeOfSolution.getStoredValue()) {
    case FlowAndHeatTransfer:
        applyHeatTransferRules();
        updateVisibilityDistanceStates();
        break;
    case FlowOnly:
        applyFlowOnlyRules();
        updateVisibilityDistanceStates();
        break;
    case ConductionOnly:
        applyHeatTransferRules();
        updateVisibilityDistanceStates();
        // This has to come last: the heat-transfer rules have just enabled the mass fluxes, and
        // the two calls before may have opened the other three entries. Conduction alone closes
        // all four, whatever the host answers.
        enable({&storeMassFluxes, &concentrations, &storeVisibilityDistance, &visibilityDistanceParameters}, false);
        break;
    default:
        break;
    }
}

// Sets the same fourteen entries as the flow-only rules, so switching the solution type leaves no
// state behind from the other set. An entry added to one set belongs in the other too.
void ModelDataSet::applyHeatTransferRules()
{
    const bool thermal = heatTransferThermal.get(notifier);
    const bool concentrationsAvailable = heatTransferConcentrations.get(notifier);
    enable({&typeOfRadiation, &solarRadiation, &storeMassFluxes, &storeHeatFluxes, &storeSurfaceTemperatures,
            &storePowerDensity, &storeGradT},
           true);
    jouleHeating.setEnabled(thermal);
    concentrations.setEnabled(concentrationsAvailable);
    storeMeanRadiantTemperature.setEnabled(!thermal);
    storeLMA.setEnabled(!thermal);
    // The ratio opens only where storeLMA is both available and switched on; a stored true does
    // not count for the thermal product.
    recirculationRatio.setEnabled(!thermal && storeLMA.getStoredValue());
    // For the thermal product the entry is fully enabled only while gradients and heat fluxes are
    // both stored. With gradients on and heat fluxes off it becomes EnabledWithReason; for other
    // products it is plainly disabled.
    if (thermal)
        storeBnAndSc.setEnabledState(storeGradT.getStoredValue() && storeHeatFluxes.getStoredValue()
                                         ? Property::Enabled
                                         : Property::EnabledWithReason);
    else
        storeBnAndSc.setEnabled(false);
    // The sub-groups depend on the calculate switch alone, which these rules never enable or
    // disable themselves.
    subGroups.setEnabled(calculate.getStoredValue());
}

// Only mass fluxes are enabled unconditionally. Joule heating and the mean radiant temperature,
// which depend on the product in the heat-transfer rules, are closed here for every product.
void ModelDataSet::applyFlowOnlyRules()
{
    const bool thermal = flowOnlyThermal.get(notifier);
    const bool concentrationsAvailable = flowOnlyConcentrations.get(notifier);
    enable({&typeOfRadiation, &jouleHeating, &solarRadiation, &storeHeatFluxes, &storeSurfaceTemperatures,
            &storePowerDensity, &storeMeanRadiantTemperature, &storeGradT, &storeBnAndSc},
           false);
    concentrations.setEnabled(concentrationsAvailable);
    storeMassFluxes.setEnabled(true);
    storeLMA.setEnabled(!thermal);
    recirculationRatio.setEnabled(!thermal && storeLMA.getStoredValue());
    subGroups.setEnabled(calculate.getStoredValue());
}

void ModelDataSet::updateVisibilityDistanceStates()
{
    // Without a host nothing can be modelled: the entries end disabled.
    const bool concentrationsAvailable = notifier && notifier->hasConcentrations();
    // Stays false when concentrations are unavailable, and the host is then not asked for its
    // list.
    bool anyDefined = false;
    if (concentrationsAvailable) {
        std::vector<unsigned> defined;
        notifier->getActiveConcentrations(defined);
        anyDefined = !defined.empty();
    }
    const bool thermal = notifier && notifier->isThermalProduct();
    const bool available = concentrationsAvailable && !thermal;
    storeVisibilityDistance.setEnabled(available);
    // The plain enable above is refined here: with concentrations possible but none defined, the
    // switch goes to EnabledWithReason instead of Enabled.
    if (available) {
        storeVisibilityDistance.setEnabledState(anyDefined ? Property::Enabled : Property::EnabledWithReason);
        storeVisibilityDistance.setMessageKey("visibilityDistance");
    }
    // The parameters ignore whether any concentration is defined; availability and the stored
    // switch are enough.
    visibilityDistanceParameters.setEnabled(available && storeVisibilityDistance.getStoredValue());
}

} // namespace qardata
