#ifndef QARCORE_DATASETS_NETWORK_NETWORKLINK_H
#define QARCORE_DATASETS_NETWORK_NETWORKLINK_H

#include "core/ReferenceIdentity.h"
#include "core/qarserial.h"
#include "core/RecordBuffer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class PRJEntity;
class PRJTransfObj;

// The exchange form of one link as the host receives it (120 bytes, machine
// byte order): the from identity at 0 (serial words in exchange order at
// 0-15, the name in 33 zero-padded bytes from 16, padding to 51), the to
// identity laid out the same way at 52, the from and to positions at 104 and
// 108, and the resistance at 112.
class NetworkLinkExchangeRecord : public RecordBuffer<120> {
public:
    static constexpr std::size_t fromOffset = 0;
    static constexpr std::size_t toOffset = 52;
    static constexpr std::size_t identitySize = 52;
    static constexpr std::size_t nameOffset = 16;
    static constexpr std::size_t fromIndexOffset = 104;
    static constexpr std::size_t toIndexOffset = 108;
    static constexpr std::size_t valueOffset = 112;

    void setIdentity(std::size_t offset, const ReferenceIdentity& identity);
    // The identity at the offset; the name is read within its field and
    // always comes back terminated.
    ReferenceIdentity getIdentity(std::size_t offset) const;
};

namespace qardata {

// The children of a network assembly keyed by serial (stored order), the
// form in which the sheets look nodes up and list them in serial order.
using NetworkNodeMap = std::map<qarserial, PRJTransfObj*>;

// Whether an exchange-order serial names no entity: its index word, the
// first in exchange order, is 0.
bool isUnsetSerial(const qarserial& exchangeOrder);
// Serials and names equal, the names compared within their fields.
bool sameIdentity(const ReferenceIdentity& a, const ReferenceIdentity& b);

// One thermal resistance of a network assembly between two of its nodes.
// The ends are named by identity (serial and name), not by pointer, so that
// a link stays meaningful while nodes are copied, re-read or renamed; the
// positions of the ends among the assembly's children travel with it for
// the exchange record.
class NetworkLink {
public:
    NetworkLink();
    NetworkLink(const PRJEntity* fromNode, const PRJEntity* toNode, double value);
    NetworkLink(const ReferenceIdentity& from, const ReferenceIdentity& to, double value);

    void getFromNode(ReferenceIdentity& out) const { out = from; }
    void getToNode(ReferenceIdentity& out) const { out = to; }
    const ReferenceIdentity& fromIdentity() const { return from; }
    const ReferenceIdentity& toIdentity() const { return to; }
    double getValue() const { return value; }
    bool setValue(const double& v);
    std::uint32_t getFromIndex() const { return fromIndex; }
    std::uint32_t getToIndex() const { return toIndex; }
    bool setFromIndex(std::uint32_t index);
    bool setToIndex(std::uint32_t index);

    // Refused when the serial is that of the other end and names a node;
    // an unset serial may stand at both ends while a row is incomplete.
    bool setFromNode(const ReferenceIdentity& id);
    bool setToNode(const ReferenceIdentity& id);
    // Refused for no node, or for the node that the other end names.
    bool setFromNode(const PRJEntity* node);
    bool setToNode(const PRJEntity* node);

    // The link joins a and b, in either direction (serial and name).
    bool matchesNodes(const PRJEntity* a, const PRJEntity* b) const;
    // The same on identities; an unset identity joins nothing.
    bool connects(const ReferenceIdentity& a, const ReferenceIdentity& b) const;
    // Brings the end that still carries the node's old name up to date; the
    // from end is looked at first, and when it has the node's serial the to
    // end is left alone.
    void renameNode(const PRJEntity* node, std::string oldName);

    void toRecord(NetworkLinkExchangeRecord& record) const;

private:
    ReferenceIdentity from;
    ReferenceIdentity to;
    double value = 0.0;
    std::uint32_t fromIndex = 0;
    std::uint32_t toIndex = 0;
};

// The row of a network table that the user started and has not completed:
// either node may still be missing. The owning assembly keeps it so that
// it survives a refill of the sheet.
class NetworkNodePair {
public:
    NetworkNodePair(PRJTransfObj* first, PRJTransfObj* second, double value)
        : first(first), second(second), value(value) {}

    PRJTransfObj* getFirst() const { return first; }
    PRJTransfObj* getSecond() const { return second; }
    double getValue() const { return value; }
    void setFirst(PRJTransfObj* node) { first = node; }
    void setSecond(PRJTransfObj* node) { second = node; }
    void setValue(double v) { value = v; }

private:
    PRJTransfObj* first;
    PRJTransfObj* second;
    double value;
};

} // namespace qardata

#endif
