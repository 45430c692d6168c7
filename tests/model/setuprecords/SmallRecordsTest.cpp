/*
 * Checks how gravity, turbulence and global settings move between their records, their property
 * sheets and the host's observer. Plain tests pass a record through a constructor or setData and
 * read back derived values, dumps or use counts. Sheet tests fill a fresh and an old sheet from
 * the same object, edit the fresh one and apply the pair, then look at the record, the observer's
 * calls, the change flags and the old sheet. Both sheets are filled before the edit, so that the
 * edit is the only difference between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/setup/GlobalDataSet.h"
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/TurbulenceDataSet.h"
#include "model/attributes/PRJTransientP.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/setup/PRJGlobalSettings.h"
#include "model/setup/PRJGravity.h"
#include "model/setup/PRJTurbulence.h"
#include "properties/enums/CodedEnum.h"
#include "tests/datasets/setup/SetupHost.h"
#include "tests/model/setuprecords/RecordObservers.h"

namespace {

using qardata::ModelSetupDataChangeRecord;

PRJGravity::Record gravityRecord(int option, int axis, float x, float y, float z, int given = 0, float g = 9.81f) {
    PRJGravity::Record r;
    r.setInt32(PRJGravity::Option, option);
    r.setInt32(PRJGravity::Axis, axis);
    r.setFloat(PRJGravity::DirectionX, x);
    r.setFloat(PRJGravity::DirectionY, y);
    r.setFloat(PRJGravity::DirectionZ, z);
    r.setInt32(PRJGravity::GivenG, given);
    r.setFloat(PRJGravity::G, g);
    return r;
}

// The margin of 1e-12 asks for double precision: a component worked out in float, such as 0.6f, is
// off by about 2e-8 and would fail.
void expectDirection(const CGVector& v, double x, double y, double z) {
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
    EXPECT_NEAR(v.z, z, 1e-12);
}

// Option 2 normalises the input: (3, 4, 0) has length 5 and gives (0.6, 0.8, 0). A zero vector, or
// one with a NaN in it, gives (0, 0, 0). Options 0 and 7 ignore the vector (1, 0, 0) they carry
// and give (0, -1, 0). Option 1 reads the axis code, 0 for +x and 5 for -z.
TEST(Gravity, DirectionFollowsTheOption) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        PRJGravity::Record record;
        double x, y, z;
    } cases[] = {
        {gravityRecord(1, 0, 0, 0, 0), 1, 0, 0},   {gravityRecord(1, 5, 0, 0, 0), 0, 0, -1},
        {gravityRecord(2, 0, 3, 4, 0), 0.6, 0.8, 0}, {gravityRecord(2, 0, 0, 0, 0), 0, 0, 0},
        {gravityRecord(0, 0, 1, 0, 0), 0, -1, 0},  {gravityRecord(7, 0, 1, 0, 0), 0, -1, 0},
        {gravityRecord(2, 0, nan, 1, 0), 0, 0, 0},
    };
    for (const Case& c : cases) expectDirection(PRJGravity(c.record).getDirection(), c.x, c.y, c.z);
}

// One object is used throughout because the rule concerns its state: axis 4 sets (0, 0, 1), and
// the codes 6, -1 and 1000 must then leave that direction alone.
TEST(Gravity, AnAxisOutsideTheSixKeepsTheDirectionItHad) {
    PRJGravity g;
    g.setData(gravityRecord(1, 4, 0, 0, 0));
    expectDirection(g.getDirection(), 0, 0, 1);
    for (int axis : {6, -1, 1000}) {
        g.setData(gravityRecord(1, axis, 0, 0, 0));
        expectDirection(g.getDirection(), 0, 0, 1);
    }
}

// The given flag decides in setData: with 0 the 5.0 in the record is replaced by 9.81, with 1 it
// stays.
TEST(Gravity, SetDataUsesTheStandardValueUnlessGIsGiven) {
    PRJGravity g;
    g.setData(gravityRecord(1, 3, 0, -1, 0, 0, 5.0f));
    EXPECT_EQ(g.record().getFloat(PRJGravity::G), 9.81f);
    g.setData(gravityRecord(1, 3, 0, -1, 0, 1, 5.0f));
    EXPECT_EQ(g.record().getFloat(PRJGravity::G), 5.0f);
    // The record constructor keeps the record as it is.
    EXPECT_EQ(PRJGravity(gravityRecord(1, 3, 0, -1, 0, 0, 5.0f)).record().getFloat(PRJGravity::G), 5.0f);
}

TEST(Gravity, DumpLeavesScientificNotationOnTheStream) {
    PRJGravity g(gravityRecord(2, 0, 3, 4, 0));
    std::ostringstream out;
    g.dump(out);
    EXPECT_NE(out.str().find(" Input Gravity direction (angled)(  3.000000e+00,4.000000e+00,0.000000e+00)\n"),
              std::string::npos);
    EXPECT_NE(out.str().find(" g value 9.810000e+00\n"), std::string::npos);
    EXPECT_NE(out.str().find("]\n\n --------------------------------------------- \n"), std::string::npos);
    std::ostringstream after;
    // copyfmt carries the format flags and precision to a new stream, so 0.5 prints as
    // 5.000000e-01 only if dump left scientific notation set. Numbers printed to the same stream
    // after a dump take that format too.
    after.copyfmt(out);
    after << 0.5;
    EXPECT_EQ(after.str(), "5.000000e-01");

    std::ostringstream off;
    PRJGravity(gravityRecord(0, 0, 0, 0, 0)).dump(off);
    EXPECT_EQ(off.str().find(" g value"), std::string::npos);
}

// The observer is declared before the sheets that take its address: members are built in this
// order and destroyed in reverse, so it outlives them.
struct GravitySheets : SetupSheetTest {
    SetupCalls calls;
    qardata::GravityDataSet fresh{nullptr, &calls};
    qardata::GravityDataSet old{nullptr, &calls};
    ModelSetupDataChangeRecord change;
    PRJGravity gravity;
    void fill() {
        gravity.initialiseDataSet(&fresh);
        gravity.initialiseDataSet(&old);
    }
};

TEST_F(GravitySheets, AGivenValueIsTakenAsItStands) {
    fill();
    fresh.gravityG.setValue(5.0);
    gravity.applyDataSet(&fresh, &old, &change);
    EXPECT_EQ(gravity.record().getFloat(PRJGravity::G), 5.0f);  // automatic, and still not replaced
    EXPECT_TRUE(change.gravityChanged());
    EXPECT_EQ(calls.calls, std::vector<std::string>{"gravity"});
}

TEST_F(GravitySheets, DisablingTheDirectionStoresAxisZero) {
    fill();
    // The seventh index stands for no direction; the host cannot pick it
    // from the list, only a sheet can carry it.
    fresh.gravityDirection.setModifiedValue(6);
    gravity.applyDataSet(&fresh, &old, &change);
    // Index 6 is stored as axis 0, which is also the code for +x, so the direction becomes (1, 0,
    // 0) and not a zero vector.
    EXPECT_EQ(gravity.record().getInt32(PRJGravity::Axis), 0);
    expectDirection(gravity.getDirection(), 1, 0, 0);
}

TEST_F(GravitySheets, AnAngledSheetDerivesTheDirection) {
    fill();
    fresh.gravityType.setValue(2);
    fresh.direction.getMember(0)->setValue(3.0);
    fresh.direction.getMember(1)->setValue(4.0);
    gravity.applyDataSet(&fresh, &old, &change);
    expectDirection(gravity.getDirection(), 0.6, 0.8, 0);
    double previous = 0;
    // Applying leaves the replaced value in the old sheet as a modified value, here the -1 that y
    // held before the 4.
    EXPECT_TRUE(old.direction.getMember(1)->getModifiedValue(previous));
    EXPECT_EQ(previous, -1.0);
}

TEST_F(GravitySheets, AnUnchangedSheetTellsNoOne) {
    fill();
    EXPECT_EQ(fresh.gravityDirection.getStoredValue(), 3u);
    gravity.applyDataSet(&fresh, &old, &change);
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_FALSE(change.gravityChanged());
    qardata::TurbulenceDataSet other(nullptr, &calls, nullptr);
    gravity.applyDataSet(&other, &old, &change);
    gravity.initialiseDataSet(&other);
    EXPECT_TRUE(calls.calls.empty());
}

// A new object has type 1 and multiplier 1, while defaultRecord has 0 for both. In the table, type
// 0 is laminar even with model 3. The k-epsilon query needs type 1 or 2 together with model 3, so
// type 2 with model 1 fails it, as does type 5 with model 3.
TEST(Turbulence, NewAndInitialRecordsAndTheModelQueries) {
    const PRJTurbulence fresh;
    EXPECT_EQ(fresh.record().getInt32(PRJTurbulence::Type), 1);
    EXPECT_EQ(fresh.record().getFloat(PRJTurbulence::Multiplier), 1.0f);
    EXPECT_EQ(PRJTurbulence::defaultRecord().getInt32(PRJTurbulence::Type), 0);
    EXPECT_EQ(PRJTurbulence::defaultRecord().getFloat(PRJTurbulence::Multiplier), 0.0f);
    struct Case {
        int type, model;
        bool laminar, kEpsilon;
    } cases[] = {{0, 3, true, false}, {1, 3, false, true}, {2, 3, false, true}, {2, 1, false, false}, {5, 3, false, false}};
    for (const Case& c : cases) {
        PRJTurbulence::Record r;
        r.setInt32(PRJTurbulence::Type, c.type);
        r.setInt32(PRJTurbulence::AlgebraicModel, c.model);
        const PRJTurbulence t(r);
        EXPECT_EQ(t.isLaminar(), c.laminar);
        EXPECT_EQ(t.isLvelKEpsilon(), c.kEpsilon);
    }
}

TEST(Turbulence, DumpPrintsEveryField) {
    std::ostringstream out;
    PRJTurbulence().dump(out);
    EXPECT_EQ(out.str(),
              " --------------------------------------------- \n Turbulence \n"
              "   Turbulence type       1\n   Velocity scale        1\n   Velocity scale Unit   0\n"
              "   Length scale          0.025\n   Length scale Unit     0\n   Algebraic model       1\n"
              "   Stratification On/Off 0\n   Multiplier            1\n"
              " --------------------------------------------- \n");
}

struct TurbulenceSheets : SetupSheetTest {
    SetupCalls calls;
    ModelSetupDataChangeRecord change;

    // Starts from type 2, picks the choice the sheet already shows and returns the type code
    // stored by the apply. The sheets are new in each call, but change and calls belong to the
    // fixture.
    std::int32_t reChooseTurbulent(bool thermal) {
        qardata::testing::setThermalProduct(thermal);
        PRJTurbulence::Record r = PRJTurbulence::newRecord();
        r.setInt32(PRJTurbulence::Type, 2);
        PRJTurbulence t(r);
        qardata::TurbulenceDataSet fresh(nullptr, &calls, nullptr), old(nullptr, &calls, nullptr);
        t.initialiseDataSet(&fresh);
        t.initialiseDataSet(&old);
        EXPECT_EQ(fresh.turbulenceType.getStoredValue(), 0u);  // "turbulent"
        fresh.turbulenceType.setValue(0);
        t.applyDataSet(&fresh, &old, &change);
        return t.record().getInt32(PRJTurbulence::Type);
    }
};

// Code 2 shows as choice 0 under either product. Choosing it again under the thermal product turns
// the stored 2 into 1; under the other one the 2 stays.
TEST_F(TurbulenceSheets, TurbulentIsWrittenInTheRunningProductsCode) {
    EXPECT_EQ(reChooseTurbulent(true), 1);
    reset();
    EXPECT_EQ(reChooseTurbulent(false), 2);
    EXPECT_TRUE(change.turbulenceChanged());
}

// The observer hears of more than the change record does: a new length scale is told without
// raising the flag, while switching stratification raises it. The flag is checked between the two
// applies because both share one change record.
TEST_F(TurbulenceSheets, AScaleAloneIsToldButRaisesNoFlag) {
    PRJTurbulence t;
    qardata::TurbulenceDataSet fresh(nullptr, &calls, nullptr), old(nullptr, &calls, nullptr);
    t.initialiseDataSet(&fresh);
    t.initialiseDataSet(&old);
    fresh.length.setValue(0.05);
    t.applyDataSet(&fresh, &old, &change);
    EXPECT_EQ(t.record().getFloat(PRJTurbulence::LengthScale), 0.05f);
    EXPECT_FALSE(change.turbulenceChanged());
    EXPECT_EQ(calls.calls, std::vector<std::string>{"turbulence"});
    EXPECT_EQ(calls.turbulence.getFloat(PRJTurbulence::LengthScale), 0.05f);
    fresh.keModelStratification.setValue(true);
    t.applyDataSet(&fresh, &old, &change);
    EXPECT_EQ(t.record().getInt32(PRJTurbulence::Stratification), 1);
    EXPECT_TRUE(change.turbulenceChanged());
}


// The identities that getData writes come from the held attributes, not from the record given to
// setData. Byte 100 goes in as x with both attributes null, and the bytes from AmbientTransient up
// to 191 must come out as zeros.
TEST(GlobalSettings, ANewOneHoldsNoAttributesAndZeroIdentities) {
    PRJGlobalSettings global;
    EXPECT_EQ(global.record().getFloat(PRJGlobalSettings::Pressure), 1.0f);
    PRJGlobalSettings::Record r;
    r.data()[100] = 'x';
    global.setData(r, nullptr, nullptr);
    PRJGlobalSettings::Record out;
    global.getData(out);
    for (std::size_t i = PRJGlobalSettings::AmbientTransient; i < 192; ++i) EXPECT_EQ(out.data()[i], 0) << i;
}

// The count follows the holder: 1 after construction, still 1 when setData or setAmbientTransient
// gets the same object again, and 0 once null replaces it or the settings object is destroyed. The
// inner block forces that destruction before the last check.
TEST(GlobalSettings, HoldingTheSameAttributeAgainKeepsItsCount) {
    PRJTransientP ambient{PRJTransientP::Record()}, radiant{PRJTransientP::Record()};
    ambient.setName("ambient");
    {
        PRJGlobalSettings global(PRJGlobalSettings::newRecord(), &ambient, nullptr);
        EXPECT_EQ(ambient.getUseCount(), 1);
        global.setData(global.record(), &ambient, &radiant);
        EXPECT_EQ(ambient.getUseCount(), 1);
        EXPECT_EQ(radiant.getUseCount(), 1);
        global.setAmbientTransient(&ambient);
        EXPECT_EQ(ambient.getUseCount(), 1);
        PRJGlobalSettings::Record out;
        global.getData(out);
        EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + PRJGlobalSettings::AmbientTransient + 16), "ambient");
        global.setRadiantTransient(nullptr);
        EXPECT_EQ(radiant.getUseCount(), 0);
        global.getData(out);
        EXPECT_EQ(out.data()[PRJGlobalSettings::RadiantTransient], 0);
    }
    EXPECT_EQ(ambient.getUseCount(), 0);
}

TEST(GlobalSettings, DumpEndsWithTheMissingAttributes) {
    std::ostringstream out;
    PRJGlobalSettings().dump(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("   Concentration14   0\n"), std::string::npos);
    const std::string tail = "    No Ambient Transient\n    No Radiant Transient\n"
                             " --------------------------------------------- \n";
    // A text shorter than the tail would make the unsigned subtraction below wrap round and substr
    // throw, so the test stops here first.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

struct GlobalSheets : SetupSheetTest {
    SetupHost host;
    SetupCalls calls;
    qardata::GlobalDataSet fresh{nullptr, &host, &calls};
    qardata::GlobalDataSet old{nullptr, &host, &calls};
    PRJGlobalSettings global;
    void fill() {
        global.initialiseDataSet(&fresh);
        global.initialiseDataSet(&old);
    }
};

TEST_F(GlobalSheets, TheLastConcentrationAloneIsWrittenAndTold) {
    PRJGlobalSettings::Record r = global.record();
    // 77 is a marker in a field the test does not edit; it must survive the apply in both
    // directions. It is set before fill so that both sheets start from it.
    r.setInt32(PRJGlobalSettings::SecondTemperatureUnit, 77);
    global.setData(r, nullptr, nullptr);
    fill();
    fresh.getAmbientConcentration(14)->setValue(0.25);
    global.applyDataSet(&fresh, &old);
    // The last concentration is the float at offset 80. The one just before it, at 76, must stay
    // 0, which catches a write that is one element off.
    EXPECT_EQ(global.record().getFloat(80), 0.25f);
    EXPECT_EQ(global.record().getFloat(76), 0.0f);
    EXPECT_EQ(global.record().getInt32(PRJGlobalSettings::SecondTemperatureUnit), 77);
    EXPECT_EQ(calls.calls, std::vector<std::string>{"global"});
    global.applyDataSet(&old, &fresh);  // the old sheet carries the previous value back
    EXPECT_EQ(global.record().getFloat(80), 0.0f);
    EXPECT_EQ(global.record().getInt32(PRJGlobalSettings::SecondTemperatureUnit), 77);
}

TEST_F(GlobalSheets, AnUnchangedSheetAndOtherSheetsTellNoOne) {
    fill();
    global.applyDataSet(&fresh, &old);
    qardata::GravityDataSet gravity(nullptr, &calls);
    global.applyDataSet(&gravity, &old);
    global.initialiseDataSet(&gravity);
    EXPECT_TRUE(calls.calls.empty());
}

// Choosing the held attribute again adds no second use. The final step with null matters beyond
// its own check: ambient is local to the test while global belongs to the fixture and lives
// longer, so global has to let go of it first.
TEST_F(GlobalSheets, ChoosingTheHeldAttributeAgainKeepsItsCount) {
    PRJTransientP ambient{PRJTransientP::Record()};
    global.setAmbientTransient(&ambient);
    fill();
    fresh.ambientTransient.setAttachment(&ambient);
    global.applyDataSet(&fresh, &old);
    EXPECT_EQ(ambient.getUseCount(), 1);
    EXPECT_EQ(global.getFirstAttribute(), &ambient);
    EXPECT_EQ(old.ambientTransient.getAttachment(), &ambient);
    fresh.ambientTransient.setAttachment(nullptr);
    global.applyDataSet(&fresh, &old);
    EXPECT_EQ(ambient.getUseCount(), 0);
    EXPECT_EQ(global.getFirstAttribute(), nullptr);
}

}  // namespace

namespace {

// Codes a stored record may hold that no choice names: each sheet shows its
// fall-back choice, and a record of floats that are no numbers fills
// without harm.
TEST_F(GravitySheets, CodesOutsideTheTablesShowTheFallBackChoice) {
    // Assigning a built object brings its derived direction along: option 9 gives (0, -1, 0), as
    // options 0 and 7 do, and the NaN in x does not show in it.
    gravity = PRJGravity(gravityRecord(9, 9, std::numeric_limits<float>::quiet_NaN(), 0, 0, 9,
                                       std::numeric_limits<float>::infinity()));
    gravity.initialiseDataSet(&fresh);
    EXPECT_EQ(fresh.gravityType.getStoredValue(), 1u);
    EXPECT_EQ(fresh.gravityDirection.getStoredValue(), 3u);
    EXPECT_EQ(fresh.value.getStoredValue(), 0u);
    expectDirection(gravity.getDirection(), 0, -1, 0);

    PRJTurbulence::Record r;
    r.setInt32(PRJTurbulence::Type, 9);
    r.setInt32(PRJTurbulence::AlgebraicModel, 0);
    PRJTurbulence turbulence(r);
    qardata::TurbulenceDataSet sheet(nullptr, &calls, nullptr);
    turbulence.initialiseDataSet(&sheet);
    EXPECT_EQ(sheet.turbulenceType.getStoredValue(), 0u);
    EXPECT_EQ(sheet.turbulenceModel.getStoredValue(), 1u);
}

}  // namespace
