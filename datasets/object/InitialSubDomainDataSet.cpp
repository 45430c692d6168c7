/*
 * Holds the starting values of a subdomain: pressure, velocities, temperature, turbulence
 * quantities and a table of concentrations. Properties are built from row tables, with units
 * reached through proxies, and the concentrations are also indexed by variable code for lookup.
 * updateEnabledStates asks the notifier which physics are being solved and enables the matching
 * values. Several tables here depend on each other by position, so they have to be changed
 * together.
 */
#include "datasets/object/InitialSubDomainDataSet.h"

#include "datasets/attribute/ConcentrationProperty.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

#include <algorithm>
#include <vector>

namespace qardata {

namespace {
// These values index the proxies, so their order must match the proxy list in the constructor, and
// that of unitIds and the units array there.
enum Unit { Velocity, Pressure, Temperature, Viscosity, Energy, Power, Density, Concentration };

// One entry for each row of valueRows, in the same order; the constructor uses them to bind its
// references.
enum Position { XVelocity, YVelocity, ZVelocity, PressureValue, TemperatureValue, TurbVis, KETurb, DissTurb, DensityValue };

constexpr rows::NumericRow valueRows[] = {
    {"xVelocity", 146, 0.0, Velocity, rows::none, rows::none},
    {"yVelocity", 147, 0.0, Velocity, rows::none, rows::none},
    {"zVelocity", 148, 0.0, Velocity, rows::none, rows::none},
    {"pressure", 144, 0.0, Pressure, rows::none, rows::none},
    // Absolute zero in degrees Celsius.
    {"temperature", 150, 0.0, Temperature, rows::inclusive(-273.15), rows::none},
    {"turbVis", 152, 0.0, Viscosity, rows::none, rows::none},
    {"kETurb", 154, 0.0, Energy, rows::none, rows::none},
    {"dissTurb", 156, 0.0, Power, rows::none, rows::none},
    {"density", 158, 0.0, Density, rows::none, rows::none},
};

constexpr unsigned firstConcentrationId = 160;

// Listed in the order of the units array, not by rising id: velocity takes 145 and pressure 143.
constexpr unsigned unitIds[] = {145, 143, 149, 151, 153, 155, 157, 159};

std::array<rows::NumericRow, InitialSubDomainDataSet::concentrationCount> concentrationRows()
{
    std::array<rows::NumericRow, InitialSubDomainDataSet::concentrationCount> out{};
    // Ids run on from the first, so n = 3 gets 163. The unit index is 0 because these rows are
    // built with a proxy list of their own that holds only the concentration unit. Values are
    // limited to the range from 0 to 1, both ends allowed.
    for (unsigned n = 0; n < out.size(); ++n)
        out[n] = {ConcentrationProperty::keywordForIndex(static_cast<int>(n)), firstConcentrationId + n, 0.0,
                  0, rows::inclusive(0.0), rows::inclusive(1.0)};
    return out;
}

// Solution types that leave something out; with any other code both flow and heat are enabled.
constexpr int conductionOnly = 2;
constexpr int flowOnly = 1;
} // namespace

// The chain runs from units to proxies to values to references, each needing the one before it.
// The array from concentrationRows is a temporary, so its data pointer is good only during that
// one initialiser.
InitialSubDomainDataSet::InitialSubDomainDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), velocityUnit(0), pressureUnit(0), temperatureUnit(0), dynamicViscosityUnit(0),
      specificEnergyUnit(0), specificPowerUnit(0), densityUnit(0), concentrationUnit(0),
      proxies{UnitProxy(&velocityUnit),       UnitProxy(&pressureUnit),       UnitProxy(&temperatureUnit),
              UnitProxy(&dynamicViscosityUnit), UnitProxy(&specificEnergyUnit), UnitProxy(&specificPowerUnit),
              UnitProxy(&densityUnit),        UnitProxy(&concentrationUnit)},
      values(*this, valueRows,
             {&proxies[0], &proxies[1], &proxies[2], &proxies[3], &proxies[4], &proxies[5], &proxies[6], &proxies[7]}),
      concentrationValues(*this, concentrationRows().data(), concentrationCount, {&proxies[Concentration]}),
      xVelocity(*values.at(XVelocity)), yVelocity(*values.at(YVelocity)), zVelocity(*values.at(ZVelocity)),
      pressure(*values.at(PressureValue)), temperature(*values.at(TemperatureValue)), turbVis(*values.at(TurbVis)),
      kETurb(*values.at(KETurb)), dissTurb(*values.at(DissTurb)), density(*values.at(DensityValue)),
      initialValuesGroup("initialValues", "SubDomain", 2)
{
    Property* units[] = {&velocityUnit,       &pressureUnit, &temperatureUnit, &dynamicViscosityUnit,
                         &specificEnergyUnit, &specificPowerUnit, &densityUnit, &concentrationUnit};
    for (unsigned i = 0; i < 8; ++i) {
        addProperty(unitIds[i], units[i]);
        units[i]->setFlag(true);
    }
    // The map only points at properties held by concentrationValues. Its key is the variable code,
    // which need not equal the row number n.
    for (unsigned n = 0; n < concentrationCount; ++n)
        concentrations[static_cast<int>(ConcentrationProperty::variableForIndex(static_cast<int>(n)))] =
            concentrationValues.at(n);
}

