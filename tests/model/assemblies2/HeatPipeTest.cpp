/*
 * Builds a PRJHeatPipe in each test and checks it through its public calls. Record tests follow
 * one path: getRecord gives a record, single fields are overwritten, setFromRecord takes it back,
 * and the getters show what got through. The sheet test fills two sheets from the same pipe, edits
 * one and passes both to setData with a change record. The remaining tests cover defaults,
 * accepted children, copying, the text dump and visiting.
 */
#include "model/assemblies/PRJHeatPipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "datasets/object/HeatPipeDataSet.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;

TEST(HeatPipe, StartsWithUnitFiguresAndItsOwnIdentityInItsRecord)
{
    PRJHeatPipe pipe(identity("pipe"));
    EXPECT_EQ(pipe.getObjectType(), 52);
    EXPECT_DOUBLE_EQ(pipe.getEffectiveThermalResistance(), 1.0);
    EXPECT_DOUBLE_EQ(pipe.getMaximumHeatFlow(), 1.0);
    EXPECT_EQ(pipe.getResistanceUnit(), 0u);
    EXPECT_EQ(pipe.getPowerUnit(), 0u);
    const ReferenceIdentity id = pipe.getRecord().getIdentity();
    EXPECT_EQ(id.serial, exchangeSerial(pipe));
    EXPECT_STREQ(id.name, "pipe");
}

TEST(HeatPipe, HoldsSolidsNetworkCuboidsAndMonitorPointsAndTakesNoAttribute)
{
    PRJHeatPipe pipe;
    EXPECT_TRUE(pipe.addChild(block("wall")));
    // An accepted child belongs to the pipe from here on, so the test deletes nothing.
    EXPECT_TRUE(pipe.addChild(new PRJNetworkCuboid()));
    // 51 is the object type that PRJNetworkCuboid reports.
    for (int type : {1, 13, 51})
        EXPECT_TRUE(pipe.acceptsChildType(type)) << type;
    for (int type : {5, 4, 53})
        EXPECT_FALSE(pipe.acceptsChildType(type)) << type;
    // The range takes in the codes that network cuboids and nodes do accept, such as 2, 3, 5, 8
    // and 11; a pipe refuses them all.
    for (int code = 0; code < 20; ++code)
        EXPECT_FALSE(pipe.acceptsAttachmentKind(code, 0)) << code;
}

TEST(HeatPipe, ARecordChangesNameAndFiguresButNeverTheSerial)
{
    PRJHeatPipe pipe(identity("pipe"));
    PRJHeatPipe other(identity("other"));
    // Taken from the other pipe, so the record carries a foreign serial and the name "other".
    // Applying it must move the name across but not the serial.
    PRJHeatPipeRecord record = other.getRecord();
    record.setDouble(PRJHeatPipeRecord::EffectiveThermalResistance, 0.25);
    record.setDouble(PRJHeatPipeRecord::MaximumHeatFlow, 40.0);
    record.setUInt32(PRJHeatPipeRecord::ResistanceUnit, 1);
    record.setUInt32(PRJHeatPipeRecord::PowerUnit, 1);
    ASSERT_TRUE(pipe.setFromRecord(record));
    EXPECT_STREQ(pipe.getName(), "other");
    EXPECT_DOUBLE_EQ(pipe.getEffectiveThermalResistance(), 0.25);
    EXPECT_DOUBLE_EQ(pipe.getMaximumHeatFlow(), 40.0);
    EXPECT_EQ(pipe.getResistanceUnit(), 1u);
    EXPECT_EQ(pipe.getPowerUnit(), 1u);
    EXPECT_FALSE(pipe.hasSameSerial(other));
    EXPECT_EQ(pipe.getRecord().getIdentity().serial, exchangeSerial(pipe));
}

