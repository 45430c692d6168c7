// The exchange between the model data and its sheets: the model sheet, the
// solar and visibility sheets and the concentrations sheet.
#include "model/setup/PRJModelData.h"

#include "datasets/setup/ConcentrationsDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/setup/RecordFields.h"
#include "properties/ModelSetupNotifier.h"

#include <type_traits>

// The set-up sheets' observer receives the record's own plain form.
static_assert(std::is_same<ModelSetupNotifier::ModelDataRecord, PRJModelData::Record>::value, "model data");

using namespace recordfields;

namespace {

// The predefined visibility values of each kind; the last kind is the
// user's own value.
constexpr float proportionalityConstants[] = {8.0f, 3.0f};
// Indexed by ExtinctionType: kind 0 gives 4300 and kind 1 gives 7600. A new record starts with
// kind 1 and 7600 in effect, so this table and newModelData must agree.
constexpr float extinctionCoefficients[] = {4300.0f, 7600.0f};
// Equals the length of both tables, the first index past their ends. Adding a predefined value
// means moving this number and the index tests in updateVisibilityValues together.
constexpr std::int32_t userDefinedKind = 2;

}  // namespace

// Copies the record into the sheet and leaves the record as it is. A null pointer or a sheet of
// another type fails the cast, and nothing is filled.
void PRJModelData::initialiseModelDataSet(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::ModelDataSet*>(dataSet);
    if (!s) return;
    initialiseCoded(s->typeOfSolution, record_, SolutionType);
    initialiseCoded(s->typeOfDimensionality, record_, Dimensionality);
    initialiseCoded(s->typeOfRadiation, record_, Radiation);
    initialiseCodedFlag(s->jouleHeating, record_, JouleHeating);
    initialiseFlag(s->transientSolution, record_, SteadyTransient);
    initialiseFlag(s->solarRadiation, record_, SolveSolar);
    initialiseFlag(s->storeMassFluxes, record_, StoreMassFlux);
    initialiseFlag(s->storeHeatFluxes, record_, StoreHeatFlux);
    initialiseFlag(s->storeSurfaceTemperatures, record_, StoreSurfaceTemperatures);
    initialiseFlag(s->storePowerDensity, record_, StorePowerDensity);
    initialiseFlag(s->storeMeanRadiantTemperature, record_, StoreMRT);
    initialiseFlag(s->storeLMA, record_, StoreLMA);
    initialiseFloat(s->recirculationRatio, record_, RecirculationRatio);
    initialiseFlag(s->storeGradT, record_, StoreGradT);
    initialiseFlag(s->storeBnAndSc, record_, StoreBnAndSc);
    initialiseFlag(s->calculate, record_, Calculate);
    initialiseFlag(s->subGroups, record_, SubGroups);
    initialiseFlag(s->storeVisibilityDistance, record_, StoreVisibilityDistance);
    // Comes last so that the enabled states are worked out from the values just filled in.
    s->updateEnabledStates();
}