InitialSubDomainDataSet::~InitialSubDomainDataSet() { initialValuesGroup.clearMembers(); }

std::string InitialSubDomainDataSet::getConcentrationKey(int variableCode)
{
    // A code outside the table falls back on the first concentration's key,
    // so the key is never empty.
    const char* key = ConcentrationProperty::keywordForIndex(ConcentrationProperty::numberOfVariable(variableCode));
    return key ? key : ConcentrationProperty::keywordForIndex(0);
}

NumericValue<double>* InitialSubDomainDataSet::getConcentrationProperty(int variableCode) const
{
    // An unknown code gives null here, whereas getConcentrationKey falls back on the first key, so
    // callers must check this result.
    auto found = concentrations.find(variableCode);
    return found == concentrations.end() ? nullptr : found->second;
}

void InitialSubDomainDataSet::fillPropertySheet(PropertySheet* sheet)
{
    initialValuesGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&initialValuesGroup);
    rows::appendValid(initialValuesGroup, {&pressure, &xVelocity, &yVelocity, &zVelocity, &temperature, &kETurb,
                                           &dissTurb});
    // Concentrations sit between the turbulence values and the density, and those marked invalid
    // are left out.
    for (const auto& entry : concentrations)
        if (entry.second->isValid())
            initialValuesGroup.addMember(entry.second);
    rows::appendValid(initialValuesGroup, {&density, &turbVis});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* InitialSubDomainDataSet::createNew()
{
    return new InitialSubDomainDataSet(attachments.getAttributeNotifier());
}

void InitialSubDomainDataSet::updateEnabledStates()
{
    AttributeNotifierInterface* host = attachments.getAttributeNotifier();
    // Without a notifier the type is 0, so flow and heat are both enabled, turbulence is not, and
    // no concentration is active.
    const int solution = host ? host->getSolutionType() : 0;
    const bool flow = solution != conductionOnly;
    const bool heat = solution != flowOnly;
    const bool turbulence = flow && host && host->isTurbulenceModelled();
    for (Property* p : {&pressure, &xVelocity, &yVelocity, &zVelocity})
        p->setEnabled(flow);
    // Turbulent viscosity does not depend on the turbulence flag. It follows flow alone unless the
    // notifier excludes it.
    turbVis.setEnabled(flow && !(host && host->isTurbulentViscosityExcluded()));
    temperature.setEnabled(heat);
    kETurb.setEnabled(turbulence);
    dissTurb.setEnabled(turbulence);

    std::vector<unsigned> active;
    if (host)
        host->getActiveConcentrations(active);
    // Density is editable only when at least one concentration is active. With no notifier the
    // list stays empty, which disables density and all concentrations.
    density.setEnabled(!active.empty());
    for (const auto& entry : concentrations)
        entry.second->setEnabled(std::find(active.begin(), active.end(), static_cast<unsigned>(entry.first)) !=
                                 active.end());
}

// Adds no search criteria and leaves the caller's list as it was.
void InitialSubDomainDataSet::getFindPropertyList(std::vector<Property*>&) {}

} // namespace qardata
