// The history directory itself: its children, the "status" summary, the
// variable list kept in step with "mask", the purge and the lock.
#include "solution/PDHistory.h"
#include "solution/PDLockFile.h"

#include "io/SysFile.h"
#include "platform/System.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/PDHistoryFile.h"
#include "solution/PSDHistoryRecords.h"
#include "solution/SolutionVariableCatalogue.h"
#include "solution/TextLines.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A "status" that the solver is still writing may lack its time line; it
// is read this many times more before the reader settles.
constexpr int kSummaryRereads = 10;
// Length of a serial in the summary. Buffers for it are one character longer to hold the
// terminator.
constexpr std::size_t kSerialTextLength = 32;

// Brings a 64-bit count into 0..INT32_MAX, so a quotient from a very large file cannot wrap to a
// negative count: 3000000000 becomes 2147483647.
std::int32_t clampedCount(std::int64_t v) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(INT32_MAX, v)));
}

// The text after the key, or null when the line lacks it.
const char* afterKey(const char* line, const char* key) {
    // The key may stand anywhere in the line, so the leading blanks that writeHeader puts out do
    // no harm.
    const char* at = std::strstr(line, key);
    return at ? at + std::strlen(key) : nullptr;
}

// One blank-separated token of at most the bound; a longer one is reported
// by its true length so that callers can refuse it.
std::size_t token(const char*& p, char* out, std::size_t bound) {
    // The buffer needs bound + 1 characters for the terminator. The pointer is moved past the
    // whole token even when it is too long: 40 characters with a bound of 32 store 32, return 40
    // and leave the pointer behind the 40th.
    while (*p == ' ' || *p == '\t')
        ++p;
    std::size_t n = 0;
    // The cast is needed because isspace is undefined for negative char values.
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) {
        if (n < bound) out[n] = *p;
        ++n;
        ++p;
    }
    out[std::min(n, bound)] = '\0';
    return n;
}

}  // namespace

PDHistory::PDHistory(const char* name, int access) : PDDirectory(name, access, -1) {}

// Defined here because the header only forward-declares PSDVariableList, which unique_ptr must see
// complete to delete it. The child nodes are not deleted here.
PDHistory::~PDHistory() {
    list_.reset();
    penultimate_.clear();
    points_.clear();
}

// The answer is 1 even when the directory is missing and could not be made; status() carries that
// result. The child nodes are set up in either case, so later methods find their pointers filled.
int PDHistory::build() {
    if (exists())
        setStatus(1);
    else if (access() == 0) {
        // A directory that cannot be created is recorded as an error and leaves status 0, instead
        // of throwing out of build.
        try {
            setStatus(create());
        } catch (const PDError& e) {
            recordError(e, "build");
            setStatus(0);
        }
    } else {
        setStatus(0);
    }
    statusNode_ = createFile("status", 1);
    lockNode_ = createFile("access.lck", 0);
    lockNode_->build();
    pointsNode_ = new PDHistoryFile("points", access(), 0);
    appendChild(pointsNode_);
    maskNode_ = new PDHistoryFile("mask", access(), 3);
    appendChild(maskNode_);
    residualNode_ = new PDHistoryFile("residual", access(), 1);
    appendChild(residualNode_);
    monitorNode_ = new PDMonitorFile(access() == 1);
    appendChild(monitorNode_);
    regionNode_ = new PDHistoryFile("regiont", access(), 5);
    appendChild(regionNode_);
    // Has to come last: reading the summary also reads "mask" and may measure "monitor" and
    // "residual", so those nodes must already exist.
    readHeader();
    return 1;
}

// A close that fails may mean that buffered data was lost, so it turns the status to 0. Null is
// accepted.
void PDHistory::closeOrFail(SysFile* file) {
    if (file && !file->close()) setStatus(0);
}

// ---- summary ---------------------------------------------------------------

void PDHistory::writeHeader() {
    // Does nothing for access 1 or a missing directory, so callers such as syncVariableList need
    // not check first.
    if (access() == 1 || !statusNode_ || !exists()) return;
    statusNode_->openForRewrite();
    SysFile* f = statusNode_->file();
    if (!f || !f->isOpen()) return;
    {
        // applySummaryLine holds the same scope while parsing, so numbers are written and read
        // under one convention.
        platform::ClassicNumberScope classic;
        f->printf(" Variables:%d %d\n", solvedCount_, listLength_);
        f->printf(" Monitor:%d \n", monitorPoints_);
        f->printf(" Iterations:%d %d %d %d \n", iterations_[0], iterations_[1], iterations_[2], iterations_[3]);
        // Eight digits after the point make nine significant ones, enough to get the same float
        // back from the text.
        f->printf(" Time:%17.8e %17.8e\n", static_cast<double>(times_[0]), static_cast<double>(times_[1]));
        f->printf(" Entries:%d %d \n", monitorEntries_, residualEntries_);
        char text[kSerialTextLength + 1];
        for (const auto& p : penultimate_) {
            p.first.toChars(text);
            f->printf(" Penultimate monitor temperature:%s %17.8e \n", text, static_cast<double>(p.second));
        }
    }
    closeOrFail(f);
}

