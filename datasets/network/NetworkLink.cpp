/*
 * Keeps one link's ends, positions and value, compares identities, and writes the link to its
 * exchange record. The serial inside an identity stays in exchange order, so it is reversed before
 * a null test, while two identities compare directly. The setters for the ends refuse to join a
 * node to itself; toRecord writes whatever the link holds, complete or not.
 */
#include "datasets/network/NetworkLink.h"

#include <cstring>
#include <utility>

namespace {

// The name within its field: the bytes up to the first zero, or the whole
// field when a record from outside left it unterminated.
std::size_t nameLength(const char* name) { return strnlen(name, ReferenceIdentity::nameSize); }

// Lengths are compared first, so memcmp stays inside both fields and bytes after the terminator do
// not count.
bool sameName(const char* a, const char* b)
{
    const std::size_t n = nameLength(a);
    return n == nameLength(b) && std::memcmp(a, b, n) == 0;
}

} // namespace

void NetworkLinkExchangeRecord::setIdentity(std::size_t offset, const ReferenceIdentity& identity)
{
    // A block that does not fit leaves the record as it was. At offset 52 the words land at 52,
    // 56, 60 and 64, and the name starts at 68.
    if (!fits(offset, identitySize))
        return;
    const qarserial& s = identity.serial;
    // The words in the order the identity carries them (exchange order).
    const std::uint32_t words[4] = {s.machineId(), s.userId(), s.seconds(), s.index()};
    for (std::size_t i = 0; i < 4; ++i)
        setUInt32(offset + 4 * i, words[i]);
    // The copy starts zeroed so that nothing behind the source's terminator reaches the record. A
    // name that fills its whole field loses its last byte to the terminator.
    char name[ReferenceIdentity::nameSize] = {};
    std::memcpy(name, identity.name, nameLength(identity.name));
    name[ReferenceIdentity::nameSize - 1] = '\0';
    setText(offset + nameOffset, identitySize - nameOffset, name);
}

ReferenceIdentity NetworkLinkExchangeRecord::getIdentity(std::size_t offset) const
{
    ReferenceIdentity identity;
    if (!fits(offset, identitySize))
        return identity;
    // qarserial's constructor takes exchange order and keeps stored order;
    // the identity keeps exchange order in the stored fields.
    identity.serial = qarserial(getUInt32(offset + 12), getUInt32(offset + 8), getUInt32(offset + 4),
                                getUInt32(offset));
    const unsigned char* field = data() + offset + nameOffset;
    std::size_t n = 0;
    // Stopping one byte short of the field leaves room for a terminator even when the record has
    // none.
    while (n + 1 < ReferenceIdentity::nameSize && field[n] != 0)
        ++n;
    std::memcpy(identity.name, field, n);
    return identity;
}

namespace qardata {

bool isUnsetSerial(const qarserial& exchangeOrder) { return exchangeOrder.reversed().isNull(); }

bool sameIdentity(const ReferenceIdentity& a, const ReferenceIdentity& b)
{
    return a.serial == b.serial && sameName(a.name, b.name);
}

NetworkLink::NetworkLink() = default;

NetworkLink::NetworkLink(const ReferenceIdentity& f, const ReferenceIdentity& t, double v)
    : from(f), to(t), value(v) {}

bool NetworkLink::setValue(const double& v)
{
    value = v;
    return true;
}

bool NetworkLink::setFromIndex(std::uint32_t index)
{
    fromIndex = index;
    return true;
}

bool NetworkLink::setToIndex(std::uint32_t index)
{
    toIndex = index;
    return true;
}

bool NetworkLink::setFromNode(const ReferenceIdentity& id)
{
    // The test uses the serial alone, so a different name does not make the same node acceptable.
    // On refusal the end keeps its old identity.
    if (id.serial == to.serial && !isUnsetSerial(id.serial))
        return false;
    from = id;
    return true;
}

bool NetworkLink::setToNode(const ReferenceIdentity& id)
{
    if (id.serial == from.serial && !isUnsetSerial(id.serial))
        return false;
    to = id;
    return true;
}

bool NetworkLink::connects(const ReferenceIdentity& a, const ReferenceIdentity& b) const
{
    auto matches = [](const ReferenceIdentity& x, const ReferenceIdentity& end) {
        // Testing x is enough: sameIdentity needs equal serials, so an unset end cannot match
        // either.
        return !isUnsetSerial(x.serial) && sameIdentity(x, end);
    };
    return (matches(a, from) && matches(b, to)) || (matches(a, to) && matches(b, from));
}

void NetworkLink::toRecord(NetworkLinkExchangeRecord& record) const
{
    record.clear();
    record.setIdentity(NetworkLinkExchangeRecord::fromOffset, from);
    record.setIdentity(NetworkLinkExchangeRecord::toOffset, to);
    record.setUInt32(NetworkLinkExchangeRecord::fromIndexOffset, fromIndex);
    record.setUInt32(NetworkLinkExchangeRecord::toIndexOffset, toIndex);
    record.setDouble(NetworkLinkExchangeRecord::valueOffset, value);
}

} // namespace qardata
