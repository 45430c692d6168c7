/*
 * Builds the source sheet from tables: each quantity has an entry described by a row with its id
 * base, state routine, units and bounds, and the entries are kept in a map by index. The
 * constructor makes units and proxies, then the temperature curve, then the entries, since each
 * step uses the pointers of the earlier ones. updateVariableSourceStates closes everything and
 * reopens the selected entry, or all of them when the request flag is set. Calls that concern the
 * whole sheet are passed to the curve too, which keeps properties of its own. The search criteria
 * are derived from the same rows, so their ids follow the entries.
 */
#include "datasets/attribute/SourceDataSet.h"

#include "datasets/SheetRows.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"
#include "properties/Units.h"

#include <string>

namespace qardata {

namespace {

// The display units of the sheet, by position; unit position p is
// registered under the id FirstUnitId + p.
enum Unit : int {
    // These positions index unitRows, so the two must keep the same order: Power is position 3,
    // makes a PowerUnit and is registered as FirstUnitId + 3.
    Temperature,
    Pressure,
    PowerArea,
    Power,
    PowerVolume,
    Force,
    ForceVolume,
    MassFlowrate,
    MassFlowratePerArea,
    MassFlowratePerVolume,
    Htca,
    PressureCoefficient,
    Velocity,
    SpecificEnergy,
    SpecificPower,
    Concentration,
    PowerDissipation,
    PowerDissipationArea,
    PowerDissipationVolume,
    Voltage,
    Current,
    CurrentDensity,
    CurrentPerVolume,
    NoUnit = rows::noUnit
};

// One signature for all unit classes lets the table hold this as a plain function pointer. The
// caller owns the result; the constructor stores it in units at once.
template <class U>
UnitEnum* makeUnit()
{
    return new U(0u);
}

// How a unit position is made for a sheet, and the one choice of its class
// that the search criteria are shown in.
struct UnitRow {
    // Makes a new object at each call, so every sheet has unit choices of its own.
    UnitEnum* (*make)();
    UnitProxy* (*criteria)();
};
template <class U>
constexpr UnitRow unitRow()
{
    return {makeUnit<U>, rows::criteriaProxy<U>};
}

constexpr UnitRow unitRows[SourceDataSet::UnitCount] = {
    unitRow<TemperatureUnit>(),
    unitRow<PressureUnit>(),
    unitRow<PowerAreaUnit>(),
    unitRow<PowerUnit>(),
    unitRow<PowerVolumeUnit>(),
    unitRow<ForceUnit>(),
    unitRow<ForceVolumeUnit>(),
    unitRow<MassFlowrateUnit>(),
    unitRow<MassFlowratePerAreaUnit>(),
    unitRow<MassFlowratePerVolumeUnit>(),
    unitRow<HeatXFerCoeffTimesAreaUnit>(),
    unitRow<PressureCoefficientUnit>(),
    unitRow<VelocityUnit>(),
    unitRow<SpecificEnergyUnit>(),
    unitRow<SpecificPowerUnit>(),
    unitRow<ConcentrationUnit>(),
    unitRow<PowerDissipationUnit>(),
    unitRow<PowerDissipationAreaUnit>(),
    unitRow<PowerDissipationVolumeUnit>(),
    unitRow<VoltageUnit>(),
    unitRow<CurrentUnit>(),
    unitRow<CurrentDensityUnit>(),
    unitRow<CurrentPerVolumeUnit>(),
};

// How an entry's states follow its option: one routine per kind of quantity.
enum class Kind { Pressure, Velocity, Temperature, TurbulentEnergy, Dissipation, Concentration, Potential };

// The bounds the sheet puts on an entry's fixed value and value.
enum class Bounds { None, AboveAbsoluteZero, Fraction };

// One quantity's entry: its name, id base, the kind of its state routine,
// the unit positions of fixedValue, sourceArea, sourceVolume, totalSource,
// value and coefficient, and the bounds of its fixed value and value.
struct EntryRow {
    const char* name;
    unsigned base;
    Kind kind;
    // Indexed by position, also by the field numbers in criterionKinds: field 3 is the unit of the
    // total source.
    int units[6];
    Bounds bounds;
};

// A row's place in this table is its entry index, which is unrelated to its id: temperature is
// entry 4 with ids from 147. The index of the first concentration must equal the number of rows
// here, because rowFor reads this table for every smaller index.
constexpr EntryRow fixedRows[] = {
    {"pressure", 187, Kind::Pressure,
     {NoUnit, MassFlowratePerArea, MassFlowratePerVolume, MassFlowrate, Pressure, PressureCoefficient},
     Bounds::None},
    {"xVelocity", 157, Kind::Velocity, {Velocity, Pressure, ForceVolume, Force, Velocity, MassFlowrate},
     Bounds::None},
    {"yVelocity", 167, Kind::Velocity, {Velocity, Pressure, ForceVolume, Force, Velocity, MassFlowrate},
     Bounds::None},
    {"zVelocity", 177, Kind::Velocity, {Velocity, Pressure, ForceVolume, Force, Velocity, MassFlowrate},
     Bounds::None},
    {"temperature", 147, Kind::Temperature, {Temperature, PowerArea, PowerVolume, Power, Temperature, Htca},
     Bounds::AboveAbsoluteZero},
    {"kETurb", 207, Kind::TurbulentEnergy,
     {SpecificEnergy, PowerArea, PowerVolume, Power, SpecificEnergy, MassFlowrate}, Bounds::None},
    {"dissTurb", 217, Kind::Dissipation,
     {SpecificPower, PowerDissipationArea, PowerDissipationVolume, PowerDissipation, SpecificPower, MassFlowrate},
     Bounds::None},
};
// The fifteen concentrations share one row but for their names and bases.
constexpr EntryRow concentrationRow = {
    "", 227, Kind::Concentration,
    {Concentration, MassFlowratePerArea, MassFlowratePerVolume, MassFlowrate, Concentration, MassFlowrate},
    Bounds::Fraction};
constexpr EntryRow potentialRow = {
    "potential", 197, Kind::Potential, {Voltage, CurrentDensity, CurrentPerVolume, Current, NoUnit, NoUnit},
    Bounds::None};

// Entry indices run through the fixed rows, the concentrations and then the potential. The last
// two limits are written out as numbers, so they have to be adjusted together if the number of
// concentrations changes.
constexpr int firstConcentration = SourceProperty::firstConcentrationIndex;
constexpr int lastConcentration = 21;
constexpr int potentialIndex = 22;
constexpr unsigned entryIdSpan = 10;

bool isEntryIndex(int index) { return index >= 0 && index < SourceDataSet::EntryCount; }

// The row and the name of an entry index (which the caller has checked).
EntryRow rowFor(int index, std::string& name)
{
    if (index < firstConcentration) {
        name = fixedRows[index].name;
        return fixedRows[index];
    }
    if (index == potentialIndex) {
        name = potentialRow.name;
        return potentialRow;
    }
    const int number = index - firstConcentration + 1;
    // Numbered names are made at run time, which is why rowFor returns the name through its
    // parameter and not through the row's pointer.
    name = "C" + std::to_string(number);
    EntryRow row = concentrationRow;
    // C1 keeps the base 227, C3 starts at 227 + 10 * 2 = 247 and C15 at 367.
    row.base += entryIdSpan * static_cast<unsigned>(number - 1);
    return row;
}

// The host is asked at each call, and a null notifier counts as a model without concentrations.
bool concentrationsActive(AttributeNotifierInterface* notifier)
{
    return notifier != nullptr && notifier->hasConcentrations();
}

constexpr double absoluteZero = -273.15;
constexpr unsigned inclusive = 2;

void applyBounds(SourceOptionData& entry, Bounds bounds)
{
    // The fixed value and the value get the same limits. Bounds::None meets neither test and
    // leaves both as the entry made them.
    for (NumericValue<double>* v : {&entry.fixedValue, &entry.value}) {
        if (bounds == Bounds::AboveAbsoluteZero) {
            v->setMinimum(absoluteZero, inclusive, "");
        } else if (bounds == Bounds::Fraction) {
            v->setMinimum(0.0, inclusive, "");
            v->setMaximum(1.0, inclusive, "");
        }
    }
}

// The criteria of one quantity, by offset from its id base: the entry field
// whose unit a value criterion shows (-1 for a switch), and whether it
// belongs to the linear source, which the potential has none of.
struct CriterionKind {
    const char* key;
    unsigned offset;
    int field;
    bool linear;
};
constexpr unsigned fixedValueOffset = 2;
// The table order is the order in which the criteria reach the list, not the order of their ids.
constexpr CriterionKind criterionKinds[] = {
    {"activate", 0, -1, false},
    {"sourceVolume", 4, 2, false},
    {"sourceArea", 3, 1, false},
    {"totalSource", 5, 3, false},
    {"linearSourceValue", 6, 4, true},
    {"linearSourceCoefficient", 7, 5, true},
    {"linearSourceApplyTransientToCoeff", 8, -1, true},
    {"fixedValue", fixedValueOffset, 0, false},
};
constexpr unsigned boolType = 2;

// A position outside the table gives null, so the criterion is made without a unit proxy.
UnitProxy* criteriaProxy(int unit)
{
    if (unit < 0 || unit >= static_cast<int>(SourceDataSet::UnitCount))
        return nullptr;
    return unitRows[unit].criteria();
}

void appendQuantityCriteria(std::vector<Property*>& list, int index)
{
    std::string name;
    const EntryRow row = rowFor(index, name);
    // Temperature gets all eight criteria, pressure seven and potential five.
    for (const CriterionKind& c : criterionKinds) {
        // For temperature, with base 147, the total source has id 152 and takes its unit from
        // field 3, which is Power.
        const unsigned id = row.base + c.offset;
        // Pressure has no fixed value, potential no linear source.
        if ((row.kind == Kind::Pressure && c.offset == fixedValueOffset) || (row.kind == Kind::Potential && c.linear))
            continue;
        Property* criterion = nullptr;
        if (c.field < 0)
            criterion = new Value<bool>(c.key, boolType, id, false);
        else
            criterion = new NumericValue<double>(c.key, rows::doubleType, id, 0.0, criteriaProxy(row.units[c.field]));
        // The keys are the same for every quantity; the variable name tells the criteria apart.
        criterion->setVariableName(name);
        list.push_back(criterion);
    }
}

} // namespace

SourceDataSet::SourceDataSet(AttributeNotifierInterface* notifier_)
    : AttributeDataSet("Source"), sourceType("sourceType", notifier_, SourceTypeId, false), notifier(notifier_)
{
    // A proxy points to the unit object itself and not to its slot in the vector, so proxies
    // already made stay valid while units grows.
    for (unsigned i = 0; i < UnitCount; ++i) {
        units.emplace_back(unitRows[i].make());
        proxies.push_back(std::make_unique<UnitProxy>(units.back().get()));
    }
    // Takes the power and temperature units, so it cannot be made before the loop above has run.
    curve = std::make_unique<SourceCurveDataSet>(notifier, proxyAt(Power), units[Power].get(), proxyAt(Temperature),
                                                 units[Temperature].get());
    insertProperty(&sourceType);
    for (unsigned i = 0; i < UnitCount; ++i)
        addProperty(FirstUnitId + i, units[i].get());
    // Comes last because the entries fetch their proxies by position, and a unit not made yet
    // would give them null.
    createAllVariableSources();
}

SourceDataSet::~SourceDataSet() = default;

UnitProxy* SourceDataSet::proxyAt(int position) const
{
    // Checked before indexing, so a position without a unit gives a null proxy.
    if (position < 0 || static_cast<unsigned>(position) >= proxies.size())
        return nullptr;
    return proxies[static_cast<unsigned>(position)].get();
}

UnitEnum* SourceDataSet::getUnit(unsigned id)
{
    // The lower test also keeps the unsigned subtraction below from wrapping round for a smaller
    // id.
    if (id < FirstUnitId || id >= FirstUnitId + UnitCount)
        return nullptr;
    return units[id - FirstUnitId].get();
}

void SourceDataSet::createAllVariableSources()
{
    for (int index = 0; index < firstConcentration; ++index)
        getVariableSource(index);
    // Concentration entries are made ahead only for a model that solves them; getVariableSource
    // still makes a single one when it is asked for.
    if (concentrationsActive(notifier))
        for (int index = firstConcentration; index <= lastConcentration; ++index)
            getVariableSource(index);
    getVariableSource(potentialIndex);
}

// Finds the entry or makes it on demand, so the result is null only for an index out of range.
SourceOptionData* SourceDataSet::getVariableSource(int index)
{
    auto found = entries.find(index);
    if (found != entries.end())
        return found->second.get();
    return createVariableSource(index);
}

SourceOptionData* SourceDataSet::createVariableSource(int index)
{
    if (!isEntryIndex(index))
        return nullptr;
    // Needed for callers that do not come through getVariableSource: emplace would refuse a second
    // entry for the index, and the pointer returned below would then refer to a destroyed object.
    if (auto found = entries.find(index); found != entries.end())
        return found->second.get();
    std::string name;
    const EntryRow row = rowFor(index, name);
    auto entry = std::make_unique<SourceOptionData>(
        this, row.base, notifier, SourceProperty::variableForIndex(index), proxyAt(row.units[0]),
        proxyAt(row.units[1]), proxyAt(row.units[2]), proxyAt(row.units[3]), proxyAt(row.units[4]),
        proxyAt(row.units[5]), name);
    applyBounds(*entry, row.bounds);
    // Taken before the move, which leaves the local pointer empty.
    SourceOptionData* made = entry.get();
    entries.emplace(index, std::move(entry));
    return made;
}

void SourceDataSet::disableAllVariableSources()
{
    for (auto& entry : entries)
        entry.second->disableAll();
    // Of the state routines only the temperature one is given the curve, so reopening it is left
    // to that routine.
    curve->enableCurve(false);
}

void SourceDataSet::refreshVariableSourceState(int index, SourceOptionData* entry)
{
    if (!entry || !isEntryIndex(index))
        return;
    entry->option.setVariableId(static_cast<int>(SourceProperty::variableForIndex(index)));
    std::string name;
    // Only the kind is used here; the name is a by-product of rowFor.
    switch (rowFor(index, name).kind) {
    case Kind::Pressure: entry->updatePressureStates(); break;
    case Kind::Velocity: entry->updateVelocityStates(); break;
    case Kind::Temperature: entry->updateTemperatureStates(curve.get()); break;
    case Kind::TurbulentEnergy: entry->updateKineticEnergyStates(); break;
    case Kind::Dissipation: entry->updateDissipationStates(); break;
    case Kind::Concentration: entry->updateConcentrationStates(); break;
    case Kind::Potential: entry->updatePotentialStates(); break;
    }
}

void SourceDataSet::refreshAllVariableSourceStates()
{
    // Goes through the entries made so far and creates none.
    for (auto& entry : entries)
        refreshVariableSourceState(entry.first, entry.second.get());
}

void SourceDataSet::updateVariableSourceStates()
{
    // The refresh of a single quantity touches only that entry, so closing everything first is
    // what shuts the one chosen before.
    disableAllVariableSources();
    if (getRequestFlag()) {
        refreshAllVariableSourceStates();
        return;
    }
    // The selected code serves directly as the entry index. A code outside the range finds no
    // entry and leaves the whole sheet closed, while a valid one whose entry does not exist yet
    // gets it made here.
    const int index = static_cast<int>(sourceType.getSelectedCode());
    if (SourceOptionData* entry = getVariableSource(index))
        refreshVariableSourceState(index, entry);
}

void SourceDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    rows::appendValid(group, {&sourceType});
    // Every entry is asked, not just the selected one; each adds its own valid properties.
    for (auto& entry : entries)
        entry.second->appendValidProperties(group, curve.get());
}

