/*
 * Keeps a sorted map from serials to lists of id and data pairs and moves it between memory and a
 * binary file. read empties the map, picks the layout by the text at the start of the file and
 * sends both layouts through readRecordList; write goes through a PDReplacingFile, so the old file
 * gives way only to a complete one. The index, a second view ordered by first id, is derived from
 * the map: each change of the map clears indexValid_, and indexCount rebuilds the index when it is
 * stale.
 */
#include "solution/PDSerialMapFile.h"

#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"
#include "solution/PDDirectory.h"
#include "solution/PDReplacingFile.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr const char* kVersionTag = "VERSION";
// Serials of empty lists sort behind the ids a solver hands out.
constexpr std::int32_t kFirstEmptyListKey = 9999999;

// Swaps the outer and the inner byte pair: 0x11223344 becomes 0x44332211.
std::uint32_t reversedWord(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

bool readWord(SysFile& file, std::uint32_t& out) {
    unsigned char bytes[4];
    if (!file.readFourBytes(bytes)) return false;
    std::memcpy(&out, bytes, 4);
    return true;
}

bool putWord(SysFile& file, std::uint32_t word) { return file.write(&word, 4); }

// The integer after the tag's seven letters, as formatted input reads it; 0
// when none can be read.
int versionOf(const std::string& text) {
    // "VERSION1" leaves "1" and gives 1. Plain "VERSION", or a number too large for int, makes the
    // extraction fail and gives 0, which readRecords refuses.
    std::istringstream in(text.substr(std::strlen(kVersionTag)));
    int version = 0;
    if (!(in >> version)) return 0;
    return version;
}

}  // namespace

PDSerialMapFile::PDSerialMapFile(const char* name, int access) : PDFile(name, access, 0) {}

PDSerialMapFile::~PDSerialMapFile() { clear(); }

void PDSerialMapFile::clear() {
    map_.clear();
    index_.clear();
    indexValid_ = false;
}

void PDSerialMapFile::addSerial(const qarserial& serial) {
    // The lookup alone inserts an empty list for a new serial; a known serial keeps its pairs.
    map_[serial];
    indexValid_ = false;
}

void PDSerialMapFile::addPair(const qarserial& serial, std::uint32_t id, std::uint32_t data) {
    // Pairs are appended without a search for duplicates; when an id occurs twice in a list,
    // dataOf answers with the earlier one.
    map_[serial].push_back({static_cast<std::int32_t>(id), static_cast<std::int32_t>(data)});
    indexValid_ = false;
}

const PDSerialMapFile::PairList* PDSerialMapFile::pairsOf(const qarserial& serial) const {
    auto it = map_.find(serial);
    return it == map_.end() ? nullptr : &it->second;
}

const qarserial* PDSerialMapFile::serialAtPosition(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= map_.size()) return nullptr;
    // Map iterators advance one by one, so the cost grows with the position.
    return &std::next(map_.begin(), position)->first;
}

const PDSerialMapFile::PairList* PDSerialMapFile::pairsAtPosition(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= map_.size()) return nullptr;
    return &std::next(map_.begin(), position)->second;
}

std::size_t PDSerialMapFile::indexCount() {
    if (!indexValid_) buildIndex();
    return index_.size();
}

qarserial PDSerialMapFile::serialAt(int position) {
    // indexCount is called for its side effect too: it rebuilds a stale index before the access
    // below.
    if (position < 0 || static_cast<std::size_t>(position) >= indexCount()) return qarserial();
    return index_[static_cast<std::size_t>(position)];
}

// Scans the pairs in serial order and stops at the first match. The index differs here: among
// serials that start with one id it keeps the last.
const qarserial* PDSerialMapFile::findSerialWithId(std::uint32_t id) const {
    for (const auto& entry : map_) {
        for (const Pair& p : entry.second) {
            if (static_cast<std::uint32_t>(p.id) == id) return &entry.first;
        }
    }
    return nullptr;
}

qarserial PDSerialMapFile::serialWithId(std::uint32_t id) const {
    const qarserial* found = findSerialWithId(id);
    return found ? *found : qarserial();
}

// 0 means an unknown serial, an unknown id or a stored 0; the caller cannot tell them apart.
std::uint32_t PDSerialMapFile::dataOf(const qarserial& serial, std::uint32_t id) const {
    const PairList* pairs = pairsOf(serial);
    if (!pairs) return 0;
    for (const Pair& p : *pairs) {
        if (static_cast<std::uint32_t>(p.id) == id) return static_cast<std::uint32_t>(p.data);
    }
    return 0;
}

