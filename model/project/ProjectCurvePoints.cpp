// The curve points of attributes, edited by the host through the owning
// attribute's identity or the smart part that holds the attribute. Every
// curve is reached through one small view so that the edits (insert,
// replace, remove and the reads) are told once.
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJRecircDevBaseP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/Project.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOFan.h"
#include "smartparts/GORecircDevBase.h"

namespace {

// curveOwner stores this in statusCode_ when the list lookup yields nothing, or yields an
// attribute of another class.
constexpr std::int32_t ownerNotOfType = 19;

// Each of these codes picks the attribute list that curveOwner searches, and it must be paired
// with the class given as the template argument. If the list holds another class, the cast fails
// and the edits and reads of that curve find no owner.
constexpr std::int32_t resistanceCode = 4;
constexpr std::int32_t transientCode = 7;
constexpr std::int32_t surfaceExchangeCode = 10;

// One curve of one owner. An empty view means the owner is missing.
struct CurveView {
    // The functions capture a raw pointer to the attribute and do not keep it alive. A view is
    // built, used and dropped within one call, and must not be stored beyond it.
    std::function<void(float, float)> insert;
    std::function<void(float)> remove;
    std::function<std::size_t()> count;
    std::function<void(std::size_t, float&, float&)> get;
    // Tests insert alone, so a view has to be filled completely or left empty. Calling an unset
    // std::function would throw std::bad_function_call.
    explicit operator bool() const { return static_cast<bool>(insert); }
};

// A NaN abscissa compares unequal even to itself, so no later replace or remove could match it by
// equality. Infinities are refused too, and so is a bad y with a good x.
bool finitePoint(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

CurveView viewOf(PRJSurfExchP* a) {
    if (!a) return {};
    return {[a](float x, float y) { a->addCurvePoint(x, y); }, [a](float x) { a->removeCurvePoints(x); },
            [a] { return a->getCurvePointCount(); },
            [a](std::size_t i, float& x, float& y) { a->getCurvePoint(x, y, i); }};
}

CurveView viewOf(PRJResistanceP* a) {
    if (!a) return {};
    return {[a](float x, float y) {
                const PRJResCurvePoint point(x, y);
                a->insertCurvePoint(&point);
            },
            [a](float x) { a->removeCurvePoints(x); }, [a] { return a->getCurvePointCount(); },
            [a](std::size_t i, float& x, float& y) {
                // The point is read through a local, so x and y are overwritten by whatever the
                // local holds after the call. The index has been checked against the count in
                // pointOf by then.
                PRJResCurvePoint point;
                a->getCurvePoint(&point, i);
                x = point.x;
                y = point.y;
            }};
}

// One transient attribute carries three curves. Insert and get have a separate method for each
// curve and are bound in the switch, while remove and count are single methods that take the curve
// code and are bound once below.
CurveView viewOf(PRJTransientP* a, int curve) {
    if (!a) return {};
    CurveView view;
    switch (curve) {
        case PRJTransientP::TimeProfile:
            view.insert = [a](float x, float y) { a->insertTimePoint(PRJTransCurvePoint(x, y)); };
            view.get = [a](std::size_t i, float& x, float& y) {
                const PRJTransientP::Point p = a->getTimePoint(i);
                x = p.first;
                y = p.second;
            };
            break;
        case PRJTransientP::IncreasingCurve:
            view.insert = [a](float x, float y) { a->addIncreasingPoint(x, y); };
            view.get = [a](std::size_t i, float& x, float& y) {
                const PRJTransientP::Point p = a->getIncreasingPoint(i);
                x = p.first;
                y = p.second;
            };
            break;
        // Any code other than the two above lands here for insert and get, while remove and count
        // pass the code on unchanged. The four functions address the same curve only if the code
        // is DecreasingCurve, which is the only other one passed in below.
        default:
            view.insert = [a](float x, float y) { a->addDecreasingPoint(x, y); };
            view.get = [a](std::size_t i, float& x, float& y) {
                const PRJTransientP::Point p = a->getDecreasingPoint(i);
                x = p.first;
                y = p.second;
            };
            break;
    }
    // The curve code is captured by value because the parameter is gone by the time the view is
    // used.
    view.remove = [a, curve](float x) { a->removePoint(x, curve); };
    view.count = [a, curve] { return a->getPointCount(curve); };
    return view;
}

// A source curve keeps a point already at the abscissa on insert; the
// replace inserts in order after removing.
CurveView viewOf(PRJSourceP* a, bool replacing) {
    if (!a) return {};
    return {[a, replacing](float x, float y) {
                // The flag affects insertion only; removal, count and get are the same for both
                // kinds of view.
                if (replacing)
                    a->insertCurvePoint({x, y});
                else
                    a->addCurvePoint({x, y});
            },
            [a](float x) { a->removeCurvePoints(x); }, [a] { return a->getCurvePointCount(); },
            [a](std::size_t i, float& x, float& y) {
                // An index past the end leaves x and y as they were, which for calls through
                // pointOf means the zeros it set beforehand.
                if (i >= a->getCurvePointCount()) return;
                const PRJSourceP::CurvePoint p = a->getCurvePoint(i);
                x = p.first;
                y = p.second;
            }};
}

// These are the cooling unit attribute's own edits and reach its capacity curve. The fan curve of
// the same attribute is reached through fanCurveOf instead.
CurveView viewOf(PRJCRACUnitP* a) {
    if (!a) return {};
    return {[a](float x, float y) { a->addCurvePoint(x, y); }, [a](float x) { a->removeCurvePoints(x); },
            [a] { return a->getCurvePointCount(); },
            [a](std::size_t i, float& x, float& y) { a->getCurvePoint(x, y, i); }};
}

// The fan curve of a device attribute (a cooling unit's too: its own curve
// edits are the capacity curve's, so the base's are called).
CurveView fanCurveOf(PRJRecircDevBaseP* a) {
    if (!a) return {};
    // Naming the class in each call switches off virtual dispatch. A plain a->addCurvePoint could
    // end up in a derived attribute's override and change the wrong curve.
    return {[a](float x, float y) { a->PRJRecircDevBaseP::addCurvePoint(x, y); },
            [a](float x) { a->PRJRecircDevBaseP::removeCurvePoints(x); },
            [a] { return a->PRJRecircDevBaseP::getCurvePointCount(); },
            [a](std::size_t i, float& x, float& y) { a->PRJRecircDevBaseP::getCurvePoint(x, y, i); }};
}

CurveView fanCurveOf(PRJFanP* a) {
    if (!a) return {};
    return {[a](float x, float y) { a->addCurvePoint(x, y); }, [a](float x) { a->removeCurvePoints(x); },
            [a] { return a->getCurvePointCount(); },
            [a](std::size_t i, float& x, float& y) {
                // The pair starts at zero, so x and y get defined values even if getCurvePoint
                // leaves it alone.
                PRJFanP::CurvePair p{0.0f, 0.0f};
                a->getCurvePoint(p, i);
                x = p.first;
                y = p.second;
            }};
}

// Returns 0 for a missing owner or a point that is not finite, before the curve is touched. A
// result of 1 means the point was handed to the attribute, not that the curve grew: a source
// curve, for one, keeps a point it already has at that x.
std::int32_t insertInto(const CurveView& view, float x, float y) {
    if (!view || !finitePoint(x, y)) return 0;
    view.insert(x, y);
    return 1;
}

// The abscissa selects what is replaced, so this changes y at a given x and cannot move a point
// along x. The check comes before the removal so that a refused point costs nothing: with (2, 7)
// in the curve, replacing with (2, 9) removes at 2 and inserts (2, 9), while (2, NaN) returns 0
// and leaves (2, 7) in place. If nothing lies at x, the call acts as an insert.
std::int32_t replaceIn(const CurveView& view, float x, float y) {
    if (!view || !finitePoint(x, y)) return 0;
    view.remove(x);
    view.insert(x, y);
    return 1;
}

// A result of 1 means the owner exists; it is also returned when no point lies at x.
std::int32_t removeFrom(const CurveView& view, float x) {
    if (!view) return 0;
    view.remove(x);
    return 1;
}

// A missing owner and an empty curve both give 0. pointOf tells them apart, since it returns 0
// only for the missing owner.
std::int32_t countOf(const CurveView& view) { return view ? static_cast<std::int32_t>(view.count()) : 0; }

// The result reports the owner, not the index. With three points, index 3 or -1 still returns 1
// and leaves x and y at 0, which looks just like a real point at the origin, so callers should
// take their range from the count.
std::int32_t pointOf(const CurveView& view, std::int32_t index, float& x, float& y) {
    x = 0.0f;
    y = 0.0f;
    if (!view) return 0;
    if (index >= 0 && static_cast<std::size_t>(index) < view.count()) view.get(static_cast<std::size_t>(index), x, y);
    return 1;
}

} // namespace

// ---- owners ----

template <class A>
A* Project::curveOwner(const ReferenceIdentity& identity, std::int32_t code) {
    // The cast turns both an unknown serial and an attribute of another class into null, and both
    // are reported with the same status. Because this writes statusCode_, it is not const, and
    // neither are the count and read methods built on it.
    auto* owner = dynamic_cast<A*>(attributeLists_->findBySerial(code, identity.serial));
    if (!owner) statusCode_ = ownerNotOfType;
    return owner;
}

PRJSourceP* Project::sourceCurveOwner(const ReferenceIdentity& identity) const {
    // Any list may hold the serial; only a source attribute has this curve.
    return dynamic_cast<PRJSourceP*>(findInAttributeCollections(identity.serial));
}

// The identity names the smart part, not the attribute: the unit is found first and its device
// attribute is then narrowed to the cooling unit's class. Null at either step becomes an empty
// view, and the calling method returns 0.
PRJCRACUnitP* Project::capacityCurveOwner(const ReferenceIdentity& identity) const {
    auto* unit = dynamic_cast<GOCRACUnit*>(findBySerial(identity.serial));
    return unit ? dynamic_cast<PRJCRACUnitP*>(unit->getDeviceAttribute()) : nullptr;
}

namespace {

// Accepts a fan or a recirculating device and yields its fan curve. A null entity fails both
// casts, and an object without an attribute is caught by fanCurveOf, so each of these cases ends
// as an empty view. The capacity curve of a cooling unit is never returned here.
CurveView deviceCurveOf(PRJEntity* entity) {
    if (auto* fan = dynamic_cast<GOFan*>(entity)) return fanCurveOf(fan->getFanAttribute());
    if (auto* device = dynamic_cast<GORecircDevBase*>(entity)) return fanCurveOf(device->getDeviceAttribute());
    return {};
}

} // namespace

// ---- surface exchange, resistance and transient curves ----

std::int32_t Project::insertHtcCurvePoint(const ReferenceIdentity& id, float x, float y) {
    // The edits in this section follow one path: curveOwner finds the attribute, viewOf wraps it,
    // the helper applies the change, and its 0 or 1 passes through flagged. Counts and point reads
    // skip flagged because they change nothing.
    return flagged(insertInto(viewOf(curveOwner<PRJSurfExchP>(id, surfaceExchangeCode)), x, y));
}
std::int32_t Project::replaceHtcCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(replaceIn(viewOf(curveOwner<PRJSurfExchP>(id, surfaceExchangeCode)), x, y));
}
std::int32_t Project::removeHtcCurvePoint(const ReferenceIdentity& id, float x) {
    return flagged(removeFrom(viewOf(curveOwner<PRJSurfExchP>(id, surfaceExchangeCode)), x));
}
std::int32_t Project::getHtcCurvePointCount(const ReferenceIdentity& id) {
    return countOf(viewOf(curveOwner<PRJSurfExchP>(id, surfaceExchangeCode)));
}
std::int32_t Project::getHtcCurvePoint(const ReferenceIdentity& id, std::int32_t index, float& x, float& y) {
    return pointOf(viewOf(curveOwner<PRJSurfExchP>(id, surfaceExchangeCode)), index, x, y);
}

