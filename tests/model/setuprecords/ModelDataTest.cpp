/*
 * Covers the model-wide set-up record with its fifteen numbered concentrations, first alone and
 * then through the property sheets that edit it. A sheet test fills a new and an old sheet from
 * the same data, edits the new one and applies the pair; what differs ends up in the record, in
 * the change flags and in the log of calls. The solar and visibility fixtures extend the model
 * sheet fixture, so their sheets share its data, change record and log. Unit set-up depends on
 * state of the whole process, so its test resets that state around itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/setup/ConcentrationsDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "model/attributes/PRJFluidP.h"
#include "model/entity/QARVisitor.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/setup/PRJModelData.h"
#include "tests/datasets/setup/SetupHost.h"
#include "tests/model/setuprecords/RecordObservers.h"

namespace {

using qardata::ModelSetupDataChangeRecord;

// Counts the lines that begin with the given text. Searching backwards from position 0 can match
// only at position 0, so this is a prefix test, and leading blanks belong in the text.
int countLines(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) ++n;
    return n;
}

TEST(ModelData, ANewOneHasItsValuesAndFifteenEmptyConcentrations) {
    const PRJModelData data;
    EXPECT_EQ(data.record().getFloat(PRJModelData::SolarTime), 43200.0f);
    EXPECT_EQ(data.record().getInt32(PRJModelData::DayOfYear), 0);
    EXPECT_EQ(data.record().getInt32(PRJModelData::Dimensionality), 1);
    EXPECT_EQ(data.record().getFloat(PRJModelData::ExtinctionInEffect), 7600.0f);
    // The default record is not what a new object holds: its day is 1 where the object has 0, and
    // its solar time is 0 where the object has 43200. One cannot stand in for the other.
    EXPECT_EQ(PRJModelData::defaultRecord().getInt32(PRJModelData::DayOfYear), 1);
    EXPECT_EQ(PRJModelData::defaultRecord().getFloat(PRJModelData::SolarTime), 0.0f);
    // Deliberately the wrong size, to show that getEntries resizes the vector to fifteen and does
    // not just fill the two records given.
    std::vector<PRJModelData::ConcentrationRecord> records(2);
    data.getEntries(records);
    ASSERT_EQ(records.size(), 15u);
    for (std::uint32_t k = 0; k < 15; ++k) {
        EXPECT_EQ(records[k].getUInt32(0), k + 1);
        EXPECT_EQ(records[k].getUInt32(4), 0u);
        EXPECT_EQ(records[k].getUInt32(60), 0u);
    }
    std::ostringstream out;
    data.dump(out);
    EXPECT_EQ(countLines(out.str(), "   Solve Conc"), 15);
    // Positions in the dump count from 0, so 140 is position 14, the fifteenth concentration,
    // followed by its flag 0.
    EXPECT_NE(out.str().find("   Solve Conc140\n"), std::string::npos);  // position and flag run together
}

TEST(ModelData, QueriesReadTheirFields) {
    PRJModelData::Record r;
    // A value other than 0 and 1: it must not count as two-dimensional, whereas the 0 set further
    // down must.
    r.setInt32(PRJModelData::Dimensionality, 7);
    r.setInt32(PRJModelData::SteadyTransient, 2);
    r.setInt32(PRJModelData::JouleHeating, 1);
    r.setInt32(PRJModelData::SolutionType, 2);
    const PRJModelData data(r);
    EXPECT_FALSE(data.isTwoDimensional());
    EXPECT_FALSE(data.isTransient());
    EXPECT_TRUE(data.isJouleHeatingOn());
    EXPECT_EQ(data.getSolutionType(), 2);
    EXPECT_EQ(data.getConcentrationCount(), 15u);
    r.setInt32(PRJModelData::Dimensionality, 0);
    EXPECT_TRUE(PRJModelData(r).isTwoDimensional());
}

TEST(ModelData, ConcentrationsCountTheirFluidsAndRefuseUnknownNumbers) {
    PRJFluidP air, water;
    {
        // The inner scope destroys the model data while both fluids are still alive, so the use
        // count can be checked after the release. The fluids have to outlive the data that refers
        // to them.
        PRJModelData data;
        // The arguments are the number, the solve flag, the fluid and the reverse flag. The flags
        // come back at offsets 4 and 60 of the concentration's record.
        EXPECT_TRUE(data.setConcentration(3, 1, &air, 1));
        EXPECT_EQ(air.getUseCount(), 1);
        EXPECT_EQ(data.getConcentrationFluid(3), &air);
        PRJModelData::ConcentrationRecord r = data.getConcentrationRecord(3);
        EXPECT_EQ(r.getUInt32(4), 1u);
        EXPECT_EQ(r.getUInt32(60), 1u);
        // The record form moves the reference.
        r.setUInt32(4, 0);
        EXPECT_TRUE(data.setConcentration(r, &water));
        EXPECT_EQ(air.getUseCount(), 0);
        EXPECT_EQ(water.getUseCount(), 1);
        EXPECT_EQ(data.getConcentrationRecord(3).getUInt32(4), 0u);
        // The same fluid again keeps one use.
        EXPECT_TRUE(data.setConcentration(3, 1, &water, 0));
        EXPECT_EQ(water.getUseCount(), 1);

        // Valid numbers run from 1 to 15. These are the values just outside both ends and the
        // largest one, which would turn into -1 if it were read as signed.
        for (std::uint32_t bad : {0u, 16u, 0xFFFFFFFFu}) {
            EXPECT_FALSE(data.setConcentration(bad, 1, &air, 0));
            EXPECT_EQ(air.getUseCount(), 0);
            const PRJModelData::ConcentrationRecord none = data.getConcentrationRecord(bad);
            // A refused number still yields a record: it repeats the number asked for and has the
            // solve flag at 0, so a caller cannot tell from the number alone that the
            // concentration does not exist.
            EXPECT_EQ(none.getUInt32(0), bad);
            EXPECT_EQ(none.getUInt32(4), 0u);
            EXPECT_EQ(data.getConcentrationFluid(bad), nullptr);
            data.clearConcentrationFluid(bad);
        }
        data.clearConcentrationFluid(3);
        EXPECT_EQ(water.getUseCount(), 0);
        // Left in place so that the destructor has a use to give back; the check after the scope
        // depends on it.
        data.setConcentration(15, 1, &water, 0);
    }
    EXPECT_EQ(water.getUseCount(), 0);  // released with the model data
}

TEST(ModelData, AListOfFluidsFillsAtMostFifteenConcentrations) {
    std::vector<std::unique_ptr<PRJFluidP>> owned;
    std::vector<PRJFluidP*> fluids;
    // Two fluids more than there are concentrations. Fluid i goes to concentration i + 1, so index
    // 14 fills number 15 and index 15 must stay without a use.
    for (int i = 0; i < 17; ++i) {
        owned.push_back(std::make_unique<PRJFluidP>());
        fluids.push_back(owned.back().get());
    }
    // A gap in the list leaves concentration 2 without a fluid and does not move the later fluids
    // up.
    fluids[1] = nullptr;
    {
        PRJModelData data(PRJModelData::Record(), fluids);
        EXPECT_EQ(data.getConcentrationCount(), 15u);
        EXPECT_EQ(data.getConcentrationFluid(1), owned[0].get());
        EXPECT_EQ(data.getConcentrationFluid(2), nullptr);
        EXPECT_EQ(data.getConcentrationFluid(15), owned[14].get());
        EXPECT_EQ(owned[15]->getUseCount(), 0);
        EXPECT_EQ(owned[0]->getUseCount(), 1);
    }
    EXPECT_EQ(owned[0]->getUseCount(), 0);
}

TEST(ModelData, ClearedConcentrationsCanBeFilledAgain) {
    PRJFluidP air;
    PRJModelData data;
    data.setConcentration(1, 1, &air, 0);
    // Drops the entries themselves and not only their fluids: the count falls to 0, and reading
    // number 1 gives an empty record until fillConcentrations makes the fifteen again.
    data.clearEntries();
    EXPECT_EQ(air.getUseCount(), 0);
    EXPECT_EQ(data.getConcentrationCount(), 0u);
    EXPECT_EQ(data.getConcentrationRecord(1).getUInt32(4), 0u);
    data.fillConcentrations();
    EXPECT_EQ(data.getConcentrationCount(), 15u);
    EXPECT_EQ(data.getConcentrationRecord(15).getUInt32(0), 15u);
}

// Logs the walk as text, so that one list shows both which entries were visited and in what order.
struct ModelDataWalk : QARVisitor {
    std::vector<std::string> calls;
    void visit(PRJModelData*) override { calls.push_back("open"); }
    void visit(CountedRef* entry) override { calls.push_back(std::to_string(entry->getNumber())); }
    void endVisit(PRJModelData*) override { calls.push_back("close"); }
};

TEST(ModelData, AWalkSeesEachConcentrationInsideTheSection) {
    PRJModelData data;
    ModelDataWalk walk;
    static_cast<PRJEntity&>(data).accept(walk);
    // One opening call, fifteen concentrations and one closing call. The entries therefore sit at
    // indexes equal to their numbers, 1 to 15.
    ASSERT_EQ(walk.calls.size(), 17u);
    EXPECT_EQ(walk.calls.front(), "open");
    EXPECT_EQ(walk.calls[1], "1");
    EXPECT_EQ(walk.calls[15], "15");
    EXPECT_EQ(walk.calls.back(), "close");
}

TEST(ModelData, DumpNamesTheFluidOfAConcentration) {
    PRJFluidP air;
    air.setName("Air");
    PRJModelData data;
    data.setConcentration(2, 1, &air, 1);
    std::ostringstream out;
    data.dump(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind(" --------------------------------------------- \n ModelData \n   Solution type 0\n", 0), 0u);
    // Concentration 2 is position 1 in the dump, so with its flag set it prints as 11. The fluid
    // line stands between the two flags.
    EXPECT_NE(text.find("   Solve Conc11\n   Conc Fluid Air\n   Reverse Conc11\n"), std::string::npos);
    EXPECT_NE(text.find("   FaceTemperature 0\n --------------------------------------------- \n"), std::string::npos);
}

// Model sheets as the model set-up makes them, with a host that answers.
struct ModelSheets : SetupSheetTest {
    // The host and the log are declared ahead of the sheets that receive their addresses. Members
    // are built in order of declaration and destroyed in reverse, so both exist for as long as the
    // sheets do.
    SetupHost host;
    SetupCalls calls;
    qardata::ModelDataSet fresh{nullptr, &host, &calls};
    qardata::ModelDataSet old{nullptr, &host, &calls};
    ModelSetupDataChangeRecord change;
    PRJModelData data;

    // Gives both sheets the same starting values, so that later differences come from the test's
    // own edits. Fields set with setField must be in place before this call, or the sheets will
    // not show them.
    void fill() {
        data.initialiseModelDataSet(&fresh);
        data.initialiseModelDataSet(&old);
    }
    void apply() { data.applyModelDataSet(&fresh, &old, &change); }
    // Changes one field behind the sheets' back by copying the record, editing it and putting it
    // back whole. The log stays empty, so what a test finds there comes from applying a sheet.
    void setField(std::size_t offset, std::int32_t value) {
        PRJModelData::Record r = data.record();
        r.setInt32(offset, value);
        data.setData(r);
    }
};

TEST_F(ModelSheets, AnUnchangedSheetChangesNothingAndTellsNoOne) {
    fill();
    const PRJModelData::Record before = data.record();
    apply();
    EXPECT_TRUE(data.record() == before);
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_FALSE(change.anyChanged());
}

TEST_F(ModelSheets, StoredVariablesRaiseNoFlagButAreTold) {
    fill();
    fresh.storeMassFluxes.setValue(true);
    apply();
    EXPECT_EQ(data.record().getInt32(PRJModelData::StoreMassFlux), 1);
    EXPECT_EQ(calls.calls, std::vector<std::string>{"model"});
    EXPECT_EQ(calls.modelData.getInt32(PRJModelData::StoreMassFlux), 1);
    EXPECT_FALSE(change.anyChanged());
    // Starts as the opposite of the expected answer, so the check proves that the call wrote it.
    // After applying, the old sheet reports the value from before the change.
    bool previous = true;
    EXPECT_TRUE(old.storeMassFluxes.getModifiedValue(previous));
    EXPECT_FALSE(previous);
}

TEST_F(ModelSheets, SwitchingHeatFluxesOffSwitchesBnAndScOffToo) {
    setField(PRJModelData::StoreHeatFlux, 1);
    setField(PRJModelData::StoreGradT, 1);
    setField(PRJModelData::StoreBnAndSc, 1);
    fill();
    fresh.storeHeatFluxes.setValue(false);
    apply();
    EXPECT_EQ(data.record().getInt32(PRJModelData::StoreHeatFlux), 0);
    EXPECT_EQ(data.record().getInt32(PRJModelData::StoreBnAndSc), 0);
    // Only Bn and Sc follow the heat fluxes; the stored temperature gradient was on as well and
    // has to stay on.
    EXPECT_EQ(data.record().getInt32(PRJModelData::StoreGradT), 1);
    bool previous = false;
    EXPECT_TRUE(old.storeHeatFluxes.getModifiedValue(previous));
    EXPECT_TRUE(previous);
    previous = false;
    EXPECT_TRUE(old.storeBnAndSc.getModifiedValue(previous));
    EXPECT_TRUE(previous);
    EXPECT_EQ(calls.calls.size(), 1u);
}

TEST_F(ModelSheets, ChoicesRaiseTheirChangeFlags) {
    setField(PRJModelData::Dimensionality, 7);
    fill();
    EXPECT_EQ(fresh.typeOfDimensionality.getStoredValue(), 1u);  // 3Dimensional
    // The sheet already shows 1 for the record's odd 7. Setting it again still counts as a choice,
    // so the record goes from 7 to 1 and the dimensionality flag is raised.
    fresh.typeOfDimensionality.setValue(1);                     // touched, not changed
    fresh.typeOfRadiation.setValue(2);
    fresh.jouleHeating.setValue(1);
    fresh.calculate.setValue(true);
    apply();
    EXPECT_EQ(data.record().getInt32(PRJModelData::Dimensionality), 1);
    EXPECT_EQ(data.record().getInt32(PRJModelData::Radiation), 2);
    EXPECT_EQ(data.record().getInt32(PRJModelData::JouleHeating), 1);
    EXPECT_TRUE(change.dimensionalityChanged());
    EXPECT_TRUE(change.radiationTypeChanged());
    EXPECT_TRUE(change.jouleHeatingChanged());
    EXPECT_TRUE(change.jouleHeatingToggled());
    EXPECT_TRUE(change.calculateSubGroupsChanged());
    EXPECT_FALSE(change.solutionTypeChanged());
    EXPECT_FALSE(change.transientChanged());
    // Four different edits are applied in one go and reported once, not once per field.
    EXPECT_EQ(calls.calls.size(), 1u);
}

TEST_F(ModelSheets, SheetsOfAnotherKindAreLeftAlone) {
    qardata::SolarDataSet solar(&calls);
    const PRJModelData::Record before = data.record();
    // Each call here gets a sheet of another kind or a null one. Applying needs both the new and
    // the old sheet, so even a right new sheet is ignored when the old one is null.
    data.applyModelDataSet(&solar, &old, &change);
    data.applyModelDataSet(&fresh, nullptr, &change);
    data.initialiseModelDataSet(&solar);
    data.applySolarDataSet(&fresh, &old, &change);
    data.applyVisibilityDataSet(&fresh, &old, &change);
    data.initialiseVisibilityDataSet(nullptr);
    std::vector<PRJModelData::ConcentrationRecord> changed;
    data.applyConcentrationsDataSet(&fresh, &old, changed);
    EXPECT_TRUE(data.record() == before);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(calls.calls.empty());
}

struct SolarSheets : ModelSheets {
    qardata::SolarDataSet newSolar{&calls};
    qardata::SolarDataSet oldSolar{&calls};
    void fillSolar() {
        data.initialiseSolarDataSet(&newSolar);
        data.initialiseSolarDataSet(&oldSolar);
    }
};

TEST_F(SolarSheets, AnUnknownNorthAxisShowsXAndIsWrittenBackAsOne) {
    // The record numbers the axes from 1 while the sheet's choices start at 0, so X is choice 0
    // but is stored as 1. A stored 0 matches no axis and is shown as X; once that choice is
    // touched, the record receives 1.
    setField(PRJModelData::NorthAxis, 0);
    fillSolar();
    EXPECT_EQ(newSolar.angleMeasuredFrom.getStoredValue(), 0u);
    newSolar.angleMeasuredFrom.setValue(0);
    data.applySolarDataSet(&newSolar, &oldSolar, &change);
    EXPECT_EQ(data.record().getInt32(PRJModelData::NorthAxis), 1);
    EXPECT_TRUE(change.solarChanged());
    EXPECT_EQ(calls.calls, std::vector<std::string>{"model"});
}

TEST_F(SolarSheets, TheSolarTimeUnitIsShownButNeverTaken) {
    // The unit travels one way only: 2 shows up in the sheet, but choosing 1 there leaves the
    // record as it was and calls no one.
    setField(PRJModelData::SolarTimeUnit, 2);
    fillSolar();
    EXPECT_EQ(newSolar.timeUnit.getStoredValue(), 2u);
    newSolar.timeUnit.setValue(1);
    const PRJModelData::Record before = data.record();
    data.applySolarDataSet(&newSolar, &oldSolar, &change);
    EXPECT_TRUE(data.record() == before);
    EXPECT_TRUE(calls.calls.empty());
}

TEST_F(SolarSheets, ASolarSwitchOfTheModelSheetIsToldByTheSolarSheetToo) {
    fill();
    fillSolar();
    fresh.solarRadiation.setValue(true);
    apply();
    // Nothing was edited in the solar sheets, so the second call stems from the solar switch that
    // the model sheet has just applied. The model sheet has to go first for this to happen.
    data.applySolarDataSet(&newSolar, &oldSolar, &change);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"model", "model"}));
}

TEST_F(SolarSheets, DayTimeAndIntensityChoiceReachTheRecord) {
    fillSolar();
    EXPECT_EQ(newSolar.solarCalculationType.getStoredValue(), 1u);  // field 0: from the cloudiness
    newSolar.solarDay.setValue(172);
    newSolar.solarTime.setValue(36000.0);
    // Record and sheet hold this choice the opposite way round: field 0 is shown as choice 1, and
    // choice 0 is stored as 1.
    newSolar.solarCalculationType.setValue(0);
    data.applySolarDataSet(&newSolar, &oldSolar, &change);
    EXPECT_EQ(data.record().getInt32(PRJModelData::DayOfYear), 172);
    EXPECT_EQ(data.record().getFloat(PRJModelData::SolarTime), 36000.0f);
    EXPECT_EQ(data.record().getInt32(PRJModelData::SolarCalculationType), 1);
}

struct VisibilitySheets : ModelSheets {
    qardata::VisibilityDataSet newSheet{&calls, &host};
    qardata::VisibilityDataSet oldSheet{&calls, &host};
    void fillVisibility() {
        data.initialiseVisibilityDataSet(&newSheet);
        data.initialiseVisibilityDataSet(&oldSheet);
    }
};

TEST_F(VisibilitySheets, AnUnchangedSheetStillBringsTheValuesInEffectInLine) {
    // Only the type changes here, so the coefficient in effect is still the 7600 of a new object.
    // Applying works it out again from the type, giving 4300, and does so without a flag or a call
    // because the user changed nothing.
    setField(PRJModelData::ExtinctionType, 0);
    fillVisibility();
    data.applyVisibilityDataSet(&newSheet, &oldSheet, &change);
    EXPECT_EQ(data.record().getFloat(PRJModelData::ExtinctionInEffect), 4300.0f);
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_FALSE(change.visibilityChanged());
}

TEST_F(VisibilitySheets, AUserDefinedConstantIsTheOneInEffect) {
    fillVisibility();
    // Choice 2 takes the user's own number, so the 2.5 entered below becomes the constant in
    // effect.
    newSheet.proportionalityConstantType.setValue(2);
    newSheet.proportionalityConstantValue.setValue(2.5);
    data.applyVisibilityDataSet(&newSheet, &oldSheet, &change);
    EXPECT_EQ(data.record().getFloat(PRJModelData::ProportionalityInEffect), 2.5f);
    EXPECT_EQ(data.record().getInt32(PRJModelData::ProportionalityType), 2);
    EXPECT_TRUE(change.visibilityChanged());
    EXPECT_EQ(calls.calls, std::vector<std::string>{"model"});
}

TEST_F(VisibilitySheets, AConcentrationTheHostNoLongerOffersIsNotShown) {
    host.available = true;
    host.concentrations = {8, 9};  // the first two concentrations
    setField(PRJModelData::VisibilityConcentration, 1);
    fillVisibility();
    EXPECT_EQ(newSheet.selectedConcentration.getState(), qardata::StateSet);
    EXPECT_EQ(newSheet.selectedConcentration.getSelectedCode(), 1u);
    // The 9 is a concentration number, whereas the host's list holds variable numbers, where 8 and
    // 9 stand for concentrations 1 and 2. Mixing up the two would make this one look available.
    setField(PRJModelData::VisibilityConcentration, 9);
    // A new sheet is needed because the first one already holds a selection, which could hide a
    // missing one.
    qardata::VisibilityDataSet other(&calls, &host);
    data.initialiseVisibilityDataSet(&other);
    EXPECT_EQ(other.selectedConcentration.getState(), qardata::StateUnset);
}

TEST(ModelDataConcentrations, TheSheetShowsEachConcentrationAndReturnsTheChangedOnes) {
    SetupHost host;
    PRJFluidP air;
    PRJModelData data;
    data.setConcentration(2, 1, &air, 0);
    qardata::ConcentrationsDataSet fresh(&host), old(&host);
    data.initialiseConcentrationsDataSet(&fresh);
    data.initialiseConcentrationsDataSet(&old);
    EXPECT_EQ(fresh.getConcentrationsTable().getState(), qardata::StateSet);
    ASSERT_NE(fresh.getConcentrationsTable().getActiveCell(1), nullptr);
    EXPECT_TRUE(fresh.getConcentrationsTable().getActiveCell(1)->getStoredValue());
    // Cells count from 0, so cell 4 is concentration 5, just as cell 1 above is concentration 2.
    // Only the concentration whose cell differs between the sheets is returned, and the fluid of
    // concentration 2 keeps its single use.
    fresh.getConcentrationsTable().getActiveCell(4)->setValue(true);
    std::vector<PRJModelData::ConcentrationRecord> changed;
    data.applyConcentrationsDataSet(&fresh, &old, changed);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].getUInt32(0), 5u);
    EXPECT_EQ(data.getConcentrationRecord(5).getUInt32(4), 1u);
    EXPECT_EQ(air.getUseCount(), 1);
}

TEST(ModelDataUnits, OnlyTheFirstSetUpOfTheProcessTakesEffect) {
    // Whether units were already set up is remembered for the process, not per object. Resetting
    // here and at the end keeps the result independent of the order in which tests run.
    qarcore::testing::resetModelDataUnitSetup();
    std::int32_t units[69] = {};
    units[0] = 3;
    units[64] = 5;
    PRJModelData data;
    data.setupUnits(units);
    EXPECT_EQ(data.record().getInt32(44), 3);
    // The entry at index 64 goes to two fields, at offsets 56 and 64, while index 0 goes to offset
    // 44.
    EXPECT_EQ(data.record().getInt32(56), 5);
    EXPECT_EQ(data.record().getInt32(64), 5);
    units[0] = 7;
    data.setupUnits(units);
    data.setupUnits(nullptr);
    EXPECT_EQ(data.record().getInt32(44), 3);
    qarcore::testing::resetModelDataUnitSetup();
    // After a reset a null array counts as the first set-up. It does not leave the fields alone:
    // offset 44 goes from 3 to 0.
    data.setupUnits(nullptr);
    EXPECT_EQ(data.record().getInt32(44), 0);
    qarcore::testing::resetModelDataUnitSetup();
}

}  // namespace

namespace {

TEST_F(VisibilitySheets, CodesOutsideTheTablesShowTheFallBackChoice) {
    // The value 9 lies outside the tables for these five fields, so filling a sheet has to pick a
    // choice it can show.
    for (std::size_t offset : {PRJModelData::SolutionType, PRJModelData::Radiation, PRJModelData::ProportionalityType,
                               PRJModelData::ExtinctionType, PRJModelData::NorthAxis})
        setField(offset, 9);
    PRJModelData::Record r = data.record();
    // Numbers that are not finite are put in as well, so filling the sheets has to cope with them
    // along with the unknown codes.
    r.setFloat(PRJModelData::NorthAngle, std::numeric_limits<float>::quiet_NaN());
    r.setFloat(PRJModelData::MaxVisibilityDistance, std::numeric_limits<float>::infinity());
    data.setData(r);
    fill();
    fillVisibility();
    qardata::SolarDataSet solar(&calls);
    data.initialiseSolarDataSet(&solar);
    EXPECT_EQ(fresh.typeOfSolution.getStoredValue(), 0u);
    EXPECT_EQ(fresh.typeOfRadiation.getStoredValue(), 0u);
    EXPECT_EQ(newSheet.proportionalityConstantType.getStoredValue(), 0u);
    // The extinction type falls back to choice 1, unlike the others, which fall back to 0.
    EXPECT_EQ(newSheet.specificExtinctionCoefficientType.getStoredValue(), 1u);
    EXPECT_EQ(solar.angleMeasuredFrom.getStoredValue(), 0u);
    // Kinds that name no predefined value leave the values in effect alone.
    data.applyVisibilityDataSet(&newSheet, &oldSheet, &change);
    EXPECT_EQ(data.record().getFloat(PRJModelData::ExtinctionInEffect), 7600.0f);
    EXPECT_EQ(data.record().getFloat(PRJModelData::ProportionalityInEffect), 8.0f);
}

}  // namespace
