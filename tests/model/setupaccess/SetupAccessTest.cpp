/*
 * Checks the getters and setters of a project's setup records, together with the flags, status
 * codes and observer calls that go with them. The usual path is to read the current record, change
 * one field, write it back and see which flags moved. Some setters compare the new record with the
 * stored one and others mark a change on every call, so the starting record matters. Flags stay
 * set until cleared, which is why tests reset them between steps before they look again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/entity/ProductFeature.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "SetupAccessSupport.h"

using ::testing::_;

namespace {

// A model data record with the solar load on and the sun well above the
// horizon at noon of midsummer.
PRJModelData::Record sunnyRecord(const Project& project) {
    PRJModelData::Record r;
    // The other fields come from the project itself, so that only the solar ones can make a
    // difference.
    project.getModelData(r);
    r.setInt32(PRJModelData::SolveSolar, 1);
    r.setFloat(PRJModelData::Latitude, 50.0f);
    // Day 172 is 21 June in a common year, and 43200 seconds are twelve hours. At latitude 50 the
    // sun then stands about 90 - 50 + 23.4 = 63 degrees high.
    r.setInt32(PRJModelData::DayOfYear, 172);
    r.setFloat(PRJModelData::SolarTime, 43200.0f);
    r.setFloat(PRJModelData::SolarIntensity, 800.0f);
    return r;
}

}  // namespace

TEST(SetupAccessTest, ModelDataStoreFlagsSetNoChangeFlag) {
    Project project(0xFFFFFFFFu);
    MockObserver observer;
    project.setChangeObserver(&observer);
    // The observer is told of the change even though none of the project's flags is set by it.
    EXPECT_CALL(observer, modelSetupChanged()).Times(1);
    PRJModelData::Record r;
    project.getModelData(r);
    r.setInt32(PRJModelData::StoreMassFlux, 1);
    project.setModelData(r);
    EXPECT_EQ(project.getEditFlag(), 0);
    EXPECT_EQ(project.getChangeFlagA(), 0);
    EXPECT_EQ(project.isGeometryModified(), 0);
    PRJModelData::Record back;
    EXPECT_EQ(project.getModelData(back).getInt32(PRJModelData::StoreMassFlux), 1);
}

TEST(SetupAccessTest, DimensionalityOrSteadinessSetChangeFlagA) {
    for (std::size_t field : {static_cast<std::size_t>(PRJModelData::Dimensionality),
                              static_cast<std::size_t>(PRJModelData::SteadyTransient)}) {
        Project project(0xFFFFFFFFu);
        PRJModelData::Record r;
        project.getModelData(r);
        // Turning 0 into 1 and anything else into 0 gives a real change whatever the field's
        // default is.
        r.setInt32(field, r.getInt32(field) == 0 ? 1 : 0);
        project.setModelData(r);
        EXPECT_EQ(project.getChangeFlagA(), 1) << field;
    }
}

TEST(SetupAccessTest, SolarHeatingIsAffectedOnlyByChangedSolarInputs) {
    Project project(0xFFFFFFFFu);
    const PRJModelData::Record sunny = sunnyRecord(project);
    // The first call switches the solar load on and may set the flag itself. It is cleared so that
    // the second call, with an identical record, shows that no difference means no geometry
    // change.
    project.setModelData(sunny);
    project.setChangeFlagB(0);
    project.setModelData(sunny);
    EXPECT_EQ(project.isGeometryModified(), 0);

    PRJModelData::Record moved = sunny;
    // At latitude 10 the midsummer sun is still high at noon, so what counts here is its changed
    // direction, not a sunset.
    moved.setFloat(PRJModelData::Latitude, 10.0f);
    project.setModelData(moved);
    EXPECT_EQ(project.isGeometryModified(), 1);

    project.setChangeFlagB(0);
    PRJModelData::Record brighter = moved;
    brighter.setFloat(PRJModelData::SolarIntensity, 900.0f);
    project.setModelData(brighter);
    EXPECT_EQ(project.isGeometryModified(), 1);

    // From below the horizon (midnight) to above it.
    project.setChangeFlagB(0);
    PRJModelData::Record night = brighter;
    night.setFloat(PRJModelData::SolarTime, 0.0f);
    project.setModelData(night);
    // Going to night may have set the flag already; without this reset the last check would prove
    // nothing about the way back to day.
    project.setChangeFlagB(0);
    project.setModelData(brighter);
    EXPECT_EQ(project.isGeometryModified(), 1);
}

TEST(SetupAccessTest, CloudinessCountsOnlyWhenTheModelComputesTheIntensity) {
    struct Row {
        std::int32_t intensityGiven;
        bool affected;
    };
    // With 0 the intensity is computed and the cloudiness enters into it. With 1 the given 800 is
    // used, so a cloudiness of 0.5 changes nothing that heats the model.
    for (const Row r : {Row{0, true}, Row{1, false}}) {
        Project project(0xFFFFFFFFu);
        PRJModelData::Record sunny = sunnyRecord(project);
        sunny.setInt32(PRJModelData::SolarCalculationType, r.intensityGiven);
        project.setModelData(sunny);
        project.setChangeFlagB(0);
        sunny.setFloat(PRJModelData::Cloudiness, 0.5f);
        project.setModelData(sunny);
        EXPECT_EQ(project.isGeometryModified() != 0, r.affected) << r.intensityGiven;
    }
}

TEST(SetupAccessTest, SettersKeepTheirBookkeeping) {
    Project project(0xFFFFFFFFu);
    MockObserver observer;
    project.setChangeObserver(&observer);
    // The counts cover all the setter calls in this test taken together, so adding or dropping one
    // below may change them.
    EXPECT_CALL(observer, modelSetupChanged()).Times(2);
    EXPECT_CALL(observer, transientSetupChanged(1)).Times(1);
    EXPECT_CALL(observer, solverControlChanged()).Times(1);

    PRJTransientControl::Record transient;
    // The record goes back just as it was read, and the flags are set all the same: this setter
    // does not compare.
    project.setTransientControl(project.getTransientControl(transient));
    EXPECT_EQ(project.getChangeFlagA(), 1);
    EXPECT_EQ(project.getEditFlag(), 1);

    PRJGravity::Record gravity;
    project.getGravity(gravity).setInt32(0, 2);
    project.setGravity(gravity);
    EXPECT_EQ(project.isGeometryModified(), 1);
    EXPECT_EQ(project.getPRJGravity()->record().getInt32(0), 2);

    PRJTurbulence::Record turbulence;
    project.setTurbulence(project.getTurbulence(turbulence));
    PRJOverallControl::Record overall;
    project.setOverallControl(project.getOverallControl(overall));
    // Without a domain fluid the solved variables stay as they were.
    EXPECT_EQ(project.getStatusCode(), 4);

    PRJEMModelData::Record em;
    // The transient setter above left this flag at 1, so it has to be cleared for the check of the
    // electromagnetic setter to mean anything.
    project.setChangeFlagA(0);
    project.setEMModelData(project.getEMModelData(em));
    EXPECT_EQ(project.getChangeFlagA(), 1);
}

TEST(SetupAccessTest, GridSmoothingMaskSelectsTheRecords) {
    Project project(0xFFFFFFFFu);
    MockObserver observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, gridSmoothingChanged()).Times(3);

    PRJGridSmooth::Record r;
    project.getGridSmooth(r, 1);
    // The record was read with mask 1 but is written with mask 0, which reaches the record of mask
    // 2 as well. Each record keeps its own mask: the second reads back 2, not the 0 that was
    // passed in.
    r.setInt32(PRJGridSmooth::ProductMask, 0);
    r.setInt32(PRJGridSmooth::SmoothingOn, 0);
    project.setGridSmooth(r);
    PRJGridSmooth::Record em;
    project.getGridSmooth(em, 2);
    EXPECT_EQ(em.getInt32(PRJGridSmooth::ProductMask), 2);
    EXPECT_EQ(em.getInt32(PRJGridSmooth::SmoothingOn), 0);
    EXPECT_EQ(project.getEMGridSmooth()->getStatus(), 2u);
    PRJGridSmooth::Record thermal;
    EXPECT_EQ(project.getGridSmooth(thermal, 1).getInt32(PRJGridSmooth::ProductMask), 1);

    // A record read with mask 2 and written back stays with its record.
    em.setInt32(PRJGridSmooth::SmoothingOn, 1);
    project.setGridSmooth(em);
    EXPECT_EQ(project.getGridSmooth(thermal, 1).getInt32(PRJGridSmooth::SmoothingOn), 0);
    EXPECT_EQ(project.getGridSmooth(em, 2).getInt32(PRJGridSmooth::SmoothingOn), 1);

    // A mask with neither bit changes nothing, but the observer hears of it
    // and the host is warned.
    MessageLog log;
    PRJGridSmooth::Record odd = em;
    odd.setInt32(PRJGridSmooth::ProductMask, 4);
    // Neither record holds a 7, so a stray write would show in the checks below.
    odd.setInt32(PRJGridSmooth::SmoothingOn, 7);
    project.setGridSmooth(odd);
    EXPECT_EQ(project.getGridSmooth(thermal, 1).getInt32(PRJGridSmooth::SmoothingOn), 0);
    EXPECT_EQ(project.getGridSmooth(em, 2).getInt32(PRJGridSmooth::SmoothingOn), 1);
    EXPECT_EQ(log.levels, std::vector<int>{2});
    // Asking with mask 0 gives the same object as asking with the product's own analysis mask.
    EXPECT_EQ(project.getGridSmoothFor(0), project.getGridSmoothFor(
                  static_cast<std::int32_t>(getProductFeatureMasks().analysis)));
}

TEST(SetupAccessTest, GlobalSettingsTakeOnlyTransientsTheProjectHolds) {
    Project project(0xFFFFFFFFu);
    PRJGlobalSettings::Record r;
    project.getGlobalSettings(r);
    // These are the places of two transient references. The project has no transient of index
    // 12345, so both must be dropped, while the pressure in the same record is still taken.
    for (std::size_t at : {88u, 140u}) r.setUInt32(at, 12345);
    r.setFloat(PRJGlobalSettings::Pressure, 90000.0f);
    project.setGlobalSettings(r);
    std::vector<PRJProperty*> transients;
    project.getPRJGlobalSettings()->getEntries(transients);
    EXPECT_TRUE(transients.empty());
    PRJGlobalSettings::Record back;
    EXPECT_FLOAT_EQ(project.getGlobalSettings(back).getFloat(PRJGlobalSettings::Pressure), 90000.0f);
}

TEST(SetupAccessTest, DomainRecordAndTheReservedObject) {
    // Built with 0 the project has no domain, and reading the record reports that with 0 and
    // status 22 instead of making one.
    Project empty(0u);
    PRJTransfObjRecord record;
    EXPECT_EQ(empty.getDomainRecord(record), 0);
    EXPECT_EQ(empty.getStatusCode(), 22);

    Project project(0xFFFFFFFFu);
    ASSERT_EQ(project.getDomainRecord(record), 1);
    PRJTransfObj* domain = project.getDomain();
    unsigned char serial[16];
    record.getSerialBytes(0, serial);
    qarserial exchange;
    domain->getSerial(exchange);
    // The record's serial is in exchange order, the same order in which getSerial fills its
    // argument, so the bytes compare directly.
    EXPECT_EQ(std::memcmp(serial, &exchange, 16), 0);
    // Reading made no second domain.
    EXPECT_EQ(project.getPRJGeometricModel()->getSystemAssembly()->getChildCount(), 1u);

    EXPECT_EQ(project.getReservedRecord(record), 0);
    EXPECT_EQ(project.getStatusCode(), 22);
    EXPECT_EQ(project.setReservedRecord(record), 0);
    // The edit is marked although the call itself returned 0.
    EXPECT_EQ(project.getEditFlag(), 1);
}

TEST(SetupAccessTest, ElectromagneticDomainWords) {
    Project project(0xFFFFFFFFu);
    // Filled with 9 so that the zeros read back must have been written by the call, not left over.
    std::int32_t words[5] = {9, 9, 9, 9, 9};
    project.getEMDomainWords(words);
    EXPECT_EQ(std::vector<std::int32_t>(words, words + 5), std::vector<std::int32_t>(5, 0));
    const std::int32_t set[5] = {2, 3, 4, 5, 6};
    project.setEMDomainWords(set);
    EXPECT_EQ(project.getEditFlag(), 0);  // no domain of that mask

    // Asking for the domain of mask 2 creates it, and from then on the words are real: they read
    // 2, 0, 1, 0, 0 until the same set as above is repeated and now takes hold.
    project.getPRJGeometricModel()->getDomain(2);
    project.getEMDomainWords(words);
    EXPECT_EQ(std::vector<std::int32_t>(words, words + 5), (std::vector<std::int32_t>{2, 0, 1, 0, 0}));
    project.setEMDomainWords(set);
    EXPECT_EQ(project.getEditFlag(), 1);
    project.getEMDomainWords(words);
    EXPECT_EQ(std::vector<std::int32_t>(words, words + 5), (std::vector<std::int32_t>{2, 3, 4, 5, 6}));
}

TEST_F(SolvingProject, ConcentrationsFindTheirFluidAndRefuseUnknownNumbers) {
    PRJModelData::ConcentrationRecord r;
    // The concentration's number is at 0, another word at 4 and the fluid's serial, in exchange
    // order, at 8 to 23.
    r.setUInt32(0, 3);
    r.setUInt32(4, 1);
    const qarserial exchange = exchangeSerialOf(*fluid);
    std::memcpy(r.data() + 8, &exchange, 16);
    EXPECT_TRUE(project.setConcentration(r));
    EXPECT_EQ(project.getPRJModelData()->getConcentrationFluid(3), fluid);
    EXPECT_EQ(project.getEditFlag(), 1);  // the refresh of the solved variables marks the edit
    EXPECT_EQ(project.getConcentrationRecord(3).getUInt32(4), 1u);

    // Numbers run from 1 to 15, matching the 15 records returned below. 0 and 16 lie just outside,
    // and 0xFFFFFFFF would be -1 if it were read as signed.
    for (std::uint32_t number : {0u, 16u, 0xFFFFFFFFu}) {
        PRJModelData::ConcentrationRecord bad = r;
        bad.setUInt32(0, number);
        EXPECT_FALSE(project.setConcentration(bad)) << number;
    }
    std::vector<PRJModelData::ConcentrationRecord> all;
    project.getConcentrations(all);
    EXPECT_EQ(all.size(), 15u);
    r.setUInt32(4, 0);
    // A zero serial names no fluid, and writing it takes the fluid away from concentration 3
    // again.
    std::memset(r.data() + 8, 0, 16);
    project.setConcentrations({r});
    EXPECT_EQ(project.getPRJModelData()->getConcentrationFluid(3), nullptr);
}
