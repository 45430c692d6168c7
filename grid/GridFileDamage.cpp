/*
 * Remembers the first damaged section line that a reader reports through take and lets warn turn
 * it into one message for the host; both work on the same kind, axis and line fields.
 */
#include "grid/GridFileDamage.h"

#include <string>

#include "io/Messenger.h"
#include "io/SysFile.h"

namespace {

constexpr int warningGroup = 4000;
constexpr int warningLevel = 2;
constexpr int freeText = 999;

const char* consequence(GridFileDamage::Kind kind)
{
    switch (kind) {
    case GridFileDamage::EndsInSection:
        return "the file ends there; the missing lines read as 0";
    case GridFileDamage::UnreadableValue:
        return "the value cannot be read and reads as 0";
    default:
        return "the point cannot be read and is left out";
    }
}

} // namespace

void GridFileDamage::take(unsigned axis, Kind kind)
{
    // Counted before the tests below, so that undamaged lines keep the line number right as well.
    ++lines_;
    if (kind == EndsInSection)
        ++missing_;
    // The axis test also keeps the name lookup in warn inside its three entries.
    if (kind_ != None || kind == None || axis < 1 || axis > 3)
        return;
    kind_ = kind;
    axis_ = axis;
    line_ = lines_;
}

void GridFileDamage::warn(const SysFile& file) const
{
    if (kind_ == None)
        return;
    static const char* const axisNames[3] = {"x", "y", "z"};
    const std::string text = std::string("Grid file ") + file.getFullPath() + ", line " + std::to_string(line_) +
                             " in its " + axisNames[axis_ - 1] + " section: " + consequence(kind_);
    Messenger().message(warningGroup, warningLevel, freeText, text.c_str());
}