std::int32_t Project::insertResistanceCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(insertInto(viewOf(curveOwner<PRJResistanceP>(id, resistanceCode)), x, y));
}
std::int32_t Project::replaceResistanceCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(replaceIn(viewOf(curveOwner<PRJResistanceP>(id, resistanceCode)), x, y));
}
std::int32_t Project::removeResistanceCurvePoint(const ReferenceIdentity& id, float x) {
    return flagged(removeFrom(viewOf(curveOwner<PRJResistanceP>(id, resistanceCode)), x));
}
std::int32_t Project::getResistanceCurvePointCount(const ReferenceIdentity& id) {
    return countOf(viewOf(curveOwner<PRJResistanceP>(id, resistanceCode)));
}
std::int32_t Project::getResistanceCurvePoint(const ReferenceIdentity& id, std::int32_t index, float& x, float& y) {
    return pointOf(viewOf(curveOwner<PRJResistanceP>(id, resistanceCode)), index, x, y);
}

// The identity is that of the transient attribute, and TimeProfile picks the first of its three
// curves.
std::int32_t Project::insertTransientPoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(insertInto(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::TimeProfile), x, y));
}
std::int32_t Project::replaceTransientPoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(replaceIn(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::TimeProfile), x, y));
}
std::int32_t Project::removeTransientPoint(const ReferenceIdentity& id, float x) {
    return flagged(removeFrom(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::TimeProfile), x));
}
std::int32_t Project::getTransientPointCount(const ReferenceIdentity& id) {
    return countOf(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::TimeProfile));
}
std::int32_t Project::getTransientPoint(const ReferenceIdentity& id, std::int32_t index, float& x, float& y) {
    return pointOf(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::TimeProfile), index, x, y);
}
// The temperature points live on the same attribute as the time profile, so the same identity
// serves both and only the curve code differs.
std::int32_t Project::insertTemperaturePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(insertInto(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::IncreasingCurve), x, y));
}
std::int32_t Project::replaceTemperaturePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(replaceIn(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::IncreasingCurve), x, y));
}
std::int32_t Project::removeTemperaturePoint(const ReferenceIdentity& id, float x) {
    return flagged(removeFrom(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::IncreasingCurve), x));
}
// The second temperature curve is the decreasing one, which viewOf binds in its default branch.
std::int32_t Project::insertSecondTemperaturePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(insertInto(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::DecreasingCurve), x, y));
}
std::int32_t Project::removeSecondTemperaturePoint(const ReferenceIdentity& id, float x) {
    return flagged(removeFrom(viewOf(curveOwner<PRJTransientP>(id, transientCode), PRJTransientP::DecreasingCurve), x));
}