// Takes the edits field by field into record_, raises the matching change marks, and tells the
// observer at most once at the end. Both sheets must be model sheets; otherwise the record stays
// untouched.
void PRJModelData::applyModelDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                     qardata::ModelSetupDataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::ModelDataSet*>(newData);
    auto* o = dynamic_cast<qardata::ModelDataSet*>(oldData);
    if (!n || !o) return;
    // Receives the marks when the caller passes no change record, so the code below can raise them
    // without testing for null each time.
    qardata::ModelSetupDataChangeRecord unused;
    qardata::ModelSetupDataChangeRecord& flags = change ? *change : unused;
    bool any = false;
    if (applyCoded(n->typeOfSolution, o->typeOfSolution, record_, SolutionType)) {
        flags.setSolutionTypeChanged();
        any = true;
    }
    if (applyCoded(n->typeOfDimensionality, o->typeOfDimensionality, record_, Dimensionality)) {
        flags.setDimensionalityChanged();
        any = true;
    }
    if (applyCoded(n->typeOfRadiation, o->typeOfRadiation, record_, Radiation)) {
        flags.setRadiationTypeChanged();
        any = true;
    }
    if (applyCodedFlag(n->jouleHeating, o->jouleHeating, record_, JouleHeating)) {
        flags.setJouleHeatingChanged();
        // Joule heating raises two marks, where the other settings of this sheet raise one at
        // most.
        flags.setJouleHeatingToggled();
        any = true;
    }
    if (applyFlag(n->transientSolution, o->transientSolution, record_, SteadyTransient)) {
        flags.setTransientChanged();
        any = true;
    }
    if (applyFlag(n->solarRadiation, o->solarRadiation, record_, SolveSolar)) {
        flags.setSolarChanged();
        any = true;
    }

    // Bn and Sc are stored only together with heat fluxes and temperature
    // gradients: switching either of those off switches them off as well.
    const auto dropBnAndSc = [&](qardata::Value<bool>& edited, qardata::Value<bool>& previous, std::size_t offset) {
        // The record is written before the test below reads it, so the test sees the new value.
        // Only a switch that was edited and is now 0 can drop Bn and Sc, and only while the record
        // still stores them.
        const bool applied = applyFlag(edited, previous, record_, offset);
        if (applied && record_.getInt32(offset) == 0 && record_.getInt32(StoreBnAndSc) == 1)
            n->storeBnAndSc.setModifiedValue(false);
        return applied;
    };
    // The apply call stands to the left of the || on purpose. Written as any || applyFlag(...), it
    // would be skipped once an earlier field had changed, and the user's edit would never reach
    // the record.
    any = applyFlag(n->storeMassFluxes, o->storeMassFluxes, record_, StoreMassFlux) || any;
    any = dropBnAndSc(n->storeHeatFluxes, o->storeHeatFluxes, StoreHeatFlux) || any;
    any = applyFlag(n->storeSurfaceTemperatures, o->storeSurfaceTemperatures, record_, StoreSurfaceTemperatures) || any;
    any = applyFlag(n->storePowerDensity, o->storePowerDensity, record_, StorePowerDensity) || any;
    any = applyFlag(n->storeMeanRadiantTemperature, o->storeMeanRadiantTemperature, record_, StoreMRT) || any;
    any = applyFlag(n->storeLMA, o->storeLMA, record_, StoreLMA) || any;
    any = applyFloat(n->recirculationRatio, o->recirculationRatio, record_, RecirculationRatio) || any;
    any = dropBnAndSc(n->storeGradT, o->storeGradT, StoreGradT) || any;
    // Must follow the heat flux and gradient lines, because dropBnAndSc only edits the sheet and
    // leaves the record to this call. For example, with StoreGradT and StoreBnAndSc both 1,
    // switching gradients off writes 0 to StoreGradT and marks the Bn and Sc property as modified
    // to false; this line then carries that 0 into the record.
    any = applyFlag(n->storeBnAndSc, o->storeBnAndSc, record_, StoreBnAndSc) || any;

    if (applyFlag(n->calculate, o->calculate, record_, Calculate)) {
        flags.setCalculateSubGroupsChanged();
        any = true;
    }
    // Shares its mark with the Calculate switch above, so whoever reads the change record must
    // look at the model record to learn which of the two changed.
    if (applyFlag(n->subGroups, o->subGroups, record_, SubGroups)) {
        flags.setCalculateSubGroupsChanged();
        any = true;
    }
    any = applyFlag(n->storeVisibilityDistance, o->storeVisibilityDistance, record_, StoreVisibilityDistance) || any;
    // Told after the last field, so the observer gets the finished record. Fields without a mark
    // of their own, such as the store switches, reach it through any. A sheet without a context
    // has nobody to tell.
    if (any && n->getContext()) n->getContext()->modelDataChanged(record_);
}

void PRJModelData::initialiseSolarDataSet(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::SolarDataSet*>(dataSet);
    if (!s) return;
    initialiseFlag(s->solarRadiation, record_, SolveSolar);
    initialiseCoded(s->angleMeasuredFrom, record_, NorthAxis);
    initialiseFloat(s->angle, record_, NorthAngle);
    initialiseIndex(s->angleUnit, record_, AngleUnit);
    initialiseFloat(s->latitude, record_, Latitude);
    s->solarDay.initialise(record_.getInt32(DayOfYear));
    initialiseFloat(s->solarTime, record_, SolarTime);
    initialiseIndex(s->timeUnit, record_, SolarTimeUnit);
    // Any stored value other than 0 shows as true, while applySolarDataSet writes back only 0 or
    // 1.
    s->solarCalculationType.modelInitialiseValue(record_.getInt32(SolarCalculationType) != 0);
    initialiseFloat(s->solarIntensity, record_, SolarIntensity);
    initialiseIndex(s->powerAreaUnit, record_, SolarIntensityUnit);
    initialiseFloat(s->cloudiness, record_, Cloudiness);
    s->updateEnabledStates();
}

