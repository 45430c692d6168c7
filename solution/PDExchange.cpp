/*
 * Reads the solver's binary tables group by group, and loads and rewrites a small text file of
 * coded user variables. For the tables, firstGroup must come first: it checks the counts, loads
 * the sizes and ids and works out where each table starts. After that nextRow seeks to its row and
 * nextGroup moves on, until a missing or empty group closes the file and drops the sizes. The user
 * variables are not kept here; they pass directly between the caller's record and the file.
 */
#include "solution/PDExchange.h"

#include "io/SysFile.h"
#include "platform/System.h"
#include "solution/HistoryWords.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/TextLines.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kVersion[] = "Version 1.0";
// Counts the characters without the terminating null, which the file does not hold.
constexpr std::size_t kVersionLength = 11;
// 11 version bytes plus three 4-byte words (byte order, group count, id count) make 23.
constexpr std::int64_t kHeadSize = 23;
constexpr std::size_t kMaxUserLine = 1024;

// A PDError from create is recorded on the directory and becomes status 0, so build does not pass
// it on.
int createdStatus(PDDirectory& directory) {
    try {
        return directory.create();
    } catch (const PDError& e) {
        directory.recordError(e, "build");
        return 0;
    }
}

}  // namespace

PDExchange::PDExchange(int access)
    : PDDirectory("Exchange", access, -1), byteOrderFlag_(historywords::ownWord()) {}

PDExchange::~PDExchange() = default;

int PDExchange::build() {
    setStatus(createdStatus(*this));
    char joined[SysFile::kMaxPathLength + 1];
    if (path()[0] && joinPath(path(), "exchange", joined))
        file_ = std::make_unique<SysFile>(joined);
    else
        file_.reset();
    return status();
}

// On true the file stays open just behind the head and the caller must close it; a failure after
// opening closes it here.
bool PDExchange::openAndReadHead(std::int32_t& groups, std::int32_t& ids, bool& swapped) {
    if (!file_ || !file_->exists() || !file_->isReadable()) return false;
    if (file_->isOpen()) file_->close();
    if (!file_->open(0, 0)) return false;
    char version[kVersionLength];
    std::uint32_t word = 0, g = 0, n = 0;
    if (file_->read(version, kVersionLength) != kVersionLength ||
        std::memcmp(version, kVersion, kVersionLength) != 0 || !historywords::read(*file_, word, false)) {
        file_->close();
        return false;
    }
    // Kept in a member because nextRow needs the same swap decision long after the head was read.
    fileWord_ = static_cast<std::int32_t>(word);
    swapped = fileWord_ != byteOrderFlag_;
    if (!historywords::read(*file_, g, swapped) || !historywords::read(*file_, n, swapped)) {
        file_->close();
        return false;
    }
    groups = static_cast<std::int32_t>(g);
    ids = static_cast<std::int32_t>(n);
    return true;
}

void PDExchange::endReading() {
    // With no sizes left, nextRow finds its group out of range and answers 0 once the reading has
    // ended.
    groupSizes_.clear();
    groupSizes_.shrink_to_fit();
    if (file_) file_->close();
}

int PDExchange::firstGroup(std::int32_t& count) {
    currentGroup_ = 0;
    std::int32_t groups = 0, ids = 0;
    bool swapped = false;
    if (!openAndReadHead(groups, ids, swapped)) return 0;
    if (groups == 0) {
        // The -1 lets a caller tell a valid file without groups from one that could not be read.
        count = -1;
        file_->close();
        return 0;
    }
    // Counts the file cannot hold are refused before anything is allocated.
    const std::int64_t size = file_->size();
    // Summed in 64 bits so that large counts cannot overflow; 2 groups and 5 ids, for example,
    // need 23 + 4 * 7 = 51 bytes.
    if (groups < 0 || ids < 0 || kHeadSize + 4 * (std::int64_t(groups) + ids) > size) {
        endReading();
        return 0;
    }
    groupCount_ = groups;
    idCount_ = ids;
    groupSizes_.assign(static_cast<std::size_t>(groups), 0);
    ids_.assign(static_cast<std::size_t>(ids), 0);
    tableStarts_.assign(static_cast<std::size_t>(groups), 0);
    std::int64_t listed = 0;
    for (auto& s : groupSizes_) {
        std::uint32_t v;
        // A size that cannot be read stays 0 from the assign above, and so claims no ids.
        if (historywords::read(*file_, v, swapped)) s = static_cast<std::int32_t>(v);
        if (s > 0) listed += s;
    }
    // Groups that announce more ids than the file lists would hand out ids
    // of nothing: such a file is not read.
    if (listed > ids) {
        endReading();
        return 0;
    }
    for (std::int64_t i = 0; i < listed; ++i) {
        std::uint32_t v;
        if (historywords::read(*file_, v, swapped)) ids_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(v);
    }
    // Tables follow all the id slots, claimed or not. Sizes 3, 1, 2 with 6 ids start at 23 + 4 * 9
    // = 59; the first table takes 36 bytes and the single id none, so the starts are 59, 95 and
    // 95.
    std::int64_t start = kHeadSize + 4 * (std::int64_t(groups) + ids);
    for (std::size_t g = 0; g < groupSizes_.size(); ++g) {
        tableStarts_[g] = start;
        if (groupSizes_[g] >= 2) start += 4 * std::int64_t(groupSizes_[g]) * groupSizes_[g];
    }
    currentId_ = -1;
    if (groupSizes_[0] > 0) {
        count = groupSizes_[0];
        currentRow_ = -1;
        return 1;
    }
    endReading();
    return 0;
}

