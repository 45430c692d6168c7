/*
 * Tests small platform helpers: CPU detection, timestamps, redirection to the null device and
 * comparison of binary record heads. The CPU test changes the process environment through a scoped
 * guard, and the record test builds raw byte blocks with a fixed layout.
 */
#include "io/PlatformHelpers.h"

#include "platform/System.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <regex>

namespace {

// Sets or removes an environment variable for one test and puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value must be read before the next line overwrites it. had_ tells a variable
        // that was unset from one that was set to nothing.
        had_ = platform::getEnvironment(name, old_);
        value ? platform::setEnvironment(name, value) : platform::unsetEnvironment(name);
    }
    ~ScopedVariable() { had_ ? platform::setEnvironment(name_, old_.c_str()) : platform::unsetEnvironment(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(CpuArchitecture, GenericRequestWinsOverTheMachine) {
    std::string suffix = "stale";
    {
        ScopedVariable generic("QAR_CPU_GENERIC", "");
        EXPECT_EQ(getCpuArchitecture(suffix), 2);
        // The expected suffix is a string of length one holding a NUL, which does not compare
        // equal to an empty string.
        EXPECT_EQ(suffix, std::string(1, '\0'));
    }
    ScopedVariable unset("QAR_CPU_GENERIC", nullptr);
    int result = getCpuArchitecture(suffix);
#if defined(__x86_64__)
    EXPECT_EQ(result, 0);
    EXPECT_EQ(suffix, "x64");
#else
    EXPECT_EQ(result, 1);
    EXPECT_EQ(suffix, std::string(1, '\0'));
#endif
}

TEST(Timestamp, MinutesWithLeadingZeros) {
    std::tm t{};
    t.tm_year = 2031 - 1900;
    // std::tm counts months from 0 and years from 1900, so month 1 prints as 02. The 59 seconds
    // set below are dropped, not rounded up.
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 59;
    EXPECT_EQ(platformhelpers_detail::formatTimestamp(t), "2031-02-03 09:05");
    t.tm_hour = 23;
    EXPECT_EQ(platformhelpers_detail::formatTimestamp(t), "2031-02-03 23:05");
}

TEST(Timestamp, NowIsSixteenCharactersAndTerminated) {
    EXPECT_TRUE(std::regex_match(formatTimestamp(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d)")));
    // Sixteen characters and the terminator fill indexes 0 to 16, so index 17 is a guard that must
    // keep its 'x'.
    char out[18];
    std::memset(out, 'x', sizeof out);
    writeTimestamp(out);
    EXPECT_EQ(std::strlen(out), 16u);
    EXPECT_EQ(out[17], 'x');
}

TEST(NullDevice, SwallowsWritesAndRefusesNull) {
    EXPECT_EQ(redirectToNullDevice(nullptr), nullptr);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::FILE* r = redirectToNullDevice(f);
    ASSERT_NE(r, nullptr);
    EXPECT_GT(std::fprintf(r, "discarded"), 0);
    // Closes the stream through the returned pointer, so f must not be closed as well.
    std::fclose(r);
}

// A record head: four identity words, then the name.
struct Head {
    unsigned char bytes[56] = {};
    Head(std::uint32_t index, const char* name) {
        std::uint32_t words[4] = {0x11, 0x22, 0x33, index};
        std::memcpy(bytes, words, sizeof words);
        // The name starts at byte 16 and has 40 bytes left. Copying at most 39 leaves the zeroed
        // last byte as terminator.
        std::strncpy(reinterpret_cast<char*>(bytes) + 16, name, 39);
    }
};

TEST(SerialNameEquals, IdentityAndExactName) {
    EXPECT_TRUE(serialNameEquals(Head(1, "Block").bytes, Head(1, "Block").bytes));
    EXPECT_FALSE(serialNameEquals(Head(1, "Block").bytes, Head(1, "block").bytes));
    EXPECT_FALSE(serialNameEquals(Head(1, "Block").bytes, Head(2, "Block").bytes));
    EXPECT_FALSE(serialNameEquals(Head(1, "Block").bytes, nullptr));
    // Names are bounded by their field: bytes past it do not count.
    std::string full(33, 'n');
    // The two names differ only at index 33, after 33 equal letters, so the comparison must have
    // ended by then.
    Head a(1, (full + "a").c_str()), b(1, (full + "b").c_str());
    EXPECT_TRUE(serialNameEquals(a.bytes, b.bytes));
}

}  // namespace
