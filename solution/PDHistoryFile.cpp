/*
 * Creates, marks and opens the files of a history directory and keeps the monitor records in
 * memory. A binary file starts with a four-byte word that createMarked writes, isByteSwapped
 * examines and openPastMarker skips. isByteSwapped closes the file when done, so it must be asked
 * before openPastMarker, not between opening and reading. The monitor node builds on these to fill
 * a cache grouped by point index, and the time and size stamped after a fill decide whether load
 * has to read again.
 */
#include "solution/PDHistoryFile.h"

#include "io/SysFile.h"
#include "solution/HistoryWords.h"
#include "solution/PDDirectory.h"
#include "solution/PSDHistoryRecords.h"

#include <algorithm>
#include <cstring>

// Type 5 alone sets the text flag. The status starts at 1 without a look at the disk.
PDHistoryFile::PDHistoryFile(const char* name, int access, int type)
    : PDFile(name, access, type == 5 ? 1u : 0u), type_(type) {
    setStatus(1);
}

PDHistoryFile::~PDHistoryFile() = default;

int PDHistoryFile::create() {
    SysFile* f = file();
    if (!f) {
        setStatus(0);
        return 0;
    }
    // An existing file is left as it is. The status follows from whether the file is there
    // afterwards, not from what the create call returned.
    if (!f->exists()) f->create(0, static_cast<int>(textFlag()));
    setStatus(f->exists() ? 1 : 0);
    return status();
}

int PDHistoryFile::build() { return buildByRule(); }

// A missing, unreadable or too short file also gives 0, so 0 alone does not prove that the file is
// usable. A file the caller had open is closed and loses its position.
int PDHistoryFile::isByteSwapped() {
    SysFile* f = file();
    if (!f || !f->exists() || !f->isReadable()) return 0;
    if (f->isOpen()) f->close();
    if (!f->open(0, 0)) return 0;
    unsigned char bytes[4];
    const bool complete = f->read(bytes, 4) == 4;
    f->close();
    if (!complete) return 0;
    std::int32_t word;
    std::memcpy(&word, bytes, 4);
    return historywords::differs(word) ? 1 : 0;
}

// On success the caller has to close the file; on failure it is already closed.
SysFile* PDHistoryFile::openPastMarker(unsigned mode) {
    if (!isReadable() || !exists()) return nullptr;
    SysFile* f = file();
    if (f->isOpen()) f->close();
    if (!f->open(mode, 0)) return nullptr;
    unsigned char bytes[4];
    if (f->read(bytes, 4) != 4) {
        f->close();
        return nullptr;
    }
    return f;
}

bool PDHistoryFile::parentWritable() { return parent() && parent()->isWritable(); }

SysFile* PDHistoryFile::createMarked() {
    SysFile* f = file();
    // The file object comes back even when this fails, so callers have to look at isOpen before
    // they write.
    if (!create() || !openForWrite()) return f;
    if (f->isBinary()) historywords::write(*f, static_cast<std::uint32_t>(historywords::ownWord()), false);
    return f;
}

SysFile* PDHistoryFile::openForRewriteMarked() {
    if (access() == 1 || !hasFile() || !parentWritable()) return nullptr;
    return createMarked();
}

SysFile* PDHistoryFile::openForAppendMarked() {
    if (!parent() || (!isReadable() && !parentWritable())) return nullptr;
    // An existing file already has its marker at the start; writing another would put four stray
    // bytes between the records.
    if (exists()) {
        setStatus(1);
        return openForAppend() ? file() : nullptr;
    }
    if (access() == 1 || !hasFile() || !parentWritable()) return nullptr;
    return createMarked();
}

int PDHistoryFile::removeFile() {
    if (access() == 1 || !exists()) return 0;
    SysFile* f = file();
    // Closed first, because some platforms refuse to remove an open file.
    f->close();
    return f->remove() ? 1 : 0;
}

