// The source attribute's exchange with its sheet: one group per solved
// variable, one shared set of unit choices and the nested curve sheet.
#include "model/attributes/PRJSourceP.h"

#include "datasets/attribute/SourceDataSet.h"
#include "datasets/attribute/SourceOptionData.h"
#include "datasets/attribute/SourceProperty.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/SourceCurveDataSet.h"
#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/SheetExchange.h"
#include "core/DisplayUnitRecord.h"
#include "model/attributes/SourceUnitRows.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/GraphPoint.h"
#include "properties/UnitEnum.h"

namespace {

// The option code of an entry and the index of the option choice.
constexpr unsigned optionIndexOfCode[] = {1, 0, 2, 4, 3, 5};
// The mapping swaps 0 with 1 and 3 with 4, so it is its own inverse and both tables hold the same
// numbers. Code 3, a fixed value, is index 4, and index 4 leads back to code 3. A change to one
// table must be mirrored in the other.
constexpr std::uint32_t optionCodeOfIndex[] = {1, 0, 2, 4, 3, 5};
// A code above 5 is shown as index 0, which is per volume.
unsigned optionIndex(std::uint32_t code) { return code < 6 ? optionIndexOfCode[code] : 0u; }
// Index 0 and indices past the table both give code 1, so an out-of-range choice is stored as per
// volume.
std::uint32_t optionCode(unsigned index) { return index >= 1 && index < 6 ? optionCodeOfIndex[index] : 1u; }

// What kind of variable a code names, as a bit for the unit rows.
enum Kind : unsigned {
    Pressure = 1,
    Velocity = 2,
    KineticEnergy = 4,
    Dissipation = 8,
    Temperature = 16,
    Concentration = 32,
    Potential = 64,
};
// Returns a single bit, to be tested against a row's kinds mask. A code that fits no case and is
// not a transport scalar gives 0, which matches no row, so such an entry never exchanges units.
unsigned kindOf(std::int32_t code) {
    switch (code) {
        case 1: return Pressure;
        case 2:
        case 3:
        case 4: return Velocity;
        case 5: return KineticEnergy;
        case 6: return Dissipation;
        case 7: return Temperature;
        case 104: return Potential;
        default: return qardata::SourceProperty::isTransportScalarVariable(code) ? Concentration : 0u;
    }
}

// The fields of an entry a unit choice shows.
enum Field : unsigned {
    // One bit per field, so that a row can name several. The loops over fields shift from 1 up to
    // LinearValue, which therefore has to remain the highest bit.
    FixedValue = 1,
    SourcePerArea = 2,
    SourcePerVolume = 4,
    TotalSource = 8,
    LinearCoeff = 16,
    LinearValue = 32,
};
// Expects exactly one bit. A combined mask would fall into the default and yield linearValue, so
// callers split editedFields first.
SourceValue& fieldOf(SourceVariable& e, unsigned field) {
    switch (field) {
        case FixedValue: return e.fixedValue;
        case SourcePerArea: return e.sourcePerArea;
        case SourcePerVolume: return e.sourcePerVolume;
        case TotalSource: return e.totalSource;
        case LinearCoeff: return e.linearCoeff;
        default: return e.linearValue;
    }
}

// One unit choice of the sheet: its id, the variables whose values it
// shows, the field it is filled from, the largest index that field may
// hold when shown (larger ones are reset to 0 first), and the fields an
// edit of it sets.
struct UnitRow {
    unsigned id;
    unsigned kinds;
    unsigned shownField;
    std::uint32_t largestIndex;
    unsigned editedFields;
};
// No 32-bit unit can exceed this, so rows carrying it never reset the stored index.
constexpr std::uint32_t anyIndex = 0xFFFFFFFFu;
constexpr unsigned concentrationOrPressure = Pressure | Concentration;
constexpr UnitRow unitRows[] = {
    {377, Temperature, FixedValue, anyIndex, FixedValue},
    {389, Velocity, FixedValue, anyIndex, FixedValue},
    {379, Velocity | KineticEnergy | Dissipation | Temperature, SourcePerArea, anyIndex, SourcePerArea},
    {385, concentrationOrPressure, SourcePerArea, anyIndex, SourcePerArea},
    {381, KineticEnergy | Dissipation | Temperature, SourcePerVolume, anyIndex, SourcePerVolume},
    {386, concentrationOrPressure, SourcePerVolume, 1, SourcePerVolume},
    {383, Velocity, SourcePerVolume, 1, SourcePerVolume},
    {380, KineticEnergy | Temperature, TotalSource, 6, TotalSource},
    {382, Velocity, TotalSource, anyIndex, TotalSource},
    {384, Pressure | Velocity | Concentration, TotalSource, anyIndex, TotalSource | LinearCoeff},
    {387, Temperature, LinearCoeff, anyIndex, LinearCoeff},
    {378, Pressure, LinearValue, anyIndex, LinearValue},
    {388, Pressure, LinearCoeff, anyIndex, LinearCoeff},
    {390, KineticEnergy, FixedValue, anyIndex, FixedValue | LinearValue},
    {391, Dissipation, FixedValue, anyIndex, FixedValue | LinearValue},
    {392, Concentration, FixedValue, anyIndex, FixedValue | LinearValue},
    {393, Dissipation, TotalSource, anyIndex, TotalSource},
    {394, Dissipation, TotalSource, anyIndex, TotalSource},
    {395, Dissipation, TotalSource, anyIndex, TotalSource},
    {396, Potential, FixedValue, anyIndex, FixedValue},
    {397, Potential, TotalSource, anyIndex, TotalSource},
    {398, Potential, SourcePerArea, anyIndex, SourcePerArea},
    {399, Potential, SourcePerVolume, anyIndex, SourcePerVolume},
};

// Gives the lowest set bit. TotalSource with LinearCoeff is 24 and yields 8, TotalSource;
// FixedValue with LinearValue is 33 and yields 1, FixedValue.
unsigned firstField(unsigned fields) {
    for (unsigned f = 1; f <= LinearValue; f <<= 1)
        if (fields & f) return f;
    return FixedValue;
}

// The power unit index the curve sheet may show; larger ones are reset.
constexpr std::uint32_t largestPowerUnit = 6;

}  // namespace

