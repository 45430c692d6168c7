// The part header "catalog": cell counts, the time-step count, the values
// of a variables line that other writers add, and the value range of every
// stored variable.
#include "solution/PDMsp.h"

#include "io/SysFile.h"
#include "platform/System.h"
#include "solution/PDFile.h"
#include "solution/SolutionVariableCatalogue.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A header without its ranges line may be in the middle of being written:
// it is read this many times again before the reader settles.
constexpr int kHeaderRereads = 10;

std::int32_t clamped(long long v) {
    return static_cast<std::int32_t>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
}

// The next line without its line end, read whole. A line longer than the
// cap is consumed and reported as overlong, never cut into pieces that
// would read as lines of their own. False at the end of the file.
bool nextLine(SysFile& file, std::string& line, bool& overlong) {
    line.clear();
    overlong = false;
    std::string piece;
    bool any = false;
    while (file.readLine(PDMsp::kMaxHeaderLine + 1, piece)) {
        any = true;
        // The reader stops early only at a line end or at the end of the
        // file; a NUL byte hides the line end behind it, so a short piece
        // without one ends its line as well.
        const bool hasLineEnd = !piece.empty() && piece.back() == '\n';
        if (hasLineEnd) piece.pop_back();
        const bool ended = hasLineEnd || piece.size() < PDMsp::kMaxHeaderLine;
        if (!overlong) {
            if (line.size() + piece.size() > PDMsp::kMaxHeaderLine) {
                overlong = true;
                line.clear();
            } else {
                line += piece;
            }
        }
        if (ended) break;
    }
    return any;
}

const char* rangeName(std::int32_t id) {
    const char* name = SolutionVariableCatalogue().nameOfId(id);
    return name ? name : "NoVariable";
}

}  // namespace

void PDMsp::writeHeader() {
    if (access() == 1 || !exists() || !catalog_) return;
    SysFile* f = catalog_->file();
    catalog_->openForRewrite();
    if (!f) return;
    PDMsp* counts = parentPart_ ? topPart() : this;
    {
        platform::ClassicNumberScope classic;
        f->printf(" NX:%d NY:%d NZ:%d NT:%d\n", counts->cellsX_, counts->cellsY_, counts->cellsZ_,
                  counts->timeSteps_);
        f->printf(" RANGES:%d \n", static_cast<int>(rangeCount_));
        if (rangeCount_ > 0) {
            if (ranges_.size() != rangeCount_)
                std::printf("Ranges different: size=%zu Ranges=%u\n", ranges_.size(), rangeCount_);
            std::uint32_t written = 0;
            for (const PDVariableRange& r : ranges_) {
                if (written++ >= rangeCount_) break;
                f->printf(" %d %e  %e %s\n", r.id(), static_cast<double>(static_cast<float>(r.minimum())),
                          static_cast<double>(static_cast<float>(r.maximum())), rangeName(r.id()));
            }
        }
    }
    f->close();
}

void PDMsp::readHeader() { readHeader(nullptr); }

void PDMsp::readHeader(SysFile* given) {
    clearRanges();
    SysFile* f = given ? given : (catalog_ ? catalog_->file() : nullptr);
    if (!f || !f->exists() || status() == 0) return;
    if (f->isOpen()) f->close();
    bool complete = false;
    for (int pass = 0; pass <= kHeaderRereads && !complete; ++pass) {
        if (!f->open(0, 1)) break;
        readHeaderLines(*f, complete);
        if (!f->close()) {
            // The part no longer counts as present until it is built again.
            setStatus(0);
            return;
        }
    }
}

void PDMsp::readHeaderLines(SysFile& file, bool& complete) {
    platform::ClassicNumberScope classic;
    std::string line;
    bool overlong = false;
    while (nextLine(file, line, overlong)) {
        if (overlong) continue;
        const char* text = line.c_str();
        if (std::strstr(text, " NX:")) {
            long long v[4] = {cellsX_, cellsY_, cellsZ_, timeSteps_};
            std::sscanf(text, " NX:%lld NY:%lld NZ:%lld NT:%lld", &v[0], &v[1], &v[2], &v[3]);
            cellsX_ = clamped(v[0]);
            cellsY_ = clamped(v[1]);
            cellsZ_ = clamped(v[2]);
            timeSteps_ = clamped(v[3]);
        } else if (std::strstr(text, "Variables:")) {
            long long v[2] = {variables_[1], variables_[0]};
            std::sscanf(text, " Variables:%lld %lld", &v[0], &v[1]);
            variables_[1] = clamped(v[0]);
            variables_[0] = clamped(v[1]);
        } else if (std::strstr(text, "RANGES:")) {
            long long announced = 0;
            std::sscanf(text, " RANGES:%lld", &announced);
            complete = true;
            // Each announced line is taken from the file as it comes; the
            // count never sizes anything.
            for (long long r = 0; r < announced; ++r) {
                if (!nextLine(file, line, overlong)) return;
                if (overlong) continue;
                long long id = 0;
                float minimum = 0, maximum = 0;
                if (std::sscanf(line.c_str(), " %lld %f  %f ", &id, &minimum, &maximum) == 3 && id >= INT32_MIN &&
                    id <= INT32_MAX)
                    addRange(static_cast<std::int32_t>(id), minimum, maximum);
            }
        }
    }
}

void PDMsp::addRange(std::int32_t id, double minimum, double maximum) {
    if (id == 0) return;
    ranges_.remove_if([id](const PDVariableRange& r) { return r.id() == id; });
    ranges_.emplace_back(id, maximum, minimum);
    rangeCount_ = static_cast<std::uint32_t>(ranges_.size());
}

int PDMsp::getRange(std::int32_t id, double& minimum, double& maximum) const {
    if (id == 0) return 0;
    for (const PDVariableRange& r : ranges_) {
        if (r.get(id, minimum, maximum)) return 1;
    }
    return 0;
}

std::int32_t PDMsp::rangeIdAt(unsigned position) const {
    if (rangeCount_ == 0 || position >= rangeCount_ || position >= ranges_.size()) return 0;
    return std::next(ranges_.begin(), position)->id();
}

void PDMsp::clearRanges() {
    if (ranges_.empty()) return;
    ranges_.clear();
    rangeCount_ = 0;
}
