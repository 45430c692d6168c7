// The residual and monitor histories of a history directory: appending,
// cutting back, registering monitor points and turning the records into
// history tables.
#include "solution/PDHistory.h"

#include "io/SysFile.h"
#include "solution/HistoryWords.h"
#include "solution/PDHistoryFile.h"
#include "solution/PSDHistoryRecords.h"

#include <algorithm>
#include <climits>

namespace {

// Bytes of one "points" record: the index and the serial's four words.
constexpr std::int64_t kPointRecordSize = 20;

// Twelve fixed bytes plus four for each value, so n = 10 gives 52. The sum is taken in 64 bits
// because a large n would wrap in 32.
std::int64_t residualRecordSize(std::uint32_t n) { return 12 + 4 * std::int64_t(n); }
std::int64_t monitorRecordSize(std::uint32_t n) { return 16 + 4 * std::int64_t(n); }

// One "points" record; false when it does not come whole.
bool readPointRecord(SysFile& f, bool swapped, std::uint32_t& index, qarserial& serial) {
    std::uint32_t w[5];
    for (auto& v : w)
        if (!historywords::read(f, v, swapped)) return false;
    // Both results are set after the loop, so a record cut short leaves the caller's index and
    // serial as they were.
    index = w[0];
    // The file holds machine id, user id, seconds and index in the order writeMonitorRecord writes
    // them; the constructor takes them the other way round.
    serial = qarserial(w[4], w[3], w[2], w[1]);
    return true;
}

}  // namespace

// Limits a wanted row count to the whole records that fit behind the 4-byte start marker. A file
// of 1004 bytes with 52-byte records has room for 1000 / 52 = 19, so a wanted 500 becomes 19. A
// missing file or a wanted count of zero or less gives 0.
std::uint32_t PDHistory::rowsHeld(PDHistoryFile* node, std::int64_t wanted, std::int64_t recordSize) {
    if (wanted <= 0 || !node || !node->hasFile()) return 0;
    const std::int64_t size = node->file()->size();
    const std::int64_t held = size > 4 && recordSize > 0 ? (size - 4) / recordSize : 0;
    // The INT32_MAX bound keeps the 64-bit minimum within the range of the cast.
    return static_cast<std::uint32_t>(std::min<std::int64_t>({wanted, held, INT32_MAX}));
}

// ---- residuals -------------------------------------------------------------

void PDHistory::appendResiduals(const PSDArray* values, const PSDIteration* iteration) {
    if (access() != 0 || !values || !iteration || !residualNode_) return;
    const bool swapped = residualNode_->isByteSwapped() != 0;
    SysFile* f = residualNode_->openForAppendMarked();
    if (!f) return;
    // Iteration first, values second: truncateResiduals reads each record back in this order, with
    // the byte order taken from the same node.
    if (swapped) {
        iteration->writeSwapped(*f);
        values->writeSwapped(*f);
    } else {
        iteration->write(*f);
        values->write(*f);
    }
    closeOrFail(f);
}

// Cuts the file at the first record whose iteration equals the target, so that record and all
// behind it go. The result is 1 only when the cut worked; no match, an incomplete record or a
// failed open gives 0.
int PDHistory::truncateResiduals(float time) {
    PSDIteration target;
    target.setIterationNumber(1);
    target.setTime(time);
    // Cutting is a change of the file: a read-only history keeps it.
    if (!list_ || access() != 0 || !residualNode_) return 0;
    const bool swapped = residualNode_->isByteSwapped() != 0;
    SysFile* f = residualNode_->openPastMarker(3);
    if (!f) return 0;
    int result = 0;
    std::uint32_t previous = 0;
    PSDIteration entry;
    PSDArray values(list_->count());
    for (std::int32_t i = 0; i < residualEntries_; ++i) {
        // Taken before the record is read, because the cut must fall in front of the matching
        // record. With two values a record has 20 bytes, so a match on the third one cuts at 4 +
        // 40 = 44.
        const long position = f->tell();
        const bool read = swapped ? entry.readSwapped(*f) && values.readSwapped(*f) : entry.read(*f) && values.read(*f);
        if (!read) break;
        if (entry == target) {
            if (f->truncate(position)) {
                // The number of the last record kept. It is still 0 when the first record matched,
                // and readResiduals then returns no table.
                iterations_[2] = static_cast<std::int32_t>(previous);
                result = 1;
            }
            break;
        }
        previous = entry.iterationNumber();
    }
    closeOrFail(f);
    // Counted anew after the close, whether or not anything was cut.
    residualEntries_ = entryCount(residualNode_);
    return result;
}