// True only for the time line, which readSummary takes as the sign that the solver has got that
// far. Numbers missing from a line leave their fields as they were: " Iterations:5 6" changes just
// the first two.
bool PDHistory::applySummaryLine(const char* line, bool& entriesKnown) {
    platform::ClassicNumberScope classic;
    const char* p;
    if ((p = afterKey(line, " Iterations:"))) {
        std::sscanf(p, "%d %d %d %d", &iterations_[0], &iterations_[1], &iterations_[2], &iterations_[3]);
    } else if ((p = afterKey(line, "Variables:"))) {
        std::sscanf(p, "%d %d", &solvedCount_, &listLength_);
    } else if ((p = afterKey(line, "Time:"))) {
        std::sscanf(p, "%f %f", &times_[0], &times_[1]);
        return true;
    } else if ((p = afterKey(line, "Monitor:"))) {
        std::sscanf(p, "%d", &monitorPoints_);
    } else if ((p = afterKey(line, "Entries:"))) {
        int a = 0, b = 0;
        // Unlike the other lines, a missing number here becomes 0. " Entries:12" gives 12 and 0
        // but leaves entriesKnown false, so the counts may be taken from the file sizes instead.
        const int n = std::sscanf(p, "%d %d", &a, &b);
        monitorEntries_ = n >= 1 ? a : 0;
        residualEntries_ = n >= 2 ? b : 0;
        entriesKnown = n == 2;
    } else if ((p = afterKey(line, "Penultimate monitor temperature:"))) {
        char text[kSerialTextLength + 1];
        // token moves p behind the serial, so strtof starts at the temperature. If no number
        // follows, the line is dropped without touching the map.
        const std::size_t length = token(p, text, kSerialTextLength);
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end == p) return false;
        // Only a text of exactly 32 digits names a point; any other gives
        // the null serial, as the solver's reader treats it.
        const qarserial serial = length == kSerialTextLength ? qarserial(std::string(text)) : qarserial(std::string());
        setPenultimateTemperature(serial, value);
    }
    return false;
}

// Reads the lines, then the variable list, then the entry counts, each step relying on the one
// before. Fields whose lines do not appear keep their former values.
void PDHistory::readSummary(SysFile& file, bool fromStatusNode) {
    bool entriesKnown = false;
    // A file left open by someone else is closed first, so that reading starts at the beginning.
    if (file.isOpen()) file.close();
    if (file.exists() && status() == 1 && file.open(0, 1)) {
        bool timeSeen = false;
        std::string line;
        bool overlong;
        for (int pass = 0;; ++pass) {
            while (textlines::next(file, line, kMaxLine, overlong)) {
                if (!overlong && applySummaryLine(line.c_str(), entriesKnown)) timeSeen = true;
            }
            // Pass 0 is the normal read, so a file without a time line is read 11 times in all.
            // There is no pause between passes.
            if (timeSeen || pass >= kSummaryRereads) break;
            if (!file.close()) {
                setStatus(0);
                break;
            }
            if (!file.open(0, 1)) break;
        }
        if (file.isOpen()) closeOrFail(&file);
    }
    // Must precede the recount: entryCount takes the size of a record from the length of this
    // list.
    rebuildVariableList();
    // Counts given in full by the summary are kept. For a file passed in from outside, a recount
    // is made only when the third iteration value is not 0.
    if (!entriesKnown && (fromStatusNode || iterations_[2] != 0)) recountEntries();
    regionVersion_ = regionVersionOfFile();
}

void PDHistory::readHeader() {
    if (!statusNode_) return;
    SysFile* f = statusNode_->file();
    if (!f) return;
    readSummary(*f, true);
}

void PDHistory::readHeaderFrom(SysFile& file) { readSummary(file, false); }

// The length comes from the summary text, so it is checked before memory is allocated for it.
// Zero, negative or above kMaxVariableListLength leaves no list.
void PDHistory::rebuildVariableList() {
    list_.reset();
    if (listLength_ <= 0 || listLength_ > kMaxVariableListLength) return;
    list_ = std::make_unique<PSDVariableList>(static_cast<std::uint32_t>(listLength_));
    readMaskInto(*list_);
}