// Works like applyModelDataSet, but all fields share the single solar mark, so the change record
// says that something solar changed and not what.
void PRJModelData::applySolarDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                     qardata::ModelSetupDataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::SolarDataSet*>(newData);
    auto* o = dynamic_cast<qardata::SolarDataSet*>(oldData);
    if (!n || !o) return;
    bool any = applyFlag(n->solarRadiation, o->solarRadiation, record_, SolveSolar);
    any = applyCoded<unsigned>(n->angleMeasuredFrom, o->angleMeasuredFrom, record_, NorthAxis) || any;
    any = applyFloat(n->angle, o->angle, record_, NorthAngle) || any;
    any = applyIndex(n->angleUnit, o->angleUnit, record_, AngleUnit) || any;
    any = applyFloat(n->latitude, o->latitude, record_, Latitude) || any;
    any = applyInt(n->solarDay, o->solarDay, record_, DayOfYear) || any;
    any = applyFloat(n->solarTime, o->solarTime, record_, SolarTime) || any;
    bool given = false;
    // This property goes through its own calls instead of an apply helper, so the steps are
    // spelled out here. given is read only when the call reports a modified value.
    if (n->solarCalculationType.modelGetModifiedValue(&given)) {
        // The old sheet takes the previous value from the record, so this must come before the
        // record is overwritten. With 0 stored and true chosen, the old sheet gets false and the
        // record then gets 1; in the reverse order both would hold the new value.
        o->solarCalculationType.modelSetValue(record_.getInt32(SolarCalculationType) != 0);
        record_.setInt32(SolarCalculationType, given ? 1 : 0);
        any = true;
    }
    any = applyFloat(n->solarIntensity, o->solarIntensity, record_, SolarIntensity) || any;
    any = applyIndex(n->powerAreaUnit, o->powerAreaUnit, record_, SolarIntensityUnit) || any;
    any = applyFloat(n->cloudiness, o->cloudiness, record_, Cloudiness) || any;
    if (any && change) change->setSolarChanged();
    // A solar switch applied through the model sheet with the same change
    // record counts as well.
    if ((any || (change && change->solarChanged())) && n->getContext()) n->getContext()->modelDataChanged(record_);
    // Runs on each apply that passes the casts, even when no field changed.
    n->updateEnabledStates();
}

void PRJModelData::initialiseVisibilityDataSet(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::VisibilityDataSet*>(dataSet);
    if (!s) return;
    const std::uint32_t number = record_.getUInt32(VisibilityConcentration);
    unsigned offered = 0;
    // The sheet may not offer the stored concentration. Success alone is not enough: the code
    // handed back must also equal the stored number, or the sheet would show a different
    // concentration as the chosen one. If the record holds 7 and the sheet answers 3, the
    // selection is reset, and the record keeps its 7.
    if (s->selectedConcentration.selectValidCode(number, offered) && offered == number)
        s->selectedConcentration.initialise(number);
    else
        s->selectedConcentration.resetState();
    initialiseCoded(s->proportionalityConstantType, record_, ProportionalityType);
    initialiseFloat(s->proportionalityConstantValue, record_, UserProportionality);
    // The user's own value and the value in effect are separate fields with separate properties,
    // so the user's number survives while a predefined kind is selected. The extinction
    // coefficient below is kept in the same way.
    initialiseFloat(s->predefinedProportionalityConstantValue, record_, ProportionalityInEffect);
    initialiseCoded(s->specificExtinctionCoefficientType, record_, ExtinctionType);
    initialiseFloat(s->specificExtinctionCoefficientValue, record_, UserExtinction);
    initialiseFloat(s->predefinedSpecificExtinctionCoefficientValue, record_, ExtinctionInEffect);
    initialiseIndex(s->specificExtinctionCoeffUnit, record_, ExtinctionUnit);
    initialiseFloat(s->maximumVisibilityDistance, record_, MaxVisibilityDistance);
    initialiseIndex(s->lengthUnit, record_, VisibilityLengthUnit);
    s->updateEnabledStates();
}

