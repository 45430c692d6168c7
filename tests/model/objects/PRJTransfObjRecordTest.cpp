/*
 * Checks the fixed record of 600 bytes: numbers at byte offsets, bounded names, assignment from
 * raw bytes, and the tests for plausible content. Named offsets go into the typed setters and
 * getters, while data() gives raw access for looking at single bytes and for planting names
 * without a terminator. The refusal test starts from plausibleRecord, which passes check, and
 * spoils one thing at a time, so that a refusal can be traced to it. check also judges ranges and
 * names, while hasFiniteNumbers is concerned with NaN and infinity.
 */
#include "core/PRJTransfObjRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using R = PRJTransfObjRecord;

// A record as an export of a plain unit object would leave it.
R plausibleRecord()
{
    R r;
    unsigned char serial[16];
    for (int i = 0; i < 16; ++i)
        serial[i] = static_cast<unsigned char>(i + 1);
    r.setIdentity(R::Identity, serial, "block");
    r.setInt32(R::CollapseDirection, 1);
    r.setInt32(R::CollapsedTo, 0);
    // The three sizes are doubles and therefore 8 bytes apart.
    for (int i = 0; i < 3; ++i)
        r.setDouble(R::Size + 8 * i, 1.0);
    // Byte steps of 32 are four doubles, so elements 0, 4 and 8 are set: the diagonal of a 3 by 3
    // matrix.
    r.setDouble(R::Matrix, 1.0);
    r.setDouble(R::Matrix + 32, 1.0);
    r.setDouble(R::Matrix + 64, 1.0);
    r.setDouble(R::Scale, 1.0);
    return r;
}

} // namespace

TEST(PRJTransfObjRecord, FieldsAreLittleEndianAtTheirOffsets)
{
    R r;
    r.setInt32(R::ObjectType, 0x01020304);
    // The lowest byte of the number comes first, at 56, and the highest last, at 59.
    EXPECT_EQ(r.data()[56], 0x04);
    EXPECT_EQ(r.data()[59], 0x01);
    EXPECT_EQ(r.getInt32(R::ObjectType), 0x01020304);
    r.setInt32(R::Status, -2);
    EXPECT_EQ(r.getInt32(R::Status), -2);
    r.setDouble(R::RotationAngle, 1.0);
    // 1.0 is 0x3FF0000000000000: the high byte comes last.
    EXPECT_EQ(r.data()[335], 0x3F);
    EXPECT_EQ(r.data()[334], 0xF0);
    EXPECT_EQ(r.data()[328], 0x00);
    EXPECT_DOUBLE_EQ(r.getDouble(R::RotationAngle), 1.0);
}

TEST(PRJTransfObjRecord, AccessBeyondTheRecordIsRefused)
{
    R r;
    std::vector<unsigned char> before(r.data(), r.data() + R::size);
    // An int32 at 597 would end at 601, one byte too far, and so would a double at 593.
    r.setInt32(597, 7);
    r.setDouble(593, 3.0);
    // An identity block takes 52 bytes: 16 for the serial, 33 for the name and 3 spare. From 549
    // it would end at 601.
    r.setIdentity(549, nullptr, "x");
    // Adding 4 to this offset wraps around to 2, so a bounds test on the plain sum would let it
    // through.
    r.setInt32(static_cast<std::size_t>(-2), 7);
    EXPECT_EQ(std::vector<unsigned char>(r.data(), r.data() + R::size), before);
    EXPECT_EQ(r.getInt32(597), 0);
    EXPECT_EQ(r.getDouble(593), 0.0);
    EXPECT_EQ(r.getFloat(static_cast<std::size_t>(-1)), 0.0f);
    // The name would start at 576 and needs 33 bytes, which runs past 600.
    EXPECT_EQ(r.getName(560), "");
    EXPECT_FALSE(r.isNameTerminated(560));
}

TEST(PRJTransfObjRecord, AssignTakesExactlyOneRecord)
{
    std::vector<unsigned char> bytes(R::size, 0xAB);
    R r;
    EXPECT_FALSE(r.assign(bytes.data(), R::size - 1));
    EXPECT_FALSE(r.assign(bytes.data(), R::size + 1));
    EXPECT_FALSE(r.assign(nullptr, R::size));
    // A refused assignment leaves the zeros of a new record untouched.
    EXPECT_EQ(r.data()[0], 0);
    EXPECT_TRUE(r.assign(bytes.data(), R::size));
    EXPECT_EQ(r.data()[599], 0xAB);
}