// ---- source, capacity and device curves (no status code for a missing owner) ----

std::int32_t Project::insertSourceCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(insertInto(viewOf(sourceCurveOwner(id), false), x, y));
}
std::int32_t Project::replaceSourceCurvePoint(const ReferenceIdentity& id, float x, float y) {
    // Passing true makes the view use insertCurvePoint, which fits here because replaceIn has
    // already removed the points at x.
    return flagged(replaceIn(viewOf(sourceCurveOwner(id), true), x, y));
}
std::int32_t Project::removeSourceCurvePoint(const ReferenceIdentity& id, float x) {
    // The flag has no effect on a removal; false is as good as true.
    return flagged(removeFrom(viewOf(sourceCurveOwner(id), false), x));
}

std::int32_t Project::insertCapacityCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(insertInto(viewOf(capacityCurveOwner(id)), x, y));
}
std::int32_t Project::replaceCapacityCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(replaceIn(viewOf(capacityCurveOwner(id)), x, y));
}
std::int32_t Project::removeCapacityCurvePoint(const ReferenceIdentity& id, float x) {
    return removeFrom(viewOf(capacityCurveOwner(id)), x);
}
std::int32_t Project::getCapacityCurvePointCount(const ReferenceIdentity& id) const {
    return countOf(viewOf(capacityCurveOwner(id)));
}
std::int32_t Project::getCapacityCurvePoint(const ReferenceIdentity& id, std::int32_t index, float& x, float& y) const {
    return pointOf(viewOf(capacityCurveOwner(id)), index, x, y);
}