void PRJModelData::applyVisibilityDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                          qardata::ModelSetupDataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::VisibilityDataSet*>(newData);
    auto* o = dynamic_cast<qardata::VisibilityDataSet*>(oldData);
    if (!n || !o) return;
    // Kinds, user values and units are all applied before anything is derived from them, so one
    // apply may change a kind and its user value together.
    bool any = applyIndex(n->selectedConcentration, o->selectedConcentration, record_, VisibilityConcentration);
    any = applyCoded(n->proportionalityConstantType, o->proportionalityConstantType, record_, ProportionalityType) ||
          any;
    any = applyFloat(n->proportionalityConstantValue, o->proportionalityConstantValue, record_, UserProportionality) ||
          any;
    any = applyCoded(n->specificExtinctionCoefficientType, o->specificExtinctionCoefficientType, record_,
                     ExtinctionType) ||
          any;
    any = applyFloat(n->specificExtinctionCoefficientValue, o->specificExtinctionCoefficientValue, record_,
                     UserExtinction) ||
          any;
    any = applyIndex(n->specificExtinctionCoeffUnit, o->specificExtinctionCoeffUnit, record_, ExtinctionUnit) || any;
    any = applyFloat(n->maximumVisibilityDistance, o->maximumVisibilityDistance, record_, MaxVisibilityDistance) ||
          any;
    any = applyIndex(n->lengthUnit, o->lengthUnit, record_, VisibilityLengthUnit) || any;
    if (any && change) change->setVisibilityChanged();
    // The values in effect always follow their kinds, edited or not.
    updateVisibilityValues();
    // Follows updateVisibilityValues so that the observer receives values in effect that match the
    // kinds. It is also told when nothing changed here but the change record already carries the
    // visibility mark.
    if ((any || (change && change->visibilityChanged())) && n->getContext())
        n->getContext()->modelDataChanged(record_);
}

// Derives each value in effect from its kind and, for kind 2, from the user's value. With
// extinction kind 2 and a user value of 5000, 5000 is in effect; going back to kind 1 puts 7600 in
// effect and leaves the 5000 stored for later. Any other kind leaves the value in effect as it
// was.
void PRJModelData::updateVisibilityValues() {
    const std::int32_t proportionality = record_.getInt32(ProportionalityType);
    // Also the bounds check for the table: only 0 and 1 are used as an index, so a negative or
    // larger kind from a stored record cannot read outside it.
    if (proportionality == 0 || proportionality == 1)
        record_.setFloat(ProportionalityInEffect, proportionalityConstants[proportionality]);
    else if (proportionality == userDefinedKind)
        record_.setFloat(ProportionalityInEffect, record_.getFloat(UserProportionality));
    const std::int32_t extinction = record_.getInt32(ExtinctionType);
    if (extinction == 0 || extinction == 1)
        record_.setFloat(ExtinctionInEffect, extinctionCoefficients[extinction]);
    else if (extinction == userDefinedKind)
        record_.setFloat(ExtinctionInEffect, record_.getFloat(UserExtinction));
}

void PRJModelData::initialiseConcentrationsDataSet(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::ConcentrationsDataSet*>(dataSet);
    if (!s) return;
    for (const auto& entry : entries_) s->setConcentration(*entry);
    // Set once the rows are in. The table is marked as set even if clearEntries has left no
    // entries to copy.
    s->getConcentrationsTable().setState(qardata::StateSet);
    s->updateRowStates();
}

// Reports through the list alone: neither a change record nor the observer is involved here, so
// the caller has to pass the changed records on. The list is appended to and not cleared first,
// unlike in getEntries, so records from an earlier call stay in it.
void PRJModelData::applyConcentrationsDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                              std::vector<ConcentrationRecord>& changed) {
    auto* n = dynamic_cast<qardata::ConcentrationsDataSet*>(newData);
    auto* o = dynamic_cast<qardata::ConcentrationsDataSet*>(oldData);
    if (!n || !o) return;
    for (const auto& entry : entries_) {
        if (!n->getConcentrationsTable().applyConcentration(*entry, o->getConcentrationsTable())) continue;
        ConcentrationRecord record;
        // Read after the row has been applied, so the record describes the entry as it now stands.
        changed.push_back(entry->getRecord(record));
    }
}
