#include "core/qarserial.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "platform/System.h"

namespace {

// The identity that new serials carry. It is fixed while the library loads
// (see the initialiser at the end of this file) and afterwards changed only
// when the running index wraps, so that all serials of one process differ.
struct ProcessIdentity {
    std::uint32_t machineId = 0;
    std::uint32_t userId = 0;
    std::uint32_t seconds = 0;
    std::uint32_t counter = 0;
};

std::uint32_t currentSeconds() {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::time(nullptr)));
}

ProcessIdentity& identity() {
    // Built on first use so that entities made by other initialisers, which
    // may run before this file's, still get the full identity.
    static ProcessIdentity value = [] {
        ProcessIdentity made;
        made.machineId = getMachineId();
        made.userId = getUserId();
        made.seconds = currentSeconds();
        return made;
    }();
    return value;
}

constexpr std::size_t userNameSize = 512;
char userNameBuffer[userNameSize] = "user";
bool userNameRead = false;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    a -= b; a -= c; a ^= (c >> 13);
    b -= c; b -= a; b ^= (a << 8);
    c -= a; c -= b; c ^= (b >> 13);
    a -= b; a -= c; a ^= (c >> 12);
    b -= c; b -= a; b ^= (a << 16);
    c -= a; c -= b; c ^= (b >> 5);
    a -= b; a -= c; a ^= (c >> 3);
    b -= c; b -= a; b ^= (a << 10);
    c -= a; c -= b; c ^= (b >> 15);
}

std::uint32_t word(const unsigned char* k) {
    return static_cast<std::uint32_t>(k[0]) | (static_cast<std::uint32_t>(k[1]) << 8) |
           (static_cast<std::uint32_t>(k[2]) << 16) | (static_cast<std::uint32_t>(k[3]) << 24);
}

// lookup2: the bytes in 12-byte blocks, each folded into three state words
// little-endian and mixed; the tail is added with the length in the third
// word, whose lowest byte is kept free for it.
std::uint32_t lookup2(const unsigned char* k, std::size_t length, std::uint32_t initial) {
    std::uint32_t a = 0x9e3779b9u;
    std::uint32_t b = 0x9e3779b9u;
    std::uint32_t c = initial;
    std::size_t left = length;
    while (left >= 12) {
        a += word(k);
        b += word(k + 4);
        c += word(k + 8);
        mix(a, b, c);
        k += 12;
        left -= 12;
    }
    c += static_cast<std::uint32_t>(length);
    // Byte i of the tail goes to word i / 4 at byte i % 4, except that the
    // third word's bytes start one higher.
    for (std::size_t i = 0; i < left; ++i) {
        const std::uint32_t byte = k[i];
        if (i < 4)
            a += byte << (8 * i);
        else if (i < 8)
            b += byte << (8 * (i - 4));
        else
            c += byte << (8 * (i - 7));
    }
    mix(a, b, c);
    return c;
}

}  // namespace

qarserial::qarserial()
    : machineId_(identity().machineId), userId_(identity().userId), seconds_(identity().seconds), index_(0) {}

qarserial::qarserial(const char* text) : machineId_(0), userId_(0), seconds_(0), index_(0) {
    readText(text);
}

qarserial::qarserial(const std::string& text) : machineId_(0), userId_(0), seconds_(0), index_(0) {
    if (text.size() == 32) readText(text.c_str());
}

void qarserial::readText(const char* text) {
    if (!text) return;
    std::uint32_t* words[4] = {&machineId_, &userId_, &seconds_, &index_};
    const char* p = text;
    for (std::uint32_t* target : words) {
        // A field is one to eight hexadecimal digits. Signs, blanks and
        // radix prefixes are not part of a serial's text and end the read.
        std::uint32_t value = 0;
        int digits = 0;
        for (; digits < 8; ++digits) {
            const int v = hexValue(p[digits]);
            if (v < 0) break;
            value = (value << 4) | static_cast<std::uint32_t>(v);
        }
        if (digits == 0) return;
        *target = value;
        p += digits;
    }
}

bool qarserial::operator<(const qarserial& other) const {
    if (machineId_ != other.machineId_) return machineId_ < other.machineId_;
    if (userId_ != other.userId_) return userId_ < other.userId_;
    if (seconds_ != other.seconds_) return seconds_ < other.seconds_;
    return index_ < other.index_;
}