TEST(HeatPipe, RefusesRecordsWithValuesThatAreNoNumbersOrUnitsThatDoNotExist)
{
    // Each row spoils one field and leaves the other three acceptable, so a refusal can be traced
    // to that field.
    struct Row {
        const char* what;
        double resistance, heatFlow;
        std::uint32_t resistanceUnit, powerUnit;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1000 is plainly too large, while 0xFFFFFFFF would turn into -1 in a signed conversion and
    // slip past a check of the upper bound alone.
    const Row rows[] = {{"NaN resistance", nan, 1, 0, 0},
                        {"infinite heat flow", 1, inf, 0, 0},
                        {"resistance unit", 1, 1, 1000, 0},
                        {"power unit", 1, 1, 0, 0xFFFFFFFFu}};
    for (const Row& row : rows) {
        PRJHeatPipe pipe(identity("pipe"));
        PRJHeatPipeRecord record = pipe.getRecord();
        // The name field starts at byte 16 and has 33 bytes, 32 characters and the terminator. A
        // valid new name is written too, so that a half-applied record would show.
        record.setText(16, 33, "renamed");
        record.setDouble(PRJHeatPipeRecord::EffectiveThermalResistance, row.resistance);
        record.setDouble(PRJHeatPipeRecord::MaximumHeatFlow, row.heatFlow);
        record.setUInt32(PRJHeatPipeRecord::ResistanceUnit, row.resistanceUnit);
        record.setUInt32(PRJHeatPipeRecord::PowerUnit, row.powerUnit);
        EXPECT_FALSE(pipe.setFromRecord(record)) << row.what;
        // Refusal is all or nothing: the good name in the record must not be taken when a figure
        // or unit is bad.
        EXPECT_STREQ(pipe.getName(), "pipe") << row.what;
        EXPECT_DOUBLE_EQ(pipe.getEffectiveThermalResistance(), 1.0) << row.what;
    }
}

TEST(HeatPipe, ANameFieldWithoutItsEndIsCutToThirtyTwoCharacters)
{
    PRJHeatPipe pipe;
    PRJHeatPipeRecord record = pipe.getRecord();
    // The fill runs from byte 16 to byte 55, past the 33 bytes of the name field, so the field
    // holds no terminator and reading has to stop by length.
    std::memset(record.data() + 16, 'n', 40);
    ASSERT_TRUE(pipe.setFromRecord(record));
    EXPECT_EQ(std::string(pipe.getName()), std::string(32, 'n'));
}

TEST(HeatPipe, ACloneHasANewSerialAndTheFiguresACopyKeepsTheSerial)
{
    PRJHeatPipe pipe(identity("pipe"));
    PRJHeatPipeRecord record = pipe.getRecord();
    record.setDouble(PRJHeatPipeRecord::MaximumHeatFlow, 9.0);
    pipe.setFromRecord(record);
    pipe.addChild(block("wall"));
    std::unique_ptr<PRJTransfObj> made(pipe.clone());
    // The cast to a reference throws if clone() returns another type, so the test fails instead of
    // going on with a null pointer.
    auto& clone = dynamic_cast<PRJHeatPipe&>(*made);
    EXPECT_FALSE(clone.hasSameSerial(pipe));
    EXPECT_EQ(clone.getRecord().getIdentity().serial, exchangeSerial(clone));
    EXPECT_DOUBLE_EQ(clone.getMaximumHeatFlow(), 9.0);
    EXPECT_EQ(clone.getChildCount(), 1u);
    // Copy construction differs from clone() here: the copy counts as the same object and keeps
    // the serial.
    PRJHeatPipe copy(pipe);
    EXPECT_TRUE(copy.hasSameSerial(pipe));
    PRJHeatPipe assigned;
    assigned = pipe;
    EXPECT_DOUBLE_EQ(assigned.getMaximumHeatFlow(), 9.0);
}

TEST(HeatPipe, DumpsItsFourFiguresFirst)
{
    PRJHeatPipe pipe;
    std::ostringstream out;
    pipe.dump(out);
    // rfind with start position 0 can match only at the very beginning, so this is a "starts with"
    // check. Whatever follows the four lines is left open.
    EXPECT_EQ(out.str().rfind("1\n1\n0\n0\n", 0), 0u);
}

TEST(HeatPipe, TheSheetShowsTheFiguresAndAppliesOnlyWhatWasEdited)
{
    PRJHeatPipe pipe;
    qardata::HeatPipeDataSet next(nullptr);
    qardata::HeatPipeDataSet old(nullptr);
    // Both sheets start from the same state: next takes the edits, old is the baseline into which
    // setData puts the replaced values.
    pipe.getData(&next);
    pipe.getData(&old);
    EXPECT_FALSE(next.size.isValid());
    EXPECT_FALSE(next.ignoreGeometry.isValid());
    ASSERT_TRUE(next.maximumHeatFlow.setValue(25.0));
    qardata::DataChangeRecord record;
    pipe.setData(&next, &old, record);
    EXPECT_DOUBLE_EQ(pipe.getMaximumHeatFlow(), 25.0);
    EXPECT_DOUBLE_EQ(pipe.getEffectiveThermalResistance(), 1.0);
    EXPECT_TRUE(record.isValuesChanged());
    double before = 0.0;
    // After the change, old yields the value from before the edit, 1.0 and not 25.0.
    EXPECT_TRUE(old.maximumHeatFlow.getModifiedValue(before));
    EXPECT_DOUBLE_EQ(before, 1.0);

    // With no entry edited, setData must not report a change, even though both sheets are filled
    // with values.
    qardata::HeatPipeDataSet untouchedNext(nullptr);
    qardata::HeatPipeDataSet untouchedOld(nullptr);
    pipe.getData(&untouchedNext);
    pipe.getData(&untouchedOld);
    qardata::DataChangeRecord quiet;
    pipe.setData(&untouchedNext, &untouchedOld, quiet);
    EXPECT_FALSE(quiet.isValuesChanged());
}

TEST(HeatPipe, TheVisitorHearsOfThePipeEvenWhenTheAssemblyVisitIsRefused)
{
    PRJHeatPipe pipe;
    pipe.setStatus(PRJAssembly::ignoredStatus);
    RecordingVisitor v;
    pipe.accept(v);
    // The ignored status suppresses the assembly entry but not the pipe's own, unlike
    // PRJNetworkAssembly, where the same status leaves nothing to see.
    EXPECT_EQ(v.seen, std::vector<std::string>{"heatpipe"});
}

} // namespace
