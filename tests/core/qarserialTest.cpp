/*
 * Checks qarserial, an identifier of four 32-bit words, along with the text hash and the user and
 * machine lookups. A default-built serial carries the process identity with index 0, which counts
 * as null; generate then takes the next value of a process-wide counter. The constructor takes the
 * index first, whereas the text form starts with the machine id. Tests of the counter use the
 * SerialIdentity fixture, which swaps in known values and restores the real ones.
 */
#include "core/qarserial.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>

namespace {

// Pins the process identity and the counter for one test and puts the real
// ones back afterwards, so tests do not depend on the machine or each other.
class SerialIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        // Building a serial reads the identity without using up an index, so the real values can
        // be saved before they are replaced.
        qarserial probe;
        saved_ = probe;
        savedCounter_ = qarcore::testing::getSerialCounter();
        qarcore::testing::setSerialIdentity(0x11, 0x22, 0x33);
        qarcore::testing::setSerialCounter(0);
    }
    void TearDown() override {
        qarcore::testing::setSerialIdentity(saved_.machineId(), saved_.userId(), saved_.seconds());
        qarcore::testing::setSerialCounter(savedCounter_);
    }

private:
    qarserial saved_{0, 0, 0, 0};
    std::uint32_t savedCounter_ = 0;
};

std::string text(const qarserial& s) {
    std::string out;
    s.toString(out);
    return out;
}

TEST(qarserial, FourWordConstructorTakesExchangeOrder) {
    const qarserial s(4, 3, 2, 1);
    EXPECT_EQ(s.machineId(), 1u);
    EXPECT_EQ(s.userId(), 2u);
    EXPECT_EQ(s.seconds(), 3u);
    EXPECT_EQ(s.index(), 4u);
    EXPECT_EQ(text(s), "00000001000000020000000300000004");
}

TEST(qarserial, NullIsDecidedByTheIndexAlone) {
    EXPECT_TRUE(qarserial(0, 0, 0, 0).isNull());
    EXPECT_TRUE(qarserial(0, 9, 9, 9).isNull());
    EXPECT_FALSE(qarserial(1, 0, 0, 0).isNull());
}

