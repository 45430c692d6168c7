#include "grid/PRJBasePoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

#include "grid/LineParser.h"
#include "io/SysFile.h"

namespace {
const char* const unsetName = "unset";
}

PRJBasePoint::PRJBasePoint() { setName(unsetName); }

PRJBasePoint::PRJBasePoint(const int& kind, const float& position)
    : position_(position), gridPoint_(kind == gridPointKind ? 1 : 0) {
    setName(unsetName);
}

PRJBasePoint::PRJBasePoint(const int& kind, const float& position, const qarserial& serial, const char* name)
    : position_(position), gridPoint_(kind == gridPointKind ? 1 : 0), serial_(serial) {
    setName(name ? name : unsetName);
}

int PRJBasePoint::setPosition(const float& position) {
    if (isKeyPoint()) return -1;
    position_ = position;
    return 0;
}

void PRJBasePoint::setName(const char* name) {
    std::memset(name_, 0, sizeof name_);
    if (!name) return;
    std::size_t n = 0;
    while (n < maxNameLength && name[n] != '\0') ++n;
    std::memcpy(name_, name, n);
}

namespace {
constexpr float pointTolerance = 1e-6f;
}

PRJBasePoint* PRJBasePoint::createKeyPoint(const float& position, const qarserial& serial, const char* name)
{
    return new PRJBasePoint(1, position, serial, name);
}

PRJBasePoint* PRJBasePoint::createGridPoint(const float& position, const char* name)
{
    auto* point = new PRJBasePoint(gridPointKind, position);
    if (name)
        point->setName(name);
    return point;
}

std::string PRJBasePoint::fileLine() const
{
    std::string line;
    line += isGridPoint() ? 'T' : 'F';
    line += isActive() ? 'T' : 'F';
    line += ' ';
    line += formatGridNumber(position_);
    line += ' ';
    char text[33];
    if (isKeyPoint() && serial_.toChars(text)) {
        line += text;
        line += ' ';
    }
    line += name_;
    line += "\r\n";
    return line;
}

bool PRJBasePoint::write(SysFile& file) const { return file.putString(fileLine().c_str()); }

void PRJBasePoint::print(std::ostream& out) const
{
    out << (isGridPoint() ? "GridPoint = " : "KeyPoint = ") << position_ << ' ' << name_;
}

bool PRJBasePoint::read(const std::string& line)
{
    // One parser per line: a bad line must not spoil the lines after it.
    LineParser parser;
    bool grid = false;
    bool active = false;
    float position = 0.0f;
    qarserial serial(0, 0, 0, 0);
    std::string name;
    if (!parser.readBasePoint(line, grid, active, position, serial, name))
        return false;
    position_ = position;
    gridPoint_ = grid ? 1 : 0;
    active_ = active ? 1 : 0;
    serial_ = serial;
    setName(name.c_str());
    return true;
}

void PRJBasePoint::addSharedSerial(const qarserial& serial)
{
    if (!hasSharedSerial(serial))
        sharedSerials_.push_back(serial);
}

void PRJBasePoint::removeSharedSerial(const qarserial& serial)
{
    const auto at = std::find(sharedSerials_.begin(), sharedSerials_.end(), serial);
    if (at != sharedSerials_.end())
        sharedSerials_.erase(at);
}

bool PRJBasePoint::hasSharedSerial(const qarserial& serial) const
{
    return std::find(sharedSerials_.begin(), sharedSerials_.end(), serial) != sharedSerials_.end();
}

bool PRJBasePoint::operator==(const PRJBasePoint& other) const
{
    const float d = position_ - other.position_;
    return std::fabs(d) <= pointTolerance;
}

bool PRJBasePoint::operator<(const PRJBasePoint& other) const
{
    return !(*this == other) && position_ < other.position_;
}

bool PRJBasePoint::operator>(const PRJBasePoint& other) const
{
    return !(*this == other) && position_ > other.position_;
}

bool PRJBasePoint::matches(const PRJBasePoint& other) const
{
    return *this == other && std::strcmp(name_, other.name_) == 0;
}
