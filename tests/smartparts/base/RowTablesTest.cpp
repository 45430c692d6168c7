/*
 * Runs small row tables over local structs to check the three jobs the tables do: moving members
 * to and from a byte record, validating values, and exchanging values with a data sheet. The first
 * two tests use tables held at file scope, while the sheet test keeps its rows beside the struct
 * they describe. Bounds get most of the attention: short records, text without a terminator,
 * problem lists too small for their codes and flag positions outside the record must leave their
 * surroundings untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#include "datasets/object/CylinderDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "smartparts/SmartPartTables.h"

namespace {

using smartrows::FieldType;

struct Sample {
    std::uint32_t word = 0;
    double size = 0.0;
    char name[9] = {};
};

// The rows pack without gaps, whatever padding the struct has: word takes bytes 0 to 3, size 4 to
// 11 and name 12 to 23. That makes 24 the smallest record that fits, which the two assertions
// below pin from both sides.
constexpr std::array<smartrows::FieldRow, 3> fields = {
    SMARTPART_FIELD(Sample, word, 0, FieldType::UInt32),
    SMARTPART_FIELD(Sample, size, 4, FieldType::Double),
    SMARTPART_TEXT(Sample, name, 12, 12),
};
static_assert(smartrows::recordFits(fields, 24), "the sample fits 24 bytes");
static_assert(!smartrows::recordFits(fields, 23), "a shorter record does not hold it");

TEST(RecordRows, RoundTripAndBoundText) {
    Sample in;
    in.word = 7;
    in.size = 2.5;
    std::strcpy(in.name, "abcdefgh");
    unsigned char record[24];
    // A non-zero fill makes bytes that were written distinguishable from bytes left alone.
    std::memset(record, 0xEE, sizeof record);
    smartrows::writeFields(fields, &in, record, sizeof record);
    EXPECT_EQ(record[12 + 8], 0);    // terminated
    EXPECT_EQ(record[12 + 9], 0xEE); // and nothing written after it
    Sample out;
    smartrows::readFields(fields, record, sizeof record, &out);
    EXPECT_EQ(out.word, 7u);
    EXPECT_EQ(out.size, 2.5);
    EXPECT_STREQ(out.name, "abcdefgh");

    // Text from outside without a terminator: the member keeps what fits.
    std::memset(record + 12, 'x', 12);
    // All twelve text bytes are now 'x', but the member has nine, so eight characters and a
    // terminator remain.
    smartrows::readFields(fields, record, sizeof record, &out);
    EXPECT_EQ(std::strlen(out.name), 8u);
    // A record too short for a field leaves that field as it was.
    Sample shortRead;
    // Ten bytes cover word, which ends at 4, but cut size off two bytes before its end at 12.
    smartrows::readFields(fields, record, 10, &shortRead);
    EXPECT_EQ(shortRead.word, 7u);
    EXPECT_EQ(shortRead.size, 0.0);
}

struct Data {
    double radius = 1.0;
    std::int32_t level = 0;
};
// The number beside each check is the code reported when it fails, and codes come out in row
// order, not in numeric order.
constexpr std::array<smartrows::CheckRow<Data>, 2> checks = {{
    {&smartrows::positive<&Data::radius>, 2},
    {&smartrows::within<&Data::level, 0, 9>, 1},
}};

TEST(CheckRows, ProblemsGoFromTheSecondElementOnAndNeverPastTheList) {
    // A radius of -1 with level 10 fails both rows, so the count is 2 and the codes are 2, then 1.
    const struct {
        double radius;
        std::int32_t level;
        int count;
        std::vector<std::uint32_t> written;
    } cases[] = {
        {1.0, 0, 0, {}},
        {std::numeric_limits<double>::quiet_NaN(), 0, 1, {2}},
        {std::numeric_limits<double>::infinity(), 0, 1, {2}},
        {-1.0, 10, 2, {2, 1}},
    };
    for (const auto& c : cases) {
        Data d{c.radius, c.level};
        EXPECT_EQ(smartrows::passesChecks(checks, d), c.count == 0);
        // The 99s are sentinels: element 0 must survive, since codes start at element 1.
        std::vector<std::uint32_t> problems(3, 99);
        EXPECT_EQ(smartrows::writeProblems(checks, d, problems), c.count);
        EXPECT_EQ(problems[0], 99u);
        for (std::size_t i = 0; i < c.written.size(); ++i) EXPECT_EQ(problems[i + 1], c.written[i]);
        // One element leaves no room for a code, yet the full count is still returned.
        std::vector<std::uint32_t> tiny(1, 99);
        EXPECT_EQ(smartrows::writeProblems(checks, d, tiny), c.count);
        EXPECT_EQ(tiny[0], 99u);
    }
}

TEST(SheetRows, EditsAreTakenWithTheirFlagsAndNumbersThatAreNotFiniteRefused) {
    struct Shown {
        double radius = 1.0;
        std::int32_t level = 2;
    } shown;
    constexpr std::array<smartrows::SheetRow, 2> rows = {
        SMARTPART_SHEET(Shown, radius, "radius", qardata::CylinderDataSet::RadiusId, FieldType::Double, 0, 17),
        SMARTPART_SHEET(Shown, level, "modelingLevel", qardata::CylinderDataSet::ModelingLevelId, FieldType::Int32,
                        0, -1),
    };
    qardata::CylinderDataSet next(nullptr), old(nullptr);
    smartrows::fillSheet(rows, &shown, next);
    double value = 0;
    EXPECT_TRUE(next.radius.getValue(value));
    EXPECT_EQ(value, 1.0);

    // A refused edit must leave the member and the change flags as they were.
    next.radius.setModifiedValue(std::numeric_limits<double>::infinity());
    qardata::DataChangeRecord refused;
    EXPECT_FALSE(smartrows::takeSheet(rows, &shown, next, old, refused));
    EXPECT_EQ(shown.radius, 1.0);
    EXPECT_FALSE(refused.isModelChanged());

    next.radius.setModifiedValue(0.25);
    qardata::DataChangeRecord taken;
    EXPECT_TRUE(smartrows::takeSheet(rows, &shown, next, old, taken));
    EXPECT_EQ(shown.radius, 0.25);
    EXPECT_TRUE(taken.isModelChanged());
    EXPECT_TRUE(taken.isShapeChanged());
    // The old sheet receives the value from before the edit.
    double previous = 0;
    EXPECT_TRUE(old.radius.getModifiedValue(previous));
    EXPECT_EQ(previous, 1.0);
}

TEST(SheetRows, FlagPositionsOutsideTheRecordRaiseNothing) {
    qardata::DataChangeRecord record;
    smartrows::raiseChangeFlag(record, -1);
    // FlagCount is one past the last position, the nearest value out of range above.
    smartrows::raiseChangeFlag(record, qardata::DataChangeRecord::FlagCount);
    for (std::size_t f = 0; f < qardata::DataChangeRecord::FlagCount; ++f) EXPECT_FALSE(record.isFlagSet(f));
    smartrows::raiseChangeFlag(record, 16);
    EXPECT_TRUE(record.isValuesChanged());
}

} // namespace