void qarserial::generate() {
    ProcessIdentity& process = identity();
    if (process.counter == 0xFFFFFFFFu) {
        // The index wrapped: move to a later second so that the next serials
        // cannot repeat the ones already issued.
        const std::uint32_t now = currentSeconds();
        process.seconds = (now == process.seconds) ? process.seconds + 1 : now;
        process.counter = 0;
    }
    ++process.counter;
    machineId_ = process.machineId;
    userId_ = process.userId;
    seconds_ = process.seconds;
    index_ = process.counter;
}

bool qarserial::toChars(char* buffer) const {
    std::snprintf(buffer, 33, "%08X%08X%08X%08X", static_cast<unsigned>(machineId_),
                  static_cast<unsigned>(userId_), static_cast<unsigned>(seconds_),
                  static_cast<unsigned>(index_));
    return !isNull();
}

bool qarserial::toString(std::string& out) const {
    char buffer[33];
    toChars(buffer);
    out.assign(buffer, 32);
    return !isNull();
}

qarserial& qarserial::copyReversed(qarserial& target) const {
    target = reversed();
    return target;
}

std::ostream& qarserial::dump(std::ostream& out) const {
    out << "Serial: " << '\n';
    out << "MACH: " << machineId_ << '\n';
    out << "USER: " << userId_ << '\n';
    out << "SEC : " << seconds_ << '\n';
    out << "INDX: " << index_ << '\n';
    return out;
}

void qarserial::toHalfWords(std::int32_t halves[8]) const {
    const std::uint32_t words[4] = {index_, seconds_, userId_, machineId_};
    for (int i = 0; i < 4; ++i) {
        halves[2 * i] = static_cast<std::int16_t>(words[i] & 0xFFFFu);
        halves[2 * i + 1] = static_cast<std::int16_t>(words[i] >> 16);
    }
}

void qarserial::fromHalfWords(const std::int32_t halves[8]) {
    std::uint32_t words[4];
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t low = static_cast<std::uint32_t>(halves[2 * i]) & 0xFFFFu;
        const std::uint32_t high = static_cast<std::uint32_t>(halves[2 * i + 1]) & 0xFFFFu;
        words[i] = low | (high << 16);
    }
    index_ = words[0];
    seconds_ = words[1];
    userId_ = words[2];
    machineId_ = words[3];
}

std::uint32_t getMachineId() {
    // The working directory's volume is asked directly, so no probe file is
    // made and no file of the user's is touched.
    std::uint32_t id = 0;
    return platform::volumeIdentity(".", id) ? id : 0;
}

const char* getUserName() {
    if (!userNameRead) {
        const std::string name = platform::userName();
        const std::size_t length = std::min(name.size(), userNameSize - 1);
        std::memcpy(userNameBuffer, name.data(), length);
        userNameBuffer[length] = '\0';
        if (length == 0) std::strcpy(userNameBuffer, "user");
        userNameRead = true;
    }
    return userNameBuffer;
}

std::uint32_t getUserId() {
    const std::uint32_t hash = hashString(getUserName());
    return hash == 0xFFFFFFFFu ? 0 : hash;
}

std::uint32_t hashString(const char* text) {
    if (!text) return lookup2(nullptr, 0, 0);
    return lookup2(reinterpret_cast<const unsigned char*>(text), std::strlen(text), 0);
}

namespace qarcore::testing {

void setSerialIdentity(std::uint32_t machineId, std::uint32_t userId, std::uint32_t seconds) {
    identity().machineId = machineId;
    identity().userId = userId;
    identity().seconds = seconds;
}

void setSerialCounter(std::uint32_t counter) { identity().counter = counter; }

std::uint32_t getSerialCounter() { return identity().counter; }

std::uint32_t getProcessSeconds() { return identity().seconds; }

void resetUserName() {
    std::strcpy(userNameBuffer, "user");
    userNameRead = false;
}

}  // namespace qarcore::testing

namespace {
// The identity is fixed while the library loads, before the host can make
// any entity.
[[maybe_unused]] const bool identityFixedAtLoad = (identity(), true);
}  // namespace