// A negative residualEntries_ turns into a large unsigned count here, which rowsHeld then brings
// down to what the file holds.
std::unique_ptr<PSDHistoryTable> PDHistory::readResiduals() {
    if (iterations_[2] == 0 || solvedCount_ == 0 || !list_ || !residualNode_) return nullptr;
    // The entry count comes from the summary: the table never gets more
    // rows than the file can fill.
    const std::uint32_t rows = rowsHeld(residualNode_, static_cast<std::uint32_t>(residualEntries_),
                                        residualRecordSize(list_->count()));
    auto table = std::make_unique<PSDHistoryTable>(rows, list_->count(), list_.get());
    const bool swapped = residualNode_->isByteSwapped() != 0;
    SysFile* f = residualNode_->openPastMarker(0);
    if (!f) return nullptr;
    swapped ? table->readSwapped(*f) : table->read(*f);
    f->close();
    return table;
}

// Reads the whole residual file on each call and scans it from the start, so the first matching
// row wins. A caller with many lookups does better to keep one table from readResiduals.
std::unique_ptr<PSDCell> PDHistory::findResiduals(const PSDIteration* iteration) {
    if (!iteration) return nullptr;
    std::unique_ptr<PSDHistoryTable> table = readResiduals();
    if (!table) return nullptr;
    for (std::uint32_t r = 0; r < table->rowCount(); ++r) {
        if (*table->iterationAt(r) == *iteration) return table->rowValues(r);
    }
    return nullptr;
}

bool PDHistory::hasResiduals() { return residualNode_ && residualNode_->isReadable() && residualNode_->exists(); }

// ---- monitor points --------------------------------------------------------

int PDHistory::reloadPoints() {
    // Cleared before the file is opened: when the open fails, the map stays empty rather than
    // holding old points.
    points_.clear();
    if (!pointsNode_) return 0;
    const bool swapped = pointsNode_->isByteSwapped() != 0;
    SysFile* f = pointsNode_->openPastMarker(0);
    if (!f) return 0;
    std::uint32_t index;
    qarserial serial;
    while (readPointRecord(*f, swapped, index, serial))
        points_[serial] = index;  // a later record of a serial wins
    // The result tells whether the file was read and closed, not whether it held points; an empty
    // file also gives 1.
    const bool closed = f->close();
    if (!closed) setStatus(0);
    return closed ? 1 : 0;
}

// Answers from the map when it can and reads the file only on a miss. largest is set only after
// such a miss, so callers give it a start value.
std::uint32_t PDHistory::pointIndex(const qarserial& serial, std::uint32_t& largest) {
    auto it = points_.find(serial);
    if (it != points_.end()) return it->second;
    reloadPoints();
    std::int64_t top = 0;
    // Indices are compared as signed numbers starting from 0, so a stored value above INT32_MAX
    // counts as negative and cannot raise the top. Indices 1, 7 and 0xFFFFFFFF give 7.
    for (const auto& p : points_)
        top = std::max<std::int64_t>(top, static_cast<std::int32_t>(p.second));
    largest = static_cast<std::uint32_t>(top);
    it = points_.find(serial);
    return it == points_.end() ? 0xFFFFFFFFu : it->second;
}

int PDHistory::loadPoints() { return reloadPoints(); }

// n is the record's position from 0, not the point index stored in it: n = 3 reads at byte 4 + 20
// * 3 = 64. serial is changed only when the whole record was read.
int PDHistory::pointSerial(std::uint32_t n, qarserial& serial) {
    if (!pointsNode_) return 0;
    const bool swapped = pointsNode_->isByteSwapped() != 0;
    SysFile* f = pointsNode_->openPastMarker(0);
    if (!f) return 0;
    int found = 0;
    // Straight to record n: the records before it need not be read.
    if (f->seek(static_cast<long>(4 + kPointRecordSize * std::int64_t(n)))) {
        std::uint32_t index;
        qarserial read;
        if (readPointRecord(*f, swapped, index, read)) {
            serial = read;
            found = 1;
        }
    }
    closeOrFail(f);
    return found;
}

// writeMonitorRecord takes its byte order from this stored value and openMonitorForAppend does not
// refresh it, so it must match the file before records are written.
int PDHistory::checkMonitorByteOrder() {
    monitorSwapped_ = monitorNode_ ? monitorNode_->isByteSwapped() : 0;
    return monitorSwapped_;
}

// The file stays open over many writeMonitorRecord calls until closeMonitor. A file object that
// did not open is dropped, so a non-null result is an open file.
SysFile* PDHistory::openMonitorForAppend() {
    monitorOutput_ = monitorNode_ ? monitorNode_->openForAppendMarked() : nullptr;
    if (monitorOutput_ && !monitorOutput_->isOpen()) monitorOutput_ = nullptr;
    return monitorOutput_;
}