std::int32_t Project::insertDeviceCurvePoint(const ReferenceIdentity& id, float x, float y) {
    // The identity is that of the placed object, looked up by serial, and not that of its
    // attribute.
    return flagged(insertInto(deviceCurveOf(findBySerial(id.serial)), x, y));
}
std::int32_t Project::replaceDeviceCurvePoint(const ReferenceIdentity& id, float x, float y) {
    return flagged(replaceIn(deviceCurveOf(findBySerial(id.serial)), x, y));
}
std::int32_t Project::removeDeviceCurvePoint(const ReferenceIdentity& id, float x) {
    return removeFrom(deviceCurveOf(findBySerial(id.serial)), x);
}
std::int32_t Project::getDeviceCurvePointCount(const ReferenceIdentity& id) const {
    return countOf(deviceCurveOf(findBySerial(id.serial)));
}
std::int32_t Project::getDeviceCurvePoint(const ReferenceIdentity& id, std::int32_t index, float& x, float& y) const {
    return pointOf(deviceCurveOf(findBySerial(id.serial)), index, x, y);
}

// ---- the fan curve as a whole ----

std::int32_t Project::clearFanCurve(const ReferenceIdentity& id) {
    // Only a fan is accepted here; a recirculating device returns 0, although deviceCurveOf would
    // find its curve for single-point edits.
    auto* fan = dynamic_cast<GOFan*>(findBySerial(id.serial));
    if (!fan || !fan->getFanAttribute()) return 0;
    editFlag_ = 1;
    fan->getFanAttribute()->clearCurve();
    return 1;
}

