// The region history "regiont": two values per region and stored time. The
// library writes it as text; it also reads the binary form other writers
// leave. A first line "version:2.0" marks files with two values per line.
#include "solution/PDHistory.h"

#include "io/SysFile.h"
#include "platform/System.h"
#include "solution/HistoryWords.h"
#include "solution/PDHistoryFile.h"
#include "solution/PSDHistoryRecords.h"
#include "solution/TextLines.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kVersionLine[] = "version:2.0\n";  // 12 bytes
constexpr std::size_t kVersionLength = 12;
// The width writeSerial pads to with "%32s" and the longest serial parseRegionLine accepts; the
// two must agree.
constexpr std::size_t kSerialTextLength = 32;

// Both pieces may stand anywhere in the head. Whatever lacks one of them, such as "version:1.0" or
// the start of a data record, counts as version 1.
int versionOf(const std::string& head) {
    return head.find("version:") != std::string::npos && head.find("2.0") != std::string::npos ? 2 : 1;
}

// A text line of the file: the serial text and the numbers the version
// carries. False unless every one of them converts.
bool parseRegionLine(const std::string& line, int version, RegionHistoryRecord& record) {
    const char* p = line.c_str();
    // writeSerial pads on the left, so blanks may come before the serial.
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    while (*p && !std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const std::size_t length = static_cast<std::size_t>(p - start);
    if (length == 0 || length > kSerialTextLength) return false;
    float numbers[3] = {0, 0, 0};
    const int wanted = version >= 2 ? 3 : 2;
    {
        // strtof follows the locale's decimal sign, and the file is written with a point; the
        // scope covers just the conversions.
        platform::ClassicNumberScope classic;
        for (int i = 0; i < wanted; ++i) {
            char* end = nullptr;
            numbers[i] = std::strtof(p, &end);
            // strtof leaves end at p when it finds no number, which is how a missing column shows.
            if (end == p) return false;
            p = end;
        }
    }
    // The record is filled only after all numbers converted, so a refused line leaves it
    // untouched. In version 1 the second value is set to 0.
    record.serial = qarserial(std::string(start, length).c_str());
    record.time = numbers[0];
    record.first = numbers[1];
    record.second = version >= 2 ? numbers[2] : 0.0f;
    return true;
}

}  // namespace

// Judges the form by the first eight bytes: "version:" means text, and a file that is shorter or
// begins otherwise is taken as binary. Without a file the answer is 1, the form the library
// writes. The node's shared file object is closed first if open, so this must not be called in the
// middle of a read.
int PDHistory::regionFileIsText() {
    if (!regionNode_ || !regionNode_->exists()) return 1;
    SysFile* f = regionNode_->file();
    if (f->isOpen()) f->close();
    if (!regionNode_->isReadable() || !f->open(0, 1)) return 0;
    char head[8];
    std::size_t n = 0;
    for (int c; n < sizeof head && (c = f->getc()) >= 0;)
        head[n++] = static_cast<char>(c);
    f->close();
    return n == sizeof head && std::memcmp(head, "version:", sizeof head) == 0 ? 1 : 0;
}

// Gives 2 when there is no file or it cannot be opened, the version a new file gets. In a binary
// file the version line stands behind the start marker, so that form is opened past it.
std::int32_t PDHistory::regionVersionOfFile() {
    if (!regionNode_ || !regionNode_->exists()) return 2;
    SysFile* f = nullptr;
    const bool text = regionFileIsText() != 0;
    if (text) {
        f = regionNode_->file();
        if (!regionNode_->isReadable() || !f->open(0, 1)) return 2;
    } else {
        f = regionNode_->openPastMarker(0);
        if (!f) return 2;
    }
    const int version = readVersion(*f);
    closeOrFail(f);
    return version;
}

int PDHistory::regionFileVersion() { return regionVersionOfFile(); }

// Writes only into an empty file; otherwise it returns the present size and leaves the contents
// alone.
std::int64_t PDHistory::writeVersionLine(SysFile& file) {
    const std::int64_t size = file.size();
    if (size != 0) return size;
    return file.isBinary() ? file.write(kVersionLine, kVersionLength) : file.putString(kVersionLine);
}

int PDHistory::readVersion(SysFile& file) {
    std::string head;
    if (file.isBinary()) {
        char bytes[kVersionLength];
        // A short read gives a shorter head, which versionOf then takes as version 1.
        head.assign(bytes, file.read(bytes, kVersionLength));
    } else {
        file.readLine(static_cast<unsigned>(kVersionLength), head);
    }
    return versionOf(head);
}

void PDHistory::writeSerial(const qarserial& serial, SysFile* file, bool swapped) {
    if (!file) return;
    if (file->isBinary()) {
        historywords::write(*file, serial.machineId(), swapped);
        historywords::write(*file, serial.userId(), swapped);
        historywords::write(*file, serial.seconds(), swapped);
        historywords::write(*file, serial.index(), swapped);
        return;
    }
    char text[kSerialTextLength + 1];
    serial.toChars(text);
    file->printf("%32s", text);
}