int PDExchange::nextGroup(std::int32_t& count) {
    // currentId_ is not reset here, since the ids of all groups form one continuous list.
    ++currentGroup_;
    if (currentGroup_ < groupCount_ && static_cast<std::size_t>(currentGroup_) < groupSizes_.size() &&
        groupSizes_[static_cast<std::size_t>(currentGroup_)] > 0) {
        count = groupSizes_[static_cast<std::size_t>(currentGroup_)];
        currentRow_ = -1;
        return 1;
    }
    endReading();
    return 0;
}

int PDExchange::nextRow(std::int32_t& id, float* values, std::int32_t capacity) {
    if (currentGroup_ < 0 || static_cast<std::size_t>(currentGroup_) >= groupSizes_.size()) return 0;
    ++currentId_;
    ++currentRow_;
    const std::int32_t n = groupSizes_[static_cast<std::size_t>(currentGroup_)];
    const auto idAt = [this](std::int32_t position) {
        return position >= 0 && static_cast<std::size_t>(position) < ids_.size()
                   ? ids_[static_cast<std::size_t>(position)]
                   : 0;
    };
    // A single id has no table, so its id is handed out together with a 0. The id position still
    // advances, so ask once for such a group.
    if (n < 2) {
        id = idAt(currentId_);
        return 0;
    }
    if (currentRow_ >= n) {
        // Undoes the step of the call that found no more rows. With sizes 3 and 2, the fourth call
        // moves the position to 3 and back to 2, so the next group begins at id 3.
        --currentId_;
        return 0;
    }
    id = idAt(currentId_);
    // The row counts as used even when refused here, and its id has already been set.
    if (!values || capacity < n || !file_ || !file_->isOpen()) return 0;
    // Rows are n floats wide, so in a group of 3 row 2 begins 24 bytes into the table.
    const std::int64_t offset =
        tableStarts_[static_cast<std::size_t>(currentGroup_)] + 4 * std::int64_t(n) * currentRow_;
    if (!file_->seek(static_cast<long>(offset))) return 0;
    const bool swapped = fileWord_ != byteOrderFlag_;
    for (std::int32_t i = 0; i < n; ++i)
        historywords::readFloat(*file_, values[i], swapped);
    return 1;
}

// Shares the file handle with the group walk and closes it, so a call in mid-walk makes the
// following nextRow calls answer 0.
std::int32_t PDExchange::totalCount() {
    std::int32_t groups = 0, ids = 0;
    bool swapped = false;
    if (!openAndReadHead(groups, ids, swapped)) return 0;
    file_->close();
    return ids;
}

// ---- PDUserVars ------------------------------------------------------------

PDUserVars::PDUserVars(int access) : PDDirectory("uvardata", access, -1) {}

PDUserVars::~PDUserVars() = default;

int PDUserVars::build() {
    setStatus(createdStatus(*this));
    data_ = createFile("userdata", 2);
    return status();
}

void PDUserVars::read(PDUserVariableRecord& record) {
    if (!data_ || !data_->hasFile() || !data_->exists() || status() == 0) return;
    if (!data_->openForRead()) return;
    SysFile* f = data_->file();
    std::string line;
    bool overlong;
    platform::ClassicNumberScope classic;
    while (textlines::next(*f, line, kMaxUserLine, overlong)) {
        int code = 0;
        if (overlong || std::sscanf(line.c_str(), " %d", &code) != 1) continue;
        // A group is taken only from a line that carries all of it.
        float v[5];
        char c;
        switch (code) {
        case 29:
            // The blank before %c skips white space, so the option is the first visible character
            // after the code.
            if (std::sscanf(line.c_str(), " %d %c", &code, &c) == 2) {
                record.option = c;
                record.optionAbsent = 0;
            }
            break;
        case 34:
            // The result counts the code as well, so four values make 5.
            if (std::sscanf(line.c_str(), " %d %f %f %f %f", &code, &v[0], &v[1], &v[2], &v[3]) == 5) {
                std::memcpy(record.four, v, sizeof record.four);
                record.fourAbsent = 0;
            }
            break;
        case 73:
            if (std::sscanf(line.c_str(), " %d %f %f %f %f %f", &code, &v[0], &v[1], &v[2], &v[3], &v[4]) == 6) {
                std::memcpy(record.five, v, sizeof record.five);
                record.fiveAbsent = 0;
            }
            break;
        default:
            // Every code without a case of its own lands here, not just the 66 that write uses,
            // and the last complete line wins.
            if (std::sscanf(line.c_str(), " %d %f", &code, &v[0]) == 2) {
                record.one = v[0];
                record.oneAbsent = 0;
            }
            break;
        }
    }
    if (!f->close()) setStatus(0);
}

void PDUserVars::write(const PDUserVariableRecord& record) {
    if (access() == 1) {
        setError(203, path());
        return;
    }
    if (!exists() || !data_ || !data_->hasFile()) return;
    SysFile* f = data_->file();
    // The old file goes first, so a record with all groups absent leaves no file behind.
    if (f->exists() && !f->remove()) return;
    if (record.optionAbsent && record.fourAbsent && record.oneAbsent && record.fiveAbsent) return;
    data_->openForRewrite();
    if (f->isOpen()) {
        platform::ClassicNumberScope classic;
        if (!record.optionAbsent) f->printf("%d %c\n", 29, record.option);
        if (!record.fourAbsent)
            f->printf("%d %f %f %f %f\n", 34, double(record.four[0]), double(record.four[1]), double(record.four[2]),
                      double(record.four[3]));
        if (!record.oneAbsent) f->printf("%d %f\n", 66, double(record.one));
        if (!record.fiveAbsent)
            f->printf("%d %f %f %f %f %f\n", 73, double(record.five[0]), double(record.five[1]),
                      double(record.five[2]), double(record.five[3]), double(record.five[4]));
    }
    if (!f->close()) {
        setStatus(0);
        setError(106, data_->path());
    }
}