std::int32_t Project::setFanCurve(const ReferenceIdentity& id, const std::vector<std::pair<float, float>>& points) {
    auto* fan = dynamic_cast<GOFan*>(findBySerial(id.serial));
    if (!fan || !fan->getFanAttribute()) return 0;
    // All points are checked before the old curve is cleared, so a list such as (0, 10), (1, NaN)
    // returns 0 and leaves the fan as it was. An empty list passes the check and leaves the fan
    // with no curve points.
    for (const auto& p : points)
        if (!finitePoint(p.first, p.second)) return 0;
    editFlag_ = 1;
    PRJFanP* attribute = fan->getFanAttribute();
    // Without the clear, the new points would be added to the old ones instead of replacing them.
    attribute->clearCurve();
    attribute->addCurvePoints(points);
    return 1;
}

// Decodes a command that carries the identity at its start, a 32-bit count, and then the points as
// pairs of floats. The length test must come first, because length - fanCurvePointsOffset is
// unsigned and would wrap to a huge number for a short command.
std::int32_t Project::setFanCurve(const unsigned char* command, std::size_t length) {
    if (!command || length < fanCurvePointsOffset) return 0;
    const ReferenceIdentity id = identitybytes::read(command);
    std::int32_t count = 0;
    std::memcpy(&count, command + fanCurveCountOffset, sizeof count);
    // The count must fit in what the command carries.
    if (count < 0 || static_cast<std::size_t>(count) > (length - fanCurvePointsOffset) / 8) return 0;
    // The count is now known to be non-negative and covered by the data, so it can size the
    // vector. With 20 bytes after the offset, 20 / 8 gives 2: a count of 2 is accepted, 3 is
    // refused, and the last 4 bytes are ignored.
    std::vector<std::pair<float, float>> points(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each pair takes 8 bytes, x first: point 1 has its x at 8 and its y at 12 past the points
        // offset. Copying with memcpy avoids any need for the command to be aligned.
        std::memcpy(&points[i].first, command + fanCurvePointsOffset + 8 * i, 4);
        std::memcpy(&points[i].second, command + fanCurvePointsOffset + 8 * i + 4, 4);
    }
    // The other overload looks up the fan and rejects values that are not finite, so neither is
    // done here.
    return setFanCurve(id, points);
}
