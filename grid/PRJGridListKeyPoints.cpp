// The insertion rule, key points that objects ask for, and the index
// look-up of positions.
#include "grid/PRJGridList.h"

#include "core/NearlyEqual.h"
#include "model/objects/PRJTransfObj.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr int keyPoint = 1;

// Distances whose remainder is relatively nothing count as zero.
bool nearlyZero(float x)
{
    const double ax = std::fabs(static_cast<double>(x));
    return ax / (ax * 0.5 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
}

PRJBasePoint ownedKeyPoint(PRJTransfObj* owner, float pos)
{
    return owner ? PRJBasePoint(keyPoint, pos, owner->serial(), owner->getName())
                 : PRJBasePoint(keyPoint, pos, qarserial(0, 0, 0, 0), "unset");
}

} // namespace

PRJGridList::Placement PRJGridList::placementOf(float q) const
{
    // The entries stand sorted, so the first entry above q is found by
    // bisection; the nearest entry is that one or the one before it, a tie
    // going to the lower.
    Placement at;
    const std::size_t n = entries_.size();
    std::size_t low = 0;
    std::size_t high = n;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (q - entries_[mid].position() < 0)
            high = mid;
        else
            low = mid + 1;
    }
    at.index = low;
    if (low == n) {
        at.nearest = n - 1;
        at.distance = q - entries_[n - 1].position();
        return at;
    }
    at.nearest = low;
    at.distance = -(q - entries_[low].position());
    if (low > 0) {
        const float before = q - entries_[low - 1].position();
        if (!(before > at.distance)) {
            at.nearest = low - 1;
            at.distance = before;
        }
    }
    return at;
}

template <class MakePoint>
bool PRJGridList::insertMadePoint(float p, const MakePoint& make, PRJTransfObj* owner, int hasSide, int side)
{
    if (entries_.size() < 2)
        return false;
    // Both ends belong to the list; anything outside, or no number at all,
    // is refused: a NaN would pass a range test written the other way and
    // land anywhere in the order.
    if (!(p >= start_ && p <= end_))
        return false;
    const float q = std::min(clampHigh_, std::max(clampLow_, p));
    const Placement at = placementOf(q);
    const float s = currentSpacing_;
    if (!(s > at.distance || nearlyZero(at.distance - s))) {
        const PRJBasePoint& point = make();
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at.index), point);
        if (owner)
            owner->snapToGridLine(point, static_cast<int>(axis_), hasSide != 0, side, true);
        return true;
    }
    if (!owner)
        return false;
    PRJBasePoint& nearest = entries_[at.nearest];
    const float np = nearest.position();
    if (!nearlyEqual(static_cast<double>(np), static_cast<double>(q)))
        owner->markNonKeypointedFace(static_cast<int>(axis_), hasSide != 0, side != 0, at.distance);
    owner->snapToGridLine(nearest, static_cast<int>(axis_), hasSide != 0, side, true);
    if (nearest.serial() != owner->serial())
        nearest.addSharedSerial(owner->serial());
    return false;
}

bool PRJGridList::insertBasePoint(const PRJBasePoint& point, PRJTransfObj* owner, int hasSide, int side)
{
    return insertMadePoint(point.position(), [&point]() -> const PRJBasePoint& { return point; }, owner, hasSide,
                           side);
}

namespace {
// Makes the key point of an owner when the list takes it.
class OwnedKeyPoint {
public:
    OwnedKeyPoint(PRJTransfObj* owner, float pos) : owner_(owner), pos_(pos) {}
    const PRJBasePoint& operator()() const
    {
        point_.emplace(ownedKeyPoint(owner_, pos_));
        return *point_;
    }

private:
    PRJTransfObj* owner_;
    float pos_;
    mutable std::optional<PRJBasePoint> point_;
};
} // namespace

void PRJGridList::insertKeyPoint(PRJTransfObj* owner, float pos, float spacing, int side)
{
    currentSpacing_ = spacing;
    insertMadePoint(pos, OwnedKeyPoint(owner, pos), owner, 1, side);
    currentSpacing_ = defaultSpacing_;
}

void PRJGridList::insertKeyPoint(PRJTransfObj* owner, float pos, float spacing)
{
    currentSpacing_ = spacing;
    insertMadePoint(pos, OwnedKeyPoint(owner, pos), owner, 0, 0);
    currentSpacing_ = defaultSpacing_;
}

void PRJGridList::insertKeyPoint(PRJTransfObj* owner, float pos)
{
    currentSpacing_ = defaultSpacing_;
    insertMadePoint(pos, OwnedKeyPoint(owner, pos), owner, 0, 0);
}

void PRJGridList::insertInnerGridPoint(float pos, float spacing)
{
    if (firstInnerPosition() < pos && pos < lastInnerPosition())
        insertGridPoint(pos, spacing);
}

void PRJGridList::removeKeyPoint(float pos, const PRJEntity* owner)
{
    if (!owner)
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const double d = std::fabs(static_cast<double>(entries_[i].position()) - pos);
        if (d < 1e-6 && std::strcmp(entries_[i].name(), owner->getName()) == 0) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

int PRJGridList::upperIndex(float pos) const
{
    const std::uint32_t n = numEntries();
    if (n < 2)
        return -1;
    if (pos >= end_)
        return static_cast<int>(n - 1);
    // The first entry from 1 on above pos, by bisection over the sorted
    // entries.
    std::uint32_t low = 1;
    std::uint32_t high = n;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (positionAt(mid) > pos)
            high = mid;
        else
            low = mid + 1;
    }
    return low < n ? static_cast<int>(low) : -1;
}
