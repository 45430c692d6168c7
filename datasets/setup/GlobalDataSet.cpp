/*
 * Builds one set-up sheet from two row tables: three plain settings and one ambient value per
 * concentration. The constructor turns the tables into properties, binds the public references to
 * them by position, and registers the units and the other properties itself. fillPropertySheet
 * appends to the shared parent group, while updateEnabledStates combines a host answer with the
 * concentration choice to open at most one ambient value. That method works from stored values, so
 * it has to run again after the choice changes.
 */
#include "datasets/setup/GlobalDataSet.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/Group.h"

#include <array>
#include <string>

namespace qardata {

namespace {
enum Unit { Pressure, Temperature, Concentration };

// The constructor binds these rows by position: at(1) is the default radiant temperature, so a row
// inserted above it would shift the reference. Add new rows at the end.
constexpr rows::NumericRow numberRows[] = {
    {"pressure", 8832, 1.0, Pressure, rows::none, rows::none},
    {"defaultRadiantTemperature", 8833, 35.0, Temperature, rows::none, rows::none},
    {"defaultAmbientTemperature", 8835, 35.0, Temperature, rows::none, rows::none},
};

// Fifteen rows take the ids 8840 to 8854, and 8855 belongs to the concentration unit, so a
// sixteenth would collide with it.
constexpr unsigned firstAmbientId = 8840;

// One row per concentration: a mass fraction, 0 to 1.
constexpr std::array<rows::NumericRow, GlobalDataSet::ambientCount> makeAmbientRows()
{
    // The braces are needed: before C++20 a constexpr function may not declare an uninitialised
    // variable.
    std::array<rows::NumericRow, GlobalDataSet::ambientCount> table{};
    for (unsigned n = 0; n < GlobalDataSet::ambientCount; ++n)
        table[n] = {"ambientConcentration", firstAmbientId + n, 0.0, Concentration, rows::inclusive(0.0),
                    rows::inclusive(1.0)};
    return table;
}
constexpr std::array<rows::NumericRow, GlobalDataSet::ambientCount> ambientRows = makeAmbientRows();

constexpr unsigned pressureUnitId = 8837;
constexpr unsigned temperatureUnitId = 8838;
constexpr unsigned concentrationUnitId = 8855;

KeptHostAnswer concentrationsAvailable(&AttributeNotifierInterface::hasConcentrations);
} // namespace

// Members are initialised in declaration order, so numbers must stay declared before the
// references that dereference its entries.
GlobalDataSet::GlobalDataSet(LogicalGroup* parentGroup_, AttributeNotifierInterface* notifier,
                             ModelSetupNotifier* context_)
    : ModelSetupBase(parentGroup_, context_), pressureUnit(0), temperatureUnit(0), concentrationUnit(0),
      pressureProxy(&pressureUnit), temperatureProxy(&temperatureUnit), concentrationProxy(&concentrationUnit),
      numbers(*this, numberRows, {&pressureProxy, &temperatureProxy, &concentrationProxy}),
      pressure(*numbers.at(0)), defaultRadiantTemperature(*numbers.at(1)),
      radiantTransient("radiantTransient", notifier, transientKind, 8834), defaultAmbientTemperature(*numbers.at(2)),
      ambientTransient("ambientTransient", notifier, transientKind, 8836),
      concentrationName("concentrationName", notifier, 8839, false),
      ambientConcentrations(*this, ambientRows.data(), ambientRows.size(),
                            {&pressureProxy, &temperatureProxy, &concentrationProxy})
{
    addProperty(pressureUnitId, &pressureUnit);
    addProperty(temperatureUnitId, &temperatureUnit);
    addProperty(concentrationUnitId, &concentrationUnit);
    insertProperty(&radiantTransient);
    insertProperty(&ambientTransient);
    insertProperty(&concentrationName);
    // The host tells the fifteen apart by their second text, 1 to 15.
    for (unsigned n = 0; n < ambientCount; ++n)
        ambientConcentrations.at(n)->setVariableName(std::to_string(n + 1));
}

GlobalDataSet::~GlobalDataSet() = default;

bool GlobalDataSet::merge(DataSet*) { return false; }

void GlobalDataSet::fillPropertySheet(PropertySheet*)
{
    if (!parentGroup)
        return;
    for (Property* p : {static_cast<Property*>(&pressure), static_cast<Property*>(&defaultRadiantTemperature),
                        static_cast<Property*>(&radiantTransient), static_cast<Property*>(&defaultAmbientTemperature),
                        static_cast<Property*>(&ambientTransient), static_cast<Property*>(&concentrationName)})
        parentGroup->addMember(p);
    for (unsigned n = 0; n < ambientCount; ++n)
        parentGroup->addMember(ambientConcentrations.at(n));
}

DataSet* GlobalDataSet::createNew()
{
    // The notifier has no field here, so it is read back from an attachment. The new sheet shares
    // the parent group but copies no values.
    return new GlobalDataSet(parentGroup, ambientTransient.getResolver(), context);
}

bool GlobalDataSet::hasConcentrations() const { return concentrationName.getCodeCount() > 0; }

NumericValue<double>* GlobalDataSet::getAmbientConcentration(unsigned number) const
{
    return ambientConcentrations.at(number);
}

void GlobalDataSet::updateEnabledStates()
{
    const bool editable = concentrationsAvailable.get(ambientTransient.getResolver()) && hasConcentrations();
    concentrationName.setEnabled(editable);
    // The choice offers and selects concentration numbers, which are the
    // positions of the ambient values. A selection past the offered list
    // names no concentration, so it opens none.
    const bool selected = concentrationName.getStoredValue() < concentrationName.getCodeCount();
    // The stored value is a position in the offered list, the code a concentration number. With
    // three offered, stored value 1 and code 4, only ambient value 4 opens; stored value 3 fails 3
    // < 3 and opens none.
    const unsigned number = concentrationName.getSelectedCode();
    for (unsigned n = 0; n < ambientCount; ++n)
        ambientConcentrations.at(n)->setEnabled(editable && selected && n == number);
}

} // namespace qardata