// Fills the values of all six fields whatever the option is, since the entry stores them side by
// side. Units are left out because they belong to the sheet as a whole; initialiseUnits fills
// those.
void PRJSourceP::initialiseGroup(qardata::SourceOptionData& g, const SourceVariable& e) {
    g.option.initialise(optionIndex(e.option));
    g.activate.initialise(e.active != 0);
    g.fixedValue.initialise(e.fixedValue.value);
    g.sourceArea.initialise(e.sourcePerArea.value);
    g.sourceVolume.initialise(e.sourcePerVolume.value);
    g.totalSource.initialise(e.totalSource.value);
    g.value.initialise(e.linearValue.value);
    g.coefficient.initialise(e.linearCoeff.value);
    g.applyTransientToCoeff.initialise(e.applyTransToCoeff != 0);
    g.transientAttribute.initialiseAttachment(e.getTransient(), false);
}

// The entry is not const because an index too large for its choice is corrected in the entry
// itself, not just on the sheet.
void PRJSourceP::initialiseUnits(qardata::SourceDataSet& sheet, SourceVariable& e) {
    const unsigned kind = kindOf(e.variable);
    for (const UnitRow& row : unitRows) {
        qardata::UnitEnum* choice = sheet.getUnit(row.id);
        if (!choice) continue;
        // The choices are shared by all variables, so those that do not apply to the shown one are
        // set to 0 rather than left with another variable's unit.
        if (!(kind & row.kinds)) {
            choice->initialise(0);
            continue;
        }
        SourceValue& field = fieldOf(e, row.shownField);
        // A velocity entry still holding the constructor's per-volume unit 2 exceeds the limit of
        // 1 in row 383, so 0 is stored and shown. Only the display unit changes; the value stays
        // as it is.
        if (field.unit > row.largestIndex) field.unit = 0;
        choice->initialise(field.unit);
    }
}

SourceVariable* PRJSourceP::createVariable(std::int32_t code, qardata::SourceDataSet* sheet) {
    if (SourceVariable* present = findVariable(code)) return present;
    // Checked before anything is stored, so a refused code leaves the map untouched.
    if (!sourceunits::rowOf(code)) return nullptr;
    auto entry = std::make_unique<SourceVariable>(code);
    // Without a sheet or an owner the entry is still made, with the constructor's default units.
    AttributeNotifierInterface* host = sheet ? sheet->getSourceType().getOwner() : nullptr;
    if (host) {
        DisplayUnitRecord units;
        host->getUnitIndexRecord(units);
        std::uint32_t unit = 0, coefficient = 0;
        // Indexed by option code, so area comes before volume here, unlike the record order.
        SourceValue* byOption[] = {&entry->sourcePerArea, &entry->sourcePerVolume, &entry->totalSource,
                                   &entry->fixedValue};
        for (std::uint32_t option = 0; option < 4; ++option)
            if (sourceunits::getSourceUnits(units, code, option, unit, coefficient)) byOption[option]->unit = unit;
        // The linear option has two units, one for the value and one for the coefficient. Where
        // the lookup fails, the defaults stay.
        if (sourceunits::getSourceUnits(units, code, 4, unit, coefficient)) {
            entry->linearValue.unit = unit;
            entry->linearCoeff.unit = coefficient;
        }
    }
    // The pointer is taken first because the move leaves entry empty. The map owns the object from
    // then on.
    SourceVariable* made = entry.get();
    variables[code] = std::move(entry);
    return made;
}