TEST(PRJTransfObjRecord, NamesAreBoundedAndTerminated)
{
    R r;
    std::string longName(40, 'n');
    r.setIdentity(R::HotAisle, nullptr, longName.c_str());
    // The field holds 32 characters and a closing zero, so the last 8 of the 40 are cut off.
    EXPECT_EQ(r.getName(R::HotAisle), std::string(32, 'n'));
    EXPECT_TRUE(r.isNameTerminated(R::HotAisle));
    // The byte after the name field belongs to the spare bytes and stays 0.
    EXPECT_EQ(r.data()[R::HotAisle + 49], 0);

    // A hostile record whose name field has no zero: the read stops at 32.
    std::memset(r.data() + R::Identity + 16, 'z', 36);
    EXPECT_FALSE(r.isNameTerminated(R::Identity));
    EXPECT_EQ(r.getName(R::Identity), std::string(32, 'z'));
}

TEST(PRJTransfObjRecord, ClearSerialKeepsTheName)
{
    R r = plausibleRecord();
    // The serial is the 16 bytes in front of the name in the same block.
    r.clearSerial();
    unsigned char serial[16];
    r.getSerialBytes(R::Identity, serial);
    for (unsigned char b : serial)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(r.getName(R::Identity), "block");
}

TEST(PRJTransfObjRecord, CheckRefusesHostileRecords)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One way to spoil a record. reasonPart is a fragment the reported reason must contain, so the
    // rest of the wording stays free.
    struct Row {
        const char* name;
        std::function<void(R&)> spoil;
        const char* reasonPart;
        bool notANumber; // refused by the number test of an applied record as well
    };
    // The lambdas hold nan and inf by reference, which works because both outlive the table.
    const Row rows[] = {
        {"NaN size", [&](R& r) { r.setDouble(R::Size + 8, nan); }, "size along y", true},
        {"infinite size", [&](R& r) { r.setDouble(R::Size, inf); }, "size along x", true},
        {"negative size", [](R& r) { r.setDouble(R::Size + 16, -1.0); }, "negative", false},
        {"NaN position", [&](R& r) { r.setDouble(R::Position + 16, nan); }, "position along z", true},
        {"NaN matrix", [&](R& r) { r.setDouble(R::Matrix + 40, nan); }, "matrix", true},
        {"zero scale", [](R& r) { r.setDouble(R::Scale, 0.0); }, "scale", false},
        {"infinite scale", [&](R& r) { r.setDouble(R::Scale, inf); }, "scale", true},
        {"infinite translation", [&](R& r) { r.setDouble(R::Translation, -inf); }, "translation", true},
        {"NaN rotation angle", [&](R& r) { r.setDouble(R::RotationAngle, nan); }, "rotation angle", true},
        {"collapse direction -1", [](R& r) { r.setInt32(R::CollapseDirection, -1); }, "collapse direction", false},
        {"collapse direction 4", [](R& r) { r.setInt32(R::CollapseDirection, 4); }, "collapse direction", false},
        {"collapse code 7", [](R& r) { r.setInt32(R::CollapsedTo, 7); }, "collapse code", false},
        {"collapse code -1", [](R& r) { r.setInt32(R::CollapsedTo, -1); }, "collapse code", false},
        {"rotation axis 9", [](R& r) { r.setInt32(R::RotationAxis, 9); }, "rotation axis", false},
        {"unterminated object name", [](R& r) { std::memset(r.data() + 16, 'a', 33); }, "object", false},
        {"unterminated group name", [](R& r) { std::memset(r.data() + R::CracGroup + 16, 'a', 33); },
         "air-conditioning", false},
    };
    std::string why;
    // If the starting record already failed, each refusal below would be meaningless, so the test
    // stops here.
    ASSERT_TRUE(plausibleRecord().check(&why)) << why;
    for (const auto& row : rows) {
        R r = plausibleRecord();
        row.spoil(r);
        // Emptied before each call so that a reason left from an earlier one cannot match.
        why.clear();
        EXPECT_FALSE(r.check(&why)) << row.name;
        EXPECT_NE(why.find(row.reasonPart), std::string::npos) << row.name << ": " << why;
        EXPECT_FALSE(r.check()) << row.name; // no reason wanted
        why.clear();
        // A size of -1 or a scale of 0 is a finite number, so this test passes what check refuses.
        EXPECT_EQ(r.hasFiniteNumbers(&why), !row.notANumber) << row.name;
        if (row.notANumber) {
            EXPECT_NE(why.find(row.reasonPart), std::string::npos) << row.name << ": " << why;
        }
    }
}

TEST(PRJTransfObjRecord, CheckTakesTheCollapseDirectionOfARectangle)
{
    // A rectangle has no collapse axis of its own and fills in 0.
    R r = plausibleRecord();
    // 0 is accepted, while -1 and 4 are refused in the table above.
    r.setInt32(R::CollapseDirection, 0);
    std::string why;
    EXPECT_TRUE(r.check(&why)) << why;
}