// True says that "mask" could be opened past its marker; the outcome of reading the entries is not
// part of the answer.
bool PDHistory::readMaskInto(PSDVariableList& list) {
    if (!maskNode_) return false;
    // Asked before the open below, because isByteSwapped opens and closes the same file object
    // itself.
    const bool swapped = maskNode_->isByteSwapped() != 0;
    SysFile* f = maskNode_->openPastMarker(0);
    if (!f) return false;
    swapped ? list.readSwapped(*f) : list.read(*f);
    closeOrFail(f);
    return true;
}

// The third iteration value is a lower bound for both counts: with 50 there and 48 entries
// measured in a file, the count becomes 50.
void PDHistory::recountEntries() {
    monitorEntries_ = entryCount(monitorNode_);
    residualEntries_ = entryCount(residualNode_);
    const auto floor = static_cast<std::uint32_t>(iterations_[2]);
    if (static_cast<std::uint32_t>(monitorEntries_) < floor) monitorEntries_ = iterations_[2];
    if (static_cast<std::uint32_t>(residualEntries_) < floor) residualEntries_ = iterations_[2];
}

// Derives the count from the file size without reading records. The answer is 0 when the history
// is not writable, its status is 0 or the file cannot be opened.
std::int32_t PDHistory::entryCount(PDHistoryFile* node) {
    if (!node || !node->hasFile() || !isWritable() || status() == 0 || !node->openForRead()) return 0;
    SysFile* f = node->file();
    const std::int64_t s = f->size();
    f->close();
    // The first four bytes are the byte-order word, so a file of that size or less holds no entry.
    if (s <= 4) return 0;
    // Counts come from a text file: the divisors are formed in 64 bits so
    // that no count can make them wrap to zero or below.
    const std::int64_t n = list_ ? std::int64_t(list_->count()) : 0;
    const std::int64_t p = monitorPoints_;
    const std::int64_t bytes = s - 4;
    switch (node->type()) {
    // One entry is a record for each point, of 16 bytes plus 4 per variable. With 5 variables and
    // 2 points that is 72 bytes, so a file of 724 bytes holds 720 / 72 = 10 entries. Without
    // points the byte count is returned, which avoids a division by zero.
    case 2: return clampedCount(p > 0 ? bytes / ((4 * n + 16) * p) : bytes);
    // A residual entry has 12 bytes plus 4 per variable and does not depend on the points: 5
    // variables give 32 bytes.
    case 1: return clampedCount(solvedCount_ > 0 ? bytes / (4 * n + 12) : bytes);
    case 0:
    case 3: return clampedCount(bytes / 4);
    default: return clampedCount(bytes);
    }
}

void PDHistory::setPenultimateTemperature(const qarserial& serial, float value) { penultimate_[serial] = value; }

// The flag tells a stored 0 from a serial that has no value.
std::pair<float, bool> PDHistory::penultimateTemperature(const qarserial& serial) const {
    auto it = penultimate_.find(serial);
    return it == penultimate_.end() ? std::make_pair(0.0f, false) : std::make_pair(it->second, true);
}

// Needs access 0; otherwise error 203 is set and nothing is touched. The answer is that of
// deleteFiles. If that throws, the values in memory stay as they were.
int PDHistory::purgeResults() {
    clearError();
    if (access() != 0) {
        setError(203, name());
        return 0;
    }
    try {
        const int result = deleteFiles();
        for (auto& v : iterations_)
            v = 0;
        times_[0] = times_[1] = 0;
        solvedCount_ = listLength_ = monitorPoints_ = monitorEntries_ = residualEntries_ = 0;
        list_.reset();
        penultimate_.clear();
        // "points" went with the other files: the registry in memory goes
        // too, or a point known before would never be registered again.
        points_.clear();
        if (monitorNode_) monitorNode_->clearCache();
        // Comes after the resets, so the new "status" shows zeros and no penultimate lines.
        writeHeader();
        return result;
    } catch (const PDError& e) {
        recordError(e, "purgeResults");
        return 0;
    }
}

// ---- lock ------------------------------------------------------------------

// The history shares the solution's lock protocol on its own "access.lck".
SysFile* PDHistory::lock() { return pdlock::lockFirstByte(lockNode_); }

void PDHistory::unlock(SysFile* file) { pdlock::unlockFirstByte(file); }

int PDHistory::isLocked(int retries) {
    if (!lockNode_) return 0;
    // A lock node without a file cannot be seen free.
    if (!lockNode_->file()) return 1;
    return pdlock::firstByteLocked(lockNode_, retries);
}

// ---- variable list ---------------------------------------------------------

void PDHistory::removeHistoryOfVariables() {
    if (residualNode_) residualNode_->removeFile();
    if (monitorNode_) {
        monitorNode_->removeFile();
        monitorNode_->clearCache();
    }
    if (pointsNode_) pointsNode_->removeFile();
    // The registry in memory follows the file it mirrors.
    points_.clear();
}

