#include "model/assemblies/PRJNetworkAssembly.h"

#include "model/assemblies/PRJNetworkNode.h"

#include <cstring>
#include <utility>

namespace {
constexpr std::size_t reservedLinks = 12;

// The position of the child bearing the identity among the children.
bool positionOf(const std::vector<PRJTransfObj*>& children, const ReferenceIdentity& end, std::size_t& at) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        ReferenceIdentity id;
        children[i]->getIdentity(id);
        if (qardata::sameIdentity(id, end)) {
            at = i;
            return true;
        }
    }
    return false;
}
}  // namespace

PRJNetworkAssembly::PRJNetworkAssembly() { links.reserve(reservedLinks); }

PRJNetworkAssembly::PRJNetworkAssembly(const ReferenceIdentity& identity) : PRJAssembly(identity) {
    links.reserve(reservedLinks);
}

PRJNetworkAssembly::PRJNetworkAssembly(const PRJNetworkAssembly& other) : PRJAssembly(other) {
    links.reserve(reservedLinks);
    std::vector<PRJTransfObj*> theirs;
    std::vector<PRJTransfObj*> mine;
    other.getChildren(theirs);
    getChildren(mine);
    for (const qardata::NetworkLink* link : other.links) {
        std::size_t from = 0;
        std::size_t to = 0;
        if (!positionOf(theirs, link->fromIdentity(), from) || !positionOf(theirs, link->toIdentity(), to) ||
            from >= mine.size() || to >= mine.size())
            continue;
        auto copy = std::make_unique<qardata::NetworkLink>(mine[from], mine[to], link->getValue());
        copy->setFromIndex(static_cast<std::uint32_t>(from));
        copy->setToIndex(static_cast<std::uint32_t>(to));
        links.push_back(copy.release());
    }
}

PRJNetworkAssembly::~PRJNetworkAssembly() {
    for (qardata::NetworkLink* link : links) delete link;
}

PRJTransfObj* PRJNetworkAssembly::clone() const {
    auto* copy = new PRJNetworkAssembly(*this);
    copy->renewSerial();
    return copy;
}

bool PRJNetworkAssembly::addChild(PRJTransfObj* child) {
    if (!child || !acceptsChildType(child->getObjectType())) return false;
    if (!PRJAssembly::addChild(child)) return false;
    static_cast<PRJNetworkNode*>(child)->setNetworkAssembly(this);
    return true;
}

bool PRJNetworkAssembly::insertChildAt(int position, PRJTransfObj* child) {
    if (!child || !acceptsChildType(child->getObjectType())) return false;
    if (!PRJAssembly::insertChildAt(position, child)) return false;
    static_cast<PRJNetworkNode*>(child)->setNetworkAssembly(this);
    return true;
}

void PRJNetworkAssembly::getNodeMap(qardata::NetworkNodeMap& map) const {
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        qarserial exchange;
        (*it)->getSerial(exchange);
        map.emplace(exchange.reversed(), *it);
    }
}

void PRJNetworkAssembly::appendLink(std::unique_ptr<qardata::NetworkLink> link) {
    if (link) links.push_back(link.release());
}

bool PRJNetworkAssembly::isOwnChild(const PRJTransfObj* node) const {
    ReferenceIdentity wanted;
    node->getIdentity(wanted);
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        ReferenceIdentity id;
        (*it)->getIdentity(id);
        if (qardata::sameIdentity(id, wanted)) return true;
    }
    return false;
}

bool PRJNetworkAssembly::setLink(PRJTransfObj* from, PRJTransfObj* to, double value) {
    if (!from || !to || from == to || !isOwnChild(from) || !isOwnChild(to)) return false;
    ReferenceIdentity a;
    ReferenceIdentity b;
    from->getIdentity(a);
    to->getIdentity(b);
    if (qardata::sameIdentity(a, b)) return false;
    for (qardata::NetworkLink* link : links)
        if (link->matchesNodes(from, to)) {
            link->setValue(value);
            return true;
        }
    links.push_back(new qardata::NetworkLink(from, to, value));
    return true;
}
