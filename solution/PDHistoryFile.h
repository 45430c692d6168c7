#ifndef QARCORE_SOLUTION_PDHISTORYFILE_H
#define QARCORE_SOLUTION_PDHISTORYFILE_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "solution/PDFile.h"

class PSDMonitor;
class PSDVariableList;
class SysFile;

// A file of a history directory that knows its content: 0 "points",
// 1 "residual", 2 "monitor", 3 "mask" (binary, each behind a byte-order
// word) and 5 "regiont" (text).
class PDHistoryFile : public PDFile {
public:
    PDHistoryFile(const char* name, int access, int type);
    ~PDHistoryFile() override;

    // Unlike a plain file node it does not ask whether the parent is
    // writable: the file layer's own refusal decides.
    int create() override;
    int build() override;

    int type() const { return type_; }

    // 1 when the file's byte-order word names the other byte order.
    int isByteSwapped();
    // The file opened in binary form whatever its text flag, standing past
    // the byte-order word; null when it cannot be read that far.
    SysFile* openPastMarker(unsigned mode);
    // Null when the node may not be written; otherwise the file truncated
    // and marked with the byte-order word, or the file object unopened when
    // creating or opening failed.
    SysFile* openForRewriteMarked();
    // An existing file opened for appending; a missing one made as by
    // openForRewriteMarked.
    SysFile* openForAppendMarked();
    int removeFile();

private:
    bool parentWritable();
    SysFile* createMarked();

    int type_;
};

// The monitor history, with a cache of its records per point index that is
// refilled whenever the file's modification time or size changed.
class PDMonitorFile : public PDHistoryFile {
public:
    explicit PDMonitorFile(int readOnly);
    ~PDMonitorFile() override;

    void clearCache();
    // True when the cache holds the file's records afterwards. Reading ends
    // at the end of the file, whatever entries and points announce.
    bool load(const PSDVariableList& list, std::int32_t entries, std::int32_t points);
    bool reload(const PSDVariableList& list, std::int32_t entries, std::int32_t points);
    // The pointers stay the cache's and live until it is next emptied.
    bool recordsOf(std::int32_t pointIndex, std::vector<PSDMonitor*>& out) const;
    bool allRecords(std::vector<PSDMonitor*>& out) const;
    bool isStale();
    static void deleteRecords(std::vector<PSDMonitor*>& records);

private:
    bool fill(const PSDVariableList& list, std::int32_t entries, std::int32_t points);
    void stamp();

    std::int64_t cachedTime_ = -1;
    std::int64_t cachedSize_ = -1;
    std::map<std::int32_t, std::vector<std::unique_ptr<PSDMonitor>>> cache_;
};

#endif
