#include "solution/GridFileDamage.h"

#include <cmath>
#include <string>

#include "grid/GridFileLines.h"
#include "grid/LineParser.h"
#include "grid/PRJBasePoint.h"
#include "io/Messenger.h"
#include "io/SysFile.h"

namespace {

constexpr int warningGroup = 4000;
constexpr int warningLevel = 2;
constexpr int freeText = 999;
constexpr unsigned axisCount = 3;
const char* const axisNames[axisCount] = {"x", "y", "z"};

// The lines of one file with their numbers, each judged as the readers
// take it: a line that is not there, or whose value the reader cannot
// extract, is the damage.
class SectionLines {
public:
    using Reading = bool (SectionLines::*)();

    explicit SectionLines(SysFile& file) : lines_(file) {}

    // What is wrong with the next line when it is read as the reading says.
    GridFileDamage::Kind take(Reading reads, GridFileDamage::Kind unreadable) {
        ++number_;
        if (!lines_.next(line_)) return GridFileDamage::EndsInSection;
        return (this->*reads)() ? GridFileDamage::None : unreadable;
    }

    bool flags() {
        bool low = false;
        bool high = false;
        return parser_.readFlagPair(line_, low, high);
    }
    bool count() {
        count_ = 0;
        return parser_.readInt(line_, count_);
    }
    bool number() {
        float value = 0.0f;
        return parser_.readFloat(line_, value);
    }
    // A point the reader keeps: one that parses at a finite position.
    bool point() {
        PRJBasePoint p(PRJBasePoint::gridPointKind, 0.0f);
        return p.read(line_) && std::isfinite(p.position());
    }

    int lastCount() const { return count_; }
    unsigned lineNumber() const { return number_; }

private:
    GridFileLines lines_;
    LineParser parser_;
    std::string line_;
    unsigned number_ = 0;
    int count_ = 0;
};

} // namespace

GridFileDamage GridFileDamage::find(SysFile& file, bool hasFlagsLine) {
    // The readers take an empty file for two key points at 0 on each axis
    // without reading it.
    if (file.size() <= 0) return GridFileDamage(None, 0, 0);
    SectionLines lines(file);
    for (unsigned axis = 0; axis < axisCount; ++axis) {
        Kind kind = None;
        if (hasFlagsLine) kind = lines.take(&SectionLines::flags, UnreadableValue);
        if (kind == None) kind = lines.take(&SectionLines::count, UnreadableValue);
        const int count = kind == None ? lines.lastCount() : 0;
        // As the readers do: an empty section has no start and end lines.
        const int numbers = count != 0 ? 3 : 1;
        for (int i = 0; i < numbers && kind == None; ++i) kind = lines.take(&SectionLines::number, UnreadableValue);
        for (int k = 0; k < count && kind == None; ++k) kind = lines.take(&SectionLines::point, UnreadablePoint);
        if (kind != None) {
            file.rewind();
            return GridFileDamage(kind, axis, lines.lineNumber());
        }
    }
    file.rewind();
    return GridFileDamage(None, 0, 0);
}

void GridFileDamage::warnIfDamaged(SysFile& file, bool hasFlagsLine) {
    const GridFileDamage damage = find(file, hasFlagsLine);
    if (damage.kind_ == None) return;
    const std::string where = std::string("Grid file ") + file.getFullPath() + ", line " + std::to_string(damage.line_) +
                              " in its " + axisNames[damage.axis_] + " section: ";
    std::string text;
    switch (damage.kind_) {
    case EndsInSection:
        text = where + "the file ends there; the missing lines read as 0";
        break;
    case UnreadableValue:
        text = where + "the value cannot be read and reads as 0";
        break;
    default:
        text = where + "the point cannot be read and is left out";
        break;
    }
    Messenger().message(warningGroup, warningLevel, freeText, text.c_str());
}