// Truncates "mask", so the files recorded under the former list are removed with it. Without a
// list in memory, "mask" keeps just its marker and the other files stay.
void PDHistory::writeVariableList() {
    if (access() == 1 || !maskNode_) return;
    SysFile* f = maskNode_->openForRewriteMarked();
    if (f && list_) {
        list_->write(*f);
        // Only the field changes here; the new length reaches "status" with the next writeHeader.
        listLength_ = static_cast<std::int32_t>(list_->count());
        closeOrFail(f);
        removeHistoryOfVariables();
    } else if (f && f->isOpen()) {
        closeOrFail(f);
    }
}

// Null drops the list in memory and leaves "mask" alone. Any other list is written at once, even
// one equal to the present list, and that removes the recorded residuals, monitor records and
// points. syncVariableList writes only on a difference.
void PDHistory::setVariableList(const PSDVariableList* list) {
    if (list_ && (!list || *list_ != *list)) list_.reset();
    if (!list) return;
    // The copy is complete before the old list is released, so the pointer from variableList() may
    // be passed back in.
    list_ = std::make_unique<PSDVariableList>(*list);
    solvedCount_ = 0;
    // Id 0 marks an unused slot: ids 3, 0, 7 give a solved count of 2 but a list length of 3.
    for (std::uint32_t s = 0; s < list_->count(); ++s)
        if (list_->idAt(s) != 0) ++solvedCount_;
    writeVariableList();
}

void PDHistory::syncVariableList() {
    if (list_) {
        // Sized like the list in memory, as the reader fills a list of given length.
        PSDVariableList onDisk(list_->count());
        const bool read = readMaskInto(onDisk);
        if (!read || onDisk != *list_) {
            if (access() != 1) writeVariableList();
        }
    }
    // Follows the rewrite, so that "status" carries the list length just set.
    writeHeader();
}

// Refills the present list, whose length must already be settled. A failed close gives 0 although
// the list has been overwritten by then.
int PDHistory::readVariableList() {
    if (!list_ || !maskNode_) return 0;
    const bool swapped = maskNode_->isByteSwapped() != 0;
    SysFile* f = maskNode_->openPastMarker(0);
    if (!f) return 0;
    swapped ? list_->readSwapped(*f) : list_->read(*f);
    const bool closed = f->close();
    if (!closed) setStatus(0);
    return closed ? 1 : 0;
}

// False also when there is no list or "mask" cannot be opened, so false does not prove a
// difference.
bool PDHistory::variableListMatchesFile() {
    if (!list_) return false;
    PSDVariableList onDisk(list_->count());
    return readMaskInto(onDisk) && onDisk == *list_;
}

// Walks the catalogue, not the list, so ranks follow catalogue order whatever the order of the
// slots. A negative rank counts all matches and leaves id 0. Otherwise the walk stops at the match
// of that rank, counted from 0: if the catalogue has 1, 2, 3 and the list 3, 1, rank 1 gives id 3
// and the answer 2.
std::uint32_t PDHistory::countVariables(bool flagged, std::int32_t rank, std::int32_t& id) const {
    id = 0;
    if (!list_) return 0;
    const SolutionVariableCatalogue catalogue;
    std::uint32_t counted = 0;
    for (std::int32_t position = 0; position < catalogue.variableCount(); ++position) {
        const std::int32_t candidate = catalogue.idAt(position);
        std::uint32_t slot;
        if (candidate == 0 || !list_->indexOf(static_cast<std::uint32_t>(candidate), slot)) continue;
        if (flagged && !catalogue.hasFlag(candidate, SolutionVariableCatalogue::SolvedFlag)) continue;
        if (rank >= 0 && counted == static_cast<std::uint32_t>(rank)) {
            id = candidate;
            return counted + 1;
        }
        ++counted;
    }
    return counted;
}

std::int32_t PDHistory::variableCount() const {
    std::int32_t id;
    return static_cast<std::int32_t>(countVariables(false, -1, id));
}

// A negative rank is replaced by one that no entry reaches, so it gives id 0 just like a rank past
// the end.
std::int32_t PDHistory::variableId(std::int32_t rank) const {
    std::int32_t id;
    countVariables(false, rank < 0 ? INT32_MAX : rank, id);
    return id;
}

std::int32_t PDHistory::flaggedVariableCount() const {
    std::int32_t id;
    return static_cast<std::int32_t>(countVariables(true, -1, id));
}

std::int32_t PDHistory::flaggedVariableId(std::int32_t rank) const {
    std::int32_t id;
    countVariables(true, rank < 0 ? INT32_MAX : rank, id);
    return id;
}

const char* PDHistory::variableName(std::int32_t id) { return SolutionVariableCatalogue().nameOfId(id); }

std::int32_t PDHistory::variableUnitClass(std::int32_t id) { return SolutionVariableCatalogue().unitClassOfId(id); }
