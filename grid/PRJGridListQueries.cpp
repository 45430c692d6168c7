// Look-ups, cell widths and small edits of a grid list.
#include "grid/PRJGridList.h"

#include <algorithm>
#include <cmath>

#include "grid/GridLineSet.h"
#include "io/Messenger.h"
#include "model/entity/PRJEntity.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJTransfObj.h"

namespace {

constexpr int keyPointKind = 1;

// The bound is absolute and inclusive, so it does not grow with the coordinate; a NaN on either
// side matches nothing.
bool sameSpot(float a, float b)
{
    const float d = a - b;
    return std::fabs(d) <= 1e-6f;
}

const PRJBasePoint& nullBasePoint()
{
    static const PRJBasePoint point(keyPointKind, 0.0f, qarserial(0, 0, 0, 0), "NullBasePoint");
    return point;
}

const qarserial& nullSerial()
{
    static const qarserial serial(0, 0, 0, 0);
    return serial;
}

} // namespace

PRJGridList::PRJGridList(const float& start, const float& end, PRJTransfObj* owner, const float& spacing,
                         unsigned axis, bool hasFlagsLine)
    : start_(start), end_(end), axis_(axis), hasFlagsLine_(hasFlagsLine ? 1 : 0), clampLow_(start), clampHigh_(end)
{
    setSpacings(spacing);
    // An end not above start, or a NaN, leaves the list without entries although start_ and end_
    // hold the values given; insertMadePoint then refuses a point, as it wants two entries.
    if (end > start) {
        const qarserial serial = owner ? owner->serial() : qarserial(0, 0, 0, 0);
        const char* name = owner ? owner->getName() : "unset";
        entries_.emplace_back(keyPointKind, start, serial, name);
        entries_.emplace_back(keyPointKind, end, serial, name);
    }
}

PRJGridList::PRJGridList(const GridLineSet& lines, unsigned axis, bool hasFlagsLine)
    : start_(lines.lower()), end_(lines.upper()), axis_(axis), lowExtended_(lines.lowHalo() ? 1 : 0),
      highExtended_(lines.highHalo() ? 1 : 0), hasFlagsLine_(hasFlagsLine ? 1 : 0), clampLow_(lines.lower()),
      clampHigh_(lines.upper())
{
    setSpacings(lines.tolerance());
    entries_.reserve(lines.numLines());
    for (const auto& line : lines)
        if (line.second)
            entries_.push_back(*line.second);
}

const char* PRJGridList::name(const std::uint32_t& i) const
{
    return i < entries_.size() ? entries_[i].name() : nullptr;
}

float PRJGridList::largestCell(float& low) const
{
    low = 0.0f;
    const auto n = static_cast<std::uint32_t>(entries_.size());
    const std::uint32_t first = firstInnerIndex();
    if (n < 2 || first + 1 >= n)
        return 0.0f;
    // Bounds the lower ends of the cells. With ten entries the plain bound is 9 and the last cell
    // runs from entry 8 to 9; with highExtended_ it is 7, the last cell runs from 6 to 7, and the
    // two top entries stay out.
    const std::uint32_t bound = highExtended_ ? (n >= 3 ? n - 3 : 0) : n - 1;
    float widest = entries_[first + 1].position() - entries_[first].position();
    low = entries_[first].position();
    for (std::uint32_t i = first + 1; i < bound; ++i) {
        const float w = entries_[i + 1].position() - entries_[i].position();
        // Strictly wider, so of equal cells the lowest is the one given back through low.
        if (w > widest) {
            widest = w;
            low = entries_[i].position();
        }
    }
    return widest;
}

// Moves pos onto the nearest entry of other, or keeps pos and offers it to other as a new point.
// True only means that other had a nearest entry: insertInnerGridPoint silently drops a pos that
// is not strictly between the inner ends.
bool PRJGridList::snapToList(float& pos, PRJGridList& other, float previous, int side) const
{
    const std::int32_t i = other.nearestIndex(pos);
    if (i < 0)
        return false;
    const auto at = static_cast<std::uint32_t>(i);
    const bool atEnd = side == 0 ? at == 0 : at + 1 == other.numEntries();
    // Snapping here would put pos on the end of the list at that side, or on the same spot as
    // previous with no width left between them.
    if (atEnd || nearlyEqual(static_cast<double>(other.position(at)), static_cast<double>(previous)))
        other.insertInnerGridPoint(pos, 1e-9f);
    else
        pos = other.position(at);
    return true;
}

const PRJBasePoint& PRJGridList::entryOrNull(std::uint32_t i) const
{
    return i < entries_.size() ? entries_[i] : nullBasePoint();
}

