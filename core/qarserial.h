#ifndef QARCORE_CORE_QARSERIAL_H
#define QARCORE_CORE_QARSERIAL_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// The identity of every entity of the model: four unsigned 32-bit words.
//
// A serial is kept in stored order (machine id, user id, seconds, index):
// the text form, the dump, the null test, the ordering and the keys of the
// model's maps all read that order. Serials that cross the entity interface
// (exchange records, the host, look-ups by serial) carry the same words in
// exchange order, index first; `reversed` converts between the two.
//
// Which order an entry point uses:
// - stored order: PRJEntity::serial(), the PRJEntity(const qarserial&)
//   constructor, getReferenceSerial and the referenced-serial maps, a
//   grid's creatorSerial, the creator and shared serials of grid key
//   points, the monitored serial of a stop record (bytes 56 to 71, word
//   for word) and the project observer's stop key, the text form and the
//   keys of the model's maps;
// - exchange order: PRJEntity::getSerial, getIdentity and hasSerial, every
//   ReferenceIdentity and every other exchange record, the host's nodes
//   (GuiInterface::getSerial, NodeListInterface::findNodeBySerial), and
//   every other serial the Project takes or gives (findBySerial, the
//   records, notes, attribute and set-up commands).
//
// A serial is null when its index word is 0, whatever the other words hold.
class qarserial {
public:
    // The identity of this process (machine id, user id, load seconds) with
    // index 0: a null serial that `generate` turns into a fresh one.
    qarserial();
    // The words in exchange order; they are kept in stored order. Four zeros
    // give the all-zero serial, the usual "no serial" of records.
    qarserial(std::uint32_t index, std::uint32_t seconds, std::uint32_t userId, std::uint32_t machineId)
        : machineId_(machineId), userId_(userId), seconds_(seconds), index_(index) {}
    // Reads the text form: up to four fields of at most 8 hexadecimal digits
    // (either case) into machine id, user id, seconds and index. The first
    // field that does not start with a digit leaves itself and every later
    // word 0, so a short or malformed text gives a null serial. A null
    // pointer gives the all-zero serial.
    explicit qarserial(const char* text);
    // As the C-string form, but only a string of exactly 32 characters is
    // read; any other length gives the all-zero serial.
    explicit qarserial(const std::string& text);

    // Inline, with reversed: every look-up by serial compares and converts
    // serials several times.
    bool operator==(const qarserial& other) const {
        return machineId_ == other.machineId_ && userId_ == other.userId_ && seconds_ == other.seconds_ &&
               index_ == other.index_;
    }
    bool operator!=(const qarserial& other) const { return !(*this == other); }
    // Lexicographic on the stored order, words compared unsigned.
    bool operator<(const qarserial& other) const;

    bool isNull() const { return index_ == 0; }

    // Gives this serial the next new value of the process.
    void generate();

    // Writes the 32 upper-case hexadecimal digits and a NUL into a buffer of
    // at least 33 characters; true when the serial is not null (the text is
    // written either way).
    bool toChars(char* buffer) const;
    // Replaces the string's contents by the text form; true when not null.
    bool toString(std::string& out) const;

    // A copy with the word order reversed (stored to exchange order and back).
    qarserial reversed() const { return qarserial(machineId_, userId_, seconds_, index_); }
    // Writes this serial's words into the target in reverse order.
    qarserial& copyReversed(qarserial& target) const;

    // The labelled five-line dump ("Serial: ", "MACH: ", "USER: ", "SEC : ",
    // "INDX: "), numbers in the stream's current format.
    std::ostream& dump(std::ostream& out) const;

    // Eight integers, each one 16-bit half of the words in exchange order,
    // low half first: index, seconds, user id, machine id. The halves are
    // sign-extended on the way out; only their low 16 bits are read back.
    void toHalfWords(std::int32_t halves[8]) const;
    void fromHalfWords(const std::int32_t halves[8]);

    // The words by meaning.
    std::uint32_t machineId() const { return machineId_; }
    std::uint32_t userId() const { return userId_; }
    std::uint32_t seconds() const { return seconds_; }
    std::uint32_t index() const { return index_; }

private:
    void readText(const char* text);

    std::uint32_t machineId_;
    std::uint32_t userId_;
    std::uint32_t seconds_;
    std::uint32_t index_;
};

// The machine id of this process: an identity of the working directory's
// volume, 0 when it cannot be found. Leaves no file behind.
std::uint32_t getMachineId();
// The user's login name, read once and kept (at most 511 characters).
// Never null.
const char* getUserName();
// The hash of the user name; a hash of all ones gives 0.
std::uint32_t getUserId();
// Bob Jenkins' 1996 lookup2 hash of the text's bytes without the NUL, with
// initial value 0.
std::uint32_t hashString(const char* text);

// Spreads the four words over the hash, so that serials that differ only in
// their index word (those of one session) fall into different buckets.
struct SerialKeyHash {
    std::size_t operator()(const qarserial& s) const {
        std::uint64_t h = (static_cast<std::uint64_t>(s.index()) << 32 | s.seconds()) * 0x9E3779B97F4A7C15ull;
        h ^= (static_cast<std::uint64_t>(s.userId()) << 32 | s.machineId()) + (h << 6) + (h >> 2);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }
};

namespace qarcore::testing {
// Fixes the identity that new serials carry and the running counter, so that
// tests can pin generated values or start near the counter's wrap.
void setSerialIdentity(std::uint32_t machineId, std::uint32_t userId, std::uint32_t seconds);
void setSerialCounter(std::uint32_t counter);
std::uint32_t getSerialCounter();
std::uint32_t getProcessSeconds();
// Forgets the cached user name so that the next call reads it again.
void resetUserName();
}  // namespace qarcore::testing

#endif