TEST(qarserial, ReadsAndWritesTheTextForm) {
    const qarserial s("0000000A0000000B0000000C0000000D");
    // An eight-digit field is one word: machine id 10, user id 11, seconds 12, index 13. Lower
    // case is read, upper case is written.
    EXPECT_EQ(s, qarserial(13, 12, 11, 10));
    EXPECT_EQ(text(s), "0000000A0000000B0000000C0000000D");
    EXPECT_EQ(qarserial("0000000a0000000b0000000c0000000d"), s);
    EXPECT_EQ(qarserial(std::string("0000000a0000000b0000000c0000000d")), s);
    EXPECT_EQ(text(qarserial("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")), "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
}

struct TextCase {
    const char* name;
    const char* input;
    qarserial expected;
};

// Text from files or the host that is not a serial gives zeros from the
// first field that fails, so the result is null rather than a stray value.
TEST(qarserial, MalformedTextLeavesTheFailedFieldsZero) {
    // Fields are read left to right. A failed field and those after it are 0, so the index, which
    // comes last, is 0 as well. A short last field still counts: "1" gives index 1. The blank,
    // sign and 0x rows are forms that strtoul would accept.
    const TextCase cases[] = {
        {"empty", "", qarserial(0, 0, 0, 0)},
        {"one field", "0000000A", qarserial(0, 0, 0, 10)},
        {"short last field", "0000000A0000000B0000000C1", qarserial(1, 12, 11, 10)},
        {"bad digit mid-field", "0000000A00G0000B0000000C0000000D", qarserial(0, 0, 0, 10)},
        {"not hexadecimal", "ZZZZZZZZ0000000B0000000C0000000D", qarserial(0, 0, 0, 0)},
        {"leading blank", " 000000A0000000B0000000C0000000D", qarserial(0, 0, 0, 0)},
        {"sign", "-0000001", qarserial(0, 0, 0, 0)},
        {"radix prefix", "0x00000A0000000B0000000C0000000D", qarserial(0, 0, 0, 0)},
        {"too long", "0000000A0000000B0000000C0000000DEEEE", qarserial(13, 12, 11, 10)},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(qarserial(c.input), c.expected) << c.name;
        if (c.expected.index() == 0) {
            EXPECT_TRUE(qarserial(c.input).isNull()) << c.name;
        }
    }
    EXPECT_EQ(qarserial(static_cast<const char*>(nullptr)), qarserial(0, 0, 0, 0));
}

TEST(qarserial, StringFormReadsOnlyThirtyTwoCharacters) {
    const std::string good = "0000000A0000000B0000000C0000000D";
    // The std::string form wants exactly 32 characters and otherwise yields all zeros, whereas the
    // char pointer form above is given 36 and ignores the surplus.
    EXPECT_EQ(qarserial(good.substr(0, 31)), qarserial(0, 0, 0, 0));
    EXPECT_EQ(qarserial(good + "0"), qarserial(0, 0, 0, 0));
    EXPECT_EQ(qarserial(std::string()), qarserial(0, 0, 0, 0));
    // A NUL inside the string ends the read like the end of the text.
    std::string withNul = good;
    withNul[16] = '\0';
    // Position 16 starts the third field, so machine id and user id are read and the rest is 0.
    EXPECT_EQ(qarserial(withNul), qarserial(0, 0, 11, 10));
}

TEST(qarserial, ToCharsWritesTheDigitsEvenForNull) {
    char buffer[40];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_FALSE(qarserial(0, 0, 0, 0).toChars(buffer));
    EXPECT_STREQ(buffer, "00000000000000000000000000000000");
    // 32 digits and a terminating NUL fill bytes 0 to 32, so a caller needs 33 bytes and the next
    // one is untouched.
    EXPECT_EQ(buffer[33], 'x');
    EXPECT_TRUE(qarserial(1, 0, 0, 0xABCDEF01).toChars(buffer));
    EXPECT_STREQ(buffer, "ABCDEF01000000000000000000000001");
    std::string out = "left over";
    // toString replaces the old content and, like toChars, returns false for a null serial but
    // still writes it.
    EXPECT_FALSE(qarserial(0, 1, 1, 1).toString(out));
    EXPECT_EQ(out, "00000001000000010000000100000000");
}

TEST(qarserial, OrdersByMachineIdFirst) {
    // Every other word is larger here, so the machine id alone can make it the smaller one.
    const qarserial smallMachine(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1);
    const qarserial largeMachine(1, 0, 0, 2);
    EXPECT_TRUE(smallMachine < largeMachine);
    EXPECT_FALSE(largeMachine < smallMachine);
    // Words compare unsigned: the top bit does not make a word smaller.
    EXPECT_TRUE(qarserial(1, 0, 0, 0x7FFFFFFF) < qarserial(1, 0, 0, 0x80000000));
    EXPECT_TRUE(qarserial(1, 0, 5, 5) < qarserial(1, 0, 6, 5));
    // Seconds outrank the index: 1 < 2 decides although 9 > 0.
    EXPECT_TRUE(qarserial(9, 1, 5, 5) < qarserial(0, 2, 5, 5));
    EXPECT_FALSE(qarserial(1, 2, 3, 4) < qarserial(1, 2, 3, 4));
    std::map<qarserial, int> keyed{{largeMachine, 2}, {smallMachine, 1}};
    EXPECT_EQ(keyed.begin()->second, 1);
}

TEST(qarserial, ReversalIsItsOwnInverse) {
    const qarserial s(4, 3, 2, 1);
    const qarserial r = s.reversed();
    EXPECT_EQ(r, qarserial(1, 2, 3, 4));
    EXPECT_EQ(r.reversed(), s);
    EXPECT_EQ(qarserial(r.machineId(), r.userId(), r.seconds(), r.index()), r.reversed());
    qarserial target(9, 9, 9, 9);
    EXPECT_EQ(&s.copyReversed(target), &target);
    EXPECT_EQ(target, r);
    EXPECT_NE(s, r);
}

TEST(qarserial, DumpWritesFiveLabelledLines) {
    std::ostringstream out;
    qarserial(4, 3, 2, 1).dump(out);
    EXPECT_EQ(out.str(), "Serial: \nMACH: 1\nUSER: 2\nSEC : 3\nINDX: 4\n");
    std::ostringstream large;
    qarserial(0xFFFFFFFF, 0, 0, 0).dump(large);
    EXPECT_NE(large.str().find("INDX: 4294967295\n"), std::string::npos);
}

TEST(qarserial, HalfWordsRoundTripAndSignExtend) {
    const qarserial s(0x8001FFFF, 0x00020003, 0x7FFF8000, 0x12345678);
    std::int32_t halves[8];
    s.toHalfWords(halves);
    // Low half before high half, from index to machine id. 0x8001FFFF splits into 0xFFFF, read as
    // -1, and 0x8001, read as -32767.
    const std::int32_t expected[8] = {-1, -32767, 3, 2, -32768, 32767, 0x5678, 0x1234};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(halves[i], expected[i]) << i;
    qarserial back(0, 0, 0, 0);
    back.fromHalfWords(halves);
    EXPECT_EQ(back, s);
    // Only the low 16 bits of each integer count.
    const std::int32_t wide[8] = {0x10001, 0x7FFF0002, 0, 0, 0, 0, 0, 0};
    back.fromHalfWords(wide);
    EXPECT_EQ(back, qarserial(0x00020001, 0, 0, 0));
}

TEST_F(SerialIdentity, DefaultSerialCarriesTheProcessIdentity) {
    const qarserial s;
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(s, qarserial(0, 0x33, 0x22, 0x11));
    // Null, yet not equal to all zeros: == compares the four words, isNull just the index.
    EXPECT_NE(s, qarserial(0, 0, 0, 0));
    qarcore::testing::setSerialIdentity(0, 0, 0);
    EXPECT_EQ(qarserial(), qarserial(0, 0, 0, 0));
}

TEST_F(SerialIdentity, GenerateCountsUpFromOne) {
    qarserial s(0, 0, 0, 0);
    s.generate();
    EXPECT_EQ(s, qarserial(1, 0x33, 0x22, 0x11));
    s.generate();
    EXPECT_EQ(s, qarserial(2, 0x33, 0x22, 0x11));
    qarserial other;
    other.generate();
    EXPECT_EQ(other.index(), 3u);
}

TEST_F(SerialIdentity, WrapMovesToANewSecond) {
    const std::uint32_t old = 0x33;
    // The next index is the last one that fits. After it the count restarts at 1, because 0 means
    // null, and repeated index values stay distinct through a new seconds word.
    qarcore::testing::setSerialCounter(0xFFFFFFFE);
    qarserial s;
    s.generate();
    EXPECT_EQ(s, qarserial(0xFFFFFFFF, old, 0x22, 0x11));
    // The clock is read on both sides of the call, so the test passes even if a second ticks over
    // in between.
    const std::uint32_t before = static_cast<std::uint32_t>(std::time(nullptr));
    s.generate();
    const std::uint32_t after = static_cast<std::uint32_t>(std::time(nullptr));
    EXPECT_EQ(s.index(), 1u);
    EXPECT_NE(s.seconds(), old);
    EXPECT_TRUE(s.seconds() >= before && s.seconds() <= after) << s.seconds();
    EXPECT_EQ(qarcore::testing::getProcessSeconds(), s.seconds());
    const std::uint32_t moved = s.seconds();
    s.generate();
    EXPECT_EQ(s, qarserial(2, moved, 0x22, 0x11));
}

TEST_F(SerialIdentity, WrapWithinTheLoadSecondStillChangesTheSeconds) {
    // With the process seconds at the present, the clock may not have moved
    // by the time of the wrap; the seconds word must change all the same.
    const std::uint32_t now = static_cast<std::uint32_t>(std::time(nullptr));
    qarcore::testing::setSerialIdentity(0x11, 0x22, now);
    qarcore::testing::setSerialCounter(0xFFFFFFFF);
    qarserial s;
    s.generate();
    EXPECT_EQ(s.index(), 1u);
    EXPECT_NE(s.seconds(), now);
    // One second for the forced step, plus two for a clock that moves on during the test.
    EXPECT_LE(s.seconds(), now + 1 + 2);
}

// Reference values of the lookup2 hash; the lengths cover an empty text,
// every tail branch and a text of more than one 12-byte block.
TEST(hashString, MatchesReferenceValues) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    // The 12 and 13 byte texts sit on either side of a block end. "\xB0" and "C" are separate
    // literals because a hex escape would otherwise take the C as another digit.
    const Case cases[] = {
        {"", 0xBD49D10Du},
        {"a", 0x29EEC818u},
        {"user", 0x81B505BBu},
        {"abcdefghijkl", 0x0B1B3EA5u},
        {"abcdefghijklm", 0x3122B031u},
        {"jsmith_admin", 0xF79744D3u},
        {"Four score and seven years ago", 0x50F2424Bu},
        {"\xB0" "C", 0xD948F1B1u},
    };
    for (const Case& c : cases) EXPECT_EQ(hashString(c.text), c.hash) << c.text;
}