// ---- PDMonitorFile -------------------------------------------------------

PDMonitorFile::PDMonitorFile(int readOnly) : PDHistoryFile("monitor", readOnly ? 1 : 0, 2) {}

// Defined here, where PSDMonitor is complete, because the cache's unique_ptrs delete their
// records.
PDMonitorFile::~PDMonitorFile() = default;

// The value -1 means no stamp, so the next load reads the file again.
void PDMonitorFile::clearCache() {
    cachedTime_ = -1;
    cachedSize_ = -1;
    cache_.clear();
}

void PDMonitorFile::stamp() {
    SysFile* f = file();
    cachedTime_ = f ? f->modificationTime() : -1;
    cachedSize_ = f ? f->size() : -1;
}

bool PDMonitorFile::isStale() {
    return cachedTime_ == -1 || cachedSize_ == -1 || !isUnchanged(cachedTime_, cachedSize_);
}

// While the file is unchanged, the arguments are not looked at. After a change of the variable
// list, the cache must be cleared or reload called.
bool PDMonitorFile::load(const PSDVariableList& list, std::int32_t entries, std::int32_t points) {
    if (cachedTime_ != -1 && cachedSize_ != -1 && isUnchanged(cachedTime_, cachedSize_)) return true;
    return fill(list, entries, points);
}

bool PDMonitorFile::reload(const PSDVariableList& list, std::int32_t entries, std::int32_t points) {
    return fill(list, entries, points);
}

bool PDMonitorFile::fill(const PSDVariableList& list, std::int32_t entries, std::int32_t points) {
    // Emptied before the open, so a failure leaves no old records and no stamp, and a later load
    // tries again.
    clearCache();
    const bool swapped = isByteSwapped() != 0;
    SysFile* f = openPastMarker(0);
    if (!f) return false;
    const std::int64_t wanted = std::int64_t(entries) * std::int64_t(points);
    // Reading ends at the end of the file, whatever the summary announced:
    // no more records are attempted than the file holds whole.
    const std::int64_t recordSize = 16 + 4 * std::int64_t(list.count());
    const std::int64_t size = f->size();
    // Only whole records count: with 3 variables a record has 28 bytes, so a file of 100 bytes
    // gives 96 / 28 = 3 and the last 12 bytes are ignored.
    const std::int64_t held = size > 4 ? (size - 4) / recordSize : 0;
    const std::int64_t count = std::min(wanted, held);
    for (std::int64_t i = 0; i < count; ++i) {
        auto record = std::make_unique<PSDMonitor>(list.count(), &list, 0);
        const bool read = swapped ? record->readSwapped(*f) : record->read(*f);
        // Records read before a failure are kept, and the cache is still stamped as filled.
        if (!read) break;
        // Taken before the move below, which leaves record null.
        const auto index = static_cast<std::int32_t>(record->pointIndex());
        cache_[index].push_back(std::move(record));
    }
    f->close();
    stamp();
    return true;
}

bool PDMonitorFile::recordsOf(std::int32_t pointIndex, std::vector<PSDMonitor*>& out) const {
    out.clear();
    auto it = cache_.find(pointIndex);
    if (it != cache_.end())
        for (const auto& r : it->second)
            out.push_back(r.get());
    return !out.empty();
}

// Ordered by point index and, within a point, as in the file, so the result as a whole is not in
// order of time.
bool PDMonitorFile::allRecords(std::vector<PSDMonitor*>& out) const {
    out.clear();
    for (const auto& entry : cache_)
        for (const auto& r : entry.second)
            out.push_back(r.get());
    return !out.empty();
}

// For records the caller owns. Those from recordsOf and allRecords belong to the cache and would
// be freed twice. The vector keeps its dangling pointers.
void PDMonitorFile::deleteRecords(std::vector<PSDMonitor*>& records) {
    for (PSDMonitor* r : records)
        delete r;
}
