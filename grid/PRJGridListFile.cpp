// One axis section of the grid file: its text, written byte for byte with
// CR LF line ends, and its reading.
#include "grid/PRJGridList.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "grid/GridFileDamage.h"
#include "grid/GridFileLines.h"
#include "grid/LineParser.h"
#include "io/SysFile.h"

namespace {

constexpr int keyPointKind = 1;

// Whether the filter takes a point that stands between the first and the
// last: 0 every point, 1 active ones, 2 key points, 3 none; any other
// value every point.
bool filterTakes(int filter, const PRJBasePoint& point)
{
    switch (filter) {
    case 1:
        return point.isActive() != 0;
    case 2:
        return point.isKeyPoint();
    case 3:
        return false;
    default:
        return true;
    }
}

} // namespace

PRJGridList::PRJGridList(SysFile* file, unsigned axis, int filter, bool hasFlagsLine, GridFileDamage* damage)
    : axis_(axis), hasFlagsLine_(hasFlagsLine ? 1 : 0)
{
    read(file, filter, damage);
}

void PRJGridList::read(SysFile* file, int filter, GridFileDamage* damage)
{
    if (!file)
        return;
    if (file->size() <= 0) {
        entries_.emplace_back(keyPointKind, 0.0f);
        entries_.emplace_back(keyPointKind, 0.0f);
        return;
    }
    GridFileLines lines(*file);
    LineParser parser;
    std::string line;
    // Each line is judged as it is taken: missing (the file ended inside
    // the section) or not readable as what the section holds there.
    const auto note = [damage, this](bool there, bool readable, GridFileDamage::Kind unreadable) {
        if (damage)
            damage->take(axis_, !there ? GridFileDamage::EndsInSection : readable ? GridFileDamage::None : unreadable);
    };
    const auto value = [&](auto read) {
        const bool there = lines.next(line);
        note(there, read(), GridFileDamage::UnreadableValue);
    };
    if (hasFlagsLine_) {
        bool low = false;
        bool high = false;
        value([&] { return parser.readFlagPair(line, low, high); });
        lowExtended_ = low ? 1 : 0;
        highExtended_ = high ? 1 : 0;
    }
    int n = 0;
    value([&] { return parser.readInt(line, n); });
    float spacing = 0.0f;
    value([&] { return parser.readFloat(line, spacing); });
    defaultSpacing_ = spacing;
    currentSpacing_ = 1e-9f;
    // An empty section is written without start and end lines: reading
    // them anyway would take the next section's lines.
    if (n != 0) {
        value([&] { return parser.readFloat(line, start_); });
        value([&] { return parser.readFloat(line, end_); });
    }
    entries_.clear();
    entries_.emplace_back(keyPointKind, start_);
    entries_.emplace_back(keyPointKind, end_);
    setClampRange(start_, end_);

    std::vector<PRJBasePoint> middle;
    for (int k = 0; k < n; ++k) {
        // A count larger than the file stops at its end.
        if (!lines.next(line)) {
            note(false, false, GridFileDamage::EndsInSection);
            break;
        }
        PRJBasePoint point(PRJBasePoint::gridPointKind, 0.0f);
        const bool readable = point.read(line) && std::isfinite(point.position());
        note(true, readable, GridFileDamage::UnreadablePoint);
        if (!readable)
            continue;
        if (k == 0)
            entries_.front() = point;
        else if (k == n - 1)
            entries_.back() = point;
        else if (filterTakes(filter, point))
            middle.push_back(point);
    }
    // Every search of the list bisects, so the middle points are put in
    // order; a file written by the list holds them in order already.
    const auto byPosition = [](const PRJBasePoint& a, const PRJBasePoint& b) { return a.position() < b.position(); };
    if (!std::is_sorted(middle.begin(), middle.end(), byPosition))
        std::stable_sort(middle.begin(), middle.end(), byPosition);
    entries_.insert(entries_.begin() + 1, middle.begin(), middle.end());
}

std::string PRJGridList::sectionHead() const
{
    std::string head;
    if (hasFlagsLine_)
        head += std::to_string(lowExtended_ ? 1 : 0) + " " + std::to_string(highExtended_ ? 1 : 0) + "\r\n";
    head += std::to_string(entries_.size()) + "\r\n";
    head += formatGridNumber(defaultSpacing_) + "\r\n";
    if (!entries_.empty()) {
        head += formatGridNumber(start_) + "\r\n";
        head += formatGridNumber(end_) + "\r\n";
    }
    return head;
}

bool PRJGridList::write(SysFile& file) const
{
    // The lines go out in blocks: a flush per line would make a large grid
    // take seconds. A failed block stops the section.
    constexpr std::size_t blockBytes = 1 << 16;
    std::string text = sectionHead();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        text += entries_[i].fileLine();
        if (text.size() >= blockBytes) {
            if (!file.putString(text.c_str()))
                return false;
            text.clear();
        }
    }
    return text.empty() || file.putString(text.c_str());
}

void PRJGridList::print(std::ostream& out) const
{
    out << "entries=" << entries_.size();
    if (!entries_.empty())
        out << " first=" << entries_.front().position() << " last=" << entries_.back().position();
}