TEST(hashString, EveryByteOfTheTextCounts) {
    // A tail byte that fell out of the hash would leave it unchanged.
    for (std::size_t length = 1; length <= 30; ++length) {
        // Lengths up to 30 cover the tail lengths 0 to 11, with two full blocks in front for the
        // longest texts.
        const std::string base(length, 'q');
        const std::uint32_t baseHash = hashString(base.c_str());
        for (std::size_t i = 0; i < length; ++i) {
            std::string changed = base;
            changed[i] = 'r';
            EXPECT_NE(hashString(changed.c_str()), baseHash) << "length " << length << " byte " << i;
        }
        EXPECT_NE(hashString((base + "q").c_str()), baseHash) << length;
    }
}

TEST(UserIdentity, UserNameIsReadOnceAndBounded) {
    const char* name = getUserName();
    ASSERT_NE(name, nullptr);
    EXPECT_GT(std::strlen(name), 0u);
    EXPECT_LE(std::strlen(name), 511u);
    // The same pointer comes back, so the name is held in storage that outlives the call.
    EXPECT_EQ(getUserName(), name);
    const std::uint32_t hash = hashString(name);
    // A hash of 0xFFFFFFFF is replaced by 0 as the user id.
    EXPECT_EQ(getUserId(), hash == 0xFFFFFFFFu ? 0u : hash);
}

TEST(UserIdentity, MachineIdIsStableAndLeavesNoFile) {
    EXPECT_EQ(getMachineId(), getMachineId());
    std::FILE* probe = std::fopen("qar_file", "r");
    EXPECT_EQ(probe, nullptr);
    if (probe) std::fclose(probe);
}

}  // namespace