void SourceDataSet::resetAllStates()
{
    AttributeDataSet::resetAllStates();
    curve->resetAllStates();
}

void SourceDataSet::setAllModified()
{
    curve->setAllModified();
    AttributeDataSet::setAllModified();
}

Property* SourceDataSet::getProperty(unsigned id)
{
    // The curve is asked first, so its property wins if an id is known to both.
    if (Property* chart = curve->getProperty(id))
        return chart;
    return AttributeDataSet::getProperty(id);
}

void SourceDataSet::setAllPropertyFlags(bool flag)
{
    curve->setAllPropertyFlags(flag);
    AttributeDataSet::setAllPropertyFlags(flag);
}

DataSet* SourceDataSet::createNew() { return new SourceDataSet(notifier); }

void SourceDataSet::scalePower(double factor)
{
    SourceOptionData* temperature = getVariableSource(TemperatureIndex);
    // Only the total source of temperature, shown in power units, is scaled; its values per area
    // and per volume stay as they are. A stored 10 with a factor of 1.5 is set as a modified 15.
    temperature->totalSource.setModifiedValue(temperature->totalSource.getStoredValue() * factor);
}

void SourceDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    for (int index = 0; index < firstConcentration; ++index)
        appendQuantityCriteria(list, index);
    // The potential comes before the concentrations here, although its index is higher, and is
    // listed whether or not the model solves them.
    appendQuantityCriteria(list, potentialIndex);
    if (concentrationsActive(notifier))
        for (int index = firstConcentration; index <= lastConcentration; ++index)
            appendQuantityCriteria(list, index);
}

} // namespace qardata