void PDSerialMapFile::buildIndex() {
    // Serials keyed by the first id of their lists: of several serials that
    // start with one id the last in serial order stays.
    std::map<std::int32_t, qarserial> byFirstId;
    std::int32_t emptyKey = kFirstEmptyListKey;
    for (const auto& entry : map_) {
        // Empty lists get 9999999, 10000000 and so on, so they do not displace each other. With
        // first ids 7, 3 and 7 in serial order, the index holds the second serial and then the
        // third: it can be shorter than the map.
        const std::int32_t key = entry.second.empty() ? emptyKey++ : entry.second.front().id;
        byFirstId[key] = entry.first;
    }
    index_.clear();
    index_.reserve(byFirstId.size());
    for (const auto& keyed : byFirstId)
        index_.push_back(keyed.second);
    indexValid_ = true;
}

int PDSerialMapFile::read() {
    clear();
    // The map is already empty when a refusal answers 0. isReadable comes first because it is true
    // only with a file object, which makes the file() call behind it valid.
    if (!isReadable() || status() == 0 || !file()->exists()) return 0;
    create();
    if (!openForRead()) return 0;
    SysFile& f = *file();
    std::unique_ptr<char[]> line(f.readWholeLine());
    const std::string text = line ? std::string(line.get()) : std::string();
    if (text.find(kVersionTag) != std::string::npos) {
        const int version = versionOf(text);
        if (!f.rewind() || !f.seek(static_cast<long>(text.size()))) {
            f.close();
            return 0;
        }
        return readRecords(f, version);
    }
    // The legacy layout starts directly with the byte-order word, so the bytes taken as text are
    // read again.
    f.rewind();
    return readLegacyRecords(f);
}

int PDSerialMapFile::readRecords(SysFile& file, int version) {
    if (version != kVersion) {
        file.close();
        return 0;
    }
    return readRecordList(file, 6);
}

// The sixth word of each record keeps its initial 0, so legacy pairs get data 0.
int PDSerialMapFile::readLegacyRecords(SysFile& file) { return readRecordList(file, 5); }

int PDSerialMapFile::readRecordList(SysFile& file, unsigned wordsPerRecord) {
    std::uint32_t order = 0, count = 0;
    if (!readWord(file, order) || !readWord(file, count)) {
        file.close();
        return 0;
    }
    // The order word is compared as it was read; it is the one word that is never reversed.
    const bool reverse = static_cast<std::int32_t>(order) != static_cast<std::int32_t>(byteOrderFlag);
    if (reverse) count = reversedWord(count);
    const std::int32_t n = static_cast<std::int32_t>(count);
    // Record by record: the count of a damaged file may promise far more
    // than it holds, and only what is there is ever taken.
    for (std::int32_t r = 0; r < n; ++r) {
        std::uint32_t words[6] = {0, 0, 0, 0, 0, 0};
        unsigned char bytes[24];
        const std::size_t size = 4u * wordsPerRecord;
        if (file.read(bytes, size) != size) {
            file.close();
            return 0;
        }
        std::memcpy(words, bytes, size);
        if (reverse) {
            for (unsigned w = 0; w < wordsPerRecord; ++w)
                words[w] = reversedWord(words[w]);
        }
        // The constructor takes the words in the opposite of the file order; this mirrors write,
        // which stores machineId, userId, seconds and index.
        const qarserial serial(words[3], words[2], words[1], words[0]);
        map_[serial].push_back({static_cast<std::int32_t>(words[4]), static_cast<std::int32_t>(words[5])});
        indexValid_ = false;
    }
    file.close();
    return 1;
}

int PDSerialMapFile::write() {
    if (access() == 1) return 0;
    std::uint32_t total = 0;
    for (const auto& entry : map_)
        total += static_cast<std::uint32_t>(entry.second.size());
    if (status() == 0) return 0;
    // The rules of creating and writing the file: a node the library may
    // write, in a directory it may write, over a file it may write.
    if (access() != 0 || !parent() || !parent()->isWritable() || !file()) return 0;
    if (file()->exists() && !isWritable()) return 0;
    PDReplacingFile out(path(), 0);
    SysFile* f = out.file();
    if (!f) return 0;
    bool ok = f->putString(kVersionTag) && f->putString(std::to_string(kVersion).c_str()) &&
              putWord(*f, static_cast<std::uint32_t>(static_cast<std::int32_t>(byteOrderFlag))) && putWord(*f, total);
    for (const auto& entry : map_) {
        const qarserial& s = entry.first;
        for (const Pair& p : entry.second) {
            // After a failed write the remaining lists are skipped as well, and out discards its
            // scratch file on return.
            if (!ok) break;
            const std::uint32_t words[6] = {s.machineId(), s.userId(), s.seconds(), s.index(),
                                            static_cast<std::uint32_t>(p.id), static_cast<std::uint32_t>(p.data)};
            ok = f->writeNoFlush(words, sizeof words);
        }
    }
    if (!ok || !out.commit()) return 0;
    // The old file object was made before the new file took its place, so a fresh one is set up.
    reopenFile();
    setStatus(1);
    return 1;
}