const qarserial& PRJGridList::serialAt(std::uint32_t i) const
{
    return i < entries_.size() ? entries_[i].serial() : nullSerial();
}

// Only widens: a range of 0 to 10 given -2 and 8 becomes -2 to 10. The entries and the clamp
// values stay as they are.
void PRJGridList::extendRange(float low, float high)
{
    start_ = std::min(low, start_);
    end_ = std::max(high, end_);
}

void PRJGridList::widestCellIndex(std::uint32_t& i) const
{
    if (entries_.size() < 2)
        return;
    i = widestCell().lower;
}

void PRJGridList::appendInnerPositions(std::vector<float>& out) const
{
    const std::size_t n = entries_.size();
    // The test on n keeps the unsigned subtraction from wrapping when the list has fewer than two
    // entries.
    const std::size_t bound = highExtended_ ? (n >= 2 ? n - 2 : 0) : n;
    for (std::size_t i = firstInnerIndex(); i < bound; ++i)
        out.push_back(entries_[i].position());
}

void PRJGridList::innerPoints(std::vector<PRJBasePoint>& out) const
{
    out.clear();
    const std::size_t n = entries_.size();
    const std::size_t bound = highExtended_ ? (n >= 2 ? n - 2 : 0) : n;
    for (std::size_t i = firstInnerIndex(); i < bound; ++i)
        out.push_back(entries_[i]);
}

bool PRJGridList::hasKeyPointWithoutOwner() const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].isKeyPoint() && entries_[i].serial().isNull())
            return true;
    return false;
}

// The first match in list order wins. The pointer leads into entries_, so a later insertion or
// removal can invalidate it.
const PRJBasePoint* PRJGridList::findAt(float pos) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (sameSpot(entries_[i].position(), pos))
            return &entries_[i];
    return nullptr;
}

bool PRJGridList::keyPointSerialAt(float pos, qarserial& serial) const
{
    const PRJBasePoint* point = findAt(pos);
    if (!point || !point->isKeyPoint())
        return false;
    serial = point->serial();
    return true;
}

// removeKeyPoint compares names, so afterwards the ends no longer answer to the object that gave
// them theirs, unless it is itself called Domain.
void PRJGridList::setDomainNames()
{
    if (entries_.size() < 2)
        return;
    entries_.front().setName("Domain");
    entries_.back().setName("Domain");
}

void PRJGridList::reactivateKeyPoint(float pos, bool report)
{
    if (!hasKeyPointAt(pos))
        return;
    const std::int32_t i = nearestIndex(pos);
    if (i < 0)
        return;
    PRJBasePoint& point = entries_[static_cast<std::size_t>(i)];
    if (point.isActive())
        return;
    point.activate();
    if (report)
        Messenger().message(4000, 2, 7, point.name());
}

// Key points stay where they are. Nothing is sorted again, so pos has to lie between its
// neighbours or the bisecting searches go astray.
void PRJGridList::setGridPointPosition(std::uint32_t i, float pos)
{
    if (i < entries_.size() && !entries_[i].isKeyPoint())
        entries_[i].setPosition(pos);
}

// Applies none of the range and spacing rules of insertMadePoint, so the caller must choose an i
// that keeps the positions ascending; i equal to the size appends.
bool PRJGridList::insertAt(std::uint32_t i, const PRJBasePoint& point)
{
    if (i > entries_.size())
        return false;
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), point);
    return true;
}

// Bisects down to two adjacent entries, then compares pos with their midpoint, a tie going to the
// lower. For positions 0, 1 and 3 and pos 2, the pair is 1 and 2, the midpoint is 2, and index 1
// is returned.
std::int32_t PRJGridList::nearestIndexInRange(float pos, int low, int high) const
{
    if (low > high || low < 0 || static_cast<std::size_t>(high) >= entries_.size())
        return -1;
    auto lo = static_cast<std::uint32_t>(low);
    auto hi = static_cast<std::uint32_t>(high);
    for (;;) {
        const std::uint32_t mid = (lo + hi) / 2;
        if (mid == lo)
            break;
        if (position(mid) > pos)
            hi = mid;
        else
            lo = mid;
    }
    return static_cast<std::int32_t>(pos > (position(lo) + position(hi)) * 0.5f ? hi : lo);
}

// Only the entries count: lists with different ranges, spacings or flags can still be equal.
bool PRJGridList::operator==(const PRJGridList& other) const
{
    if (entries_.size() != other.entries_.size())
        return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] != other.entries_[i])
            return false;
    return true;
}
