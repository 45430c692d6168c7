#include "grid/PRJBasePoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <utility>

#include "grid/LineParser.h"
#include "io/SysFile.h"

namespace {
const char* const unsetName = "unset";

// The order of the sorted runs: any strict order serves, the words read
// inline.
bool serialBefore(const qarserial& a, const qarserial& b) {
    if (a.index() != b.index()) return a.index() < b.index();
    if (a.seconds() != b.seconds()) return a.seconds() < b.seconds();
    if (a.userId() != b.userId()) return a.userId() < b.userId();
    return a.machineId() < b.machineId();
}

// The most sorted runs the shared serials are kept in.
constexpr std::size_t maxRuns = 4;

// The first serial of a run not before the one sought. A new serial mostly
// belongs near the end: the search steps back from the end in doubling
// strides and bisects only the last stride.
std::vector<qarserial>::const_iterator placeOf(const std::vector<qarserial>& run, const qarserial& serial) {
    std::size_t high = run.size();
    std::size_t low = 0;
    for (std::size_t stride = 1; stride <= high; stride *= 2) {
        const std::size_t probe = high - stride;
        if (serialBefore(run[probe], serial)) {
            low = probe + 1;
            break;
        }
        high = probe;
    }
    return std::lower_bound(run.begin() + static_cast<std::ptrdiff_t>(low),
                            run.begin() + static_cast<std::ptrdiff_t>(high), serial, serialBefore);
}

bool sameSerial(const qarserial& a, const qarserial& b) {
    return a.index() == b.index() && a.seconds() == b.seconds() && a.userId() == b.userId() &&
           a.machineId() == b.machineId();
}

// The run holding the serial and its place there; the count of runs when
// none holds it.
std::pair<std::size_t, std::vector<qarserial>::const_iterator> findInRuns(
    const std::vector<std::vector<qarserial>>& runs, const qarserial& serial) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<qarserial>& run = runs[r];
        if (run.empty() || serialBefore(run.back(), serial) || serialBefore(serial, run.front())) continue;
        const auto at = placeOf(run, serial);
        if (at != run.end() && sameSerial(*at, serial)) return {r, at};
    }
    return {runs.size(), {}};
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
    // The run with the highest last serial below the new one takes it at
    // its end; failing that a new run, and failing that the first run in
    // its sorted place.
    std::vector<qarserial>* best = nullptr;
    for (std::vector<qarserial>& run : own.runs)
        if (!run.empty() && serialBefore(run.back(), serial) && (!best || serialBefore(best->back(), run.back())))
            best = &run;
    if (best) {
        best->push_back(serial);
    } else if (own.runs.size() < maxRuns) {
        own.runs.emplace_back(1, serial);
    } else {
        std::vector<qarserial>& first = own.runs.front();
        first.insert(placeOf(first, serial), serial);
    }
}

void PRJBasePoint::removeSharedSerial(const qarserial& serial)
{
    if (!hasSharedSerial(serial))
        return;
    SharedSerials& own = ownShared();
    own.inOrder.erase(std::find_if(own.inOrder.begin(), own.inOrder.end(),
                                   [&](const qarserial& s) { return sameSerial(s, serial); }));
    const auto found = findInRuns(own.runs, serial);
    std::vector<qarserial>& run = own.runs[found.first];
    run.erase(found.second);
    // An empty run would never take a serial again.
    if (run.empty())
        own.runs.erase(own.runs.begin() + static_cast<std::ptrdiff_t>(found.first));
}

bool PRJBasePoint::hasSharedSerial(const qarserial& serial) const
{
    return shared_ && findInRuns(shared_->runs, serial).first < shared_->runs.size();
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
