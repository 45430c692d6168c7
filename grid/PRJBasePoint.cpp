#include "grid/PRJBasePoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

#include "grid/LineParser.h"
#include "io/SysFile.h"

namespace {
const char* const unsetName = "unset";

// From this many shared serials on, they are looked up in their sorted copy.
constexpr std::size_t sortedFrom = 16;

// The order of the sorted copy: any strict order serves, the words read
// inline.
bool serialBefore(const qarserial& a, const qarserial& b) {
    if (a.index() != b.index()) return a.index() < b.index();
    if (a.seconds() != b.seconds()) return a.seconds() < b.seconds();
    if (a.userId() != b.userId()) return a.userId() < b.userId();
    return a.machineId() < b.machineId();
}

bool sameSerial(const qarserial& a, const qarserial& b) {
    return a.index() == b.index() && a.seconds() == b.seconds() && a.userId() == b.userId() &&
           a.machineId() == b.machineId();
}
}  // namespace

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

PRJBasePoint::SharedSerials& PRJBasePoint::ownShared()
{
    if (!shared_)
        shared_ = std::make_shared<SharedSerials>();
    else if (shared_.use_count() > 1)
        shared_ = std::make_shared<SharedSerials>(*shared_);
    return *shared_;
}

const std::vector<qarserial>& PRJBasePoint::sharedSerials() const
{
    static const std::vector<qarserial> none;
    return shared_ ? shared_->inOrder : none;
}

void PRJBasePoint::addSharedSerial(const qarserial& serial)
{
    if (hasSharedSerial(serial))
        return;
    SharedSerials& own = ownShared();
    own.inOrder.push_back(serial);
    if (!own.sorted.empty()) {
        own.sorted.insert(std::lower_bound(own.sorted.begin(), own.sorted.end(), serial, serialBefore), serial);
    } else if (own.inOrder.size() >= sortedFrom) {
        own.sorted = own.inOrder;
        std::sort(own.sorted.begin(), own.sorted.end(), serialBefore);
    }
}

void PRJBasePoint::removeSharedSerial(const qarserial& serial)
{
    if (!hasSharedSerial(serial))
        return;
    SharedSerials& own = ownShared();
    own.inOrder.erase(std::find(own.inOrder.begin(), own.inOrder.end(), serial));
    if (own.inOrder.size() < sortedFrom) {
        own.sorted.clear();
        return;
    }
    const auto sorted = std::lower_bound(own.sorted.begin(), own.sorted.end(), serial, serialBefore);
    if (sorted != own.sorted.end() && sameSerial(*sorted, serial))
        own.sorted.erase(sorted);
}

bool PRJBasePoint::hasSharedSerial(const qarserial& serial) const
{
    if (!shared_)
        return false;
    if (!shared_->sorted.empty())
        return std::binary_search(shared_->sorted.begin(), shared_->sorted.end(), serial, serialBefore);
    const std::vector<qarserial>& all = shared_->inOrder;
    return std::find(all.begin(), all.end(), serial) != all.end();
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