void PRJSourceP::getCurveData(qardata::SourceCurveDataSet* sheet) {
    if (!sheet) return;
    // The curve has no units of its own: it borrows the fixed-value unit of the temperature entry
    // for temperature and its total-source unit for power. Without that entry the units are left
    // alone, but the points are still handed over.
    if (SourceVariable* t = findVariable(temperatureCode)) {
        // The sheet shows power first and temperature second.
        if (qardata::UnitEnum* temperature = sheet->getSecondUnit()) temperature->initialise(t->fixedValue.unit);
        // The correction is stored in the entry too, for example 7 becomes 0. The limit equals
        // that of row 380, which shows the same field.
        if (t->totalSource.unit > largestPowerUnit) t->totalSource.unit = 0;
        if (qardata::UnitEnum* power = sheet->getFirstUnit()) power->initialise(t->totalSource.unit);
    }
    sheet->setCurvePoints(curve);
}

// Fills the groups first, then settles which variable is shown, then fills the shared units for
// that one. The group states are updated last, once the values they can depend on are in place.
// Opening a sheet can change the attribute: it may add an entry, reset a unit and set
// currentVariable.
void PRJSourceP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::SourceDataSet*>(dataSet)) {
        for (const auto& entry : variables) {
            // A code that names no variable has no group to show it in.
            const int index = qardata::SourceProperty::mapValue(entry.first);
            if (index < 0) continue;
            if (qardata::SourceOptionData* group = sheet->getVariableSource(index)) initialiseGroup(*group, *entry.second);
        }
        qardata::SourceProperty& type = sheet->getSourceType();
        unsigned offered = 0;
        type.selectValidCode(0, offered);
        const int temperatureIndex = qardata::SourceProperty::mapValue(temperatureCode);
        // An index at or past the code count means the sheet does not offer that variable.
        // Pressure is then the fallback instead of temperature.
        const bool solvesTemperature = type.indexOfCode(static_cast<unsigned>(temperatureIndex)) < type.getCodeCount();
        const std::int32_t defaultVariable = solvesTemperature ? temperatureCode : pressureCode;
        SourceVariable* shown = nullptr;
        // The remembered variable may have been removed since, in which case the search below
        // takes over.
        if (currentVariable != 0) shown = findVariable(static_cast<std::int32_t>(currentVariable));
        if (!shown) {
            // The map runs in ascending code order, so with velocity code 2 and temperature code 7
            // both active and offered, code 2 is shown.
            for (const auto& entry : variables) {
                const int index = qardata::SourceProperty::mapValue(entry.first);
                if (entry.second->active == 0 || index < 0) continue;
                if (type.indexOfCode(static_cast<unsigned>(index)) >= type.getCodeCount()) continue;
                shown = entry.second.get();
                break;
            }
        }
        if (!shown) {
            const int index = qardata::SourceProperty::mapValue(defaultVariable);
            type.initialise(static_cast<unsigned>(index));
            if (qardata::SourceOptionData* group = sheet->getVariableSource(index)) {
                group->activate.initialise(false);
                group->option.initialise(optionIndex(0));
            }
            // Returns the stored entry if there is one, otherwise adds a new inactive one. It can
            // still be null when the code has no unit row, hence the test that follows.
            shown = createVariable(defaultVariable, sheet);
        }
        if (shown) {
            // Remembered for the next opening, and used by setData as the previous choice when the
            // user picks another variable.
            currentVariable = static_cast<std::uint32_t>(shown->variable);
            type.initialise(static_cast<unsigned>(qardata::SourceProperty::mapValue(shown->variable)));
            sheet->getCurveDataSet().setOwner(this);
            sheet->getCurveDataSet().setCurvePoints(curve);
            initialiseUnits(*sheet, *shown);
        }
        sheet->updateVariableSourceStates();
    }
    PRJProperty::getData(dataSet);
}