// Takes the four words in the order writeSerial stores them and hands them to the constructor
// reversed. serial keeps its value when a word is missing.
int PDHistory::readSerial(SysFile& file, qarserial& serial, bool swapped) {
    std::uint32_t w[4];
    for (auto& v : w)
        if (!historywords::read(file, v, swapped)) return 0;
    serial = qarserial(w[3], w[2], w[1], w[0]);
    return 1;
}

int PDHistory::readWord(SysFile& file, std::uint32_t& word) { return historywords::read(file, word, false) ? 1 : 0; }

void PDHistory::appendRegionValues(const PSDIteration& iteration,
                                   const std::map<qarserial, std::pair<float, float>>& values) {
    // Returning on an empty map before the open keeps a call without values from creating a file.
    if (values.empty() || access() != 0 || !regionNode_) return;
    const bool swapped = regionNode_->isByteSwapped() != 0;
    SysFile* f = regionNode_->openForAppendMarked();
    if (!f || !f->isOpen()) return;
    if (f->size() == 0) {
        writeVersionLine(*f);
        // A new file starts with the version-2 line: its lines must carry
        // both values, or they would read back as something else.
        regionVersion_ = 2;
    }
    // For a file that already has contents, regionVersion_ decides the columns and must match that
    // file's version.
    const bool both = regionVersion_ >= 2;
    for (const auto& entry : values) {
        writeSerial(entry.first, f, swapped);
        const float time = iteration.time();
        if (f->isBinary()) {
            // The floats are written unswapped even when the serial's words are swapped.
            // readRegionValues reads them the same way, so both sides must change together.
            historywords::writeFloat(*f, time, false);
            historywords::writeFloat(*f, entry.second.first, false);
            if (both) historywords::writeFloat(*f, entry.second.second, false);
        } else if (both) {
            // A float printed with "%.4e" takes at most 11 characters, as in -1.2345e+00, so a
            // width of 13 leaves blanks between the columns for the parser.
            f->printf("%13.4e%13.4e%13.4e\n", static_cast<double>(time), static_cast<double>(entry.second.first),
                      static_cast<double>(entry.second.second));
        } else {
            f->printf("%13.4e%13.4e\n", static_cast<double>(time), static_cast<double>(entry.second.first));
        }
    }
    closeOrFail(f);
}

// Collects the records of one serial, or of all when filter is null. Failures before the clear
// return 0 and leave out as it was; a binary file ending inside a record also returns 0, but the
// whole records before it are in out.
int PDHistory::readRegionValues(const qarserial* filter, std::vector<RegionHistoryRecord>& out) {
    // Asked before the file is opened below, because this call and regionFileIsText open and close
    // the same file object.
    const int version = regionVersionOfFile();
    if (!regionNode_ || !regionNode_->exists()) return 0;
    const bool text = regionFileIsText() != 0;
    bool swapped = false;
    SysFile* f = nullptr;
    if (text) {
        f = regionNode_->file();
        if (!regionNode_->isReadable() || !f->open(0, 1)) return 0;
    } else {
        swapped = regionNode_->isByteSwapped() != 0;
        f = regionNode_->openPastMarker(0);
        if (!f) return 0;
    }
    if (status() == 0) {
        f->close();
        return 0;
    }
    out.clear();
    int result = 1;
    std::string line;
    bool overlong;
    if (text) {
        // The version line is passed over here so that it is not parsed as data.
        if (version >= 2) textlines::next(*f, line, kMaxLine, overlong);
        while (textlines::next(*f, line, kMaxLine, overlong)) {
            RegionHistoryRecord record;
            // A line that does not carry every number is skipped rather
            // than completed with the numbers of the line before.
            if (overlong || !parseRegionLine(line, version, record)) continue;
            if (filter && !(record.serial == *filter)) continue;
            out.push_back(record);
        }
    } else {
        if (version >= 2) {
            char skip[kVersionLength];
            f->read(skip, kVersionLength);
        }
        // Counts the serial as one part and each float as another: four for version 2, three for
        // version 1.
        const int needed = version >= 2 ? 4 : 3;
        for (;;) {
            RegionHistoryRecord record;
            // readSerial returns 0 both at a clean end and inside a cut serial; comparing
            // positions tells the two apart.
            const long start = f->tell();
            int parts = readSerial(*f, record.serial, swapped);
            // Each read runs only when the part before it came. A version 2 record that stops
            // after the time has parts = 2, below the needed 4, and makes the result 0.
            if (parts && historywords::readFloat(*f, record.time, false)) ++parts;
            if (parts == 2 && historywords::readFloat(*f, record.first, false)) ++parts;
            if (parts == 3 && version >= 2 && historywords::readFloat(*f, record.second, false)) ++parts;
            if (parts < needed) {
                // Any byte left after the last whole record, even part of
                // a serial, means the file ends inside a record.
                if (parts > 0 || f->tell() != start) result = 0;
                break;
            }
            if (filter && !(record.serial == *filter)) continue;
            out.push_back(record);
        }
    }
    closeOrFail(f);
    return result;
}