int PDHistory::closeMonitor() {
    if (!monitorOutput_) return 0;
    const bool closed = monitorOutput_->close();
    // Forgotten with the close: a record written later must not vanish
    // into a closed file while the caller believes it stored.
    monitorOutput_ = nullptr;
    return closed ? 1 : 0;
}

// Stores one record under the serial's point index and registers the serial in the points file
// when it is new. openMonitorForAppend must have run before, or the result is false.
bool PDHistory::writeMonitorRecord(const qarserial& serial, const PSDArray& values, const PSDIteration& iteration) {
    if (access() != 0 || !list_ || !pointsNode_) return false;
    std::uint32_t largest = 0;
    std::uint32_t index = pointIndex(serial, largest);
    PSDMonitor record(list_->count(), list_.get(), 0);
    if (index == 0xFFFFFFFFu) {
        // Indices start at 1: with no points stored largest is 0. With 7 as the highest, the new
        // point gets 8.
        index = largest + 1;
        const bool swapped = pointsNode_->isByteSwapped() != 0;
        SysFile* f = pointsNode_->openForAppendMarked();
        if (f && f->isOpen()) {
            points_[serial] = index;
            // These five words are one 20-byte point record. readPointRecord and the offset in
            // pointSerial rely on this order and size.
            historywords::write(*f, index, swapped);
            historywords::write(*f, serial.machineId(), swapped);
            historywords::write(*f, serial.userId(), swapped);
            historywords::write(*f, serial.seconds(), swapped);
            historywords::write(*f, serial.index(), swapped);
            closeOrFail(f);
            // The count may come from a summary that says anything.
            if (monitorPoints_ < INT32_MAX) ++monitorPoints_;
        }
    }
    record.setPointIndex(index);
    if (!monitorOutput_ || !monitorOutput_->isOpen()) return false;
    record.copyValues(values);
    record.setIteration(iteration);
    return monitorSwapped_ ? record.writeSwapped(*monitorOutput_) : record.write(*monitorOutput_);
}

// ---- monitor tables --------------------------------------------------------

std::unique_ptr<PSDHistoryTable> PDHistory::tableFromRecords(const std::vector<PSDMonitor*>& records,
                                                             std::uint32_t points) {
    if (!list_) return nullptr;
    // Multiplied in 64 bits, with a negative entry count taken as 0. Three points with 200 entries
    // want 600 rows, which rowsHeld then limits by the file size.
    const std::int64_t wanted = std::int64_t(points) * std::max<std::int32_t>(monitorEntries_, 0);
    const std::uint32_t rows = rowsHeld(monitorNode_, wanted, monitorRecordSize(list_->count()));
    auto table = std::make_unique<PSDHistoryTable>(rows, list_->count(), list_.get());
    // Records beyond the table's rows are left out, since the row count may have been cut to the
    // file size.
    for (std::size_t i = 0; i < records.size() && i < rows; ++i) {
        const auto row = static_cast<std::uint32_t>(i);
        table->setRow(row, *records[i]->clone());
        table->setIteration(row, *records[i]->iterationCopy());
    }
    return table;
}

// A null serial asks for the records of all points; a serial without a registered point gives null
// before the monitor file is loaded.
std::unique_ptr<PSDHistoryTable> PDHistory::monitorTable(const qarserial* serial) {
    std::uint32_t index = 0;
    if (serial) {
        std::uint32_t largest = 0;
        index = pointIndex(*serial, largest);
        if (index == 0xFFFFFFFFu) return nullptr;
    }
    if (!list_ || !monitorNode_) return nullptr;
    monitorNode_->load(*list_, monitorEntries_, monitorPoints_);
    std::vector<PSDMonitor*> records;
    const bool any = serial ? monitorNode_->recordsOf(static_cast<std::int32_t>(index), records)
                            : monitorNode_->allRecords(records);
    if (!any) return nullptr;
    return tableFromRecords(records, serial ? 1u : static_cast<std::uint32_t>(std::max(monitorPoints_, 0)));
}

// Goes over points_ as it stands without reading the points file, so the points must have been
// loaded before.
void PDHistory::monitorTables(std::map<qarserial, std::unique_ptr<PSDHistoryTable>>& out) {
    if (!list_ || !monitorNode_ || !monitorNode_->load(*list_, monitorEntries_, monitorPoints_)) return;
    std::vector<PSDMonitor*> records;
    for (const auto& p : points_) {
        // A point without records adds nothing, and a table out already holds for it stays.
        if (!monitorNode_->recordsOf(static_cast<std::int32_t>(p.second), records)) continue;
        // The map owns its tables: one it held before is released here.
        out[p.first] = tableFromRecords(records, 1);
    }
}