// Moves the edits of one group into its entry. For each edited field the value about to be
// replaced goes to the previous sheet first, then the new one is stored; reversing the two would
// record the new value as the old.
void PRJSourceP::applyGroup(qardata::SourceOptionData& g, qardata::SourceOptionData& p, SourceVariable& e,
                            qardata::SourceDataSet& edited, qardata::SourceDataSet& old) {
    bool flag = false;
    if (g.activate.getModifiedValue(flag)) {
        p.activate.setModifiedValue(e.active != 0);
        e.active = flag ? 1u : 0u;
    }
    unsigned index = 0;
    if (g.option.getModifiedValue(index)) {
        p.option.setModifiedValue(optionIndex(e.option));
        e.option = optionCode(index);
    }
    sheetexchange::apply(g.fixedValue, p.fixedValue, e.fixedValue.value);
    sheetexchange::apply(g.sourceArea, p.sourceArea, e.sourcePerArea.value);
    sheetexchange::apply(g.sourceVolume, p.sourceVolume, e.sourcePerVolume.value);
    sheetexchange::apply(g.totalSource, p.totalSource, e.totalSource.value);
    sheetexchange::apply(g.value, p.value, e.linearValue.value);
    sheetexchange::apply(g.coefficient, p.coefficient, e.linearCoeff.value);
    if (g.applyTransientToCoeff.getModifiedValue(flag)) {
        p.applyTransientToCoeff.setModifiedValue(e.applyTransToCoeff != 0);
        e.applyTransToCoeff = flag ? 1u : 0u;
    }
    PRJProperty* picked = nullptr;
    if (g.transientAttribute.getModifiedAttachment(picked)) {
        auto* chosen = dynamic_cast<PRJTransientP*>(picked);
        // Only a transient attribute can make a source vary in time.
        if (!picked || (chosen && picked->getType() == PRJTransientP::typeCode)) {
            // The old transient is handed over before setTransient gives up the entry's use of it.
            p.transientAttribute.setAttachment(e.getTransient(), false);
            e.setTransient(chosen);
        }
    }
    // A unit edit reaches only the entries whose values that choice shows:
    // a temperature unit must not become the unit of a velocity.
    const unsigned kind = kindOf(e.variable);
    // Unit choices belong to the sheet and not to a group, so one edit is applied to each entry of
    // a matching kind that setData passes in.
    for (const UnitRow& row : unitRows) {
        if (!(kind & row.kinds)) continue;
        qardata::UnitEnum* choice = edited.getUnit(row.id);
        qardata::UnitEnum* before = old.getUnit(row.id);
        unsigned unit = 0;
        if (!choice || !before || !choice->getModifiedValue(unit)) continue;
        // Has to precede the loop, which overwrites this unit. Row 384 hands back the total-source
        // unit and then sets the new index on both the total source and the linear coefficient.
        before->setModifiedValue(fieldOf(e, firstField(row.editedFields)).unit);
        for (unsigned f = 1; f <= LinearValue; f <<= 1)
            if (row.editedFields & f) fieldOf(e, f).unit = unit;
    }
}

void PRJSourceP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                         qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::SourceDataSet*>(newData);
    auto* o = dynamic_cast<qardata::SourceDataSet*>(oldData);
    // Both sheets are needed, since each change also reports the old value. With other sheets only
    // the base class acts.
    if (n && o) {
        unsigned index = 0;
        if (n->getSourceType().getModifiedValue(index)) {
            // Read before currentVariable changes below. When nothing has been shown that maps to
            // an index, 0 is reported.
            const int shownIndex = qardata::SourceProperty::mapValue(static_cast<int>(currentVariable));
            o->getSourceType().setModifiedValue(shownIndex < 0 ? 0u : static_cast<unsigned>(shownIndex));
            const unsigned code = qardata::SourceProperty::variableForIndex(static_cast<int>(index));
            if (code != 0) {
                currentVariable = code;
                // Done before the loop over the groups, so that edits made to a newly picked
                // variable find an entry to go to.
                createVariable(static_cast<std::int32_t>(code), n);
            }
        }
        for (const auto& group : n->getEntries()) {
            const std::int32_t code =
                static_cast<std::int32_t>(qardata::SourceProperty::variableForIndex(group.first));
            if (code == 0 || !group.second) continue;
            SourceVariable* entry = findVariable(code);
            bool ticked = false;
            // A group without an entry gets one only when its box is ticked. Other edits in an
            // unticked group without an entry are dropped, so merely having a group on the sheet
            // creates nothing.
            if (!entry && group.second->activate.getValue(ticked) && ticked) entry = createVariable(code, n);
            if (!entry) continue;
            qardata::SourceOptionData* previous = o->getVariableSource(group.first);
            if (previous) applyGroup(*group.second, *previous, *entry, *n, *o);
        }
        qardata::GraphCurve* edited = nullptr;
        if (n->getCurveDataSet().getModifiedCurve(edited) && edited) {
            // The present points go to the old sheet before the curve is emptied.
            o->getCurveDataSet().setModifiedCurvePoints(curve);
            curve.clear();
            // Rebuilding through insertCurvePoint sorts the points by temperature, which the
            // lookup relies on, and drops any with a NaN temperature. X is the temperature and Y
            // the power.
            for (const qardata::GraphPoint* p : edited->getPoints())
                if (p)
                    insertCurvePoint({attributefields::narrow(p->getStoredX()), attributefields::narrow(p->getStoredY())});
        }
    }
    PRJProperty::setData(newData, oldData, change);
}
